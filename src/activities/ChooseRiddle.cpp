/*
 * Lets the user step through riddles and pick one, or type one, then moves on to the next options
 * window. The constructor adds two buttons below the inherited area and wires each image and its
 * caption to the same step handler. Form_Load calls LoadRiddles, sets RiddleIndex to 0 and shows
 * that riddle. Choosing first checks the typed answer's length; on a refusal it beeps and stays
 * open, otherwise it stores the riddle and answer in Module1, shows QuizOptions5 and unloads
 * itself.
 */
#include "activities/ChooseRiddle.h"

#include "lists/ChooseList.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "platform/Dialogs.h"
#include "state/Module1.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

ChooseRiddle::ChooseRiddle()
    : RiddleChooser(QStringLiteral("ChooseRiddle"), QStringLiteral("Choose a Riddle")) {
    auto* buttons = new QHBoxLayout;
    Command2 = addButton(QStringLiteral("Command2"), QStringLiteral("Choose This Riddle"), buttons);
    Command1 = addButton(QStringLiteral("Command1"), QStringLiteral("Go Back"), buttons);
    lowerArea()->addLayout(buttons);

    connect(Image1, &ClickableLabel::clicked, this, &ChooseRiddle::Image1_Click);
    // The caption under an image is clickable too and does exactly what its image does.
    connect(Label4, &ClickableLabel::clicked, this, &ChooseRiddle::Image1_Click);
    connect(Image2, &ClickableLabel::clicked, this, &ChooseRiddle::Image2_Click);
    connect(Label5, &ClickableLabel::clicked, this, &ChooseRiddle::Image2_Click);
    connect(Command1, &QPushButton::clicked, this, &ChooseRiddle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ChooseRiddle::Command2_Click);
    resize(560, 260);
}

void ChooseRiddle::Form_Load() {
    PlaceWindow();
    LoadRiddles();
    // RiddleIndex is reset here, so each load starts at index 0 whatever an earlier visit left
    // behind.
    RiddleIndex = 0;
    ShowRiddleAt();
}

void ChooseRiddle::Image1_Click() {
    StepForward();
}

void ChooseRiddle::Image2_Click() {
    StepBack();
}

void ChooseRiddle::Command1_Click() {
    // Going back writes nothing to Module1, so any riddle chosen earlier there stays as it was.
    Forms::show<ChooseList>();
    Forms::unload(this);
}

void ChooseRiddle::Command2_Click() {
    const QString answer = Punchbox->text();
    // A non-empty text from AnswerLengthRefusal means the answer is rejected; the window stays
    // open and nothing is stored.
    if (const QString refusal = AnswerLengthRefusal(answer); !refusal.isEmpty()) {
        Dialogs::beep();
        Dialogs::message(refusal, QStringLiteral("Hey!"));
        return;
    }
    // The riddle comes from RiddleBox's current text, so a riddle the user typed or edited there
    // is taken as it is.
    Module1.ChosenRiddle = RiddleBox->text();
    Module1.ChosenAnswer = answer;
    Forms::show<QuizOptions5>();
    Forms::unload(this);
}
