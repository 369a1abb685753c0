// The word-search generator: every word readable where it was put, in the directions allowed, never in the
// last column or row it runs towards; words that cross agree on every shared cell; the grid grows by 2 up
// to 36 (odd sizes stop at 35) and gives up there; the rows, the word bank and the key as the sheet shows
// them. Random outcomes are checked for many seeds, and exactly for one seeded source.
#include "platform/RandomSource.h"
#include "puzzles/WordSearchGenerator.h"

#include <QTest>
#include <map>
#include <set>

namespace {

using namespace WordSearchDirection;

// The font that every run of the key after the heading must use.
const QString kCourier = QStringLiteral("Courier New");
// The font of the key's heading run.
const QString kTimes = QStringLiteral("Times New Roman");

// Fifteen words, among them "Ox" in mixed case, so the key is seen to keep each word's own case.
const QStringList kAnimals = {"cow",    "hen",    "pig",    "goat",  "horse", "sheep",  "duck", "Ox",
                              "donkey", "rabbit", "turkey", "goose", "llama", "alpaca", "cat"};

// Each call gives a source already set to the seed, so one seed always yields one puzzle.
RandomSource seeded(std::uint64_t seed) {
    RandomSource random;
    random.setSeed(seed);
    return random;
}

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

QString underscores(int n) {
    return QString(n, QLatin1Char('_'));
}

struct Step {
    int dx, dy;
};

Step stepOf(int direction) {
    // Across steps one column, Down one row, and any other value is taken as Diagonal, one of
    // each.
    return direction == Across ? Step{1, 0} : direction == Down ? Step{0, 1} : Step{1, 1};
}

// Checks every placement against the grid: the word reads there, within the used part, clear of the last
// column (Across, Diagonal) and the last row (Down, Diagonal); the cells no word covers are empty, and two
// words sharing a cell store the same character in it.
void checkPuzzle(const WordSearchPuzzle& puzzle, const QStringList& words, bool easy) {
    QVERIFY(!puzzle.gaveUp);
    // There is one placement per word, in word order: placement p belongs to word p.
    QCOMPARE(int(puzzle.placements.size()), int(words.size()));
    std::map<std::pair<int, int>, QChar> covered;
    for (std::size_t p = 0; p < puzzle.placements.size(); ++p) {
        const SearchPlacement& place = puzzle.placements[p];
        QCOMPARE(place.word, int(p));
        const QString& word = words[place.word];
        QVERIFY(place.direction >= Across && place.direction <= Diagonal);
        if (easy)
            QVERIFY(place.direction != Diagonal);
        const Step step = stepOf(place.direction);
        // The last cell the word covers: "goat" Across from column 3 ends at column 6, row
        // unchanged.
        const int lastColumn = place.column + step.dx * int(word.size() - 1);
        const int lastRow = place.row + step.dy * int(word.size() - 1);
        QVERIFY(place.column >= 1 && place.row >= 1);
        QVERIFY(lastColumn <= puzzle.width && lastRow <= puzzle.height);
        // A word may not reach the last column it runs towards: in a grid 10 wide, a word Across
        // ends at column 9 at the latest.
        if (step.dx)
            QVERIFY2(lastColumn < puzzle.width, qPrintable(word));
        if (step.dy)
            QVERIFY2(lastRow < puzzle.height, qPrintable(word));
        for (int j = 0; j < int(word.size()); ++j) {
            const int c = place.column + step.dx * j, r = place.row + step.dy * j;
            QCOMPARE(QChar(puzzle.grid.at(c, r)), word[j]);
            // emplace keeps the first character stored in a cell; a second word on that cell must
            // store the same one.
            const auto [it, inserted] = covered.emplace(std::pair{c, r}, word[j]);
            if (!inserted)
                QCOMPARE(it->second, word[j]);
        }
    }
    // All kSize by kSize cells are scanned, not just the used width and height, so nothing is
    // written outside the puzzle.
    for (int r = 1; r <= SearchGrid::kSize; ++r)
        for (int c = 1; c <= SearchGrid::kSize; ++c)
            if (!covered.count({c, r}))
                QCOMPARE(int(puzzle.grid.at(c, r)), 0);
    // The bottom right cell stays empty: Across and Diagonal words stop before the last column and
    // Down words before the last row.
    QVERIFY(puzzle.grid.at(puzzle.width, puzzle.height) == 0);
}

// The text of the runs, and which of its characters are bold.
struct Flattened {
    // One bold flag per character of the text, in the same order.
    QString text;
    QList<bool> bold;
};

Flattened flatten(const StyledText& runs) {
    Flattened out;
    // A run that leaves bold unset keeps the state of the run before it, and text before any
    // setting counts as not bold.
    bool bold = false;
    for (const StyledRun& run : runs) {
        if (run.style.bold)
            bold = *run.style.bold;
        out.text += run.text;
        for (qsizetype i = 0; i < run.text.size(); ++i)
            out.bold << bold;
    }
    return out;
}

} // namespace

class TestWordSearchGenerator : public QObject {
    Q_OBJECT
private slots:
    void everyWordReadsWhereItWasPut_data();
    void everyWordReadsWhereItWasPut();
    void directionsOverManySeeds_data();
    void directionsOverManySeeds();
    void startsAreDrawnUniformly();
    void sharedCellsNeedTheSameStoredCharacter();
    void aWordMayLieOnALongerOne();
    void tightestFit_data();
    void tightestFit();
    void sizeGrowsOrGivesUp_data();
    void sizeGrowsOrGivesUp();
    void seventyFiveLongWordsGiveUp();
    void emptyWordsAreLeftOut();
    void sameSeedSamePuzzle();
    void seededPuzzleExactly();
    void rowsOverManySeeds_data();
    void rowsOverManySeeds();
    void fillerNeverRepeatsInStripes();
    void rowsPrintWordsInCapitals();
    void keyMarksWordsAndEmptyCells();
    void keyHeading_data();
    void keyHeading();
    void wordBank_data();
    void wordBank();
    void wordBankRowsOfWords();
    void withoutBlanks_data();
    void withoutBlanks();
};

void TestWordSearchGenerator::everyWordReadsWhereItWasPut_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("easy");
    QTest::addRow("animals 20 x 20") << kAnimals << 20 << 20 << false;
    QTest::addRow("animals 20 x 20, easy") << kAnimals << 20 << 20 << true;
    // 10 by 10 is too small for these fifteen words, so the grid must grow.
    QTest::addRow("animals 10 x 10, grows") << kAnimals << 10 << 10 << false;
    QTest::addRow("animals 30 x 10") << kAnimals << 30 << 10 << false;
    QTest::addRow("animals 10 x 30, easy") << kAnimals << 10 << 30 << true;
    // Words that are contained in one another, a word that differs only in case, one-letter and
    // repeated-letter words.
    QTest::addRow("overlapping words")
        << QStringList{"cat", "cats", "at", "scat", "tacs", "Cat", "a", "tt", "ccc"} << 10 << 10 << false;
    // Accented letters, ß, a hyphen and digits, which must be stored and read back as given.
    QTest::addRow("letters beyond a to z")
        << QStringList{"élève", "Straße", "ice-cream", "2x4", "ÿes", "naïve"} << 12 << 12 << false;
}

void TestWordSearchGenerator::everyWordReadsWhereItWasPut() {
    QFETCH(QStringList, words);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, easy);
    // Three hundred seeds per row of data; the first failing seed is printed before the slot
    // returns.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(words, width, height, easy, random);
        checkPuzzle(puzzle, words, easy);
        if (QTest::currentTestFailed()) {
            qWarning("seed %llu", static_cast<unsigned long long>(seed));
            return;
        }
        // Growth never shrinks a side or passes 36, and it goes in steps of 2 on both sides at
        // once: 10 by 10 may become 12 by 12, never 11 by 11 or 12 by 10.
        QVERIFY(puzzle.width >= width && puzzle.height >= height);
        QVERIFY(puzzle.width <= 36 && puzzle.height <= 36);
        QCOMPARE((puzzle.width - width) % 2, 0);
        QCOMPARE(puzzle.width - width, puzzle.height - height); // both were below 35 throughout
    }
}

void TestWordSearchGenerator::directionsOverManySeeds_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QList<int>>("expected");
    QTest::addRow("easy: across and down") << true << QList<int>{Across, Down};
    QTest::addRow("not easy: all three") << false << QList<int>{Across, Down, Diagonal};
}

void TestWordSearchGenerator::directionsOverManySeeds() {
    QFETCH(bool, easy);
    QFETCH(QList<int>, expected);
    // Counts placements per direction over 200 seeds; std::map keeps its keys ascending, so the
    // list below is sorted.
    std::map<int, int> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random = seeded(seed);
        for (const SearchPlacement& place : MakeWordSearch(kAnimals, 20, 20, easy, random).placements)
            ++seen[place.direction];
    }
    QList<int> directions;
    for (const auto& [direction, count] : seen)
        directions << direction;
    QCOMPARE(directions, expected);
    // A word in an open grid takes each allowed direction about equally often.
    const int total = 200 * int(kAnimals.size());
    for (const auto& [direction, count] : seen)
        QVERIFY2(std::abs(count - total / int(expected.size())) < total / 10,
                 qPrintable(QString("direction %1: %2 of %3").arg(direction).arg(count).arg(total)));
}

// One word alone in the grid may start on any line and at any start of its direction, each as often.
void TestWordSearchGenerator::startsAreDrawnUniformly() {
    // A six-letter word in a 10 by 8 grid gives 32 starts Across, 20 Down and 8 Diagonal, 60 in
    // all.
    const QStringList words{"abcdef"};
    std::map<std::tuple<int, int, int>, int> starts;
    const int draws = 12000;
    for (int i = 0; i < draws; ++i) {
        // Seeds 1 to 12000, one build per seed, each recording where the single word started.
        RandomSource random = seeded(std::uint64_t(i) + 1);
        const SearchPlacement place = MakeWordSearch(words, 10, 8, false, random).placements.at(0);
        ++starts[{place.direction, place.column, place.row}];
    }
    // Across: rows 1-8 by columns 1-4; Down: columns 1-10 by rows 1-2; Diagonal: rows 1-2 by columns 1-4.
    QCOMPARE(int(starts.size()), 8 * 4 + 10 * 2 + 2 * 4);
    std::map<int, int> perDirection;
    for (const auto& [key, count] : starts)
        perDirection[std::get<0>(key)] += count;
    for (const auto& [key, count] : starts) {
        const int direction = std::get<0>(key);
        const int positions = direction == Across ? 32 : direction == Down ? 20 : 8;
        // Each start is expected to share its direction's count evenly: 4000 draws Across give 125
        // per start, allowed within 5 * sqrt(125), about 56.
        const double expected = double(perDirection[direction]) / positions;
        QVERIFY2(std::abs(count - expected) < 5 * std::sqrt(expected),
                 qPrintable(QString("direction %1 at %2,%3: %4, expected %5")
                                .arg(direction)
                                .arg(std::get<1>(key))
                                .arg(std::get<2>(key))
                                .arg(count)
                                .arg(expected)));
    }
}

// Apple and map both show a capital A, but the stored a and A differ, so they never share that cell.
void TestWordSearchGenerator::sharedCellsNeedTheSameStoredCharacter() {
    const QStringList words{"Apple", "map", "pA"};
    // Counts cells covered by more than one word, summed over all 400 seeds.
    int crossings = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(words, 6, 6, false, random);
        checkPuzzle(puzzle, words, false);
        if (QTest::currentTestFailed())
            return;
        std::map<std::pair<int, int>, int> cover;
        for (const SearchPlacement& place : puzzle.placements) {
            const Step step = stepOf(place.direction);
            for (int j = 0; j < int(words[place.word].size()); ++j)
                ++cover[{place.column + step.dx * j, place.row + step.dy * j}];
        }
        for (const auto& [cell, count] : cover)
            crossings += count > 1 ? 1 : 0;
    }
    QVERIFY(crossings > 0); // words do cross, where they agree
}

void TestWordSearchGenerator::aWordMayLieOnALongerOne() {
    const QStringList words{"cats", "cat"};
    bool inside = false;
    // The loop stops at the first seed that puts "cat" inside "cats"; placement 0 is "cats" and
    // placement 1 is "cat", following word order.
    for (std::uint64_t seed = 1; seed <= 500 && !inside; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(words, 5, 5, false, random);
        checkPuzzle(puzzle, words, false);
        if (QTest::currentTestFailed())
            return;
        const SearchPlacement& cats = puzzle.placements[0];
        const SearchPlacement& cat = puzzle.placements[1];
        // Same direction and same start means that "cat" covers the first three cells of "cats".
        inside = cats.direction == cat.direction && cats.column == cat.column && cats.row == cat.row;
    }
    QVERIFY(inside);
}

// A word needs a grid one longer than itself: a 9-letter word fits a 10 x 10 grid only from column 1
// across, row 1 down, or the top left corner diagonally.
void TestWordSearchGenerator::tightestFit_data() {
    QTest::addColumn<bool>("easy");
    QTest::addRow("easy") << true;
    QTest::addRow("with diagonals") << false;
}

void TestWordSearchGenerator::tightestFit() {
    QFETCH(bool, easy);
    std::set<int> directions;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch({"abcdefghi"}, 10, 10, easy, random);
        // Nine letters need a side of 10, so the grid never grows.
        QCOMPARE(puzzle.width, 10);
        QCOMPARE(puzzle.height, 10);
        const SearchPlacement& place = puzzle.placements.at(0);
        directions.insert(place.direction);
        // Across or Diagonal, the last column may be 9 at most, so a nine-letter word can only
        // start in column 1; the same goes for row 1 unless it runs Across.
        if (place.direction != Down)
            QCOMPARE(place.column, 1);
        if (place.direction != Across)
            QCOMPARE(place.row, 1);
    }
    // Over 100 seeds, every allowed direction is taken at least once.
    QCOMPARE(int(directions.size()), easy ? 2 : 3);
}

void TestWordSearchGenerator::sizeGrowsOrGivesUp_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("finalWidth");
    QTest::addColumn<int>("finalHeight");
    QTest::addColumn<bool>("gaveUp");
    const QString ten = "abcdefghij";
    const QString seventeen = "abcdefghijklmnopq";
    // Thirty-six letters need a side of 37, more than the largest grid.
    const QString tooLong = QString("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ"); // 36 letters fit nowhere
    // Ten letters need a side of 11, so 10 grows once, to 12.
    QTest::addRow("10 letters in 10 x 10 grows once") << QStringList{ten} << 10 << 10 << 12 << 12 << false;
    QTest::addRow("17 letters in 10 x 10 grows to 18")
        << QStringList{seventeen} << 10 << 10 << 18 << 18 << false;
    QTest::addRow("17 letters fit across in 30 x 10")
        << QStringList{seventeen} << 30 << 10 << 30 << 10 << false;
    // The height must reach 32 for 31 letters to fit Down; the width grows with it, 20 to 22.
    QTest::addRow("31 letters in 20 x 30: both grow until down fits")
        << QStringList{QString(tooLong).left(31)} << 20 << 30 << 22 << 32 << false;
    // Thirty-five letters fit once the height reaches 36: 20 grows by 16 to 36 and the width 10 by
    // 16 to 26.
    QTest::addRow("35 letters fit down once the height is 36")
        << QStringList{QString(tooLong).left(35)} << 10 << 20 << 26 << 36 << false;
    QTest::addRow("35 letters from odd sizes stop at 35 and give up")
        << QStringList{QString(tooLong).left(35)} << 11 << 21 << 35 << 35 << true;
    QTest::addRow("from 10 x 10 through 12 ... 36, then gives up")
        << QStringList{"cat", tooLong} << 10 << 10 << 36 << 36 << true;
    QTest::addRow("21 x 20 grows to 35 x 36, then gives up")
        << QStringList{tooLong} << 21 << 20 << 35 << 36 << true;
    QTest::addRow("30 x 30 grows to 36 x 36, then gives up")
        << QStringList{tooLong} << 30 << 30 << 36 << 36 << true;
    // With no words there is nothing to place, so the grid keeps its size and does not give up.
    QTest::addRow("no words: nothing to grow for") << QStringList{} << 10 << 10 << 10 << 10 << false;
}

void TestWordSearchGenerator::sizeGrowsOrGivesUp() {
    QFETCH(QStringList, words);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, finalWidth);
    QFETCH(int, finalHeight);
    QFETCH(bool, gaveUp);
    for (bool easy : {false, true}) {
        // The same seed for both settings, so only the easy flag differs between the two builds.
        RandomSource random = seeded(7);
        const WordSearchPuzzle puzzle = MakeWordSearch(words, width, height, easy, random);
        QCOMPARE(puzzle.width, finalWidth);
        QCOMPARE(puzzle.height, finalHeight);
        QCOMPARE(puzzle.gaveUp, gaveUp);
        // A puzzle that gives up keeps no placements.
        if (gaveUp)
            QVERIFY(puzzle.placements.empty());
        else
            checkPuzzle(puzzle, words, easy);
    }
}

// The most a teacher can ask for: 75 words of 17 letters hold more letters than the largest grid.
void TestWordSearchGenerator::seventyFiveLongWordsGiveUp() {
    // The letters come from a source of their own, seed 3, so every seed below builds from the
    // same 75 words.
    RandomSource letters = seeded(3);
    QStringList words;
    for (int i = 0; i < 75; ++i) {
        QString word;
        for (int j = 0; j < 17; ++j)
            word += QChar(u'a' + letters.draw(26) - 1);
        words << word;
    }
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(words, 10, 10, false, random);
        QVERIFY(puzzle.gaveUp);
        QCOMPARE(puzzle.width, 36);
        QCOMPARE(puzzle.height, 36);
    }
}

void TestWordSearchGenerator::emptyWordsAreLeftOut() {
    RandomSource random = seeded(1);
    const WordSearchPuzzle puzzle = MakeWordSearch({"", "dog", ""}, 10, 10, false, random);
    // Empty words get no placement, yet the placement still points into the original list: "dog"
    // keeps index 1.
    QCOMPARE(int(puzzle.placements.size()), 1);
    QCOMPARE(puzzle.placements[0].word, 1);
}

void TestWordSearchGenerator::sameSeedSamePuzzle() {
    RandomSource first = seeded(99), second = seeded(99);
    const WordSearchPuzzle a = MakeWordSearch(kAnimals, 12, 12, false, first);
    const WordSearchPuzzle b = MakeWordSearch(kAnimals, 12, 12, false, second);
    // The rows draw their filler from the same source after placement, so each puzzle keeps its
    // own source for them.
    QCOMPARE(WordSearchRows(a, first), WordSearchRows(b, second));
    QCOMPARE(flatten(WordSearchKey(a, "T")).text, flatten(WordSearchKey(b, "T")).text);
}

// One seeded puzzle, letter for letter: a change in how the source is drawn from shows here first.
void TestWordSearchGenerator::seededPuzzleExactly() {
    RandomSource random = seeded(20261214);
    const WordSearchPuzzle puzzle = MakeWordSearch({"cat", "Dog", "emu"}, 10, 10, false, random);
    QStringList placements;
    for (const SearchPlacement& p : puzzle.placements)
        placements << QString("%1 at %2,%3 going %4").arg(p.word).arg(p.column).arg(p.row).arg(p.direction);
    // The key below bears these placements out: "cat" runs diagonally from column 6, row 7, and
    // "Dog" across row 6 from column 6.
    QCOMPARE(placements, (QStringList{"0 at 6,7 going 3", "1 at 6,6 going 1", "2 at 3,6 going 3"}));
    // The filler is drawn from the source after placement, so the rows depend on everything drawn
    // before them.
    const QString rows = WordSearchRows(puzzle, random);
    QCOMPARE(
        rows,
        QString(" M K Z V E B W H Y K\n D Q P O H F M E K X\n J F X V M U T A H Z\n I U K Q X O Z E O J\n"
                " B Z F H O V M E J Q\n R Y E R R D O G T T\n R P J M N C C H A E\n B U R D U I A I O K\n"
                " T I C Y K Q P T Q T\n Y X V S N E P C A O\n"));
    // The key shows placed cells in their stored case, "D o g", and a star on every other cell.
    QCOMPARE(
        flatten(WordSearchKey(puzzle, "Pets")).text,
        QString("\n\nPets\nAnswer Key\n\n"
                " * * * * * * * * * *\n * * * * * * * * * *\n * * * * * * * * * *\n * * * * * * * * * *\n"
                " * * * * * * * * * *\n * * e * * D o g * *\n * * * m * c * * * *\n * * * * u * a * * *\n"
                " * * * * * * * t * *\n * * * * * * * * * *\n"));
}

void TestWordSearchGenerator::rowsOverManySeeds_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("20 x 20") << 20 << 20;
    QTest::addRow("10 x 30") << 10 << 30;
    QTest::addRow("30 x 10") << 30 << 10;
}

void TestWordSearchGenerator::rowsOverManySeeds() {
    QFETCH(int, width);
    QFETCH(int, height);
    std::set<QChar> fillers;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(kAnimals, width, height, false, random);
        const QStringList rows = WordSearchRows(puzzle, random).split('\n');
        // Each row ends with a line feed, so splitting gives the height plus one empty string at
        // the end.
        QCOMPARE(int(rows.size()), puzzle.height + 1);
        QCOMPARE(rows.last(), QString());
        for (int r = 1; r <= puzzle.height; ++r) {
            const QString& row = rows[r - 1];
            // Each cell takes two characters, a blank and then the letter, so a row is twice the
            // width long.
            QCOMPARE(int(row.size()), 2 * puzzle.width);
            for (int c = 1; c <= puzzle.width; ++c) {
                QCOMPARE(row[2 * c - 2], QChar(' '));
                const QChar shown = row[2 * c - 1];
                const char16_t cell = puzzle.grid.at(c, r);
                if (cell != 0) {
                    // Placed cells are shown in capitals, and empty cells get a filler capital
                    // from A to Z.
                    QCOMPARE(shown, QChar(cell).toUpper());
                } else {
                    QVERIFY2(shown >= 'A' && shown <= 'Z', qPrintable(row));
                    fillers.insert(shown);
                }
            }
        }
    }
    // Over fifty seeds the filler uses all 26 capitals.
    QCOMPARE(int(fillers.size()), 26);
}

// The rows are drawn from one running source: stirring it before each row never starts a row over.
void TestWordSearchGenerator::fillerNeverRepeatsInStripes() {
    for (bool isSeeded : {true, false}) {
        RandomSource random;
        if (isSeeded)
            random.setSeed(5);
        // With no words every cell is filler, and the same holds whether the source is seeded or
        // not.
        const WordSearchPuzzle empty = MakeWordSearch({}, 30, 30, false, random);
        const QStringList rows = WordSearchRows(empty, random).split('\n');
        // Thirty distinct rows plus the empty string after the last line feed gives 31.
        QCOMPARE(int(std::set<QString>(rows.begin(), rows.end()).size()), 31);
    }
}

void TestWordSearchGenerator::rowsPrintWordsInCapitals() {
    RandomSource random = seeded(4);
    const QStringList words{"élève", "Straße", "µm", "ÿes", "2x4"};
    const WordSearchPuzzle puzzle = MakeWordSearch(words, 10, 10, true, random);
    checkPuzzle(puzzle, words, true);
    if (QTest::currentTestFailed())
        return;
    const QStringList rows = WordSearchRows(puzzle, random).split('\n');
    // Each word reads in capitals where it was put; ß and µ have no capital the files hold and stay.
    const QStringList capitals{"ÉLÈVE", "STRAßE", "µM", "ŸES", "2X4"};
    for (const SearchPlacement& place : puzzle.placements) {
        const Step step = stepOf(place.direction);
        QString read;
        for (int j = 0; j < int(words[place.word].size()); ++j)
            read += rows[place.row + step.dy * j - 1][2 * (place.column + step.dx * j) - 1];
        QCOMPARE(read, capitals[place.word]);
    }
}

void TestWordSearchGenerator::keyMarksWordsAndEmptyCells() {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random = seeded(seed);
        const WordSearchPuzzle puzzle = MakeWordSearch(kAnimals, 15, 12, false, random);
        const StyledText runs = WordSearchKey(puzzle, "Farm");
        const Flattened key = flatten(runs);
        // An empty line, another, the title, "Answer Key", then one more empty line.
        const QString heading = "\n\nFarm\nAnswer Key\n\n";
        QVERIFY(key.text.startsWith(heading));
        const QStringList rows = key.text.mid(heading.size()).split('\n');
        QCOMPARE(int(rows.size()), puzzle.height + 1);
        qsizetype at = heading.size();
        for (int r = 1; r <= puzzle.height; ++r) {
            QCOMPARE(int(rows[r - 1].size()), 2 * puzzle.width);
            for (int c = 1; c <= puzzle.width; ++c) {
                const char16_t cell = puzzle.grid.at(c, r);
                const QString expected = cell ? QString(" ") + QChar(cell) : QString(" *");
                QCOMPARE(rows[r - 1].mid(2 * c - 2, 2), expected);
                // A placed cell is bold in both its characters, blank and letter; an empty cell's
                // " *" is not bold.
                QCOMPARE(key.bold[at], cell != 0);
                QCOMPARE(key.bold[at + 1], cell != 0);
                at += 2;
            }
            QCOMPARE(key.bold[at], false); // the line feed
            ++at;
        }
        for (const StyledRun& run : runs) {
            // Every run is aligned the same way and none is italic.
            QCOMPARE(run.style.alignment, std::optional<int>(2));
            QVERIFY(!run.style.italic.value_or(false));
        }
        // Run 0 is the heading; each run after it is set in Courier New at 12.
        for (std::size_t i = 1; i < runs.size(); ++i) {
            QCOMPARE(runs[i].style.fontName, std::optional<QString>(kCourier));
            QCOMPARE(runs[i].style.fontSize, std::optional<double>(12));
        }
    }
}

void TestWordSearchGenerator::keyHeading_data() {
    QTest::addColumn<QString>("title");
    QTest::addRow("heading") << "Farm Animals Word Search";
    QTest::addRow("empty heading") << "";
}

void TestWordSearchGenerator::keyHeading() {
    QFETCH(QString, title);
    RandomSource random = seeded(1);
    const WordSearchPuzzle puzzle = MakeWordSearch({"Apple"}, 10, 10, true, random);
    const StyledText runs = WordSearchKey(puzzle, title);
    // An empty title still leaves its own empty line before "Answer Key".
    QCOMPARE(runs.at(0).text, "\n\n" + title + "\nAnswer Key\n\n");
    QCOMPARE(runs[0].style.fontName, std::optional<QString>(kTimes));
    QCOMPARE(runs[0].style.fontSize, std::optional<double>(12));
    QCOMPARE(runs[0].style.bold, std::optional<bool>(true));
    QCOMPARE(runs[0].style.alignment, std::optional<int>(2));
    // The word keeps its own case in the key, in bold.
    QString bold;
    for (const StyledRun& run : runs)
        if (run.style.bold.value_or(false) && &run != &runs[0])
            bold += run.text;
    QCOMPARE(bold.remove(' '), QString("Apple"));
}

void TestWordSearchGenerator::wordBank_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("meanings");
    QTest::addColumn<bool>("ofMeanings");
    QTest::addColumn<QString>("body"); // what follows the heading line

    // The rule is 90 underscores, as wide as the width argument passed to the bank.
    const QString rule = underscores(90);
    QTest::addRow("five words: two rows, the rule on the next line")
        << QStringList{"ant", "bee", "cat", "dog", "eel"} << QStringList{"a", "b", "c", "d", "e"} << false
        << " ant" + blanks(22) + "bee" + blanks(22) + "cat" + blanks(22) + "dog\n" + " eel\n" + rule +
               blanks(112);
    QTest::addRow("four words: one row, the rule after it")
        << QStringList{"ant", "bee", "cat", "dog"} << QStringList{"a", "b", "c", "d"} << false
        << " ant" + blanks(22) + "bee" + blanks(22) + "cat" + blanks(22) + "dog\n" + rule + blanks(90 + 23);
    QTest::addRow("one word") << QStringList{"yak"} << QStringList{"y"} << false
                              << " yak\n" + rule + blanks(89);
    QTest::addRow("seventeen letters reach the next column")
        << QStringList{"abcdefghijklmnopq", "b"} << QStringList{"x", "y"} << false
        << " abcdefghijklmnopq" + blanks(8) + "b\n" + rule + blanks(81);
    QTest::addRow("meanings, numbered")
        << QStringList{"ant", "bee"} << QStringList{"small insect", "makes honey"} << true
        << " 1)  small insect\n 2)  makes honey\n" + rule;
}

void TestWordSearchGenerator::wordBank() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, meanings);
    QFETCH(bool, ofMeanings);
    QFETCH(QString, body);
    const StyledText runs =
        WordSearchBank(words, meanings, ofMeanings ? WordBankContent::Meanings : WordBankContent::Words, 90);
    // The bank is two runs: a bold, underlined heading at size 10, left aligned, and the body in
    // plain text.
    QCOMPARE(int(runs.size()), 2);
    const QString heading = "\nWord Bank:" + underscores(80) + "\n";
    QCOMPARE(runs[0].text, heading);
    QCOMPARE(runs[0].style.bold, std::optional<bool>(true));
    QCOMPARE(runs[0].style.underline, std::optional<bool>(true));
    QCOMPARE(runs[0].style.alignment, std::optional<int>(0));
    QCOMPARE(runs[0].style.fontSize, std::optional<double>(10));
    QCOMPARE(runs[1].text, body);
    QCOMPARE(runs[1].style.bold, std::optional<bool>(false));
    QCOMPARE(runs[1].style.underline, std::optional<bool>(false));
}

// Every word of a row starts at offset 1, 26, 51 or 76, in list order; the tenth meaning line starts " 10)".
void TestWordSearchGenerator::wordBankRowsOfWords() {
    QStringList words, meanings;
    for (int i = 1; i <= 75; ++i) {
        // "w14" plus 14 x's gives 17 characters, the longest here.
        words << QString("w%1").arg(i) + QString(i % 15, QChar('x')); // at most 17 characters
        meanings << QString("meaning %1").arg(i);
    }
    const QString text = plainText(WordSearchBank(words, meanings, WordBankContent::Words, 90));
    QStringList lines = text.split('\n');
    QCOMPARE(lines.takeFirst(), QString());
    QCOMPARE(lines.takeFirst(), "Word Bank:" + underscores(80));
    // Seventy-five words four to a row fill 19 rows (the last holding three), plus the line that
    // carries the rule.
    QCOMPARE(int(lines.size()), 19 + 1);
    const QString last = lines.takeLast();
    QCOMPARE(last.left(90), underscores(90));
    QCOMPARE(last.mid(90).trimmed(), QString()); // what the rows left of their blanks
    int next = 0;
    for (const QString& line : lines) {
        // A row of words never ends in a blank.
        QVERIFY(!line.endsWith(' '));
        for (int offset : {1, 26, 51, 76}) {
            if (next == words.size())
                break;
            QCOMPARE(line.mid(offset, words[next].size()), words[next]);
            QCOMPARE(line[offset - 1], QChar(' '));
            ++next;
        }
    }
    QCOMPARE(next, 75);

    const QStringList numbered =
        plainText(WordSearchBank(words, meanings, WordBankContent::Meanings, 90)).split('\n');
    QCOMPARE(numbered[2], QString(" 1)  meaning 1"));
    QCOMPARE(numbered[11], QString(" 10)  meaning 10"));
    QCOMPARE(numbered.last(), underscores(90));
}

void TestWordSearchGenerator::withoutBlanks_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("keptWords");
    QTest::addColumn<QStringList>("keptMeanings");
    QTest::addRow("blanks go") << QStringList{"ice cream", " hot dog "} << QStringList{"icecream", "hotdog"}
                               << QStringList{"m1", "m2"};
    QTest::addRow("a word of blanks goes with its meaning")
        << QStringList{"cat", "   ", "dog", ""} << QStringList{"cat", "dog"} << QStringList{"m1", "m3"};
    QTest::addRow("other characters stay")
        << QStringList{"a\tb", "x-y"} << QStringList{"a\tb", "x-y"} << QStringList{"m1", "m2"};
}

void TestWordSearchGenerator::withoutBlanks() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, keptWords);
    QFETCH(QStringList, keptMeanings);
    QStringList meanings;
    for (int i = 1; i <= int(words.size()); ++i)
        meanings << QString("m%1").arg(i);
    // The meanings are numbered m1 onwards, following the words, so each kept meaning shows which
    // word it came with.
    const WordSearchWords kept = WithoutBlanks(words, meanings);
    QCOMPARE(kept.words, keptWords);
    QCOMPARE(kept.meanings, keptMeanings);
}

QTEST_MAIN(TestWordSearchGenerator)
#include "tst_wordsearchgenerator.moc"
