/*
 * A small fixed-size dialog that asks whether each scrambled word should carry its meaning as a
 * hint. Form_Load sets the background picture and centres the window. "Yes" and "No" both go
 * through AnswerHint, which stores 1 or 0 in Module1.ScrambleHint and then opens QuizOptions5. The
 * scramble generator prints a hint line only when that value is 1. "Go Back" returns to the list
 * chooser and leaves the setting unchanged.
 */
#include "activities/ScrambleOption1.h"

#include "app/ProgramFolder.h"
#include "lists/ChooseList.h"
#include "lists/QuizOptions5.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ScrambleOption1::ScrambleOption1() {
    setObjectName(QStringLiteral("ScrambleOption1"));
    setWindowTitle(QStringLiteral("Activity Setup"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Give the word meaning as a hint?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont font = Label1->font();
    // The question is drawn 1.25 times the default size and in bold.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    Label1->setFont(font);
    layout->addWidget(Label1);
    auto* answers = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Yes"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("No"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    answers->addWidget(Command1);
    answers->addWidget(Command2);
    layout->addLayout(answers);
    Command3 = new QPushButton(QStringLiteral("Go Back"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    layout->addWidget(Command3, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &ScrambleOption1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ScrambleOption1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ScrambleOption1::Command3_Click);
    // The size is fixed, so the layout cannot be stretched.
    setFixedSize(360, 150);
}

void ScrambleOption1::Form_Load() {
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    Twips::centre(this);
}

void ScrambleOption1::Command1_Click() {
    AnswerHint(1);
}

void ScrambleOption1::Command2_Click() {
    AnswerHint(0);
}

void ScrambleOption1::Command3_Click() {
    Forms::show<ChooseList>();
    Forms::unload(this);
}

// The choice is stored before the next window opens, so that window and the scramble sheet after
// it see the new value.
void ScrambleOption1::AnswerHint(std::int16_t hint) {
    Module1.ScrambleHint = hint;
    Forms::show<QuizOptions5>();
    Forms::unload(this);
}
