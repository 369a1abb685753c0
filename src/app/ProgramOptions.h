#pragma once

#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The program options: backup and restore of the list file, and the ways to the list-folder and QuickWord
// settings.
class ProgramOptions : public QWidget, public Form {
    Q_OBJECT
public:
    ProgramOptions();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command5 = nullptr; // "Quick Word Processor Option"
    QPushButton* Command3 = nullptr; // "Link to Alternate Vocabulary List File"
    QPushButton* Command6 = nullptr; // "Word List Back-Up"
    QPushButton* Command1 = nullptr; // "Word List Restore"
    QPushButton* Command2 = nullptr; // "Exit Program Options"

public slots:
    void Command5_Click();
    void Command3_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void ReturnToMainScreen();
};
