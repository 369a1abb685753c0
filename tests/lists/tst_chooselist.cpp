// The list chooser and the heading step: the road from the main window's activity buttons, the choice with
// its reminder, the routing by activity, the default headings and "Go Back".
#include "Driving.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "activities/ChooseRiddle.h"
#include "activities/CodeForm.h"
#include "activities/QuizForm.h"
#include "activities/QuizOptions3.h"
#include "activities/RiddleOption1.h"
#include "app/AboutForm.h"
#include "app/ChooseReminder.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/Forms.h"
#include "puzzles/CrossOption1.h"
#include "state/Module1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace Driving;

// Finds the action by object name and triggers it as a menu choice would; a failed QVERIFY here
// returns only from this helper, so the calling test goes on after the failure is recorded.
void trigger(QObject* window, const QString& name) {
    auto* action = control<QAction>(window, name);
    QVERIFY(action);
    action->trigger();
}

// Farm Animals (3 pairs), Colors (1), Empty (none).
QStringList sampleLists() {
    // The lists go into the file in this order, so the checks that expect Colors, Empty, Farm
    // Animals rely on the chooser's own sorting. The pair counts 3, 1 and 0 are what the
    // ListWordCount checks compare against.
    return listFileLines(
        {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}, {"pig", "likes mud"}}},
         {"Colors", {{"red", "the colour of blood"}}},
         {"Empty", {}}});
}

} // namespace

// Drives the windows through Forms the way a user would: buttons, rows, menu actions and typed
// text. It then checks the Module1 fields they set and which windows are loaded or visible. Each
// slot with a _data twin runs once for each row that twin adds.
class TestChooseList : public WindowTestCase {
    Q_OBJECT
private:
    // Writes under the name "TheLists.dat", the same name openHeadingStep puts into
    // Module1.ListFilePath, so the lists written here are the ones the windows read.
    void writeLists(const QStringList& lines) const { folder->writeLines("TheLists.dat", lines); }
    // The chooser as an activity button of the main window opens it.
    ChooseList* openChooser(std::int16_t kind);
    // The heading step as the window before it shows it.
    QuizOptions5* openHeadingStep(std::int16_t kind, const QString& listName);

private slots:
    void activityButtonsOpenTheChooser_data();
    void activityButtonsOpenTheChooser();
    void captionsAndMenus();
    void namesAreSortedAlphabetically();
    void fileWithoutListsOffersNoLists_data();
    void fileWithoutListsOffersNoLists();
    void beginIsEnabledByTheFirstClick();
    void beginTakesTheListAndRoutes_data();
    void beginTakesTheListAndRoutes();
    void doubleClickChooses();
    void noSelectionShowsReminderAndBeeps();
    void closingTheChooserUnderTheReminderEndsWithIt();
    void goBackReturnsToTheMainWindow_data();
    void goBackReturnsToTheMainWindow();
    void quitEndsTheProgram();
    void aboutOpensAboveTheChooser();
    void loadClearsCurrentListName();
    void choosingAgainOverwrites();
    void unreadableListFileIsReported();
    void listsComeFromTheListFolder();

    void headingStepCaptions();
    void defaultHeading_data();
    void defaultHeading();
    void continueTakesTheHeadingAsTyped_data();
    void continueTakesTheHeadingAsTyped();
    void continueRoutes_data();
    void continueRoutes();
    void continueAsksTheCrosswordOptionsFirst();
    void goBackFromTheHeadingStep_data();
    void goBackFromTheHeadingStep();
    void everyLoadProposesTheHeadingAgain();

    void quizRoadFromTheMainWindowToTheWordPicker();
    void studySheetRoad();
    void alphabetizeRoad();
};

// The Alphabetize kind has its own main-window button, Command4; every other kind goes through
// Command1_Click with the kind. The result is whatever ChooseList Forms finds afterwards, so it is
// null if the click opened no chooser.
ChooseList* TestChooseList::openChooser(std::int16_t kind) {
    Title* title = Forms::show<Title>();
    if (kind == ActivityKindValue::Alphabetize)
        title->Command4_Click();
    else
        title->Command1_Click(kind);
    return Forms::find<ChooseList>();
}

// Module1 is filled before the step is shown, because the heading step works out its proposed
// heading when it loads. defaultHeading reads that text right after this call, with no other step
// in between.
QuizOptions5* TestChooseList::openHeadingStep(std::int16_t kind, const QString& listName) {
    Module1.ActivityKind = kind;
    Module1.CurrentListName = listName;
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.ProgramPath = folder->path();
    return Forms::show<QuizOptions5>();
}

// ---- The list chooser ----

void TestChooseList::activityButtonsOpenTheChooser_data() {
    // Each row pairs a button's object name with the ActivityKind it must set: Command1_0 to
    // Command1_6 give kinds 0 to 6.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    for (int i = 0; i < 7; ++i)
        QTest::addRow("Command1(%d)", i) << QString("Command1_%1").arg(i) << i;
    // The alphabetize button stands apart from the Command1 array and sets kind 98.
    QTest::addRow("Create Alphabetize Sheet") << "Command4" << 98;
}

// Besides the kind, the main window must be unloaded rather than merely hidden, and the chooser
// must list the names sorted, not in file order.
void TestChooseList::activityButtonsOpenTheChooser() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    writeLists(sampleLists());
    clickButton(Forms::show<Title>(), button);
    QCOMPARE(int(Module1.ActivityKind), kind);
    QVERIFY(!Forms::isLoaded<Title>());
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(rowTexts(chooser->TheLists), (QStringList{"Colors", "Empty", "Farm Animals"}));
}

void TestChooseList::captionsAndMenus() {
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    QCOMPARE(chooser->windowTitle(), QString("Choose a list to work from"));
    QCOMPARE(control<QLabel>(chooser, "Label1")->text(),
             QString("Choose the word list you want to use for this activity"));
    QCOMPARE(control<QPushButton>(chooser, "Command1")->text(), QString("Begin!"));
    QCOMPARE(control<QPushButton>(chooser, "Command2")->text(), QString("Go Back"));
    const QList<QAction*> menus = chooser->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("Go"));
    QCOMPARE(menus[1]->text(), QString("Options"));
    // The menus' action lists are compared pointer by pointer, so this fixes both the order of the
    // entries and that they are the very actions named Return, Quit and About.
    QCOMPARE(menus[0]->menu()->actions(),
             (QList<QAction*>{control<QAction>(chooser, "Return"), control<QAction>(chooser, "Quit")}));
    QCOMPARE(menus[1]->menu()->actions(), QList<QAction*>{control<QAction>(chooser, "About")});
    QCOMPARE(control<QAction>(chooser, "Return")->text(), QString("Return to Main Screen"));
    QCOMPARE(control<QAction>(chooser, "Quit")->text(), QString("Quit"));
    QCOMPARE(control<QAction>(chooser, "About")->text(), QString("About This Program"));
}

// The expected order ignores case when sorting, so Banana comes after apple. "Apple", which comes
// earlier in the file, stays before "apple".
void TestChooseList::namesAreSortedAlphabetically() {
    writeLists(listFileLines({{"zebra", {}}, {"Apple", {}}, {"mango", {}}, {"Banana", {}}, {"apple", {}}}));
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    QCOMPARE(rowTexts(chooser->TheLists), (QStringList{"Apple", "apple", "Banana", "mango", "zebra"}));
}

// There are three ways a file offers no lists: a file holding only the "No Lists" line, an empty
// file, and no file at all. The exists column says whether bytes are written.
void TestChooseList::fileWithoutListsOffersNoLists_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addRow("No Lists") << QByteArray("No Lists\r\n") << true;
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("missing file") << QByteArray() << false;
}

// Even the placeholder "No Lists" can be chosen and leads on to the heading step. The final check
// shows that a missing file is not created by loading or choosing.
void TestChooseList::fileWithoutListsOffersNoLists() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    if (exists)
        folder->writeBytes("TheLists.dat", bytes);
    ChooseList* chooser = openChooser(ActivityKindValue::StudySheet);
    QCOMPARE(rowTexts(chooser->TheLists), QStringList{"No Lists"});
    // A nonzero count is left over first, so the later check of 0 proves the choice resets
    // ListWordCount instead of leaving it as it was.
    Module1.ListWordCount = 9;
    doubleClickRow(chooser->TheLists, "No Lists");
    QCOMPARE(Module1.CurrentListName, QString("No Lists"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(0));
    QVERIFY(Forms::isLoaded<QuizOptions5>());
    QCOMPARE(QFile::exists(folder->filePath("TheLists.dat")), exists); // choosing writes nothing
}

// Begin starts disabled and the first row click enables it, with no button press between.
void TestChooseList::beginIsEnabledByTheFirstClick() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    auto* begin = control<QPushButton>(chooser, "Command1");
    QVERIFY(!begin->isEnabled());
    clickRow(chooser->TheLists, "Colors");
    QVERIFY(begin->isEnabled());
}

// For the riddle worksheet the column is empty, because ChooseRiddle is checked on its own below
// rather than as the only visible window.
void TestChooseList::beginTakesTheListAndRoutes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("next"); // the window that takes over alone; empty: checked on its own below
    QTest::addRow("word search") << 0 << "QuizOptions5";
    QTest::addRow("crossword") << 1 << "QuizOptions5";
    QTest::addRow("scramble: hint question first") << 2 << "ScrambleOption1";
    QTest::addRow("quiz: format first") << 3 << "QuizOptions3";
    QTest::addRow("study sheet") << 4 << "QuizOptions5";
    QTest::addRow("secret code") << 5 << "QuizOptions5";
    QTest::addRow("riddle worksheet: riddle first") << 6 << "";
    QTest::addRow("alphabetize") << 98 << "QuizOptions5";
}

// Riddles.dat is copied for every row because the riddle worksheet row opens ChooseRiddle, which
// needs that file. The dialogs check at the end shows that no row raised a message.
void TestChooseList::beginTakesTheListAndRoutes() {
    QFETCH(int, kind);
    QFETCH(QString, next);
    writeLists(sampleLists());
    folder->copyShipped("Riddles.dat");
    ChooseList* chooser = openChooser(std::int16_t(kind));
    clickRow(chooser->TheLists, "Farm Animals");
    clickButton(chooser, "Command1");
    // Begin sets AnswerKeyWanted to 1 for every kind, and the count of 3 is the Farm Animals
    // pairs.
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(1));
    QCOMPARE(Module1.CurrentListName, QString("Farm Animals"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    if (!next.isEmpty()) {
        // The comparison is with the full list of visible windows, so the chooser must be gone and
        // nothing else may be showing.
        QCOMPARE(visibleWindows(), QStringList{next});
        QVERIFY(!Forms::isLoaded<ChooseList>());
    }
    if (kind == ActivityKindValue::RiddleWorksheet) {
        QVERIFY(Forms::find<ChooseRiddle>() && Forms::find<ChooseRiddle>()->isVisible());
        QVERIFY(!Forms::isLoaded<ChooseList>());
    }
    QVERIFY(dialogs->calls().isEmpty());
}

// A double click does what a click and Begin do; for the secret code kind it goes straight to the
// heading step.
void TestChooseList::doubleClickChooses() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::SecretCode);
    doubleClickRow(chooser->TheLists, "Colors");
    QCOMPARE(Module1.CurrentListName, QString("Colors"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(1));
    QVERIFY(Forms::isLoaded<QuizOptions5>());
    QVERIFY(!Forms::isLoaded<ChooseList>());
}

// A Ctrl-click on the selected row clears the selection, so Begin is enabled but nothing is
// chosen. The reminder then appears with one beep, the chooser stays, and CurrentListName keeps
// the empty value the chooser gave it when it loaded.
void TestChooseList::noSelectionShowsReminderAndBeeps() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::StudySheet);
    clickRow(chooser->TheLists, "Colors");
    clickRow(chooser->TheLists, "Colors", Qt::ControlModifier); // takes the selection away again
    QVERIFY(chooser->TheLists->selectedItems().isEmpty());
    clickButton(chooser, "Command1");
    ChooseReminder* reminder = Forms::find<ChooseReminder>();
    QVERIFY(reminder && reminder->isVisible());
    QCOMPARE(dialogs->beeps(), 1);
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(1));
    QCOMPARE(Module1.CurrentListName, QString());
    QVERIFY(chooser->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
}

// Closing the chooser while the reminder is open must not end the program. Hiding the reminder,
// then the last window on screen, ends it.
void TestChooseList::closingTheChooserUnderTheReminderEndsWithIt() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    clickRow(chooser->TheLists, "Colors");
    clickRow(chooser->TheLists, "Colors", Qt::ControlModifier); // nothing selected
    clickButton(chooser, "Command1");
    QCOMPARE(dialogs->beeps(), 1);
    ChooseReminder* reminder = Forms::find<ChooseReminder>();
    QVERIFY(reminder && reminder->isVisible());
    chooser->close();
    QVERIFY(!Forms::programEnded());
    clickButton(reminder, "Command1"); // hides the reminder, the last window on screen
    // The end of the program is seen only after the due events have run, so the check comes after
    // this wait and not right after the click.
    Waits::dueEvents();
    QVERIFY(Forms::programEnded());
}

// The same return is tried through the Go Back button and through the Go menu's "Return to Main
// Screen".
void TestChooseList::goBackReturnsToTheMainWindow_data() {
    QTest::addColumn<bool>("menu");
    QTest::addRow("Go Back") << false;
    QTest::addRow("Return to Main Screen") << true;
}

void TestChooseList::goBackReturnsToTheMainWindow() {
    QFETCH(bool, menu);
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    // A word is left in ListWords[1] so that finding it empty afterwards shows the main window
    // went through its start-up again.
    Module1.ListWords[1] = "left over";
    if (menu)
        trigger(chooser, "Return");
    else
        clickButton(chooser, "Command2");
    QVERIFY(!Forms::isLoaded<ChooseList>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    QVERIFY(Module1.ListWords[1].isEmpty()); // the start-up sequence ran again
}

void TestChooseList::quitEndsTheProgram() {
    // Quit from the Go menu ends the program without any message box and unloads the chooser.
    trigger(openChooser(ActivityKindValue::Quiz), "Quit");
    QVERIFY(Forms::programEnded());
    QVERIFY(!Forms::isLoaded<ChooseList>());
    QVERIFY(dialogs->calls().isEmpty());
}

void TestChooseList::aboutOpensAboveTheChooser() {
    // The about window opens while the chooser stays visible under it.
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    trigger(chooser, "About");
    QVERIFY(Forms::find<AboutForm>() && Forms::find<AboutForm>()->isVisible());
    QVERIFY(chooser->isVisible());
}

void TestChooseList::loadClearsCurrentListName() {
    Module1.CurrentListName = "Old";
    openChooser(ActivityKindValue::Quiz);
    QCOMPARE(Module1.CurrentListName, QString());
}

// Going back from the heading step reloads the chooser, which clears CurrentListName. A second
// choice then overwrites both the name and the count, from 3 down to the 0 of "Empty".
void TestChooseList::choosingAgainOverwrites() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::WordSearch);
    doubleClickRow(chooser->TheLists, "Farm Animals");
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    clickButton(Forms::find<QuizOptions5>(), "Command2");
    chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(Module1.CurrentListName, QString());
    doubleClickRow(chooser->TheLists, "Empty");
    QCOMPARE(Module1.CurrentListName, QString("Empty"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(0));
}

void TestChooseList::unreadableListFileIsReported() {
    // A folder under the list file's name makes the file unreadable without any special
    // permissions.
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    // The expected error is set up before the chooser opens, because the message comes while the
    // chooser loads.
    dialogs->expectMessage({}, "Error!");
    ChooseList* chooser = openChooser(ActivityKindValue::Quiz);
    QVERIFY(dialogs->calls().first().text.startsWith("The vocabulary lists could not be read from the list "
                                                     "file."));
    // After the error the chooser still shows, with an empty list, and the folder standing in the
    // file's place is left as it was.
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->TheLists->count(), 0);
    QVERIFY(QFileInfo(folder->filePath("TheLists.dat")).isDir());
}

void TestChooseList::listsComeFromTheListFolder() {
    writeLists(sampleLists());
    folder->writeLines("elsewhere/TheLists.dat", listFileLines({{"Far Away", {{"w", "m"}, {"v", "n"}}}}));
    // The settings point the list folder at "elsewhere", so the chooser reads only that folder's
    // file, not the one in the program folder. The count of 2 checks that the pairs also come from
    // there.
    folder->writeSettings("*****", folder->filePath("elsewhere"));
    ChooseList* chooser = openChooser(ActivityKindValue::StudySheet);
    QCOMPARE(rowTexts(chooser->TheLists), QStringList{"Far Away"});
    doubleClickRow(chooser->TheLists, "Far Away");
    QCOMPARE(Module1.ListWordCount, std::int16_t(2));
}

// ---- The heading step ----

void TestChooseList::headingStepCaptions() {
    // The captions do not depend on the kind or on the list.
    QuizOptions5* step = openHeadingStep(ActivityKindValue::Quiz, "Colors");
    QCOMPARE(step->windowTitle(), QString("Activity Setup"));
    QCOMPARE(control<QLabel>(step, "Label7")->text(),
             QString("Type in the heading as you want it to appear at the top of the page:"));
    QCOMPARE(control<QPushButton>(step, "Command1")->text(), QString("Continue"));
    QCOMPARE(control<QPushButton>(step, "Command2")->text(), QString("Go Back"));
}

// For kinds 0 to 6 and 98 the heading is the list name and a word for the activity. Coded riddles
// and crypto-quip give a fixed heading that does not use the list name and also replace
// CurrentListName with it, even when the name is empty. "No Lists" is treated as an ordinary name.
void TestChooseList::defaultHeading_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("listNameAfter");
    QTest::addRow("word search") << 0 << "Farm Animals"
                                 << "Farm Animals Word Search"
                                 << "Farm Animals";
    QTest::addRow("crossword") << 1 << "Farm Animals"
                               << "Farm Animals Crossword"
                               << "Farm Animals";
    QTest::addRow("scramble") << 2 << "Farm Animals"
                              << "Farm Animals Scramble"
                              << "Farm Animals";
    QTest::addRow("quiz") << 3 << "Farm Animals"
                          << "Farm Animals Quiz"
                          << "Farm Animals";
    QTest::addRow("study sheet") << 4 << "Farm Animals"
                                 << "Farm Animals Study Guide"
                                 << "Farm Animals";
    QTest::addRow("secret code") << 5 << "Farm Animals"
                                 << "Farm Animals Secret Code Worksheet"
                                 << "Farm Animals";
    QTest::addRow("riddle worksheet") << 6 << "Farm Animals"
                                      << "Farm Animals Secret Riddle Worksheet"
                                      << "Farm Animals";
    QTest::addRow("alphabetize") << 98 << "Farm Animals"
                                 << "Farm Animals Alphabetize Worksheet"
                                 << "Farm Animals";
    QTest::addRow("coded riddles") << 7 << "Farm Animals"
                                   << "Coded Riddles Worksheet"
                                   << "Coded Riddles Worksheet";
    QTest::addRow("crypto-quip") << 8 << ""
                                 << "Cryptoquip Worksheet"
                                 << "Cryptoquip Worksheet";
    QTest::addRow("No Lists") << 3 << "No Lists"
                              << "No Lists Quiz"
                              << "No Lists";
}

void TestChooseList::defaultHeading() {
    QFETCH(int, kind);
    QFETCH(QString, listName);
    QFETCH(QString, heading);
    QFETCH(QString, listNameAfter);
    // Nothing is clicked, so the heading and the name are exactly what loading the step produced.
    QuizOptions5* step = openHeadingStep(std::int16_t(kind), listName);
    QCOMPARE(control<QLineEdit>(step, "Text1")->text(), heading);
    QCOMPARE(Module1.CurrentListName, listNameAfter);
}

// The typed heading is stored exactly as typed: empty, with blanks at both ends, or 400 characters
// long.
void TestChooseList::continueTakesTheHeadingAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addRow("a heading") << "Week 3: Farm Words";
    QTest::addRow("empty") << "";
    QTest::addRow("blanks kept") << "  Farm  ";
    QTest::addRow("long") << QString(400, QChar('x'));
}

void TestChooseList::continueTakesTheHeadingAsTyped() {
    QFETCH(QString, typed);
    writeLists(sampleLists());
    QuizOptions5* step = openHeadingStep(ActivityKindValue::Quiz, "Farm Animals");
    auto* text = control<QLineEdit>(step, "Text1");
    // Selecting all and deleting removes the proposed heading, so only the typed text is left in
    // the field.
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, typed);
    clickButton(step, "Command1");
    QCOMPARE(Module1.WorksheetTitle, typed);
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    // For a quiz, Continue goes straight on to the word picker; the format step comes before the
    // heading step, not after it.
    QVERIFY(Forms::find<PickWords>() && Forms::find<PickWords>()->isVisible());
}

// Crossword is left out here because it has its own test, continueAsksTheCrosswordOptionsFirst.
void TestChooseList::continueRoutes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wordPickerNext");
    QTest::addRow("word search") << 0 << true;
    QTest::addRow("scramble") << 2 << true;
    QTest::addRow("quiz") << 3 << true;
    QTest::addRow("study sheet") << 4 << true;
    QTest::addRow("secret code") << 5 << true;
    QTest::addRow("riddle worksheet") << 6 << true;
    QTest::addRow("coded riddles: worksheet next") << 7 << false;
    QTest::addRow("crypto-quip: worksheet next") << 8 << false;
    QTest::addRow("alphabetize") << 98 << true;
}

void TestChooseList::continueRoutes() {
    QFETCH(int, kind);
    QFETCH(bool, wordPickerNext);
    writeLists(sampleLists());
    QuizOptions5* step = openHeadingStep(std::int16_t(kind), "Farm Animals");
    // The proposed heading is read before Continue, so the check after it shows that an untouched
    // proposal is stored as it was shown.
    const QString heading = control<QLineEdit>(step, "Text1")->text();
    clickButton(step, "Command1");
    QCOMPARE(Module1.WorksheetTitle, heading);
    QCOMPARE(Forms::isLoaded<PickWords>(), wordPickerNext);
    if (wordPickerNext)
        QVERIFY(!Forms::isLoaded<QuizOptions5>());
    // Coded riddles and crypto-quip skip the word picker and go to CodeForm, unloading the heading
    // step.
    if (kind == ActivityKindValue::CodedRiddles || kind == ActivityKindValue::CryptoQuip) {
        QVERIFY(Forms::find<CodeForm>() && Forms::find<CodeForm>()->isVisible());
        QVERIFY(!Forms::isLoaded<QuizOptions5>());
    }
}

// For a crossword, Continue opens CrossOption1 and the word picker is not loaded yet.
void TestChooseList::continueAsksTheCrosswordOptionsFirst() {
    writeLists(sampleLists());
    QuizOptions5* step = openHeadingStep(ActivityKindValue::Crossword, "Farm Animals");
    clickButton(step, "Command1");
    QCOMPARE(Module1.WorksheetTitle, QString("Farm Animals Crossword"));
    QVERIFY(Forms::find<CrossOption1>() && Forms::find<CrossOption1>()->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    QVERIFY(!Forms::isLoaded<PickWords>());
}

// Every list kind returns to the chooser. Coded riddles and crypto-quip go back to RiddleOption1
// instead, since their road did not pass through the chooser.
void TestChooseList::goBackFromTheHeadingStep_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chooserNext");
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 98})
        QTest::addRow("kind %d", kind) << kind << true;
    QTest::addRow("coded riddles: riddles next") << 7 << false;
    QTest::addRow("crypto-quip: riddles next") << 8 << false;
}

void TestChooseList::goBackFromTheHeadingStep() {
    QFETCH(int, kind);
    QFETCH(bool, chooserNext);
    writeLists(sampleLists());
    // RiddleOption1, opened by the two riddle kinds, needs Riddles.dat in the folder.
    folder->copyShipped("Riddles.dat");
    QuizOptions5* step = openHeadingStep(std::int16_t(kind), "Farm Animals");
    clickButton(step, "Command2");
    QCOMPARE(Forms::isLoaded<ChooseList>(), chooserNext);
    if (!chooserNext) {
        QVERIFY(Forms::find<RiddleOption1>() && Forms::find<RiddleOption1>()->isVisible());
        QVERIFY(!Forms::isLoaded<QuizOptions5>());
    }
    if (chooserNext) {
        QVERIFY(Forms::find<ChooseList>()->isVisible());
        QVERIFY(!Forms::isLoaded<QuizOptions5>());
        // The reloaded chooser reads the file again and shows the names sorted, just as on its
        // first load.
        QCOMPARE(rowTexts(Forms::find<ChooseList>()->TheLists),
                 (QStringList{"Colors", "Empty", "Farm Animals"}));
    }
}

void TestChooseList::everyLoadProposesTheHeadingAgain() {
    writeLists(sampleLists());
    ChooseList* chooser = openChooser(ActivityKindValue::StudySheet);
    doubleClickRow(chooser->TheLists, "Colors");
    QuizOptions5* step = Forms::find<QuizOptions5>();
    auto* text = control<QLineEdit>(step, "Text1");
    // Typing starts at the end of the proposed heading, so the text runs on after it.
    QTest::keyClicks(text, " typed");
    QCOMPARE(text->text(), QString("Colors Study Guide typed"));
    clickButton(step, "Command2");
    doubleClickRow(Forms::find<ChooseList>()->TheLists, "Colors");
    // The text typed on the first visit is gone; each load of the step proposes the default
    // heading again.
    QCOMPARE(control<QLineEdit>(Forms::find<QuizOptions5>(), "Text1")->text(), QString("Colors Study Guide"));
}

// ---- Roads from the main window ----

void TestChooseList::quizRoadFromTheMainWindowToTheWordPicker() {
    writeLists(sampleLists());
    // Command1_3 sets kind 3 and opens the chooser, with no test helper in between.
    clickButton(Forms::show<Title>(), "Command1_3"); // "Create a Quiz"
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::Quiz);
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser);
    clickRow(chooser->TheLists, "Farm Animals");
    clickButton(chooser, "Command1");
    QCOMPARE(Module1.CurrentListName, QString("Farm Animals"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(3));
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(1));

    // The quiz-format step sits between the two; it sets the format and shows the heading step. Matching,
    // which three words can make.
    QuizOptions3* format = Forms::find<QuizOptions3>();
    QVERIFY(format && format->isVisible());
    QVERIFY(!Forms::isLoaded<ChooseList>());
    // The Match choice is what later shows up as QuizFormatValue::Matching in Module1.QuizFormat.
    QTest::mouseClick(control<QRadioButton>(format, "Match"), Qt::LeftButton);
    clickButton(format, "Command1");
    QVERIFY(!Forms::isLoaded<QuizOptions3>());

    QuizOptions5* step = Forms::find<QuizOptions5>();
    auto* text = control<QLineEdit>(step, "Text1");
    QCOMPARE(text->text(), QString("Farm Animals Quiz"));
    // This is typed on top of the proposed heading, so the stored title is the default with " 1"
    // at its end.
    QTest::keyClicks(text, " 1");
    clickButton(step, "Command1");
    QCOMPARE(Module1.WorksheetTitle, QString("Farm Animals Quiz 1"));

    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(rowTexts(picker->TheWords), (QStringList{"cow", "hen", "pig"}));
    // The list arrays count from 1 in file order, so index 2 holds hen's meaning.
    QCOMPARE(Module1.ListMeanings[2], QString("lays eggs"));
    // Two plain clicks leave both rows marked, which is why two words are chosen and not one.
    clickRow(picker->TheWords, "cow");
    clickRow(picker->TheWords, "pig");
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(2));
    QCOMPARE(Module1.QuizFormat, QuizFormatValue::Matching);
    // The quiz window took the two marked words, and used up their marks.
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    // Only the marked words appear as lines of the sheet; the ")" before each word is part of how
    // the sheet lays out its entries.
    const QString sheet = quiz->Editor->QuizBox->Text();
    QVERIFY(sheet.contains(") cow") && sheet.contains(") pig") && !sheet.contains("hen"));
    // Flags 1 and 3 belong to cow and pig, the two marked words; the quiz window set them back to
    // 0 once it had used them.
    QCOMPARE(Module1.ChosenFlags[1], std::int16_t(0));
    QCOMPARE(Module1.ChosenFlags[3], std::int16_t(0));
}

void TestChooseList::studySheetRoad() {
    writeLists(sampleLists());
    // Command1_4 sets the study sheet kind, and the chooser reached from it loads Colors, whose
    // single pair fills index 1 of both arrays.
    clickButton(Forms::show<Title>(), "Command1_4");
    doubleClickRow(Forms::find<ChooseList>()->TheLists, "Colors");
    QuizOptions5* step = Forms::find<QuizOptions5>();
    QVERIFY(step && step->isVisible());
    clickButton(step, "Command1");
    QCOMPARE(Module1.WorksheetTitle, QString("Colors Study Guide"));
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(rowTexts(picker->TheWords), QStringList{"red"});
    QCOMPARE(Module1.ListWords[1], QString("red"));
    QCOMPARE(Module1.ListMeanings[1], QString("the colour of blood"));
}

void TestChooseList::alphabetizeRoad() {
    writeLists(sampleLists());
    // Command4 leads to the chooser for the alphabetize kind; the double click then goes straight
    // to the heading step.
    clickButton(Forms::show<Title>(), "Command4");
    doubleClickRow(Forms::find<ChooseList>()->TheLists, "Farm Animals");
    QCOMPARE(control<QLineEdit>(Forms::find<QuizOptions5>(), "Text1")->text(),
             QString("Farm Animals Alphabetize Worksheet"));
    // The alphabetize format is already set by the time the heading step shows, with no format
    // step on this road.
    QCOMPARE(Module1.QuizFormat, QuizFormatValue::Alphabetize);
}

// QTEST_MAIN provides main for this test class. The class declares Q_OBJECT in this .cpp, so the
// moc file included below supplies its meta-object code.
QTEST_MAIN(TestChooseList)
#include "tst_chooselist.moc"
