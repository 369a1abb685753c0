#pragma once

#include "platform/Forms.h"

#include <QListWidget>
#include <QMainWindow>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

// A list in which every click or space bar toggles a row's mark, and which tells its window after each
// click or key, once the list has handled it.
class MarkingList : public QListWidget {
public:
    explicit MarkingList(QWidget* parent = nullptr);
    std::function<void()> onClick;
    std::function<void(int key)> onKeyPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The word picker: the last shared step of the list-based activities. It offers the chosen list's words
// that suit the activity, lets the teacher mark the ones to use and hands them to the activity. Its 1 ms
// timer shows the notices once the window has appeared and starts a crossword build.
class PickWords : public QMainWindow, public Form {
    Q_OBJECT
public:
    PickWords();
    void Form_Load() override;
    // Once a crossword build is asked for, the title-bar button does nothing: the build starts at a later
    // tick, and the crossword windows unload the picker.
    void Form_QueryUnload(bool& Cancel) override;

    MarkingList* TheWords = nullptr;
    QListWidget* TheDefs = nullptr; // hidden: the meanings, row for row
    QLabel* Label2 = nullptr;       // the usable count
    QLabel* Label1 = nullptr;       // the marked count
    QLabel* Directions = nullptr;
    QPushButton* ChooseRandom = nullptr; // "Choose All"
    QPushButton* Command1 = nullptr;     // "Clear All"
    QPushButton* Command2 = nullptr;     // "Done"
    QTimer* Timer1 = nullptr;
    QAction* Back = nullptr;
    QAction* Quit = nullptr;

    // The crossword's "Make Best Puzzle": marks every word and starts the build without the teacher.
    void BestChoice();

public slots:
    void TheWords_Click();
    void TheWords_KeyPress(int KeyAscii);
    void ChooseRandom_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Back_Click();
    void Quit_Click();

private:
    void LoadUsableWords();
    void SyncMarks();
    void ClearAllMarks();
    void MarkAllWords();
    void MarkFirstRows(int count);
    void ReturnToMainScreen();

    // Where "Done" leads for the activity; true once the picker is done (the activity window took over,
    // or it sent the teacher back to the main window), false while that window is not part of the program
    // yet, and the picker then stays open.
    bool ShowActivityWindow();
    // "Done" and BestChoice for a crossword: the solved-grid window CrossWord is loaded and the progress
    // window PleaseWait shown. From then on the picker takes no input.
    void ShowCrosswordProgress();
    // The tick that starts a crossword build shows the builder CrossPrint; false while it is not part of
    // the program yet.
    bool ShowCrosswordBuilder();

    std::int16_t MarkedCount = 0;
    std::int16_t WordsDropped = 0;
    std::int16_t ReturnPending = 0;
    std::int16_t CrosswordStartPending = 0;
    bool SpacesNoticePending = false;
    bool OverLimitNoticePending = false; // the list had more usable words than the arrays hold
    bool tickRunning_ = false;
};
