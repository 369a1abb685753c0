#pragma once

#include "activities/WordSheet.h"

// The scramble sheet as plain functions: every marked word with its characters in random order behind an
// answer blank, the meaning as a hint when asked for, and the key that unscrambles them.

struct ScrambleSheet : WordSheet {
    int scrambleHint = 0; // 1 = a hint line with the meaning under each word
    QString pendingWord;  // out: the work string, holding the last word scrambled
};

// The word's characters, blanks and punctuation included, in a random order: after one reseed, each next
// character is drawn uniformly among the positions not taken yet. Any length and any character.
QString ScrambleWord(const QString& word, RandomSource& random);

// The body after the directions (which leave Times New Roman 12 pt, left aligned, neither bold nor italic):
// one item per marked word in random order; fills worksheetOrder with the items' list indexes and clears the
// marks.
StyledText WriteScrambledWords(ScrambleSheet& sheet, RandomSource& random);

// The whole answer key for an emptied answer document: the words of the sheet's items in their order, as the
// list spells them.
StyledText WriteAnswerKey(const ScrambleSheet& sheet);

// The directions line with the line feeds around it.
QString ScrambleDirections();
