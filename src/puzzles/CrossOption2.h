#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The crossword's second question: the program chooses the words ("Make Best Puzzle") or the teacher marks
// them in the word picker.
class CrossOption2 : public QWidget, public Form {
    Q_OBJECT
public:
    CrossOption2();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Make Best Puzzle"
    QPushButton* Command2 = nullptr; // "Let me choose the words"
    QPushButton* Command3 = nullptr; // "Back to last screen"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
