#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

// The crossword's first question: how long the builder may try, from speed on the left to quality on the
// right. The slider's value is the attempt budget of the build.
class CrossOption1 : public QWidget, public Form {
    Q_OBJECT
public:
    CrossOption1();
    void Form_Load() override;

    QLabel* Label1 = nullptr; // the explanation
    QLabel* Label2 = nullptr; // "Speed", above the left end
    QLabel* Label3 = nullptr; // "Quality", above the right end
    QScrollBar* QualityBar = nullptr;
    QPushButton* Command1 = nullptr; // "Continue"
    QPushButton* Command2 = nullptr; // "Go Back"

    static constexpr int kLeastQuality = 20;
    static constexpr int kMostQuality = 200;
    static constexpr int kDesignQuality = 120;

public slots:
    void Command1_Click();
    void Command2_Click();
};
