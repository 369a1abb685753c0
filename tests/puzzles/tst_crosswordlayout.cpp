// Where the squares of the crossword's grid pages go: the preview after a build, the capture layout of both
// grids and the autosizing of the puzzle, from the screen's size in twips; and how large a square's text
// prints.
#include "puzzles/CrosswordLayout.h"
#include "puzzles/SquareText.h"

#include <QFontMetricsF>
#include <QTest>

using namespace CrosswordLayout;

namespace {

// The fonts the grid pages give their text: clue numbers and key letters.
QFont numberFont() {
    QFont font("Courier New");
    font.setPointSizeF(6);
    return font;
}
QFont letterFont() {
    QFont font("Times New Roman");
    font.setPointSizeF(10);
    font.setBold(true);
    return font;
}

// How far `text` advances at 1 pt.
double advancePerPoint(QFont font, const QString& text) {
    font.setPixelSize(1000);
    return QFontMetricsF(font).horizontalAdvance(text) / 1000;
}

Shown cells(std::initializer_list<std::pair<int, int>> xy) {
    Shown shown(kNewCross1Squares, false);
    for (const auto& [x, y] : xy)
        shown[std::size_t(squareIndex(x, y))] = true;
    return shown;
}

// A word across from (x, y) and one down from (x, y), as a small puzzle would put them.
Shown crossing(int x, int y, int across, int down) {
    Shown shown(kNewCross1Squares, false);
    for (int i = 0; i < across; ++i)
        shown[std::size_t(squareIndex(x + i, y))] = true;
    for (int i = 0; i < down; ++i)
        shown[std::size_t(squareIndex(x, y + i))] = true;
    return shown;
}

TwipsRect at(const std::vector<TwipsRect>& squares, int x, int y) {
    return squares[std::size_t(squareIndex(x, y))];
}

} // namespace

class TestCrosswordLayout : public QObject {
    Q_OBJECT
private slots:
    void indexes();
    void previewKeepsTheLastColumnAndRowOnTheScreen_data();
    void previewKeepsTheLastColumnAndRowOnTheScreen();
    void previewAt800x600();
    void captureSquareSize_data();
    void captureSquareSize();
    void leftmostColumnStartsAtTheLeftAndFirstRowAtTop100_data();
    void leftmostColumnStartsAtTheLeftAndFirstRowAtTop100();
    void columnsLeftOfTheGridPileUpAtTheLeft();
    void onlyShownSquaresMoveUp();
    void everySquareGetsTheSize();
    void autoSize_data();
    void autoSize();
    void pageHeightIsBelowTheLastRow();
    void nothingShown();
    void squareTextSize_data();
    void squareTextSize();
    void numberKeepsRoomForThreeDigits();
};

void TestCrosswordLayout::indexes() {
    QCOMPARE(squareIndex(1, 1), 0);
    QCOMPARE(squareIndex(37, 1), 36);
    QCOMPARE(squareIndex(1, 2), 37);
    QCOMPARE(squareIndex(37, 29), 1072);
    QCOMPARE(columnOf(1072), 37);
    QCOMPARE(rowOf(1072), 29);
    QCOMPARE(columnOf(squareIndex(12, 7)), 12);
    QCOMPARE(rowOf(squareIndex(12, 7)), 7);
}

void TestCrosswordLayout::previewKeepsTheLastColumnAndRowOnTheScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("800 x 600") << 12000 << 9000;
    QTest::addRow("1024 x 768") << 15360 << 11520;
    QTest::addRow("1366 x 768") << 20490 << 11520;
    QTest::addRow("1920 x 1080") << 28800 << 16200;
}

void TestCrosswordLayout::previewKeepsTheLastColumnAndRowOnTheScreen() {
    QFETCH(int, width);
    QFETCH(int, height);
    const TwipsRect first = previewSquare(1, 1, width, height);
    QCOMPARE(first.left, 0);
    QCOMPARE(first.top, 660);
    const TwipsRect last = previewSquare(37, 29, width, height);
    QVERIFY2(last.right() <= width, qPrintable(QString::number(last.right())));
    QVERIFY2(last.bottom() <= height, qPrintable(QString::number(last.bottom())));
    // Neighbours touch, without overlapping.
    for (int x = 1; x < 37; ++x)
        QCOMPARE(previewSquare(x, 5, width, height).right(), previewSquare(x + 1, 5, width, height).left);
    for (int y = 1; y < 29; ++y)
        QVERIFY(previewSquare(5, y, width, height).bottom() <= previewSquare(5, y + 1, width, height).top);
}

void TestCrosswordLayout::previewAt800x600() {
    // Int(12000 / 37) = 324 wide; Int(8340 / 29) = 287 high; row 29 at 660 + Int(28 * 8340 / 29).
    QCOMPARE(previewSquare(1, 1, 12000, 9000), (TwipsRect{0, 660, 324, 287}));
    QCOMPARE(previewSquare(2, 2, 12000, 9000), (TwipsRect{324, 947, 324, 287}));
    QCOMPARE(previewSquare(37, 29, 12000, 9000), (TwipsRect{11664, 8712, 324, 287}));
}

void TestCrosswordLayout::captureSquareSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("squareWidth");
    QTest::addColumn<int>("squareHeight");
    // Int((SW - 100) / 38) - 10 and Int((SH - 50) / 29).
    QTest::addRow("800 x 600") << 12000 << 9000 << 303 << 308;
    QTest::addRow("1024 x 768") << 15360 << 11520 << 391 << 395;
    QTest::addRow("1920 x 1080") << 28800 << 16200 << 745 << 556;
}

void TestCrosswordLayout::captureSquareSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, squareWidth);
    QFETCH(int, squareHeight);
    QCOMPARE(CrosswordLayout::captureSquareSize(width, height), (SquareSize{squareWidth, squareHeight}));
}

void TestCrosswordLayout::leftmostColumnStartsAtTheLeftAndFirstRowAtTop100_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addRow("column 12, row 5") << 12 << 5;
    QTest::addRow("column 1, row 1") << 1 << 1;
    QTest::addRow("column 2, row 20") << 2 << 20;
    QTest::addRow("column 30, row 2") << 30 << 2;
}

void TestCrosswordLayout::leftmostColumnStartsAtTheLeftAndFirstRowAtTop100() {
    QFETCH(int, x);
    QFETCH(int, y);
    const SquareSize size = CrosswordLayout::captureSquareSize(12000, 9000);
    const std::vector<TwipsRect> squares = layOutGrid(crossing(x, y, 5, 6), size);
    QCOMPARE(at(squares, x, y), (TwipsRect{10, 100, 303, 308}));
    // Across: 10 between neighbours; down: 10 between rows.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(at(squares, x + i, y).left, 10 + i * (303 + 10));
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(at(squares, x, y + i).top, 100 + i * (308 + 10));
        QCOMPARE(at(squares, x, y + i).left, 10);
    }
}

void TestCrosswordLayout::columnsLeftOfTheGridPileUpAtTheLeft() {
    const std::vector<TwipsRect> squares = layOutGrid(crossing(12, 5, 3, 3), SquareSize{303, 308});
    for (int x = 1; x <= 12; ++x)
        QCOMPARE(at(squares, x, 6).left, 10);
    QCOMPARE(at(squares, 13, 6).left, 323);
    QCOMPARE(at(squares, 37, 6).left, 10 + 25 * 313);
}

void TestCrosswordLayout::onlyShownSquaresMoveUp() {
    const std::vector<TwipsRect> squares = layOutGrid(crossing(4, 10, 3, 2), SquareSize{303, 308});
    // Row 10 would stand at 10 + 9 * 318 = 2872; the shown squares move up to 100.
    QCOMPARE(at(squares, 4, 10).top, 100);
    QCOMPARE(at(squares, 5, 10).top, 100);
    QCOMPARE(at(squares, 4, 11).top, 418);
    // A hidden square keeps the top the rows give it.
    QCOMPARE(at(squares, 9, 10).top, 2872);
    QCOMPARE(at(squares, 1, 1).top, 10);
}

void TestCrosswordLayout::everySquareGetsTheSize() {
    const std::vector<TwipsRect> squares = layOutGrid(crossing(3, 3, 2, 2), SquareSize{427, 417});
    QCOMPARE(int(squares.size()), kLaidOutSquares);
    for (const TwipsRect& square : squares) {
        QCOMPARE(square.width, 427);
        QCOMPARE(square.height, 417);
    }
}

void TestCrosswordLayout::autoSize_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<double>("usedColumns");
    QTest::addColumn<double>("usedRows");
    QTest::addColumn<int>("squareWidth");
    QTest::addColumn<int>("squareHeight");
    // Int((SW - 100) / columns) - 30 wide, Int((SH - 50) / rows) - 30 high, on the 800 x 600 screen.
    QTest::addRow("reaching column 25 and row 20: as they are")
        << cells({{5, 5}, {25, 9}, {8, 20}}) << 26.0 << 20.0 << 427 << 417;
    QTest::addRow("tall, column 10 and row 20: wider")
        << cells({{10, 2}, {10, 20}}) << 25.0 << 20.0 << 446 << 417;
    QTest::addRow("wide, column 29 and row 10: taller")
        << cells({{2, 10}, {29, 10}}) << 30.0 << 30.0 << 366 << 268;
    QTest::addRow("from column 1 and row 1: counted from there")
        << cells({{1, 1}, {17, 17}}) << 18.0 << 17.0 << 631 << 496;
    QTest::addRow("row 1 only: taller than the one row")
        << cells({{3, 1}, {7, 1}}) << 8.0 << 8.0 << 1457 << 1088;
    QTest::addRow("column 1 only: wider than the one column")
        << cells({{1, 4}, {1, 12}}) << 15.0 << 12.0 << 763 << 715;
}

void TestCrosswordLayout::autoSize() {
    QFETCH(Shown, shown);
    QFETCH(double, usedColumns);
    QFETCH(double, usedRows);
    QFETCH(int, squareWidth);
    QFETCH(int, squareHeight);
    const AutoSize result = CrosswordLayout::autoSize(shown, 12000, 9000);
    QCOMPARE(result.usedColumns, usedColumns);
    QCOMPARE(result.usedRows, usedRows);
    QCOMPARE(result.size, (SquareSize{squareWidth, squareHeight}));
}

void TestCrosswordLayout::pageHeightIsBelowTheLastRow() {
    const Shown shown = crossing(6, 4, 4, 7);
    const std::vector<TwipsRect> squares = layOutGrid(shown, SquareSize{303, 308});
    // Rows 4 to 10 from top 100: the last bottom is 100 + 6 * 318 + 308.
    QCOMPARE(lastShown(shown), squareIndex(6, 10));
    QCOMPARE(pageHeight(squares, shown), 100 + 6 * 318 + 308 + 100);
    QCOMPARE(firstShown(shown), squareIndex(6, 4));
}

void TestCrosswordLayout::nothingShown() {
    const Shown none(kNewCross1Squares, false);
    QCOMPARE(firstShown(none), -1);
    QCOMPARE(lastShown(none), -1);
    const std::vector<TwipsRect> squares = layOutGrid(none, SquareSize{303, 308});
    QCOMPARE(at(squares, 1, 1).top, 10);
    const AutoSize result = CrosswordLayout::autoSize(none, 12000, 9000);
    QVERIFY(result.size.width > 0 && result.size.height > 0);
}

void TestCrosswordLayout::squareTextSize_data() {
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("square");
    QTest::addColumn<double>("scaled");
    // "page": the font's own size; "scaled": the size at the picture's scale; "fits": less than the page's
    // size, the most the square holds.
    QTest::addColumn<QString>("outcome");
    // Squares in points as a grid shrunk to its page prints them, with a frame of 0.3 pt and an indent of
    // 0.6 pt.
    QTest::addRow("number, a shrunk grid's square") << true << " 12" << QSizeF(18, 13) << 2.6 << "page";
    QTest::addRow("number, larger at the picture's scale")
        << true << " 12" << QSizeF(40, 40) << 7.2 << "scaled";
    QTest::addRow("number, a low square") << true << " 12" << QSizeF(18, 8) << 2.0 << "fits";
    QTest::addRow("number, a narrow square") << true << " 12" << QSizeF(9, 30) << 2.0 << "fits";
    QTest::addRow("number, too small even at the picture's scale")
        << true << " 12" << QSizeF(3, 3) << 2.5 << "scaled";
    QTest::addRow("letter with a descender, a shrunk grid's square")
        << false << "g" << QSizeF(24, 18) << 6.3 << "page";
    QTest::addRow("letter, larger at the picture's scale")
        << false << "W" << QSizeF(20, 20) << 12.6 << "scaled";
    QTest::addRow("letter with a descender, a low square") << false << "g" << QSizeF(24, 9) << 5.0 << "fits";
    QTest::addRow("letter with an ascender, a low square") << false << "l" << QSizeF(24, 9) << 5.0 << "fits";
    QTest::addRow("wide letter, a narrow square") << false << "W" << QSizeF(7, 30) << 3.0 << "fits";
    QTest::addRow("no text") << false << "" << QSizeF(24, 18) << 6.3 << "scaled";
}

// The ink stays where the square holds it: a number's within the upper half and the width inside the frame,
// a letter's within the middle three quarters of the height and the width inside the frame. Where the page's
// size does not fit, the size found is the largest that does.
void TestCrosswordLayout::squareTextSize() {
    QFETCH(bool, number);
    QFETCH(QString, text);
    QFETCH(QSizeF, square);
    QFETCH(double, scaled);
    QFETCH(QString, outcome);
    const QFont font = number ? numberFont() : letterFont();
    const SquareText::Place place = number ? SquareText::Place::TopLeft : SquareText::Place::Centre;
    const SquareText::Square box{square, 0.3, 0.6};
    const double points = SquareText::pointSize(font, text, place, box, scaled);
    const QRectF room = number
                            ? QRectF(0.3, 0.3, square.width() - 0.6, square.height() / 2 - 0.3)
                            : QRectF(0.3, square.height() / 8, square.width() - 0.6, square.height() * 3 / 4);
    const auto inside = [&](double size) {
        const QRectF ink = SquareText::outline(font, text, place, box, size).boundingRect();
        // A number keeps room for three digits after the frame and its indent.
        const double right = number ? 0.3 + 0.6 + size * advancePerPoint(font, "000") : ink.right();
        return room.contains(ink) && right <= room.right() + 1e-6;
    };
    const QString figures = QString("%1 pt").arg(points);
    if (outcome == "page") {
        QCOMPARE(points, font.pointSizeF());
        QVERIFY2(inside(points), qPrintable(figures));
    } else if (outcome == "scaled") {
        QCOMPARE(points, scaled);
    } else {
        QVERIFY2(points > scaled && points < font.pointSizeF(), qPrintable(figures));
        QVERIFY2(inside(points * 0.999), qPrintable(figures));
        QVERIFY2(!inside(points * 1.01), qPrintable(figures));
    }
}

void TestCrosswordLayout::numberKeepsRoomForThreeDigits() {
    // In a narrow square a one-digit number gets the size of a two-digit one, so all numbers look alike.
    const SquareText::Square narrow{QSizeF(9, 30), 0.3, 0.6};
    const double two = SquareText::pointSize(numberFont(), " 12", SquareText::Place::TopLeft, narrow, 2);
    const double one = SquareText::pointSize(numberFont(), " 7", SquareText::Place::TopLeft, narrow, 2);
    QVERIFY2(two < 6, qPrintable(QString::number(two)));
    QCOMPARE(one, two);
}

QTEST_MAIN(TestCrosswordLayout)
#include "tst_crosswordlayout.moc"
