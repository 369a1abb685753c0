/*
 * Shows the names in the list file, sorted, and passes the chosen one to the list editor through
 * Module1.CurrentListName, which EditList's Form_Load reads. Form_Load fills TheLists once. OK
 * opens EditList and closes this window. With nothing selected, OK instead shows ChooseReminder
 * and beeps, and this window stays open. Cancel goes back to the title screen.
 */
#include "lists/EditChooseList.h"

#include "app/ChooseReminder.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/EditList.h"
#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxSort.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

EditChooseList::EditChooseList() {
    setObjectName(QStringLiteral("EditChooseList"));
    setWindowTitle(QStringLiteral("View/Edit Vocabulary List"));
    auto* layout = new QVBoxLayout(this);
    Frame2 = new QGroupBox(QStringLiteral("Choose a List to View or Edit"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frameLayout = new QVBoxLayout(Frame2);
    TheLists = new QListWidget(Frame2);
    TheLists->setObjectName(QStringLiteral("TheLists"));
    TheLists->setSelectionMode(QAbstractItemView::SingleSelection);
    frameLayout->addWidget(TheLists);
    layout->addWidget(Frame2);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &EditChooseList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditChooseList::Command2_Click);
    resize(360, 380);
}

void EditChooseList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // The ToEdit form drops the kNoLists placeholder that ListNames gives for an empty file, so an
    // empty file shows an empty list rather than a name that can be picked.
    const ListFile::LinesResult names =
        ListFile::LoadListNames(Module1.ListFilePath, ListFile::NameForm::ToEdit);
    // On a read error the list stays empty, and the window stays open so Cancel still leads back.
    if (!names.ok()) {
        Dialogs::message(names.error, QStringLiteral("Error!"));
        return;
    }
    TheLists->addItems(sortedAsListBox(names.lines));
}

void EditChooseList::Command1_Click() {
    const QList<QListWidgetItem*> selected = TheLists->selectedItems();
    // The name is cleared when nothing is chosen, so a name from an earlier visit does not stay
    // behind.
    Module1.CurrentListName = selected.isEmpty() ? QString() : selected.first()->text();
    if (selected.isEmpty()) {
        Forms::show<ChooseReminder>();
        Dialogs::beep();
        return;
    }
    Forms::show<EditList>();
    Forms::unload(this);
}

void EditChooseList::Command2_Click() {
    Forms::show<Title>();
    Forms::unload(this);
}
