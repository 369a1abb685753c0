// The crossword's result window on its own: its texts, the background of the three grid pages by option
// and by label, "Choose picture..." only for the picture, the preview's squares, and the layouts
// "Edit as Worksheet" gives both grids, with and without autosizing, on the 800 x 600 screen.
#include "CrosswordRoad.h"
#include "Waits.h"
#include "editor/AddPic.h"
#include "editor/WorksheetEditor.h"

#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextImageFormat>

using namespace CrosswordRoad;
using namespace CrosswordLayout;

namespace {

// Nine captions indexed 0 to 8, matching the widgets ColorLabel_i and Coloroption_i; index 8 is
// the picture choice and has no entry in kColours.
const QStringList kLabels = {
    "No Color", "Black", "Grey", "Green", "Blue", "Red", "Yellow", "Purple", "Add Background Graphic"};
// One colour for each caption index from 0 to 7, compared with the pages' colours after a choice;
// the picture index 8 is never looked up here, so only indexes below 8 are valid.
const QList<QColor> kColours = {QColor(255, 255, 255), QColor(0, 0, 0),    QColor(192, 192, 192),
                                QColor(0, 192, 0),     QColor(0, 0, 255),  QColor(255, 128, 128),
                                QColor(255, 255, 128), QColor(255, 0, 255)};

// The fill of the clip-art picture made in init; the picture test looks for it in the page pixmaps
// and in the worksheet's grid image.
const QColor kSun(255, 160, 0);

// Selects background `index` either by clicking its label or by clicking its radio button, so each
// test can show that both routes lead to the same state.
void choose(CrossPrint* result, int index, bool byLabel) {
    if (byLabel)
        QTest::mouseClick(result->ColorLabel[std::size_t(index)], Qt::LeftButton);
    else
        clickButton(result, QString("Coloroption_%1").arg(index));
}

} // namespace

// Each slot builds a fresh result window through result(), after init has written the word list it
// reads.
class TestCrossPrint : public WindowTestCase {
    Q_OBJECT
private:
    // Builds the puzzle from six farm words and returns its result window, or null when none
    // appears, which is why every caller checks it with QVERIFY first.
    CrossPrint* result();

private slots:
    void init();
    void texts();
    void backgroundColour_data();
    void backgroundColour();
    void pictureBackground_data();
    void pictureBackground();
    void choosePictureServesTheCrossword();
    void choosePictureAfterARemakeInsertsNothing();
    void previewSquares();
    void editAsWorksheetLayouts_data();
    void editAsWorksheetLayouts();
    void firstTickClosesTheProgressWindow();
    void designIntervals();
};

// The base init runs first; shortening the timers lets the tick chain finish within the waits, and
// the list file must exist before result() opens it.
void TestCrossPrint::init() {
    WindowTestCase::init();
    shortenTimers();
    folder->writeLines("TheLists.dat", listFileLines({{"Farm Animals", kFarm}}));
    // A picture for "Choose picture...", in the clip-art folder the chooser starts in.
    QImage sun(64, 48, QImage::Format_RGB32);
    sun.fill(kSun);
    // The clipart folder is created before the save, because QImage::save does not create missing
    // directories.
    QVERIFY(QDir(folder->path()).mkpath("clipart"));
    QVERIFY(sun.save(folder->filePath("clipart/sun.bmp"), "BMP"));
}

CrossPrint* TestCrossPrint::result() {
    return ownChoice("Farm Animals", {"cow", "goat", "horse", "tractor", "rooster", "barn"});
}

void TestCrossPrint::texts() {
    CrossPrint* window = result();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Success!"));
    QCOMPARE(control<QGroupBox>(window, "Frame1")->title(), QString("Puzzle Background"));
    // Runs over all nine captions, including the picture entry at index 8.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(control<ClickableLabel>(window, QString("ColorLabel_%1").arg(i))->text(), kLabels[i]);
        QVERIFY(control<QRadioButton>(window, QString("Coloroption_%1").arg(i)));
    }
    // With no choice made, "No Color" (index 0) is the one checked.
    QVERIFY(window->Coloroption[0]->isChecked());
    const QList<QPair<QString, QString>> buttons = {{"Command4", "Choose picture..."},
                                                    {"Command1", "Preview Puzzle"},
                                                    {"Command6", "Remake Puzzle"},
                                                    {"Command5", "Edit as Worksheet"},
                                                    {"Command3", "Quit"}};
    for (const auto& [name, caption] : buttons)
        QCOMPARE(control<QPushButton>(window, name)->text(), caption);
    // The picture button stays hidden until the picture background is chosen.
    QVERIFY(window->Command4->isHidden());
    auto* autosize = control<QCheckBox>(window, "AutoS");
    QCOMPARE(autosize->text(), QString("Autosize Squares (Make squares bigger to fit worksheet)  "));
    QVERIFY(!autosize->isChecked());
    QCOMPARE(control<QLabel>(window, "Label2")->text(),
             QString("Note: Once you choose \"Edit as Worksheet\", you will not be able to change the puzzle "
                     "background or use the \"Remake Puzzle\" option for this puzzle."));
    QVERIFY(
        control<QLabel>(window, "WordsUsedLabel")->text().startsWith("Total words used for this puzzle:  "));
}

void TestCrossPrint::backgroundColour_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byLabel");
    // Only the eight colours are tested here; the picture has its own test. Each colour appears
    // once per route, so there are 16 rows.
    for (int i = 0; i < 8; ++i) {
        QTest::addRow("%s, its option", qPrintable(kLabels[i])) << i << false;
        QTest::addRow("%s, its label", qPrintable(kLabels[i])) << i << true;
    }
}

void TestCrossPrint::backgroundColour() {
    QFETCH(int, index);
    QFETCH(bool, byLabel);
    CrossPrint* window = result();
    QVERIFY(window);
    // From another colour, so that the choice shows.
    choose(window, index == 3 ? 5 : 3, !byLabel);
    choose(window, index, byLabel);
    QVERIFY(window->Coloroption[std::size_t(index)]->isChecked());
    // BackgroundChoice holds the index as int16, so the expected value is cast to match its type.
    QCOMPARE(window->BackgroundChoice, std::int16_t(index));
    QCOMPARE(Forms::find<CrossWord>()->backgroundColor(), kColours[index]);
    QCOMPARE(Forms::find<NewCross1>()->backgroundColor(), kColours[index]);
    // The fill page takes the colour on its shapes while its own background stays white.
    QCOMPARE(Forms::find<CrossWordFill>()->shapeColor(), kColours[index]);
    QCOMPARE(Forms::find<CrossWordFill>()->backgroundColor(), QColor(Qt::white));
    QVERIFY(window->Command4->isHidden());
    QVERIFY(Forms::find<CrossWord>()->CrossImage->isHidden());
    QVERIFY(Forms::find<NewCross1>()->CrossImage->isHidden());
    QVERIFY(Forms::find<CrossWordFill>()->CrossImage->isHidden());
    // The squares stay white.
    for (int i : shownSquares(Forms::find<CrossWord>()))
        QCOMPARE(Forms::find<CrossWord>()->Square[std::size_t(i)]->palette().color(QPalette::Window),
                 QColor(Qt::white));
}

void TestCrossPrint::pictureBackground_data() {
    QTest::addColumn<bool>("byLabel");
    QTest::addRow("its option") << false;
    QTest::addRow("its label") << true;
}

void TestCrossPrint::pictureBackground() {
    QFETCH(bool, byLabel);
    CrossPrint* window = result();
    QVERIFY(window);
    // Starts from Purple (7), chosen by its option, so that switching to the picture changes
    // something.
    choose(window, 7, false);
    choose(window, 8, byLabel);
    QCOMPARE(window->BackgroundChoice, std::int16_t(8));
    QVERIFY(window->Command4->isVisible());
    QVERIFY(!Forms::find<CrossWord>()->CrossImage->isHidden());
    QVERIFY(!Forms::find<NewCross1>()->CrossImage->isHidden());
    QVERIFY(!Forms::find<CrossWordFill>()->CrossImage->isHidden());
    // With the picture as background, the pages' own colour falls back to white.
    QCOMPARE(Forms::find<CrossWord>()->backgroundColor(), QColor(Qt::white));
    QCOMPARE(Forms::find<NewCross1>()->backgroundColor(), QColor(Qt::white));
    // A colour again: the button and the pictures go.
    choose(window, 2, !byLabel);
    QVERIFY(window->Command4->isHidden());
    QVERIFY(Forms::find<CrossWord>()->CrossImage->isHidden());
    QVERIFY(Forms::find<NewCross1>()->CrossImage->isHidden());
    QVERIFY(Forms::find<CrossWordFill>()->CrossImage->isHidden());
    QCOMPARE(Forms::find<NewCross1>()->backgroundColor(), kColours[2]);
}

void TestCrossPrint::choosePictureServesTheCrossword() {
    CrossPrint* window = result();
    QVERIFY(window);
    // The flag is set beforehand so the check after Command4 shows the button clears it.
    Module1.ClipArtPending = true; // a worksheet window opened the chooser earlier in the run
    choose(window, 8, false);
    clickButton(window, "Command4");
    QVERIFY(!Module1.ClipArtPending);
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(window->isVisible());
    // The chooser opens with the crossword's file pattern and leaves the result window open.
    QCOMPARE(chooser->pattern(), AddPic::kCrosswordPattern);
    clickRow(chooser->File1, "sun.bmp");
    clickButton(chooser, "Command1");
    // Command1 in the chooser accepts the row and unloads the chooser.
    QVERIFY(!Forms::isLoaded<AddPic>());
    // All three pages hold the picture, shown while the picture is the background.
    const QList<QLabel*> images = {Forms::find<CrossWord>()->CrossImage, Forms::find<NewCross1>()->CrossImage,
                                   Forms::find<CrossWordFill>()->CrossImage};
    for (QLabel* image : images) {
        QCOMPARE(image->pixmap().size(), QSize(64, 48));
        QCOMPARE(image->pixmap().toImage().pixelColor(10, 10), kSun);
        QVERIFY(!image->isHidden());
    }
    // The worksheet's grid stands on it.
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    dialogs->expectMessage(kAllDone, "All done!");
    clickButton(window, "Command5");
    // The run is done when every expected dialog has been answered, within the shared deadline.
    QVERIFY(QTest::qWaitFor([this] { return dialogs->pending() == 0; }, Waits::kDeadline));
    CrosswordWorksheet* sheet = Forms::find<CrosswordWorksheet>();
    QVERIFY(sheet);
    const QTextDocument* document = sheet->Editor->QuizBox->document();
    QImage puzzle;
    // Walks every fragment and keeps the last image it meets, loading it from the document's
    // resources by its name.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                puzzle = document
                             ->resource(QTextDocument::ImageResource,
                                        QUrl(it.fragment().charFormat().toImageFormat().name()))
                             .value<QImage>();
    QVERIFY(!puzzle.isNull());
    // The bottom-right pixel lies outside the squares, so it shows the picture underneath the
    // grid.
    QCOMPARE(puzzle.pixelColor(puzzle.width() - 1, puzzle.height() - 1), kSun);
}

void TestCrossPrint::choosePictureAfterARemakeInsertsNothing() {
    CrossPrint* window = result();
    QVERIFY(window);
    choose(window, 8, false);
    clickButton(window, "Command4");
    QVERIFY(Forms::isLoaded<AddPic>());
    // The pages it would serve go with the remake; the chooser closes without a picture.
    clickButton(window, "Command6");
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<AddPic>(), Waits::kDeadline);
    // The remake opens a new result window; waitForResult returns it, or null.
    CrossPrint* again = waitForResult();
    QVERIFY(again);
    // No picture reached the new page, so its pixmap is empty.
    QVERIFY(Forms::find<CrossWord>()->CrossImage->pixmap().isNull());
}

void TestCrossPrint::previewSquares() {
    CrossPrint* window = result();
    QVERIFY(window);
    CrossWord* page = Forms::find<CrossWord>();
    const CrosswordResult& r = window->Result();
    int letters = 0;
    // Covers the whole 37 x 29 grid with 1-based coordinates; squareIndex maps each cell to its
    // slot in Square.
    for (int x = 1; x <= 37; ++x)
        for (int y = 1; y <= 29; ++y) {
            ClickableLabel* square = page->Square[std::size_t(squareIndex(x, y))];
            // A square is shown exactly where the result has a letter.
            QCOMPARE(!square->isHidden(), r.hasLetter(x, y));
            if (!r.hasLetter(x, y))
                continue;
            ++letters;
            // The 12000 x 9000 twips are the 800 x 600 screen at 15 twips a pixel (12000 / 15 =
            // 800).
            QCOMPARE(square->geometry(), GridPage::pixelRect(previewSquare(x, y, 12000, 9000)));
            QCOMPARE(square->font().pointSizeF(), 10.0);
            QVERIFY(square->font().bold());
        }
    // Six words must leave at least ten letter squares.
    QVERIFY(letters >= 10);
    clickButton(window, "Command1");
    QVERIFY(page->isVisible());
    // The preview's picture label covers the whole screen.
    QCOMPARE(page->CrossImage->geometry(), QRect(0, 0, 800, 600));
}

void TestCrossPrint::editAsWorksheetLayouts_data() {
    QTest::addColumn<bool>("autosize");
    QTest::addRow("squares as they are") << false;
    QTest::addRow("autosized squares") << true;
}

void TestCrossPrint::editAsWorksheetLayouts() {
    QFETCH(bool, autosize);
    CrossPrint* window = result();
    QVERIFY(window);
    if (autosize)
        clickButton(window, "AutoS");
    // A 60-second capture tick means the capture never fires during the test, so the laid-out
    // pages can be inspected.
    CrosswordTiming::intervals().captureTick = 60000; // the pages stay as laid out
    dialogs->expectMessage(kCreateWorksheet, "Create Worksheet");
    clickButton(window, "Command5");
    CrossWord* solved = Forms::find<CrossWord>();
    NewCross1* empty = Forms::find<NewCross1>();
    const Shown shown = empty->shownSquares();
    // The answer key always uses the capture size; only the puzzle grid takes the autosized
    // squares.
    const std::vector<TwipsRect> answer = layOutGrid(shown, captureSquareSize(12000, 9000));
    const AutoSize sized = CrosswordLayout::autoSize(shown, 12000, 9000);
    const std::vector<TwipsRect> puzzle = autosize ? layOutGrid(shown, sized.size) : answer;
    for (int i : shownSquares(empty)) {
        QCOMPARE(solved->Square[std::size_t(i)]->geometry(), GridPage::pixelRect(answer[std::size_t(i)]));
        QCOMPARE(empty->Square[std::size_t(i)]->geometry(), GridPage::pixelRect(puzzle[std::size_t(i)]));
    }
    // Without autosizing, the used columns and rows stay at zero.
    QCOMPARE(Module1.UsedColumns, autosize ? sized.usedColumns : 0.0);
    QCOMPARE(Module1.UsedRows, autosize ? sized.usedRows : 0.0);
    if (autosize) {
        // Bigger squares than the answer key's, which keeps its own.
        const int any = shownSquares(empty).first();
        QVERIFY(empty->Square[std::size_t(any)]->width() > solved->Square[std::size_t(any)]->width());
    }
    // Every used column and row is on the screen.
    for (int i : shownSquares(empty))
        QVERIFY(QRect(0, 0, 800, 600).contains(empty->Square[std::size_t(i)]->geometry()));
    // The page is as high as its laid-out grid, converted from twips to pixels.
    QCOMPARE(empty->height(), Twips::toPixels(pageHeight(puzzle, shown)));
}

void TestCrossPrint::firstTickClosesTheProgressWindow() {
    // A 300 ms result tick leaves time to observe the state before the first tick.
    CrosswordTiming::intervals().resultTick = 300;
    CrossOption2* choice = chooseQuality(openOptions("Farm Animals"));
    QVERIFY(choice);
    clickButton(choice, "Command1");
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<CrossPrint>() && Forms::find<CrossPrint>()->isVisible(),
                             Waits::kDeadline);
    CrossPrint* window = Forms::find<CrossPrint>();
    // Until the tick: the progress window still up, the picker hidden.
    QVERIFY(Forms::find<PleaseWait>()->isVisible());
    QVERIFY(Forms::isLoaded<PickWords>() && !Forms::find<PickWords>()->isVisible());
    // The result window's timer carries the shortened interval.
    QCOMPARE(window->Timer1->interval(), 300);
    // The first tick hides the progress window and unloads the word picker.
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::find<PleaseWait>()->isVisible(), Waits::kDeadline);
    QVERIFY(!Forms::isLoaded<PickWords>());
    QVERIFY(window->isVisible());
}

void TestCrossPrint::designIntervals() {
    // As the program runs them: the result window's second, the remake's 100 ms, and the short waits the
    // pages need to be laid out before their pictures.
    const CrosswordTiming::Intervals design;
    // A default-built Intervals holds the program's own timings, unaffected by shortenTimers.
    QCOMPARE(design.resultTick, 1000);
    QCOMPARE(design.remakeTick, 100);
    // Together, the three page ticks must not exceed 400 ms.
    QVERIFY(design.captureTick + design.handOverTick + design.worksheetTick <= 400);
}

// Builds the executable's main, which runs every private slot in declaration order.
QTEST_MAIN(TestCrossPrint)
#include "tst_crossprint.moc"
