/*
 * Builds a crossword from a word list. Form_Load copies the input, picks the number of words with
 * WordCountToBuild, and shuffles the worksheet order. It then runs BuildPuzzle attempts until one
 * is accepted or RetryOrGiveUp stops. Each attempt clears the grids, lays position 1 down at a
 * random column, and crosses later words onto letters already laid (FindCrossing, TryPlaceAcross
 * or TryPlaceDown, then SetPlacement). Normal mode keeps uncrossed words as orphans and forces
 * them in apart with PlaceOrphan; best mode sweeps list order with PlaceBestModeWords instead.
 * PlacedMark, k, the cover arrays and the grids are member state shared by these steps within one
 * attempt.
 */
#pragma once

// The crossword builder written plainly, step by step as the program's rules read, with no shortcut: the
// reference against which the program's fast builder must give identical results. Header only, so that the
// tests and the benchmarks compile the same text.
//
// Beyond the plain rules it carries the program's mends, identically: retries are a loop; a best-mode build
// whose target drops below one word gives up; "draw until an untaken entry is hit" draws uniformly among
// the untaken entries (word order, orphan starts); a word is never laid over a word of its own direction.

#include "platform/RandomSource.h"
#include "puzzles/CrosswordBuilder.h"

#include <algorithm>
#include <vector>

// One object serves one build. TotalAttempts is zeroed only at construction, so calling Form_Load
// twice would add the second build's attempts to the first's.
class PlainCrosswordBuilder {
public:
    // Only references are kept, so the input, random source and progress bar must outlive the
    // builder.
    PlainCrosswordBuilder(const CrosswordInput& input, RandomSource& random, CrosswordProgress& progress)
        : in(input), rnd(random), bar(progress) {}

    CrosswordResult Form_Load() {
        ListWords = in.listWords;
        // Clamping keeps the 1-based loops over the list arrays within 1 to kMaxWords.
        ListWordCount = std::clamp(in.listWordCount, 0, kMaxWords);
        ChosenFlags = in.chosenFlags;
        WorksheetOrder = in.worksheetOrder;
        Q = in.quality;
        BestMode = in.bestMode;

        PuzzleHasOrphans = false;
        BuildFailed = 0;
        AttemptCount = 0;
        BestModeProgress = 0;
        // In best mode, the list entries named at worksheet positions 1 to chosenWordCount are
        // marked again. WordCountToBuild and DrawMarkedEntry therefore count them as marked.
        if (BestMode) {
            for (int p = 1; p <= std::clamp(in.chosenWordCount, 0, kMaxWords); ++p)
                if (WorksheetOrder[p] != 0)
                    ChosenFlags[WorksheetOrder[p]] = 1;
        }
        n = WordCountToBuild();
        // Best mode aims at Q/4 words rather than all n. For example, Q=120 gives 30.0, and Q=130
        // gives 32.5, so the pass loop runs k=1 to 32.
        WordsToPlace = BestMode ? Q / 4.0 : n;

        // With nothing to build, no attempt runs: the result has empty grids, wordCount 0 and
        // AttemptCount 0.
        if (n < 1) {
            BuildFailed = 1;
        } else {
            ShuffleWordOrder();
            for (;;) {
                const bool accepted = BuildPuzzle();
                // TotalAttempts counts every attempt, the accepted one included. AttemptCount
                // counts only rejections, and best mode sets it back to 0 whenever its target
                // shrinks.
                ++TotalAttempts;
                if (accepted) {
                    bar.attemptFinished();
                    break;
                }
                // After a rejection, RetryOrGiveUp may already have moved the progress bar before
                // attemptFinished reports the attempt.
                const bool goOn = RetryOrGiveUp();
                bar.attemptFinished();
                if (!goOn)
                    break;
            }
        }

        CrosswordResult result;
        result.LetterGrid = LetterGrid;
        result.ClueNumberGrid = ClueNumberGrid;
        result.WordPlacements = WordPlacements;
        result.WorksheetOrder = WorksheetOrder;
        result.ChosenFlags = ChosenFlags;
        result.wordCount = std::max(n, 0);
        // Only set by an accepted normal-mode attempt that still had uncrossed words; best mode
        // never sets it.
        result.countedUncrossedWords = PuzzleHasOrphans;
        result.BuildFailed = BuildFailed == 1;
        result.AttemptCount = AttemptCount;
        result.totalAttempts = TotalAttempts;
        return result;
    }

private:
    const CrosswordInput& in;
    RandomSource& rnd;
    CrosswordProgress& bar;

    // List arrays are 1-based; entry 0 stays unused by the loops.
    WordTexts ListWords{};
    int ListWordCount = 0;
    WordNumbers ChosenFlags{};
    // WorksheetOrder[p] is the list entry at position p; position 1 is the word laid first.
    WordNumbers WorksheetOrder{};
    int n = 0;
    int Q = 0;
    bool BestMode = false;

    // Grids are indexed [column][row]. A null QChar means an empty cell.
    CrosswordLetters LetterGrid{};
    CrosswordNumbers ClueNumberGrid{};
    // Indexed by position; a ClueNumber of 1 or more marks the word as placed.
    CrosswordPlacements WordPlacements{};
    std::array<int, kMaxWords + 1> OrphanList{};
    int OrphanCount = 0;
    int AttemptCount = 0;
    double WordsToPlace = 0;
    // SetPlacement sets this flag to 1, and it is cleared only at attempt start, after a strictly
    // required word, and after a forced orphan. While it is still 1, FindCrossing tries only the
    // first matching letter at each cell.
    int PlacedMark = 0;
    // Fractional progress accumulated over every sweep of every attempt; only Form_Load zeroes it.
    double BestModeProgress = 0;
    int BuildFailed = 0;
    // Starts at the orphan count and drops as orphans later cross, so it ends as the number of
    // words left uncrossed.
    int UncrossedCount = 0;
    // After a word is forced in, the next orphan that crosses takes two off UncrossedCount,
    // counting the forced word as crossed too.
    int ForcedOrphanPending = 0;
    bool PuzzleHasOrphans = false;
    int TotalAttempts = 0;
    // The pass loop tests k only between sweeps, so a single sweep can place more than
    // WordsToPlace words.
    int k = 0; // the main pass counter, which the best-mode sweep advances too

    // Which cells a word of each direction covers, so that no word is laid over one of its own direction.
    std::array<std::array<bool, CrosswordSize::LetterRows>, CrosswordSize::LetterColumns> AcrossCover{};
    std::array<std::array<bool, CrosswordSize::LetterRows>, CrosswordSize::LetterColumns> DownCover{};

    // The words that enter the build: the marked ones (best mode: list entries 1 to n and the marked ones)
    // must hold 1 to 17 characters, and normal mode needs n marked words to draw. Otherwise nothing is built.
    int WordCountToBuild() const {
        // Example: in best mode with 40 list words, chosenWordCount 30 and some marked, entries 1
        // to 30 and every marked one must be valid, and the result is 30. In normal mode with
        // chosenWordCount 10 and 6 marked, the result is 6.
        int count = std::clamp(in.chosenWordCount, 0, kMaxWords);
        int marked = 0;
        for (int i = 1; i <= ListWordCount; ++i) {
            const bool enters = ChosenFlags[i] != 0 || (BestMode && i <= count);
            if (ChosenFlags[i] != 0)
                ++marked;
            if (enters && (ListWords[i].isEmpty() || ListWords[i].size() > CrosswordSize::LongestWord))
                return 0;
        }
        // With nothing marked, nothing is built, even in best mode.
        if (marked == 0)
            return 0;
        if (BestMode)
            return std::min(count, ListWordCount);
        return std::min(count, marked);
    }

    // An empty position (entry 0) reads ListWords[0].
    QString Word(int p) const { return ListWords[WorksheetOrder[p]]; }
    bool Placed(int p) const { return WordPlacements[p].ClueNumber >= 1; }

    // A uniform draw among the marked list entries.
    int DrawMarkedEntry() {
        int marked = 0;
        for (int i = 1; i <= ListWordCount; ++i)
            if (ChosenFlags[i] != 0)
                ++marked;
        if (marked == 0)
            return 0;
        // Returns the pick-th marked entry counting from 1. For example, with entries 2, 5 and 9
        // marked, a draw of 2 gives entry 5. It gives 0 when nothing is marked.
        int pick = rnd.draw(marked);
        for (int i = 1; i <= ListWordCount; ++i) {
            if (ChosenFlags[i] != 0) {
                --pick;
                if (pick == 0)
                    return i;
            }
        }
        return 0;
    }

    // Each taken entry is unmarked, so normal-mode draws never repeat a word, and RetryOrGiveUp
    // must mark them again. Best mode takes entries in list order after the first, swapping the
    // drawn entry with entry 1. For example, f=4 and n=5 give the order 4, 2, 3, 1, 5.
    void ShuffleWordOrder() {
        WorksheetOrder.fill(0);
        rnd.Randomize();
        const int f = DrawMarkedEntry();
        WorksheetOrder[1] = static_cast<std::int16_t>(f);
        ChosenFlags[f] = 0;
        for (int p = 2; p <= n; ++p) {
            int c = 0;
            if (!BestMode) {
                rnd.Randomize();
                c = DrawMarkedEntry();
            } else {
                c = p == f ? 1 : p;
            }
            WorksheetOrder[p] = static_cast<std::int16_t>(c);
            ChosenFlags[c] = 0;
        }
    }

    // One attempt: true when accepted; false when rejected, and then nothing more of it runs.
    bool BuildPuzzle() {
        // Each attempt starts from a blank grid. WorksheetOrder is kept, so best mode retries the
        // same order, and only normal mode reshuffles between attempts.
        LetterGrid = {};
        ClueNumberGrid = {};
        WordPlacements = {};
        OrphanList = {};
        AcrossCover = {};
        DownCover = {};
        PlacedMark = 0;
        OrphanCount = 0;
        UncrossedCount = 0;

        for (k = 1; k <= WordsToPlace; ++k) {
            int current = k;
            // From the second pass on, best mode runs a sweep instead. current becomes the last
            // word the sweep failed to place, which FindCrossing then tries once more.
            if (BestMode && k > 1) {
                bool rejected = false;
                current = PlaceBestModeWords(rejected);
                if (rejected)
                    return false;
            }
            if (k == 1)
                PlaceFirstWord();
            else if (current != 0)
                FindCrossing(current);
            if (!BestMode) {
                // Strict while 3 x AttemptCount <= Q: every word must cross, or the attempt is
                // rejected. With Q=120, attempts at AttemptCount 0 to 40 are strict, and from 41
                // on, uncrossed words are kept as orphans.
                if (3 * AttemptCount <= Q) {
                    if (!Placed(current))
                        return false;
                    PlacedMark = 0;
                } else if (!Placed(current)) {
                    OrphanList[++OrphanCount] = current;
                }
            }
        }

        // Passes repeat over the orphans, because each word placed gives the next ones more
        // letters to cross. A pass that places nothing forces in the last failure, so every pass
        // lowers remaining by at least one.
        if (!BestMode && OrphanCount > 0) {
            int remaining = OrphanCount;
            UncrossedCount = OrphanCount;
            ForcedOrphanPending = 0;
            while (remaining > 0) {
                bool placedAny = false;
                int lastFailure = 0;
                for (int o = 1; o <= OrphanCount; ++o) {
                    const int p = OrphanList[o];
                    if (Placed(p))
                        continue;
                    FindCrossing(p);
                    if (Placed(p)) {
                        placedAny = true;
                        --remaining;
                        --UncrossedCount;
                        if (ForcedOrphanPending == 1) {
                            --UncrossedCount;
                            ForcedOrphanPending = 0;
                        }
                    } else {
                        lastFailure = p;
                    }
                }
                if (!placedAny) {
                    if (!PlaceOrphan(lastFailure))
                        return false;
                    --remaining;
                    ForcedOrphanPending = 1;
                }
            }
        }

        // Example with Q=120: the check applies for a from 40 to 95. At a=60 the percent is
        // (600-180+120)/6=90, so with n=20 an attempt needs 19 crossed words.
        if (!BestMode) {
            const int a = AttemptCount;
            const int crossed = n - UncrossedCount;
            // Int(Q/3 - 1) < a < 0.8 * Q, in whole numbers.
            if (FloorDiv(Q - 3, 3) < a && 5 * a < 4 * Q) {
                // Int(100 - (a - Q/3) / 2) = Int((600 - 3a + Q) / 6)
                const int percent = FloorDiv(600 - 3 * a + Q, 6);
                const int needed = FloorDiv(n * percent, 100) + 1;
                if (crossed < needed)
                    return false;
            }
        }

        // An attempt is still rejected when no letter reached the grid.
        if (!CheckGridNotEmpty())
            return false;
        if (!BestMode && UncrossedCount > 0)
            PuzzleHasOrphans = true;
        return true;
    }

    // Rounds toward negative infinity, where C++ '/' truncates. FloorDiv(-7, 2) is -4, while -7/2
    // is -3.
    static int FloorDiv(int a, int b) {
        int q = a / b;
        if ((a % b != 0) && ((a < 0) != (b < 0)))
            --q;
        return q;
    }

    // Counts a rejected attempt; true when the next attempt starts, false when the build gives up.
    bool RetryOrGiveUp() {
        // Every entry in the order is marked again so the reshuffle can draw it. Normal mode
        // allows at most Q attempts: with Q=20, the 20th rejection gives up.
        ++AttemptCount;
        for (int p = 1; p <= n; ++p)
            if (WorksheetOrder[p] != 0)
                ChosenFlags[WorksheetOrder[p]] = 1;
        if (!BestMode) {
            if (AttemptCount < bar.maximum())
                bar.setValue(AttemptCount);
            ShuffleWordOrder();
            if (AttemptCount < Q)
                return true;
            BuildFailed = 1;
            return false;
        }
        // Q/5 uses integer division. With Q=120, the 25th rejection in a row resets the count and
        // lowers the target by one word.
        if (AttemptCount > Q / 5) {
            AttemptCount = 0;
            WordsToPlace -= 1;
            if (WordsToPlace < 1) {
                BuildFailed = 1;
                return false;
            }
        }
        return true;
    }

    void PlaceFirstWord() {
        rnd.Randomize();
        const QString w = Word(1);
        const int L = w.size();
        // If Rnd gives a value in [0,1), the column is 11 to 20.
        const int c = static_cast<int>(10 * rnd.Rnd() + 1) + 10;
        // Centres the word vertically. For example, L=5 gives t=12, so rows 13 to 17 are used, and
        // L=17 uses rows 7 to 23.
        const int t = (29 - L) / 2;
        for (int j = 1; j <= L; ++j) {
            LetterGrid[c][t + j] = w[j - 1];
            DownCover[c][t + j] = true;
        }
        WordPlacements[1] = {1, CrosswordDirection::Down};
        ClueNumberGrid[c][t + 1] = 1;
        PlacedMark = 1;
    }

    bool Empty(int x, int y) const { return LetterGrid[x][y].isNull(); }

    // d=1 scans from the top-left corner, and d=2 from the bottom-right corner backwards. Later
    // tries are skipped once Placed(p) holds, so the first fit in scan order wins, with across
    // preferred to down at the same letter.
    void FindCrossing(int p) {
        const QString w = Word(p);
        const int L = w.size();
        rnd.Randomize();
        const int d = static_cast<int>(2 * rnd.Rnd() + 1);
        for (int xi = 1; xi <= 37; ++xi) {
            for (int yi = 1; yi <= 29; ++yi) {
                const int x = d == 1 ? xi : 38 - xi;
                const int y = d == 1 ? yi : 30 - yi;
                if (Empty(x, y))
                    continue;
                for (int i = 1; i <= L; ++i) {
                    if (w[i - 1] == LetterGrid[x][y]) {
                        TryPlaceAtCrossing(p, x, y, i);
                        if (PlacedMark == 1)
                            break;
                    }
                }
            }
        }
    }

    void TryPlaceAtCrossing(int p, int x, int y, int i) {
        if (!Placed(p))
            TryPlaceAcross(p, x, y, i);
        if (!Placed(p))
            TryPlaceDown(p, x, y, i);
    }

    // Letter i lands on (x,y), so the word covers columns x-i+1 to x-i+L and must lie within
    // columns 1 to 34. Empty cells it fills need empty cells above and below, filled cells must
    // match, and the cells just before and after must be empty. For example, "barn" with i=2 at
    // (15,10) covers columns 14 to 17 and needs (13,10) and (18,10) empty.
    void TryPlaceAcross(int p, int x, int y, int i) {
        const QString w = Word(p);
        const int L = w.size();
        if (!(x + (L - i) < 35 && x - i > 0))
            return;
        for (int j = 1; j <= L; ++j) {
            const int cx = x - i + j;
            if (AcrossCover[cx][y])
                return;
            if (j == i)
                continue;
            if (Empty(cx, y)) {
                if (!Empty(cx, y - 1) || !Empty(cx, y + 1))
                    return;
            } else if (LetterGrid[cx][y] != w[j - 1]) {
                return;
            }
        }
        if (!Empty(x + L - i + 1, y) || !Empty(x - i, y))
            return;
        for (int j = i + 1; j <= L; ++j)
            LetterGrid[x - i + j][y] = w[j - 1];
        for (int j = i - 1; j >= 1; --j)
            LetterGrid[x - i + j][y] = w[j - 1];
        for (int j = 1; j <= L; ++j)
            AcrossCover[x - i + j][y] = true;
        SetPlacement(p, x - i + 1, y, CrosswordDirection::Across);
    }

    // Same rules turned down: the word covers rows y-i+1 to y-i+L and must lie within rows 1 to
    // 27.
    void TryPlaceDown(int p, int x, int y, int i) {
        const QString w = Word(p);
        const int L = w.size();
        if (!(y + (L - i) < 28 && y - i > 0))
            return;
        for (int j = 1; j <= L; ++j) {
            const int cy = y - i + j;
            if (DownCover[x][cy])
                return;
            if (j == i)
                continue;
            if (Empty(x, cy)) {
                if (!Empty(x - 1, cy) || !Empty(x + 1, cy))
                    return;
            } else if (LetterGrid[x][cy] != w[j - 1]) {
                return;
            }
        }
        if (!Empty(x, y + L - i + 1) || !Empty(x, y - i))
            return;
        for (int j = i + 1; j <= L; ++j)
            LetterGrid[x][y - i + j] = w[j - 1];
        for (int j = i - 1; j >= 1; --j)
            LetterGrid[x][y - i + j] = w[j - 1];
        for (int j = 1; j <= L; ++j)
            DownCover[x][y - i + j] = true;
        SetPlacement(p, x, y - i + 1, CrosswordDirection::Down);
    }

    // The word's record and its first cell's start key.
    void SetPlacement(int p, int firstX, int firstY, int direction) {
        WordPlacements[p] = {p, direction};
        // When a word already starts in this cell, the two share its number. For example, word 3
        // starting where word 1 starts gets ClueNumber 1.
        if (ClueNumberGrid[firstX][firstY] != 0)
            WordPlacements[p].ClueNumber = ClueNumberGrid[firstX][firstY];
        else
            ClueNumberGrid[firstX][firstY] = p;
        PlacedMark = 1;
    }

    // Forces in a word that crossed nothing, away from every other word; false rejects the attempt.
    bool PlaceOrphan(int p) {
        const QString w = Word(p);
        const int L = w.size();
        rnd.Randomize();
        // Starts in a random direction and tries the other one only if no start fits.
        int direction = static_cast<int>(2 * rnd.Rnd() + 1);
        for (int sweep = 1; sweep <= 2; ++sweep) {
            // Every possible start once, in random order.
            std::vector<std::pair<int, int>> untried; // (column, row)
            if (direction == CrosswordDirection::Across) {
                for (int row = 1; row <= 29; ++row)
                    for (int column = 1; column <= 37 - L; ++column)
                        untried.emplace_back(column, row);
            } else {
                for (int row = 1; row <= 29 - L; ++row)
                    for (int column = 1; column <= 37; ++column)
                        untried.emplace_back(column, row);
            }
            while (!untried.empty()) {
                // draw gives 1 to size. Moving the last candidate into the drawn slot removes each
                // start in constant time and keeps later draws uniform over those left.
                const int pick = rnd.draw(static_cast<int>(untried.size())) - 1;
                const auto [column, row] = untried[pick];
                untried[pick] = untried.back();
                untried.pop_back();
                if (OrphanFits(w, column, row, direction)) {
                    for (int j = 1; j <= L; ++j) {
                        if (direction == CrosswordDirection::Across) {
                            LetterGrid[column + j - 1][row] = w[j - 1];
                            AcrossCover[column + j - 1][row] = true;
                        } else {
                            LetterGrid[column][row + j - 1] = w[j - 1];
                            DownCover[column][row + j - 1] = true;
                        }
                    }
                    SetPlacement(p, column, row, direction);
                    break;
                }
            }
            // The other direction is tried only while PlacedMark is 0. A 1 left over from an
            // earlier placement also ends the sweeps, and the word then counts as not placed.
            if (PlacedMark == 1)
                break;
            direction = direction == CrosswordDirection::Across ? CrosswordDirection::Down
                                                                : CrosswordDirection::Across;
        }
        if (!Placed(p))
            return false;
        PlacedMark = 0;
        return true;
    }

    bool OrphanFits(const QString& w, int column, int row, int direction) const {
        const int L = w.size();
        if (direction == CrosswordDirection::Across) {
            // The word and all its side neighbours must be empty, with one free cell at each end,
            // so an orphan touches no letter.
            if (!Empty(column - 1, row) || !Empty(column, row) || !Empty(column + L, row))
                return false;
            for (int j = 0; j < L; ++j)
                if (!Empty(column + j, row) || !Empty(column + j, row - 1) || !Empty(column + j, row + 1))
                    return false;
            return true;
        }
        if (!Empty(column, row - 1) || !Empty(column, row) || !Empty(column, row + L))
            return false;
        for (int j = 0; j < L; ++j)
            if (!Empty(column, row + j) || !Empty(column - 1, row + j) || !Empty(column + 1, row + j))
                return false;
        return true;
    }

    // One sweep in list order over the words not yet placed. Returns the last word it failed to place (0
    // when none); `rejected` when a forced placement found no room.
    int PlaceBestModeWords(bool& rejected) {
        int lastFailure = 0;
        for (int m = 1; m <= n; ++m) {
            if (Placed(m))
                continue;
            FindCrossing(m);
            if (Placed(m)) {
                ++k;
                continue;
            }
            lastFailure = m;
            // With more than 30 words and fewer than three placed so far, a word that crosses
            // nothing is forced in. No room for it rejects the attempt.
            if (n > 30 && k < 3) {
                if (!PlaceOrphan(m)) {
                    rejected = true;
                    return lastFailure;
                }
            }
            // Later list positions weigh more. With n=40, failing m=1 adds 0.05 and failing m=40
            // adds 2. The bar moves only while it is below maximum-1, and never past maximum.
            BestModeProgress += 2.0 / (n - m + 1);
            if (bar.value() < bar.maximum() - 1)
                bar.setValue(std::min(static_cast<int>(BestModeProgress), bar.maximum()));
        }
        return lastFailure;
    }

    bool CheckGridNotEmpty() const {
        for (int x = 1; x <= 37; ++x)
            for (int y = 1; y <= 29; ++y)
                if (!Empty(x, y))
                    return true;
        return false;
    }
};
