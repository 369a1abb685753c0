/*
 * Builds the menu of lighter activities: a wrapped introduction and three buttons of equal minimum
 * height in a fixed window, centred over the shared background. Both activity buttons record their
 * kind in Module1.ActivityKind, show RiddleOption1 and then unload this menu. The back button
 * returns to the title window.
 */
#include "app/JustForFun.h"

#include "activities/RiddleOption1.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JustForFun::JustForFun() {
    setObjectName(QStringLiteral("JustForFun"));
    setWindowTitle(QStringLiteral("Just For Fun"));
    auto* layout = new QVBoxLayout(this);
    Label1 =
        new QLabel(QStringLiteral("Here are some activities that are a bit less academic. They're good just "
                                  "for some fun..."),
                   this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    Command2 = new QPushButton(QStringLiteral("Coded Riddle Worksheet"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Crypto-Quip Worksheet"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(QStringLiteral("Back to Main Screen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The activity buttons come first and the way back comes last, whatever the order of their
    // names.
    for (QPushButton* b : {Command2, Command3, Command1}) {
        b->setMinimumHeight(34);
        layout->addWidget(b);
    }
    connect(Command1, &QPushButton::clicked, this, &JustForFun::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &JustForFun::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &JustForFun::Command3_Click);
    setFixedSize(380, 240);
}

void JustForFun::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
}

void JustForFun::Command1_Click() {
    Forms::show<Title>();
    Forms::unload(this);
}

void JustForFun::Command2_Click() {
    // Set before the show call so the kind is already in Module1 when RiddleOption1 is opened.
    Module1.ActivityKind = ActivityKindValue::CodedRiddles;
    Forms::show<RiddleOption1>();
    Forms::unload(this);
}

void JustForFun::Command3_Click() {
    Module1.ActivityKind = ActivityKindValue::CryptoQuip;
    Forms::show<RiddleOption1>();
    Forms::unload(this);
}
