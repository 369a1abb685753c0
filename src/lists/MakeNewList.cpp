/*
 * Runs the window in which a new vocabulary list is typed pair by pair. The constructor builds the
 * toolbar, the entry boxes, the word list and the counters, and Form_Load starts TempList as the
 * lines to append to the list file. Each accepted pair is appended to TempList as a word line and
 * a meaning line, and its word is added to WordList1. So list row k matches TempList rows
 * NameRow()+1+2k and the one after. Deleting or taking back a pair removes both lines and the row
 * together, which keeps that match and PairCount in step. Saving hands TempList to
 * ListFile::SaveNewList.
 */
#include "lists/MakeNewList.h"

#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/ChangeListName.h"
#include "lists/CountText.h"
#include "lists/FLForm.h"
#include "lists/ListBox.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "lists/ToolButtons.h"
#include "platform/Caption.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

MakeNewList::MakeNewList() {
    setObjectName(QStringLiteral("MakeNewList"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    AddToolButtons(Toolbar1,
                   {
                       {"Add Word", "Add", "Add a word to the list", ":/icons/addword.png"},
                       {"Delete Word", "Del", "Delete Selected word", ":/icons/delete.png"},
                       {"Edit Word", "Edit", "Edit selected word", ":/icons/edit.png"},
                       {"Foreign", "FL", "Insert Foreign Language Characters", ":/icons/foreign.png"},
                       {"Rename List", "ChgList", "Rename this vocabulary list", ":/icons/rename.png"},
                       {"Save and Quit", "Save", "Save changes and quit", ":/icons/save.png"},
                       {"Quit", "Cancel", "Quit", ":/icons/quit.png"},
                   });
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    // Every button arrives here, and Toolbar1_ButtonClick tells them apart by the action's text.
    connect(Toolbar1, &QToolBar::actionTriggered, this, &MakeNewList::Toolbar1_ButtonClick);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    WordLabel = new QLabel(central);
    WordLabel->setObjectName(QStringLiteral("WordLabel"));
    layout->addWidget(WordLabel);
    auto* boxes = new QGridLayout;
    TheWord = new QLineEdit(central);
    TheWord->setObjectName(QStringLiteral("TheWord"));
    Label1 = new QLabel(QStringLiteral("The Meaning of This Word is:"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    TheMeaning = new QLineEdit(central);
    TheMeaning->setObjectName(QStringLiteral("TheMeaning"));
    for (QLineEdit* box : {TheWord, TheMeaning})
        StorableText::install(box);
    boxes->addWidget(TheWord, 0, 0, 1, 2);
    boxes->addWidget(Label1, 1, 0);
    boxes->addWidget(TheMeaning, 1, 1);
    layout->addLayout(boxes);
    WordList1 = new ListBox(central);
    WordList1->setObjectName(QStringLiteral("WordList1"));
    layout->addWidget(WordList1, 1);
    TotalWordsLabel = new QLabel(central);
    TotalWordsLabel->setObjectName(QStringLiteral("TotalWordsLabel"));
    layout->addWidget(TotalWordsLabel);
    setCentralWidget(central);

    // Return in either box is passed on as key code 13, the only code the KeyPress handlers act
    // on.
    connect(TheWord, &QLineEdit::returnPressed, this, [this] { TheWord_KeyPress(13); });
    connect(TheMeaning, &QLineEdit::returnPressed, this, [this] { TheMeaning_KeyPress(13); });
    WordList1->onDoubleClick = [this] {
        WordList1_DblClick();
    };
    // Wide enough for every toolbar button, so none hides behind the overflow arrow.
    resize(std::max(520, Toolbar1->sizeHint().width() + 24), 520);
}

void MakeNewList::Form_Load() {
    Twips::centre(this);
    Module1.CurrentListName = Module1.NewListName;
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    PairCount = 0;
    Caption::set(this, Module1.NewListName);
    UpdateCounters();
    // On a failed check the error is shown and the window goes on with the noListsYet value the
    // result carries.
    const ListFile::CheckResult check = ListFile::CheckNoListsYet(Module1.ListFilePath);
    if (!check.ok())
        Dialogs::message(check.error, QStringLiteral("Error!"));
    NoListsYet = check.noListsYet;
    TempList.clear();
    // Only a file that already holds lists gets the "<New List>" header, so the new list follows
    // the last one. For example, with lists present TempList starts as {"<New List>", name} and
    // NameRow() is 1.
    if (NoListsYet == 0)
        TempList << ListFile::kSeparator;
    TempList << Module1.NewListName;
}

qsizetype MakeNewList::NameRow() const {
    return NoListsYet == 0 ? 1 : 0;
}

QString MakeNewList::ListName() const {
    // value() yields an empty string instead of failing when TempList has no name row yet.
    return TempList.value(NameRow());
}

void MakeNewList::SetListName(const QString& name) {
    Caption::set(this, name);
    // Before Form_Load fills TempList there is no name row, so only the caption changes.
    if (NameRow() < TempList.size())
        TempList[NameRow()] = name;
}

void MakeNewList::UpdateCounters() {
    TotalWordsLabel->setText(QStringLiteral("Total words in this list: ") + CountText(PairCount));
    // Shows the number the next pair will get, one past the count: with 3 pairs it reads 4.
    WordLabel->setText(QStringLiteral("Word Number: ") + CountText(PairCount + 1));
}

bool MakeNewList::BothBoxesHoldText() const {
    return !TheWord->text().isEmpty() && !TheMeaning->text().isEmpty();
}

void MakeNewList::AddPendingPair() {
    TempList << TheWord->text() << TheMeaning->text();
    WordList1->addItem(TheWord->text());
    // PairCount is 16-bit, so it stops at 32767 while the lines still go into TempList and
    // WordList1.
    if (PairCount < std::numeric_limits<std::int16_t>::max())
        ++PairCount;
    UpdateCounters();
    TheWord->clear();
    TheMeaning->clear();
}

bool MakeNewList::AddTypedPair() {
    // With either box empty nothing is added, and true lets the caller go on; Save and Quit then
    // saves without the half-typed pair.
    if (!BothBoxesHoldText())
        return true;
    // A refused pair stays in the boxes for correcting, and false tells the caller to stop.
    if (!ListText::AcceptPair(TheWord->text(), TheMeaning->text()))
        return false;
    AddPendingPair();
    return true;
}

void MakeNewList::TheWord_KeyPress(int KeyAscii) {
    if (KeyAscii != 13)
        return;
    // With either box empty, Enter in the word box moves to the meaning box. So word, Enter,
    // meaning, Enter adds a pair.
    if (!BothBoxesHoldText()) {
        TheMeaning->setFocus();
        return;
    }
    if (AddTypedPair())
        TheWord->setFocus();
}

void MakeNewList::TheMeaning_KeyPress(int KeyAscii) {
    if (KeyAscii != 13)
        return;
    // With either box empty nothing is added, but focus still returns to the word box.
    if (AddTypedPair())
        TheWord->setFocus();
}

void MakeNewList::Toolbar1_ButtonClick(QAction* Button) {
    const QString caption = Button->text();
    if (caption == QLatin1String("Add Word")) {
        if (!BothBoxesHoldText())
            Dialogs::message(QStringLiteral("To add a word, you must first type a word and definition in the "
                                            "spaces below."),
                             QStringLiteral("Hey!"));
        else if (!AddTypedPair())
            return;
        TheWord->setFocus();
    } else if (caption == QLatin1String("Delete Word")) {
        const int row = WordList1->selectedRow();
        if (row < 0) {
            Dialogs::message(QStringLiteral("You must first choose a word to delete from the list below."),
                             QStringLiteral("Hey!"));
            return;
        }
        Module1.PendingWord = WordList1->item(row)->text();
        if (Dialogs::yesNo(QStringLiteral("Are you sure you want to delete the word ") + Module1.PendingWord,
                           QStringLiteral("Confirm Delete")) == Answer::Yes)
            DeletePair();
    } else if (caption == QLatin1String("Edit Word")) {
        if (WordList1->selectedRow() < 0) {
            Dialogs::message(QStringLiteral("You need to choose a word to edit from the list below."),
                             QStringLiteral("Hey!"));
            return;
        }
        TakeBackPair();
    } else if (caption == QLatin1String("Foreign")) {
        Forms::show<FLForm>();
    } else if (caption == QLatin1String("Rename List")) {
        // Tells the rename pop-up which window called it and which name to start from. Its OK
        // comes back through SetListName.
        Module1.CallingForm = CallingFormKey::Create;
        Module1.CurrentListName = ListName();
        Forms::show<ChangeListName>();
    } else if (caption == QLatin1String("Save and Quit")) {
        // A fully typed pair still in the boxes is added first so it is saved too. A refused one
        // stops here and stays for correcting.
        if (!AddTypedPair())
            return;
        Dialogs::beep();
        if (Dialogs::yesNo(QStringLiteral("Are you sure you want to save this list?"),
                           QStringLiteral("Confirm Save")) == Answer::Yes)
            SaveNewList();
    } else if (caption == QLatin1String("Quit")) {
        // The pending pair is added before asking, so Yes saves it as well. No leaves without
        // writing anything.
        if (!AddTypedPair())
            return;
        Dialogs::beep();
        if (Dialogs::yesNo(QStringLiteral("Save this list before leaving?"), QStringLiteral("Save?")) ==
            Answer::Yes)
            SaveNewList();
        else
            ReturnToMainScreen();
    }
}

void MakeNewList::WordList1_DblClick() {
    if (WordList1->selectedRow() < 0) {
        Dialogs::message(QStringLiteral("You need to choose a word to edit from the list below."),
                         QStringLiteral("Hey!"));
        return;
    }
    TakeBackPair();
}

void MakeNewList::DeletePair() {
    const int k = WordList1->selectedRow();
    if (k < 0)
        return;
    // List row k's pair sits at TempList rows NameRow()+1+2k and the next. For example, with a
    // header, row 2 removes TempList[6] and [7].
    TempList.remove(NameRow() + 1 + 2 * k, 2);
    delete WordList1->takeItem(k);
    WordList1->clearSelection();
    WordList1->setCurrentItem(nullptr);
    --PairCount;
    UpdateCounters();
}

void MakeNewList::TakeBackPair() {
    const int k = WordList1->selectedRow();
    if (k < 0)
        return;
    const qsizetype wordRow = NameRow() + 1 + 2 * k;
    // Editing is take out, change, add again: the pair moves back into the boxes, and when added
    // again it goes to the end of the list.
    TheWord->setText(TempList.value(wordRow));
    TheMeaning->setText(TempList.value(wordRow + 1));
    TempList.remove(wordRow, 2);
    delete WordList1->takeItem(k);
    WordList1->clearSelection();
    WordList1->setCurrentItem(nullptr);
    --PairCount;
    UpdateCounters();
    TheWord->setFocus();
}

void MakeNewList::SaveNewList() {
    const QString error = ListFile::SaveNewList(Module1.ListFilePath, TempList);
    if (!error.isEmpty()) {
        // Nothing was written; the list stays here so it can be saved once the file can be written.
        Dialogs::message(error, QStringLiteral("Error!"));
        return;
    }
    ReturnToMainScreen();
}

void MakeNewList::ReturnToMainScreen() {
    Forms::show<Title>();
    Forms::unload(this);
}
