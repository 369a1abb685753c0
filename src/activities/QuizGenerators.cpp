/*
 * Builds the body runs and the answer keys of the six quiz formats. WriteQuizBody picks one writer
 * by quizFormat. Each writer draws its items from the marked words through ItemDraw, calls finish
 * afterwards, and records in worksheetOrder what WriteAnswerKey reads back. For the two
 * multiple-choice formats that is the right slot (1 to 4), for matching the printed choice number,
 * and for fill-in, word bank and alphabetize the list index. ChoiceDraw fills the choice slots and
 * secondOrder reorders bank and matching entries. hasEnoughChoices lets the window refuse lists
 * that are too short before anything is drawn.
 */
#include "activities/QuizGenerators.h"

#include "activities/ColumnRows.h"
#include "platform/ListBoxSort.h"
#include "platform/RandomSource.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
constexpr double kBodySize = 12;
constexpr double kFixedSize = 10;
constexpr int kChoices = 4;

// A negative count gives an empty string; for example, a heading longer than the line width gets
// no underscores.
QString repeated(QChar c, int count) {
    return QString(std::max(0, count), c);
}

QString underscores(int count) {
    return repeated(QLatin1Char('_'), count);
}

// Only bold, italic and underline are cleared; the font, size and alignment of the given style are
// kept.
TextStyle regular(TextStyle style = {}) {
    style.bold = false;
    style.italic = false;
    style.underline = false;
    return style;
}

TextStyle times() {
    TextStyle style;
    style.fontName = kTimes;
    style.fontSize = kBodySize;
    return style;
}

TextStyle courier() {
    TextStyle style;
    style.fontName = kCourier;
    style.fontSize = kFixedSize;
    return style;
}

// A heading in bold and underlined, its line ended after both are switched off.
void appendHeadingLine(StyledText& runs, const QString& heading, int lineWidth) {
    TextStyle headingStyle = times();
    headingStyle.bold = true;
    headingStyle.underline = true;
    // The heading is padded with underscores to the line width; "Word Bank:" (10 characters) on a
    // 70-wide line gets 60.
    runs.push_back({heading + underscores(lineWidth - heading.size()), headingStyle});
    TextStyle plain;
    plain.bold = false;
    plain.underline = false;
    runs.push_back({QStringLiteral("\n"), plain});
}

// The rule under a block of column rows: bold, underlined, still in the fixed-pitch font.
void appendRule(StyledText& runs, int lineWidth, int alignment) {
    TextStyle style;
    style.bold = true;
    style.underline = true;
    style.alignment = alignment;
    runs.push_back({underscores(lineWidth) + QLatin1Char('\n'), style});
}

// Keeps loop bounds inside the 1-based fixed arrays: a count below 0 or above kMaxWords is
// clamped.
int clampCount(int count) {
    return std::clamp(count, 0, kMaxWords);
}

std::vector<int> drawAllItems(WordSheet& sheet, RandomSource& random) {
    ItemDraw draw(sheet);
    // Entry 0 is a placeholder so that items[q] lines up with the 1-based item number; the item
    // count is size() - 1.
    std::vector<int> items{0}; // items[q] is the list index of item q
    for (int q = 1; q <= draw.count(); ++q)
        items.push_back(draw.next(random));
    draw.finish();
    return items;
}

// The second random order of the word bank and the matching choices: before each entry a reseed, then one
// of the items not yet listed, uniformly. Returns the item numbers in the order listed.
std::vector<int> secondOrder(int itemCount, RandomSource& random) {
    std::vector<int> unlisted;
    for (int q = 1; q <= itemCount; ++q)
        unlisted.push_back(q);
    std::vector<int> order;
    while (!unlisted.empty()) {
        random.Randomize();
        // The code treats draw(n) as giving 1 to n, hence the -1. Example with 3 items: draws of
        // 2, 2 and 1 list 2, then 3, then 1.
        const int j = random.draw(static_cast<int>(unlisted.size())) - 1;
        order.push_back(unlisted[j]);
        unlisted.erase(unlisted.begin() + j);
    }
    return order;
}

// Four choices for a multiple-choice question. Texts are compared exactly; each entry of the list is told
// by the number of its text, so that excluding the right answer and the earlier slots is cheap.
class ChoiceDraw {
public:
    // Each distinct text gets an id in order of first appearance, and duplicates share it; for
    // example, texts a, b, a give ids 0, 1, 0 and two distinct texts. Entry 0 of textIds_ stays
    // -1.
    ChoiceDraw(const WordTexts& texts, int listWordCount) : texts_(texts), count_(clampCount(listWordCount)) {
        QHash<QString, int> ids;
        textIds_.assign(count_ + 1, -1);
        for (int i = 1; i <= count_; ++i) {
            auto found = ids.constFind(texts[i]);
            if (found == ids.constEnd())
                found = ids.insert(texts[i], static_cast<int>(ids.size()));
            textIds_[i] = found.value();
        }
        distinctTexts_ = static_cast<int>(ids.size());
    }

    int distinctTexts() const { return distinctTexts_; }

    // Fills the slots and returns the slot (1 to 4) that holds the right text. Each wrong choice is drawn
    // among the entries whose text differs from the right one and from the slots before; when none is
    // left (the window refuses such lists first) the slot stays empty rather than the draw going on for ever.
    int choose(int rightIndex, RandomSource& random, std::array<QString, kChoices + 1>& slotTexts) const {
        // excluded[0] holds the right text's id and excluded[1..s-1] hold the earlier slots' ids.
        // A slot left empty holds -1, which matches no text.
        std::array<int, kChoices + 1> excluded{};
        excluded[0] = textIds_[rightIndex];
        for (int s = 1; s <= kChoices; ++s) {
            excluded[s] = -1;
            slotTexts[s].clear();
            const auto allowed = [&](int i) {
                return std::find(excluded.begin(), excluded.begin() + s, textIds_[i]) == excluded.begin() + s;
            };
            // Counts the allowed entries first so that the draw is uniform over them; k then walks
            // to the k-th allowed entry. Allowed entries 2, 5 and 7 with a draw of 2 pick entry 5.
            int candidates = 0;
            for (int i = 1; i <= count_; ++i)
                candidates += allowed(i) ? 1 : 0;
            if (candidates == 0)
                continue;
            int k = random.draw(candidates);
            for (int i = 1; i <= count_; ++i) {
                if (allowed(i) && --k == 0) {
                    slotTexts[s] = texts_[i];
                    excluded[s] = textIds_[i];
                    break;
                }
            }
        }
        // The right text then overwrites one slot drawn uniformly, dropping the wrong choice that
        // was there; the other three slots keep distinct wrong texts.
        const int slot = random.draw(kChoices);
        slotTexts[slot] = texts_[rightIndex];
        return slot;
    }

private:
    // Only a reference is held, so the texts array must outlive this ChoiceDraw.
    const WordTexts& texts_;
    int count_;
    std::vector<int> textIds_;
    int distinctTexts_ = 0;
};

// One line of format 1's choices: the first entry at column 10, the second at column 40.
QString choiceLine(QChar first, const QString& firstText, QChar second, const QString& secondText) {
    QString line;
    // With a minGap of 2, a first choice that runs past column 40 pushes the second choice two
    // blanks after it instead of overlapping.
    placeAtColumn(line, first + QStringLiteral(") ") + firstText, 10, 2);
    placeAtColumn(line, second + QStringLiteral(") ") + secondText, 40, 2);
    return line;
}

QString fillInLine(int q, const QString& meaning) {
    return itemNumber(q) + QStringLiteral(")  ") + underscores(14) + QStringLiteral(" -- ") + meaning +
           QStringLiteral("\n\n");
}

QString slotLetter(int slot) {
    // Any value outside 1 to 4, such as an unfilled entry, prints no letter.
    return slot >= 1 && slot <= kChoices ? QString(QChar(u'A' + slot - 1)) : QString();
}

QString listWord(const QuizSheet& sheet, int index) {
    return entryAt(sheet.listWords, index);
}

} // namespace

StyledText WriteChooseWordItems(QuizSheet& sheet, RandomSource& random) {
    StyledText runs;
    // The wrong choices come from every word of the list, not only from the marked items.
    const ChoiceDraw choices(sheet.listWords, sheet.listWordCount);
    ItemDraw draw(sheet);
    std::array<QString, kChoices + 1> slotTexts;
    for (int q = 1; q <= draw.count(); ++q) {
        const int r = draw.next(random);
        runs.push_back({underscores(5) + itemNumber(q) + QStringLiteral(")  ") + sheet.listMeanings[r] +
                            QLatin1Char('\n'),
                        regular(times())});
        // worksheetOrder stores the slot of the right word, which the key prints as its letter.
        sheet.worksheetOrder[q] = static_cast<std::int16_t>(choices.choose(r, random, slotTexts));
        runs.push_back({choiceLine(u'A', slotTexts[1], u'B', slotTexts[2]) + QLatin1Char('\n') +
                            choiceLine(u'C', slotTexts[3], u'D', slotTexts[4]) + QStringLiteral("\n\n"),
                        regular(courier())});
        // An empty run switches back to Times after the Courier choice lines.
        runs.push_back({QString(), times()});
    }
    draw.finish();
    return runs;
}

StyledText WriteChooseMeaningItems(QuizSheet& sheet, RandomSource& random) {
    StyledText runs;
    const ChoiceDraw choices(sheet.listMeanings, sheet.listWordCount);
    ItemDraw draw(sheet);
    std::array<QString, kChoices + 1> slotTexts;
    // This indent puts the four meaning choices under the word, one choice to a line.
    const QString indent = repeated(QLatin1Char(' '), 15);
    for (int q = 1; q <= draw.count(); ++q) {
        const int r = draw.next(random);
        runs.push_back({underscores(5) + itemNumber(q) + QStringLiteral(")  "), regular(times())});
        TextStyle bold;
        bold.bold = true;
        runs.push_back({sheet.listWords[r] + QLatin1Char('\n'), bold});
        // The right meaning's slot is stored, as in WriteChooseWordItems.
        sheet.worksheetOrder[q] = static_cast<std::int16_t>(choices.choose(r, random, slotTexts));
        QString lines;
        for (int s = 1; s <= kChoices; ++s)
            lines += indent + slotLetter(s) + QStringLiteral(") ") + slotTexts[s] + QLatin1Char('\n');
        runs.push_back({lines + QLatin1Char('\n'), regular()});
    }
    draw.finish();
    return runs;
}

StyledText WriteFillInItems(QuizSheet& sheet, RandomSource& random) {
    const std::vector<int> items = drawAllItems(sheet, random);
    QString lines;
    for (int q = 1; q < static_cast<int>(items.size()); ++q) {
        lines += fillInLine(q, sheet.listMeanings[items[q]]);
        // worksheetOrder stores the list index, which the key prints back as the word.
        sheet.worksheetOrder[q] = static_cast<std::int16_t>(items[q]);
    }
    return {{lines, regular(times())}};
}

StyledText WriteWordBankItems(QuizSheet& sheet, RandomSource& random) {
    const std::vector<int> items = drawAllItems(sheet, random);
    const int itemCount = static_cast<int>(items.size()) - 1;
    QString lines;
    for (int q = 1; q <= itemCount; ++q) {
        lines += fillInLine(q, sheet.listMeanings[items[q]]);
        sheet.worksheetOrder[q] = static_cast<std::int16_t>(items[q]);
    }
    StyledText runs;
    appendHeadingLine(runs, QStringLiteral("Word Bank:"), sheet.lineWidth);
    QStringList bank;
    // The bank lists the drawn words in a second order from secondOrder, independent of the item
    // order.
    for (int q : secondOrder(itemCount, random))
        bank.append(sheet.listWords[items[q]]);
    TextStyle bankStyle = courier();
    bankStyle.bold = true;
    runs.push_back({columnRows(bank), bankStyle});
    appendRule(runs, sheet.lineWidth, Alignment::Left);
    // The items were composed first but follow the bank and its rule in the output.
    runs.push_back({QStringLiteral("\n\n") + lines, regular(times())});
    return runs;
}

StyledText WriteMatchingItems(QuizSheet& sheet, RandomSource& random) {
    StyledText runs;
    appendHeadingLine(runs, QStringLiteral("Matching Choices:"), sheet.lineWidth);
    const std::vector<int> items = drawAllItems(sheet, random);
    const int itemCount = static_cast<int>(items.size()) - 1;
    QString lines;
    for (int q = 1; q <= itemCount; ++q)
        lines += underscores(4) + itemNumber(q) + QStringLiteral(")  ") + sheet.listMeanings[items[q]] +
                 QStringLiteral("\n\n");
    QStringList choices;
    for (int q : secondOrder(itemCount, random)) {
        // n is the number printed before each word, counted from 1 in listing order, and item q
        // stores it. Order {2, 3, 1} gives item 2 the number 1, item 3 the number 2 and item 1 the
        // number 3.
        const int n = static_cast<int>(choices.size()) + 1;
        choices.append(itemNumber(n) + QStringLiteral(") ") + sheet.listWords[items[q]]);
        sheet.worksheetOrder[q] = static_cast<std::int16_t>(n);
    }
    runs.push_back({columnRows(choices), regular(courier())});
    appendRule(runs, sheet.lineWidth, Alignment::Left);
    // The numbered meanings come after the choices block and its rule.
    runs.push_back({QStringLiteral("\n") + lines, regular(times())});
    return runs;
}

StyledText WriteAlphabetizeItems(QuizSheet& sheet, RandomSource& random) {
    const std::vector<int> items = drawAllItems(sheet, random);
    const int itemCount = static_cast<int>(items.size()) - 1;
    QString lines;
    QStringList words;
    for (int i = 1; i <= itemCount; ++i) {
        lines += itemNumber(i) + QLatin1String(") ") + underscores(22) + QStringLiteral("\n\n");
        // The words are shown in the drawn order, unsorted; only the key sorts them.
        words.append(sheet.listWords[items[i]]);
        sheet.worksheetOrder[i] = static_cast<std::int16_t>(items[i]);
    }
    StyledText runs;
    TextStyle block = courier();
    block.bold = true;
    block.underline = false;
    runs.push_back({columnRows(words), block});
    // This rule is centred, unlike the left-aligned rules of the word bank and matching.
    appendRule(runs, sheet.lineWidth, Alignment::Centre);
    TextStyle answers = regular(times());
    answers.alignment = Alignment::Left;
    runs.push_back({QStringLiteral("\n\n") + lines, answers});
    return runs;
}

StyledText WriteQuizBody(QuizSheet& sheet, RandomSource& random) {
    switch (sheet.quizFormat) {
    case QuizFormatValue::ChooseWord:
        return WriteChooseWordItems(sheet, random);
    case QuizFormatValue::Matching:
        return WriteMatchingItems(sheet, random);
    case QuizFormatValue::FillIn:
        return WriteFillInItems(sheet, random);
    case QuizFormatValue::FillInWordBank:
        return WriteWordBankItems(sheet, random);
    case QuizFormatValue::ChooseMeaning:
        return WriteChooseMeaningItems(sheet, random);
    case QuizFormatValue::Alphabetize:
        return WriteAlphabetizeItems(sheet, random);
    // Any other format draws nothing and leaves worksheetOrder as it was.
    default:
        return {};
    }
}

StyledText WriteAnswerKey(const QuizSheet& sheet) {
    // The key reads worksheetOrder for chosenWordCount items, so it must be written after
    // WriteQuizBody has filled it.
    const int itemCount = clampCount(sheet.chosenWordCount);
    QString lines;
    switch (sheet.quizFormat) {
    case QuizFormatValue::ChooseWord:
    case QuizFormatValue::ChooseMeaning:
        for (int q = 1; q <= itemCount; ++q)
            lines += itemNumber(q) + QStringLiteral(")  ") + slotLetter(sheet.worksheetOrder[q]) +
                     QLatin1Char('\n');
        break;
    case QuizFormatValue::Matching:
        for (int q = 1; q <= itemCount; ++q)
            lines += itemNumber(q) + QStringLiteral(")  ") + itemNumber(sheet.worksheetOrder[q]) +
                     QStringLiteral("\n\n");
        break;
    case QuizFormatValue::FillIn:
    case QuizFormatValue::FillInWordBank:
        for (int q = 1; q <= itemCount; ++q)
            lines += itemNumber(q) + QStringLiteral(")  ") + listWord(sheet, sheet.worksheetOrder[q]) +
                     QStringLiteral("\n\n");
        break;
    case QuizFormatValue::Alphabetize: {
        QStringList words;
        for (int i = 1; i <= itemCount; ++i)
            words.append(listWord(sheet, sheet.worksheetOrder[i]));
        // The key orders the words as sortedAsListBox does; words is 0-based, hence words[j - 1]
        // below.
        words = sortedAsListBox(words);
        for (int j = 1; j <= itemCount; ++j)
            lines += itemNumber(j) + QStringLiteral(")  ") + words[j - 1] + QStringLiteral("\n\n");
        break;
    }
    default:
        break;
    }

    return answerKeyOf(sheet.worksheetTitle, lines);
}

bool hasEnoughChoices(int quizFormat, const WordTexts& listWords, const WordTexts& listMeanings,
                      int listWordCount) {
    // More than four distinct texts means the right one plus four distinct wrong ones, so choose
    // never leaves a slot empty.
    if (quizFormat == QuizFormatValue::ChooseWord)
        return ChoiceDraw(listWords, listWordCount).distinctTexts() > kChoices;
    if (quizFormat == QuizFormatValue::ChooseMeaning)
        return ChoiceDraw(listMeanings, listWordCount).distinctTexts() > kChoices;
    // The other formats draw no choices, so any list passes.
    return true;
}
