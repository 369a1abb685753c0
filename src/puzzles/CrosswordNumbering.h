#pragma once

#include "puzzles/CrosswordBuilder.h"

#include <QString>
#include <array>

// Clue numbers and clue lists of an accepted crossword, as plain functions over the build's result. The
// result window writes what they return into its grid page and clue boxes.

// Turns the start keys into clue numbers: the start cells are numbered 1, 2, 3 ... column by column (rows
// top to bottom within a column), and every cell and every placed word takes its key's number. The across
// and the down word starting in one cell share the number. Does nothing when already numbered.
void NumberClues(CrosswordResult& result);

// One square of the empty numbered grid: shown when its cell holds a letter or a number; the caption is one
// blank and the clue number on a start cell, else empty.
struct EmptyGridSquare {
    bool visible = false;
    QString caption;
};
// Indexed (x - 1) + 37 * (y - 1) for column x, row y, as the grid page's Square labels.
using EmptyGridSquares = std::array<EmptyGridSquare, CrosswordSize::Columns * CrosswordSize::Rows>;
// The squares of the empty grid after NumberClues.
EmptyGridSquares NumberedSquares(const CrosswordResult& result);

// The blanks that centre the worksheet heading: 3 * Int(d / 2) for d = 50 - its length, none when d < 2.
QString CenterTitle(const QString& worksheetTitle);

struct CrosswordClueLists {
    // The Across box: one blank, the Across lines, then the rest of the title pad. The box always begins
    // with that one blank (also for a heading of 49 characters or more, which has no other pad), so the
    // worksheet's dropping of a leading blank never takes a clue line's own.
    QString ClueBox;
    // The Down box: the Down lines.
    QString ClueBox2;
    int listedCount = 0;      // clue lines in both boxes together
    QString wordsUsedCaption; // "Total words used for this puzzle: " and the count with its leading blank
};

// The clue lines after NumberClues: one per placed word, sorted by clue number, each "N) clue" ended by a
// line feed, a number below 10 with one leading blank. The clue of position p is
// listMeanings[WorksheetOrder[p]].
CrosswordClueLists FillClueLists(const CrosswordResult& result, const WordTexts& listMeanings,
                                 const QString& worksheetTitle);
