/*
 * Generates the scramble sheet's text runs. ScrambleWord shuffles a word by drawing, one at a
 * time, from the positions not used yet. WriteScrambledWords uses ItemDraw to take each marked
 * word in random order, scrambles it and emits the item's runs. It records each item's list index
 * in worksheetOrder, which WriteAnswerKey later follows to print the words unscrambled.
 */
#include "activities/ScrambleGenerators.h"

#include "activities/ColumnRows.h"
#include "platform/RandomSource.h"

#include <vector>

namespace {

TextStyle sized(double points, bool italic) {
    return Style().size(points).regular().italic(italic);
}

} // namespace

QString ScrambleWord(const QString& word, RandomSource& random) {
    // The source is reseeded once per word, not once per character.
    random.Randomize();
    // The positions not taken yet, in order; drawing among them is what redrawing over every position until
    // an untaken one comes up gives, without the spin.
    std::vector<int> untaken;
    untaken.reserve(static_cast<std::size_t>(word.size()));
    for (int p = 0; p < word.size(); ++p)
        untaken.push_back(p);
    QString result;
    result.reserve(word.size());
    while (!untaken.empty()) {
        // The draw is taken as 1 to n and shifted to a 0-based index. For "cat", with untaken
        // {0,1,2}, a draw of 2 picks 'a' and leaves {0,2}. An empty word skips the loop and comes
        // back empty.
        const int j = random.draw(static_cast<int>(untaken.size())) - 1;
        result += word[untaken[static_cast<std::size_t>(j)]];
        untaken.erase(untaken.begin() + j);
    }
    return result;
}

StyledText WriteScrambledWords(ScrambleSheet& sheet, RandomSource& random) {
    StyledText runs;
    ItemDraw draw(sheet);
    for (int i = 1; i <= draw.count(); ++i) {
        const int r = draw.next(random);
        sheet.pendingWord = ScrambleWord(sheet.listWords[r], random);
        runs.push_back(
            {QString(15, QLatin1Char('_')) + itemNumber(i) + QStringLiteral(") "), sized(12, false)});
        runs.push_back({sheet.pendingWord, sized(14, false)});
        QString hint;
        if (sheet.scrambleHint == 1)
            hint = QStringLiteral("\n     Hint: ") + sheet.listMeanings[r];
        // The item's closing line feeds go in the same italic run as the hint, and they are
        // written even when no hint is given.
        runs.push_back({hint + QStringLiteral("\n\n"), sized(12, true)});
        TextStyle plain;
        plain.italic = false;
        // An empty run with italic cleared keeps the hint's slant off the next item.
        runs.push_back({QString(), plain});
        // The answer key reads this order, so position i names the list entry of item i.
        sheet.worksheetOrder[i] = static_cast<std::int16_t>(r);
    }
    // finish clears any marks left over and sets chosenWordCount to the number of items written.
    draw.finish();
    return runs;
}

StyledText WriteAnswerKey(const ScrambleSheet& sheet) {
    QString lines;
    // The kMaxWords bound keeps the index inside worksheetOrder even when the count is larger.
    for (int k = 1; k <= sheet.chosenWordCount && k <= kMaxWords; ++k)
        lines += itemNumber(k) + QStringLiteral(")  ") + entryAt(sheet.listWords, sheet.worksheetOrder[k]) +
                 QStringLiteral("\n\n");
    return answerKeyOf(sheet.worksheetTitle, lines, 12);
}

QString ScrambleDirections() {
    return QStringLiteral("\n\nDirections: Unscramble each vocabulary word.\n\n\n");
}
