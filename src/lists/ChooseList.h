#pragma once

#include "platform/Forms.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

// The list chooser: the first step of every list-based activity. "Begin!" takes the chosen list's name and
// pair count and moves on to the activity's next window.
class ChooseList : public QMainWindow, public Form {
    Q_OBJECT
public:
    ChooseList();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QListWidget* TheLists = nullptr; // sorted alphabetically
    QPushButton* Command1 = nullptr; // "Begin!"
    QPushButton* Command2 = nullptr; // "Go Back"
    QAction* Return = nullptr;
    QAction* Quit = nullptr;
    QAction* About = nullptr;

public slots:
    void TheLists_Click();
    void TheLists_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Return_Click();
    void Quit_Click();
    void About_Click();

private:
    void ChooseSelectedList();
    void GoBack();
    // Shows the window that follows the list choice for the activity; false while that window is not
    // part of the program yet, and the chooser then stays open.
    bool ShowNextWindow();
};
