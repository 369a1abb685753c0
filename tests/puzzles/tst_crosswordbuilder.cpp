// The crossword builder: invariants over many seeds, the rules a teacher can see (single word, orphans,
// acceptance, best mode), exact puzzles for a seeded source, and the program's fast builder against the
// step-by-step reference on many word lists.
#include "CrosswordChecks.h"
#include "CrosswordTestWords.h"
#include "PlainCrosswordBuilder.h"
#include "platform/RandomSource.h"
#include "puzzles/CrosswordBuilder.h"

#include <QRegularExpression>
#include <QTest>
#include <set>

namespace {

CrosswordResult build(const CrosswordInput& input, std::uint64_t seed,
                      RecordingProgress* progress = nullptr) {
    RandomSource random;
    random.setSeed(seed);
    RecordingProgress quiet(input.quality);
    return BuildCrossword(input, random, progress ? *progress : quiet);
}

CrosswordResult buildPlain(const CrosswordInput& input, std::uint64_t seed, RecordingProgress& progress) {
    RandomSource random;
    random.setSeed(seed);
    return PlainCrosswordBuilder(input, random, progress).Form_Load();
}

int placedCount(const CrosswordResult& result) {
    int count = 0;
    for (int p = 1; p <= result.wordCount; ++p)
        count += result.WordPlacements[p].ClueNumber >= 1;
    return count;
}

// The grid as rows of text, '.' for an empty cell, for exact comparisons that show where grids differ.
QString gridText(const CrosswordResult& result) {
    QString text;
    for (int y = 0; y < CrosswordSize::LetterRows; ++y) {
        QString row;
        for (int x = 0; x < CrosswordSize::LetterColumns; ++x)
            row += result.hasLetter(x, y) ? result.LetterGrid[x][y] : QChar(u'.');
        text += row + QLatin1Char('\n');
    }
    return text;
}

// Everything the two builders hand back, as text.
QString resultText(const CrosswordResult& result, const RecordingProgress& progress) {
    QString text = gridText(result);
    for (int x = 0; x < CrosswordSize::NumberColumns; ++x)
        for (int y = 0; y < CrosswordSize::NumberRows; ++y)
            if (result.ClueNumberGrid[x][y] != 0)
                text += QStringLiteral("key %1 at %2,%3\n").arg(result.ClueNumberGrid[x][y]).arg(x).arg(y);
    for (int p = 0; p <= kMaxWords; ++p) {
        const WordPlacement& w = result.WordPlacements[p];
        if (w.ClueNumber != 0 || w.Direction != 0)
            text += QStringLiteral("position %1: %2 %3\n").arg(p).arg(w.ClueNumber).arg(w.Direction);
    }
    QStringList order, flags;
    for (int i = 0; i <= kMaxWords; ++i) {
        order << QString::number(result.WorksheetOrder[i]);
        flags << QString::number(result.ChosenFlags[i]);
    }
    text += QStringLiteral("order %1\nflags %2\n").arg(order.join(u' '), flags.join(u' '));
    text += QStringLiteral("n %1 counted uncrossed %2 failed %3 attempts %4 total %5\n")
                .arg(result.wordCount)
                .arg(result.countedUncrossedWords)
                .arg(result.BuildFailed)
                .arg(result.AttemptCount)
                .arg(result.totalAttempts);
    QStringList values;
    for (int v : progress.values)
        values << QString::number(v);
    text += QStringLiteral("progress %1 after %2 attempts\n").arg(values.join(u' ')).arg(progress.attempts);
    return text;
}

// Word w of a list whose words share no letter with each other.
QString apartWord(int w, int length) {
    QString word;
    for (int i = 0; i < length; ++i)
        word += QChar(static_cast<char16_t>(0x100 + w * length + i));
    return word;
}

struct Case {
    QStringList words;
    int quality;
    bool bestMode;
};

} // namespace

Q_DECLARE_METATYPE(QList<Case>)

class TestCrosswordBuilder : public QObject {
    Q_OBJECT
private slots:
    void invariantsHoldForEverySeed_data();
    void invariantsHoldForEverySeed();
    void crossingPlacementsStayInsideTheFrame_data();
    void crossingPlacementsStayInsideTheFrame();
    void aSingleWordStandsDownInTheMiddle_data();
    void aSingleWordStandsDownInTheMiddle();
    void wordsThatCannotCrossAreAcceptedFromFourFifthsOfTheBudget_data();
    void wordsThatCannotCrossAreAcceptedFromFourFifthsOfTheBudget();
    void requiredCrossings_data();
    void requiredCrossings();
    void theAttemptAtAThirdOfTheBudgetIsAlwaysRejected();
    void aFailedBuildHasMadeExactlyQAttempts();
    void normalModeProgressCountsTheRejectedAttempts();
    void bestModeForcesUncrossableWordsInOnlyForLongLists_data();
    void bestModeForcesUncrossableWordsInOnlyForLongLists();
    void bestModeMayPlaceMoreThanItsTarget();
    void bestModeRemakeMarksThePreviousOrderAgain();
    void bestModeProgressStaysWithinTheBar();
    void bestModeBelowOneWordGivesUp();
    void wordFamiliesAreNeverLaidOverEachOther();
    void inputThatCannotBeBuiltFailsAtOnce_data();
    void inputThatCannotBeBuiltFailsAtOnce();
    void exactPuzzleForASeededSource();
    void orphansNoticeForAWordThatMeetsNoOther_data();
    void orphansNoticeForAWordThatMeetsNoOther();
    void orphansNoticeExactlyWhenAWordStandsAlone_data();
    void orphansNoticeExactlyWhenAWordStandsAlone();
    void fastBuilderMatchesTheReference_data();
    void fastBuilderMatchesTheReference();
};

void TestCrosswordBuilder::invariantsHoldForEverySeed_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("bestMode");
    QTest::addRow("40 words, normal, Q 120") << madeUpWords(11, 40, 12, 4, 13) << 120 << false;
    QTest::addRow("15 words, normal, Q 20") << madeUpWords(12, 15, 8) << 20 << false;
    QTest::addRow("two alphabets, normal, Q 60") << twoAlphabetWords(13) << 60 << false;
    QTest::addRow("word families, normal, Q 200") << wordFamilies() << 200 << false;
    QTest::addRow("word families, best, Q 200") << wordFamilies() << 200 << true;
    QTest::addRow("120 words, best, Q 120") << madeUpWords(14, 120, 14, 3, 12) << 120 << true;
    QTest::addRow("two alphabets, best, Q 200") << twoAlphabetWords(15) << 200 << true;
}

void TestCrosswordBuilder::invariantsHoldForEverySeed() {
    QFETCH(QStringList, words);
    QFETCH(int, quality);
    QFETCH(bool, bestMode);
    const CrosswordInput input = crosswordInput(words, quality, bestMode);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const CrosswordResult result = build(input, seed);
        const QString fault = crosswordFault(input, result);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
        if (!bestMode && !result.BuildFailed)
            QCOMPARE(placedCount(result), static_cast<int>(words.size()));
        if (bestMode)
            QVERIFY(!result.BuildFailed);
        // The marks are used up by the last shuffle (best mode marks its order again on every retry).
        if (!bestMode)
            for (int i = 1; i <= input.listWordCount; ++i)
                QCOMPARE(result.ChosenFlags[i], std::int16_t{0});
    }
}

// Words placed through a crossing lie within columns 2 to 34 and rows 2 to 27. Checked where every word
// but the first was crossed: normal-mode puzzles accepted within the first third of the budget, and best
// mode with lists of 30 words or fewer (which forces nothing in).
void TestCrosswordBuilder::crossingPlacementsStayInsideTheFrame_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("bestMode");
    QTest::addRow("long words, normal") << madeUpWords(21, 12, 6, 12, 17) << false;
    QTest::addRow("mixed words, normal") << madeUpWords(22, 25, 10) << false;
    QTest::addRow("long words, best") << madeUpWords(23, 30, 6, 10, 17) << true;
}

void TestCrosswordBuilder::crossingPlacementsStayInsideTheFrame() {
    QFETCH(QStringList, words);
    QFETCH(bool, bestMode);
    const int quality = 200;
    const CrosswordInput input = crosswordInput(words, quality, bestMode);
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const CrosswordResult result = build(input, seed);
        if (result.BuildFailed || (!bestMode && 3 * result.AttemptCount > quality))
            continue;
        ++checked;
        for (const PlacedWord& w : placedWords(input, result)) {
            if (w.position == 1)
                continue;
            QVERIFY2(w.x >= 2 && w.lastX() <= 34 && w.y >= 2 && w.lastY() <= 27,
                     qPrintable(QStringLiteral("seed %1: %2 at (%3, %4) to (%5, %6)")
                                    .arg(seed)
                                    .arg(w.text)
                                    .arg(w.x)
                                    .arg(w.y)
                                    .arg(w.lastX())
                                    .arg(w.lastY())));
        }
    }
    QVERIFY(checked >= 10);
}

void TestCrosswordBuilder::aSingleWordStandsDownInTheMiddle_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("firstRow");
    QTest::addRow("one letter") << "a" << 15;
    QTest::addRow("five letters") << "house" << 13;
    QTest::addRow("seventeen letters") << "abcdefghijklmnopq" << 7;
    QTest::addRow("sixteen letters") << "abcdefghijklmnop" << 7;
}

void TestCrosswordBuilder::aSingleWordStandsDownInTheMiddle() {
    QFETCH(QString, word);
    QFETCH(int, firstRow);
    for (bool bestMode : {false, true}) {
        const CrosswordInput input = crosswordInput({word}, 120, bestMode);
        std::set<int> columns;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const CrosswordResult result = build(input, seed);
            QVERIFY(!result.BuildFailed);
            QCOMPARE(result.totalAttempts, 1);
            // Alone in its puzzle, it has nothing to cross: no orphans notice.
            QVERIFY(!HasUncrossedWords(input, result));
            const std::vector<PlacedWord> placed = placedWords(input, result);
            QCOMPARE(placed.size(), std::size_t{1});
            QCOMPARE(placed[0].direction, CrosswordDirection::Down);
            QCOMPARE(placed[0].y, firstRow);
            QVERIFY(placed[0].x >= 11 && placed[0].x <= 20);
            QCOMPARE(result.ClueNumberGrid[placed[0].x][firstRow], 1);
            columns.insert(placed[0].x);
            QVERIFY(crosswordFault(input, result).isEmpty());
        }
        QCOMPARE(columns.size(), std::size_t{10}); // every column from 11 to 20 comes up
    }
}

// Words with no letter in common (and letters that differ only in case do not match): the early attempts
// are rejected at the first uncrossed word, the later ones force orphans in but do not cross enough, and
// from 0.8 x Q on the first complete attempt is accepted, with the orphans notice due.
void TestCrosswordBuilder::wordsThatCannotCrossAreAcceptedFromFourFifthsOfTheBudget_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("quality");
    QTest::addRow("no common letter, Q 120") << QStringList{"abc", "xyz"} << 120;
    QTest::addRow("only case differs, Q 120") << QStringList{"abc", "ABC"} << 120;
    QTest::addRow("three words, Q 20") << QStringList{"abc", "def", "ghi"} << 20;
    QTest::addRow("Q 21") << QStringList{"lmn", "opq"} << 21;
    QTest::addRow("Q 199") << QStringList{"lmn", "opq"} << 199;
    QTest::addRow("Q 200") << QStringList{"lmn", "opq"} << 200;
}

void TestCrosswordBuilder::wordsThatCannotCrossAreAcceptedFromFourFifthsOfTheBudget() {
    QFETCH(QStringList, words);
    QFETCH(int, quality);
    const CrosswordInput input = crosswordInput(words, quality, false);
    const int firstFree = (4 * quality + 4) / 5; // the least a with a >= 0.8 Q
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const CrosswordResult result = build(input, seed);
        QVERIFY(!result.BuildFailed);
        QCOMPARE(result.AttemptCount, firstFree);
        QCOMPARE(result.totalAttempts, firstFree + 1);
        QVERIFY(result.countedUncrossedWords);
        QVERIFY(HasUncrossedWords(input, result));
        QCOMPARE(placedCount(result), static_cast<int>(words.size()));
        QVERIFY(crosswordFault(input, result).isEmpty());
    }
}

void TestCrosswordBuilder::requiredCrossings_data() {
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("required");
    // Q = 120: the window is 40 <= a <= 95.
    QTest::addRow("Q 120, a 39: no test") << 39 << 120 << 20 << 0;
    QTest::addRow("Q 120, a 40: more than every word") << 40 << 120 << 20 << 21;
    QTest::addRow("Q 120, a 41: Int(0.99 n) + 1") << 41 << 120 << 20 << 20;
    QTest::addRow("Q 120, a 41, 100 words") << 41 << 120 << 100 << 100;
    QTest::addRow("Q 120, a 95: Int(0.72 n) + 1") << 95 << 120 << 20 << 15;
    QTest::addRow("Q 120, a 96: no test") << 96 << 120 << 20 << 0;
    QTest::addRow("Q 20, a 6") << 6 << 20 << 10 << 11;
    QTest::addRow("Q 20, a 15") << 15 << 20 << 10 << 10;
    QTest::addRow("Q 20, a 16: no test") << 16 << 20 << 10 << 0;
    QTest::addRow("Q 200, a 159") << 159 << 200 << 50 << 27;
    QTest::addRow("Q 200, a 160: no test") << 160 << 200 << 50 << 0;
}

void TestCrosswordBuilder::requiredCrossings() {
    QFETCH(int, attempt);
    QFETCH(int, quality);
    QFETCH(int, words);
    QFETCH(int, required);
    QCOMPARE(RequiredCrossings(attempt, quality, words), required);
}

// Over every quality: the attempt counted Int(Q/3) needs more crossings than there are words; and over
// many builds of words that cross only now and then, no puzzle is accepted at that count.
void TestCrosswordBuilder::theAttemptAtAThirdOfTheBudgetIsAlwaysRejected() {
    for (int quality = 20; quality <= 200; ++quality)
        for (int n : {1, 2, 7, 50, 300})
            QCOMPARE(RequiredCrossings(quality / 3, quality, n), n + 1);

    const int quality = 20;
    const CrosswordInput input = crosswordInput(madeUpWords(31, 9, 20, 3, 6), quality, false);
    std::set<int> acceptedAt;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const CrosswordResult result = build(input, seed);
        if (!result.BuildFailed)
            acceptedAt.insert(result.AttemptCount);
        if (!result.BuildFailed && 3 * result.AttemptCount <= quality) {
            QVERIFY(!result.countedUncrossedWords);
            QVERIFY(!HasUncrossedWords(input, result));
        }
    }
    QVERIFY(!acceptedAt.count(quality / 3));
    // The words cross often enough for the neighbouring counts to come up.
    QVERIFY(acceptedAt.count(quality / 3 - 1));
    QVERIFY(acceptedAt.count(quality / 3 + 1));
}

// More long words that share no letter than the grid has room for on their own: the early attempts stop at
// the first uncrossed word, the later ones when a forced placement finds no room. The build gives up after
// exactly Q attempts.
void TestCrosswordBuilder::aFailedBuildHasMadeExactlyQAttempts() {
    QStringList words;
    for (int w = 0; w < 40; ++w)
        words << apartWord(w, 17);
    for (int quality : {20, 45}) {
        const CrosswordInput input = crosswordInput(words, quality, false);
        RecordingProgress progress(quality);
        const CrosswordResult result = build(input, 7, &progress);
        QVERIFY(result.BuildFailed);
        QCOMPARE(result.totalAttempts, quality);
        QCOMPARE(result.AttemptCount, quality);
        QCOMPARE(progress.attempts, quality);
        QVERIFY(crosswordFault(input, result).isEmpty());
    }
}

void TestCrosswordBuilder::normalModeProgressCountsTheRejectedAttempts() {
    const CrosswordInput input = crosswordInput({"abc", "xyz"}, 20, false);
    RecordingProgress progress(20);
    const CrosswordResult result = build(input, 3, &progress);
    QCOMPARE(result.AttemptCount, 16);
    QList<int> expected;
    for (int a = 1; a <= 16; ++a)
        expected << a;
    QCOMPARE(progress.values, expected);
    QCOMPARE(progress.attempts, 17);

    // A failed build stops the bar below its maximum.
    QStringList apart;
    for (int w = 0; w < 40; ++w)
        apart << QString(17, QChar(static_cast<char16_t>(0x100 + w)));
    RecordingProgress failing(20);
    QVERIFY(build(crosswordInput(apart, 20, false), 5, &failing).BuildFailed);
    QCOMPARE(failing.values.size(), 19);
    QCOMPARE(failing.values.last(), 19);
}

// Words that share no letter with any other: with more than 30 words the sweep before the first crossing
// forces each of them in on its own, and the puzzle needs no orphans notice; with 30 only the first word
// stands.
void TestCrosswordBuilder::bestModeForcesUncrossableWordsInOnlyForLongLists_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("placed");
    QTest::addRow("30 words") << 30 << 1;
    QTest::addRow("31 words") << 31 << 31;
    QTest::addRow("45 words") << 45 << 45;
}

void TestCrosswordBuilder::bestModeForcesUncrossableWordsInOnlyForLongLists() {
    QFETCH(int, count);
    QFETCH(int, placed);
    QStringList words;
    for (int w = 0; w < count; ++w)
        words << apartWord(w, 2);
    const CrosswordInput input = crosswordInput(words, 120, true);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const CrosswordResult result = build(input, seed);
        QVERIFY(!result.BuildFailed);
        QCOMPARE(placedCount(result), placed);
        QVERIFY(!HasUncrossedWords(input, result));
        QVERIFY(crosswordFault(input, result).isEmpty());
    }
}

void TestCrosswordBuilder::bestModeMayPlaceMoreThanItsTarget() {
    const CrosswordInput input = crosswordInput(madeUpWords(41, 300, 14, 4, 14), 200, true);
    const CrosswordResult result = build(input, 1);
    QVERIFY(!result.BuildFailed);
    QVERIFY2(placedCount(result) > 50, qPrintable(QString::number(placedCount(result))));
    QVERIFY(crosswordFault(input, result).isEmpty());
    // Best mode keeps the list order, with the first word drawn and exchanged with word 1.
    const int f = result.WorksheetOrder[1];
    for (int p = 2; p <= 300; ++p)
        QCOMPARE(int(result.WorksheetOrder[p]), p == f ? 1 : p);
}

// A remake in best mode restores marks that may hold nothing; the previous order marks its words again.
void TestCrosswordBuilder::bestModeRemakeMarksThePreviousOrderAgain() {
    CrosswordInput input = crosswordInput(madeUpWords(42, 20, 10, 3, 9), 120, true);
    const CrosswordResult first = build(input, 1);
    input.chosenFlags = {};
    input.worksheetOrder = first.WorksheetOrder;
    const CrosswordResult again = build(input, 2);
    QVERIFY(!again.BuildFailed);
    QCOMPARE(again.wordCount, 20);
    QVERIFY(crosswordFault(input, again).isEmpty());
    QVERIFY(placedCount(again) >= 2);
}

void TestCrosswordBuilder::bestModeProgressStaysWithinTheBar() {
    for (int quality : {20, 200}) {
        const CrosswordInput input = crosswordInput(twoAlphabetWords(43), quality, true);
        RecordingProgress progress(quality);
        build(input, 4, &progress);
        QVERIFY(!progress.values.isEmpty());
        for (int v : progress.values)
            QVERIFY(v >= 0 && v <= quality);
    }
}

// A target below one word would make every attempt empty: the build gives up instead of trying forever.
void TestCrosswordBuilder::bestModeBelowOneWordGivesUp() {
    const CrosswordInput input = crosswordInput({"house", "mouse"}, 3, true);
    const CrosswordResult result = build(input, 1);
    QVERIFY(result.BuildFailed);
    QCOMPARE(placedCount(result), 0);
    QVERIFY(result.totalAttempts >= 1);
}

// Words that begin or end with another word (play, player, replay) cross each other but never lie over one
// another in one direction.
void TestCrosswordBuilder::wordFamiliesAreNeverLaidOverEachOther() {
    QStringList words = wordFamilies();
    for (bool bestMode : {false, true})
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            const CrosswordInput input = crosswordInput(words, 200, bestMode);
            const CrosswordResult result = build(input, seed);
            const QString fault = crosswordFault(input, result);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
        }
}

void TestCrosswordBuilder::inputThatCannotBeBuiltFailsAtOnce_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("marked");
    QTest::addColumn<bool>("bestMode");
    QTest::addRow("nothing marked") << QStringList{"one", "two"} << 0 << false;
    QTest::addRow("an empty word") << QStringList{"one", ""} << 2 << false;
    QTest::addRow("an empty word, best") << QStringList{"one", ""} << 2 << true;
    QTest::addRow("eighteen letters") << QStringList{"abcdefghijklmnopqr"} << 1 << false;
}

void TestCrosswordBuilder::inputThatCannotBeBuiltFailsAtOnce() {
    QFETCH(QStringList, words);
    QFETCH(int, marked);
    QFETCH(bool, bestMode);
    CrosswordInput input = crosswordInput(words, 120, bestMode);
    for (int i = marked + 1; i <= input.listWordCount; ++i)
        input.chosenFlags[i] = 0;
    input.chosenWordCount = marked;
    const CrosswordResult result = build(input, 1);
    QVERIFY(result.BuildFailed);
    QCOMPARE(result.totalAttempts, 0);
    QCOMPARE(placedCount(result), 0);
}

// The draws are the program's own; a seeded source gives this puzzle and no other.
void TestCrosswordBuilder::exactPuzzleForASeededSource() {
    const QStringList words{"apple", "banana", "cherry", "grape", "lemon", "mango", "peach", "plum"};
    const CrosswordInput input = crosswordInput(words, 120, false);
    RecordingProgress progress(120);
    const CrosswordResult result = build(input, 2024, &progress);
    QVERIFY(crosswordFault(input, result).isEmpty());
    QStringList rows;
    for (int y = 1; y <= CrosswordSize::Rows; ++y) {
        QString row;
        for (int x = 1; x <= CrosswordSize::Columns; ++x)
            row += result.hasLetter(x, y) ? result.LetterGrid[x][y] : QChar(u'.');
        if (row.count(u'.') < row.size())
            rows << QStringLiteral("%1 %2").arg(y, 2).arg(row);
    }
    const QStringList expected{
        // clang-format off
        "11 ..................plum...............",
        "12 ...........m......e..................",
        "13 ...........a.banana..................",
        "14 .......lemon..p...c..................",
        "15 ...........grape..h..................",
        "16 ...........o..l......................",
        "17 ............cherry...................",
        // clang-format on
    };
    QCOMPARE(rows, expected);
    QStringList order;
    for (int p = 1; p <= result.wordCount; ++p)
        order << words[result.WorksheetOrder[p] - 1];
    QCOMPARE(order.join(u' '), QStringLiteral("apple cherry banana grape peach mango plum lemon"));
    QCOMPARE(result.AttemptCount, 11);
    QCOMPARE(result.countedUncrossedWords, false);
    QCOMPARE(progress.values.size(), 11);
    // Start keys are word positions: apple (1) down at column 15, row 13; banana (3) across from column 14.
    QCOMPARE(result.ClueNumberGrid[15][13], 1);
    QCOMPARE(result.ClueNumberGrid[14][13], 3);
    QCOMPARE(result.WordPlacements[3].Direction, CrosswordDirection::Across);
}

// "moon" shares no letter with "cat" and "tack": in every accepted normal-mode puzzle it stands alone, and
// the teacher is told, also where the build's own count took it as crossed (it was the first word, or a
// forced word that the next orphan's crossing elsewhere counted as crossed). Best mode accepts it without a
// word.
void TestCrosswordBuilder::orphansNoticeForAWordThatMeetsNoOther_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("bestMode");
    QTest::addRow("Q 20") << 20 << false;
    QTest::addRow("Q 120") << 120 << false;
    QTest::addRow("Q 200") << 200 << false;
    QTest::addRow("best mode, Q 120") << 120 << true;
}

void TestCrosswordBuilder::orphansNoticeForAWordThatMeetsNoOther() {
    QFETCH(int, quality);
    QFETCH(bool, bestMode);
    const CrosswordInput input = crosswordInput({"cat", "tack", "moon"}, quality, bestMode);
    int missedByTheCount = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const CrosswordResult result = build(input, seed);
        QVERIFY(!result.BuildFailed);
        QVERIFY(crosswordFault(input, result).isEmpty());
        const QStringList alone = wordsStandingAlone(input, result);
        if (bestMode) {
            QVERIFY(!HasUncrossedWords(input, result));
            continue;
        }
        QCOMPARE(placedCount(result), 3);
        QVERIFY2(alone.contains("moon"), qPrintable(gridText(result)));
        QVERIFY2(HasUncrossedWords(input, result), qPrintable(QString("seed %1").arg(seed)));
        missedByTheCount += !result.countedUncrossedWords;
    }
    if (!bestMode)
        QVERIFY(missedByTheCount > 0); // the puzzles of the example are among them
}

// Over many words and seeds: in normal mode the notice is due exactly when a placed word shares no square
// with another; best mode never gives it.
void TestCrosswordBuilder::orphansNoticeExactlyWhenAWordStandsAlone_data() {
    QTest::addColumn<QList<Case>>("cases");
    QTest::addColumn<bool>("bothOutcomes"); // some puzzles with a word alone and some without
    std::mt19937_64 engine(1618);
    QList<Case> twoAlphabets, mixed, crossing, best;
    for (int q : {40, 120, 200})
        twoAlphabets.append({twoAlphabetWords(engine()), q, false});
    for (int q : {20, 120}) {
        mixed.append({{"cat", "tack", "moon", "noon"}, q, false});
        mixed.append({{"abc", "xyz", "ABC", "cab"}, q, false});
        mixed.append({madeUpWords(engine(), 12, 20, 3, 9), q, false});
    }
    crossing.append({wordFamilies(), 120, false});
    QList<Case> single;
    for (int q : {20, 120, 200})
        for (const char* word : {"a", "harvest", "abcdefghijklmnopq"})
            single.append({{word}, q, false});
    crossing.append({madeUpWords(engine(), 30, 4, 4, 12), 120, false});
    for (int q : {20, 120})
        best.append({twoAlphabetWords(engine()), q, true});
    best.append({{"cat", "tack", "moon"}, 120, true});
    QTest::addRow("two alphabets") << twoAlphabets << true;
    QTest::addRow("words that meet only some others") << mixed << true;
    QTest::addRow("words that cross readily") << crossing << false;
    QTest::addRow("one word") << single << false;
    QTest::addRow("best mode") << best << false;
}

void TestCrosswordBuilder::orphansNoticeExactlyWhenAWordStandsAlone() {
    QFETCH(QList<Case>, cases);
    QFETCH(bool, bothOutcomes);
    int withNotice = 0, without = 0, aloneInBestMode = 0;
    std::uint64_t seed = 500;
    for (const Case& c : cases) {
        const CrosswordInput input = crosswordInput(c.words, c.quality, c.bestMode);
        for (int run = 0; run < 15; ++run, ++seed) {
            const CrosswordResult result = build(input, seed);
            const bool due = HasUncrossedWords(input, result);
            const QStringList alone = wordsStandingAlone(input, result);
            if (c.bestMode || result.BuildFailed) {
                QVERIFY(!due);
                aloneInBestMode += c.bestMode && !alone.isEmpty();
                continue;
            }
            QVERIFY2(due == !alone.isEmpty(), qPrintable(QString("seed %1, Q %2, alone: %3\n%4")
                                                             .arg(seed)
                                                             .arg(c.quality)
                                                             .arg(alone.join(", "), gridText(result))));
            ++(due ? withNotice : without);
        }
    }
    if (cases.first().bestMode) {
        QVERIFY(aloneInBestMode > 0); // words forced in before the first crossing, accepted silently
        return;
    }
    QVERIFY(without > 0);
    if (bothOutcomes)
        QVERIFY(withNotice > 0);
}

void TestCrosswordBuilder::fastBuilderMatchesTheReference_data() {
    QTest::addColumn<QList<Case>>("cases");
    QTest::addColumn<int>("seeds");
    std::mt19937_64 engine(2718);
    auto quality = [&] {
        return 20 + static_cast<int>(engine() % 181);
    };
    auto count = [&] {
        return 1 + static_cast<int>(engine() % 50);
    };
    auto letters = [&] {
        return 3 + static_cast<int>(engine() % 24);
    };
    QList<Case> normal, longWords, best, hard, large, edges;
    for (int i = 0; i < 50; ++i) {
        normal.append({madeUpWords(engine(), count(), letters(), 1, 10), quality(), false});
        best.append({madeUpWords(engine(), count(), letters(), 2, 17), quality(), true});
    }
    for (int i = 0; i < 4; ++i)
        longWords.append({madeUpWords(engine(), 10 + count() / 2, letters(), 8, 17), quality(), false});
    for (int q : {20, 60, 120, 200}) {
        hard.append({twoAlphabetWords(engine()), q, false});
        hard.append({twoAlphabetWords(engine()), q, true});
    }
    const QStringList shared = sharedBenchWords(QStringLiteral("words-50-two-alphabets.txt"));
    for (int q : {120, 200})
        hard.append({shared.isEmpty() ? twoAlphabetWords(engine()) : shared, q, false});
    const QStringList threeHundred = sharedBenchWords(QStringLiteral("words-300.txt"));
    large.append({threeHundred.isEmpty() ? madeUpWords(engine(), 300, 16, 4, 14) : threeHundred, 200, true});
    large.append({madeUpWords(engine(), 300, 12, 4, 14), 120, true});
    large.append({madeUpWords(engine(), 300, 26, 2, 17), 20, true});
    for (int q : {20, 21, 22, 119, 120, 199, 200}) {
        edges.append({wordFamilies(), q, false});
        edges.append({wordFamilies(), q, true});
        edges.append({{"abc", "xyz", "ABC"}, q, false});
        edges.append({{"single"}, q, false});
    }
    // Best mode with words that cross nothing, or only a few of them: forced placements, and sweeps that
    // end on a forced word.
    QStringList apart;
    for (int w = 0; w < 34; ++w)
        apart << apartWord(w, 2 + w % 5);
    const QStringList fewCross = apart.mid(0, 25) + madeUpWords(engine(), 12, 5, 3, 8);
    for (int q : {20, 120, 200}) {
        edges.append({apart, q, true});
        edges.append({fewCross, q, true});
        edges.append({fewCross, q, false});
    }
    QTest::addRow("normal mode, 1 to 50 words") << normal << 2;
    QTest::addRow("normal mode, long words") << longWords << 1;
    QTest::addRow("best mode, 1 to 50 words") << best << 2;
    QTest::addRow("two alphabets") << hard << 2;
    QTest::addRow("best mode, 300 words") << large << 2;
    QTest::addRow("word families and edges of the budget") << edges << 2;
}

void TestCrosswordBuilder::fastBuilderMatchesTheReference() {
    QFETCH(QList<Case>, cases);
    QFETCH(int, seeds);
    std::uint64_t seed = 100;
    for (const Case& c : cases) {
        const CrosswordInput input = crosswordInput(c.words, c.quality, c.bestMode);
        for (int run = 0; run < seeds; ++run, ++seed) {
            RecordingProgress fastProgress(c.quality), plainProgress(c.quality);
            QElapsedTimer t;
            t.start();
            const CrosswordResult fast = build(input, seed, &fastProgress);
            const CrosswordResult plain = buildPlain(input, seed, plainProgress);
            const QString fastText = resultText(fast, fastProgress);
            const QString plainText = resultText(plain, plainProgress);
            if (fastText != plainText)
                QFAIL(qPrintable(QStringLiteral("seed %1, Q %2, %3 words, %4:\n%5\n--- reference ---\n%6")
                                     .arg(seed)
                                     .arg(c.quality)
                                     .arg(c.words.size())
                                     .arg(c.bestMode ? "best" : "normal")
                                     .arg(fastText, plainText)));
        }
    }
}

QTEST_GUILESS_MAIN(TestCrosswordBuilder)
#include "tst_crosswordbuilder.moc"
