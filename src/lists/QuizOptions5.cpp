/*
 * The heading step proposes a worksheet heading from the activity kind and the current list name.
 * On "Continue" it stores the typed text in Module1.WorksheetTitle and shows the activity's next
 * window; on "Go Back" it shows the previous one. In both cases it unloads itself only after a
 * window was shown. The two riddle sheets replace Module1.CurrentListName with their fixed sheet
 * name when the step loads.
 */
#include "lists/QuizOptions5.h"

#include "activities/CodeForm.h"
#include "activities/RiddleOption1.h"
#include "app/ProgramFolder.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "puzzles/CrossOption1.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// The text appended to the list name, with its leading blank. For example, list "Animals" with
// Quiz gives "Animals Quiz". Kinds not listed, the riddle sheets among them, get an empty suffix;
// DefaultHeading handles those before it gets here.
QString headingSuffix(int activityKind) {
    switch (activityKind) {
    case ActivityKindValue::WordSearch:
        return QStringLiteral(" Word Search");
    case ActivityKindValue::Crossword:
        return QStringLiteral(" Crossword");
    case ActivityKindValue::Scramble:
        return QStringLiteral(" Scramble");
    case ActivityKindValue::Quiz:
        return QStringLiteral(" Quiz");
    case ActivityKindValue::StudySheet:
        return QStringLiteral(" Study Guide");
    case ActivityKindValue::SecretCode:
        return QStringLiteral(" Secret Code Worksheet");
    case ActivityKindValue::RiddleWorksheet:
        return QStringLiteral(" Secret Riddle Worksheet");
    case ActivityKindValue::Alphabetize:
        return QStringLiteral(" Alphabetize Worksheet");
    default:
        return {};
    }
}

// These two kinds take a fixed name instead of the list name, and "Go Back" leads them to
// RiddleOption1 rather than ChooseList.
bool isRiddleSheet(int activityKind) {
    return activityKind == ActivityKindValue::CodedRiddles || activityKind == ActivityKindValue::CryptoQuip;
}

} // namespace

QString FixedSheetName(int activityKind) {
    if (activityKind == ActivityKindValue::CodedRiddles)
        return QStringLiteral("Coded Riddles Worksheet");
    if (activityKind == ActivityKindValue::CryptoQuip)
        return QStringLiteral("Cryptoquip Worksheet");
    return {};
}

// Riddle sheets ignore listName entirely; every other kind gets listName plus its suffix. An
// unknown kind gets the bare list name.
QString DefaultHeading(int activityKind, const QString& listName) {
    if (isRiddleSheet(activityKind))
        return FixedSheetName(activityKind);
    return listName + headingSuffix(activityKind);
}

QuizOptions5::QuizOptions5() {
    setObjectName(QStringLiteral("QuizOptions5"));
    setWindowTitle(QStringLiteral("Activity Setup"));
    auto* layout = new QVBoxLayout(this);
    Label7 = new QLabel(
        QStringLiteral("Type in the heading as you want it to appear at the top of the page:"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);
    layout->addWidget(Label7);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Lifts QLineEdit's default length cap, so a long heading is never cut off.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    layout->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Continue"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Go Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &QuizOptions5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QuizOptions5::Command2_Click);
    setFixedSize(460, 170);
}

void QuizOptions5::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // Overwriting the list name here lets the windows after this step read the sheet's fixed name
    // as the current list name.
    if (isRiddleSheet(Module1.ActivityKind))
        Module1.CurrentListName = FixedSheetName(Module1.ActivityKind);
    Text1->setText(DefaultHeading(Module1.ActivityKind, Module1.CurrentListName));
}

void QuizOptions5::Command1_Click() {
    // Stored before the next window is shown, so that window already sees the heading.
    Module1.WorksheetTitle = Text1->text();
    // For an activity kind with no next window, the step stays open and the heading stays stored.
    if (ShowNextWindow())
        Forms::unload(this);
}

void QuizOptions5::Command2_Click() {
    if (ShowPreviousWindow())
        Forms::unload(this);
}

bool QuizOptions5::ShowNextWindow() {
    switch (Module1.ActivityKind) {
    case ActivityKindValue::CodedRiddles:
    case ActivityKindValue::CryptoQuip:
        Forms::showFresh<CodeForm>();
        return true;
    case ActivityKindValue::Crossword:
        Forms::show<CrossOption1>();
        return true;
    case ActivityKindValue::WordSearch:
    case ActivityKindValue::Scramble:
    case ActivityKindValue::Quiz:
    case ActivityKindValue::StudySheet:
    case ActivityKindValue::SecretCode:
    case ActivityKindValue::RiddleWorksheet:
    case ActivityKindValue::Alphabetize:
        Forms::show<PickWords>();
        return true;
    // Unknown kinds show nothing; Command1_Click then leaves this window loaded.
    default:
        return false;
    }
}

bool QuizOptions5::ShowPreviousWindow() {
    if (isRiddleSheet(Module1.ActivityKind)) {
        Forms::show<RiddleOption1>();
        return true;
    }
    // Every non-riddle activity returns to list selection, so this branch always succeeds.
    Forms::show<ChooseList>();
    return true;
}
