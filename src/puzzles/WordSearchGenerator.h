#pragma once

#include "editor/StyledText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class RandomSource;

// The word search as plain functions: the words hidden in a grid of letters (across, down, or down and to
// the right), the rows of the worksheet with filler letters, the word bank and the answer key.

namespace WordSearchDirection {
constexpr int Across = 1;
constexpr int Down = 2;
constexpr int Diagonal = 3;
} // namespace WordSearchDirection

// The letter grid, columns and rows counted from 1. A cell is empty or holds one character of a placed
// word as the word stores it (its own case).
class SearchGrid {
public:
    static constexpr int kSize = 40; // the most columns and rows it holds

    void clear() { cells_.fill(0); }
    // 0 for an empty cell.
    char16_t at(int column, int row) const { return cells_[index(column, row)]; }
    void set(int column, int row, char16_t c) { cells_[index(column, row)] = c; }

private:
    static std::size_t index(int column, int row) {
        return std::size_t(row - 1) * kSize + std::size_t(column - 1);
    }
    std::array<char16_t, kSize * kSize> cells_{};
};

struct SearchPlacement {
    int word = 0; // index into the words given, from 0
    int column = 0;
    int row = 0;
    int direction = 0; // WordSearchDirection
};

struct WordSearchPuzzle {
    SearchGrid grid;
    // The size the puzzle was built at, after any enlargement; on a give-up the size at which it gave up.
    int width = 0;
    int height = 0;
    bool gaveUp = false;
    // One per word that was placed, in the order of the words; empty after a give-up.
    std::vector<SearchPlacement> placements;
};

// Hides every word in a grid of `width` columns by `height` rows (each clamped to 1..40), in a random
// direction and place, Across and Down only when `easy`. Words may cross or overlap wherever their stored
// characters agree. No word reaches the last column or row in a direction it runs in. When a word fits
// nowhere, each size below 35 grows by 2 and the whole grid is built again; once both are 35 or more, the
// puzzle is given up. Empty words are left out.
WordSearchPuzzle MakeWordSearch(const QStringList& words, int width, int height, bool easy,
                                RandomSource& random);

// The worksheet's grid: one line per row, each cell a blank and then its character in capitals, or a
// random capital "A" to "Z" for an empty cell; every line ends with a line feed.
QString WordSearchRows(const WordSearchPuzzle& puzzle, RandomSource& random);

// What the word bank lists: the words (four to a row in the fixed-pitch font) or their meanings, numbered.
enum class WordBankContent { Words, Meanings };

// The word bank under the puzzle: its bold, underlined heading line, the words or meanings, and the
// closing rule, `lineWidth` characters each. Appended at the end of the worksheet, in 10 pt, left aligned.
StyledText WordSearchBank(const QStringList& words, const QStringList& meanings, WordBankContent content,
                          int lineWidth);

// The whole answer key for an emptied answer document: the heading, then the grid with the words' letters
// in bold, in their own case, and an asterisk in every other cell.
StyledText WordSearchKey(const WordSearchPuzzle& puzzle, const QString& worksheetTitle);

// The words and meanings a word search is made from: the words without their blanks, and each pair whose
// word has nothing left once its blanks are gone left out.
struct WordSearchWords {
    QStringList words;
    QStringList meanings;
};
WordSearchWords WithoutBlanks(const QStringList& words, const QStringList& meanings);
