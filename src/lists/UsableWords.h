#pragma once

#include "lists/ListFile.h"

#include <QStringList>

// The words of a list that suit an activity, as the word picker offers them.
struct UsableWords {
    QStringList words;
    QStringList meanings;      // entry for entry with words
    bool wordsDropped = false; // the activity's length limit removed at least one word
    bool overLimit = false;    // more usable words than the word arrays hold; only the first ones are kept
};

// The riddle worksheet drops words longer than 13 characters; the word search and the crossword drop words
// longer than 17 characters, blanks counted, and then take the blanks out of the words they keep (meanings
// keep theirs); the crossword also drops a word that nothing is left of. Every other activity keeps every
// word. Order is kept. At most `limit` words are returned.
UsableWords FilterUsableWords(const ListFile::WordPairs& pairs, int activityKind, int limit);
