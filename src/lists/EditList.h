#pragma once

#include "platform/Forms.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>

class ListBox;
class QAction;
class QLabel;
class QListWidget;
class QToolBar;

// The editor of an existing list: its words (WordList) with their meanings (the hidden DefList, row for
// row), the selected word's meaning and the count. The word pop-ups leave their results in Module1; the
// editor takes them when it is activated again. Nothing reaches the list file before "Save and Quit".
class EditList : public QMainWindow, public Form {
    Q_OBJECT
public:
    EditList();
    void Form_Load() override;
    void Form_Activate() override;

    ListBox* WordList = nullptr;
    QListWidget* DefList = nullptr; // hidden
    QLabel* DefLabel = nullptr;
    QLabel* TotalLabel = nullptr;
    QToolBar* Toolbar1 = nullptr;

    // Applies what a pop-up left in Module1 (an edited word, the name, an added word), as activation does.
    // The pop-ups call it before they hand over a second result while the first is still waiting.
    void TakePendingResults();
    // "Total Words In This List: " with the count.
    static QString TotalText(int count);

public slots:
    void Toolbar1_ButtonClick(QAction* Button);
    void WordList_Click();
    void WordList_DblClick();

private:
    void ApplyEditedWord();
    void AppendAddedWord();
    void DeleteSelectedWord();
    void SaveAndQuit();
    void EditSelectedWord();
    void SelectRow(int row);
    void SyncSelection();
    void AddRow(const QString& word, const QString& meaning);
    void ReturnToMainScreen();

    QString LoadedListName;        // the name the list was loaded under; finds its old copy when saving
    std::uint64_t NextRowId = 1;   // every row gets its own number, so an edit finds its row again
    std::uint64_t EditedRowId = 0; // the row whose word the open EditWord holds
};
