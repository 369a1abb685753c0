// The word picker: the words each activity may use, marking by mouse and space bar, "Choose All" with its
// limits, "Done" with its refusals, and the timer's notices in their order, once each and never overlapping.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "lists/PickWords.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "puzzles/CrossPrint.h"
#include "puzzles/CrossWord.h"
#include "puzzles/PleaseWait.h"
#include "puzzles/QuizOptions.h"
#include "state/Module1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

using namespace Driving;

// Each notice text is compared exactly against what the picker shows, so a wording change in the
// picker must be copied here. This one comes with the title "Notice:" for a word search (kind 0),
// even when no word had a blank.
const QString kSpaces = "For this activity, spaces have been removed to create a better puzzle.";
// Shown with the title "Oops!" when no usable word is left. After it closes, the picker unloads
// and the main window loads.
const QString kOops = "There were not enough usable words on this list for this activity The words must not "
                      "contain non-letter characters, and the word length must not excede 17 characters.";
// Shown with the title "Unusable words" when at least one word was dropped. When both notices are
// due, it comes after kSpaces and before kOverLimit.
const QString kUnusable =
    "Some words were removed from the list becuase they exceded the character limit for "
    "this activity or they contained non-letter characters that wouldn't work well with "
    "this activity.";
// Comes last of the three load notices, with the title "Notice:", whenever more than 300 words
// stay usable after the dropping.
const QString kOverLimit =
    "This list has more than 300 words that are usable for this activity. Only the first "
    "300 words are offered here.";
// These three refusals come from "Done" with the title "Hey!", and a refusal leaves the picker
// open with every mark as it was.
const QString kTooManyForWordSearch = "Please choose less than 75 words or less for a Word Search puzzle.";
const QString kNothingMarked = "You need to mark some words first!";
const QString kTooManyForRiddle = "Please mark 150 words or less for a Riddle Worksheet.";
// Asked by "Choose All" with the title "Word Search Words" once a word search list has 75 or more
// words. Yes marks the first 75; No leaves the marks alone.
const QString kWordSearchQuestion =
    "There is a limit of 75 words for a word search puzzle. Would you like to "
    "choose the first 75 words on this list?";
// Asked by "Choose All" with the title "Crossword Words" for an own-mode crossword of 51 or more
// words; a list of exactly 50 is not asked.
const QString kCrosswordQuestion = "There is a limit of 50 words for a crossword puzzle. Would you like to "
                                   "choose the first 50 words on this list?";
// Comes with the title "Tip" only after a Yes to kCrosswordQuestion.
const QString kCrosswordTip =
    "Tip: If you use the <Make Best Puzzle> option on the previous screen, you will "
    "get a much better puzzle with more words in it.";
// Comes with the title "Tip:" each time the main window loads while the screen size is set small,
// so the tests that set 640x480 use it to count those loads.
const QString kResolutionTip =
    "Tavrelo was created to run at a minimum 800x600 resolution. For best results, "
    "you should change the resolution of your computer.";

// Row indices from 0 of the rows shown as marked. The shown mark and ChosenFlags are kept apart:
// loadLeavesChosenFlagsAlone gives them different values, so tests check both.
QList<int> markedRows(QListWidget* list) {
    QList<int> marked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            marked << i;
    return marked;
}

// Entries 1 to n of ChosenFlags.
QList<int> flags(int n) {
    // ChosenFlags is indexed from 1, so entry i belongs to row i-1. Marking rows 0 and 2 of four
    // gives {1, 0, 1, 0}. Entries past n are not read.
    QList<int> values;
    for (int i = 1; i <= n; ++i)
        values << Module1.ChosenFlags[i];
    return values;
}

// Flags with the first `marked` of `n` entries set.
QList<int> firstFlags(int marked, int n) {
    // firstFlags(2, 4) gives {1, 1, 0, 0}, the shape flags(count) should have after a "Choose All"
    // that keeps the first words.
    QList<int> values;
    for (int i = 1; i <= n; ++i)
        values << (i <= marked ? 1 : 0);
    return values;
}

// Label1 holds the marked count, and its spacing depends on the path. Right after load it reads
// "Total words marked: 0" with one space. After a click, a space bar or "Clear All" it has two
// spaces. "Choose All" writes "Total Words Marked:" with capitals.
QString label1(PickWords* picker) {
    return control<QLabel>(picker, "Label1")->text();
}

// Lets the picker's 1 ms timer tick a few more times, after which every notice a tick still owed has come. A
// picker that is gone has no tick left.
void ticks() {
    // Posted events run first, so a notice the timer has already queued opens before the ticks are
    // counted. Three more ticks then give any owed notice its chance to come.
    Waits::dueEvents();
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(!picker || Waits::forTicks(picker->Timer1, 3));
}

} // namespace

// The `folder` used here is where the list file is written, and `dialogs` stands in for every
// message box. It queues the expected messages and answers and keeps a record of each call in
// order.
class TestPickWords : public WindowTestCase {
    Q_OBJECT
private:
    // Writes the list file, sets the Module1 values the picker reads, then shows the picker. The
    // shown code checks the loaded rows right after show returns, so the file is read during the
    // load itself.
    PickWords* openPicker(std::int16_t kind, const QList<ListContent>& lists, const QString& name);
    // Waits until `count` dialogs came, then lets the timer run on a little for any that must not come.
    void settleNotices(int count) {
        // The callers then compare calls().size() against the same count, so a notice that comes
        // late during ticks() makes the test fail.
        QTRY_COMPARE_WITH_TIMEOUT(int(dialogs->calls().size()), count, Waits::kDeadline);
        ticks();
    }
    // The current list name is the list's own name, so the picker finds that list in the file.
    PickWords* openPicker(std::int16_t kind, const ListContent& list) {
        return openPicker(kind, {list}, list.name);
    }

private slots:
    void captionsAndMenu();
    void usableWordsByActivity_data();
    void usableWordsByActivity();
    void markingByClickAndSpaceBar();
    void spaceBarStaysOnItsRow();
    void loadLeavesChosenFlagsAlone();
    void clearAll();
    void chooseAllMarksEveryWord();
    void chooseAllLimits_data();
    void chooseAllLimits();
    void chooseAllAnsweredNoChangesNothing_data();
    void chooseAllAnsweredNoChangesNothing();
    void doneRefusals_data();
    void doneRefusals();
    void doneAcceptsSeventyFiveForAWordSearch();
    void doneHandsOverTheMarks_data();
    void doneHandsOverTheMarks();
    void doneForACrosswordSavesTheMarks();
    void riddleWorksheetTakesAtMost150Words();

    void noticesWaitForTheWindowToAppear();
    void listLosingEveryWordReturnsToTheMainWindow_data();
    void listLosingEveryWordReturnsToTheMainWindow();
    void ticksNeverOverlapWhileANoticeIsOpen();
    void noticesComeOnceEach();
    void moreThan300UsableWords();
    void moreThan300WithDroppedWords();
    void exactly300Words();
    void unreadableListFileReturnsToTheMainWindow();

    void backToMainScreenStopsTheTimer();
    void quitEndsTheProgram();
    void bestChoice_data();
    void bestChoice();
    void everyLoadStartsAfresh();
};

PickWords* TestPickWords::openPicker(std::int16_t kind, const QList<ListContent>& lists,
                                     const QString& name) {
    // The file is rewritten on every open, so tests start from their own lists and not from a file
    // left behind.
    folder->writeLines("TheLists.dat", listFileLines(lists));
    // These four values must be set before Forms::show, because the load reads them.
    Module1.ActivityKind = kind;
    Module1.CurrentListName = name;
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    return Forms::show<PickWords>();
}

void TestPickWords::captionsAndMenu() {
    // Quiz is used here because it shows no load notice, which leaves the captions free of
    // dialogs.
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 3));
    QCOMPARE(picker->windowTitle(), QString("Choose the words to use with this activity"));
    QCOMPARE(label1(picker), QString("Total words marked: 0"));
    // Two spaces come before the count in Label2's text, and the tests keep them.
    QCOMPARE(control<QLabel>(picker, "Label2")->text(),
             QString("This list contains  3 total words that are usable for this activity"));
    QCOMPARE(
        control<QLabel>(picker, "Directions")->text(),
        QString("Use the use the spacebar or click a word with the mouse to mark/unmark that word for use."));
    QCOMPARE(control<QPushButton>(picker, "ChooseRandom")->text(), QString("Choose All"));
    QCOMPARE(control<QPushButton>(picker, "Command1")->text(), QString("Clear All"));
    QCOMPARE(control<QPushButton>(picker, "Command2")->text(), QString("Done"));
    // TheDefs stays hidden. It holds one meaning per usable word in the same row order as
    // TheWords.
    QVERIFY(!control<QListWidget>(picker, "TheDefs")->isVisible());
    QCOMPARE(rowTexts(control<QListWidget>(picker, "TheDefs")),
             (QStringList{"meaning 1", "meaning 2", "meaning 3"}));
    // A 1 ms timer that is already running right after show is how the picker defers its notices
    // until the window is up (see noticesWaitForTheWindowToAppear).
    auto* timer = control<QTimer>(picker, "Timer1");
    QCOMPARE(timer->interval(), 1);
    QVERIFY(timer->isActive());
    const QList<QAction*> menus = picker->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QString("Go"));
    // The Go menu holds just Back then Quit, in that order.
    QCOMPARE(menus[0]->menu()->actions(),
             (QList<QAction*>{control<QAction>(picker, "Back"), control<QAction>(picker, "Quit")}));
    QCOMPARE(control<QAction>(picker, "Back")->text(), QString("Back to Main Screen"));
    QCOMPARE(control<QAction>(picker, "Quit")->text(), QString("Quit"));
}

void TestPickWords::usableWordsByActivity_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("usable");
    // Each entry of kept is an index into words, naming the original word behind each usable row.
    // The meanings are matched to rows through it.
    QTest::addColumn<QList<int>>("kept"); // which words (from 0) the usable ones came from
    QTest::addColumn<bool>("spacesNotice");
    QTest::addColumn<bool>("unusableNotice");

    const QString longWord = "supercalifragilisticexpialidocious";
    // Riddle keeps words up to 13 characters: "encyclopedias" has 13 and stays, "photosynthesis"
    // has 14 and is dropped, which also brings the unusable notice.
    QTest::addRow("riddle: 13 stays, 14 goes")
        << 6 << QStringList{"encyclopedias", "photosynthesis", "cat"} << QStringList{"encyclopedias", "cat"}
        << QList<int>{0, 2} << false << true;
    QTest::addRow("riddle keeps blanks")
        << 6 << QStringList{"ice cream"} << QStringList{"ice cream"} << QList<int>{0} << false << false;
    // For a word search the length is measured before blanks are removed. "ice cream sundaes" is
    // 17 long and stays as "icecreamsundaes". "vanilla ice creams" is 18 long and goes, even
    // though it would be 16 without blanks.
    QTest::addRow("word search: blanks go, 17 with blanks stays, 18 goes")
        << 0
        << QStringList{"ice cream", "ice cream sundaes", "vanilla ice creams", "incomprehensibles", "dog"}
        << QStringList{"icecream", "icecreamsundaes", "incomprehensibles", "dog"} << QList<int>{0, 1, 3, 4}
        << true << true;
    QTest::addRow("word search without blanks still gives the spaces notice")
        << 0 << QStringList{"cat", "dog"} << QStringList{"cat", "dog"} << QList<int>{0, 1} << true << false;
    // Crossword removes blanks and applies the same 18-character cut, but without the spaces
    // notice. Three blanks alone leave an empty word, and that word is dropped.
    QTest::addRow("crossword: blanks go, no spaces notice")
        << 1 << QStringList{"ice cream", "vanilla ice creams", "dog"} << QStringList{"icecream", "dog"}
        << QList<int>{0, 2} << false << true;
    QTest::addRow("crossword: a word of blanks only goes")
        << 1 << QStringList{"   ", "dog"} << QStringList{"dog"} << QList<int>{1} << false << true;
    // These kinds apply no filter, so a 34-letter word and a word with a blank both stay as
    // written.
    for (int kind : {2, 3, 4, 5, 98})
        QTest::addRow("kind %d keeps every word", kind)
            << kind << QStringList{longWord, "ice cream", "x"} << QStringList{longWord, "ice cream", "x"}
            << QList<int>{0, 1, 2} << false << false;
}

void TestPickWords::usableWordsByActivity() {
    QFETCH(int, kind);
    QFETCH(QStringList, words);
    QFETCH(QStringList, usable);
    QFETCH(QList<int>, kept);
    QFETCH(bool, spacesNotice);
    QFETCH(bool, unusableNotice);

    ListContent list{"Mixed", {}};
    for (const QString& word : words)
        list.pairs.append({word, "the meaning of " + word});
    // The value written just past the last usable entry must survive the load. This shows the load
    // writes ListWords 1 to n only and clears nothing beyond them.
    const int n = int(usable.size());
    Module1.ListWords[n + 1] = "left from before";
    if (spacesNotice)
        dialogs->expectMessage(kSpaces, "Notice:");
    if (unusableNotice)
        dialogs->expectMessage(kUnusable, "Unusable words");

    PickWords* picker =
        openPicker(std::int16_t(kind), {numberedList("Before", 2), list, numberedList("After", 2)}, "Mixed");
    QCOMPARE(rowTexts(picker->TheWords), usable);
    QCOMPARE(Module1.ListWordCount, std::int16_t(n));
    for (int r = 0; r < n; ++r) {
        QCOMPARE(Module1.ListWords[r + 1], usable[r]);
        // The meaning is the pair's original meaning, never altered, even when the word had its
        // blanks removed.
        QCOMPARE(Module1.ListMeanings[r + 1], "the meaning of " + words[kept[r]]); // blanks kept
        QCOMPARE(picker->TheDefs->item(r)->text(), Module1.ListMeanings[r + 1]);
    }
    QCOMPARE(Module1.ListWords[n + 1], QString("left from before"));
    QCOMPARE(control<QLabel>(picker, "Label2")->text(),
             QString("This list contains  %1 total words that are usable for this activity").arg(n));
    // Zero, one or two notices may be due. Waiting for that many and then ticking proves no other
    // notice follows.
    settleNotices(int(spacesNotice) + int(unusableNotice));
    QCOMPARE(dialogs->calls().size(), int(spacesNotice) + int(unusableNotice));
}

void TestPickWords::markingByClickAndSpaceBar() {
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 4));
    // Each click toggles both the row's shown mark and the matching ChosenFlags entry, and it
    // updates Label1.
    clickRow(picker->TheWords, 0);
    clickRow(picker->TheWords, 2);
    QCOMPARE(label1(picker), QString("Total words marked:  2"));
    QCOMPARE(flags(4), (QList<int>{1, 0, 1, 0}));

    clickRow(picker->TheWords, 0); // a second click takes the mark away
    QCOMPARE(label1(picker), QString("Total words marked:  1"));
    QCOMPARE(flags(4), (QList<int>{0, 0, 1, 0}));

    // Arrow keys move the current row only. Neither the shown marks nor ChosenFlags change.
    QTest::keyClick(picker->TheWords, Qt::Key_Down); // moves without marking
    QCOMPARE(picker->TheWords->currentRow(), 1);
    QCOMPARE(flags(4), (QList<int>{0, 0, 1, 0}));
    // The space bar toggles the current row, row 1 here. A second press takes the mark away again.
    QTest::keyClick(picker->TheWords, Qt::Key_Space);
    QCOMPARE(label1(picker), QString("Total words marked:  2"));
    QCOMPARE(flags(4), (QList<int>{0, 1, 1, 0}));
    QTest::keyClick(picker->TheWords, Qt::Key_Space);
    QCOMPARE(flags(4), (QList<int>{0, 0, 1, 0}));
    QCOMPARE(markedRows(picker->TheWords), QList<int>{2});
}

// A word may begin with a blank; the space bar still toggles the row it is on and never moves to that word.
void TestPickWords::spaceBarStaysOnItsRow() {
    // The leading blank on " banana" makes it a row whose text starts with a space, the key the
    // space bar sends.
    PickWords* picker = openPicker(ActivityKindValue::Quiz, {"Fruit", {{"apple", "a"}, {" banana", "b"}}});
    clickRow(picker->TheWords, 0);
    // clickRow already marked row 0, so this first press unmarks it, giving {0, 0}. The next press
    // marks it again, giving {1, 0}, and the current row stays 0 throughout.
    QTest::keyClick(picker->TheWords, Qt::Key_Space);
    QCOMPARE(picker->TheWords->currentRow(), 0);
    QCOMPARE(flags(2), (QList<int>{0, 0}));
    QTest::keyClick(picker->TheWords, Qt::Key_Space);
    QCOMPARE(picker->TheWords->currentRow(), 0);
    QCOMPARE(flags(2), (QList<int>{1, 0}));
    QCOMPARE(markedRows(picker->TheWords), QList<int>{0});
    QCOMPARE(label1(picker), QString("Total words marked:  1"));
}

void TestPickWords::loadLeavesChosenFlagsAlone() {
    // Flags set before the load are not cleared by it, yet no row shows as marked.
    Module1.ChosenFlags[1] = 1;
    Module1.ChosenFlags[3] = 1;
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 3));
    QVERIFY(markedRows(picker->TheWords).isEmpty());
    QCOMPARE(label1(picker), QString("Total words marked: 0"));
    QCOMPARE(flags(3), (QList<int>{1, 0, 1}));
    // Done counts the shown marks, not ChosenFlags, so two set flags still get the "nothing
    // marked" refusal.
    clickButton(picker, "Command2");
    QCOMPARE(dialogs->messageTexts(), QStringList{kNothingMarked}); // the marks of the rows count
    // The recorded refusal is removed from the dialog record before the test ends.
    dialogs->clear();
}

void TestPickWords::clearAll() {
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 4));
    clickRow(picker->TheWords, 1);
    clickRow(picker->TheWords, 3);
    // "Clear All" empties both the shown marks and ChosenFlags. The label now has the two-space
    // form, unlike right after load.
    clickButton(picker, "Command1");
    QVERIFY(markedRows(picker->TheWords).isEmpty());
    QCOMPARE(flags(4), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(label1(picker), QString("Total words marked:  0"));
}

void TestPickWords::chooseAllMarksEveryWord() {
    // Scramble (kind 2) sets no Choose All limit, so all four rows are marked.
    PickWords* picker = openPicker(ActivityKindValue::Scramble, numberedList("Numbers", 4));
    clickButton(picker, "ChooseRandom");
    QCOMPARE(markedRows(picker->TheWords), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(flags(4), (QList<int>{1, 1, 1, 1}));
    QCOMPARE(label1(picker), QString("Total Words Marked:  4"));
    clickButton(picker, "Command2");
    // Done sets ChosenWordCount to the number of rows marked.
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(4));
}

void TestPickWords::chooseAllLimits_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bestMode");
    QTest::addColumn<int>("count");
    // When a question is asked it is answered Yes. The label spacing follows the path: after a Yes
    // it reads "Marked: 75" with one space, and without a question it reads "Marked:  74" with
    // two.
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<int>("marked");       // the first `marked` words end up marked
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("tip");
    // The word search asks at 75 words, not only above 75. A list of 74 is marked whole without a
    // question.
    QTest::addRow("word search of 75: asked")
        << 0 << 0 << 75 << kWordSearchQuestion << 75 << "Total Words Marked: 75" << false;
    QTest::addRow("word search of 80: the first 75")
        << 0 << 0 << 80 << kWordSearchQuestion << 75 << "Total Words Marked: 75" << false;
    QTest::addRow("word search of 74: all, no question")
        << 0 << 0 << 74 << "" << 74 << "Total Words Marked:  74" << false;
    QTest::addRow("own crossword of 51: the first 50 and the tip")
        << 1 << 0 << 51 << kCrosswordQuestion << 50 << "Total Words Marked: 50" << true;
    QTest::addRow("own crossword of 50: all, no question")
        << 1 << 0 << 50 << "" << 50 << "Total Words Marked:  50" << false;
    // In best mode (bestMode 1) the crossword limit of 50 does not apply to Choose All, so all 60
    // are marked.
    QTest::addRow("best crossword of 60: all, no question")
        << 1 << 1 << 60 << "" << 60 << "Total Words Marked:  60" << false;
    QTest::addRow("quiz of 120: all") << 3 << 0 << 120 << "" << 120 << "Total Words Marked:  120" << false;
}

void TestPickWords::chooseAllLimits() {
    QFETCH(int, kind);
    QFETCH(int, bestMode);
    QFETCH(int, count);
    QFETCH(QString, question);
    QFETCH(int, marked);
    QFETCH(QString, label);
    QFETCH(bool, tip);
    // The mode is set before the picker opens, as Choose All reads it when pressed.
    Module1.CrosswordBestMode = std::int16_t(bestMode);
    if (kind == ActivityKindValue::WordSearch)
        dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(std::int16_t(kind), numberedList("Many", count));
    // The word search's spaces notice is allowed to come first, so it is used up before the
    // question's expectation is queued behind it.
    settleNotices(kind == ActivityKindValue::WordSearch ? 1 : 0);
    // For 80 words, row 79 is marked now and a Yes leaves rows 0 to 74 only, so Yes clears marks
    // past the limit. For 75 words the marked row 74 is inside the limit and stays.
    clickRow(picker->TheWords, count - 1); // a mark beyond the limit is cleared by Yes
    if (!question.isEmpty())
        dialogs->expectYesNo(Answer::Yes, question, kind == 0 ? "Word Search Words" : "Crossword Words");
    if (tip)
        dialogs->expectMessage(kCrosswordTip, "Tip");
    clickButton(picker, "ChooseRandom");
    QCOMPARE(flags(count), firstFlags(marked, count));
    QCOMPARE(markedRows(picker->TheWords).size(), marked);
    QCOMPARE(label1(picker), label);
    clickButton(picker, "Command2");
    // Done then accepts the count Choose All left, including 75 for a word search.
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(marked));
}

void TestPickWords::chooseAllAnsweredNoChangesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // 75 is included to show that a No at the limit itself also leaves the marks unchanged.
    QTest::addRow("word search of 75") << 0 << 75;
    QTest::addRow("word search of 90") << 0 << 90;
    QTest::addRow("own crossword of 51") << 1 << 51;
}

void TestPickWords::chooseAllAnsweredNoChangesNothing() {
    QFETCH(int, kind);
    QFETCH(int, count);
    if (kind == ActivityKindValue::WordSearch)
        dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(std::int16_t(kind), numberedList("Many", count));
    settleNotices(kind == ActivityKindValue::WordSearch ? 1 : 0);
    clickRow(picker->TheWords, 2);
    // Answering No must leave the single row marked by hand and its flag, and the label keeps the
    // two-space form that click gave it.
    dialogs->expectYesNo(Answer::No, kind == 0 ? kWordSearchQuestion : kCrosswordQuestion);
    clickButton(picker, "ChooseRandom");
    QCOMPARE(markedRows(picker->TheWords), QList<int>{2});
    QCOMPARE(flags(4), (QList<int>{0, 0, 1, 0}));
    QCOMPARE(label1(picker), QString("Total words marked:  1"));
}

void TestPickWords::doneRefusals_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("refusal");
    // 76 is one past what Done accepts for a word search; doneAcceptsSeventyFiveForAWordSearch
    // covers 75.
    QTest::addRow("76 for a word search") << 0 << 76 << kTooManyForWordSearch;
    QTest::addRow("nothing for a word search") << 0 << 0 << kNothingMarked;
    QTest::addRow("nothing for a quiz") << 3 << 0 << kNothingMarked;
    QTest::addRow("nothing for a crossword") << 1 << 0 << kNothingMarked;
}

void TestPickWords::doneRefusals() {
    QFETCH(int, kind);
    QFETCH(int, marked);
    QFETCH(QString, refusal);
    if (kind == ActivityKindValue::WordSearch)
        dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(std::int16_t(kind), numberedList("Many", 80));
    settleNotices(kind == ActivityKindValue::WordSearch ? 1 : 0);
    for (int r = 0; r < marked; ++r)
        clickRow(picker->TheWords, r);
    // Sentinel values: a refused Done must write neither ChosenWordCount nor SavedChosenFlags.
    Module1.ChosenWordCount = -1;
    Module1.SavedChosenFlags.fill(7);
    dialogs->expectMessage(refusal, "Hey!");
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(-1));
    QCOMPARE(Module1.SavedChosenFlags[1], std::int16_t(7));
    QVERIFY(picker->isVisible());
    QCOMPARE(markedRows(picker->TheWords).size(), marked);
    // Ticks run on after the refusal, and the teardown's dialog checks then catch any extra
    // notice.
    ticks();
}

void TestPickWords::doneAcceptsSeventyFiveForAWordSearch() {
    dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(ActivityKindValue::WordSearch, numberedList("Many", 80));
    settleNotices(1);
    for (int r = 0; r < 75; ++r)
        clickRow(picker->TheWords, r);
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(75));
    // The only dialog in the whole run is the spaces notice. Accepting 75 asks nothing.
    QCOMPARE(dialogs->calls().size(), 1);
    // For a word search, Done shows QuizOptions and unloads the picker.
    QVERIFY(Forms::find<QuizOptions>() && Forms::find<QuizOptions>()->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
}

void TestPickWords::doneHandsOverTheMarks_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("next");     // the window that takes over
    // When marksUsedUp is true, the next window writes the marked list entries into WorksheetOrder
    // and clears their flags.
    QTest::addColumn<bool>("marksUsedUp"); // that window places the marked words and clears their marks
    QTest::addRow("kind 0") << 0 << "QuizOptions" << false; // the word-search options
    QTest::addRow("kind 2") << 2 << "Scramble" << true;
    QTest::addRow("kind 3") << 3 << "QuizForm" << false; // no quiz format chosen: no body
    QTest::addRow("kind 4") << 4 << "StudyGuideForm" << false;
    QTest::addRow("kind 5") << 5 << "CodeForm" << true;
    QTest::addRow("kind 6") << 6 << "RiddleForm" << true;
    QTest::addRow("kind 98") << 98 << "QuizForm" << false;
}

void TestPickWords::doneHandsOverTheMarks() {
    QFETCH(int, kind);
    QFETCH(QString, next);
    QFETCH(bool, marksUsedUp);
    if (kind == ActivityKindValue::WordSearch)
        dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(std::int16_t(kind), numberedList("Numbers", 5));
    settleNotices(kind == ActivityKindValue::WordSearch ? 1 : 0);
    clickRow(picker->TheWords, 1);
    // Rows 1 and 4 are list entries 2 and 5. When the marks are used up, those are the two entries
    // found at the front of WorksheetOrder, in either order, hence the sort.
    clickRow(picker->TheWords, 4);
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(2));
    QCOMPARE(Module1.ListWordCount, std::int16_t(5));
    if (marksUsedUp) {
        QCOMPARE(flags(5), (QList<int>{0, 0, 0, 0, 0}));
        QList<int> placed{Module1.WorksheetOrder[1], Module1.WorksheetOrder[2]};
        std::sort(placed.begin(), placed.end());
        QCOMPARE(placed, (QList<int>{2, 5}));
    } else {
        // Otherwise the flags stay set for the next window to read.
        QCOMPARE(flags(5), (QList<int>{0, 1, 0, 0, 1}));
    }
    QCOMPARE(visibleWindows(), QStringList{next});
    QVERIFY(!Forms::isLoaded<PickWords>());
}

void TestPickWords::doneForACrosswordSavesTheMarks() {
    // The sentinel 7 in SavedChosenFlags shows which entries Done overwrites.
    Module1.SavedChosenFlags.fill(7);
    PickWords* picker = openPicker(ActivityKindValue::Crossword, numberedList("Numbers", 4));
    clickRow(picker->TheWords, 0);
    clickRow(picker->TheWords, 2);
    // For a crossword, Done copies ChosenFlags entries 1 to ListWordCount into SavedChosenFlags,
    // so entry 5 of a four-word list keeps its 7.
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(2));
    QList<int> saved;
    for (int i = 1; i <= 5; ++i)
        saved << Module1.SavedChosenFlags[i];
    QCOMPARE(saved, (QList<int>{1, 0, 1, 0, 7})); // entries past the list are left alone
    // The progress window comes up over the picker, the solved grid's page is loaded unseen.
    QVERIFY(Forms::find<PleaseWait>() && Forms::find<PleaseWait>()->isVisible());
    QVERIFY(Forms::isLoaded<CrossWord>() && !Forms::find<CrossWord>()->isVisible());
    // Until the next tick the picker stays visible under the progress window, and no result window
    // exists yet.
    QVERIFY(picker->isVisible());
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    // The next tick builds: the result window shows and the picker hides, still loaded.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<CrossPrint>() && Forms::find<CrossPrint>()->isVisible(),
                             Waits::kDeadline);
    QVERIFY(Forms::isLoaded<PickWords>() && !picker->isVisible());
}

void TestPickWords::riddleWorksheetTakesAtMost150Words() {
    // A ChosenAnswer is set before the riddle form is reached.
    Module1.ChosenAnswer = "an answer";
    PickWords* picker = openPicker(ActivityKindValue::RiddleWorksheet, numberedList("Many", 151));
    // Choose All has no limit for a riddle worksheet, so all 151 rows end up marked.
    clickButton(picker, "ChooseRandom");
    Module1.ChosenWordCount = -1;
    dialogs->expectMessage(kTooManyForRiddle, "Hey!");
    clickButton(picker, "Command2");
    // Done refuses 151 and leaves the picker as the only visible window, with ChosenWordCount
    // untouched.
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(-1));
    QCOMPARE(visibleWindows(), QStringList{"PickWords"});
    QCOMPARE(markedRows(picker->TheWords).size(), 151);

    // One less is taken.
    clickRow(picker->TheWords, 150);
    // Unmarking row 150 leaves 150 marks, which Done accepts before unloading the picker.
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(150));
    QCOMPARE(visibleWindows(), QStringList{"RiddleForm"});
    QVERIFY(!Forms::isLoaded<PickWords>());
}

// ---- The timer ----

void TestPickWords::noticesWaitForTheWindowToAppear() {
    // Showing the picker opens no dialog. The spaces notice comes on a later tick, and its
    // callback checks that the window is already visible at that moment.
    PickWords* picker = openPicker(ActivityKindValue::WordSearch, numberedList("Numbers", 2));
    QVERIFY(dialogs->calls().isEmpty());
    dialogs->expectMessage(kSpaces, "Notice:", [picker] { QVERIFY(picker->isVisible()); });
    settleNotices(1);
    QCOMPARE(dialogs->calls().size(), 1);
}

void TestPickWords::listLosingEveryWordReturnsToTheMainWindow_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("listName");
    QTest::addRow("word search: spaces, then Oops")
        << 0 << QStringList{QString(18, 'a'), "vanilla ice creams"} << "Long";
    QTest::addRow("crossword") << 1 << QStringList{QString(18, 'a')} << "Long";
    QTest::addRow("riddle worksheet") << 6 << QStringList{"photosynthesis"} << "Long";
    // An empty list, a name matching no list ("No Lists" or "Gone") and a list whose every word is
    // dropped all leave no usable word.
    QTest::addRow("quiz of a list without pairs") << 3 << QStringList{} << "Long";
    QTest::addRow("the entry No Lists") << 4 << QStringList{} << "No Lists";
    QTest::addRow("a list that is not there") << 2 << QStringList{} << "Gone";
}

void TestPickWords::listLosingEveryWordReturnsToTheMainWindow() {
    QFETCH(int, kind);
    QFETCH(QStringList, words);
    QFETCH(QString, listName);
    ListContent list{"Long", {}};
    for (const QString& word : words)
        list.pairs.append({word, "m"});
    Twips::setScreenSizeForTesting(640, 480); // every load of the main window shows its tip: count them

    if (kind == ActivityKindValue::WordSearch)
        dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = nullptr;
    // This callback runs while the Oops notice is open. By then the picker shows a single "No
    // Words" row.
    dialogs->expectMessage(kOops, "Oops!", [&picker] {
        QCOMPARE(rowTexts(picker->TheWords), QStringList{"No Words"});
        // While the notice is open, timers of the picker's interval tick on, and a tick of the picker's
        // own that comes meanwhile does nothing: no second notice, no return yet.
        QTimer other;
        other.setInterval(picker->Timer1->interval());
        other.start();
        QVERIFY(Waits::forTicks(&other, 3));
        // Calling the tick handler directly stands for a tick arriving while the notice is open.
        // The picker must stay loaded and visible.
        picker->Timer1_Timer();
        QVERIFY(Forms::isLoaded<PickWords>());
        QVERIFY(picker->isVisible());
    });
    // Queued after Oops: when the notice closes, the main window loads at the small screen size
    // and shows its tip.
    dialogs->expectMessage(kResolutionTip, "Tip:");
    picker = openPicker(std::int16_t(kind), {numberedList("Other", 2), list}, listName);
    // ListWordCount is 0 right after the load for each of these lists.
    QCOMPARE(Module1.ListWordCount, std::int16_t(0));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<Title>(), Waits::kDeadline);
    QVERIFY(Forms::find<Title>()->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    ticks();
    // No queued expectation is left over, so both the Oops and the tip came exactly once.
    QCOMPARE(dialogs->pending(), 0);
}

void TestPickWords::ticksNeverOverlapWhileANoticeIsOpen() {
    // One list gives both load notices for a word search: "ice cream" loses its blank, and twenty
    // z's are dropped as too long.
    QList<ListContent> lists{{"Mixed", {{"ice cream", "cold"}, {QString(20, 'z'), "long"}, {"cat", "pet"}}}};
    PickWords* picker = nullptr;
    int callsWhileOpen = -1;
    dialogs->expectMessage(kSpaces, "Notice:", [this, &picker, &callsWhileOpen] {
        Waits::dueEvents();
        // The tick forced while the first notice is open must not open the second notice inside
        // it.
        picker->Timer1_Timer(); // a tick that comes while this notice is open
        callsWhileOpen = int(dialogs->calls().size());
    });
    dialogs->expectMessage(kUnusable, "Unusable words", [] { Waits::dueEvents(); });
    picker = openPicker(ActivityKindValue::WordSearch, lists, "Mixed");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->calls().size(), 2, Waits::kDeadline);
    // Only the open notice had been recorded by the time its callback ran, so the forced tick
    // opened nothing.
    QCOMPARE(callsWhileOpen, 1); // no tick ran while the first notice was open
    ticks();
    // After the ticks both notices have come once each, and nothing more.
    QCOMPARE(dialogs->calls().size(), 2);
}

void TestPickWords::noticesComeOnceEach() {
    dialogs->expectMessage(kUnusable, "Unusable words");
    // A riddle worksheet gets no spaces notice. Dropping "photosynthesis" gives the unusable
    // notice, and no later tick repeats it.
    PickWords* picker = openPicker(ActivityKindValue::RiddleWorksheet,
                                   {{"Science", {{"photosynthesis", "m"}, {"cell", "n"}}}}, "Science");
    settleNotices(1);
    QCOMPARE(dialogs->calls().size(), 1);
    QCOMPARE(rowTexts(picker->TheWords), QStringList{"cell"});
    QVERIFY(picker->isVisible());
}

void TestPickWords::moreThan300UsableWords() {
    dialogs->expectMessage(kOverLimit, "Notice:");
    // 305 usable words are cut to the first 300, and the over-limit notice comes.
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Huge", 305));
    QCOMPARE(picker->TheWords->count(), 300);
    QCOMPARE(Module1.ListWordCount, std::int16_t(300));
    // Entry 300 is the 300th word of the list, so the cut keeps the front of the list.
    QCOMPARE(Module1.ListWords[300], QString("word300"));
    QCOMPARE(Module1.ListMeanings[300], QString("meaning 300"));
    QCOMPARE(control<QLabel>(picker, "Label2")->text(),
             QString("This list contains  300 total words that are usable for this activity"));
    settleNotices(1);
    QCOMPARE(dialogs->calls().size(), 1);
    // A quiz sets no Choose All limit, so all 300 rows are marked and Done accepts 300.
    clickButton(picker, "ChooseRandom");
    QCOMPARE(flags(300), firstFlags(300, 300));
    QCOMPARE(label1(picker), QString("Total Words Marked:  300"));
    clickButton(picker, "Command2");
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(300));
}

void TestPickWords::moreThan300WithDroppedWords() {
    ListContent list = numberedList("Huge", 310);
    // pairs[5] is word6, made too long for a word search. It is dropped before the 300 cut.
    list.pairs[5].first = "a word far too long for a word search";
    dialogs->expectMessage(kSpaces, "Notice:");
    dialogs->expectMessage(kUnusable, "Unusable words");
    dialogs->expectMessage(kOverLimit, "Notice:");
    PickWords* picker = openPicker(ActivityKindValue::WordSearch, list);
    QCOMPARE(picker->TheWords->count(), 300);
    QCOMPARE(Module1.ListWords[5], QString("word5"));
    // With word6 gone, entry 6 is word7 and entry 300 is word301, the 300th usable word.
    QCOMPARE(Module1.ListWords[6], QString("word7"));
    QCOMPARE(Module1.ListWords[300], QString("word301"));
    // The three notices come in the order they were queued: spaces, unusable, then over limit.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->calls().size(), 3, Waits::kDeadline);
    ticks();
    QCOMPARE(dialogs->calls().size(), 3);
}

void TestPickWords::exactly300Words() {
    // A list of exactly 300 is not over the limit, so a study sheet with no dropped words shows no
    // notice.
    PickWords* picker = openPicker(ActivityKindValue::StudySheet, numberedList("Full", 300));
    QCOMPARE(picker->TheWords->count(), 300);
    QCOMPARE(Module1.ListWords[300], QString("word300"));
    ticks();
    QVERIFY(dialogs->calls().isEmpty());
}

void TestPickWords::unreadableListFileReturnsToTheMainWindow() {
    Module1.ActivityKind = ActivityKindValue::WordSearch;
    Module1.CurrentListName = "Animals";
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    // A directory named like the list file makes the file unreadable.
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    // The notice is accepted with any text under the title "Error!", and its start is checked from
    // the record afterwards.
    dialogs->expectMessage({}, "Error!");
    Forms::show<PickWords>();
    QVERIFY(dialogs->calls().first().text.startsWith("The vocabulary lists could not be read"));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<Title>(), Waits::kDeadline);
    QVERIFY(!Forms::isLoaded<PickWords>());
    // The failed read leaves the directory in place.
    QVERIFY(QFileInfo(folder->filePath("TheLists.dat")).isDir());
}

// ---- Leaving ----

void TestPickWords::backToMainScreenStopsTheTimer() {
    // The small screen makes each main-window load show a tip, so the dialog count below counts
    // loads.
    Twips::setScreenSizeForTesting(640, 480);
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 3));
    clickRow(picker->TheWords, 0);
    dialogs->expectMessage(kResolutionTip, "Tip:");
    control<QAction>(picker, "Back")->trigger();
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    ticks();
    // A single tip shows that the main window loaded once and that no later tick of the picker
    // reloaded it.
    QCOMPARE(dialogs->calls().size(), 1); // the main window loaded once
}

void TestPickWords::quitEndsTheProgram() {
    PickWords* picker = openPicker(ActivityKindValue::Quiz, numberedList("Numbers", 3));
    control<QAction>(picker, "Quit")->trigger();
    // Quit ends the program and unloads the picker. The ticks that follow open no dialog.
    QVERIFY(Forms::programEnded());
    QVERIFY(!Forms::isLoaded<PickWords>());
    ticks();
    QVERIFY(dialogs->calls().isEmpty());
}

void TestPickWords::bestChoice_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("marked");
    // A single word starts nothing. With two or more words, best mode marks them all, even 60,
    // with no 50-word question.
    QTest::addRow("one word: nothing happens") << 1 << 0;
    QTest::addRow("two words") << 2 << 2;
    QTest::addRow("sixty words, no question") << 60 << 60;
}

void TestPickWords::bestChoice() {
    QFETCH(int, count);
    QFETCH(int, marked);
    // Best mode and a quality value are set beforehand. The ChosenWordCount and SavedChosenFlags
    // sentinels show what BestChoice writes.
    Module1.CrosswordBestMode = 1;
    Module1.CrosswordQuality = 120;
    Module1.ChosenWordCount = -1;
    Module1.SavedChosenFlags.fill(7);
    PickWords* picker = openPicker(ActivityKindValue::Crossword, numberedList("Numbers", count));
    // BestChoice is called directly here rather than by a button.
    picker->BestChoice();
    QCOMPARE(flags(count), firstFlags(marked, count));
    QCOMPARE(markedRows(picker->TheWords).size(), marked);
    // BestChoice sets ChosenWordCount to the number of marked words but leaves SavedChosenFlags as
    // they were, unlike Done for a crossword.
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(marked ? marked : -1));
    QCOMPARE(Module1.SavedChosenFlags[1], std::int16_t(7));
    QVERIFY(Forms::isLoaded<PickWords>());
    if (marked == 0) {
        // Nothing started: the teacher may still mark the word and press "Done".
        ticks();
        QVERIFY(picker->isVisible());
        QVERIFY(!Forms::isLoaded<PleaseWait>());
        QVERIFY(!Forms::isLoaded<CrossPrint>());
        QVERIFY(dialogs->calls().isEmpty());
        return;
    }
    // The build starts without the teacher: progress window, then the result window at the next tick.
    QVERIFY(Forms::find<PleaseWait>() && Forms::find<PleaseWait>()->isVisible());
    QVERIFY(Forms::isLoaded<CrossWord>());
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<CrossPrint>() && Forms::find<CrossPrint>()->isVisible(),
                             Waits::kDeadline);
    // Once the result window shows, the picker is hidden, still loaded, and no dialog has opened.
    QVERIFY(!picker->isVisible());
    QVERIFY(dialogs->calls().isEmpty());
}

void TestPickWords::everyLoadStartsAfresh() {
    dialogs->expectMessage(kSpaces, "Notice:");
    PickWords* picker = openPicker(ActivityKindValue::WordSearch, numberedList("Numbers", 4));
    settleNotices(1);
    clickRow(picker->TheWords, 0);
    clickRow(picker->TheWords, 1);
    // The picker is unloaded with two rows marked. dueEvents lets the unload finish before the
    // next show.
    Forms::unload(picker);
    Waits::dueEvents();
    // Back from the word-search options: the picker loads again.
    dialogs->expectMessage(kSpaces, "Notice:");
    // The new load reads the list again. Its spaces notice is the second one of the test, hence
    // settleNotices(2).
    picker = Forms::show<PickWords>();
    QCOMPARE(rowTexts(picker->TheWords), (QStringList{"word1", "word2", "word3", "word4"}));
    QVERIFY(markedRows(picker->TheWords).isEmpty());
    QCOMPARE(label1(picker), QString("Total words marked: 0"));
    settleNotices(2);
    // Done now refuses for lack of marks, so no mark from the earlier load carried over.
    dialogs->expectMessage(kNothingMarked, "Hey!");
    clickButton(picker, "Command2");
}

QTEST_MAIN(TestPickWords)
#include "tst_pickwords.moc"
