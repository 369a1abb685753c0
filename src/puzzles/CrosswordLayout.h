#pragma once

#include "platform/Twips.h"

#include <vector>

// Where the squares of the crossword's grid pages go, in twips, from the screen's width SW and height SH.
// Column x runs from 1 to 37 and row y from 1 to 29; the square of cell (x, y) is index (x - 1) + 37 (y - 1),
// so indexes 0 to 1072 are the cells row by row and the squares beyond stay hidden.
namespace CrosswordLayout {

constexpr int kColumns = 37;
constexpr int kRows = 29;
constexpr int kCells = kColumns * kRows;
// The square arrays of the two grid pages; the layout steps go over indexes 0 to 1073 of either.
constexpr int kCrossWordSquares = 1074;
constexpr int kNewCross1Squares = 1093;
constexpr int kLaidOutSquares = 1074;

constexpr int squareIndex(int x, int y) {
    return (x - 1) + kColumns * (y - 1);
}
constexpr int columnOf(int index) {
    return index % kColumns + 1;
}
constexpr int rowOf(int index) {
    return index / kColumns + 1;
}

struct SquareSize {
    int width = 0;
    int height = 0;
    bool operator==(const SquareSize&) const = default;
};

// The solved grid as the preview shows it after a build: cell (x, y) of a maximised page. Column x and row y
// stand where column x - 1 and row y - 1 would, so the last column and the last row are on the screen.
TwipsRect previewSquare(int x, int y, int screenWidth, int screenHeight);

// The square of both grids for the capture (the answer key always, the puzzle without autosizing):
// Int((SW - 100) / 38) - 10 wide and Int((SH - 50) / 29) high.
SquareSize captureSquareSize(int screenWidth, int screenHeight);

// Which squares of a page are shown, by index; entries past the vector count as hidden.
using Shown = std::vector<bool>;

// The grid layout for the capture: every square gets `size`; rows are stacked from top 10 with 10 between
// them, the leftmost used column starts at left 10 (the columns left of it pile up there) and the next ones
// follow 10 apart; then the shown squares move up or down together so that the first used row starts at
// top 100. Returns the rectangles of squares 0 to 1073.
std::vector<TwipsRect> layOutGrid(const Shown& shown, SquareSize size);

// The autosizing of the puzzle page: the used columns (one more than the rightmost) and rows (down to the
// bottom one), evened out so that neither side is much shorter than the other, and the square they give.
struct AutoSize {
    double usedColumns = 0;
    double usedRows = 0;
    SquareSize size;
};
AutoSize autoSize(const Shown& shown, int screenWidth, int screenHeight);

// The first and the last shown square in index order; -1 when none is shown.
int firstShown(const Shown& shown);
int lastShown(const Shown& shown);

// The height of the puzzle page in its normal size: the last shown square's bottom + 100.
int pageHeight(const std::vector<TwipsRect>& squares, const Shown& shown);

} // namespace CrosswordLayout
