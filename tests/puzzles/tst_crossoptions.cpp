// The crossword's two option windows and its progress window: texts, the speed-against-quality slider and
// its ends, where each button leads, and what the progress window does with the build's progress and
// failure.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/Forms.h"
#include "puzzles/CrossOption1.h"
#include "puzzles/CrossOption2.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/PleaseWait.h"
#include "state/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using namespace Driving;

namespace {

// Window texts must match these exactly, so changing a label's wording means changing it here too.
const QString kOption1Text =
    "To build your crossword puzzle, Tavrelo will experiment until it finds the best placement of words. "
    "Depending on the speed of your computer and the number of words you choose, this could be time "
    "consuming, but will result in a better looking puzzle. Use the sliding bar below to set your preference "
    "of speed vs. quality.";
const QString kOption2Text =
    "To create a random puzzle using as many words as possible from the selected vocabulary list, choose "
    "\"Make Best Puzzle\". Otherwise, choose \"Let me choose the words\" to select only the words you would "
    "like to include.";
const QString kWaiting =
    "Please wait while Tavrelo tries to build this crossword. This could take up to several minutes...";
// The same text as CrosswordRoad::kFailure.
const QString kFailure =
    "The program was unable to make this puzzle. To try again, you can either select fewer words, have the "
    "computer choose the words for you by choosing the <Make Best Puzzle> option, or you can move the Speed "
    "Vs. Quality slider further to the right and try again...";

// A missing label gives an empty string, so the comparison fails rather than dereferencing null.
QString text(QObject* window, const QString& name) {
    auto* label = control<QLabel>(window, name);
    return label ? label->text() : QString();
}

QString caption(QObject* window, const QString& name) {
    auto* button = control<QPushButton>(window, name);
    return button ? button->text() : QString();
}

} // namespace

// QtTest runs init before each slot, so every test starts with short timers and crossword mode.
class TestCrossOptions : public WindowTestCase {
    Q_OBJECT
private:
    void useList(const ListContent& list);

private slots:
    void init();
    void qualityWindowTexts();
    void sliderEnds_data();
    void sliderEnds();
    void continueTakesTheQuality();
    void goBackReturnsToTheHeadingStep();
    void wordChoiceWindowTexts();
    void wordChoiceStartsInOwnChoice();
    void backToLastScreenShowsTheSliderAt120Again();
    void letMeChooseOpensThePicker();
    void makeBestPuzzleWithOneWordLeavesThePickerOpen();
    void progressWindow_data();
    void progressWindow();
    void progressNeverPassesTheMaximum();
    void failureLeavesOnlyOk();
    void okReturnsToTheMainWindow();
    void timerWithoutRemakeOnlyStops();
};

// The base init runs first, because folder is used below. ProgramPath then points at this test's
// folder.
void TestCrossOptions::init() {
    WindowTestCase::init();
    CrosswordTiming::intervals() = {20, 10, 10, 10, 20};
    Module1.ActivityKind = ActivityKindValue::Crossword;
    Module1.ProgramPath = folder->path();
}

// Writes a file holding only this list and makes it the current list, so the windows see nothing
// else.
void TestCrossOptions::useList(const ListContent& list) {
    folder->writeLines("TheLists.dat", listFileLines({list}));
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = list.name;
}

void TestCrossOptions::qualityWindowTexts() {
    CrossOption1* window = Forms::show<CrossOption1>();
    QCOMPARE(window->windowTitle(), QString("Crossword Option"));
    QCOMPARE(text(window, "Label1"), kOption1Text);
    QCOMPARE(text(window, "Label2"), QString("Speed"));
    QCOMPARE(text(window, "Label3"), QString("Quality"));
    QCOMPARE(caption(window, "Command1"), QString("Continue"));
    QCOMPARE(caption(window, "Command2"), QString("Go Back"));
    // "Speed" stands above the left end, "Quality" above the right end.
    auto* bar = control<QScrollBar>(window, "QualityBar");
    // Compares label and slider geometry, not just texts, so moving a label to the wrong end fails
    // the test.
    QVERIFY(window->Label2->geometry().right() < bar->geometry().center().x());
    QVERIFY(window->Label3->geometry().left() > bar->geometry().center().x());
    QVERIFY(window->Label2->geometry().bottom() <= bar->geometry().top());
}

void TestCrossOptions::sliderEnds_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("quality");
    // The slider starts at 120 in steps of 20. PageDown moves one page down to 100, five Rights
    // from 120 stop at 200, and Left after Home stays at 20.
    QTest::addRow("untouched") << QList<int>{} << 120;
    QTest::addRow("left end") << QList<int>{Qt::Key_Home} << 20;
    QTest::addRow("right end") << QList<int>{Qt::Key_End} << 200;
    QTest::addRow("one step right") << QList<int>{Qt::Key_Right} << 140;
    QTest::addRow("one page left") << QList<int>{Qt::Key_PageDown} << 100;
    QTest::addRow("past the right end")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 200;
    QTest::addRow("past the left end") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 20;
}

void TestCrossOptions::sliderEnds() {
    QFETCH(QList<int>, keys);
    QFETCH(int, quality);
    CrossOption1* window = Forms::show<CrossOption1>();
    auto* bar = control<QScrollBar>(window, "QualityBar");
    // The range and steps are checked first, so a changed slider setup fails before any key is
    // sent.
    QCOMPARE(bar->minimum(), 20);
    QCOMPARE(bar->maximum(), 200);
    QCOMPARE(bar->singleStep(), 20);
    QCOMPARE(bar->pageStep(), 20);
    for (int key : keys)
        QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), quality);
    clickButton(window, "Command1");
    // Continue stores the slider value as an int16 in Module1.
    QCOMPARE(Module1.CrosswordQuality, std::int16_t(quality));
}

void TestCrossOptions::continueTakesTheQuality() {
    CrossOption1* window = Forms::show<CrossOption1>();
    QTest::keyClick(control<QScrollBar>(window, "QualityBar"), Qt::Key_End);
    clickButton(window, "Command1");
    QCOMPARE(Module1.CrosswordQuality, std::int16_t(200));
    QVERIFY(Forms::find<CrossOption2>() && Forms::find<CrossOption2>()->isVisible());
    QVERIFY(!Forms::isLoaded<CrossOption1>());
}

void TestCrossOptions::goBackReturnsToTheHeadingStep() {
    useList(numberedList("Numbers", 3));
    Module1.CrosswordQuality = 60;
    CrossOption1* window = Forms::show<CrossOption1>();
    clickButton(window, "Command2");
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    QCOMPARE(control<QLineEdit>(heading, "Text1")->text(), QString("Numbers Crossword"));
    QVERIFY(!Forms::isLoaded<CrossOption1>());
    // Going back leaves the stored quality alone, here 60.
    QCOMPARE(Module1.CrosswordQuality, std::int16_t(60));
}

void TestCrossOptions::wordChoiceWindowTexts() {
    CrossOption2* window = Forms::show<CrossOption2>();
    QCOMPARE(window->windowTitle(), QString("Crossword Option"));
    QCOMPARE(text(window, "Label1"), kOption2Text);
    QCOMPARE(caption(window, "Command1"), QString("Make Best Puzzle"));
    QCOMPARE(caption(window, "Command2"), QString("Let me choose the words"));
    QCOMPARE(caption(window, "Command3"), QString("Back to last screen"));
}

void TestCrossOptions::wordChoiceStartsInOwnChoice() {
    Module1.CrosswordBestMode = 1;
    Forms::show<CrossOption2>();
    // Merely showing the word-choice window resets best mode to 0.
    QCOMPARE(Module1.CrosswordBestMode, std::int16_t(0));
}

void TestCrossOptions::backToLastScreenShowsTheSliderAt120Again() {
    CrossOption1* first = Forms::show<CrossOption1>();
    QTest::keyClick(control<QScrollBar>(first, "QualityBar"), Qt::Key_End);
    clickButton(first, "Command1");
    clickButton(Forms::find<CrossOption2>(), "Command3");
    CrossOption1* again = Forms::find<CrossOption1>();
    QVERIFY(again && again->isVisible());
    // The first window opens at 120 again even though 200 was stored a moment before.
    QCOMPARE(control<QScrollBar>(again, "QualityBar")->value(), 120);
    QVERIFY(!Forms::isLoaded<CrossOption2>());
}

void TestCrossOptions::letMeChooseOpensThePicker() {
    useList(numberedList("Numbers", 4));
    Module1.CrosswordBestMode = 1;
    CrossOption2* window = Forms::show<CrossOption2>();
    clickButton(window, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(Module1.CrosswordBestMode, std::int16_t(0));
    // The picker lists the words in list order with none selected, and no build has started.
    QCOMPARE(rowTexts(picker->TheWords), (QStringList{"word1", "word2", "word3", "word4"}));
    QVERIFY(picker->TheWords->selectedItems().isEmpty());
    QVERIFY(!Forms::isLoaded<CrossOption2>());
    QVERIFY(!Forms::isLoaded<PleaseWait>());
}

void TestCrossOptions::makeBestPuzzleWithOneWordLeavesThePickerOpen() {
    useList(numberedList("Single", 1));
    CrossOption2* window = Forms::show<CrossOption2>();
    clickButton(window, "Command1");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(Module1.CrosswordBestMode, std::int16_t(1));
    QVERIFY(picker->TheWords->selectedItems().isEmpty());
    QVERIFY(!Forms::isLoaded<CrossOption2>());
    // The picker's next ticks would start a build.
    QVERIFY(Waits::forTicks(picker->Timer1, 3));
    QVERIFY(!Forms::isLoaded<PleaseWait>());
    QVERIFY(!Forms::isLoaded<CrossPrint>());
}

void TestCrossOptions::progressWindow_data() {
    QTest::addColumn<int>("quality");
    QTest::addRow("speed") << 20;
    QTest::addRow("as designed") << 120;
    QTest::addRow("quality") << 200;
}

void TestCrossOptions::progressWindow() {
    QFETCH(int, quality);
    Module1.CrosswordQuality = std::int16_t(quality);
    PleaseWait* window = Forms::show<PleaseWait>();
    QCOMPARE(window->windowTitle(), QString("Working..."));
    QCOMPARE(text(window, "Label1"), kWaiting);
    auto* bar = control<QProgressBar>(window, "ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    // The progress bar's maximum follows the quality, so 20, 120 and 200 each give their own
    // maximum.
    QCOMPARE(bar->maximum(), quality);
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->isVisible());
    auto* ok = control<QPushButton>(window, "Command1");
    QCOMPARE(ok->text(), QString("OK"));
    // The OK button stays hidden until a failure shows it.
    QVERIFY(ok->isHidden());
}

void TestCrossOptions::progressNeverPassesTheMaximum() {
    Module1.CrosswordQuality = 40;
    PleaseWait* window = Forms::show<PleaseWait>();
    window->ShowProgress(39);
    QCOMPARE(window->ProgressBar1->value(), 39);
    window->ShowProgress(41);
    // With quality 40, ShowProgress clamps to 0 to 40: 41 shows 40 and -3 shows 0.
    QCOMPARE(window->ProgressBar1->value(), 40);
    window->ShowProgress(-3);
    QCOMPARE(window->ProgressBar1->value(), 0);
}

void TestCrossOptions::failureLeavesOnlyOk() {
    Module1.CrosswordQuality = 20;
    PleaseWait* window = Forms::show<PleaseWait>();
    window->ShowFailure();
    QCOMPARE(text(window, "Label1"), kFailure);
    QVERIFY(window->ProgressBar1->isHidden());
    QVERIFY(window->Command1->isVisible());
}

void TestCrossOptions::okReturnsToTheMainWindow() {
    useList(numberedList("Numbers", 3));
    PickWords* picker = Forms::show<PickWords>();
    // A hidden but loaded picker stands as it is during a build; OK must still unload it.
    picker->hide();
    PleaseWait* window = Forms::show<PleaseWait>();
    window->ShowFailure();
    clickButton(window, "Command1");
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    QVERIFY(!Forms::isLoaded<PleaseWait>());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(!Forms::isLoaded<CrossPrint>());
}

void TestCrossOptions::timerWithoutRemakeOnlyStops() {
    Module1.RemakePending = false;
    PleaseWait* window = Forms::show<PleaseWait>();
    // The timer uses the remakeTick interval. Without a pending remake it stops after running,
    // opens no result window, and leaves the progress window shown.
    QCOMPARE(window->Timer1->interval(), CrosswordTiming::intervals().remakeTick);
    QVERIFY(window->Timer1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!window->Timer1->isActive(), Waits::kDeadline);
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(window->isVisible());
}

// QTEST_MAIN runs the slots in declaration order. The .moc include is needed because the Q_OBJECT
// class lives in this .cpp.
QTEST_MAIN(TestCrossOptions)
#include "tst_crossoptions.moc"
