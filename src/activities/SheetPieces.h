#pragma once

#include "editor/StyledText.h"
#include "state/Module1.h"

#include <vector>

class RandomSource;
class WorksheetEditor;

// Pieces that several worksheet generators share.

// Hands out the marked words of a list as worksheet items, in random order. Each draw reseeds and takes one
// of the marked entries not yet used, uniformly: what redrawing over the whole list until a marked entry
// comes up gives, but it cannot spin on a list whose marks ran out.
class MarkedWordDraw {
public:
    // Entries 1..listWordCount of `chosenFlags` that are not 0 are marked; `chosenWordCount` items are
    // wanted.
    MarkedWordDraw(WordNumbers& chosenFlags, int listWordCount, int chosenWordCount);

    // How many items the sheet gets: the marked words, unless the count says fewer.
    int count() const { return count_; }

    // The list index of the next item; its mark is cleared.
    int next(RandomSource& random);

    // Every mark is consumed, also any the count left over. Returns the number of items, which becomes the
    // sheet's count of chosen words.
    int finish();

private:
    WordNumbers& chosenFlags_;
    std::vector<int> marked_;
    int count_ = 0;
};

// A count of words held to what the word arrays hold, 0 to 300.
int clampWordCount(int count);

// A style of "Times New Roman" with the size, bold, italic and alignment given.
TextStyle TimesStyle(double points, bool bold, bool italic, int alignment);

// The head of a worksheet in an emptied QuizBox: the name and date line centred in Times New Roman 10 pt,
// then the heading centred, bold, in 18 pt between line feeds.
void WriteSheetHeading(WorksheetEditor& editor, const QString& worksheetTitle);

// An answer key: the heading centred in 16 pt between line feeds, "Answer Key" centred, underlined, in
// 14 pt with two line feeds, then `lines` as one run, left aligned and not underlined (still 14 pt).
StyledText AnswerKeyRuns(const QString& worksheetTitle, const QString& lines);
