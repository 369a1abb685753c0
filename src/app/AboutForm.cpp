/*
 * Builds the about box: the program name in bold 20-point type and a version line, both centred,
 * above a centred "OK" button in a fixed 300 by 180 window. On load the window is centred and
 * given the shared background picture from the program folder. Clicking OK and losing activation
 * both unload it, so it does not linger behind another window of the program.
 */
#include "app/AboutForm.h"

#include "app/ProgramFolder.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutForm::AboutForm() {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Tavrelo"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Tavrelo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(20);
    big.setBold(true);
    Label1->setFont(big);
    Label2 = new QLabel(QStringLiteral("Version 2.3"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &AboutForm::Command1_Click);
    setFixedSize(300, 180);
}

void AboutForm::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

void AboutForm::Form_Deactivate() {
    Forms::unload(this);
}

void AboutForm::Command1_Click() {
    Forms::unload(this);
}
