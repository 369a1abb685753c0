/*
 * Asks for a new list's name. Once ListText::AcceptListName accepts it, the name is stored in
 * Module1.NewListName, MakeNewList is shown and this window closes. OK and Enter in the name box
 * both go through TakeName, while Cancel returns to Title instead.
 */
#include "lists/CreateList.h"

#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/ListText.h"
#include "lists/MakeNewList.h"
#include "platform/Pictures.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CreateList::CreateList() {
    setObjectName(QStringLiteral("CreateList"));
    setWindowTitle(QStringLiteral("Create New Vocabulary List"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Type in the Name of your New List"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    NewName = new QLineEdit(this);
    NewName->setObjectName(QStringLiteral("NewName"));
    StorableText::install(NewName);
    layout->addWidget(NewName);
    auto* buttons = new QHBoxLayout;
    // OK is Command2 and Cancel is Command1, even though OK is created and placed first.
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    connect(Command2, &QPushButton::clicked, this, &CreateList::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &CreateList::Command1_Click);
    // Enter is passed on as key code 13, the only code NewName_KeyPress acts on.
    connect(NewName, &QLineEdit::returnPressed, this, [this] { NewName_KeyPress(13); });
    setFixedSize(340, 130);
}

void CreateList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

void CreateList::Command2_Click() {
    TakeName();
}

void CreateList::NewName_KeyPress(int KeyAscii) {
    if (KeyAscii == 13)
        TakeName();
}

void CreateList::TakeName() {
    const QString name = NewName->text();
    if (!ListText::AcceptListName(name))
        return;
    // Stored before MakeNewList is shown; a rejected name leaves this window open and NewListName
    // unchanged.
    Module1.NewListName = name;
    Forms::show<MakeNewList>();
    Forms::unload(this);
}

void CreateList::Command1_Click() {
    // Cancel goes back to Title instead of on to MakeNewList.
    Forms::show<Title>();
    Forms::unload(this);
}
