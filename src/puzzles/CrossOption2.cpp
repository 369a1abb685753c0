/*
 * Shows the second crossword option window: three buttons, each of which shows another window and
 * then unloads this one. Make Best Puzzle sets Module1.CrosswordBestMode to 1 and has the word
 * picker choose the words itself. Let me choose the words keeps the mode at 0 and opens the picker
 * for the teacher. Back to last screen returns to CrossOption1.
 */
#include "puzzles/CrossOption2.h"

#include "app/ProgramFolder.h"
#include "lists/PickWords.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "puzzles/CrossOption1.h"
#include "state/Module1.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CrossOption2::CrossOption2() {
    setObjectName(QStringLiteral("CrossOption2"));
    setWindowTitle(QStringLiteral("Crossword Option"));

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("To create a random puzzle using as many words as possible from the "
                                       "selected vocabulary list, choose \"Make Best Puzzle\". Otherwise, "
                                       "choose \"Let me choose the words\" to select only the words you "
                                       "would like to include."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    Command1 = new QPushButton(QStringLiteral("Make Best Puzzle"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Let me choose the words"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Back to last screen"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* button : {Command1, Command2, Command3})
        layout->addWidget(button);

    connect(Command1, &QPushButton::clicked, this, &CrossOption2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CrossOption2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CrossOption2::Command3_Click);
    setFixedSize(420, 250);
}

void CrossOption2::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Every load starts from mode 0, so only a click on Make Best Puzzle turns it on.
    Module1.CrosswordBestMode = 0;
}

void CrossOption2::Command1_Click() {
    // Set before the picker is shown, so the mode is already in place while the picker loads and
    // BestChoice runs.
    Module1.CrosswordBestMode = 1;
    // The picker's load reads the list's usable words; BestChoice then marks them all and starts the build
    // (with fewer than two words it leaves the picker to the teacher).
    if (PickWords* picker = Forms::show<PickWords>())
        picker->BestChoice();
    Forms::unload(this);
}

void CrossOption2::Command2_Click() {
    // Set again here so the picker opens with the teacher choosing, whatever the mode held before.
    Module1.CrosswordBestMode = 0;
    Forms::show<PickWords>();
    Forms::unload(this);
}

void CrossOption2::Command3_Click() {
    // Going back shows the first question again, whose load puts its bar at the starting value.
    Forms::show<CrossOption1>();
    Forms::unload(this);
}
