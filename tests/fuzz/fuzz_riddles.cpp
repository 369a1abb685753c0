// Feeds arbitrary bytes to the riddle file reader, and the riddles it reads to the coded sheets: the pairs
// are the file's lines that are not blank, two by two (none when they are odd in number), and every answer
// codes, decodes and gets its crypto-quip hint without a draw that spins.
#include "activities/CodeGenerators.h"
#include "activities/RiddleFile.h"
#include "platform/LineFile.h"
#include "platform/RandomSource.h"

#include <QRegularExpression>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList all = LineFile::splitLines(bytes);
    QStringList lines; // the ones that are not blank
    for (const QString& line : all)
        if (!line.trimmed().isEmpty())
            lines.append(line);
    const std::optional<RiddleFile::Riddles> paired = RiddleFile::pairsFromLines(all);
    check(paired.has_value() == (lines.size() % 2 == 0));
    if (!paired)
        return 0;
    const RiddleFile::Riddles& riddles = *paired;
    check(riddles.riddles.size() == lines.size() / 2);
    check(riddles.answers.size() == riddles.riddles.size());
    for (qsizetype i = 0; i < riddles.riddles.size(); ++i)
        check(riddles.riddles[i] == lines[2 * i] && riddles.answers[i] == lines[2 * i + 1]);

    RandomSource random;
    random.setSeed(size);
    const CodeKeyTable key = MakeCodeKey(random);
    for (qsizetype i = 0; i < std::min(riddles.answers.size(), kRiddlesChecked); ++i)
        checkCoding(riddles.answers[i], key, random);
    return 0;
}
