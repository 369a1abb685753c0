#pragma once

#include "activities/RiddleChooser.h"

class QPushButton;

// The riddle of the riddle worksheet: a riddle of the riddle file, or one the teacher types, handed on in
// ChosenRiddle and ChosenAnswer to the heading step.
class ChooseRiddle : public RiddleChooser {
    Q_OBJECT
public:
    ChooseRiddle();
    void Form_Load() override;

    QPushButton* Command1 = nullptr; // "Go Back"
    QPushButton* Command2 = nullptr; // "Choose This Riddle"

public slots:
    void Image1_Click();
    void Image2_Click();
    void Command1_Click();
    void Command2_Click();
};
