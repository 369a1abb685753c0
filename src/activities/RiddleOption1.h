#pragma once

#include "activities/RiddleChooser.h"

class QLabel;
class QPushButton;

// Collects up to 20 riddles for the coded-riddle and crypto-quip sheets, from the riddle file or typed by
// the teacher, into RiddleQuestions, RiddleAnswers and RiddleCount.
class RiddleOption1 : public RiddleChooser {
    Q_OBJECT
public:
    RiddleOption1();
    void Form_Load() override;

    QLabel* TotalLabel = nullptr;
    QPushButton* Command1 = nullptr; // "Go Back"
    QPushButton* Command2 = nullptr; // "Continue"
    QPushButton* Command3 = nullptr; // "Add This Riddle To The WorkSheet"

    // 1 after an add: the next forward step stays on the same index once, where the riddle that followed
    // the one taken out now stands.
    int JustAdded = 0;

public slots:
    void Image1_Click();
    void Image2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    // Why the riddle in the boxes cannot be added beyond the rules of the boxes themselves; empty when it
    // can.
    QString RefusalOf(const QString& answer) const;
};
