#include "puzzles/CrosswordNumbering.h"

#include "lists/CountText.h"
#include "platform/ListBoxSort.h"

#include <algorithm>
#include <vector>

using namespace CrosswordSize;

void NumberClues(CrosswordResult& result) {
    if (result.numbered)
        return;
    // Keys are word positions, each left in one start cell. The map from key to number is built whole
    // before anything is renumbered, so a number given early is never taken for a key later.
    std::vector<int> numberOfKey(kMaxWords + 1, 0);
    int next = 0;
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y) {
            const int key = result.ClueNumberGrid[x][y];
            if (key > 0 && key <= kMaxWords)
                numberOfKey[static_cast<std::size_t>(key)] = ++next;
        }
    auto numberOf = [&](int key) {
        return key > 0 && key <= kMaxWords ? numberOfKey[static_cast<std::size_t>(key)] : 0;
    };
    for (auto& column : result.ClueNumberGrid)
        for (int& value : column)
            value = numberOf(value);
    for (WordPlacement& placement : result.WordPlacements)
        placement.ClueNumber = numberOf(placement.ClueNumber);
    result.numbered = true;
}

EmptyGridSquares NumberedSquares(const CrosswordResult& result) {
    EmptyGridSquares squares;
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y) {
            EmptyGridSquare& square = squares[static_cast<std::size_t>((x - 1) + Columns * (y - 1))];
            if (result.hasLetter(x, y))
                square.visible = true;
            const int number = result.ClueNumberGrid[x][y];
            if (number != 0) {
                square.visible = true;
                square.caption = CountText(number);
            }
        }
    return squares;
}

QString CenterTitle(const QString& worksheetTitle) {
    const int d = 50 - static_cast<int>(worksheetTitle.size());
    return d > 0 ? QString(3 * (d / 2), QLatin1Char(' ')) : QString();
}

namespace {

struct ClueLine {
    int number = 0;
    QString text; // as the hidden list holds it: a blank, a second one before a number below 10, ...
};

// The lines of one direction in numeric order; lines with the same number in the list's text order.
QStringList clueLines(const CrosswordResult& result, const WordTexts& listMeanings, int direction) {
    std::vector<ClueLine> lines;
    for (int p = 1; p <= result.wordCount; ++p) {
        const WordPlacement& placement = result.WordPlacements[static_cast<std::size_t>(p)];
        if (placement.Direction != direction || placement.ClueNumber < 1)
            continue;
        const int number = placement.ClueNumber;
        const QString clue = listMeanings[static_cast<std::size_t>(result.WorksheetOrder[p])];
        lines.push_back({number, QStringLiteral(" ") + (number < 10 ? QStringLiteral(" ") : QString()) +
                                     QString::number(number) + QStringLiteral(") ") + clue});
    }
    QStringList texts;
    for (const ClueLine& line : lines)
        texts << line.text;
    texts = sortedAsListBox(texts);
    std::vector<ClueLine> sorted;
    for (const QString& text : texts) {
        const auto found =
            std::find_if(lines.begin(), lines.end(), [&](const ClueLine& line) { return line.text == text; });
        sorted.push_back(*found);
        lines.erase(found);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClueLine& a, const ClueLine& b) { return a.number < b.number; });
    QStringList out;
    for (const ClueLine& line : sorted)
        out << line.text.mid(1) + QLatin1Char('\n'); // the first blank is dropped
    return out;
}

} // namespace

CrosswordClueLists FillClueLists(const CrosswordResult& built, const WordTexts& listMeanings,
                                 const QString& worksheetTitle) {
    CrosswordResult result = built;
    NumberClues(result);

    const QStringList across = clueLines(result, listMeanings, CrosswordDirection::Across);
    const QStringList down = clueLines(result, listMeanings, CrosswordDirection::Down);

    CrosswordClueLists lists;
    const QString pad = CenterTitle(worksheetTitle);
    // The lines go in after the pad's first blank. A heading too long for a pad still gets that one blank,
    // which the worksheet drops, so the first line keeps its own.
    lists.ClueBox = QStringLiteral(" ") + across.join(QString()) + pad.mid(1);
    lists.ClueBox2 = down.join(QString());
    lists.listedCount = static_cast<int>(across.size() + down.size());
    lists.wordsUsedCaption =
        QStringLiteral("Total words used for this puzzle: ") + CountText(lists.listedCount);
    return lists;
}
