#pragma once

#include "platform/Forms.h"

#include <QWidget>
#include <map>

class ClickableLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The word-search options: what the word bank lists and whether the puzzle is easy (no diagonal words).
class QuizOptions : public QWidget, public Form {
    Q_OBJECT
public:
    QuizOptions();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* WordQuiz = nullptr;
    QRadioButton* DefinitionQuiz = nullptr;
    QCheckBox* Check1 = nullptr;
    std::map<int, ClickableLabel*> Label3; // indexes 0 (easy puzzle), 3 (words) and 4 (meanings)
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Image1 = nullptr;

public slots:
    void Label3_Click(int Index);
    void Command1_Click();
    void Command2_Click();
};
