#pragma once

#include "platform/Forms.h"

#include <QWidget>
#include <map>

class ClickableLabel;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The quiz-format step: one of the five quiz formats, then on to the heading step.
class QuizOptions3 : public QWidget, public Form {
    Q_OBJECT
public:
    QuizOptions3();
    void Form_Load() override;

    QGroupBox* Frame2 = nullptr;
    QRadioButton* MC = nullptr;
    QRadioButton* MC2 = nullptr;
    QRadioButton* Match = nullptr;
    QRadioButton* FillNo = nullptr;
    QRadioButton* FillYes = nullptr;
    std::map<int, ClickableLabel*> Label3; // indexes 0, 1, 2, 3 and 5
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Image1 = nullptr;

public slots:
    void Label3_Click(int Index);
    void Command1_Click();
    void Command2_Click();
};
