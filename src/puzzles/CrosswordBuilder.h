#pragma once

#include "state/Module1.h"

#include <QChar>
#include <QString>
#include <array>

class RandomSource;

// The crossword builder: lays the marked words into a grid of 37 columns by 29 rows. No widget in it; the
// result window copies the input from Module1, runs the build with its progress window listening, and
// writes the result back into Module1 and its grid pages.

namespace CrosswordSize {
constexpr int Columns = 37;       // words lie in columns 1..37
constexpr int Rows = 29;          // and rows 1..29
constexpr int LetterColumns = 40; // the letter grid has columns 0..39 and rows 0..30, so the cells around
constexpr int LetterRows = 31;    // the edges read as empty
constexpr int NumberColumns = 38; // the start marks have columns 0..37 and rows 0..29
constexpr int NumberRows = 30;
constexpr int LongestWord = 17; // the word picker hands on no longer word
} // namespace CrosswordSize

namespace CrosswordDirection {
constexpr int None = 0; // not placed
constexpr int Across = 1;
constexpr int Down = 2;
} // namespace CrosswordDirection

// Letters by column x and row y; a null QChar is an empty cell.
using CrosswordLetters =
    std::array<std::array<QChar, CrosswordSize::LetterRows>, CrosswordSize::LetterColumns>;
// Start marks by column x and row y; 0 = no word starts there. During the build a cell holds the word
// position of the first word placed from it (its start key); after NumberClues, the clue number.
using CrosswordNumbers = std::array<std::array<int, CrosswordSize::NumberRows>, CrosswordSize::NumberColumns>;

struct WordPlacement {
    int ClueNumber = 0; // 0 = not placed; else the start key of its first cell, after NumberClues its number
    int Direction = CrosswordDirection::None;
};
// Indexed by word position 1..300 (entry 0 not used).
using CrosswordPlacements = std::array<WordPlacement, kMaxWords + 1>;

// The message the progress window shows when a build gives up.
inline const QString kCrosswordFailureText = QStringLiteral(
    "The program was unable to make this puzzle. To try again, you can either select fewer words, have the "
    "computer choose the words for you by choosing the <Make Best Puzzle> option, or you can move the Speed "
    "Vs. Quality slider further to the right and try again...");

// What the build reads. Words are as the word picker leaves them: no blanks, 1 to 17 characters.
struct CrosswordInput {
    WordTexts listWords{}; // entries 1..listWordCount
    int listWordCount = 0;
    WordNumbers chosenFlags{};    // non-zero = marked
    int chosenWordCount = 0;      // n, the marked words
    WordNumbers worksheetOrder{}; // best mode: the previous build's order, whose words are marked again
    int quality = 120;            // Q, 20..200: the attempt budget
    bool bestMode = false;        // "Make Best Puzzle"
};

// The progress window as the build sees it. The bar's maximum is Q. Normal mode sets the value to the
// number of rejected attempts while that is below the maximum; best mode advances it by its own rule. The
// value set never exceeds the maximum.
class CrosswordProgress {
public:
    virtual ~CrosswordProgress() = default;
    virtual int maximum() const = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    // Called after every attempt, accepted or rejected: the progress window may repaint itself (only
    // itself: no event processing that could run another handler).
    virtual void attemptFinished() {}
};

// A progress bar that nobody sees: keeps its value, for callers without a window.
class QuietProgress : public CrosswordProgress {
public:
    explicit QuietProgress(int maximum) : maximum_(maximum) {}
    int maximum() const override { return maximum_; }
    int value() const override { return value_; }
    void setValue(int value) override { value_ = value; }

private:
    int maximum_;
    int value_ = 0;
};

struct CrosswordResult {
    CrosswordLetters LetterGrid{};
    CrosswordNumbers ClueNumberGrid{};
    CrosswordPlacements WordPlacements{}; // by word position 1..wordCount
    WordNumbers WorksheetOrder{};         // positions 1..wordCount: the list index of each word
    WordNumbers ChosenFlags{};            // the marks after the build (the shuffle clears them)
    int wordCount = 0;                    // n: the positions in WorksheetOrder
    // The build's own count (UncrossedCount) still held uncrossed words when the puzzle was accepted. It
    // decides nothing the teacher sees: whether the orphans notice is due is HasUncrossedWords.
    bool countedUncrossedWords = false;
    bool BuildFailed = false; // the build gave up: show the failure text, no result
    int AttemptCount = 0;     // the build's AttemptCount when it ended
    int totalAttempts = 0;    // every attempt made, the accepted one included
    bool numbered = false;    // NumberClues has turned the start keys into clue numbers

    bool hasLetter(int x, int y) const { return !LetterGrid[x][y].isNull(); }
};

// Runs the whole build: the shuffle, then attempts until one is accepted or the build gives up (normal
// mode after Q attempts; best mode once its target of words drops below one). Draws from `random`
// (Randomize() where the clock would reseed) and reports to `progress`. Input the build cannot use (no
// marked word, or a word that would enter it empty or longer than 17 characters) fails at once, without an
// attempt. On success the caller fills its grid pages from LetterGrid, then NumberClues, NumberedSquares
// and FillClueLists; on failure it shows kCrosswordFailureText.
CrosswordResult BuildCrossword(const CrosswordInput& input, RandomSource& random,
                               CrosswordProgress& progress);

// The acceptance test of a normal-mode attempt: how many of n words must have crossed at attempt count a
// for quality Q; 0 where no test applies (below Int(Q/3 - 1) + 1 every word has crossed anyway, and from
// 0.8 Q on any complete attempt is accepted). At a = Int(Q/3) it is n + 1: that attempt is always rejected.
int RequiredCrossings(int attemptCount, int quality, int wordCount);

// Whether the teacher is told that the accepted puzzle has orphans: in normal mode, when one of two or more
// placed words shares no square with any other word (a word alone in its puzzle has nothing to cross). The
// build's own count, which it keeps for its acceptance, leaves the first word out and takes a forced word as
// crossed once a later orphan crosses anything; best mode accepts its forced words without the notice.
bool HasUncrossedWords(const CrosswordInput& input, const CrosswordResult& result);

// Module1's words, marks, counts, quality and mode as the build reads them.
CrosswordInput CrosswordInputFromModule1();
// Writes back what the build of `input` changes in Module1: WorksheetOrder, ChosenFlags and
// PuzzleHasOrphans (HasUncrossedWords).
void StoreCrosswordResult(const CrosswordInput& input, const CrosswordResult& result);
