// The crossword's grid pages on their own: their squares and parts, the preview's closing by click and
// key (and not during the assembly), and the capture and hand-over ticks that take a page's picture for the
// worksheet without the screen or the system clipboard.
#include "Driving.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "editor/RichTextDocument.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "puzzles/CrossWord.h"
#include "puzzles/CrossWordFill.h"
#include "puzzles/CrosswordLayout.h"
#include "puzzles/CrosswordTiming.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/NewCross1.h"
#include "state/Module1.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QSet>
#include <QTimer>

using namespace CrosswordLayout;

namespace {

// A small grid: COW across from (12, 5), CAT down from the same cell, shown and laid out for the capture.
void layOutSmallGrid(GridPage* page) {
    const QString across = "COW", down = "CAT";
    for (int i = 0; i < 3; ++i) {
        page->Square[std::size_t(squareIndex(12 + i, 5))]->setText(QString(across[i]));
        page->Square[std::size_t(squareIndex(12 + i, 5))]->show();
        page->Square[std::size_t(squareIndex(12, 5 + i))]->setText(QString(down[i]));
        page->Square[std::size_t(squareIndex(12, 5 + i))]->show();
    }
    page->placeSquares(layOutGrid(page->shownSquares(), captureSquareSize(12000, 9000)));
}

QRect shownGrid(GridPage* page) {
    QRect grid;
    for (ClickableLabel* square : page->Square)
        if (!square->isHidden())
            grid = grid.united(square->geometry());
    return grid;
}

} // namespace

class TestCrosswordPages : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void squaresAndParts();
    void previewClosesOnAClickOrACharacter_data();
    void previewClosesOnAClickOrACharacter();
    void previewStaysOpenForAKeyWithoutCharacter();
    void duringTheAssemblyClicksAndKeysChangeNothing();
    void captureTakesThePageAndHandsOver();
    void pictureIsSizedToTheGrid();
    void everyGridLineHasOneWidth_data();
    void everyGridLineHasOneWidth();
    void pictureIgnoresWindowsInFrontAndLeavesTheClipboard();
    void pageWithoutSquaresGivesNoPicture();
    void smallWindowStillGivesTheWholeGrid();
    void answerKeyPageDoesNotRemakeAClosedWorksheet();
};

void TestCrosswordPages::init() {
    WindowTestCase::init();
    CrosswordTiming::intervals() = {20, 10, 10, 10, 20};
}

void TestCrosswordPages::squaresAndParts() {
    auto* solved = Forms::load<CrossWord>();
    auto* empty = Forms::load<NewCross1>();
    QCOMPARE(int(solved->Square.size()), 1074);
    QCOMPARE(int(empty->Square.size()), 1093);
    for (GridPage* page : std::initializer_list<GridPage*>{solved, empty}) {
        for (std::size_t i = 0; i < page->Square.size(); ++i) {
            ClickableLabel* square = control<ClickableLabel>(page, QString("Square_%1").arg(i));
            QCOMPARE(square, page->Square[i]);
            QVERIFY(square->isHidden());
            QCOMPARE(square->text(), QString());
        }
        QCOMPARE(page->Square[0]->font().family(), QString("Times New Roman"));
        QCOMPARE(page->Square[0]->font().pointSizeF(), 14.25);
        QVERIFY(page->Square[0]->font().bold());
        QCOMPARE(page->Square[0]->frameShape(), QFrame::Box);
        QVERIFY(control<QLabel>(page, "CrossImage")->isHidden());
        QVERIFY(control<QTimer>(page, "Timer1") && !page->Timer1->isActive());
        QCOMPARE(page->backgroundColor(), QColor(Qt::white));
        QVERIFY(!page->isVisible());
    }
    QVERIFY(empty->windowState() & Qt::WindowMaximized);

    auto* fill = Forms::load<CrossWordFill>();
    for (const char* name : {"ClueBox", "ClueBox2"}) {
        auto* box = control<RichTextDocument>(fill, name);
        QVERIFY(box);
        QCOMPARE(box->Text(), QString());
        QCOMPARE(box->document()->defaultFont().family(), QString("Times New Roman"));
        QCOMPARE(box->document()->defaultFont().pointSizeF(), 9.75);
    }
    QVERIFY(control<QFrame>(fill, "ColorShape"));
    QVERIFY(control<QLabel>(fill, "CrossImage"));
    QVERIFY(!fill->isVisible());
}

void TestCrosswordPages::previewClosesOnAClickOrACharacter_data() {
    QTest::addColumn<QString>("action");
    QTest::addRow("a click on a square") << "square";
    QTest::addRow("a click on the page") << "page";
    QTest::addRow("a click on the background picture") << "picture";
    QTest::addRow("a character key") << "character";
    QTest::addRow("the Enter key") << "enter";
}

void TestCrosswordPages::previewClosesOnAClickOrACharacter() {
    QFETCH(QString, action);
    auto* page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    page->CrossImage->setGeometry(0, 0, 400, 300);
    page->CrossImage->show();
    page->CrossImage->lower();
    QVERIFY(QTest::qWaitForWindowExposed(page, Waits::kDeadline));
    if (action == "square")
        QTest::mouseClick(page->Square[std::size_t(squareIndex(13, 5))], Qt::LeftButton);
    else if (action == "page")
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 5, page->height() - 5));
    else if (action == "picture")
        QTest::mouseClick(page->CrossImage, Qt::LeftButton, {}, QPoint(390, 290));
    else if (action == "character")
        QTest::keyClick(page, Qt::Key_X);
    else
        QTest::keyClick(page, Qt::Key_Return);
    QVERIFY(page->isHidden());
    QVERIFY(Forms::isLoaded<CrossWord>());
}

void TestCrosswordPages::previewStaysOpenForAKeyWithoutCharacter() {
    auto* page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    QTest::keyClick(page, Qt::Key_Shift);
    QTest::keyClick(page, Qt::Key_Left);
    QVERIFY(page->isVisible());
}

void TestCrosswordPages::duringTheAssemblyClicksAndKeysChangeNothing() {
    auto* page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    CrosswordTiming::intervals().captureTick = 60000; // the capture tick never comes in this test
    page->startCapture();
    QTest::mouseClick(page->Square[std::size_t(squareIndex(12, 6))], Qt::LeftButton);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 5, page->height() - 5));
    QTest::keyClick(page, Qt::Key_X);
    QVERIFY(page->isVisible());
    QVERIFY(page->Timer1->isActive());
}

void TestCrosswordPages::captureTakesThePageAndHandsOver() {
    Module1.WorksheetTitle = "Farm Crossword";
    CrosswordTiming::intervals().worksheetTick = 60000; // the worksheet's passes are not this test's
    CrosswordTiming::intervals().handOverTick = 400;
    auto* page = Forms::show<NewCross1>();
    layOutSmallGrid(page);
    RichTextDocument::SetPastePicture(QImage());
    Module1.CapturePending = true;
    page->startCapture();
    QCOMPARE(page->Timer1->interval(), CrosswordTiming::intervals().captureTick);

    // The capture tick: the picture is handed over, the page stays a moment longer.
    QTRY_VERIFY_WITH_TIMEOUT(!Module1.CapturePending, Waits::kDeadline);
    QVERIFY(!RichTextDocument::PastePicture().isNull());
    QCOMPARE(page->Timer1->interval(), CrosswordTiming::intervals().handOverTick);
    QVERIFY(page->isVisible());
    QVERIFY(!Forms::isLoaded<CrosswordWorksheet>());

    // The hand-over tick: the page goes, the worksheet comes, the timer stops.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded<CrosswordWorksheet>(), Waits::kDeadline);
    QVERIFY(Forms::find<CrosswordWorksheet>()->isVisible());
    QVERIFY(page->isHidden());
    QVERIFY(!page->Timer1->isActive());
    QVERIFY(Forms::isLoaded<NewCross1>());
}

void TestCrosswordPages::pictureIsSizedToTheGrid() {
    auto* page = Forms::show<NewCross1>();
    layOutSmallGrid(page);
    page->setBackgroundColor(QColor(0, 192, 0));
    page->showNormal();
    page->resize(Twips::toPixels(12000), Twips::toPixels(9000));
    const std::vector<TwipsRect> twips = layOutGrid(page->shownSquares(), captureSquareSize(12000, 9000));
    const QImage picture = page->picture();
    // From the page's top left corner to 10 twips right of the grid and 100 twips below it: on the
    // worksheet at the size it has on the screen, with the pixels to print it at 300 dpi.
    const QSizeF whole((twips[std::size_t(squareIndex(14, 5))].right() + 10) / 15.0,
                       (twips[std::size_t(squareIndex(12, 7))].bottom() + 100) / 15.0);
    const QSizeF shown = picture.deviceIndependentSize();
    QVERIFY2(std::abs(shown.width() - whole.width()) <= 1 && std::abs(shown.height() - whole.height()) <= 1,
             qPrintable(QString("%1 x %2 for %3 x %4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(whole.width())
                            .arg(whole.height())));
    QVERIFY(shown.width() < page->width() / 2);
    QVERIFY(picture.width() >= 300 / 96.0 * shown.width() - 1);
    QVERIFY(picture.height() >= 300 / 96.0 * shown.height() - 1);
    // The squares are white with a dark frame; the page's colour stands around them.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const double perTwip = picture.width() / (whole.width() * 15);
    const QRect corner = GridPage::scaledRect(twips[std::size_t(squareIndex(14, 5))], perTwip);
    QCOMPARE(QColor(rgb.pixel(corner.right() - 8, corner.bottom() - 8)), QColor(Qt::white));
    QCOMPARE(QColor(rgb.pixel(corner.right() - 2, corner.bottom() + 6)), QColor(0, 192, 0));
    QCOMPARE(QColor(rgb.pixel(corner.left() + 1, corner.center().y())), QColor(Qt::black));
}

void TestCrosswordPages::everyGridLineHasOneWidth_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("answerKey");
    QTest::addColumn<bool>("autosize");
    QTest::addRow("800 x 600, puzzle") << QSize(800, 600) << false << false;
    QTest::addRow("800 x 600, answer key") << QSize(800, 600) << true << false;
    QTest::addRow("1024 x 768, puzzle, autosized") << QSize(1024, 768) << false << true;
    QTest::addRow("1366 x 768, answer key") << QSize(1366, 768) << true << false;
    QTest::addRow("1920 x 1080, puzzle") << QSize(1920, 1080) << false << false;
    QTest::addRow("1920 x 1080, answer key") << QSize(1920, 1080) << true << false;
    QTest::addRow("2560 x 1440, puzzle, autosized") << QSize(2560, 1440) << false << true;
}

// Every square of the grid shown, with its number or letter as the pages write them: along a line across the
// squares just inside their bottom edge, and along one down the squares just inside their right edge, the
// picture holds only the frames' ink and the paper, and every frame is as wide as every other.
void TestCrosswordPages::everyGridLineHasOneWidth() {
    QFETCH(QSize, screen);
    QFETCH(bool, answerKey);
    QFETCH(bool, autosize);
    Twips::setScreenSizeForTesting(screen.width(), screen.height());
    const int sw = Twips::screenWidth(), sh = Twips::screenHeight();
    GridPage* page = answerKey ? static_cast<GridPage*>(Forms::load<CrossWord>()) : Forms::load<NewCross1>();
    QFont font(answerKey ? "Times New Roman" : "Courier New");
    font.setPointSizeF(answerKey ? 10 : 6);
    font.setBold(answerKey);
    page->setSquareFont(font);
    page->setSquareAlignment(answerKey ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < kCells; ++i) {
        page->Square[std::size_t(i)]->show();
        if (answerKey)
            page->Square[std::size_t(i)]->setText(QString(QChar('a' + i % 26)));
        else if (i % 5 == 0)
            page->Square[std::size_t(i)]->setText(QString(" %1").arg(i % 9 + 1));
    }
    const Shown shown = page->shownSquares();
    const std::vector<TwipsRect> twips =
        layOutGrid(shown, autosize ? autoSize(shown, sw, sh).size : captureSquareSize(sw, sh));
    page->placeSquares(twips);

    const QImage picture = page->picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const double perTwip = picture.width() / double(twips[std::size_t(kCells - 1)].right() + 10);
    const QRgb ink = qRgb(0, 0, 0), paper = qRgb(255, 255, 255);
    QSet<int> widths;
    QStringList faults;
    // The runs of ink along a line of the picture; false when a pixel is neither ink nor paper.
    const auto runs = [&](bool across, int at, int expected) {
        const int length = across ? picture.width() : picture.height();
        int count = 0, run = 0;
        for (int i = 0; i <= length; ++i) {
            const QRgb pixel = i == length ? paper : across ? picture.pixel(i, at) : picture.pixel(at, i);
            if (pixel != ink && pixel != paper) {
                faults << QString("%1 %2: colour %3 at %4")
                              .arg(across ? "row" : "column")
                              .arg(at)
                              .arg(pixel, 0, 16)
                              .arg(i);
                return;
            }
            if (pixel == ink) {
                ++run;
                continue;
            }
            if (run > 0) {
                widths << run;
                ++count;
            }
            run = 0;
        }
        if (count != expected)
            faults << QString("%1 %2: %3 lines for %4")
                          .arg(across ? "row" : "column")
                          .arg(at)
                          .arg(count)
                          .arg(expected);
    };
    for (int y = 1; y <= kRows; ++y) {
        const QRect box = GridPage::scaledRect(twips[std::size_t(squareIndex(1, y))], perTwip);
        runs(true, box.top() + box.height() * 9 / 10, 2 * kColumns);
    }
    for (int x = 1; x <= kColumns; ++x) {
        const QRect box = GridPage::scaledRect(twips[std::size_t(squareIndex(x, 1))], perTwip);
        runs(false, box.left() + box.width() * 9 / 10, 2 * kRows);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join('\n')));
    QStringList listed;
    for (int width : widths)
        listed << QString::number(width);
    QVERIFY2(widths.size() == 1, qPrintable("frame widths " + listed.join(' ')));
    // As wide as one pixel of the page is in the picture.
    const double scale = perTwip * Twips::kPerPixel;
    QVERIFY(std::abs(*widths.begin() - scale) <= 0.5);
}

void TestCrosswordPages::pictureIgnoresWindowsInFrontAndLeavesTheClipboard() {
    QApplication::clipboard()->setText("the teacher's own text");
    auto* page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    const QImage alone = page->picture();
    // A window over the page.
    QWidget front;
    front.setGeometry(page->geometry());
    front.setAutoFillBackground(true);
    front.setPalette(QPalette(Qt::red));
    front.show();
    front.raise();
    front.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&front, Waits::kDeadline));
    Module1.CapturePending = true;
    page->startCapture();
    QTRY_VERIFY_WITH_TIMEOUT(!Module1.CapturePending, Waits::kDeadline);
    QCOMPARE(RichTextDocument::PastePicture(), alone);
    QCOMPARE(QApplication::clipboard()->text(), QString("the teacher's own text"));
}

void TestCrosswordPages::pageWithoutSquaresGivesNoPicture() {
    auto* page = Forms::show<NewCross1>();
    QVERIFY(page->picture().isNull());
    layOutSmallGrid(page);
    QVERIFY(!page->picture().isNull());
}

void TestCrosswordPages::smallWindowStillGivesTheWholeGrid() {
    auto* page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    page->setBackgroundColor(QColor(255, 128, 128));
    const QImage whole = page->picture();
    const QRect grid = shownGrid(page);
    // A window smaller than its grid, as a maximised window under a title bar may be.
    page->showNormal();
    page->resize(grid.width() / 2, grid.height() / 2);
    const QImage picture = page->picture();
    QCOMPARE(picture.size(), whole.size());
    QCOMPARE(picture, whole);
    // The corner below the last row is the page's colour, not black or empty.
    QCOMPARE(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), QColor(255, 128, 128));
}

void TestCrosswordPages::answerKeyPageDoesNotRemakeAClosedWorksheet() {
    // The teacher closed the worksheet while its answer key's picture was being taken.
    QPointer<CrossWord> page = Forms::show<CrossWord>();
    layOutSmallGrid(page);
    Module1.CapturePending = true;
    page->startCapture();
    QTRY_VERIFY_WITH_TIMEOUT(!page || page->isHidden(), Waits::kDeadline);
    QVERIFY(!Forms::isLoaded<CrosswordWorksheet>());
    // Nothing else is open, so the program ends, as when the last window is closed.
    QTRY_VERIFY_WITH_TIMEOUT(Forms::programEnded(), Waits::kDeadline);
}

QTEST_MAIN(TestCrosswordPages)
#include "tst_crosswordpages.moc"
