/*
 * Builds the riddle worksheet's text from a RiddleSheet. Every list in it counts from 1, with an
 * empty entry at 0. PickWordLetters draws the items and splits each word into one-character cells
 * and the answer into answerChars. NumberAnswerLetters replaces one matching cell per answer
 * character with its number marker and blanks the rest. WriteWordItems and WriteAnswerKey then
 * only read the sheet. The calls must run in that order, since each reads what the one before left
 * behind.
 */
#include "activities/RiddleGenerators.h"

#include "activities/ColumnRows.h"
#include "platform/RandomSource.h"

#include <QHash>
#include <algorithm>

namespace {

// A cell takes at least 4 columns, the width of kBlank, so a blank row and its cell row stay
// aligned.
constexpr int kCellWidth = 4;
constexpr int kIndent = 10;
const QString kBlank = QStringLiteral(" __ ");

// Pads on the right and never cuts: "(123)" keeps all 5 characters at width 4.
QString padded(const QString& text, int width) {
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

// Row 0 of letters is the unused slot, so a sheet with rows 0 to 3 has 3 items, and an empty sheet
// has 0.
int itemCount(const RiddleSheet& sheet) {
    return std::max(0, static_cast<int>(sheet.letters.size()) - 1);
}

// Slot 0 of each row is empty, so the word "cat", stored as "", "c", "a", "t", has length 3.
int wordLength(const RiddleSheet& sheet, int item) {
    return std::max(0, static_cast<int>(sheet.letters[static_cast<std::size_t>(item)].size()) - 1);
}

// One random try: a cell of a random item at a random letter position; the cell's place, or none when the
// word drawn has no letters.
QString* drawCell(RiddleSheet& sheet, int items, RandomSource& random) {
    const int w = random.draw(items);
    const int length = wordLength(sheet, w);
    // For a word of length 0 the draw is still given 1, and any k above 0 then yields no cell.
    const int k = random.draw(std::max(1, length));
    if (k > length)
        return nullptr;
    return &sheet.letters[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
}

} // namespace

// NumberMarker(7) is "(7)".
QString NumberMarker(int n) {
    return QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
}

void PickWordLetters(RiddleSheet& sheet, RandomSource& random) {
    ItemDraw draw(sheet);
    // One row per drawn item plus the empty row 0.
    sheet.letters.assign(static_cast<std::size_t>(draw.count()) + 1, {});
    for (int i = 1; i <= draw.count(); ++i) {
        const int r = draw.next(random);
        // worksheetOrder[i] keeps which list entry item i shows; the word items and the key look
        // up meanings and words through it.
        sheet.worksheetOrder[i] = static_cast<std::int16_t>(r);
        std::vector<QString>& cells = sheet.letters[static_cast<std::size_t>(i)];
        cells.emplace_back();
        // Each QChar becomes its own cell, after the empty slot 0 added just above.
        for (QChar c : sheet.listWords[r])
            cells.emplace_back(c);
    }
    draw.finish();
    // Slot 0 is empty, then one entry per QChar of the answer, so answerChars[n] is its n-th
    // character.
    sheet.answerChars.assign(1, QString());
    for (QChar c : sheet.chosenAnswer)
        sheet.answerChars.emplace_back(c);
}

StyledText NumberAnswerLetters(RiddleSheet& sheet, RandomSource& random) {
    const int items = itemCount(sheet);
    const int answerLength = static_cast<int>(sheet.answerChars.size()) - 1;
    // How many cells still hold each character: tries for a character no cell holds can only miss, so they
    // are not drawn (the outcome is the same, and blanks and punctuation no longer cost a thousand tries).
    QHash<QString, int> open;
    // Counted by exact cell text, so "A" and "a" are tallied apart.
    for (int i = 1; i <= items; ++i)
        for (int k = 1; k <= wordLength(sheet, i); ++k)
            ++open[sheet.letters[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]];
    for (int n = 1; n <= answerLength; ++n) {
        const QString c = sheet.answerChars[static_cast<std::size_t>(n)];
        bool hit = false;
        // Stops at kRiddleTries tries, at a hit, or as soon as no open cell holds the character.
        for (int attempt = 1; attempt <= kRiddleTries && open.value(c) > 0 && !hit; ++attempt) {
            random.Randomize();
            QString* cell = drawCell(sheet, items, random);
            // Exact and case-sensitive: a cell that carries a marker never matches a character again.
            if (cell && *cell == c) {
                *cell = NumberMarker(n);
                // The answer line then shows the same marker the reader finds under the word.
                sheet.answerChars[static_cast<std::size_t>(n)] = *cell;
                --open[c];
                hit = true;
            }
        }
        // A missed character takes whatever its first occurrence in the answer shows. For "ADA",
        // if the first A became "(1)" and the second missed, the second also shows "(1)". A first
        // occurrence that missed keeps its plain character.
        if (!hit) {
            const int j = static_cast<int>(sheet.chosenAnswer.indexOf(c)) + 1;
            sheet.answerChars[static_cast<std::size_t>(n)] = sheet.answerChars[static_cast<std::size_t>(j)];
        }
    }
    for (int i = 1; i <= items; ++i) {
        for (int k = 1; k <= wordLength(sheet, i); ++k) {
            QString& cell = sheet.letters[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            // A one-character cell is a letter that got no number, so it is blanked. Only numbered
            // cells show anything on the sheet.
            if (cell.size() == 1)
                cell = QString(kCellWidth, QLatin1Char(' '));
            cell = padded(cell, kCellWidth);
        }
    }
    // Only the riddle line is returned; the numbered cells stay in the sheet for WriteWordItems.
    return {{QStringLiteral("Riddle: ") + sheet.chosenRiddle + QStringLiteral("\n\n\n"), TextStyle{}}};
}

StyledText WriteWordItems(const RiddleSheet& sheet) {
    const QString indent(kIndent, QLatin1Char(' '));
    QString text;
    for (int i = 1; i <= itemCount(sheet); ++i) {
        text += itemNumber(i) + QStringLiteral(")   ") +
                entryAt(sheet.listMeanings, sheet.worksheetOrder[i]) + QStringLiteral("\n\n");
        QString blanks = indent;
        QString cells = indent;
        for (int k = 1; k <= wordLength(sheet, i); ++k) {
            const QString& cell = sheet.letters[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            // Both rows use the wider of 4 and the cell, so a cell "(100)" widens its blank to 5
            // columns as well.
            const int width = std::max(kCellWidth, static_cast<int>(cell.size()));
            blanks += padded(kBlank, width);
            cells += padded(cell, width);
        }
        text += blanks + QLatin1Char('\n') + cells + QStringLiteral("\n\n");
    }
    text += QStringLiteral("The Answer:\n\n");

    // The first run fixes Courier New 10, neither bold nor underlined, for the items and the
    // heading of the answer line.
    StyledText runs{{text, Style().font(QStringLiteral("Courier New"), 10).bold(false).underline(false)}};
    for (std::size_t p = 1; p < sheet.answerChars.size(); ++p) {
        const QString& shown = sheet.answerChars[p];
        const bool plain = shown.size() == 1;
        // Runs of equal boldness are merged. Plain characters that got no number are bold, and
        // markers are not. For "(1)(2)?" this gives a regular run ending in "(1)(2)", then a bold
        // "?".
        if (runs.back().style.bold == plain) {
            runs.back().text += shown;
            continue;
        }
        runs.push_back({shown, Style().bold(plain)});
    }
    return runs;
}

StyledText WriteAnswerKey(const RiddleSheet& sheet) {
    QString lines = QStringLiteral("Riddle: ") + sheet.chosenRiddle + QStringLiteral("\n\n");
    for (int i = 1; i <= itemCount(sheet); ++i)
        lines += itemNumber(i) + QStringLiteral(")  ") + entryAt(sheet.listWords, sheet.worksheetOrder[i]) +
                 QStringLiteral("\n\n");
    // After the key lines the full answer follows, 14 pt and underlined.
    StyledText runs = answerKeyOf(sheet.worksheetTitle, lines, 12);
    runs.push_back({QStringLiteral("\nAnswer: ") + sheet.chosenAnswer, Style().size(14).underline(true)});
    return runs;
}

QString RiddleDirections() {
    // The two leading line feeds space the directions from the title; the three trailing ones come
    // before the riddle line.
    return QStringLiteral(
        "\n\nDirections: Fill in the word that matches each definition, then use the numbered "
        "letters to solve the riddle below.\n\n\n");
}
