/*
 * Edits one list in memory. Form_Load reads its pairs into WordList and the hidden DefList, which
 * are kept row for row, and only SaveAndQuit writes them back to the file. The AddWord, EditWord
 * and ChangeListName pop-ups leave their results in Module1. TakePendingResults applies those
 * results on activation, before each toolbar command and double-click, and when a pop-up calls it.
 * Each row carries a number in kRowIdRole, so an edit finds its own row even after rows above it
 * are deleted.
 */
#include "lists/EditList.h"

#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/AddWord.h"
#include "lists/ChangeListName.h"
#include "lists/CountText.h"
#include "lists/EditWord.h"
#include "lists/ListBox.h"
#include "lists/ListFile.h"
#include "lists/ToolButtons.h"
#include "platform/Caption.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Item data role that holds the row's number from NextRowId; the number stays with the item when
// the rows around it are removed.
constexpr int kRowIdRole = Qt::UserRole + 1;

// Squeezes a count into Module1's int16 fields: below zero gives 0, and above 32767 gives 32767,
// so a count of 40000 is stored as 32767.
std::int16_t clampCount(qsizetype n) {
    return static_cast<std::int16_t>(std::clamp<qsizetype>(n, 0, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

EditList::EditList() {
    setObjectName(QStringLiteral("EditList"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The first text of each entry matches a caption that Toolbar1_ButtonClick compares against,
    // so the two must change together.
    AddToolButtons(Toolbar1,
                   {
                       {"Add Word", "Add", "Add a word to the list", ":/icons/addword.png"},
                       {"Delete Word", "Del", "Delete Selected word", ":/icons/delete.png"},
                       {"Edit Word", "Edit", "Edit selected word", ":/icons/edit.png"},
                       {"Rename List", "ChgList", "Rename this vocabulary list", ":/icons/rename.png"},
                       {"Save and Quit", "Save", "Save changes and quit", ":/icons/save.png"},
                       {"Cancel", "Cancel", "Quit without saving changes", ":/icons/quit.png"},
                   });
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    connect(Toolbar1, &QToolBar::actionTriggered, this, &EditList::Toolbar1_ButtonClick);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    WordList = new ListBox(central);
    WordList->setObjectName(QStringLiteral("WordList"));
    layout->addWidget(WordList, 1);
    DefList = new QListWidget(central);
    DefList->setObjectName(QStringLiteral("DefList"));
    // DefList is never shown; it only stores each meaning at the same row as its word in WordList.
    DefList->hide();
    DefLabel = new QLabel(QStringLiteral("Meaning"), central);
    DefLabel->setObjectName(QStringLiteral("DefLabel"));
    DefLabel->setTextFormat(Qt::PlainText); // a meaning is shown as typed, even one that looks like markup
    DefLabel->setWordWrap(true);
    DefLabel->setFrameShape(QFrame::StyledPanel);
    DefLabel->setMinimumHeight(48);
    layout->addWidget(DefLabel);
    TotalLabel = new QLabel(central);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    layout->addWidget(TotalLabel);
    setCentralWidget(central);

    // Mouse, keys and the program all move the selection; the meaning follows every move.
    connect(WordList, &QListWidget::itemSelectionChanged, this, &EditList::WordList_Click);
    // ListBox calls this after it has selected the row under the mouse, so EditSelectedWord sees
    // the word that was clicked.
    WordList->onDoubleClick = [this] {
        WordList_DblClick();
    };
    // Wide enough for every toolbar button, so none hides behind the overflow arrow.
    resize(std::max(460, Toolbar1->sizeHint().width() + 24), 500);
}

QString EditList::TotalText(int count) {
    return QStringLiteral("Total Words In This List: ") + CountText(count);
}

void EditList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // EditedListName starts as the loaded name; the caption and the save both take the name from
    // it.
    Module1.EditedListName = Module1.CurrentListName;
    // Flags left by an earlier editor are cleared so their results are not applied to this list.
    Module1.WordAdded = 0;
    Module1.WordEdited = 0;
    Caption::set(this, Module1.CurrentListName);
    // Kept apart from CurrentListName, because Rename List overwrites that field with the caption.
    LoadedListName = Module1.CurrentListName;

    const ListFile::PairsResult read = ListFile::LoadListWords(Module1.ListFilePath, LoadedListName);
    if (!read.ok()) {
        // Editing a list that could not be read would save an empty copy over it.
        Dialogs::message(read.error, QStringLiteral("Error!"));
        ReturnToMainScreen();
        return;
    }
    for (qsizetype i = 0; i < read.pairs.count(); ++i)
        AddRow(read.pairs.words[i], read.pairs.meanings[i]);
    Module1.ListWordCount = clampCount(read.pairs.count());
    TotalLabel->setText(TotalText(Module1.ListWordCount));
    // Selecting the first row fills DefLabel at once; an empty list leaves the label blank.
    if (WordList->count() > 0)
        SelectRow(0);
}

void EditList::Form_Activate() {
    TakePendingResults();
}

// When an edit and an addition are both waiting, the edit is applied first and the new word is
// appended after it, so the new word ends up selected. The caption is reset from EditedListName on
// every call.
void EditList::TakePendingResults() {
    if (Module1.WordEdited == 1)
        ApplyEditedWord();
    Caption::set(this, Module1.EditedListName);
    if (Module1.WordAdded == 1)
        AppendAddedWord();
}

void EditList::AddRow(const QString& word, const QString& meaning) {
    auto* item = new QListWidgetItem(word);
    // NextRowId starts at 1, so 0 in EditedRowId can mean that no row is being edited.
    item->setData(kRowIdRole, QVariant::fromValue<quint64>(NextRowId++));
    WordList->addItem(item);
    DefList->addItem(meaning);
}

void EditList::SelectRow(int row) {
    // Any row out of range, such as -1, clears the selection. SyncSelection is called here as
    // well, because clearing a selection that is already empty emits no change signal.
    if (row < 0 || row >= WordList->count()) {
        WordList->clearSelection();
        SyncSelection();
        return;
    }
    WordList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    SyncSelection();
}

// Whichever way the selection moved, the meaning list, the label and SelectedWordIndex follow it.
void EditList::SyncSelection() {
    // SelectedWordIndex is int16: -1 passes through unchanged, and a row above 32767 is stored as
    // 32767.
    const int row = WordList->selectedRow();
    Module1.SelectedWordIndex =
        static_cast<std::int16_t>(std::min(row, int(std::numeric_limits<std::int16_t>::max())));
    if (row < 0) {
        DefList->clearSelection();
        DefLabel->setText(QString());
        return;
    }
    // The rows of DefList match those of WordList, so the same index gives the word's meaning.
    DefList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    DefLabel->setText(DefList->item(row)->text());
}

void EditList::WordList_Click() {
    SyncSelection();
}

void EditList::WordList_DblClick() {
    // Waiting results are applied first, so the double-click acts on the current rows.
    TakePendingResults();
    EditSelectedWord();
}

void EditList::Toolbar1_ButtonClick(QAction* Button) {
    // A click on the editor activates it first; results still waiting are taken before the command.
    TakePendingResults();
    const QString caption = Button->text();
    if (caption == QLatin1String("Add Word")) {
        Module1.WordAdded = 0;
        Forms::show<AddWord>();
    } else if (caption == QLatin1String("Delete Word")) {
        if (WordList->selectedRow() < 0) {
            Dialogs::message(QStringLiteral("You must first choose a word to delete from the list below."),
                             QStringLiteral("Hey!"));
            return;
        }
        // PendingWord holds the word only for the question; DeleteSelectedWord removes whichever
        // row is selected.
        Module1.PendingWord = WordList->item(WordList->selectedRow())->text();
        if (Dialogs::yesNo(QStringLiteral("Are you sure you want to delete the word ") + Module1.PendingWord +
                               QStringLiteral("?"),
                           QStringLiteral("Confirm Delete")) == Answer::Yes)
            DeleteSelectedWord();
    } else if (caption == QLatin1String("Edit Word")) {
        EditSelectedWord();
    } else if (caption == QLatin1String("Rename List")) {
        // The caption holds the latest name, which may already differ from the loaded name after
        // an earlier rename. It reaches ChangeListName through CurrentListName.
        Module1.CurrentListName = Caption::get(this);
        Forms::show<ChangeListName>();
    } else if (caption == QLatin1String("Save and Quit")) {
        SaveAndQuit();
    } else if (caption == QLatin1String("Cancel")) {
        if (Dialogs::yesNo(QStringLiteral("Quit without saving changes?"), QStringLiteral("Quit?")) ==
            Answer::Yes)
            ReturnToMainScreen();
    }
}

void EditList::EditSelectedWord() {
    const int row = WordList->selectedRow();
    if (row < 0) {
        Dialogs::message(QStringLiteral("You need to choose a word to edit from the list below."),
                         QStringLiteral("Hey!"));
        return;
    }
    // These fields are set even when an EditWord is already open; EditWord fills its boxes from
    // them only in its Form_Load.
    Module1.PendingWord = WordList->item(row)->text();
    Module1.PendingMeaning = DefList->item(row)->text();
    // An EditWord already open keeps its boxes, and so the row they came from. One left open by an earlier
    // editor holds none of these rows: it starts afresh with this word.
    if (Forms::isLoaded<EditWord>() && EditedRowId == 0)
        Forms::unload<EditWord>();
    // Only a freshly loaded EditWord takes a new row number. While one stays open, EditedRowId
    // keeps pointing at the word it was opened on, even if another row is selected now.
    if (!Forms::isLoaded<EditWord>())
        EditedRowId = WordList->item(row)->data(kRowIdRole).value<quint64>();
    Forms::show<EditWord>();
}

void EditList::ApplyEditedWord() {
    // The flag is cleared first, so the result is taken only once, even when its row is gone.
    Module1.WordEdited = 0;
    int row = -1;
    // The search is by row number, not by position. For example, an edit begun on row 5 lands on
    // row 4 if row 2 was deleted in the meantime.
    for (int i = 0; i < WordList->count(); ++i)
        if (WordList->item(i)->data(kRowIdRole).value<quint64>() == EditedRowId)
            row = i;
    // Resetting to 0 lets the next Edit Word open EditWord on a new row.
    EditedRowId = 0;
    if (row < 0)
        return; // the word was deleted while it was being edited
    WordList->item(row)->setText(Module1.PendingWord);
    DefList->item(row)->setText(Module1.PendingMeaning);
    SelectRow(row);
}

void EditList::AppendAddedWord() {
    AddRow(Module1.PendingWord, Module1.PendingMeaning);
    Module1.WordAdded = 0;
    // The added word goes at the end and becomes the selection.
    SelectRow(WordList->count() - 1);
}

void EditList::DeleteSelectedWord() {
    const int row = WordList->selectedRow();
    if (row < 0)
        return;
    // ListWordCount is tracked here rather than read from the rows; clampCount stops it from going
    // below 0.
    Module1.ListWordCount = clampCount(Module1.ListWordCount - 1);
    delete WordList->takeItem(row);
    delete DefList->takeItem(row);
    // The selection moves to the row that took the deleted row's place, otherwise to the new last
    // row. Deleting row 2 of 5 selects the word now at row 2; deleting row 4 of 5 selects row 3;
    // deleting the only row clears the selection.
    if (row < WordList->count())
        SelectRow(row);
    else if (Module1.ListWordCount >= 1 && WordList->count() > 0)
        SelectRow(row - 1);
    else
        SelectRow(-1);
    TotalLabel->setText(TotalText(Module1.ListWordCount));
}

void EditList::SaveAndQuit() {
    const Answer answer =
        Dialogs::yesNoCancel(QStringLiteral("Save changes to list?"), QStringLiteral("Save and quit?"));
    if (answer == Answer::Cancel)
        return;
    if (answer == Answer::Yes) {
        // The rows are collected in their current order, so words added in this visit are saved at
        // the end of the list.
        QStringList words;
        QStringList meanings;
        for (int i = 0; i < WordList->count(); ++i) {
            words << WordList->item(i)->text();
            meanings << DefList->item(i)->text();
        }
        // LoadedListName finds the old copy to cut, and EditedListName is the name written. A
        // rename therefore replaces the list instead of adding a second one, and the edited list
        // is written after all the others.
        const QString error = ListFile::SaveEditedList(Module1.ListFilePath, LoadedListName,
                                                       Module1.EditedListName, words, meanings);
        if (!error.isEmpty()) {
            // Nothing was written; the editing goes on so nothing typed is lost.
            Dialogs::message(error, QStringLiteral("Error!"));
            return;
        }
    }
    // Answering No also ends up here, and the list file is not written.
    ReturnToMainScreen();
}

void EditList::ReturnToMainScreen() {
    Forms::show<Title>();
    Forms::unload(this);
}
