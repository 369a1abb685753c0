/*
 * Shared pieces for the worksheet generators. MarkedWordDraw collects the marked list entries
 * once; each next() takes one of them at random and clears its mark, and finish() clears every
 * remaining mark. The other helpers hold word counts to the array limit, build Times New Roman
 * styles, append a worksheet head, and build the three runs of an answer key.
 */
#include "activities/SheetPieces.h"

#include "editor/WorksheetEditor.h"
#include "platform/RandomSource.h"

#include <algorithm>

MarkedWordDraw::MarkedWordDraw(WordNumbers& chosenFlags, int listWordCount, int chosenWordCount)
    : chosenFlags_(chosenFlags) {
    // The list count is clamped, so the loop never reads past the flag array.
    const int listCount = clampWordCount(listWordCount);
    for (int i = 1; i <= listCount; ++i) {
        if (chosenFlags[i] != 0)
            marked_.push_back(i);
    }
    // Example: with 5 entries marked and 8 wanted, count() is 5; with 8 marked and 5 wanted, it is
    // 5.
    count_ = std::min(clampWordCount(chosenWordCount), static_cast<int>(marked_.size()));
}

int MarkedWordDraw::next(RandomSource& random) {
    random.Randomize();
    // Since count() never exceeds the marked entries, calling next() count() times always finds
    // one left to draw.
    const int j = random.draw(static_cast<int>(marked_.size())) - 1;
    const int index = marked_[j];
    marked_.erase(marked_.begin() + j);
    chosenFlags_[index] = 0;
    return index;
}

int MarkedWordDraw::finish() {
    // Marks the count left unused stay set until this point; with 8 marked and 5 wanted, 3 are
    // cleared here.
    chosenFlags_.fill(0);
    return count_;
}

int clampWordCount(int count) {
    return std::clamp(count, 0, kMaxWords);
}

TextStyle TimesStyle(double points, bool bold, bool italic, int alignment) {
    TextStyle style;
    style.fontName = QStringLiteral("Times New Roman");
    style.fontSize = points;
    style.bold = bold;
    style.italic = italic;
    style.alignment = alignment;
    return style;
}

void WriteSheetHeading(WorksheetEditor& editor, const QString& worksheetTitle) {
    editor.QuizBox->AppendStyledText(StyledRun{QString(), TimesStyle(10, false, false, Alignment::Centre)});
    editor.WriteNameDateLine();
    editor.QuizBox->AppendStyledText(StyledRun{QLatin1Char('\n') + worksheetTitle + QLatin1Char('\n'),
                                               TimesStyle(18, true, false, Alignment::Centre)});
}

// Three runs: the title, the underlined heading, then the lines. The body run turns underline off
// again after the heading.
StyledText AnswerKeyRuns(const QString& worksheetTitle, const QString& lines) {
    StyledText runs;
    TextStyle title;
    title.fontSize = 16;
    title.alignment = Alignment::Centre;
    runs.push_back({QLatin1Char('\n') + worksheetTitle + QLatin1Char('\n'), title});
    TextStyle heading;
    heading.fontSize = 14;
    heading.underline = true;
    heading.alignment = Alignment::Centre;
    runs.push_back({QStringLiteral("Answer Key\n\n"), heading});
    TextStyle body;
    body.underline = false;
    body.alignment = Alignment::Left;
    runs.push_back({lines, body});
    return runs;
}
