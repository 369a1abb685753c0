/*
 * Computes twip rectangles for the crossword's grid squares from the screen size and a Shown
 * vector marking which square indexes are visible. layOutGrid stacks squares 10 apart and then
 * moves the shown ones so the first starts at top 100. autoSize picks a square size from the used
 * extent, and pageHeight reads the last shown square of a grid laid out this way.
 */
#include "puzzles/CrosswordLayout.h"

#include <algorithm>
#include <cmath>

namespace CrosswordLayout {

namespace {

// Int() of a quotient: the largest whole number not above it.
int intOf(double value) {
    // Flooring differs from truncation only for negative quotients, e.g. -0.5 gives -1 rather than
    // 0.
    return static_cast<int>(std::floor(value));
}

bool isShown(const Shown& shown, int index) {
    return index >= 0 && index < int(shown.size()) && shown[std::size_t(index)];
}

// The leftmost column that holds a shown square, scanning columns 1 to 37 and rows 1 to 29 in each.
int leftmostUsedColumn(const Shown& shown) {
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y)
            if (isShown(shown, squareIndex(x, y)))
                return x;
    // With nothing shown, column 1 is treated as leftmost, so every column is chained from left
    // 10.
    return 1;
}

} // namespace

TwipsRect previewSquare(int x, int y, int screenWidth, int screenHeight) {
    const int columnWidth = intOf(screenWidth / 37.0);
    // The height stays fractional and each row's top is floored separately, so rounding does not
    // build up down the page; with (SH - 660) = 2900, each row is 100 high.
    const double rowHeight = (screenHeight - 660) / 29.0;
    TwipsRect square;
    square.width = columnWidth;
    square.height = intOf(rowHeight);
    square.left = (x - 1) * columnWidth;
    square.top = 660 + intOf((y - 1) * rowHeight);
    return square;
}

SquareSize captureSquareSize(int screenWidth, int screenHeight) {
    return {intOf((screenWidth - 100) / 38.0) - 10, intOf((screenHeight - 50) / 29.0)};
}

std::vector<TwipsRect> layOutGrid(const Shown& shown, SquareSize size) {
    std::vector<TwipsRect> squares(kLaidOutSquares, TwipsRect{0, 0, size.width, size.height});
    const int leftmost = leftmostUsedColumn(shown);
    for (int y = 1; y <= kRows; ++y) {
        for (int x = 1; x <= kColumns; ++x) {
            TwipsRect& square = squares[std::size_t(squareIndex(x, y))];
            // Rows are filled top to bottom, so the square above already has its final top when it
            // is read.
            square.top = y == 1 ? 10 : squares[std::size_t(squareIndex(x, y - 1))].bottom() + 10;
            square.left = x <= leftmost ? 10 : squares[std::size_t(squareIndex(x - 1, y))].right() + 10;
        }
    }
    const int first = firstShown(shown);
    if (first >= 0) {
        const int shift = squares[std::size_t(first)].top - 100;
        for (int i = 0; i < kLaidOutSquares; ++i)
            if (isShown(shown, i))
                squares[std::size_t(i)].top -= shift;
    }
    return squares;
}

AutoSize autoSize(const Shown& shown, int screenWidth, int screenHeight) {
    int rightmost = 0;
    int bottom = 0;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            if (isShown(shown, squareIndex(x, y))) {
                rightmost = std::max(rightmost, x);
                bottom = std::max(bottom, y);
            }
    AutoSize result;
    result.usedColumns = 1 + rightmost;
    result.usedRows = bottom;
    // Example: rightmost 9 and bottom 20 give 10 columns, less than 15, so columns become 25; rows
    // stay 20 since 20 is not below 18.75.
    if (result.usedColumns < 0.75 * result.usedRows)
        result.usedColumns = 1.25 * result.usedRows;
    if (result.usedRows < 0.75 * result.usedColumns)
        result.usedRows = result.usedColumns;
    result.size.height = intOf((screenHeight - 50) / result.usedRows) - 30;
    result.size.width = intOf((screenWidth - 100) / result.usedColumns) - 30;
    return result;
}

int firstShown(const Shown& shown) {
    for (int i = 0; i < kLaidOutSquares; ++i)
        if (isShown(shown, i))
            return i;
    return -1;
}

int lastShown(const Shown& shown) {
    for (int i = int(shown.size()) - 1; i >= 0; --i)
        if (isShown(shown, i))
            return i;
    return -1;
}

int pageHeight(const std::vector<TwipsRect>& squares, const Shown& shown) {
    const int last = lastShown(shown);
    // lastShown scans the whole Shown vector, which may be longer than the laid-out squares, so an
    // index past them falls back to 100.
    if (last < 0 || last >= int(squares.size()))
        return 100;
    return squares[std::size_t(last)].bottom() + 100;
}

} // namespace CrosswordLayout
