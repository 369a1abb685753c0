#include "activities/CodeGenerators.h"

#include "activities/ColumnRows.h"
#include "platform/RandomSource.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLetters = 26;
constexpr int kKeyEntryWidth = 10;
constexpr int kKeyEntriesPerLine = 6;
const QString kSixBlanks = QStringLiteral("      ");

QChar substitute(const CodeKeyTable& key, int letter) {
    return QChar(u'A' + key[letter] - 1);
}

bool isCryptoQuip(const CodeSheet& sheet) {
    return sheet.activityKind == ActivityKindValue::CryptoQuip;
}

// The coded riddles and the crypto-quip take collected riddles; the secret code takes marked words.
bool usesRiddles(const CodeSheet& sheet) {
    return sheet.activityKind == ActivityKindValue::CodedRiddles || isCryptoQuip(sheet);
}

int riddleCount(const CodeSheet& sheet) {
    return std::clamp(sheet.riddleCount, 0, kMaxRiddles);
}

// How many times each letter A to Z occurs in `text`, by its number 1 to 26.
std::array<int, kLetters + 1> letterCounts(const QString& text) {
    std::array<int, kLetters + 1> counts{};
    for (const QChar c : text)
        ++counts[CodeLetterNumber(c)];
    counts[0] = 0;
    return counts;
}

// The letter X of a hint, drawn as the two position draws and their redraws would leave it. Drawing
// positions p and then q (among the positions that do not hold p's character) and starting again unless
// both hold letters gives X = x with a weight of n(x) * (L - n(x)) / (N - n(x)): n(x) the positions holding
// x, L those holding any letter, N all positions. Drawn at once from those weights, so it always ends.
int drawFirstHintLetter(const std::array<int, kLetters + 1>& counts, int letters, int length,
                        RandomSource& random) {
    std::array<double, kLetters + 1> weights{};
    double total = 0;
    for (int x = 1; x <= kLetters; ++x) {
        if (counts[x] == 0)
            continue;
        weights[x] = double(counts[x]) * (letters - counts[x]) / (length - counts[x]);
        total += weights[x];
    }
    double u = random.Rnd() * total;
    int last = 0;
    for (int x = 1; x <= kLetters; ++x) {
        if (weights[x] <= 0)
            continue;
        last = x;
        if (u < weights[x])
            return x;
        u -= weights[x];
    }
    return last; // only where rounding left u at the very end
}

// Given X, the letter Y: a letter position not holding X, uniformly, which is what redrawing q until it
// holds a letter gives.
int drawSecondHintLetter(const std::array<int, kLetters + 1>& counts, int letters, int x,
                         RandomSource& random) {
    int k = random.draw(letters - counts[x]);
    for (int y = 1; y <= kLetters; ++y) {
        if (y == x)
            continue;
        k -= counts[y];
        if (k <= 0)
            return y;
    }
    return 0;
}

// "[n]", appended piece by piece: a sheet of 300 meanings codes thousands of letters.
void appendBracketed(QString& coded, int n) {
    coded += QLatin1Char('[');
    if (n >= 0 && n <= 99) {
        if (n >= 10)
            coded += QLatin1Char(static_cast<char>('0' + n / 10));
        coded += QLatin1Char(static_cast<char>('0' + n % 10));
    } else {
        coded += QString::number(n);
    }
    coded += QLatin1Char(']');
}

QString hintPair(const CodeKeyTable& key, int letter) {
    return QString(substitute(key, letter)) + QStringLiteral(" = ") + QChar(u'A' + letter - 1);
}

// The numbered items, appended to `items`.
void appendSecretCodeItems(QString& items, CodeSheet& sheet, RandomSource& random) {
    ItemDraw draw(sheet);
    for (int i = 1; i <= draw.count(); ++i) {
        const int r = draw.next(random);
        items += itemNumber(i) + QStringLiteral(")  ") + QString(16, QLatin1Char('_')) +
                 QStringLiteral(" -- ") + EncodeText(sheet.listMeanings[r], sheet.codeKey, false) +
                 QStringLiteral("\n\n\n\n");
        sheet.worksheetOrder[i] = static_cast<std::int16_t>(r);
    }
    draw.finish();
}

void appendRiddleItems(QString& items, const CodeSheet& sheet, RandomSource& random) {
    const bool quip = isCryptoQuip(sheet);
    for (int i = 1; i <= riddleCount(sheet); ++i) {
        items += itemNumber(i) + QStringLiteral(")  ") + sheet.riddleQuestions[i];
        if (quip)
            items += QLatin1Char('\n') + MakeHint(sheet.riddleAnswers[i], sheet.codeKey, random);
        items += QStringLiteral("\n\n") + kSixBlanks +
                 EncodeText(sheet.riddleAnswers[i], sheet.codeKey, quip) + QStringLiteral("\n\n\n");
    }
}

} // namespace

CodeKeyTable MakeCodeKey(RandomSource& random) {
    CodeKeyTable key{};
    random.Randomize();
    // Each letter takes one of the numbers not yet used, uniformly: what redrawing until an unused number
    // comes up gives, without the redraws.
    std::vector<std::int16_t> unused;
    for (int n = 1; n <= kLetters; ++n)
        unused.push_back(static_cast<std::int16_t>(n));
    for (int k = 1; k <= kLetters; ++k) {
        const int j = random.draw(static_cast<int>(unused.size())) - 1;
        key[k] = unused[j];
        unused.erase(unused.begin() + j);
    }
    return key;
}

QChar CodeUpper(QChar c) {
    const QChar upper = c.toUpper();
    return Cp1252::canEncode(upper) ? upper : c;
}

int CodeLetterNumber(QChar c) {
    const QChar upper = CodeUpper(c);
    return upper >= QLatin1Char('A') && upper <= QLatin1Char('Z') ? upper.unicode() - u'A' + 1 : 0;
}

QString EncodeText(const QString& text, const CodeKeyTable& key, bool substituteLetters) {
    QString coded;
    coded.reserve(text.size() * 4);
    for (const QChar c : text) {
        const int k = CodeLetterNumber(c);
        if (k != 0) {
            if (substituteLetters)
                coded += substitute(key, k);
            else
                appendBracketed(coded, key[k]);
        } else if (c == QLatin1Char(' ')) {
            coded += QStringLiteral("  ");
        } else {
            coded += CodeUpper(c);
        }
    }
    return coded;
}

int CodeLetterCount(const QString& answer) {
    const std::array<int, kLetters + 1> counts = letterCounts(answer);
    return static_cast<int>(std::count_if(counts.begin() + 1, counts.end(), [](int n) { return n > 0; }));
}

QString MakeHint(const QString& answer, const CodeKeyTable& key, RandomSource& random) {
    const std::array<int, kLetters + 1> counts = letterCounts(answer);
    int letters = 0;
    int only = 0;
    for (int x = 1; x <= kLetters; ++x) {
        letters += counts[x];
        if (counts[x] > 0)
            only = x;
    }
    const QString head = kSixBlanks + QStringLiteral("Hint:");
    const int different = CodeLetterCount(answer);
    if (different == 0)
        return head;
    if (different == 1)
        return head + QLatin1Char(' ') + hintPair(key, only);
    const int x = drawFirstHintLetter(counts, letters, static_cast<int>(answer.size()), random);
    const int y = drawSecondHintLetter(counts, letters, x, random);
    return head + QLatin1Char(' ') + hintPair(key, x) + QStringLiteral(" and ") + hintPair(key, y);
}

QString CodeKeyText(const CodeKeyTable& key) {
    QString text;
    for (int n = 1; n <= kLetters; ++n) {
        int letter = 0;
        for (int k = 1; k <= kLetters; ++k) {
            if (key[k] == n)
                letter = k;
        }
        QString entry = itemNumber(n) + QLatin1Char('=');
        if (letter != 0)
            entry += QChar(u'A' + letter - 1);
        text += entry.leftJustified(kKeyEntryWidth, QLatin1Char(' '));
        if (n % kKeyEntriesPerLine == 0 || n == kLetters)
            text += QLatin1Char('\n');
    }
    return text;
}

StyledText WriteDirections(const CodeSheet& sheet) {
    QString directions;
    switch (sheet.activityKind) {
    case ActivityKindValue::SecretCode:
        directions =
            QStringLiteral("Directions: Use the code key to decypher the word's meaning, then write the "
                           "vocabulary word in the blank.");
        break;
    case ActivityKindValue::CodedRiddles:
        directions = QStringLiteral("Directions: Use the code key to decypher the riddles below.");
        break;
    case ActivityKindValue::CryptoQuip:
        directions =
            QStringLiteral("Directions: Try to decypher the riddles below. Each letter represents "
                           "another. Two clues are given for each riddle to get you started. Good luck!");
        break;
    default:
        return {};
    }
    return {{QLatin1Char('\n') + directions + QStringLiteral("\n\n"), TextStyle{}}};
}

StyledText WriteCodeBody(CodeSheet& sheet, RandomSource& random) {
    // The items follow a line feed of their own. A secret code of 300 meanings runs to tens of thousands of
    // characters: room for them at once spares copying them as the text grows.
    QString items(1, QLatin1Char('\n'));
    items.reserve(64 * 1024);
    if (usesRiddles(sheet))
        appendRiddleItems(items, sheet, random);
    else
        appendSecretCodeItems(items, sheet, random);

    StyledText runs;
    const TextStyle fixed = Style().font(QStringLiteral("Courier New"), 10).bold(true);
    if (isCryptoQuip(sheet)) {
        runs.push_back({QString(), fixed});
    } else {
        runs.push_back({QStringLiteral("Code Key:") + QString(sheet.lineWidth - 9, QLatin1Char('_')),
                        Style{fixed}.underline(true)});
        runs.push_back(
            {QLatin1Char('\n') + CodeKeyText(sheet.codeKey) + QString(sheet.lineWidth, QLatin1Char('_')),
             Style().underline(false)});
    }
    runs.push_back({QStringLiteral("\n"), TextStyle{}});
    runs.push_back({std::move(items), Style().family(QStringLiteral("Times New Roman")).bold(false)});
    return runs;
}

StyledText WriteAnswerKey(const CodeSheet& sheet) {
    QString lines;
    if (usesRiddles(sheet)) {
        for (int i = 1; i <= riddleCount(sheet); ++i)
            lines += itemNumber(i) + QStringLiteral(")  ") + sheet.riddleQuestions[i] + QLatin1Char('\n') +
                     kSixBlanks + sheet.riddleAnswers[i] + QStringLiteral("\n\n");
    } else {
        for (int i = 1; i <= std::clamp(sheet.chosenWordCount, 0, kMaxWords); ++i)
            lines += itemNumber(i) + QStringLiteral(")  ") +
                     entryAt(sheet.listWords, sheet.worksheetOrder[i]) + QStringLiteral("\n\n");
    }
    return answerKeyOf(sheet.worksheetTitle, lines);
}
