/*
 * Runs the list chooser that opens each list-based activity. Form_Load fills the box with the list
 * names read from Module1.ListFilePath, ordered by sortedAsListBox. Choosing a list with Begin! or
 * a double-click records its name and word count in Module1 and opens the window that
 * Module1.ActivityKind calls for. The chooser unloads itself only when such a window was shown. Go
 * Back and the Return menu item both lead back to Title.
 */
#include "lists/ChooseList.h"

#include "activities/ChooseRiddle.h"
#include "activities/QuizOptions3.h"
#include "activities/ScrambleOption1.h"
#include "app/AboutForm.h"
#include "app/ChooseReminder.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/ListFile.h"
#include "lists/QuizOptions5.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxSort.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

ChooseList::ChooseList() {
    setObjectName(QStringLiteral("ChooseList"));
    setWindowTitle(QStringLiteral("Choose a list to work from"));

    QMenu* go = menuBar()->addMenu(QStringLiteral("Go"));
    go->setObjectName(QStringLiteral("Go"));
    Return = go->addAction(QStringLiteral("Return to Main Screen"));
    Return->setObjectName(QStringLiteral("Return"));
    Quit = go->addAction(QStringLiteral("Quit"));
    Quit->setObjectName(QStringLiteral("Quit"));
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Options"));
    About = options->addAction(QStringLiteral("About This Program"));
    About->setObjectName(QStringLiteral("About"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    Label1 = new QLabel(QStringLiteral("Choose the word list you want to use for this activity"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    TheLists = new QListWidget(central);
    TheLists->setObjectName(QStringLiteral("TheLists"));
    TheLists->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(TheLists);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Begin!"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Begin! stays disabled until the first selection change, which TheLists_Click uses to enable
    // it.
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Go Back"), central);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    setCentralWidget(central);

    // Selection changes rather than mouse clicks drive TheLists_Click, so a selection made with
    // the keyboard enables Begin! too.
    connect(TheLists, &QListWidget::itemSelectionChanged, this, &ChooseList::TheLists_Click);
    connect(TheLists, &QListWidget::itemDoubleClicked, this, &ChooseList::TheLists_DblClick);
    connect(Command1, &QPushButton::clicked, this, &ChooseList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ChooseList::Command2_Click);
    connect(Return, &QAction::triggered, this, &ChooseList::Return_Click);
    connect(Quit, &QAction::triggered, this, &ChooseList::Quit_Click);
    connect(About, &QAction::triggered, this, &ChooseList::About_Click);

    resize(420, 420);
}

void ChooseList::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Cleared first, so a failed read leaves no list name from an earlier visit.
    Module1.CurrentListName.clear();

    const ListFile::LinesResult names = ListFile::LoadListNames(Module1.ListFilePath);
    // On a read error the box stays empty and Begin! stays disabled, while the window stays open
    // so the user can go back.
    if (!names.ok()) {
        Dialogs::message(names.error, QStringLiteral("Error!"));
        return;
    }
    TheLists->addItems(sortedAsListBox(names.lines));
}

void ChooseList::TheLists_Click() {
    // Never disabled again, even if the selection is cleared; ChooseSelectedList checks for an
    // empty choice itself.
    Command1->setEnabled(true);
}

void ChooseList::TheLists_DblClick() {
    ChooseSelectedList();
}

void ChooseList::Command1_Click() {
    ChooseSelectedList();
}

void ChooseList::Command2_Click() {
    GoBack();
}

void ChooseList::Return_Click() {
    GoBack();
}

void ChooseList::Quit_Click() {
    Forms::endProgram();
}

void ChooseList::About_Click() {
    Forms::show<AboutForm>();
}

void ChooseList::ChooseSelectedList() {
    // Set on every attempt, including one that ends in the reminder or an error.
    Module1.AnswerKeyWanted = 1;
    const QList<QListWidgetItem*> selected = TheLists->selectedItems();
    const QString name = selected.isEmpty() ? QString() : selected.first()->text();
    // No selection, or a row with empty text, shows the reminder and beeps instead of going on.
    if (name.isEmpty()) {
        Forms::show<ChooseReminder>();
        Dialogs::beep();
        return;
    }
    Module1.CurrentListName = name;
    const ListFile::CountResult count = ListFile::CountListWords(Module1.ListFilePath, name);
    if (!count.ok()) {
        Dialogs::message(count.error, QStringLiteral("Error!"));
        return;
    }
    // Only a successful count reaches ListWordCount; on an error the chooser stays open with
    // CurrentListName already set.
    Module1.ListWordCount = count.count;
    if (ShowNextWindow())
        Forms::unload(this);
}

bool ChooseList::ShowNextWindow() {
    switch (Module1.ActivityKind) {
    // These five activities all go on to QuizOptions5.
    case ActivityKindValue::WordSearch:
    case ActivityKindValue::Crossword:
    case ActivityKindValue::StudySheet:
    case ActivityKindValue::SecretCode:
    case ActivityKindValue::Alphabetize:
        Forms::show<QuizOptions5>();
        return true;
    case ActivityKindValue::Scramble:
        Forms::show<ScrambleOption1>();
        return true;
    case ActivityKindValue::Quiz:
        Forms::show<QuizOptions3>();
        return true;
    case ActivityKindValue::RiddleWorksheet:
        Forms::show<ChooseRiddle>();
        return true;
    // Any other ActivityKind shows nothing.
    default:
        return false;
    }
}

void ChooseList::GoBack() {
    Forms::show<Title>();
    Forms::unload(this);
}
