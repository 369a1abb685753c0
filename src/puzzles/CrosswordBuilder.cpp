#include "puzzles/CrosswordBuilder.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The builder keeps, for every row and every column, bit masks of the cells that hold a letter, that a word
// along that line may not pass through empty (a letter beside it), and that a word along the line covers;
// they are brought up to date as letters are written, so a fit is a few mask tests and a comparison of the
// letters already in its way. Crossings are found through one bit set per letter: FindCrossing visits, in
// its scan order, only the cells that hold a letter of the word and can still be crossed. It draws exactly
// what the step-by-step form draws, in the same order, so it gives the same puzzle for the same source.

namespace {

using namespace CrosswordSize;

constexpr int kStride = LetterRows; // cell (x, y) at x * kStride + y
constexpr int kCells = LetterColumns * LetterRows;
constexpr int kScanCells = Columns * Rows; // cells 1..37 x 1..29, column by column
constexpr int kScanWords = (kScanCells + 63) / 64;

constexpr int cell(int x, int y) {
    return x * kStride + y;
}
constexpr int scanIndex(int x, int y) {
    return (x - 1) * Rows + (y - 1);
}

constexpr std::uint64_t bit(int i) {
    return std::uint64_t{1} << i;
}
// Bits first..last.
constexpr std::uint64_t span(int first, int last) {
    return (bit(last + 1) - 1) & ~(bit(first) - 1);
}

// The cells of the rows (across: line y, bits x) or of the columns (down: line x, bits y).
struct Lines {
    std::uint64_t filled[LetterColumns] = {};
    std::uint64_t blocked[LetterColumns] = {}; // filled, or a letter beside it across the line
    std::uint64_t covered[LetterColumns] = {}; // a word along the line covers it
    // Cells a word along the line cannot use: empty beside a letter, or already under such a word.
    std::uint64_t unusable(int line) const { return (blocked[line] & ~filled[line]) | covered[line]; }
};

struct CellSet {
    std::uint64_t bits[kScanWords] = {};
    void set(int s) { bits[s >> 6] |= bit(s & 63); }
    void reset(int s) { bits[s >> 6] &= ~bit(s & 63); }
};

// A word as the builder reads it: its characters and the letter numbers of its distinct characters.
struct BuildWord {
    std::vector<char16_t> letters;
    std::vector<int> numbers; // letter number of each character
    std::vector<int> distinct;
};

class CrosswordBuilder {
public:
    CrosswordBuilder(const CrosswordInput& input, RandomSource& random, CrosswordProgress& progress)
        : in_(input), random_(random), progress_(progress) {}

    CrosswordResult Form_Load();

private:
    const CrosswordInput& in_;
    RandomSource& random_;
    CrosswordProgress& progress_;

    WordNumbers chosenFlags_{};
    WordNumbers order_{};
    int listWordCount_ = 0;
    int n_ = 0;
    int quality_ = 0;
    bool bestMode_ = false;

    std::vector<BuildWord> words_;         // by list index
    std::vector<char16_t> letterOf_;       // letter number -> character
    std::vector<CellSet> cellsWithLetter_; // by letter number

    char16_t letters_[kCells] = {};
    Lines rows_;    // across
    Lines columns_; // down
    int startKey_[kCells] = {};
    CellSet crossable_; // filled and not yet covered in both directions
    // Crossable cells where a word of two or more letters may still pass in the open direction: a cell
    // beside it on each side that it could use, or leave empty as the cell before or after it.
    CellSet viable_;
    int filledCount_ = 0;
    CrosswordPlacements placements_{};
    std::array<int, kMaxWords + 1> orphans_{};
    int orphanCount_ = 0;

    int attemptCount_ = 0;
    int totalAttempts_ = 0;
    double wordsToPlace_ = 0;
    int placedMark_ = 0;
    double bestModeProgress_ = 0;
    bool buildFailed_ = false;
    bool countedUncrossedWords_ = false;
    int uncrossedCount_ = 0;
    int k_ = 0;

    std::vector<int> untriedStarts_;

    int wordCountToBuild() const;
    void prepareWords();
    int letterNumber(char16_t c) const;
    const BuildWord& word(int p) const { return words_[order_[p]]; }
    bool placed(int p) const { return placements_[p].ClueNumber >= 1; }

    int drawMarkedEntry();
    void ShuffleWordOrder();
    bool BuildPuzzle();
    bool RetryOrGiveUp();
    void PlaceFirstWord();
    void FindCrossing(int p);
    bool TryPlaceAtCrossing(int p, int x, int y, int i);
    bool TryPlaceAcross(int p, int x, int y, int i) {
        return tryPlaceAlong(p, CrosswordDirection::Across, y, x, i);
    }
    bool TryPlaceDown(int p, int x, int y, int i) {
        return tryPlaceAlong(p, CrosswordDirection::Down, x, y, i);
    }
    bool tryPlaceAlong(int p, int direction, int line, int crossing, int i);
    char16_t letterAt(int direction, int line, int along) const {
        return direction == CrosswordDirection::Across ? letters_[cell(along, line)]
                                                       : letters_[cell(line, along)];
    }
    bool PlaceOrphan(int p);
    bool orphanFits(int L, int column, int row, int direction) const;
    int PlaceBestModeWords(bool& rejected);
    bool CheckGridNotEmpty() const { return filledCount_ > 0; }

    void clearGrid();
    void writeLetter(int x, int y, const BuildWord& w, int j);
    void cover(int x, int y, int direction);
    void refreshViable(int x, int y);
    void refreshViableAround(int firstX, int firstY, int lastX, int lastY);
    void setPlacement(int p, int firstX, int firstY, int direction);
    CrosswordResult result() const;
};

int floorDiv(int a, int b) {
    int q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The words that enter the build (the marked ones; in best mode also list entries 1 to n) must hold 1 to 17
// characters, and normal mode needs n marked words to draw; otherwise nothing is built.
int CrosswordBuilder::wordCountToBuild() const {
    const int count = std::clamp(in_.chosenWordCount, 0, kMaxWords);
    int marked = 0;
    for (int i = 1; i <= listWordCount_; ++i) {
        const bool enters = chosenFlags_[i] != 0 || (bestMode_ && i <= count);
        if (chosenFlags_[i] != 0)
            ++marked;
        const QString& text = in_.listWords[i];
        if (enters && (text.isEmpty() || text.size() > LongestWord))
            return 0;
    }
    if (marked == 0)
        return 0;
    return bestMode_ ? std::min(count, listWordCount_) : std::min(count, marked);
}

int CrosswordBuilder::letterNumber(char16_t c) const {
    const auto found = std::find(letterOf_.begin(), letterOf_.end(), c);
    return static_cast<int>(found - letterOf_.begin());
}

void CrosswordBuilder::prepareWords() {
    words_.assign(listWordCount_ + 1, BuildWord{});
    for (int i = 1; i <= listWordCount_; ++i) {
        const QString& text = in_.listWords[i];
        if (text.size() > LongestWord)
            continue; // never enters the build
        BuildWord& w = words_[i];
        for (QChar c : text) {
            const char16_t u = c.unicode();
            w.letters.push_back(u);
            int number = letterNumber(u);
            if (number == static_cast<int>(letterOf_.size()))
                letterOf_.push_back(u);
            w.numbers.push_back(number);
            if (std::find(w.distinct.begin(), w.distinct.end(), number) == w.distinct.end())
                w.distinct.push_back(number);
        }
    }
    cellsWithLetter_.assign(letterOf_.size(), CellSet{});
}

CrosswordResult CrosswordBuilder::Form_Load() {
    listWordCount_ = std::clamp(in_.listWordCount, 0, kMaxWords);
    chosenFlags_ = in_.chosenFlags;
    order_ = in_.worksheetOrder;
    quality_ = in_.quality;
    bestMode_ = in_.bestMode;
    if (bestMode_) {
        for (int p = 1; p <= std::clamp(in_.chosenWordCount, 0, kMaxWords); ++p)
            if (order_[p] != 0)
                chosenFlags_[order_[p]] = 1;
    }
    n_ = wordCountToBuild();
    wordsToPlace_ = bestMode_ ? quality_ / 4.0 : n_;
    if (n_ < 1) {
        buildFailed_ = true;
        return result();
    }
    prepareWords();

    ShuffleWordOrder();
    for (;;) {
        const bool accepted = BuildPuzzle();
        ++totalAttempts_;
        if (accepted) {
            progress_.attemptFinished();
            break;
        }
        const bool goOn = RetryOrGiveUp();
        progress_.attemptFinished();
        if (!goOn)
            break;
    }
    return result();
}

CrosswordResult CrosswordBuilder::result() const {
    CrosswordResult out;
    for (int x = 0; x < LetterColumns; ++x)
        for (int y = 0; y < LetterRows; ++y)
            if (letters_[cell(x, y)] != 0)
                out.LetterGrid[x][y] = QChar(letters_[cell(x, y)]);
    for (int x = 0; x < NumberColumns; ++x)
        for (int y = 0; y < NumberRows; ++y)
            out.ClueNumberGrid[x][y] = startKey_[cell(x, y)];
    out.WordPlacements = placements_;
    out.WorksheetOrder = order_;
    out.ChosenFlags = chosenFlags_;
    out.wordCount = n_;
    out.countedUncrossedWords = countedUncrossedWords_;
    out.BuildFailed = buildFailed_;
    out.AttemptCount = attemptCount_;
    out.totalAttempts = totalAttempts_;
    return out;
}

// A uniform draw among the marked entries: the same chance for each as drawing until a marked one is hit,
// and it ends whatever the marks.
int CrosswordBuilder::drawMarkedEntry() {
    int marked = 0;
    for (int i = 1; i <= listWordCount_; ++i)
        marked += chosenFlags_[i] != 0;
    if (marked == 0)
        return 0;
    int pick = random_.draw(marked);
    for (int i = 1; i <= listWordCount_; ++i)
        if (chosenFlags_[i] != 0 && --pick == 0)
            return i;
    return 0;
}

void CrosswordBuilder::ShuffleWordOrder() {
    order_.fill(0);
    random_.Randomize();
    const int f = drawMarkedEntry();
    order_[1] = static_cast<std::int16_t>(f);
    chosenFlags_[f] = 0;
    for (int p = 2; p <= n_; ++p) {
        int c = 0;
        if (!bestMode_) {
            random_.Randomize();
            c = drawMarkedEntry();
        } else {
            c = p == f ? 1 : p;
        }
        order_[p] = static_cast<std::int16_t>(c);
        chosenFlags_[c] = 0;
    }
}

void CrosswordBuilder::clearGrid() {
    std::memset(letters_, 0, sizeof letters_);
    rows_ = Lines{};
    columns_ = Lines{};
    std::memset(startKey_, 0, sizeof startKey_);
    crossable_ = CellSet{};
    viable_ = CellSet{};
    for (CellSet& set : cellsWithLetter_)
        set = CellSet{};
    filledCount_ = 0;
    std::fill(placements_.begin(), placements_.begin() + n_ + 1, WordPlacement{});
    orphanCount_ = 0;
}

bool CrosswordBuilder::BuildPuzzle() {
    clearGrid();
    placedMark_ = 0;
    uncrossedCount_ = 0;

    for (k_ = 1; k_ <= wordsToPlace_; ++k_) {
        int current = k_;
        if (bestMode_ && k_ > 1) {
            bool rejected = false;
            current = PlaceBestModeWords(rejected);
            if (rejected)
                return false;
        }
        if (k_ == 1)
            PlaceFirstWord();
        else if (current != 0)
            FindCrossing(current);
        if (!bestMode_) {
            if (3 * attemptCount_ <= quality_) {
                if (!placed(current))
                    return false; // the first uncrossed word rejects the early attempts
                placedMark_ = 0;
            } else if (!placed(current)) {
                orphans_[++orphanCount_] = current;
            }
        }
    }

    if (!bestMode_ && orphanCount_ > 0) {
        int remaining = orphanCount_;
        uncrossedCount_ = orphanCount_;
        int forcedOrphanPending = 0;
        while (remaining > 0) {
            bool placedAny = false;
            int lastFailure = 0;
            for (int o = 1; o <= orphanCount_; ++o) {
                const int p = orphans_[o];
                if (placed(p))
                    continue;
                FindCrossing(p);
                if (placed(p)) {
                    placedAny = true;
                    --remaining;
                    --uncrossedCount_;
                    if (forcedOrphanPending == 1) {
                        --uncrossedCount_; // the forced word counts as crossed from now on
                        forcedOrphanPending = 0;
                    }
                } else {
                    lastFailure = p;
                }
            }
            if (!placedAny) {
                if (!PlaceOrphan(lastFailure))
                    return false;
                --remaining;
                forcedOrphanPending = 1;
            }
        }
    }

    if (!bestMode_) {
        if (n_ - uncrossedCount_ < RequiredCrossings(attemptCount_, quality_, n_))
            return false;
    }

    if (!CheckGridNotEmpty())
        return false;
    if (!bestMode_ && uncrossedCount_ > 0)
        countedUncrossedWords_ = true;
    return true;
}

bool CrosswordBuilder::RetryOrGiveUp() {
    ++attemptCount_;
    for (int p = 1; p <= n_; ++p)
        if (order_[p] != 0)
            chosenFlags_[order_[p]] = 1;
    if (!bestMode_) {
        if (attemptCount_ < progress_.maximum())
            progress_.setValue(attemptCount_);
        ShuffleWordOrder();
        if (attemptCount_ < quality_)
            return true;
        buildFailed_ = true;
        return false;
    }
    if (attemptCount_ > quality_ / 5) {
        attemptCount_ = 0;
        wordsToPlace_ -= 1;
        if (wordsToPlace_ < 1) {
            buildFailed_ = true; // every further attempt would be empty
            return false;
        }
    }
    return true;
}

// Writes letter j (from 0) of the word, unless the cell holds it already.
void CrosswordBuilder::writeLetter(int x, int y, const BuildWord& w, int j) {
    const int at = cell(x, y);
    if (rows_.filled[y] & bit(x))
        return;
    letters_[at] = w.letters[static_cast<std::size_t>(j)];
    rows_.filled[y] |= bit(x);
    columns_.filled[x] |= bit(y);
    rows_.blocked[y - 1] |= bit(x);
    rows_.blocked[y] |= bit(x);
    rows_.blocked[y + 1] |= bit(x);
    columns_.blocked[x - 1] |= bit(y);
    columns_.blocked[x] |= bit(y);
    columns_.blocked[x + 1] |= bit(y);
    const int s = scanIndex(x, y);
    crossable_.set(s);
    cellsWithLetter_[static_cast<std::size_t>(w.numbers[static_cast<std::size_t>(j)])].set(s);
    ++filledCount_;
}

void CrosswordBuilder::refreshViable(int x, int y) {
    const int s = scanIndex(x, y);
    const bool across = !(rows_.covered[y] & bit(x));
    const bool down = !(columns_.covered[x] & bit(y));
    if (!(rows_.filled[y] & bit(x)) || across == down) {
        viable_.reset(s);
        return;
    }
    const Lines& lines = across ? rows_ : columns_;
    const int line = across ? y : x;
    const int along = across ? x : y;
    const std::uint64_t usable = ~lines.unusable(line);
    const std::uint64_t empty = ~lines.filled[line];
    const bool before = usable & bit(along - 1), beforeEmpty = empty & bit(along - 1);
    const bool after = usable & bit(along + 1), afterEmpty = empty & bit(along + 1);
    if ((before && (after || afterEmpty)) || (beforeEmpty && after))
        viable_.set(s);
    else
        viable_.reset(s);
}

// After a word is written: the cells whose neighbours changed.
void CrosswordBuilder::refreshViableAround(int firstX, int firstY, int lastX, int lastY) {
    for (int x = std::max(firstX - 1, 1); x <= std::min(lastX + 1, Columns); ++x)
        for (int y = std::max(firstY - 1, 1); y <= std::min(lastY + 1, Rows); ++y)
            refreshViable(x, y);
}

void CrosswordBuilder::cover(int x, int y, int direction) {
    if (direction == CrosswordDirection::Across)
        rows_.covered[y] |= bit(x);
    else
        columns_.covered[x] |= bit(y);
    if ((rows_.covered[y] & bit(x)) && (columns_.covered[x] & bit(y)))
        crossable_.reset(scanIndex(x, y));
}

void CrosswordBuilder::setPlacement(int p, int firstX, int firstY, int direction) {
    placements_[p] = {p, direction};
    int& key = startKey_[cell(firstX, firstY)];
    if (key != 0)
        placements_[p].ClueNumber = key;
    else
        key = p;
    placedMark_ = 1;
}

void CrosswordBuilder::PlaceFirstWord() {
    random_.Randomize();
    const BuildWord& w = word(1);
    const int L = static_cast<int>(w.letters.size());
    const int c = static_cast<int>(10 * random_.Rnd() + 1) + 10;
    const int t = (29 - L) / 2;
    for (int j = 1; j <= L; ++j) {
        writeLetter(c, t + j, w, j - 1);
        cover(c, t + j, CrosswordDirection::Down);
    }
    refreshViableAround(c, t + 1, c, t + L);
    placements_[1] = {1, CrosswordDirection::Down};
    startKey_[cell(c, t + 1)] = 1;
    placedMark_ = 1;
}

// Scans the filled cells column by column, forward or backward at random, and lays the word through the
// first crossing that fits, across before down. Only cells that hold one of its letters are visited.
void CrosswordBuilder::FindCrossing(int p) {
    random_.Randomize();
    const int d = static_cast<int>(2 * random_.Rnd() + 1);
    if (placed(p))
        return;
    const BuildWord& w = word(p);
    const int L = static_cast<int>(w.letters.size());
    CellSet candidates;
    for (int number : w.distinct)
        for (int i = 0; i < kScanWords; ++i)
            candidates.bits[i] |= cellsWithLetter_[number].bits[i];
    const CellSet& open = L == 1 ? crossable_ : viable_;
    for (int i = 0; i < kScanWords; ++i)
        candidates.bits[i] &= open.bits[i];
    // With the mark still set from an earlier placement, only the first matching letter is tried at a cell.
    const bool firstLetterOnly = placedMark_ == 1;

    auto tryCell = [&](int s) {
        const int x = s / Rows + 1;
        const int y = s % Rows + 1;
        const char16_t c = letters_[cell(x, y)];
        for (int i = 1; i <= L; ++i) {
            if (w.letters[i - 1] != c)
                continue;
            if (TryPlaceAtCrossing(p, x, y, i))
                return true;
            if (firstLetterOnly)
                return false;
        }
        return false;
    };

    if (d == 1) {
        for (int i = 0; i < kScanWords; ++i) {
            std::uint64_t bits = candidates.bits[i];
            while (bits != 0) {
                const int b = std::countr_zero(bits);
                bits &= bits - 1;
                if (tryCell(i * 64 + b))
                    return;
            }
        }
    } else {
        for (int i = kScanWords - 1; i >= 0; --i) {
            std::uint64_t bits = candidates.bits[i];
            while (bits != 0) {
                const int b = 63 - std::countl_zero(bits);
                bits &= ~bit(b);
                if (tryCell(i * 64 + b))
                    return;
            }
        }
    }
}

// A crossing cell belongs to a word of one direction: only the other direction can cross it, so only that
// fit is tried (the other could never fit).
bool CrosswordBuilder::TryPlaceAtCrossing(int p, int x, int y, int i) {
    return (rows_.covered[y] & bit(x)) ? TryPlaceDown(p, x, y, i) : TryPlaceAcross(p, x, y, i);
}

// The fit through the crossing at `crossing` on `line` with the word's letter i there: within columns 2 to 34
// (rows 2 to 27), the cells before and after the word empty, no cell it needs unusable, and the letters
// already in its way its own.
bool CrosswordBuilder::tryPlaceAlong(int p, int direction, int line, int crossing, int i) {
    const BuildWord& w = word(p);
    const int L = static_cast<int>(w.letters.size());
    const int limit = direction == CrosswordDirection::Across ? 35 : 28;
    if (!(crossing + (L - i) < limit && crossing - i > 0))
        return false;
    const Lines& lines = direction == CrosswordDirection::Across ? rows_ : columns_;
    const int first = crossing - i + 1;
    const int last = first + L - 1;
    if (lines.filled[line] & (bit(first - 1) | bit(last + 1)))
        return false;
    const std::uint64_t cells = span(first, last);
    if (lines.unusable(line) & cells)
        return false;
    for (std::uint64_t inWay = lines.filled[line] & cells & ~bit(crossing); inWay != 0; inWay &= inWay - 1) {
        const int along = std::countr_zero(inWay);
        if (letterAt(direction, line, along) != w.letters[static_cast<std::size_t>(along - first)])
            return false;
    }
    for (int j = 0; j < L; ++j) {
        const int along = first + j;
        const int x = direction == CrosswordDirection::Across ? along : line;
        const int y = direction == CrosswordDirection::Across ? line : along;
        writeLetter(x, y, w, j);
        cover(x, y, direction);
    }
    if (direction == CrosswordDirection::Across) {
        refreshViableAround(first, line, last, line);
        setPlacement(p, first, line, direction);
    } else {
        refreshViableAround(line, first, line, last);
        setPlacement(p, line, first, direction);
    }
    return true;
}

// A forced word touches nothing: the cells before and after it empty, and no letter in or beside its cells.
bool CrosswordBuilder::orphanFits(int L, int column, int row, int direction) const {
    const bool across = direction == CrosswordDirection::Across;
    const Lines& lines = across ? rows_ : columns_;
    const int line = across ? row : column;
    const int first = across ? column : row;
    const int last = first + L - 1;
    return !(lines.filled[line] & (bit(first - 1) | bit(last + 1))) &&
           !(lines.blocked[line] & span(first, last));
}

// Forces in a word that crossed nothing, touching no other word: every possible start once, in random
// order, first in a random direction, then in the other. False rejects the attempt.
bool CrosswordBuilder::PlaceOrphan(int p) {
    const BuildWord& w = word(p);
    const int L = static_cast<int>(w.letters.size());
    random_.Randomize();
    int direction = static_cast<int>(2 * random_.Rnd() + 1);
    for (int sweep = 1; sweep <= 2; ++sweep) {
        // The untried starts, row by row, as start numbers row * columns + column.
        const bool across = direction == CrosswordDirection::Across;
        const int columns = across ? Columns - L : Columns;
        const int rows = across ? Rows : Rows - L;
        const int starts = std::max(columns, 0) * std::max(rows, 0);
        untriedStarts_.resize(static_cast<std::size_t>(starts));
        for (int s = 0; s < starts; ++s)
            untriedStarts_[static_cast<std::size_t>(s)] = s;
        int left = starts;
        while (left > 0) {
            const int pick = random_.draw(left) - 1;
            const int start = untriedStarts_[static_cast<std::size_t>(pick)];
            untriedStarts_[static_cast<std::size_t>(pick)] =
                untriedStarts_[static_cast<std::size_t>(left - 1)];
            --left;
            const int column = start % columns + 1;
            const int row = start / columns + 1;
            if (orphanFits(L, column, row, direction)) {
                for (int j = 0; j < L; ++j) {
                    const int x = across ? column + j : column;
                    const int y = across ? row : row + j;
                    writeLetter(x, y, w, j);
                    cover(x, y, direction);
                }
                refreshViableAround(column, row, across ? column + L - 1 : column,
                                    across ? row : row + L - 1);
                setPlacement(p, column, row, direction);
                break;
            }
        }
        if (placedMark_ == 1)
            break;
        direction = across ? CrosswordDirection::Down : CrosswordDirection::Across;
    }
    if (!placed(p))
        return false;
    placedMark_ = 0;
    return true;
}

int CrosswordBuilder::PlaceBestModeWords(bool& rejected) {
    int lastFailure = 0;
    for (int m = 1; m <= n_; ++m) {
        if (placed(m))
            continue;
        FindCrossing(m);
        if (placed(m)) {
            ++k_;
            continue;
        }
        lastFailure = m;
        // Before any word crossed the first one, a long list forces the word in on its own.
        if (n_ > 30 && k_ < 3 && !PlaceOrphan(m)) {
            rejected = true;
            return lastFailure;
        }
        bestModeProgress_ += 2.0 / (n_ - m + 1);
        if (progress_.value() < progress_.maximum() - 1)
            progress_.setValue(std::min(static_cast<int>(bestModeProgress_), progress_.maximum()));
    }
    return lastFailure;
}

} // namespace

CrosswordResult BuildCrossword(const CrosswordInput& input, RandomSource& random,
                               CrosswordProgress& progress) {
    // The builder holds its grid inline; keep it off the caller's stack.
    auto builder = std::make_unique<CrosswordBuilder>(input, random, progress);
    return builder->Form_Load();
}

int RequiredCrossings(int attemptCount, int quality, int wordCount) {
    // The window Int(Q/3 - 1) < a < 0.8 Q and the count Int(n * Int(100 - (a - Q/3) / 2) / 100) + 1, in
    // whole numbers so that no fraction is rounded the wrong way.
    const int a = attemptCount;
    if (!(floorDiv(quality - 3, 3) < a && 5 * a < 4 * quality))
        return 0;
    const int percent = floorDiv(600 - 3 * a + quality, 6);
    return floorDiv(wordCount * percent, 100) + 1;
}

CrosswordInput CrosswordInputFromModule1() {
    CrosswordInput input;
    input.listWords = Module1.ListWords;
    input.listWordCount = Module1.ListWordCount;
    input.chosenFlags = Module1.ChosenFlags;
    input.chosenWordCount = Module1.ChosenWordCount;
    input.worksheetOrder = Module1.WorksheetOrder;
    input.quality = Module1.CrosswordQuality;
    input.bestMode = Module1.CrosswordBestMode == 1;
    return input;
}

bool HasUncrossedWords(const CrosswordInput& input, const CrosswordResult& result) {
    if (input.bestMode || result.BuildFailed)
        return false;
    // Where each start key (or, once numbered, each clue number) stands.
    std::vector<std::pair<int, int>> startOf(kMaxWords + 1, {0, 0});
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y)
            if (const int key = result.ClueNumberGrid[x][y]; key >= 1 && key <= kMaxWords)
                startOf[key] = {x, y};
    struct Cells {
        int x, y, length, direction;
    };
    std::vector<Cells> words;
    int covered[LetterColumns][LetterRows] = {};
    for (int p = 1; p <= std::min(result.wordCount, kMaxWords); ++p) {
        const WordPlacement& placement = result.WordPlacements[p];
        if (placement.ClueNumber < 1 || placement.ClueNumber > kMaxWords)
            continue;
        const auto [x, y] = startOf[placement.ClueNumber];
        const int length = static_cast<int>(input.listWords[result.WorksheetOrder[p]].size());
        words.push_back({x, y, length, placement.Direction});
    }
    if (words.size() < 2)
        return false;
    auto forCells = [](const Cells& w, auto&& f) {
        for (int j = 0; j < w.length; ++j)
            f(w.direction == CrosswordDirection::Across ? w.x + j : w.x,
              w.direction == CrosswordDirection::Across ? w.y : w.y + j);
    };
    for (const Cells& w : words)
        forCells(w, [&](int x, int y) { ++covered[x][y]; });
    for (const Cells& w : words) {
        bool shares = false;
        forCells(w, [&](int x, int y) { shares = shares || covered[x][y] > 1; });
        if (!shares)
            return true;
    }
    return false;
}

void StoreCrosswordResult(const CrosswordInput& input, const CrosswordResult& result) {
    Module1.WorksheetOrder = result.WorksheetOrder;
    Module1.ChosenFlags = result.ChosenFlags;
    Module1.PuzzleHasOrphans = HasUncrossedWords(input, result);
}
