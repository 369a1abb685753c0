#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QFrame;
class QLabel;
class RichTextDocument;

// The crossword's hidden clue page, never shown: it carries the Across and Down clue texts to the
// worksheet, and the chosen background.
class CrossWordFill : public QWidget, public Form {
    Q_OBJECT
public:
    CrossWordFill();

    RichTextDocument* ClueBox = nullptr;  // Across
    RichTextDocument* ClueBox2 = nullptr; // Down
    QFrame* ColorShape = nullptr;
    QLabel* CrossImage = nullptr;

    void setShapeColor(const QColor& color);
    QColor shapeColor() const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
};
