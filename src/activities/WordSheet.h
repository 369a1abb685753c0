#pragma once

#include "editor/StyledText.h"
#include "state/Module1.h"

#include <vector>

class RandomSource;

// What a list-based worksheet is composed from and what composing it hands back: the window copies Module1's
// lists, marks and counts in, a generator composes, and the window copies the marks, the count and the item
// order back.
struct WordSheet {
    WordTexts listWords{};    // entries 1..listWordCount
    WordTexts listMeanings{}; // entries 1..listWordCount
    int listWordCount = 0;
    WordNumbers
        chosenFlags{}; // in: non-zero = marked; out: every mark cleared by the generators that use them up
    int chosenWordCount = 0;      // in: the marked words; out: the items placed (the same when they agree)
    WordNumbers worksheetOrder{}; // out: entries 1..chosenWordCount, what each answer-key line needs
    int lineWidth = 70;
    QString worksheetTitle;
};

// The word lists, marks, counts, item order and heading as Module1 holds them, for a window of `lineWidth`.
void takeFromModule1(WordSheet& sheet, int lineWidth);
// The marks, the count and the item order back into Module1, once a generator has used the marks up.
void handBackToModule1(const WordSheet& sheet);

// Hands out the marked entries as items. Each draw reseeds and takes one of the marked entries not yet used,
// uniformly: what redrawing over the whole list until a marked entry comes up gives, but it cannot spin on a
// list whose marks ran out.
class ItemDraw {
public:
    explicit ItemDraw(WordSheet& sheet);

    // How many items the sheet gets: the marked words, unless the count says fewer.
    int count() const { return count_; }
    // The list index of the next item; its mark is cleared.
    int next(RandomSource& random);
    // Every mark is consumed, also any the count left over, and the count becomes the items placed.
    void finish();

private:
    WordSheet& sheet_;
    std::vector<int> marked_;
    int count_ = 0;
};

// An answer key for an emptied answer document in its own font: the heading centred at 16 pt between line
// feeds, "Answer Key" centred, 14 pt and underlined, and two line feeds; then `lines` left aligned and not
// underlined, at `points` when given.
StyledText answerKeyOf(const QString& worksheetTitle, const QString& lines,
                       std::optional<double> points = std::nullopt);

// The list entry at `index`, or an empty text outside the list's arrays.
QString entryAt(const WordTexts& texts, int index);
