/*
 * Builds the study list. The marked words and their meanings are first moved to the front of the
 * sheet's arrays, keeping list order. Each is then emitted as a numbered item, with only the word
 * and its colon bold and underlined.
 */
#include "activities/StudyGenerators.h"

#include "activities/ColumnRows.h"

#include <algorithm>

namespace {

TextStyle listStyle(bool wordPart) {
    return Style().bold(wordPart).underline(wordPart);
}

} // namespace

StyledText WriteStudyList(WordSheet& sheet) {
    int packed = 0;
    const int listCount = std::clamp(sheet.listWordCount, 0, kMaxWords);
    for (int i = 1; i <= listCount; ++i) {
        // Only a flag of exactly 1 counts here, while ItemDraw takes any flag that is not 0.
        if (sheet.chosenFlags[i] != 1)
            continue;
        ++packed;
        // packed never exceeds i, so each copy lands on an entry already read. Marks at 2 and 5
        // move entry 2 to 1 and entry 5 to 2.
        sheet.listWords[packed] = sheet.listWords[i];
        sheet.listMeanings[packed] = sheet.listMeanings[i];
    }
    // Only what was packed is listed: a count above the marks never prints entries left from before.
    const int count = std::min(sheet.chosenWordCount, packed);

    // The list opens with three line feeds after the heading.
    StyledText runs{{QStringLiteral("\n\n\n"), listStyle(false)}};
    for (int i = 1; i <= count; ++i) {
        runs.push_back({itemNumber(i) + QStringLiteral(")  "), listStyle(false)});
        runs.push_back({sheet.listWords[i] + QLatin1Char(':'), listStyle(true)});
        runs.push_back(
            {QStringLiteral("  ") + sheet.listMeanings[i] + QStringLiteral("\n\n"), listStyle(false)});
    }
    return runs;
}
