// The crossword's road through the real controls, from "Create a Crossword Puzzle" through both options
// and the word picker to the result window: both ways of choosing the words (with the 50-word question), a
// colour background, the preview, "Remake Puzzle", the orphans message once, a build that gives up, and
// "Quit".
#include "CrosswordChecks.h"
#include "CrosswordRoad.h"
#include "CrosswordTestWords.h"
#include "Waits.h"
#include "platform/RandomSource.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QWindow>

using namespace CrosswordRoad;

namespace {

// The list indexes the accepted puzzle uses (its word order), whatever their order.
QSet<int> wordsOfThePuzzle() {
    QSet<int> used;
    // WorksheetOrder is read from slot 1 up to ChosenWordCount, so slot 0 is never looked at, and
    // a count of 0 gives an empty set; the set drops the order, so only membership is compared.
    for (int p = 1; p <= Module1.ChosenWordCount; ++p)
        used.insert(Module1.WorksheetOrder[std::size_t(p)]);
    return used;
}

// "cat" and "tack" share c, a and t, while "moon" has none of those letters and so can never cross
// either of them; "noon" gives "moon" a partner through o and n.
const QList<QPair<QString, QString>> kCatTackMoon = {
    {"cat", "a pet"}, {"tack", "a small nail"}, {"moon", "shines at night"}};
const QList<QPair<QString, QString>> kNoon = {{"noon", "the middle of the day"}};

// 25 words of the letters a to m and 25 of n to z.
QList<QPair<QString, QString>> twoAlphabetList() {
    // Each word's clue is built from the word itself, so no two clues are alike.
    QList<QPair<QString, QString>> list;
    for (const QString& word : twoAlphabetWords(7))
        list.append({word, "a clue for " + word});
    return list;
}

QSet<int> savedMarks() {
    // SavedChosenFlags is read from index 1 up to ListWordCount, and only the value 1 counts as a
    // mark, so slot 0 and any other value are ignored.
    QSet<int> marked;
    for (int i = 1; i <= Module1.ListWordCount; ++i)
        if (Module1.SavedChosenFlags[std::size_t(i)] == 1)
            marked.insert(i);
    return marked;
}

// Every letter of the solved grid is a shown square of the empty grid, and the other way round; every
// clue number stands on a square of the empty grid.
void checkPagesAgree(CrossPrint* result) {
    CrossWord* solved = Forms::find<CrossWord>();
    NewCross1* empty = Forms::find<NewCross1>();
    // Both grid pages must be loaded; the comparisons below dereference them.
    QVERIFY(solved && empty);
    // The solved page and the empty page must show exactly the same squares, and a grid with no
    // squares at all would pass that trivially, hence the next check.
    QCOMPARE(shownSquares(empty), shownSquares(solved));
    QVERIFY(!shownSquares(solved).isEmpty());
    const CrosswordResult& r = result->Result();
    // The pages hold a 37 by 29 grid in one flat Square array, row after row: x = 2, y = 3 gives
    // index 1 + 37 * 2 = 75.
    for (int x = 1; x <= 37; ++x)
        for (int y = 1; y <= 29; ++y) {
            const std::size_t index = std::size_t((x - 1) + 37 * (y - 1));
            // The solved page shows the result's letter where it has one and nothing elsewhere;
            // LetterGrid is indexed from 1 like x and y.
            QCOMPARE(solved->Square[index]->text(),
                     r.hasLetter(x, y) ? QString(r.LetterGrid[std::size_t(x)][std::size_t(y)]) : QString());
            const int number = r.ClueNumberGrid[std::size_t(x)][std::size_t(y)];
            // The empty page shows only clue numbers, each with one leading blank (number 7 reads
            // " 7"), and an empty square where the number is 0 or less.
            QCOMPARE(empty->Square[index]->text(), number > 0 ? QString(" %1").arg(number) : QString());
        }
}

} // namespace

// Each slot drives the real forms through the shared road helpers; init runs before every slot, so
// each starts from the same seven lists and the same shortened timers.
class TestCrosswordRoad : public WindowTestCase {
    Q_OBJECT
private:
    void writeLists();

private slots:
    void init();
    void bestPuzzleRoad();
    void ownChoiceRoad();
    void fiftyWordQuestion_data();
    void fiftyWordQuestion();
    void colourBackground();
    void previewAndBack();
    void remakeFromTheSameMarks();
    void orphansMessageOnce();
    void orphansMessageExactlyWhenAWordStandsAlone_data();
    void orphansMessageExactlyWhenAWordStandsAlone();
    void failedBuild();
    void successAfterAFailure();
    void quitEndsTheProgram();
};

void TestCrosswordRoad::init() {
    WindowTestCase::init();
    // The base setup runs first, then the timers are shortened, and only then is the list file
    // written for the forms to read.
    shortenTimers();
    writeLists();
}

void TestCrosswordRoad::writeLists() {
    QList<QPair<QString, QString>> many;
    // Fifty-five words, five more than the fifty that the picker's random choice offers to mark.
    for (int i = 1; i <= 55; ++i)
        many.append({QString("farm%1").arg(i), QString("meaning %1").arg(i)});
    // Seven named lists in one file: Farm Animals for the ordinary roads, the lonely lists for
    // orphans and a failing build, Many Words for the fifty-word question, and the rest for the
    // orphans table.
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", kFarm},
                                                      {"Lonely Pair", lonelyWords(2, 5)},
                                                      {"Lonely Forty", lonelyWords(40, 17)},
                                                      {"Many Words", many},
                                                      {"Cat Tack Moon", kCatTackMoon},
                                                      {"Cat Tack Moon Noon", kCatTackMoon + kNoon},
                                                      {"Two Alphabets", twoAlphabetList()}}));
}

void TestCrosswordRoad::bestPuzzleRoad() {
    CrossOption1* options = openOptions("Farm Animals");
    QVERIFY(options && options->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    // Opening the options already sets the sheet title from the list name plus " Crossword".
    QCOMPARE(Module1.WorksheetTitle, QString("Farm Animals Crossword"));
    // The End key takes the quality to its top, read back as 200; the first options window is
    // unloaded once the choice window shows.
    CrossOption2* choice = chooseQuality(options, {Qt::Key_End});
    QVERIFY(choice && choice->isVisible());
    QVERIFY(!Forms::isLoaded<CrossOption1>());
    QCOMPARE(Module1.CrosswordQuality, std::int16_t(200));

    // "Make Best Puzzle": the picker marks every word, the progress window shows, the grid page is loaded.
    clickButton(choice, "Command1");
    QVERIFY(!Forms::isLoaded<CrossOption2>());
    // "Make Best Puzzle" sets the best mode to 1 and marks every word of the list, so the chosen
    // count equals the size of kFarm.
    QCOMPARE(Module1.CrosswordBestMode, std::int16_t(1));
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(kFarm.size()));
    PleaseWait* wait = Forms::find<PleaseWait>();
    QVERIFY(wait && wait->isVisible());
    // The progress bar runs up to the chosen quality, here 200.
    QCOMPARE(wait->ProgressBar1->maximum(), 200);
    QVERIFY(Forms::isLoaded<CrossWord>() && !Forms::find<CrossWord>()->isVisible());

    CrossPrint* result = waitForResult();
    QVERIFY(result);
    QCOMPARE(result->windowTitle(), QString("Success!"));
    // On success the progress window is hidden but stays loaded, while the word picker is
    // unloaded.
    QVERIFY(!wait->isVisible());
    QVERIFY(Forms::isLoaded<PleaseWait>());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(!Forms::find<CrossWord>()->isVisible());
    QVERIFY(Forms::isLoaded<NewCross1>() && !Forms::find<NewCross1>()->isVisible());
    QVERIFY(Forms::isLoaded<CrossWordFill>() && !Forms::find<CrossWordFill>()->isVisible());
    // The result window opens on the first colour option, with Command4 hidden.
    QVERIFY(result->Coloroption[0]->isChecked());
    QVERIFY(result->Command4->isHidden());
    checkPagesAgree(result);

    // The clue boxes and the total, as the numbering wrote them.
    CrossWordFill* fill = Forms::find<CrossWordFill>();
    // The across box starts with one blank (checked next), which mid(1) drops before the split;
    // the down box has none.
    const QStringList across = fill->ClueBox->Text().mid(1).trimmed().split('\n', Qt::SkipEmptyParts);
    const QStringList down = fill->ClueBox2->Text().split('\n', Qt::SkipEmptyParts);
    QVERIFY(fill->ClueBox->Text().startsWith(' '));
    // The caret sits just after that leading blank.
    QCOMPARE(fill->ClueBox->SelStart(), 1);
    // The total counts the clue lines of both boxes, with two blanks after the colon: 6 across and
    // 5 down would read "Total words used for this puzzle:  11".
    QCOMPARE(result->WordsUsedLabel->text(),
             QString("Total words used for this puzzle:  %1").arg(across.size() + down.size()));
    // The best-puzzle road raises no dialog at all, not even the orphans message.
    QVERIFY(dialogs->calls().isEmpty());
}

void TestCrosswordRoad::ownChoiceRoad() {
    CrossPrint* result = ownChoice("Farm Animals", {"cow", "goat", "horse", "tractor", "rooster"});
    QVERIFY(result);
    QCOMPARE(Module1.CrosswordBestMode, std::int16_t(0));
    // Picking words yourself sets the best mode to 0; the quality read back here is 120, against
    // 200 after the End key.
    QCOMPARE(Module1.CrosswordQuality, std::int16_t(120));
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(5));
    // The five farm words sit at list positions 1, 4, 5, 9 and 12, and "Done" saves exactly those
    // marks, each of which lands in the puzzle.
    QCOMPARE(savedMarks(), (QSet<int>{1, 4, 5, 9, 12}));
    QCOMPARE(wordsOfThePuzzle(), (QSet<int>{1, 4, 5, 9, 12}));
    checkPagesAgree(result);
    QVERIFY(!Forms::isLoaded<PickWords>());
}

void TestCrosswordRoad::fiftyWordQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::addRow("yes: the first fifty") << true;
    QTest::addRow("no: nothing marked") << false;
}

void TestCrosswordRoad::fiftyWordQuestion() {
    QFETCH(bool, yes);
    // Command2 of the choice window opens the word picker, unlike Command1, which builds straight
    // away.
    CrossOption2* choice = chooseQuality(openOptions("Many Words"));
    QVERIFY(choice);
    clickButton(choice, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    // Choosing at random in a list of more than fifty words asks whether to mark fifty; only a yes
    // is followed by the tip.
    dialogs->expectYesNo(yes ? Answer::Yes : Answer::No, kFiftyWords, "Crossword Words");
    if (yes)
        dialogs->expectMessage(kFiftyTip, "Tip");
    clickButton(picker, "ChooseRandom");
    // A yes marks fifty words and a no marks none.
    QCOMPARE(picker->TheWords->selectedItems().size(), yes ? 50 : 0);
    if (!yes) {
        // With nothing marked, Command2 of the picker only warns: the picker stays and no progress
        // window is loaded.
        dialogs->expectMessage("You need to mark some words first!", "Hey!");
        clickButton(picker, "Command2");
        QVERIFY(picker->isVisible());
        QVERIFY(!Forms::isLoaded<PleaseWait>());
        return;
    }
    clickButton(picker, "Command2");
    CrossPrint* result = waitForResult();
    QVERIFY(result);
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(50));
    // A yes marks list indexes 1 to 50, the first fifty in list order, and every one of them goes
    // into the puzzle.
    QSet<int> first50;
    for (int i = 1; i <= 50; ++i)
        first50.insert(i);
    QCOMPARE(savedMarks(), first50);
    QCOMPARE(wordsOfThePuzzle(), first50);
}

void TestCrosswordRoad::colourBackground() {
    CrossPrint* result = bestPuzzle("Farm Animals");
    QVERIFY(result);
    // The fourth colour option stores 4 and paints both grid pages and the clue page's shapes
    // blue, while the clue page's own background stays white.
    clickButton(result, "Coloroption_4");
    QCOMPARE(result->BackgroundChoice, std::int16_t(4));
    QCOMPARE(Forms::find<CrossWord>()->backgroundColor(), QColor(0, 0, 255));
    QCOMPARE(Forms::find<NewCross1>()->backgroundColor(), QColor(0, 0, 255));
    QCOMPARE(Forms::find<CrossWordFill>()->shapeColor(), QColor(0, 0, 255));
    QCOMPARE(Forms::find<CrossWordFill>()->backgroundColor(), QColor(Qt::white));
    // Back to no colour: white again.
    QTest::mouseClick(result->ColorLabel[0], Qt::LeftButton);
    QVERIFY(result->Coloroption[0]->isChecked());
    QCOMPARE(Forms::find<CrossWord>()->backgroundColor(), QColor(Qt::white));
    QCOMPARE(Forms::find<NewCross1>()->backgroundColor(), QColor(Qt::white));
    QCOMPARE(Forms::find<CrossWordFill>()->shapeColor(), QColor(Qt::white));
}

void TestCrosswordRoad::previewAndBack() {
    CrossPrint* result = ownChoice("Farm Animals", {"cow", "goat", "horse", "tractor", "rooster", "barn"});
    QVERIFY(result);
    // Command1 shows the solved page maximized, with the result window still up behind it.
    clickButton(result, "Command1");
    CrossWord* preview = Forms::find<CrossWord>();
    QVERIFY(preview->isVisible());
    QVERIFY(preview->windowState() & Qt::WindowMaximized);
    QVERIFY(result->isVisible());
    // Every letter on the screen.
    const QRect screen(0, 0, 800, 600);
    for (int index : shownSquares(preview))
        QVERIFY2(screen.contains(preview->Square[std::size_t(index)]->geometry()),
                 qPrintable(QString("square %1").arg(index)));
    // Any key, here A, hides the preview but leaves its form loaded.
    QTest::keyClick(preview, Qt::Key_A);
    QVERIFY(preview->isHidden());
    QVERIFY(result->isVisible());
    QVERIFY(Forms::isLoaded<CrossWord>());
    // Back in the result window, which stays as it was.
    QVERIFY(Driving::activate(result));
    QVERIFY(dialogs->calls().isEmpty());
}

void TestCrosswordRoad::remakeFromTheSameMarks() {
    // "duck" shares no letter with the others: it stands alone in every puzzle of these words, and each
    // result window says so once.
    dialogs->expectMessage(kOrphans, "Puzzle Made");
    dialogs->expectMessage(kOrphans, "Puzzle Made");
    CrossPrint* first = ownChoice("Farm Animals", {"hen", "pig", "sheep", "duck", "farmer"});
    QVERIFY(first);
    const QSet<int> marked{2, 3, 6, 7, 10};
    QCOMPARE(wordsOfThePuzzle(), marked);
    // A colour is chosen before remaking, to show that the new result window starts again from the
    // first option.
    clickButton(first, "Coloroption_2");
    // A QPointer turns null if the old page is deleted, so the comparison below never reads a
    // dangling pointer.
    QPointer<CrossWord> oldPage = Forms::find<CrossWord>();
    // Whatever the marks are now, the remake starts from those "Done" saved.
    Module1.ChosenFlags.fill(1);

    // Command6 unloads the result window and all three grid pages, sets RemakePending and shows
    // the progress window starting from 0.
    clickButton(first, "Command6");
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(Module1.RemakePending);
    PleaseWait* wait = Forms::find<PleaseWait>();
    QVERIFY(wait && wait->isVisible());
    QCOMPARE(wait->ProgressBar1->value(), 0);
    QVERIFY(!Forms::isLoaded<CrossWord>() && !Forms::isLoaded<NewCross1>() &&
            !Forms::isLoaded<CrossWordFill>());

    // The new result window must differ from the first; only the addresses are compared.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<CrossPrint>() && Forms::find<CrossPrint>() != first,
                             Waits::kDeadline);
    CrossPrint* again = waitForResult();
    QVERIFY(again);
    QTRY_VERIFY_WITH_TIMEOUT(!wait->isVisible(), Waits::kDeadline);
    // The pending flag is cleared once the remade puzzle is shown, and the same five words are
    // used again.
    QVERIFY(!Module1.RemakePending);
    QCOMPARE(wordsOfThePuzzle(), marked);
    QVERIFY(again->Coloroption[0]->isChecked());
    QCOMPARE(Forms::find<CrossWord>()->backgroundColor(), QColor(Qt::white));
    QVERIFY(Forms::find<CrossWord>() != oldPage.data());
    checkPagesAgree(again);
    // Both expected orphans messages must have been consumed before the slot ends.
    QVERIFY(QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline));
}

void TestCrosswordRoad::orphansMessageOnce() {
    dialogs->expectMessage(kOrphans, "Puzzle Made");
    // The Home key takes the quality to its lowest end, the opposite of the End key in
    // bestPuzzleRoad.
    CrossPrint* result = ownChoice("Lonely Pair", {"aaaaa", "bbbbb"}, {Qt::Key_Home});
    QVERIFY(result);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->calls().size(), 1, Waits::kDeadline);
    // Once the message has been shown, the orphans flag is cleared, which is what keeps a later
    // activation quiet.
    QVERIFY(!Module1.PuzzleHasOrphans);
    // Both words are in the puzzle, and neither crosses the other.
    QCOMPARE(wordsOfThePuzzle(), (QSet<int>{1, 2}));
    // Two five-letter words with no shared square give 5 + 5 = 10 shown squares.
    QCOMPARE(shownSquares(Forms::find<CrossWord>()).size(), 10);
    // Back from the preview: no second message.
    clickButton(result, "Command1");
    QTest::mouseClick(Forms::find<CrossWord>(), Qt::LeftButton);
    // Returning from the preview runs the result window's activation again; with the flag cleared,
    // the message count stays at 1.
    QVERIFY(Driving::activate(result)); // its activation handler has run
    Waits::dueEvents();
    QCOMPARE(dialogs->calls().size(), 1);
}

// Puzzle after puzzle, each closed for the next: the message comes exactly when a word of the accepted puzzle
// shares no square with another ("moon" never meets "cat" or "tack").
void TestCrosswordRoad::orphansMessageExactlyWhenAWordStandsAlone_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("outcomes"); // "always", "never" or "both"
    // "always": no seed may build this puzzle without the message, since "moon" can cross nothing.
    QTest::addRow("cat, tack, moon") << "Cat Tack Moon" << QStringList{"cat", "tack", "moon"} << "always";
    // Two pairs that never meet each other, but no word alone.
    QTest::addRow("cat, tack, moon, noon")
        << "Cat Tack Moon Noon" << QStringList{"cat", "tack", "moon", "noon"} << "never";
    QTest::addRow("farm words") << "Farm Animals" << QStringList{"cow", "goat", "horse", "tractor", "rooster"}
                                << "never";
    // A word alone in its puzzle has nothing to cross.
    QTest::addRow("one word") << "Farm Animals" << QStringList{"tractor"} << "never";
    QStringList twoAlphabets;
    for (const auto& [word, clue] : twoAlphabetList())
        twoAlphabets << word;
    // All fifty words of the list, marked together.
    QTest::addRow("two alphabets, 50 words") << "Two Alphabets" << twoAlphabets << "both";
}

void TestCrosswordRoad::orphansMessageExactlyWhenAWordStandsAlone() {
    QFETCH(QString, list);
    QFETCH(QStringList, marked);
    QFETCH(QString, outcomes);
    int withMessage = 0, without = 0;
    // Twelve seeds, each giving one full build that is checked and then closed before the next
    // starts.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        RandomSource::global().setSeed(seed);
        ownChoice(list, marked, {}, false);
        QVERIFY(QTest::qWaitFor(
            [] { return Forms::isLoaded<CrossPrint>() && Forms::find<CrossPrint>()->isVisible(); },
            Waits::kDeadline));
        CrossPrint* result = Forms::find<CrossPrint>();
        // Its first activation shows the message when it is due.
        QVERIFY(QTest::qWaitForWindowActive(result, Waits::kDeadline));
        CrosswordInput input;
        input.listWords = Module1.ListWords;
        // Every marked word must be placed, so an orphan never comes from a word that was left
        // out.
        QCOMPARE(placedWords(input, result->Result()).size(), std::size_t(marked.size()));
        const QStringList alone = wordsStandingAlone(input, result->Result());
        // The message is expected exactly when at least one placed word shares no square with
        // another, and then only once.
        const QStringList expected = alone.isEmpty() ? QStringList{} : QStringList{kOrphans};
        QVERIFY2(dialogs->messageTexts() == expected,
                 qPrintable(QString("seed %1, alone: %2, messages: %3")
                                .arg(seed)
                                .arg(alone.join(", "), dialogs->messageTexts().join(" / "))));
        ++(alone.isEmpty() ? without : withMessage);
        // The recorded dialogs are cleared so that each seed is judged on its own messages.
        dialogs->clear();
        // Closing the result window returns to the title window.
        result->windowHandle()->close();
        QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    }
    // For "never", withMessage must stay 0; for "always", without must stay 0; for "both", each
    // outcome needs at least one seed.
    QCOMPARE(withMessage > 0, outcomes != "never");
    QCOMPARE(without > 0, outcomes != "always");
}

void TestCrosswordRoad::failedBuild() {
    QStringList all;
    for (const auto& [word, meaning] : lonelyWords(40, 17))
        all << word;
    // Forty lonely words at the lowest quality must fail; the final false leaves the wait for a
    // result to the slot itself.
    ownChoice("Lonely Forty", all, {Qt::Key_Home}, false);
    PleaseWait* wait = Forms::find<PleaseWait>();
    QVERIFY(wait);
    // The OK button of the progress window appearing marks the failure.
    QTRY_VERIFY_WITH_TIMEOUT(wait->Command1->isVisible(), Waits::kDeadline);
    // The failure text and its OK; the bar is gone, and no result window ever showed.
    QCOMPARE(wait->Label1->text(), kFailure);
    QVERIFY(wait->ProgressBar1->isHidden());
    QVERIFY(wait->isVisible());
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(!Forms::isLoaded<CrossWord>());
    QVERIFY(!Forms::isLoaded<CrossWordFill>());
    // The picker stays loaded but hidden after a failed build.
    QVERIFY(Forms::isLoaded<PickWords>() && !Forms::find<PickWords>()->isVisible());
    // The picker's next ticks would start another build.
    QVERIFY(Waits::forTicks(Forms::find<PickWords>()->Timer1, 3));
    QVERIFY(!Forms::isLoaded<CrossPrint>());

    // OK returns to the title window and unloads both the progress window and the picker without
    // ending the program.
    clickButton(wait, "Command1");
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    QVERIFY(!Forms::isLoaded<PleaseWait>());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(!Forms::programEnded());
    QVERIFY(dialogs->calls().isEmpty());
}

void TestCrosswordRoad::successAfterAFailure() {
    QStringList all;
    for (const auto& [word, meaning] : lonelyWords(40, 17))
        all << word;
    ownChoice("Lonely Forty", all, {Qt::Key_Home}, false);
    // The same failing build as failedBuild, acknowledged with OK before the next puzzle.
    QTRY_VERIFY_WITH_TIMEOUT(
        Forms::isLoaded<PleaseWait>() && Forms::find<PleaseWait>()->Command1->isVisible(), Waits::kDeadline);
    clickButton(Forms::find<PleaseWait>(), "Command1");
    CrossPrint* result = bestPuzzle("Farm Animals");
    QVERIFY(result);
    Waits::dueEvents();
    QVERIFY(result->isVisible());
    QVERIFY(!Forms::find<PleaseWait>()->isVisible());
    // The window itself is hidden, so the bar is checked as not hidden within its window: the
    // failure's hiding of the bar has been undone.
    QVERIFY(Forms::find<PleaseWait>()->ProgressBar1->isVisible() ||
            Forms::find<PleaseWait>()->ProgressBar1->isVisibleTo(Forms::find<PleaseWait>()));
    // The label is back to its waiting text instead of the failure text.
    QCOMPARE(Forms::find<PleaseWait>()->Label1->text(), PleaseWait::kWaitingText);
}

void TestCrosswordRoad::quitEndsTheProgram() {
    CrossPrint* result = bestPuzzle("Farm Animals");
    QVERIFY(result);
    // Command3 ends the program and unloads both the result window and the solved page.
    clickButton(result, "Command3");
    QVERIFY(Forms::programEnded());
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(!Forms::isLoaded<CrossWord>());
}

QTEST_MAIN(TestCrosswordRoad)
#include "tst_crosswordroad.moc"
