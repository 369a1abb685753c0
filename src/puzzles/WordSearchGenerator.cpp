#include "puzzles/WordSearchGenerator.h"

#include "activities/ColumnRows.h"
#include "platform/RandomSource.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kTimes = QStringLiteral("Times New Roman");
constexpr int kGrowUntil = 35; // a size below this grows by 2 when a word does not fit
constexpr int kBankColumnStep = 25;

// Hands out 1..n in random order, each once: every draw is uniform among the values not yet given, as
// drawing again while a value is marked would give, but every draw lands.
class ShuffledRange {
public:
    explicit ShuffledRange(int n) : left_(std::max(0, n)) {
        for (int i = 0; i < left_; ++i)
            values_[std::size_t(i)] = i + 1;
    }
    bool empty() const { return left_ == 0; }
    int next(RandomSource& random) {
        const auto i = std::size_t(random.draw(left_) - 1);
        const int value = values_[i];
        values_[i] = values_[std::size_t(--left_)];
        return value;
    }

private:
    std::array<int, SearchGrid::kSize> values_{};
    int left_;
};

struct Step {
    int dx;
    int dy;
};

Step stepOf(int direction) {
    switch (direction) {
    case WordSearchDirection::Across:
        return {1, 0};
    case WordSearchDirection::Down:
        return {0, 1};
    default:
        return {1, 1};
    }
}

// One build at a time over a fixed size, grown between builds.
class Builder {
public:
    Builder(const QStringList& words, int width, int height, bool easy, RandomSource& random)
        : words_(words), easy_(easy), random_(random) {
        puzzle_.width = std::clamp(width, 1, SearchGrid::kSize);
        puzzle_.height = std::clamp(height, 1, SearchGrid::kSize);
    }

    WordSearchPuzzle run() {
        // Rebuilt from scratch at each new size, in a loop.
        while (!MakePuzzle()) {
            if (!EnlargeOrGiveUp()) {
                puzzle_.gaveUp = true;
                puzzle_.placements.clear();
                break;
            }
        }
        return std::move(puzzle_);
    }

private:
    // One whole build at the current size; false as soon as a word fits nowhere.
    bool MakePuzzle() {
        puzzle_.grid.clear();
        puzzle_.placements.clear();
        for (qsizetype k = 0; k < words_.size(); ++k) {
            const QString& word = words_[k];
            if (word.isEmpty())
                continue;
            if (!placeWord(int(k), word))
                return false;
        }
        return true;
    }

    bool EnlargeOrGiveUp() {
        if (puzzle_.width >= kGrowUntil && puzzle_.height >= kGrowUntil)
            return false;
        if (puzzle_.width < kGrowUntil)
            puzzle_.width += 2;
        if (puzzle_.height < kGrowUntil)
            puzzle_.height += 2;
        return true;
    }

    // The allowed directions in random order, each searched once; the first fit takes the word.
    bool placeWord(int k, const QString& word) {
        ShuffledRange directions(easy_ ? 2 : 3);
        while (!directions.empty()) {
            random_.Randomize();
            const int direction = directions.next(random_);
            int column = 0, row = 0;
            if (searchDirection(word, direction, column, row)) {
                write(word, direction, column, row);
                puzzle_.placements.push_back({k, column, row, direction});
                return true;
            }
        }
        return false;
    }

    // Lines and starts in random order, each once. A word needs one cell more than its length in every
    // direction it runs in, so it never reaches the last column or row.
    bool searchDirection(const QString& word, int direction, int& column, int& row) const {
        const int length = int(word.size());
        const int w = puzzle_.width, h = puzzle_.height;
        int lines = 0, starts = 0;
        switch (direction) {
        case WordSearchDirection::Across:
            lines = h;
            starts = w - length;
            break;
        case WordSearchDirection::Down:
            lines = w;
            starts = h - length;
            break;
        default:
            lines = h - length;
            starts = w - length;
            break;
        }
        if (lines <= 0 || starts <= 0)
            return false;
        ShuffledRange lineOrder(lines);
        while (!lineOrder.empty()) {
            const int line = lineOrder.next(random_);
            ShuffledRange startOrder(starts);
            while (!startOrder.empty()) {
                const int start = startOrder.next(random_);
                // Across runs along row `line`; Down along column `line`; Diagonal starts in row `line`.
                column = direction == WordSearchDirection::Down ? line : start;
                row = direction == WordSearchDirection::Down ? start : line;
                if (fits(word, direction, column, row))
                    return true;
            }
        }
        return false;
    }

    bool fits(const QString& word, int direction, int column, int row) const {
        const Step step = stepOf(direction);
        const char16_t* letters = reinterpret_cast<const char16_t*>(word.constData());
        for (qsizetype j = 0; j < word.size(); ++j) {
            const char16_t cell = puzzle_.grid.at(column + step.dx * int(j), row + step.dy * int(j));
            if (cell != 0 && cell != letters[j])
                return false;
        }
        return true;
    }

    void write(const QString& word, int direction, int column, int row) {
        const Step step = stepOf(direction);
        for (qsizetype j = 0; j < word.size(); ++j)
            puzzle_.grid.set(column + step.dx * int(j), row + step.dy * int(j), word[j].unicode());
    }

    const QStringList& words_;
    const bool easy_;
    RandomSource& random_;
    WordSearchPuzzle puzzle_;
};

// A word's character as the worksheet prints it: in capitals, unless its capital is no character the
// program's files can hold, then as it is.
QChar printed(char16_t c) {
    const QChar upper = QChar(c).toUpper();
    return Cp1252::canEncode(upper) ? upper : QChar(c);
}

// The bank's words as the rows are typed: each row starts as `width` blanks, and every word is inserted
// into them at its offset, pushing the blanks after it to the right; a row ends right after its fourth word,
// and what is left of its blanks moves on. The closing rule is inserted where the words ended.
QString bankOfWords(const QStringList& words, int width) {
    QString text;
    qsizetype caret = 0, rowStart = 0;
    int k = 1;
    const auto beginRow = [&] {
        rowStart = caret;
        text.insert(caret, QString(width, QLatin1Char(' ')));
        k = 1;
    };
    beginRow();
    for (const QString& word : words) {
        caret = rowStart + k;
        text.insert(caret, word);
        caret += word.size();
        k += kBankColumnStep;
        if (k > width) {
            text.insert(caret++, QLatin1Char('\n'));
            beginRow();
        }
    }
    if (k > 1)
        text.insert(caret++, QLatin1Char('\n'));
    text.insert(caret, QString(width, QLatin1Char('_')));
    return text;
}

} // namespace

WordSearchPuzzle MakeWordSearch(const QStringList& words, int width, int height, bool easy,
                                RandomSource& random) {
    return Builder(words, width, height, easy, random).run();
}

QString WordSearchRows(const WordSearchPuzzle& puzzle, RandomSource& random) {
    QString text;
    text.reserve((2 * puzzle.width + 1) * puzzle.height);
    for (int row = 1; row <= puzzle.height; ++row) {
        random.Randomize();
        for (int column = 1; column <= puzzle.width; ++column) {
            text += QLatin1Char(' ');
            const char16_t cell = puzzle.grid.at(column, row);
            text += cell != 0 ? printed(cell) : QChar(char16_t(u'A' + random.draw(26) - 1));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

StyledText WordSearchBank(const QStringList& words, const QStringList& meanings, WordBankContent content,
                          int lineWidth) {
    StyledText runs;
    const TextStyle heading = Style().font(kCourier, 10).align(Alignment::Left).bold(true).underline(true);
    const QString title = QStringLiteral("Word Bank:");
    runs.push_back({QLatin1Char('\n') + title +
                        QString(std::max(0, lineWidth - int(title.size())), QLatin1Char('_')) +
                        QLatin1Char('\n'),
                    heading});
    const TextStyle plain = Style().bold(false).underline(false);
    if (content == WordBankContent::Words) {
        runs.push_back({bankOfWords(words, lineWidth), plain});
        return runs;
    }
    QString lines;
    for (qsizetype i = 0; i < meanings.size(); ++i)
        lines += itemNumber(int(i + 1)) + QStringLiteral(")  ") + meanings[i] + QLatin1Char('\n');
    runs.push_back({lines + QString(lineWidth, QLatin1Char('_')), plain});
    return runs;
}

StyledText WordSearchKey(const WordSearchPuzzle& puzzle, const QString& worksheetTitle) {
    StyledText runs;
    const TextStyle heading = Style().font(kTimes, 12).bold(true).align(Alignment::Centre);
    runs.push_back({QStringLiteral("\n\n") + worksheetTitle + QStringLiteral("\nAnswer Key\n\n"), heading});

    const TextStyle letters = Style().font(kCourier, 12).align(Alignment::Centre).bold(true);
    const TextStyle plain = Style().font(kCourier, 12).align(Alignment::Centre).bold(false);
    // Neighbouring cells of the same weight share one run.
    QString pending;
    bool pendingBold = false;
    const auto flush = [&] {
        if (!pending.isEmpty())
            runs.push_back({pending, pendingBold ? letters : plain});
        pending.clear();
    };
    const auto add = [&](const QString& piece, bool bold) {
        if (bold != pendingBold)
            flush();
        pendingBold = bold;
        pending += piece;
    };
    for (int row = 1; row <= puzzle.height; ++row) {
        for (int column = 1; column <= puzzle.width; ++column) {
            const char16_t cell = puzzle.grid.at(column, row);
            if (cell != 0)
                add(QLatin1Char(' ') + QChar(cell), true);
            else
                add(QStringLiteral(" *"), false);
        }
        add(QStringLiteral("\n"), false);
    }
    flush();
    return runs;
}

WordSearchWords WithoutBlanks(const QStringList& words, const QStringList& meanings) {
    WordSearchWords kept;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        word.remove(QLatin1Char(' '));
        if (word.isEmpty())
            continue;
        kept.words << word;
        kept.meanings << meanings.value(i);
    }
    return kept;
}
