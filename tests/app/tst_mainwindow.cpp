// The main window and the small windows it opens: captions, the toolbar, the activity buttons, "Just For
// Fun", the about box, the reminder, the saved-worksheet chooser and "Quit".
#include "Driving.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "activities/QuizForm.h"
#include "activities/RiddleOption1.h"
#include "app/AboutForm.h"
#include "app/ChooseReminder.h"
#include "app/JustForFun.h"
#include "app/OpenWorksheet.h"
#include "app/Title.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {

using namespace Driving;

// Looks up a named push button through Driving's control<QPushButton>; the tests use it wherever
// they read a button's caption or enabled state.
QPushButton* button(QObject* window, const QString& name) {
    return control<QPushButton>(window, name);
}

} // namespace

// Qt Test runs each private slot as a test function in declaration order, and a slot with a _data
// twin runs once per row that the twin adds.
class TestMainWindow : public WindowTestCase {
    Q_OBJECT
private slots:
    void captionsAndButtons();
    void toolbarButtons();
    void activityButtonSetsActivityKind_data();
    void activityButtonSetsActivityKind();
    void alphabetizeSetsFormatAndKind();
    void quitEndsAtOnce();
    void closingTheMainWindowEndsTheProgram();
    void closingTheMainWindowUnderAPopUpEndsWithThePopUp_data();
    void closingTheMainWindowUnderAPopUpEndsWithThePopUp();
    void justForFunRoad();
    void returningRerunsStartUp();
    void returningTwiceShowsTipTwice();
    void aboutBox();
    void aboutBoxClosesWhenMainWindowIsActivated();
    void reminderHidesOnOkAndUnloadsWhenLeft();
    void openWorksheetWithNoFiles();
    void openWorksheetListsSavedFiles();
    void openWorksheetOpensTheClickedFile_data();
    void openWorksheetOpensTheClickedFile();
    void openWorksheetChosenFromTheKeyboard_data();
    void openWorksheetChosenFromTheKeyboard();
    void openWorksheetCancel();
};

// Checks the main window's caption and that each activity button carries its caption; Image1 is
// only checked for existence, not for content.
void TestMainWindow::captionsAndButtons() {
    Title* title = Forms::show<Title>();
    QCOMPARE(title->windowTitle(), QString("Tavrelo"));
    const QStringList captions = {"Create a Word Search",        "Create a Crossword Puzzle",
                                  "Create a Scramble Worksheet", "Create a Quiz",
                                  "Create Study Sheet",          "Create a Secret Code Activity",
                                  "Create a Riddle Worksheet"};
    // The bound 7 must match the length of captions, since captions[i] is indexed directly; adding
    // a button means changing both.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(button(title, QString("Command1_%1").arg(i))->text(), captions[i]);
    QCOMPARE(button(title, "Command4")->text(), QString("Create Alphabetize Sheet"));
    QCOMPARE(button(title, "Command2")->text(), QString("Open Saved Worksheet"));
    QCOMPARE(button(title, "Command3")->text(), QString("Just For Fun"));
    QVERIFY(control<QLabel>(title, "Image1"));
}

void TestMainWindow::toolbarButtons() {
    Title* title = Forms::show<Title>();
    const QList<QAction*> actions = control<QToolBar>(title, "Toolbar1")->actions();
    const QStringList captions = {"Create List", "View/Edit List", "Delete List", "Options", "Info", "Quit"};
    const QStringList keys = {"Create", "Edit", "Delete", "Opts", "Info", "Quit"};
    const QStringList tips = {"Make a New Vocabulary List",
                              "View or Edit a Vocabulary List",
                              "Delete a Vocabulary List",
                              "Change Program Options",
                              "Version 2.3",
                              "Exit Tavrelo"};
    // The count is compared before the loop so that a short toolbar fails here instead of indexing
    // past the end of actions.
    QCOMPARE(actions.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->data().toString(), keys[i]);
        QCOMPARE(actions[i]->toolTip(), tips[i]);
        // pixmap(32) asks the icon for a 32-pixel image; a null pixmap means the action has no
        // usable icon.
        QVERIFY(!actions[i]->icon().pixmap(32).isNull());
    }
}

// Adds one row per activity button, index 0 to 6, named after its button, e.g. "Command1(3)".
void TestMainWindow::activityButtonSetsActivityKind_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 7; ++i)
        QTest::addRow("Command1(%d)", i) << i;
}

void TestMainWindow::activityButtonSetsActivityKind() {
    QFETCH(int, index);
    // No button index equals this value, so a click that leaves ActivityKind untouched cannot pass
    // the comparison.
    Module1.ActivityKind = 77;
    Title* title = Forms::show<Title>();
    clickButton(title, QString("Command1_%1").arg(index));
    // Each Command1 button is expected to store its own index as the activity kind, e.g. clicking
    // Command1_3 leaves 3.
    QCOMPARE(int(Module1.ActivityKind), index);
}

void TestMainWindow::alphabetizeSetsFormatAndKind() {
    Title* title = Forms::show<Title>();
    clickButton(title, "Command4");
    // Both the named values and their raw numbers are compared, so a renumbering of Alphabetize
    // away from format 6 and kind 98 fails here.
    QCOMPARE(Module1.QuizFormat, QuizFormatValue::Alphabetize);
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::Alphabetize);
    QCOMPARE(int(Module1.QuizFormat), 6);
    QCOMPARE(int(Module1.ActivityKind), 98);
}

// Quit must end the program at once with exit code 0 and unload the main window.
void TestMainWindow::quitEndsAtOnce() {
    Title* title = Forms::show<Title>();
    clickTool(title, "Quit");
    QVERIFY(Forms::programEnded());
    QCOMPARE(Forms::exitCode(), 0);
    QVERIFY(!Forms::isLoaded<Title>());
    // An empty call record means Quit showed no message or confirmation before ending.
    QVERIFY(dialogs->calls().isEmpty());
}

// Closing the main window with no other window open is enough to end the program.
void TestMainWindow::closingTheMainWindowEndsTheProgram() {
    Forms::show<Title>()->close();
    QVERIFY(Forms::programEnded());
}

// Each row names what opens the pop-up, the pop-up's object name, and the button inside it that
// closes it.
void TestMainWindow::closingTheMainWindowUnderAPopUpEndsWithThePopUp_data() {
    QTest::addColumn<QString>("opener"); // a toolbar caption or a button of the main window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closer");
    QTest::addRow("about box, OK") << "Info"
                                   << "AboutForm"
                                   << "Command1";
    QTest::addRow("saved-worksheet chooser, Cancel") << "Command2"
                                                     << "OpenWorksheet"
                                                     << "Command2";
}

void TestMainWindow::closingTheMainWindowUnderAPopUpEndsWithThePopUp() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    // One worksheet is written first so that Command2 opens the chooser rather than the "no saved
    // worksheets" message.
    folder->writeBytes("worksheets/a.rtf", "{\\rtf1 }");
    Title* title = Forms::show<Title>();
    // Names starting with "Command" are buttons of the main window; any other opener is passed to
    // the toolbar.
    if (opener.startsWith("Command"))
        clickButton(title, opener);
    else
        clickTool(title, opener);
    QWidget* popUp = nullptr;
    // Scans every top-level widget for a visible one with the row's object name; if several match,
    // the last one found is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == window && w->isVisible())
            popUp = w;
    QVERIFY(popUp);
    title->close();
    QVERIFY(!Forms::isLoaded<Title>());
    QVERIFY(!Forms::programEnded()); // the pop-up is still open
    clickButton(popUp, closer);
    // Lets pending events run before checking that the program ended once its last window closed.
    Waits::dueEvents();
    QVERIFY(Forms::programEnded()); // no window is left, so no process may linger
    QCOMPARE(Forms::exitCode(), 0);
}

// Command3 replaces the main window with the Just For Fun window rather than opening over it, so
// Title must be unloaded.
void TestMainWindow::justForFunRoad() {
    Title* title = Forms::show<Title>();
    clickButton(title, "Command3");
    QVERIFY(!Forms::isLoaded<Title>());
    JustForFun* fun = Forms::find<JustForFun>();
    QVERIFY(fun && fun->isVisible());
    QCOMPARE(fun->windowTitle(), QString("Just For Fun"));
    QCOMPARE(
        control<QLabel>(fun, "Label1")->text(),
        QString("Here are some activities that are a bit less academic. They're good just for some fun..."));
    QCOMPARE(button(fun, "Command2")->text(), QString("Coded Riddle Worksheet"));
    QCOMPARE(button(fun, "Command3")->text(), QString("Crypto-Quip Worksheet"));
    QCOMPARE(button(fun, "Command1")->text(), QString("Back to Main Screen"));
    // Each riddle sheet sets its activity and collects its riddles next; "Go Back" there returns here.
    folder->copyShipped("Riddles.dat");
    // Riddles.dat is copied into the test folder before either sheet is opened, since each sheet
    // goes on to the riddle window. Each pair holds a sheet button and the activity kind it must
    // set.
    const QList<QPair<QString, std::int16_t>> sheets = {{"Command2", ActivityKindValue::CodedRiddles},
                                                        {"Command3", ActivityKindValue::CryptoQuip}};
    for (const auto& [sheetButton, kind] : sheets) {
        clickButton(fun, sheetButton);
        QCOMPARE(Module1.ActivityKind, kind);
        RiddleOption1* riddles = Forms::find<RiddleOption1>();
        QVERIFY(riddles && riddles->isVisible());
        QVERIFY(!Forms::isLoaded<JustForFun>());
        clickButton(riddles, "Command1");
        QVERIFY(!Forms::isLoaded<RiddleOption1>());
        // The earlier JustForFun window was unloaded when the riddle window opened, so it is
        // looked up again instead of reusing the old pointer.
        fun = Forms::find<JustForFun>();
        QVERIFY(fun && fun->isVisible());
    }
    clickButton(fun, "Command1");
    QVERIFY(!Forms::isLoaded<JustForFun>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

// Returning from Just For Fun must redo the start-up work: reread the settings, turn QuickWordOn
// on and clear the list words.
void TestMainWindow::returningRerunsStartUp() {
    Title* title = Forms::show<Title>();
    // At first start the list file lies in the test folder.
    QCOMPARE(Module1.ListFilePath, folder->filePath("TheLists.dat"));
    clickButton(title, "Command3");
    // The settings change only after the main window is gone, so the new list folder can appear
    // only if the return reads them again, giving "/srv/lists/TheLists.dat".
    folder->writeSettings("/usr/bin/lowriter", "/srv/lists");
    // A stale word planted to show that returning clears ListWords.
    Module1.ListWords[3] = "left over";
    clickButton(Forms::find<JustForFun>(), "Command1");
    QCOMPARE(Module1.ListFilePath, QString("/srv/lists/TheLists.dat"));
    QVERIFY(Module1.QuickWordOn);
    QVERIFY(Module1.ListWords[3].isEmpty());
}

// A 640x480 screen is below the 800x600 the tip names, so every start-up shows it: once at the
// first show and once per return, 1 + 2 = 3 messages.
void TestMainWindow::returningTwiceShowsTipTwice() {
    Twips::setScreenSizeForTesting(640, 480);
    const QString tip =
        "Tavrelo was created to run at a minimum 800x600 resolution. For best results, you should "
        "change the resolution of your computer.";
    dialogs->expectMessage(tip, "Tip:");
    dialogs->expectMessage(tip, "Tip:");
    dialogs->expectMessage(tip, "Tip:");
    Title* title = Forms::show<Title>();
    for (int i = 0; i < 2; ++i) {
        clickButton(title, "Command3");
        clickButton(Forms::find<JustForFun>(), "Command1");
        // The main window is looked up again on each pass because returning may yield a different
        // Title object.
        title = Forms::find<Title>();
    }
    QCOMPARE(dialogs->calls().size(), 3);
}

// The about box opens over the main window, which stays loaded and visible; its OK button unloads
// it.
void TestMainWindow::aboutBox() {
    Title* title = Forms::show<Title>();
    clickTool(title, "Info");
    AboutForm* about = Forms::find<AboutForm>();
    QVERIFY(about && about->isVisible());
    QVERIFY(Forms::isLoaded<Title>());
    QCOMPARE(about->windowTitle(), QString("About Tavrelo"));
    QCOMPARE(control<QLabel>(about, "Label1")->text(), QString("Tavrelo"));
    QCOMPARE(control<QLabel>(about, "Label2")->text(), QString("Version 2.3"));
    clickButton(about, "Command1");
    QVERIFY(!Forms::isLoaded<AboutForm>());
    QVERIFY(title->isVisible());
}

void TestMainWindow::aboutBoxClosesWhenMainWindowIsActivated() {
    Title* title = Forms::show<Title>();
    // Activation is handled by the window system, not at once, so each step waits until the
    // expected window is active before going on.
    QVERIFY(QTest::qWaitForWindowActive(title, Waits::kDeadline));
    clickTool(title, "Info");
    QVERIFY(QTest::qWaitForWindowActive(Forms::find<AboutForm>(), Waits::kDeadline));
    title->activateWindow();
    // Retries until the about box is unloaded or the deadline passes, since unloading follows the
    // activation event.
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<AboutForm>(), Waits::kDeadline);
    QVERIFY(Forms::isLoaded<Title>());
}

// Pressing OK on the reminder only hides it and keeps it loaded, while leaving it for the main
// window unloads it.
void TestMainWindow::reminderHidesOnOkAndUnloadsWhenLeft() {
    Title* title = Forms::show<Title>();
    QVERIFY(QTest::qWaitForWindowActive(title, Waits::kDeadline));
    ChooseReminder* reminder = Forms::show<ChooseReminder>();
    QCOMPARE(reminder->windowTitle(), QString("Hey!"));
    QCOMPARE(control<QLabel>(reminder, "Label1")->text(), QString("You need to choose a list!"));
    QCOMPARE(button(reminder, "Command1")->text(), QString("OK"));
    clickButton(reminder, "Command1");
    QVERIFY(!reminder->isVisible());
    QVERIFY(Forms::isLoaded<ChooseReminder>());

    reminder = Forms::show<ChooseReminder>();
    QVERIFY(QTest::qWaitForWindowActive(reminder, Waits::kDeadline));
    title->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<ChooseReminder>(), Waits::kDeadline);
}

// notes.txt is the only file, and it is not a worksheet, so the chooser never opens and the
// message is shown instead.
void TestMainWindow::openWorksheetWithNoFiles() {
    Title* title = Forms::show<Title>();
    folder->writeBytes("worksheets/notes.txt", "not a worksheet");
    dialogs->expectMessage("There are no saved worksheets to open.", "No files found!");
    clickButton(title, "Command2");
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    QVERIFY(title->isVisible());
}

// The chooser lists only worksheet files, with extension case ignored ("OLD.RTF" is listed) and
// notes.txt left out.
void TestMainWindow::openWorksheetListsSavedFiles() {
    Title* title = Forms::show<Title>();
    for (const char* name : {"Weather Quiz.rtf", "Weather Quiz(Answer Key).rtf", "apples.rtf", "OLD.RTF"})
        folder->writeBytes(QString("worksheets/") + name, "{\\rtf1 }");
    folder->writeBytes("worksheets/notes.txt", "x");
    clickButton(title, "Command2");
    OpenWorksheet* chooser = Forms::find<OpenWorksheet>();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(title->isVisible());
    QCOMPARE(chooser->windowTitle(), QString("Open Saved Worksheet"));
    QCOMPARE(control<QLabel>(chooser, "Label1")->text(), QString("Worksheets Saved:"));
    QCOMPARE(button(chooser, "Command1")->text(), QString("Open Worksheet"));
    QCOMPARE(button(chooser, "Command2")->text(), QString("Cancel"));
    // The expected order ignores letter case: plain character-code order would put "OLD.RTF" and
    // "Weather…" before "apples.rtf", and would put '(' before '.', placing the answer key before
    // its worksheet.
    QStringList listed;
    auto* files = control<QListWidget>(chooser, "File1");
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    // Alphabetical as in any sorted list: a worksheet before its answer key.
    QCOMPARE(listed,
             (QStringList{"apples.rtf", "OLD.RTF", "Weather Quiz.rtf", "Weather Quiz(Answer Key).rtf"}));
    // "Open Worksheet" stays disabled until a row is chosen.
    QVERIFY(!button(chooser, "Command1")->isEnabled());
}

// Opening is tried once through the button and once by double-clicking the row.
void TestMainWindow::openWorksheetOpensTheClickedFile_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("Open Worksheet") << false;
    QTest::addRow("double click") << true;
}

void TestMainWindow::openWorksheetOpensTheClickedFile() {
    QFETCH(bool, doubleClick);
    folder->writeBytes("worksheets/Weather Quiz.rtf", "{\\rtf1 }");
    folder->writeBytes("worksheets/Weather Quiz(Answer Key).rtf", "{\\rtf1 }");
    Title* title = Forms::show<Title>();
    clickButton(title, "Command2");
    OpenWorksheet* chooser = Forms::find<OpenWorksheet>();
    auto* files = control<QListWidget>(chooser, "File1");
    // Choosing a row is what enables "Open Worksheet"; both ways of opening then use the same row.
    clickRow(files, "Weather Quiz(Answer Key).rtf");
    QVERIFY(button(chooser, "Command1")->isEnabled());
    if (doubleClick)
        doubleClickRow(files, "Weather Quiz(Answer Key).rtf");
    else
        clickButton(chooser, "Command1");
    QCOMPARE(Module1.SavedWorksheetName, QString("Weather Quiz(Answer Key).rtf"));
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::OpenSaved);
    // AnswerKeyWanted compares as 0 even though the chosen file's name carries "(Answer Key)".
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(0));
    // The quiz window shows the file; the chooser is gone and the main window stays behind.
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->windowTitle(), QString("Weather Quiz(Answer Key).rtf"));
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    // Finding the same Title pointer shows the main window was neither reloaded nor replaced.
    QVERIFY(Forms::find<Title>() == title && title->isVisible());
}

// A file chosen with the keys enables "Open Worksheet" as a click does, and that file is opened.
void TestMainWindow::openWorksheetChosenFromTheKeyboard_data() {
    // Sorted, the files are apples, Birds, cats, Weather Quiz, Weather Quiz(Answer Key). Each
    // arrow moves one row from the first, e.g. Down, Down, Up gives row 1 + 2 - 1 = Birds. A typed
    // letter jumps to the first name starting with it in either case, so "w" gives Weather
    // Quiz.rtf.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("arrow down") << QList<int>{Qt::Key_Down} << ""
                                << "Birds.rtf";
    QTest::addRow("down, down, up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << ""
                                    << "Birds.rtf";
    QTest::addRow("End") << QList<int>{Qt::Key_End} << ""
                         << "Weather Quiz(Answer Key).rtf";
    QTest::addRow("End, then Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << ""
                                    << "apples.rtf";
    QTest::addRow("a letter jumps") << QList<int>{} << "c"
                                    << "cats.rtf";
    QTest::addRow("a capital's letter jumps") << QList<int>{} << "w"
                                              << "Weather Quiz.rtf";
}

void TestMainWindow::openWorksheetChosenFromTheKeyboard() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    for (const char* name :
         {"cats.rtf", "apples.rtf", "Weather Quiz.rtf", "Birds.rtf", "Weather Quiz(Answer Key).rtf"})
        folder->writeBytes(QString("worksheets/") + name, "{\\rtf1 }");
    Title* title = Forms::show<Title>();
    clickButton(title, "Command2");
    OpenWorksheet* chooser = shown<OpenWorksheet>();
    QVERIFY(chooser);
    auto* files = control<QListWidget>(chooser, "File1");
    // TabFocusReason makes the focus arrive as it would from the Tab key; focus is applied by the
    // window system, so the next line waits for it.
    files->setFocus(Qt::TabFocusReason); // as the teacher tabs into the list
    QTRY_VERIFY_WITH_TIMEOUT(files->hasFocus(), Waits::kDeadline);
    // The list taking the focus chooses nothing.
    QVERIFY(!button(chooser, "Command1")->isEnabled());
    // Keys are stored as plain ints in the data table and cast back to Qt::Key for each press.
    for (int key : keys)
        QTest::keyClick(files, Qt::Key(key));
    // keyClicks sends each character of the text to the list as a separate key press.
    if (!typed.isEmpty())
        QTest::keyClicks(files, typed);
    QVERIFY(button(chooser, "Command1")->isEnabled());
    clickButton(chooser, "Command1");
    QCOMPARE(Module1.SavedWorksheetName, chosen);
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->windowTitle(), chosen);
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
}

// Cancel unloads the chooser, keeps the main window and leaves SavedWorksheetName empty.
void TestMainWindow::openWorksheetCancel() {
    folder->writeBytes("worksheets/a.rtf", "{\\rtf1 }");
    Title* title = Forms::show<Title>();
    clickButton(title, "Command2");
    clickButton(Forms::find<OpenWorksheet>(), "Command2");
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    QVERIFY(title->isVisible());
    QCOMPARE(Module1.SavedWorksheetName, QString());
}

// QTEST_MAIN supplies main(), creating the application object and running every test slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
