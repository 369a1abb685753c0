/*
 * Connects Module1's shared word state with the sheet generators. takeFromModule1 copies
 * everything a generator reads, and handBackToModule1 writes back only the marks, the chosen count
 * and the item order. ItemDraw takes the sheet's marked entries in random order, clearing each
 * mark as it is drawn; finish() clears the rest and stores the item count. answerKeyOf and entryAt
 * build the key and read list entries within bounds.
 */
#include "activities/WordSheet.h"

#include "platform/RandomSource.h"

#include <algorithm>

namespace {

int clampCount(int count) {
    return std::clamp(count, 0, kMaxWords);
}

} // namespace

// The sheet works on copies, so Module1 changes only through handBackToModule1 or a caller's own
// writes.
void takeFromModule1(WordSheet& sheet, int lineWidth) {
    sheet.listWords = Module1.ListWords;
    sheet.listMeanings = Module1.ListMeanings;
    sheet.listWordCount = Module1.ListWordCount;
    sheet.chosenFlags = Module1.ChosenFlags;
    sheet.chosenWordCount = Module1.ChosenWordCount;
    // Entries past the items keep what they held.
    sheet.worksheetOrder = Module1.WorksheetOrder;
    sheet.lineWidth = lineWidth;
    sheet.worksheetTitle = Module1.WorksheetTitle;
}

void handBackToModule1(const WordSheet& sheet) {
    Module1.ChosenFlags = sheet.chosenFlags;
    // After finish() the count is at most 300, so it fits the 16-bit field.
    Module1.ChosenWordCount = static_cast<std::int16_t>(sheet.chosenWordCount);
    Module1.WorksheetOrder = sheet.worksheetOrder;
}

ItemDraw::ItemDraw(WordSheet& sheet) : sheet_(sheet) {
    const int listCount = clampCount(sheet.listWordCount);
    for (int i = 1; i <= listCount; ++i) {
        if (sheet.chosenFlags[i] != 0)
            marked_.push_back(i);
    }
    // Fewer marks than the count asks for shrink the count to the marks; with 3 marked and 10
    // wanted, 3 items are drawn.
    count_ = std::min(clampCount(sheet.chosenWordCount), static_cast<int>(marked_.size()));
}

int ItemDraw::next(RandomSource& random) {
    random.Randomize();
    const int j = random.draw(static_cast<int>(marked_.size())) - 1;
    const int index = marked_[j];
    marked_.erase(marked_.begin() + j);
    // The mark is cleared in the sheet's copy, and Module1 gets the change when the sheet is
    // handed back.
    sheet_.chosenFlags[index] = 0;
    return index;
}

void ItemDraw::finish() {
    sheet_.chosenFlags.fill(0);
    // The stored count is the number of items actually drawn, not the number asked for.
    sheet_.chosenWordCount = count_;
}

StyledText answerKeyOf(const QString& worksheetTitle, const QString& lines, std::optional<double> points) {
    StyledText runs;
    runs.push_back(
        {QLatin1Char('\n') + worksheetTitle + QLatin1Char('\n'), Style().size(16).align(Alignment::Centre)});
    runs.push_back(
        {QStringLiteral("Answer Key\n\n"), Style().size(14).underline(true).align(Alignment::Centre)});
    TextStyle body = Style().underline(false).align(Alignment::Left);
    // With no size given, the body run leaves the font size unset.
    body.fontSize = points;
    runs.push_back({lines, body});
    return runs;
}

QString entryAt(const WordTexts& texts, int index) {
    // An index outside 1 to kMaxWords, such as 0, gives an empty string.
    return index >= 1 && index <= kMaxWords ? texts[static_cast<std::size_t>(index)] : QString();
}
