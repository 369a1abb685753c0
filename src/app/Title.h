#pragma once

#include "platform/Forms.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

// The main window: every road through the program starts and ends here. Its Form_Load is the start-up
// sequence and runs again at every return to it.
class Title : public QMainWindow, public Form {
    Q_OBJECT
public:
    Title();
    void Form_Load() override;

    std::array<QPushButton*, 7> Command1{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* Image1 = nullptr;
    QStringList Data; // the settings lines as read at start-up

public slots:
    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Toolbar1_ButtonClick(QAction* Button);

private:
    void GetProgramPath();
    bool LoadSettings();
    void EnsureWorksheetsFolder();
    void ReadQuickWordSetting();
    void ClearWordArrays();
};
