#include "lists/UsableWords.h"

#include "state/Module1.h"

namespace {

// The longest word an activity takes, or -1 for no limit.
int lengthLimit(int activityKind) {
    switch (activityKind) {
    case ActivityKindValue::RiddleWorksheet:
        return 13;
    case ActivityKindValue::WordSearch:
    case ActivityKindValue::Crossword:
        return 17;
    default:
        return -1;
    }
}

bool dropsBlanks(int activityKind) {
    return activityKind == ActivityKindValue::WordSearch || activityKind == ActivityKindValue::Crossword;
}

} // namespace

UsableWords FilterUsableWords(const ListFile::WordPairs& pairs, int activityKind, int limit) {
    UsableWords usable;
    const int longest = lengthLimit(activityKind);
    for (qsizetype i = 0; i < pairs.count(); ++i) {
        QString word = pairs.words[i];
        if (longest >= 0 && word.size() > longest) {
            usable.wordsDropped = true;
            continue;
        }
        if (usable.words.size() >= limit) {
            usable.overLimit = true;
            continue; // go on, so a later word that is too long is still reported
        }
        if (dropsBlanks(activityKind))
            word.remove(QLatin1Char(' '));
        if (word.isEmpty() && activityKind == ActivityKindValue::Crossword) {
            usable.wordsDropped = true; // nothing left to lay into the grid
            continue;
        }
        usable.words.append(word);
        usable.meanings.append(pairs.meanings.value(i));
    }
    return usable;
}
