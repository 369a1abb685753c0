#pragma once

#include "activities/WordSheet.h"

#include <vector>

// The riddle worksheet as plain functions: the marked words to fill in from their meanings, some of their
// letters numbered so that the numbered letters, in the order of their numbers, spell the riddle's answer.

struct RiddleSheet : WordSheet {
    QString chosenRiddle;
    QString chosenAnswer;
    // letters[i][k]: the k-th cell of item i's word (both counted from 1, entry 0 unused): first the letter,
    // then its number marker or a blank cell.
    std::vector<std::vector<QString>> letters;
    // answerChars[p]: first the p-th character of the answer (from 1, entry 0 unused), then what the answer
    // line prints for it: its number marker or the character itself.
    std::vector<QString> answerChars;
};

// How often the numbering tries to find a free letter equal to an answer character.
constexpr int kRiddleTries = 1000;

// The marker of answer position n: "(n)", no blanks.
QString NumberMarker(int n);

// Fixes the item order (every marked word once, in random order, its mark cleared and its list index in
// worksheetOrder) and fills letters and answerChars.
void PickWordLetters(RiddleSheet& sheet, RandomSource& random);

// The riddle line and its three line feeds, in the style in force; numbers the answer's characters in the
// cells and on the answer line: for each position, at most kRiddleTries random cells are tried for one equal
// to its character; without a hit the character repeats the marker of its first occurrence, or stays plain.
// Then every cell left without a marker becomes four blanks, and every cell is at least four wide.
StyledText NumberAnswerLetters(RiddleSheet& sheet, RandomSource& random);

// The numbered items in Courier New 10 pt (the meaning, a row of writing blanks " __ ", the row of cells with
// each number under its letter's blank), "The Answer:" and the coded answer, plain characters in bold. A
// marker wider than four (three digits and more) widens its letter's column in both rows alike.
StyledText WriteWordItems(const RiddleSheet& sheet);

// The whole answer key for an emptied answer document: the riddle, the words in the sheet's order, and the
// answer as it was chosen.
StyledText WriteAnswerKey(const RiddleSheet& sheet);

// The directions with the line feeds around them.
QString RiddleDirections();
