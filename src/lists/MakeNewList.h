#pragma once

#include "platform/Forms.h"

#include <QMainWindow>
#include <QStringList>
#include <cstdint>

class ListBox;
class QAction;
class QLabel;
class QLineEdit;
class QToolBar;

// The window in which a new list is typed, pair by pair. TempList holds the list's lines exactly as they
// will stand in the list file: "<New List>" first when the file already held lists, then the name, then a
// word and a meaning line per pair. Nothing reaches the file before "Save and Quit" or "Quit" is answered
// Yes.
class MakeNewList : public QMainWindow, public Form {
    Q_OBJECT
public:
    MakeNewList();
    void Form_Load() override;

    QLineEdit* TheWord = nullptr;
    QLineEdit* TheMeaning = nullptr;
    QLabel* Label1 = nullptr; // "The Meaning of This Word is:"
    QLabel* WordLabel = nullptr;
    QLabel* TotalWordsLabel = nullptr;
    ListBox* WordList1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QStringList TempList;

    std::int16_t PairCount = 0;
    std::int16_t NoListsYet = 0;

    // The rename pop-up's "OK": the caption and the name row of TempList.
    void SetListName(const QString& name);
    // The list's name as it stands in TempList.
    QString ListName() const;

public slots:
    void Toolbar1_ButtonClick(QAction* Button);
    void TheWord_KeyPress(int KeyAscii);
    void TheMeaning_KeyPress(int KeyAscii);
    void WordList1_DblClick();

private:
    void UpdateCounters();
    void AddPendingPair();
    // AddPendingPair when both boxes hold text; false when the pair was refused.
    bool AddTypedPair();
    bool BothBoxesHoldText() const;
    void DeletePair();
    void TakeBackPair();
    void SaveNewList();
    void ReturnToMainScreen();
    // Row of TempList holding the name: 1 after the "<New List>" header, 0 without it.
    qsizetype NameRow() const;
};
