/*
 * A pop-up that holds one word and its meaning in two boxes, filled by Form_Load from
 * Module1.PendingWord and PendingMeaning, which EditList sets before showing it. Done checks the
 * pair with ListText::AcceptPair, puts the boxes back into those fields, sets WordEdited and
 * reactivates the editor. The editor's TakePendingResults then applies the change to the row it
 * recorded. The link opens FLForm with CallingForm set, so a chosen letter comes back to these
 * boxes. Cancel closes the window without touching Module1.
 */
#include "lists/EditWord.h"

#include "lists/EditList.h"
#include "lists/FLForm.h"
#include "lists/ListText.h"
#include "platform/ClickableLabel.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EditWord::EditWord() {
    setObjectName(QStringLiteral("EditWord"));
    setWindowTitle(QStringLiteral("Edit"));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Word:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TheWord = new QLineEdit(this);
    TheWord->setObjectName(QStringLiteral("TheWord"));
    Label2 = new QLabel(QStringLiteral("Meaning:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    TheMeaning = new QLineEdit(this);
    TheMeaning->setObjectName(QStringLiteral("TheMeaning"));
    for (QLineEdit* box : {TheWord, TheMeaning})
        StorableText::install(box);
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(TheWord, 0, 1);
    boxes->addWidget(Label2, 1, 0);
    boxes->addWidget(TheMeaning, 1, 1);
    layout->addLayout(boxes);
    Label3 = new ClickableLabel(QStringLiteral("Insert Foreign Language Character"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    layout->addWidget(Label3);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &EditWord::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditWord::Command2_Click);
    connect(Label3, &ClickableLabel::clicked, this, &EditWord::Label3_Click);
    resize(400, 150);
}

void EditWord::Form_Load() {
    Twips::centre(this);
    TheWord->setText(Module1.PendingWord);
    TheMeaning->setText(Module1.PendingMeaning);
}

void EditWord::Command1_Click() {
    // When AcceptPair rejects the pair, the window stays open with the text as typed.
    if (!ListText::AcceptPair(TheWord->text(), TheMeaning->text()))
        return;
    EditList* editor = Forms::find<EditList>();
    if (!editor) { // the editor was closed meanwhile: the edit goes nowhere
        Forms::unload(this);
        return;
    }
    // A word added earlier and not yet taken must not be overwritten by this edit.
    if (Module1.WordAdded == 1)
        editor->TakePendingResults();
    Module1.PendingWord = TheWord->text();
    Module1.PendingMeaning = TheMeaning->text();
    // WordEdited is set last. The editor's TakePendingResults sees it and ApplyEditedWord clears
    // it.
    Module1.WordEdited = 1;
    // Unloading first means the editor's next EditSelectedWord finds no EditWord loaded, so it
    // records a new row.
    Forms::unload(this);
    editor->activateWindow();
}

void EditWord::Command2_Click() {
    Forms::unload(this);
}

void EditWord::Label3_Click() {
    // CallingForm tells FLForm to send the letter here rather than to MakeNewList.
    Module1.CallingForm = CallingFormKey::EditWord;
    Forms::show<FLForm>();
}
