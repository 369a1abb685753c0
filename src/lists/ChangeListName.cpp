/*
 * Runs the rename pop-up: it starts from Module1.CurrentListName, and TakeName sends an accepted
 * name back to whichever editor CallingForm points at. The name is stored in EditedListName,
 * CurrentListName and NewListName alike. MakeNewList also receives it through SetListName before
 * it is brought forward.
 */
#include "lists/ChangeListName.h"

#include "lists/EditList.h"
#include "lists/ListText.h"
#include "lists/MakeNewList.h"
#include "platform/StorableText.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChangeListName::ChangeListName() {
    setObjectName(QStringLiteral("ChangeListName"));
    setWindowTitle(QStringLiteral("Change List Name"));
    auto* layout = new QVBoxLayout(this);
    TheName = new QLineEdit(this);
    TheName->setObjectName(QStringLiteral("TheName"));
    StorableText::install(TheName);
    layout->addWidget(TheName);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &ChangeListName::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ChangeListName::Command2_Click);
    // Enter is passed on as key code 13, the only code TheName_KeyPress acts on.
    connect(TheName, &QLineEdit::returnPressed, this, [this] { TheName_KeyPress(13); });
    setFixedSize(320, 100);
}

void ChangeListName::Form_Load() {
    Twips::centre(this);
    // Prefilled with the current name, so the user edits it rather than retyping it.
    TheName->setText(Module1.CurrentListName);
}

void ChangeListName::Form_Deactivate() {
    Forms::unload(this);
}

void ChangeListName::Command1_Click() {
    TakeName();
}

void ChangeListName::TheName_KeyPress(int KeyAscii) {
    if (KeyAscii == 13)
        TakeName();
}

void ChangeListName::TakeName() {
    const QString name = TheName->text();
    if (!ListText::AcceptListName(name))
        return;
    // CallingForm picks the target before anything is stored: Create means MakeNewList, and any
    // other value means EditList.
    const bool forNewList = Module1.CallingForm == CallingFormKey::Create;
    MakeNewList* newList = Forms::find<MakeNewList>();
    EditList* editor = Forms::find<EditList>();
    // The editor that asked was closed meanwhile: the name goes nowhere.
    if (forNewList ? !newList : !editor) {
        Forms::unload(this);
        return;
    }
    // The same name goes into all three fields, whichever editor asked.
    Module1.EditedListName = name;
    Module1.CurrentListName = name;
    Module1.NewListName = name;
    if (forNewList)
        newList->SetListName(name);
    // The pop-up is unloaded first, then the editor found above is brought forward.
    Forms::unload(this);
    // Back to the editor, whose activation shows the new name.
    if (forNewList)
        newList->activateWindow();
    else
        editor->activateWindow();
}

void ChangeListName::Command2_Click() {
    Forms::unload(this);
}
