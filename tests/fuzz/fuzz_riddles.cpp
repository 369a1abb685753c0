// Feeds arbitrary bytes to the riddle file reader, and the riddles it reads to the coded sheets: the pairs
// are the file's lines that are not blank, two by two (none when they are odd in number), and every answer
// codes, decodes and gets its crypto-quip hint without a draw that spins.
#include "activities/CodeGenerators.h"
#include "activities/RiddleFile.h"
#include "platform/LineFile.h"
#include "platform/RandomSource.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Checks only the first riddles, so that a file of thousands stays quick.
constexpr qsizetype kRiddlesChecked = 8;

void checkCoding(const QString& answer, const CodeKeyTable& key, RandomSource& random) {
    QString plain;
    for (const QChar c : answer)
        plain += c == QLatin1Char(' ') ? QStringLiteral("  ") : QString(CodeUpper(c));

    const QString letters = EncodeText(answer, key, true);
    check(letters.size() == plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int k = CodeLetterNumber(plain[i]);
        check(k == 0 ? letters[i] == plain[i] : letters[i] == QChar(u'A' + key[k] - 1));
    }

    // Bracketed numbers read back through the key give the text (unless the text holds brackets itself).
    if (!answer.contains(QLatin1Char('['))) {
        QString numbers = EncodeText(answer, key, false);
        for (int k = 1; k <= 26; ++k)
            numbers.replace(QLatin1Char('[') + QString::number(key[k]) + QLatin1Char(']'),
                            QString(QChar(u'a' + k - 1)));
        check(numbers.toUpper() == plain.toUpper());
    }

    const QString hint = MakeHint(answer, key, random);
    check(hint.startsWith(QStringLiteral("      Hint:")));
    const int different = CodeLetterCount(answer);
    check(hint.count(QStringLiteral(" = ")) == std::min(different, 2));
    if (different >= 2) {
        static const QRegularExpression pair(
            QStringLiteral("^      Hint: ([A-Z]) = ([A-Z]) and ([A-Z]) = ([A-Z])$"));
        const QRegularExpressionMatch m = pair.match(hint);
        check(m.hasMatch());
        const QChar x = m.captured(2)[0];
        const QChar y = m.captured(4)[0];
        check(x != y && plain.contains(x) && plain.contains(y));
        check(m.captured(1)[0] == QChar(u'A' + key[CodeLetterNumber(x)] - 1));
        check(m.captured(3)[0] == QChar(u'A' + key[CodeLetterNumber(y)] - 1));
    }
}

// Nothing but white space: a line a text editor shows as blank.
bool blank(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList all = LineFile::splitLines(bytes);
    const auto filled =
        std::count_if(all.begin(), all.end(), [](const QString& line) { return !blank(line); });
    const std::optional<RiddleFile::Riddles> paired = RiddleFile::pairsFromLines(all);
    // Nothing is offered from an odd count: a riddle or an answer is missing somewhere.
    check(paired.has_value() == (filled % 2 == 0));
    if (!paired)
        return 0;
    const RiddleFile::Riddles& riddles = *paired;
    check(riddles.answers.size() == riddles.riddles.size());
    // Each pair is two lines of the file that are not blank, in the file's order, and every such line is
    // offered once.
    qsizetype next = 0; // the next line of the file a riddle or answer may be
    for (qsizetype i = 0; i < riddles.riddles.size(); ++i) {
        for (const QString& offered : {riddles.riddles[i], riddles.answers[i]}) {
            check(!blank(offered));
            while (next < all.size() && all[next] != offered)
                ++next;
            check(next < all.size());
            ++next;
        }
    }
    check(2 * riddles.riddles.size() == filled);

    RandomSource random;
    random.setSeed(size);
    const CodeKeyTable key = MakeCodeKey(random);
    for (qsizetype i = 0; i < std::min(riddles.answers.size(), kRiddlesChecked); ++i)
        checkCoding(riddles.answers[i], key, random);
    return 0;
}
