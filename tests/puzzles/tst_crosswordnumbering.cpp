// The crossword's clue numbers, the squares of the empty grid and the two clue boxes: exact texts for small
// fixed grids, and over built puzzles of many seeds that every placed word has exactly one line, under the
// number on its first square.
#include "CrosswordChecks.h"
#include "CrosswordTestWords.h"
#include "platform/RandomSource.h"
#include "puzzles/CrosswordNumbering.h"

#include <QRegularExpression>
#include <QTest>
#include <map>

namespace {

// Returns n blanks; the tests build from it the pad that CenterTitle returns and the blanks that
// end a clue box.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// A result holding only start marks: position p starts at (x, y) in the direction given; a position that
// starts where another did shares its key. Enough for the numbering, which reads nothing else.
struct Starts {
    // Only the start marks, placements, worksheet order and word count are written, by the builder
    // methods below.
    CrosswordResult result;
    // Indexed by the word's position p, as the list's meanings are, so a clue line shows which
    // position it came from.
    WordTexts meanings{};

    Starts& word(int x, int y, int direction, const QString& clue) {
        // The position is the word count after the increment, so words added in turn get
        // consecutive positions.
        const int p = ++result.wordCount;
        // The worksheet order is the position itself, so entry numbers and positions are the same
        // in these tests.
        result.WorksheetOrder[p] = static_cast<std::int16_t>(p);
        meanings[p] = clue;
        // A reference into the grid: writing `key` writes the start mark of the cell.
        int& key = result.ClueNumberGrid[x][y];
        // Only an unmarked cell takes the new position as its key; a later word from the same cell
        // reuses it, e.g. down(12, 7) at p = 1 sets key 1 and across(12, 7) at p = 2 stores the
        // placement {1, Across}.
        if (key == 0)
            key = p;
        result.WordPlacements[p] = {key, direction};
        // A letter in the start cell so that the cell counts as filled.
        result.LetterGrid[x][y] = QChar(u'a');
        return *this;
    }
    // Counted, ordered and given a meaning, but without a start mark or a placement, so neither
    // the numbering nor the clue lists have anything to find for it.
    Starts& unplaced(const QString& clue) {
        const int p = ++result.wordCount;
        result.WorksheetOrder[p] = static_cast<std::int16_t>(p);
        meanings[p] = clue;
        return *this;
    }
    // Both return the same object, so calls chain as s.across(...).down(...).
    Starts& across(int x, int y, const QString& clue) { return word(x, y, CrosswordDirection::Across, clue); }
    Starts& down(int x, int y, const QString& clue) { return word(x, y, CrosswordDirection::Down, clue); }
};

// Short forms for the third member of each start triple in the data rows.
constexpr int A = CrosswordDirection::Across;
constexpr int D = CrosswordDirection::Down;

} // namespace

class TestCrosswordNumbering : public QObject {
    Q_OBJECT
private slots:
    void numbersRunDownTheColumns();
    void acrossAndDownFromOneCellShareTheNumber();
    void numberingIsAppliedOnce();
    void squaresOfTheEmptyGrid();
    void centerTitle_data();
    void centerTitle();
    void clueBoxes_data();
    void clueBoxes();
    void everyPlacedWordHasOneLineUnderItsNumber_data();
    void everyPlacedWordHasOneLineUnderItsNumber();
    void moreThanAHundredStartCellsKeepNumericOrder();
};

// A word starting in column 3, row 20 is numbered before one starting in column 4, row 1, though it was
// placed later: the keys 2 and 1 become the numbers 1 and 2, and neither is taken for the other.
void TestCrosswordNumbering::numbersRunDownTheColumns() {
    Starts s;
    // Keys follow the order of placement: (4, 1) gets 1, (3, 20) gets 2 and (3, 25) gets 3.
    s.across(4, 1, "first placed").down(3, 20, "second placed").across(3, 25, "third placed");
    // The scan runs down column 3 before column 4, so (3, 20) becomes 1, (3, 25) becomes 2 and (4,
    // 1) becomes 3.
    NumberClues(s.result);
    QCOMPARE(s.result.ClueNumberGrid[3][20], 1);
    QCOMPARE(s.result.ClueNumberGrid[3][25], 2);
    QCOMPARE(s.result.ClueNumberGrid[4][1], 3);
    QCOMPARE(s.result.WordPlacements[1].ClueNumber, 3);
    QCOMPARE(s.result.WordPlacements[2].ClueNumber, 1);
    QCOMPARE(s.result.WordPlacements[3].ClueNumber, 2);
    // For a heading of 20 characters CenterTitle gives 45 blanks: one leads the across box and the
    // other 44 follow its lines. Numbers below 10 get a blank of their own, which is why the lines
    // start with two blanks here.
    const CrosswordClueLists lists = FillClueLists(s.result, s.meanings, "Twenty characters!!!");
    QCOMPARE(lists.ClueBox, " " + QStringLiteral(" 2) third placed\n 3) first placed\n") + blanks(44));
    QCOMPARE(lists.ClueBox2, QStringLiteral(" 1) second placed\n"));
}

void TestCrosswordNumbering::acrossAndDownFromOneCellShareTheNumber() {
    Starts s;
    // Two words from one cell: it gets a single key and, after numbering, a single number.
    s.down(12, 7, "runs down").across(12, 7, "runs across").across(5, 9, "elsewhere");
    NumberClues(s.result);
    QCOMPARE(s.result.ClueNumberGrid[5][9], 1);
    QCOMPARE(s.result.ClueNumberGrid[12][7], 2);
    QCOMPARE(s.result.WordPlacements[1].ClueNumber, 2);
    QCOMPARE(s.result.WordPlacements[2].ClueNumber, 2);
    // A heading of 60 characters leaves no pad, so the across box ends at its last line.
    const CrosswordClueLists lists = FillClueLists(s.result, s.meanings, QString(60, u'x'));
    QCOMPARE(lists.ClueBox, QStringLiteral("  1) elsewhere\n 2) runs across\n"));
    QCOMPARE(lists.ClueBox2, QStringLiteral(" 2) runs down\n"));
    // Both words from the shared cell count, one in each box.
    QCOMPARE(lists.listedCount, 3);
}

void TestCrosswordNumbering::numberingIsAppliedOnce() {
    Starts s;
    s.across(9, 9, "placed first, numbered 2").across(2, 2, "placed second, numbered 1");
    NumberClues(s.result);
    // A copy of the first numbering to compare against once NumberClues has run again over numbers
    // already in place.
    const CrosswordResult once = s.result;
    NumberClues(s.result);
    QCOMPARE(s.result.ClueNumberGrid, once.ClueNumberGrid);
    QCOMPARE(s.result.WordPlacements[1].ClueNumber, 2);
    QCOMPARE(s.result.WordPlacements[2].ClueNumber, 1);
    // The clue lists number an unnumbered result themselves, the same way.
    Starts fresh;
    // Never numbered: FillClueLists must number it itself and list the same text.
    fresh.across(9, 9, "placed first, numbered 2").across(2, 2, "placed second, numbered 1");
    QCOMPARE(FillClueLists(fresh.result, fresh.meanings, "t").ClueBox,
             FillClueLists(s.result, s.meanings, "t").ClueBox);
}

void TestCrosswordNumbering::squaresOfTheEmptyGrid() {
    CrosswordInput input = crosswordInput({"house", "sun"}, 120, false);
    RandomSource random;
    random.setSeed(3);
    QuietProgress progress(120);
    // Seed 3 is fixed so that the build, and with it the counts below, is the same on every run.
    CrosswordResult result = BuildCrossword(input, random, progress);
    QVERIFY(!result.BuildFailed);
    NumberClues(result);
    const EmptyGridSquares squares = NumberedSquares(result);
    int shown = 0;
    int captioned = 0;
    for (int x = 1; x <= CrosswordSize::Columns; ++x)
        for (int y = 1; y <= CrosswordSize::Rows; ++y) {
            // Squares run along a row first: (x, y) sits at (x - 1) + 37 * (y - 1).
            const EmptyGridSquare& square = squares[(x - 1) + 37 * (y - 1)];
            QCOMPARE(square.visible, result.hasLetter(x, y));
            const int number = result.ClueNumberGrid[x][y];
            // A caption is a blank followed by the number, and is empty for a cell without a
            // number.
            QCOMPARE(square.caption, number ? " " + QString::number(number) : QString());
            shown += square.visible;
            captioned += !square.caption.isEmpty();
        }
    QCOMPARE(shown, 7); // HOUSE and SUN share their S
    // Two words with distinct start cells, so there are two numbered squares.
    QCOMPARE(captioned, 2);
}

void TestCrosswordNumbering::centerTitle_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pad");
    // From the rows, the pad shrinks as the heading grows and is zero from 49 characters on.
    QTest::addRow("empty heading") << 0 << 75;
    QTest::addRow("20 characters") << 20 << 45;
    QTest::addRow("21 characters") << 21 << 42;
    QTest::addRow("48 characters") << 48 << 3;
    QTest::addRow("49 characters") << 49 << 0;
    QTest::addRow("50 characters") << 50 << 0;
    QTest::addRow("70 characters") << 70 << 0;
}

void TestCrosswordNumbering::centerTitle() {
    QFETCH(int, length);
    QFETCH(int, pad);
    QCOMPARE(CenterTitle(QString(length, u'T')), blanks(pad));
}

void TestCrosswordNumbering::clueBoxes_data() {
    // Each start is {x, y, direction}, in the order the words are placed.
    QTest::addColumn<QList<QList<int>>>("starts"); // x, y, direction
    QTest::addColumn<QStringList>("clues");
    QTest::addColumn<int>("headingLength");
    QTest::addColumn<QString>("clueBox");
    QTest::addColumn<QString>("clueBox2");
    QTest::addColumn<int>("count");

    // Twelve across words down column 1 and one down word in column 2: numbers 1 to 12 across, 13 down.
    QList<QList<int>> twelve;
    QStringList twelveClues;
    QString twelveLines;
    for (int n = 1; n <= 12; ++n) {
        // Across words in rows 2, 4, ... 24 of column 1; with the column scan they are numbered 1
        // to 12.
        twelve << QList<int>{1, 2 * n, A};
        twelveClues << QStringLiteral("clue %1").arg(n);
        // Numbers below 10 get a leading blank so that the ")" lines up with two-digit numbers.
        twelveLines += (n < 10 ? " " : "") + QStringLiteral("%1) clue %1\n").arg(n);
    }
    // Column 2 is scanned after column 1, so this word gets 13 although the rows above it are
    // empty.
    twelve << QList<int>{2, 1, D};
    twelveClues << "goes down";

    QTest::addRow("heading of 20: one blank, the lines, 44 blanks")
        << twelve << twelveClues << 20 << " " + twelveLines + blanks(44) << "13) goes down\n"
        << 13;
    QTest::addRow("heading of 48: one blank, the lines, 2 blanks")
        << twelve << twelveClues << 48 << " " + twelveLines + blanks(2) << "13) goes down\n"
        << 13;
    // A pad of zero still leaves the leading blank of the across box.
    QTest::addRow("heading of 49: the one blank the worksheet drops, then the lines")
        << twelve << twelveClues << 49 << " " + twelveLines << "13) goes down\n"
        << 13;
    QTest::addRow("heading of 64: the same")
        << twelve << twelveClues << 64 << " " + twelveLines << "13) goes down\n"
        << 13;

    const QList<QList<int>> downOnly{{3, 3, D}, {5, 3, D}};
    // With no across word the box holds only the pad: 45 blanks for a heading of 20, and one blank
    // for a heading of 55, where CenterTitle gives none.
    QTest::addRow("no across words: the pad alone")
        << downOnly << QStringList{"first", "second"} << 20 << blanks(45) << " 1) first\n 2) second\n"
        << 2;
    QTest::addRow("no across words, long heading")
        << downOnly << QStringList{"first", "second"} << 55 << blanks(1) << " 1) first\n 2) second\n"
        << 2;

    // The same clue text is neither merged nor dropped: each placed word keeps its own line.
    QTest::addRow("the same clue twice across: both listed and counted")
        << QList<QList<int>>{{1, 1, A}, {1, 5, A}, {1, 9, D}} << QStringList{"a fruit", "a fruit", "a fruit"}
        << 50 << " " + QStringLiteral(" 1) a fruit\n 2) a fruit\n") << " 3) a fruit\n"
        << 3;
    // (1, 1), (1, 5) and (4, 2) number 1, 2 and 3, so the lines follow the numbers rather than the
    // alphabetical order of the clues; the down box is empty.
    QTest::addRow("lines in number order whatever the clue")
        << QList<QList<int>>{{1, 1, A}, {1, 5, A}, {4, 2, A}} << QStringList{"zebra", "Apple", "mango"} << 50
        << " " + QStringLiteral(" 1) zebra\n 2) Apple\n 3) mango\n") << QString() << 3;
}

void TestCrosswordNumbering::clueBoxes() {
    QFETCH(QList<QList<int>>, starts);
    QFETCH(QStringList, clues);
    QFETCH(int, headingLength);
    QFETCH(QString, clueBox);
    QFETCH(QString, clueBox2);
    QFETCH(int, count);
    Starts s;
    for (int i = 0; i < starts.size(); ++i)
        s.word(starts[i][0], starts[i][1], starts[i][2], clues[i]);
    // Added after the placed words, so the expected count must exclude it.
    s.unplaced("never placed, never listed");
    NumberClues(s.result);
    const CrosswordClueLists lists = FillClueLists(s.result, s.meanings, QString(headingLength, u'H'));
    QCOMPARE(lists.ClueBox, clueBox);
    QCOMPARE(lists.ClueBox2, clueBox2);
    QCOMPARE(lists.listedCount, count);
    QCOMPARE(lists.wordsUsedCaption, "Total words used for this puzzle:  " + QString::number(count));
    // What the worksheet takes: the box with its first character dropped when that is a blank.
    const QString worksheetText = lists.ClueBox.startsWith(u' ') ? lists.ClueBox.mid(1) : lists.ClueBox;
    if (starts.first()[2] == A)
        QVERIFY(worksheetText.startsWith(clueBox.mid(1, 4)));
}

void TestCrosswordNumbering::everyPlacedWordHasOneLineUnderItsNumber_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("bestMode");
    QTest::addRow("40 words, normal") << madeUpWords(51, 40, 12, 3, 11) << 120 << false;
    QTest::addRow("word families, normal") << wordFamilies() << 200 << false;
    QTest::addRow("two alphabets, normal") << twoAlphabetWords(52) << 200 << false;
    QTest::addRow("300 words, best") << madeUpWords(53, 300, 14, 3, 9) << 200 << true;
}

void TestCrosswordNumbering::everyPlacedWordHasOneLineUnderItsNumber() {
    QFETCH(QStringList, words);
    QFETCH(int, quality);
    QFETCH(bool, bestMode);
    const CrosswordInput input = crosswordInput(words, quality, bestMode);
    WordTexts meanings{};
    // Meaning i names entry i, so each line shows which list entry it belongs to.
    for (int i = 1; i <= input.listWordCount; ++i)
        meanings[i] = QStringLiteral("meaning of entry %1").arg(i);
    // An optional blank, the clue number, ")" and the entry number taken from the meaning.
    const QRegularExpression line(QStringLiteral("^ ?(\\d+)\\) meaning of entry (\\d+)$"));
    // A failed build is skipped, so a seed whose build fails adds no checks.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        RandomSource random;
        random.setSeed(seed);
        QuietProgress progress(quality);
        const CrosswordResult built = BuildCrossword(input, random, progress);
        if (built.BuildFailed)
            continue;
        const std::vector<PlacedWord> placed = placedWords(input, built);
        CrosswordResult numbered = built;
        NumberClues(numbered);
        const CrosswordClueLists lists = FillClueLists(numbered, meanings, "Unit 7");
        QCOMPARE(lists.listedCount, static_cast<int>(placed.size()));

        // Numbers run by columns: in scan order of the start cells, 1, 2, 3 ...
        int expected = 0;
        // Columns outer, rows inner: each nonzero cell in this order must hold the next integer,
        // so the numbers run 1 to n with no gap or repeat.
        for (int x = 1; x <= CrosswordSize::Columns; ++x)
            for (int y = 1; y <= CrosswordSize::Rows; ++y)
                if (numbered.ClueNumberGrid[x][y] != 0)
                    QCOMPARE(numbered.ClueNumberGrid[x][y], ++expected);

        std::map<int, int> linesOfEntry;
        for (int direction : {A, D}) {
            // The across box loses its leading blank; the down box does not have one.
            QString box = direction == A ? lists.ClueBox.mid(1) : lists.ClueBox2;
            // Without this the blanks after the last line would be split off as a line of their
            // own and fail the pattern.
            while (box.endsWith(u' '))
                box.chop(1); // the rest of the heading's pad
            int previous = 0;
            for (const QString& text : box.split(u'\n', Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch m = line.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(text));
                const int number = m.captured(1).toInt();
                // Only numbers below 10 carry the leading blank.
                QCOMPARE(text.startsWith(u' '), number < 10);
                // Strictly increasing numbers: 100 must follow 99, which a text sort would put
                // elsewhere.
                QVERIFY(number > previous); // numeric order, three-digit numbers too
                previous = number;
                const int entry = m.captured(2).toInt();
                ++linesOfEntry[entry];
                // Finds the placed word whose worksheet order is this line's entry; its direction
                // and start-cell number must then agree with the box and the line.
                const auto word = std::find_if(placed.begin(), placed.end(), [&](const PlacedWord& w) {
                    return built.WorksheetOrder[w.position] == entry;
                });
                QVERIFY(word != placed.end());
                QCOMPARE(word->direction, direction);
                QCOMPARE(numbered.ClueNumberGrid[word->x][word->y], number);
            }
        }
        // Across both boxes, each placed word appears exactly once.
        for (const PlacedWord& w : placed)
            QCOMPARE(linesOfEntry[built.WorksheetOrder[w.position]], 1);
    }
}

// 150 across words, each in a start cell of its own: numbers 1 to 150 in numeric order, 100 after 99.
void TestCrosswordNumbering::moreThanAHundredStartCellsKeepNumericOrder() {
    Starts s;
    for (int n = 1; n <= 150; ++n)
        s.across(1 + (n - 1) / 15, 1 + 2 * ((n - 1) % 15), QStringLiteral("clue %1").arg(n));
    NumberClues(s.result);
    // A heading of 49 leaves no pad, so the box is the leading blank and the lines alone.
    const CrosswordClueLists lists = FillClueLists(s.result, s.meanings, QString(49, u'H'));
    QString expected = " ";
    for (int n = 1; n <= 150; ++n)
        expected += (n < 10 ? " " : "") + QStringLiteral("%1) clue %1\n").arg(n);
    QCOMPARE(lists.ClueBox, expected);
    QCOMPARE(lists.listedCount, 150);
    QCOMPARE(s.result.ClueNumberGrid[10][29], 150);
}

QTEST_GUILESS_MAIN(TestCrosswordNumbering)
#include "tst_crosswordnumbering.moc"
