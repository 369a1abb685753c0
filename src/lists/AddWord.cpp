/*
 * Runs the pop-up that collects one word and its meaning for the list editor. Both boxes must be
 * filled and pass ListText::AcceptPair before AddThisWord hands the pair over. It stores the pair
 * in Module1.PendingWord and PendingMeaning, raises ListWordCount, refreshes the editor's total
 * label, sets WordAdded to 1 and then closes. Form_Load clears the pending pair, so nothing from
 * an earlier visit is carried over. The foreign-character palette stays hidden until asked for,
 * and each letter it sends is appended to one of the two boxes.
 */
#include "lists/AddWord.h"

#include "app/ProgramFolder.h"
#include "lists/EditList.h"
#include "lists/ForeignPalette.h"
#include "lists/ListText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

AddWord::AddWord() {
    setObjectName(QStringLiteral("AddWord"));
    setWindowTitle(QStringLiteral("Add A Word To This List"));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Word:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label2 = new QLabel(QStringLiteral("Meaning:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2})
        StorableText::install(box);
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Text1, 0, 1);
    boxes->addWidget(Label2, 1, 0);
    boxes->addWidget(Text2, 1, 1);
    layout->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Foreign Characters..."), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    layout->addLayout(buttons);
    Frame1 = new ForeignPalette(this);
    Frame1->hide();
    layout->addWidget(Frame1);

    connect(Command1, &QPushButton::clicked, this, &AddWord::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AddWord::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &AddWord::Command3_Click);
    // Enter is passed on as key code 13, the only code the KeyPress handlers act on.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Text2_KeyPress(13); });
    connect(Frame1, &ForeignPalette::FLButton_Click, this, &AddWord::FLButton_Click);
    resize(400, 130);
}

void AddWord::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Cleared on each load; only AddThisWord sets them again.
    Module1.PendingWord.clear();
    Module1.PendingMeaning.clear();
}

void AddWord::Form_Deactivate() {
    Forms::unload(this);
}

void AddWord::Command1_Click() {
    // Add with an empty box only beeps, and the pop-up stays open with what was typed.
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        Dialogs::beep();
        return;
    }
    AddThisWord();
}

void AddWord::Text1_KeyPress(int KeyAscii) {
    if (KeyAscii != 13)
        return;
    // While either box is empty, Enter in the word box moves on to the meaning box. For example,
    // "casa" with no meaning yet sends focus to the meaning box, and the pair is added only once
    // both boxes are filled.
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        Text2->setFocus();
    else
        AddThisWord();
}

void AddWord::Text2_KeyPress(int KeyAscii) {
    if (KeyAscii != 13)
        return;
    // Unlike the word box, the meaning box beeps here instead of moving focus.
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        Dialogs::beep();
    else
        AddThisWord();
}

void AddWord::AddThisWord() {
    // A pair that AcceptPair turns down leaves the pop-up open with the text as typed.
    if (!ListText::AcceptPair(Text1->text(), Text2->text()))
        return;
    EditList* editor = Forms::find<EditList>();
    if (!editor) { // the editor was closed meanwhile: nothing to add to
        Forms::unload(this);
        return;
    }
    // An edit handed over earlier and not yet taken must not be overwritten by this word.
    if (Module1.WordEdited == 1)
        editor->TakePendingResults();
    Module1.PendingWord = Text1->text();
    Module1.PendingMeaning = Text2->text();
    // The count stops at 32767, the largest 16-bit signed value, instead of wrapping round to a
    // negative number.
    if (Module1.ListWordCount < std::numeric_limits<std::int16_t>::max())
        ++Module1.ListWordCount;
    editor->TotalLabel->setText(EditList::TotalText(Module1.ListWordCount));
    // Set only after the pending pair, the count and the label are in place.
    Module1.WordAdded = 1;
    // The pop-up is unloaded first, then the editor found above is brought forward.
    Forms::unload(this);
    editor->activateWindow();
}

void AddWord::Command2_Click() {
    Forms::unload(this);
}

void AddWord::Command3_Click() {
    Frame1->show();
    Command3->hide();
}

void AddWord::FLButton_Click(int Index) {
    // Index 0 targets the word box; any other index targets the meaning box.
    QLineEdit* box = Index == 0 ? Text1 : Text2;
    box->setText(box->text() + Frame1->Letter());
}
