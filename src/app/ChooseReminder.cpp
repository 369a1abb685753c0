/*
 * Builds the reminder that a list must be chosen first: a centred message and an OK button in a
 * fixed 260 by 110 window that is centred on load. OK only hides the window, while losing
 * activation unloads it.
 */
#include "app/ChooseReminder.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChooseReminder::ChooseReminder() {
    setObjectName(QStringLiteral("ChooseReminder"));
    setWindowTitle(QStringLiteral("Hey!"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("You need to choose a list!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &ChooseReminder::Command1_Click);
    setFixedSize(260, 110);
}

void ChooseReminder::Form_Load() {
    Twips::centre(this);
}

void ChooseReminder::Form_Deactivate() {
    Forms::unload(this);
}

// Only hides the window; unloading is left to Form_Deactivate.
void ChooseReminder::Command1_Click() {
    hide();
}
