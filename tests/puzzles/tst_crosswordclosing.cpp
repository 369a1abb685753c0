// Closing the crossword's windows with their title-bar buttons. The preview page only hides, as a click on it
// does, so the puzzle stays whole for the next preview and for the worksheet; the result window, closed at
// any moment, takes the crossword's other windows with it and leaves the teacher at the main window.
#include "CrosswordRoad.h"
#include "DocumentDump.h"
#include "Waits.h"
#include "editor/AddPic.h"
#include "editor/WorksheetEditor.h"

#include <QDir>
#include <QMap>
#include <QWindow>

using namespace CrosswordRoad;

namespace {

const QStringList kMarked = {"cow", "goat", "horse", "tractor", "rooster", "barn"};

// The title-bar button goes through the platform window, as the window manager's close does; close() is
// the widget's own way to the same close event.
enum class CloseBy { TitleBar, CloseCall };

void closeWindow(QWidget* window, CloseBy how) {
    if (how == CloseBy::TitleBar)
        window->windowHandle()->close();
    else
        window->close();
}

// What the preview page shows: the caption of every shown square, by index.
QMap<int, QString> previewLetters() {
    QMap<int, QString> letters;
    CrossWord* page = Forms::find<CrossWord>();
    for (int index : shownSquares(page))
        letters[index] = page->Square[std::size_t(index)]->text();
    return letters;
}

// The result window once it is on the screen; with `firstTick`, once its first tick has also hidden the
// progress window and unloaded the word picker.
CrossPrint* resultWindow(bool firstTick) {
    const bool came = QTest::qWaitFor(
        [firstTick] {
            CrossPrint* result = Forms::find<CrossPrint>();
            return result && result->isVisible() &&
                   (!firstTick || (!Forms::isLoaded<PickWords>() && Forms::find<PleaseWait>()->isHidden()));
        },
        Waits::kDeadline);
    return came ? Forms::find<CrossPrint>() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(CloseBy)

class TestCrosswordClosing : public WindowTestCase {
    Q_OBJECT
private:
    CrossPrint* ownPuzzle(bool firstTick = true);
    CrossPrint* bestPuzzleFirstTick(bool firstTick);

private slots:
    void init();
    void closedPreviewKeepsThePuzzle_data();
    void closedPreviewKeepsThePuzzle();
    void closingThePageWhileItsPictureIsTakenChangesNothing_data();
    void closingThePageWhileItsPictureIsTakenChangesNothing();
    void closedResultWindowLeavesOnlyTheMainWindow_data();
    void closedResultWindowLeavesOnlyTheMainWindow();
};

void TestCrosswordClosing::init() {
    WindowTestCase::init();
    shortenTimers();
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", kFarm}}));
    QImage sun(64, 48, QImage::Format_RGB32);
    sun.fill(Qt::yellow);
    QVERIFY(QDir(folder->path()).mkpath("clipart"));
    QVERIFY(sun.save(folder->filePath("clipart/sun.bmp"), "BMP"));
}

CrossPrint* TestCrosswordClosing::ownPuzzle(bool firstTick) {
    ownChoice("Farm Animals", kMarked, {}, false);
    return resultWindow(firstTick);
}

CrossPrint* TestCrosswordClosing::bestPuzzleFirstTick(bool firstTick) {
    CrossOption2* choice = chooseQuality(openOptions("Farm Animals"));
    if (!choice)
        return nullptr;
    clickButton(choice, "Command1");
    return resultWindow(firstTick);
}

void TestCrosswordClosing::closedPreviewKeepsThePuzzle_data() {
    QTest::addColumn<CloseBy>("how");
    QTest::addRow("title-bar button") << CloseBy::TitleBar;
    QTest::addRow("close()") << CloseBy::CloseCall;
}

void TestCrosswordClosing::closedPreviewKeepsThePuzzle() {
    QFETCH(CloseBy, how);
    CrossPrint* result = ownPuzzle();
    QVERIFY(result);
    const QMap<int, QString> letters = previewLetters();
    QVERIFY(letters.size() >= 10);

    for (int round = 0; round < 2; ++round) {
        clickButton(result, "Command1");
        QPointer<CrossWord> preview = Forms::find<CrossWord>();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(previewLetters(), letters);
        closeWindow(preview, how);
        // Hidden as a click would hide it: still loaded, with its squares.
        QVERIFY(preview && preview->isHidden());
        QCOMPARE(Forms::find<CrossWord>(), preview.data());
        Waits::dueEvents();
        QVERIFY(preview);
        QVERIFY(result->isVisible());
        QVERIFY(!Forms::programEnded());
    }

    // "Edit as Worksheet" still makes both grids.
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(kAllDone, "All done!");
    clickButton(result, "Command5");
    QVERIFY(QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline));
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    QVERIFY(sheet);
    const QList<QImage> key = picturesOf(sheet->Editor->AnswerBox1);
    QCOMPARE(key.size(), 1);
    QVERIFY(!key[0].isNull());
    QCOMPARE(picturesOf(sheet->Editor->QuizBox).size(), 1);
    QCOMPARE(previewLetters(), letters);
}

void TestCrosswordClosing::closingThePageWhileItsPictureIsTakenChangesNothing_data() {
    QTest::addColumn<bool>("answerPage");
    QTest::addRow("the puzzle's page") << false;
    QTest::addRow("the answer key's page") << true;
}

void TestCrosswordClosing::closingThePageWhileItsPictureIsTakenChangesNothing() {
    QFETCH(bool, answerPage);
    CrossPrint* result = ownPuzzle();
    QVERIFY(result);
    CrosswordTiming::intervals().captureTick = 300;
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(kAllDone, "All done!");
    clickButton(result, "Command5");
    // The page is up and about to be taken.
    auto page = [answerPage]() -> GridPage* {
        if (answerPage)
            return Forms::find<CrossWord>();
        return Forms::find<NewCross1>();
    };
    QVERIFY(QTest::qWaitFor([&page] { return page() && page()->isVisible() && page()->Timer1->isActive(); },
                            Waits::kDeadline));
    GridPage* taken = page();
    closeWindow(taken, CloseBy::TitleBar);
    QVERIFY(Forms::isLoaded(taken) && taken->isVisible());
    QVERIFY(QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline));
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    QVERIFY(sheet && sheet->isVisible());
    for (RichTextDocument* document : {sheet->Editor->QuizBox, sheet->Editor->AnswerBox1}) {
        const QList<QImage> pictures = picturesOf(document);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(!pictures[0].isNull());
    }
    QVERIFY(!Forms::programEnded());
}

void TestCrosswordClosing::closedResultWindowLeavesOnlyTheMainWindow_data() {
    QTest::addColumn<QString>("moment");
    QTest::addRow("before its first tick") << "before";
    QTest::addRow("before its first tick, best puzzle") << "before, best";
    QTest::addRow("after its first tick") << "after";
    QTest::addRow("with the preview open") << "preview";
    QTest::addRow("with the picture chooser open") << "chooser";
    QTest::addRow("after a remake, before its first tick") << "remake, before";
    QTest::addRow("after a remake and its first tick") << "remake, after";
}

void TestCrosswordClosing::closedResultWindowLeavesOnlyTheMainWindow() {
    QFETCH(QString, moment);
    const bool beforeTick = moment.startsWith("before") || moment.endsWith("before");
    const bool remake = moment.startsWith("remake");
    // Where the moment is before the first tick, a tick that cannot come during the test.
    const int noTick = 600000;
    CrosswordTiming::intervals().resultTick = beforeTick && !remake ? noTick : 20;
    CrossPrint* result =
        moment == "before, best" ? bestPuzzleFirstTick(false) : ownPuzzle(!beforeTick || remake);
    QVERIFY(result);
    if (remake) {
        CrosswordTiming::intervals().resultTick = beforeTick ? noTick : 20;
        clickButton(result, "Command6");
        QVERIFY(QTest::qWaitFor(
            [result] {
                CrossPrint* again = Forms::find<CrossPrint>();
                return again && again != result && again->isVisible();
            },
            Waits::kDeadline));
        result = resultWindow(!beforeTick);
        QVERIFY(result);
    }
    // Before the tick the progress window is still up (and, on the first build, the picker loaded behind it).
    QCOMPARE(Forms::find<PleaseWait>()->isVisible(), beforeTick);
    QCOMPARE(Forms::isLoaded<PickWords>(), beforeTick && !remake);
    if (moment == "preview") {
        clickButton(result, "Command1");
        QVERIFY(Forms::find<CrossWord>()->isVisible());
    }
    if (moment == "chooser") {
        clickButton(result, "Coloroption_8");
        clickButton(result, "Command4");
        QVERIFY(Forms::isLoaded<AddPic>() && Forms::find<AddPic>()->isVisible());
    }

    closeWindow(result, CloseBy::TitleBar);
    QVERIFY(!Forms::programEnded());
    Title* title = Forms::find<Title>();
    QVERIFY(title && title->isVisible());
    QVERIFY(QTest::qWaitFor([] { return !Forms::isLoaded<AddPic>(); }, Waits::kDeadline));
    Waits::dueEvents();
    QVERIFY(!Forms::programEnded());
    QCOMPARE(Driving::visibleWindows(), QStringList{"Title"});
    QVERIFY(!Forms::isLoaded<CrossPrint>());
    QVERIFY(!Forms::isLoaded<PleaseWait>());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(!Forms::isLoaded<CrossWord>());
    QVERIFY(!Forms::isLoaded<NewCross1>());
    QVERIFY(!Forms::isLoaded<CrossWordFill>());

    // Nothing left over stands in the way of the next crossword.
    CrosswordTiming::intervals().resultTick = 20;
    CrossPrint* next = bestPuzzleFirstTick(true);
    QVERIFY(next);
    QVERIFY(Forms::find<PleaseWait>()->isHidden());
    QVERIFY(!shownSquares(Forms::find<CrossWord>()).isEmpty());
}

QTEST_MAIN(TestCrosswordClosing)
#include "tst_crosswordclosing.moc"
