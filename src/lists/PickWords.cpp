/*
 * Lets the teacher mark which words of the current list an activity will use, then opens that
 * activity. Form_Load reads the list's pairs and keeps only those usable for Module1.ActivityKind.
 * It shows the words in TheWords, keeps the meanings row for row in the hidden TheDefs, and copies
 * both into Module1's arrays from index 1. Every click or key in TheWords rereads the selection
 * into Module1.ChosenFlags and MarkedCount. Notices, the return after a failed read and the start
 * of a crossword build are only marked as pending, and Timer1's ticks carry them out.
 */
#include "lists/PickWords.h"

#include "activities/CodeForm.h"
#include "activities/QuizForm.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/StudyGuideForm.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "lists/CountText.h"
#include "lists/ListFile.h"
#include "lists/UsableWords.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/ReentryGuard.h"
#include "platform/Twips.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/PleaseWait.h"
#include "puzzles/QuizOptions.h"
#include "state/Module1.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Choose All offers only the first 50 words for a crossword, and only while CrosswordBestMode is
// 0.
constexpr int kCrosswordChoiceLimit = 50;
// Choose All offers the first 75 words for a word search, and Done refuses more than 75 marked.
constexpr int kWordSearchLimit = 75;
// The riddle worksheet's tables hold this many items.
constexpr int kRiddleWorksheetLimit = 150;

QString markedLabel(int count) {
    return QStringLiteral("Total words marked: ") + CountText(count);
}

} // namespace

MarkingList::MarkingList(QWidget* parent) : QListWidget(parent) {}

// Each press, release and double click is reported after the list has handled it, so onClick sees
// the selection as the click left it.
void MarkingList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (onClick)
        onClick();
}

void MarkingList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (onClick)
        onClick();
}

void MarkingList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (onClick)
        onClick();
}

void MarkingList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // The list's own handling would also type-ahead search for a blank and jump to a word that starts
        // with one; the space bar only toggles the row it is on.
        if (QListWidgetItem* item = currentItem())
            item->setSelected(!item->isSelected());
        event->accept();
    } else {
        QListWidget::keyPressEvent(event);
    }
    // Runs for every key, after any selection change, so marks are reread also after keys that
    // only move the current row.
    if (onKeyPress)
        onKeyPress(event->key());
}

PickWords::PickWords() {
    setObjectName(QStringLiteral("PickWords"));
    setWindowTitle(QStringLiteral("Choose the words to use with this activity"));

    QMenu* go = menuBar()->addMenu(QStringLiteral("Go"));
    go->setObjectName(QStringLiteral("Go"));
    Back = go->addAction(QStringLiteral("Back to Main Screen"));
    Back->setObjectName(QStringLiteral("Back"));
    Quit = go->addAction(QStringLiteral("Quit"));
    Quit->setObjectName(QStringLiteral("Quit"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    Label2 = new QLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    TheWords = new MarkingList(central);
    TheWords->setObjectName(QStringLiteral("TheWords"));
    // MultiSelection makes each click toggle its own row without clearing the others, which is
    // what marking needs.
    TheWords->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(TheWords);
    // Never shown. It holds the meanings row for row with TheWords.
    TheDefs = new QListWidget(central);
    TheDefs->setObjectName(QStringLiteral("TheDefs"));
    TheDefs->hide();
    Label1 = new QLabel(QStringLiteral("Total words marked: 0"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    Directions = new QLabel(QStringLiteral("Use the use the spacebar or click a word with the mouse to "
                                           "mark/unmark that word for use."),
                            central);
    Directions->setObjectName(QStringLiteral("Directions"));
    Directions->setWordWrap(true);
    layout->addWidget(Directions);
    auto* buttons = new QHBoxLayout;
    ChooseRandom = new QPushButton(QStringLiteral("Choose All"), central);
    ChooseRandom->setObjectName(QStringLiteral("ChooseRandom"));
    Command1 = new QPushButton(QStringLiteral("Clear All"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Done"), central);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {ChooseRandom, Command1, Command2})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    setCentralWidget(central);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // With a 1 ms interval the timer fires on nearly every pass of the event loop, so pending work
    // runs as soon as the window is up.
    Timer1->setInterval(1);

    TheWords->onClick = [this] {
        TheWords_Click();
    };
    TheWords->onKeyPress = [this](int key) {
        TheWords_KeyPress(key);
    };
    connect(ChooseRandom, &QPushButton::clicked, this, &PickWords::ChooseRandom_Click);
    connect(Command1, &QPushButton::clicked, this, &PickWords::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PickWords::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &PickWords::Timer1_Timer);
    connect(Back, &QAction::triggered, this, &PickWords::Back_Click);
    connect(Quit, &QAction::triggered, this, &PickWords::Quit_Click);

    resize(480, 520);
}

void PickWords::Form_Load() {
    Twips::centre(this);
    Pictures::setBackground(this, ProgramFolder::file(QStringLiteral("tavrelobackground.jpg")));
    // The spaces notice is for word search only and waits for the first tick.
    SpacesNoticePending = Module1.ActivityKind == ActivityKindValue::WordSearch;
    MarkedCount = 0;
    WordsDropped = 0;
    ReturnPending = 0;
    CrosswordStartPending = 0;
    OverLimitNoticePending = false;
    TheWords->clear();
    TheDefs->clear();
    // LoadUsableWords sets ListWordCount, which the label below reports. After a failed read it is
    // 0.
    LoadUsableWords();
    Label2->setText(QStringLiteral("This list contains ") + CountText(Module1.ListWordCount) +
                    QStringLiteral(" total words that are usable for this activity"));
    Timer1->start();
}

void PickWords::LoadUsableWords() {
    const ListFile::PairsResult read = ListFile::LoadListWords(Module1.ListFilePath, Module1.CurrentListName);
    if (!read.ok()) {
        // Nothing to pick from: say why, then go straight back to the main window on the first tick.
        Dialogs::message(read.error, QStringLiteral("Error!"));
        SpacesNoticePending = false;
        ReturnPending = 1;
        Module1.ListWordCount = 0;
        return;
    }
    // Keeps at most kMaxWords words. The filter's two flags become the two notices a later tick
    // shows.
    const UsableWords usable = FilterUsableWords(read.pairs, Module1.ActivityKind, kMaxWords);
    TheWords->addItems(usable.words);
    TheDefs->addItems(usable.meanings);
    WordsDropped = usable.wordsDropped ? 1 : 0;
    OverLimitNoticePending = usable.overLimit;
    // Module1's word arrays are 1-based: pair r of the filtered list lands at index r+1.
    for (qsizetype r = 0; r < usable.words.size(); ++r) {
        Module1.ListWords[r + 1] = usable.words[r];
        Module1.ListMeanings[r + 1] = usable.meanings[r];
    }
    // Counts only usable words, so this is the number the later limit checks and Choose All
    // compare against.
    Module1.ListWordCount = static_cast<std::int16_t>(usable.words.size());
}

void PickWords::TheWords_Click() {
    SyncMarks();
}

void PickWords::TheWords_KeyPress(int) {
    SyncMarks();
}

void PickWords::SyncMarks() {
    // Recounts from scratch on each call, so MarkedCount always matches the rows selected at that
    // moment.
    MarkedCount = 0;
    // Only the first kMaxWords rows are read, so flag indexes stay within 1..kMaxWords.
    const int rows = std::min(TheWords->count(), kMaxWords);
    for (int r = 0; r < rows; ++r) {
        if (TheWords->item(r)->isSelected()) {
            Module1.ChosenFlags[r + 1] = 1;
            ++MarkedCount;
        } else {
            Module1.ChosenFlags[r + 1] = 0;
        }
    }
    Label1->setText(markedLabel(MarkedCount));
}

void PickWords::ClearAllMarks() {
    TheWords->clearSelection();
    const int rows = std::min(TheWords->count(), kMaxWords);
    // Flags are zeroed here and then reread by SyncMarks, which also sets MarkedCount and the
    // label back to 0.
    for (int r = 1; r <= rows; ++r)
        Module1.ChosenFlags[r] = 0;
    SyncMarks();
}

void PickWords::MarkFirstRows(int count) {
    ClearAllMarks();
    // Stops at count or at the last row, whichever comes first, and flags from index 1.
    for (int r = 0; r < count && r < TheWords->count(); ++r) {
        TheWords->item(r)->setSelected(true);
        Module1.ChosenFlags[r + 1] = 1;
    }
    MarkedCount = static_cast<std::int16_t>(count);
    Label1->setText(QStringLiteral("Total Words Marked: %1").arg(count));
}

void PickWords::MarkAllWords() {
    // The crossword cap applies only when CrosswordBestMode is 0 and more than 50 words are
    // usable. With exactly 50, all are marked further down. An answer other than Yes leaves the
    // marks as they were.
    if (Module1.CrosswordBestMode == 0 && Module1.ActivityKind == ActivityKindValue::Crossword &&
        Module1.ListWordCount > kCrosswordChoiceLimit) {
        if (Dialogs::yesNo(QStringLiteral("There is a limit of 50 words for a crossword puzzle. Would you "
                                          "like to choose the first 50 words on this list?"),
                           QStringLiteral("Crossword Words")) != Answer::Yes)
            return;
        MarkFirstRows(kCrosswordChoiceLimit);
        Dialogs::message(QStringLiteral("Tip: If you use the <Make Best Puzzle> option on the previous "
                                        "screen, you will get a much better puzzle with more words in it."),
                         QStringLiteral("Tip"));
        return;
    }
    // The word search question already comes at 75 usable words. With exactly 75, Yes marks the
    // same 75 rows that marking all would.
    if (Module1.ActivityKind == ActivityKindValue::WordSearch && Module1.ListWordCount >= kWordSearchLimit) {
        if (Dialogs::yesNo(QStringLiteral("There is a limit of 75 words for a word search puzzle. Would you "
                                          "like to choose the first 75 words on this list?"),
                           QStringLiteral("Word Search Words")) != Answer::Yes)
            return;
        MarkFirstRows(kWordSearchLimit);
        return;
    }
    // Otherwise every row is marked, and MarkedCount takes ListWordCount, the number of usable
    // words loaded.
    TheWords->selectAll();
    const int rows = std::min(TheWords->count(), kMaxWords);
    for (int r = 1; r <= rows; ++r)
        Module1.ChosenFlags[r] = 1;
    MarkedCount = Module1.ListWordCount;
    Label1->setText(QStringLiteral("Total Words Marked: ") + CountText(MarkedCount));
}

void PickWords::ChooseRandom_Click() {
    MarkAllWords();
}

void PickWords::Command1_Click() {
    ClearAllMarks();
}

void PickWords::Command2_Click() {
    // Each limit is checked on MarkedCount: more than 75 for a word search, more than 150 for a
    // riddle worksheet, or none marked. Each of these stops with a notice and leaves the marks for
    // changing.
    if (Module1.ActivityKind == ActivityKindValue::WordSearch && MarkedCount > kWordSearchLimit) {
        Dialogs::message(QStringLiteral("Please choose less than 75 words or less for a Word Search puzzle."),
                         QStringLiteral("Hey!"));
        return;
    }
    if (Module1.ActivityKind == ActivityKindValue::RiddleWorksheet && MarkedCount > kRiddleWorksheetLimit) {
        Dialogs::message(QStringLiteral("Please mark 150 words or less for a Riddle Worksheet."),
                         QStringLiteral("Hey!"));
        return;
    }
    if (MarkedCount == 0) {
        Dialogs::message(QStringLiteral("You need to mark some words first!"), QStringLiteral("Hey!"));
        return;
    }
    // Hands the mark count on to whichever activity opens next.
    Module1.ChosenWordCount = MarkedCount;
    if (Module1.ActivityKind == ActivityKindValue::Crossword) {
        // For a crossword the marks are copied as strict 0 or 1 into SavedChosenFlags, for indexes
        // 1..ListWordCount capped at kMaxWords.
        for (int i = 1; i <= Module1.ListWordCount && i <= kMaxWords; ++i)
            Module1.SavedChosenFlags[i] = Module1.ChosenFlags[i] == 1 ? 1 : 0;
        ShowCrosswordProgress();
        CrosswordStartPending = 1; // the next tick starts the build; the picker stays open
        return;
    }
    // The picker unloads only when a window was shown. An ActivityKind with no case in
    // ShowActivityWindow keeps it open with the timer running.
    if (ShowActivityWindow()) {
        Timer1->stop();
        Forms::unload(this);
    }
}

bool PickWords::ShowActivityWindow() {
    switch (Module1.ActivityKind) {
    case ActivityKindValue::Quiz:
    case ActivityKindValue::Alphabetize:
        // A quiz window still open (a reopened worksheet) makes way for the new quiz. When the list cannot
        // make this quiz, QuizForm says so and shows the main window instead; either way the picker is done.
        Forms::showFresh<QuizForm>();
        return true;
    case ActivityKindValue::Scramble:
        Forms::showFresh<Scramble>();
        return true;
    case ActivityKindValue::SecretCode:
        Forms::showFresh<CodeForm>();
        return true;
    case ActivityKindValue::WordSearch:
        Forms::showFresh<QuizOptions>();
        return true;
    case ActivityKindValue::RiddleWorksheet:
        Forms::showFresh<RiddleForm>();
        return true;
    case ActivityKindValue::StudySheet:
        Forms::showFresh<StudyGuideForm>();
        return true;
    default:
        return false;
    }
}

void PickWords::ShowCrosswordProgress() {
    // The build starts at a later tick, once the progress window has been painted; a click meanwhile
    // (Back, Quit, "Done" again) would leave that window with no build and no way out.
    setEnabled(false);
    Back->setEnabled(false);
    Quit->setEnabled(false);
    // Fresh ones: a grid page or progress window left from an earlier crossword keeps its squares and its
    // progress maximum.
    Forms::unload<CrossWord>();
    Forms::load<CrossWord>();
    Forms::showFresh<PleaseWait>();
}

bool PickWords::ShowCrosswordBuilder() {
    // Its load builds the puzzle; after a build that gave up it is gone again, and the progress window
    // shows why.
    Forms::showFresh<CrossPrint>();
    return true;
}

void PickWords::BestChoice() {
    // With fewer than two rows in TheWords nothing happens.
    if (TheWords->count() < 2)
        return;
    // Marks through MarkAllWords, with its questions, then queues the crossword build the way Done
    // does.
    MarkAllWords();
    Module1.ChosenWordCount = MarkedCount;
    ShowCrosswordProgress();
    CrosswordStartPending = 1;
}

void PickWords::Form_QueryUnload(bool& Cancel) {
    // Closing is refused while ShowCrosswordProgress has the window disabled.
    Cancel = !isEnabled();
}

void PickWords::Timer1_Timer() {
    // A tick never starts inside another, also while a notice of the previous one is open.
    ReentryGuard guard(tickRunning_);
    if (!guard)
        return;
    // The window may have been unloaded since the last tick, and the timer then stops itself.
    if (!Forms::isLoaded(this)) {
        Timer1->stop();
        return;
    }

    if (SpacesNoticePending) {
        SpacesNoticePending = false;
        Dialogs::message(
            QStringLiteral("For this activity, spaces have been removed to create a better puzzle."),
            QStringLiteral("Notice:"));
        // A notice runs a modal loop in which the window can be unloaded, so the loaded state is
        // checked again after each notice before going on.
        if (!Forms::isLoaded(this))
            return;
    }
    // A failed read returns on the first tick. Too few usable words returns on the tick after its
    // notice, since that branch only sets the flag.
    if (ReturnPending == 1) {
        ReturnToMainScreen();
        return;
    }
    // An empty TheWords gets a "No Words" row so the list is not blank behind the notice.
    if (TheWords->count() == 0) {
        TheWords->addItem(QStringLiteral("No Words"));
        Dialogs::message(QStringLiteral("There were not enough usable words on this list for this activity "
                                        "The words must not contain non-letter characters, and the word "
                                        "length must not excede 17 characters."),
                         QStringLiteral("Oops!"));
        ReturnPending = 1;
        if (!Forms::isLoaded(this))
            return;
    }
    if (CrosswordStartPending == 1) {
        // The build holds the only thread: it starts once the progress window is on the screen, so that
        // the teacher sees it (and its bar move) from the first attempt. Nothing else is due meanwhile.
        if (const PleaseWait* wait = Forms::find<PleaseWait>(); wait && !wait->ReadyForBuild())
            return;
        if (ShowCrosswordBuilder())
            hide(); // stays loaded until the crossword windows unload it
        // Cleared only after ShowCrosswordBuilder returns. Meanwhile the reentry guard keeps
        // further ticks out.
        CrosswordStartPending = 0;
        if (!Forms::isLoaded(this))
            return;
    }
    // Both list notices wait until the picker is visible and no return is due. So they are not
    // shown while it is hidden for a crossword or about to go back.
    if (WordsDropped == 1 && ReturnPending == 0 && isVisible()) {
        WordsDropped = 0;
        Dialogs::message(QStringLiteral("Some words were removed from the list becuase they exceded the "
                                        "character limit for this activity or they contained non-letter "
                                        "characters that wouldn't work well with this activity."),
                         QStringLiteral("Unusable words"));
        if (!Forms::isLoaded(this))
            return;
    }
    if (OverLimitNoticePending && ReturnPending == 0 && isVisible()) {
        OverLimitNoticePending = false;
        Dialogs::message(QStringLiteral("This list has more than 300 words that are usable for this "
                                        "activity. Only the first 300 words are offered here."),
                         QStringLiteral("Notice:"));
    }
}

void PickWords::ReturnToMainScreen() {
    // The timer stops first so no tick runs against a window that is unloading.
    Timer1->stop();
    Forms::show<Title>();
    Forms::unload(this);
}

void PickWords::Back_Click() {
    ReturnToMainScreen();
}

void PickWords::Quit_Click() {
    // Stops the timer before ending the program, as ReturnToMainScreen does before leaving.
    Timer1->stop();
    Forms::endProgram();
}
