/*
 * Checks a built crossword against its input, whatever the random draws were. placedWords finds
 * each placed word's text, direction and first cell by looking up the cell that holds its clue
 * number in ClueNumberGrid. crosswordFault first checks that WorksheetOrder lists distinct valid
 * entries; unless the build failed, it then checks LetterGrid: each word reads in place, no two
 * words of one direction share a cell, every letter belongs to a word, neighbouring letters lie in
 * a word of that direction, start keys match word starts, and same-direction words never run into
 * each other. It returns the first fault as text. wordsStandingAlone lists the placed words that
 * no other word crosses.
 */
#pragma once

// What every built crossword must satisfy, whatever the random draws: each placed word reads at its place,
// the grid holds nothing else, and no two words of one direction share a square.

#include "puzzles/CrosswordBuilder.h"

#include <QString>
#include <QStringList>
#include <vector>

// position indexes WorksheetOrder and WordPlacements from 1. Example: an across word at x 3 of
// length 5 has lastX 7.
struct PlacedWord {
    int position = 0;
    QString text;
    int x = 0; // first cell
    int y = 0;
    int direction = 0;
    int length() const { return static_cast<int>(text.size()); }
    int lastX() const { return direction == CrosswordDirection::Across ? x + length() - 1 : x; }
    int lastY() const { return direction == CrosswordDirection::Down ? y + length() - 1 : y; }
};

inline std::vector<PlacedWord> placedWords(const CrosswordInput& input, const CrosswordResult& result) {
    // Where each start key stands.
    std::vector<std::pair<int, int>> keyCell(kMaxWords + 1, {0, 0});
    // If a clue number appeared twice, the last cell scanned (x outer, y inner) would win.
    for (int x = 0; x < CrosswordSize::NumberColumns; ++x)
        for (int y = 0; y < CrosswordSize::NumberRows; ++y)
            if (const int key = result.ClueNumberGrid[x][y]; key > 0 && key <= kMaxWords)
                keyCell[key] = {x, y};
    std::vector<PlacedWord> words;
    for (int p = 1; p <= result.wordCount; ++p) {
        const WordPlacement& placement = result.WordPlacements[p];
        // A clue number below 1 marks an entry that was not placed.
        if (placement.ClueNumber < 1)
            continue;
        PlacedWord word;
        word.position = p;
        word.text = input.listWords[result.WorksheetOrder[p]];
        word.direction = placement.Direction;
        // A clue number above kMaxWords, or one found in no cell, leaves the word at (0, 0), which
        // crosswordFault reports as outside the grid.
        if (placement.ClueNumber <= kMaxWords) {
            word.x = keyCell[placement.ClueNumber].first;
            word.y = keyCell[placement.ClueNumber].second;
        }
        words.push_back(word);
    }
    return words;
}

// An empty text when everything holds, else what did not.
inline QString crosswordFault(const CrosswordInput& input, const CrosswordResult& result) {
    using namespace CrosswordSize;
    const int n = result.wordCount;
    // The order: n different entries that entered the build, nothing after them.
    std::vector<bool> seen(kMaxWords + 1, false);
    for (int p = 1; p <= n; ++p) {
        const int entry = result.WorksheetOrder[p];
        // Example: an order of 2, 2 fails at position 2 because entry 2 is already seen.
        if (entry < 1 || entry > input.listWordCount || seen[entry])
            return QStringLiteral("position %1 holds entry %2 twice or out of the list").arg(p).arg(entry);
        seen[entry] = true;
    }
    for (int p = n + 1; p <= kMaxWords; ++p)
        if (result.WorksheetOrder[p] != 0)
            return QStringLiteral("the order goes on after position %1").arg(n);
    // A failed build is checked only for its order.
    if (result.BuildFailed)
        return QString();

    std::array<std::array<int, LetterRows>, LetterColumns> across{}, down{};
    std::array<std::array<bool, LetterRows>, LetterColumns> start{};
    const std::vector<PlacedWord> placed = placedWords(input, result);
    for (const PlacedWord& w : placed) {
        // This bounds check comes before any cell of the word is read.
        if (w.x < 1 || w.y < 1 || w.lastX() > Columns || w.lastY() > Rows)
            return QStringLiteral("%1 lies outside the grid at (%2, %3)").arg(w.text).arg(w.x).arg(w.y);
        for (int j = 0; j < w.length(); ++j) {
            const int x = w.direction == CrosswordDirection::Across ? w.x + j : w.x;
            const int y = w.direction == CrosswordDirection::Down ? w.y + j : w.y;
            if (result.LetterGrid[x][y] != w.text[j])
                return QStringLiteral("%1 does not read at (%2, %3)").arg(w.text).arg(w.x).arg(w.y);
            // Across and down words are counted apart, so a crossing is fine but a shared cell
            // within one direction is not.
            int& count = w.direction == CrosswordDirection::Across ? across[x][y] : down[x][y];
            if (++count > 1)
                return QStringLiteral("two words of one direction share (%1, %2)").arg(x).arg(y);
        }
        // Marks first cells, to be matched against the clue numbers below.
        start[w.x][w.y] = true;
    }
    for (int x = 0; x < LetterColumns; ++x)
        for (int y = 0; y < LetterRows; ++y) {
            if (result.hasLetter(x, y) && across[x][y] == 0 && down[x][y] == 0)
                return QStringLiteral("a letter at (%1, %2) belongs to no word").arg(x).arg(y);
            // Side by side letters only where one word runs: no stray word forms.
            if (result.hasLetter(x, y) && x + 1 < LetterColumns && result.hasLetter(x + 1, y) &&
                (across[x][y] == 0 || across[x + 1][y] == 0))
                return QStringLiteral("letters side by side at (%1, %2) outside an across word")
                    .arg(x)
                    .arg(y);
            if (result.hasLetter(x, y) && y + 1 < LetterRows && result.hasLetter(x, y + 1) &&
                (down[x][y] == 0 || down[x][y + 1] == 0))
                return QStringLiteral("letters one above the other at (%1, %2) outside a down word")
                    .arg(x)
                    .arg(y);
        }
    for (int x = 0; x < NumberColumns; ++x)
        for (int y = 0; y < NumberRows; ++y)
            if ((result.ClueNumberGrid[x][y] != 0) != start[x][y])
                return QStringLiteral("a start key at (%1, %2) where no word starts, or none where one does")
                    .arg(x)
                    .arg(y);
    // Two words of one direction never run on into each other.
    for (const PlacedWord& a : placed)
        for (const PlacedWord& b : placed)
            if (a.position != b.position && a.direction == b.direction) {
                // Example: across a covering x 2 to 4 and across b starting at x 5 in the same row
                // touch. Every ordered pair is tried, so either word may come first.
                const bool touch = a.direction == CrosswordDirection::Across
                                       ? a.y == b.y && a.lastX() + 1 == b.x
                                       : a.x == b.x && a.lastY() + 1 == b.y;
                if (touch)
                    return QStringLiteral("%1 runs on into %2").arg(a.text, b.text);
            }
    return QString();
}

// The placed words that share no square with any other placed word, in word order.
inline QStringList wordsStandingAlone(const CrosswordInput& input, const CrosswordResult& result) {
    const std::vector<PlacedWord> placed = placedWords(input, result);
    // A word alone in its puzzle had nothing to cross.
    if (placed.size() < 2)
        return {};
    auto covers = [](const PlacedWord& w, int x, int y) {
        // One span is always a single cell, so this box test covers words of either direction.
        return w.x <= x && x <= w.lastX() && w.y <= y && y <= w.lastY();
    };
    QStringList alone;
    for (const PlacedWord& a : placed) {
        bool meets = false;
        // A word is never checked against itself; the scan stops at the first cell another word
        // covers.
        for (const PlacedWord& b : placed)
            for (int j = 0; j < a.length() && !meets && a.position != b.position; ++j)
                meets = covers(b, a.direction == CrosswordDirection::Across ? a.x + j : a.x,
                               a.direction == CrosswordDirection::Down ? a.y + j : a.y);
        if (!meets)
            alone << a.text;
    }
    // The list keeps the words in position order.
    return alone;
}
