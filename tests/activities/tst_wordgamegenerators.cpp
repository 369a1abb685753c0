// The scramble, study sheet and riddle worksheet generators: exact sheets and keys for a seeded source,
// their invariants over many seeds, and the inputs at and past the limits of their tables.
#include "MarkedSheets.h"
#include "StyledRuns.h"
#include "activities/ColumnRows.h"
#include "activities/RiddleGenerators.h"
#include "activities/ScrambleGenerators.h"
#include "activities/StudyGenerators.h"
#include "platform/RandomSource.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(StyledText)

namespace {

const QString kCourier = QStringLiteral("Courier New");

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

using Pair = WordPair;

template <class Sheet> Sheet sheetOf(const std::vector<Pair>& pairs, const std::vector<int>& marked) {
    return markedSheet<Sheet>(pairs, marked, "Animal Words");
}

bool allCleared(const WordNumbers& flags) {
    return std::all_of(flags.begin(), flags.end(), [](std::int16_t f) { return f == 0; });
}

QString sortedChars(QString text) {
    std::sort(text.begin(), text.end());
    return text;
}

// The list indexes of the items, in sheet order.
QList<int> orderOf(const WordSheet& sheet, int count) {
    QList<int> order;
    for (int i = 1; i <= count; ++i)
        order << sheet.worksheetOrder[i];
    return order;
}

const std::vector<Pair> kAnimals = {
    {"cat", "a small pet"}, {"dog", "barks"}, {"ice cream", "a cold treat"}, {"Ox", "pulls a cart"}};

// A list for the invariants: blanks, capitals, punctuation, a word of exactly 25 characters, one longer and
// one holding the letter table's used mark "*", repeated letters and a repeated word.
const std::vector<Pair> kMixed = {{"apple", "a round fruit"},
                                  {"ice cream", "a cold treat"},
                                  {"Zebra", "a striped animal"},
                                  {"abcdefghijklmnopqrstuvwxy", "twenty-five letters"},
                                  {"a much longer entry than the table holds", "forty characters"},
                                  {"st*r", "holds a star"},
                                  {"aaa", "three of one letter"},
                                  {"x", "one letter"},
                                  {"don't", "an apostrophe"},
                                  {"apple", "the same word again"}};
const std::vector<int> kMixedMarked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

class TestWordGameGenerators : public QObject {
    Q_OBJECT
private slots:
    void scrambleWordSeeded();
    void scrambleWordKeepsEveryCharacter_data();
    void scrambleWordKeepsEveryCharacter();
    void scrambleWordIsUniform();
    void scrambleSheetSeeded_data();
    void scrambleSheetSeeded();
    void scrambleInvariants();

    void studyListKeepsListOrder();
    void studyListSingleWord();
    void studyListCountAboveTheMarks();

    void riddleSeeded();
    void riddleNumbersEveryLetterACellHolds();
    void riddleInvariants_data();
    void riddleInvariants();
    void riddleThreeDigitMarkersStayUnderTheirLetters();
    void riddleEdgeCases_data();
    void riddleEdgeCases();
    void riddleKey();
};

// ---- Scramble

void TestWordGameGenerators::scrambleWordSeeded() {
    // Seed 11 draws 1 of 6, 4 of 5, 2 of 4, 3 of 3, 1 of 2, 1 of 1 among the untaken positions, in order:
    // g, e, r, n, a, d.
    RandomSource random;
    random.setSeed(11);
    QCOMPARE(ScrambleWord("garden", random), QString("gernad"));
}

void TestWordGameGenerators::scrambleWordKeepsEveryCharacter_data() {
    QTest::addColumn<QString>("word");
    QTest::addRow("empty") << "";
    QTest::addRow("one character") << "a";
    QTest::addRow("all the same") << "aaaa";
    QTest::addRow("two words") << "ice cream";
    QTest::addRow("25 characters") << "abcdefghijklmnopqrstuvwxy";
    QTest::addRow("26 characters with the used mark") << "abcdefghijkl*mnopqrstuvwxy";
    QTest::addRow("only used marks") << "***";
    QTest::addRow("punctuation and capitals") << "Don't-Stop!";
    QTest::addRow("a long entry") << QString(120, 'q') + "xyz*";
}

void TestWordGameGenerators::scrambleWordKeepsEveryCharacter() {
    QFETCH(QString, word);
    for (int seed = 1; seed <= 200; ++seed) {
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QString scrambled = ScrambleWord(word, random);
        QCOMPARE(scrambled.size(), word.size());
        QCOMPARE(sortedChars(scrambled), sortedChars(word));
    }
    RandomSource random;
    if (word.size() <= 1 || word == QString(word.size(), word[0]))
        QCOMPARE(ScrambleWord(word, random), word);
}

void TestWordGameGenerators::scrambleWordIsUniform() {
    // Every order of four different characters comes about equally often, also with the used mark among
    // them: 24000 draws, 1000 expected each.
    QMap<QString, int> seen;
    RandomSource random;
    random.setSeed(99);
    for (int n = 0; n < 24000; ++n)
        ++seen[ScrambleWord("ab*d", random)];
    QCOMPARE(seen.size(), 24);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() > 850 && it.value() < 1150,
                 qPrintable(it.key() + " " + QString::number(it.value())));
}

void TestWordGameGenerators::scrambleSheetSeeded_data() {
    QTest::addColumn<int>("hint");
    QTest::addColumn<StyledText>("body");
    // Seed 7: the items are Ox (3rd of the 3 marked), ice cream (2nd of 2), cat; Ox comes out as xO,
    // "ice cream" takes positions 2, 1, 8, 9, 4, 6, 7, 5, 3, and cat 3, 1, 2.
    const QStringList words = {"xO", "ciam rece", "tca"};
    const QStringList meanings = {"pulls a cart", "a cold treat", "a small pet"};
    for (int hint : {0, 1}) {
        StyledText body;
        for (int i = 0; i < 3; ++i) {
            body.push_back(
                {QString(15, '_') + " " + QString::number(i + 1) + ") ", Style().size(12).regular()});
            body.push_back({words[i], Style().size(14).regular()});
            body.push_back({(hint ? "\n     Hint: " + meanings[i] : QString()) + "\n\n",
                            Style().size(12).bold(false).italic(true).underline(false)});
            body.push_back({"", Style().italic(false)});
        }
        QTest::addRow(hint ? "with hints" : "without hints") << hint << body;
    }
}

void TestWordGameGenerators::scrambleSheetSeeded() {
    QFETCH(int, hint);
    QFETCH(StyledText, body);
    ScrambleSheet sheet = sheetOf<ScrambleSheet>(kAnimals, {1, 3, 4});
    sheet.scrambleHint = hint;
    RandomSource random;
    random.setSeed(7);
    QCOMPARE(describe(WriteScrambledWords(sheet, random)), describe(body));
    QCOMPARE(orderOf(sheet, 3), (QList<int>{4, 3, 1}));
    QCOMPARE(sheet.chosenWordCount, 3);
    QVERIFY(allCleared(sheet.chosenFlags));
    QCOMPARE(sheet.pendingWord, QString("tca"));

    StyledText key = keyHead("Animal Words");
    key.push_back({" 1)  Ox\n\n 2)  ice cream\n\n 3)  cat\n\n", Style().size(12).underline(false).align(0)});
    QCOMPARE(describe(WriteAnswerKey(sheet)), describe(key));
}

void TestWordGameGenerators::scrambleInvariants() {
    const QRegularExpression itemHead("^_{15} (\\d+)\\) $");
    for (int seed = 1; seed <= 300; ++seed) {
        ScrambleSheet sheet = sheetOf<ScrambleSheet>(kMixed, kMixedMarked);
        sheet.chosenFlags[1] = 0; // one word left out
        sheet.chosenWordCount = 9;
        sheet.scrambleHint = seed % 2;
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const StyledText body = WriteScrambledWords(sheet, random);
        QCOMPARE(int(body.size()), 4 * 9);
        QSet<int> used;
        QString expectedKey;
        for (int i = 1; i <= 9; ++i) {
            const int r = sheet.worksheetOrder[i];
            QVERIFY(r >= 2 && r <= 10);
            QVERIFY2(!used.contains(r), qPrintable(QString::number(seed)));
            used.insert(r);
            const auto head = itemHead.match(body[4 * (i - 1)].text);
            QVERIFY(head.hasMatch());
            QCOMPARE(head.captured(1).toInt(), i);
            const QString scrambled = body[4 * (i - 1) + 1].text;
            QCOMPARE(sortedChars(scrambled), sortedChars(sheet.listWords[r]));
            const QString hintLine = sheet.scrambleHint ? "\n     Hint: " + sheet.listMeanings[r] : QString();
            QCOMPARE(body[4 * (i - 1) + 2].text, hintLine + "\n\n");
            expectedKey += " " + QString::number(i) + ")  " + sheet.listWords[r] + "\n\n";
        }
        QVERIFY(allCleared(sheet.chosenFlags));
        QCOMPARE(sheet.chosenWordCount, 9);
        // The key gives the words in the sheet's order, as the list spells them.
        QCOMPARE(plainText(WriteAnswerKey(sheet)), "\nAnimal Words\nAnswer Key\n\n" + expectedKey);
        if (QTest::currentTestFailed()) {
            qWarning("seed %d", seed);
            return;
        }
    }
}

// ---- Study sheet

void TestWordGameGenerators::studyListKeepsListOrder() {
    WordSheet sheet = sheetOf<WordSheet>(kAnimals, {2, 4});
    sheet.listWords[5] = "left over";
    sheet.worksheetOrder[1] = 9;
    const WordNumbers flags = sheet.chosenFlags;
    const StyledText expected = {
        {"\n\n\n", Style().bold(false).underline(false)},
        {" 1)  ", Style().bold(false).underline(false)},
        {"dog:", Style().bold(true).underline(true)},
        {"  barks\n\n", Style().bold(false).underline(false)},
        {" 2)  ", Style().bold(false).underline(false)},
        {"Ox:", Style().bold(true).underline(true)},
        {"  pulls a cart\n\n", Style().bold(false).underline(false)},
    };
    QCOMPARE(describe(WriteStudyList(sheet)), describe(expected));
    // The marked words stand in front, in list order; what follows them, the marks and counts stay.
    QCOMPARE(sheet.listWords[1], QString("dog"));
    QCOMPARE(sheet.listMeanings[1], QString("barks"));
    QCOMPARE(sheet.listWords[2], QString("Ox"));
    QCOMPARE(sheet.listMeanings[2], QString("pulls a cart"));
    QCOMPARE(sheet.listWords[3], QString("ice cream"));
    QCOMPARE(sheet.listWords[4], QString("Ox"));
    QCOMPARE(sheet.listWords[5], QString("left over"));
    QVERIFY(sheet.chosenFlags == flags);
    QCOMPARE(sheet.chosenWordCount, 2);
    QCOMPARE(sheet.listWordCount, 4);
    QCOMPARE(sheet.worksheetOrder[1], std::int16_t(9));
}

void TestWordGameGenerators::studyListSingleWord() {
    WordSheet sheet = sheetOf<WordSheet>(kAnimals, {3});
    QCOMPARE(plainText(WriteStudyList(sheet)), QString("\n\n\n 1)  ice cream:  a cold treat\n\n"));
}

void TestWordGameGenerators::studyListCountAboveTheMarks() {
    // A count that says more than is marked lists only the marked words, never what lay behind them.
    WordSheet sheet = sheetOf<WordSheet>(kAnimals, {1});
    sheet.chosenWordCount = 3;
    QCOMPARE(plainText(WriteStudyList(sheet)), QString("\n\n\n 1)  cat:  a small pet\n\n"));
}

// ---- Riddle worksheet

namespace {

const std::vector<Pair> kRiddleWords = {
    {"owl", "hoots at night"}, {"bee", "makes honey"}, {"ant", "a tiny worker"}, {"cat", "says meow"}};

RiddleSheet composeRiddle(RiddleSheet sheet, std::uint64_t seed, StyledText* riddleLine = nullptr,
                          StyledText* items = nullptr) {
    RandomSource random;
    random.setSeed(seed);
    PickWordLetters(sheet, random);
    const StyledText line = NumberAnswerLetters(sheet, random);
    if (riddleLine)
        *riddleLine = line;
    if (items)
        *items = WriteWordItems(sheet);
    return sheet;
}

// One item of the sheet read back from its text: the meaning, the columns where its writing blanks start,
// and the markers of its cell row by the column they start at.
struct ItemLines {
    QString meaning;
    QList<int> blankColumns;
    QMap<int, int> markerAt; // column -> number
    QString blankRow;
    QString cellRow;
};

// Reads the items and the answer line from the text WriteWordItems gave; false when the layout is broken.
bool readItems(const QString& text, QList<ItemLines>& items, QString& answerLine) {
    QStringList lines = text.split('\n');
    const QRegularExpression head("^ (\\d+)\\)   (.*)$");
    const QRegularExpression marker("\\((\\d+)\\)");
    int at = 0;
    while (at < lines.size() && head.match(lines[at]).hasMatch()) {
        ItemLines item;
        item.meaning = head.match(lines[at]).captured(2);
        if (lines.value(at + 1) != "" || lines.value(at + 4) != "")
            return false;
        item.blankRow = lines.value(at + 2);
        item.cellRow = lines.value(at + 3);
        if (!item.blankRow.startsWith(blanks(10)) || !item.cellRow.startsWith(blanks(10)))
            return false;
        for (int c = item.blankRow.indexOf(" __ "); c >= 0; c = item.blankRow.indexOf(" __ ", c + 4))
            item.blankColumns << c;
        for (auto it = marker.globalMatch(item.cellRow); it.hasNext();) {
            const auto m = it.next();
            item.markerAt[int(m.capturedStart())] = m.captured(1).toInt();
        }
        items << item;
        at += 5;
    }
    if (lines.value(at) != "The Answer:" || lines.value(at + 1) != "")
        return false;
    answerLine = lines.mid(at + 2).join('\n');
    return true;
}

} // namespace

void TestWordGameGenerators::riddleSeeded() {
    // Seed 11: the items are owl, cat, bee. "t" is found at the 18th try (cat, letter 3), the first "e" at
    // the 11th after it (bee, letter 2), the second "e" at the 2nd (bee, letter 3). The third "e" finds no
    // free e in 1000 tries and repeats the first one's marker; the blank and the capital Q are held by no
    // word and stay plain.
    RiddleSheet sheet = sheetOf<RiddleSheet>(kRiddleWords, {1, 2, 4});
    sheet.chosenRiddle = "What is the tea like?";
    sheet.chosenAnswer = "teee Q";
    StyledText riddleLine, items;
    sheet = composeRiddle(sheet, 11, &riddleLine, &items);

    QCOMPARE(describe(riddleLine), describe({{"Riddle: What is the tea like?\n\n\n", TextStyle{}}}));
    QCOMPARE(orderOf(sheet, 3), (QList<int>{1, 4, 2}));
    QVERIFY(allCleared(sheet.chosenFlags));
    QCOMPARE(sheet.answerChars, (std::vector<QString>{"", "(1)", "(2)", "(3)", "(2)", " ", "Q"}));
    const QString rows = blanks(10) + " __  __  __ \n";
    const StyledText expected = {
        {" 1)   hoots at night\n\n" + rows + blanks(22) + "\n\n" + " 2)   says meow\n\n" + rows + blanks(18) +
             "(1) \n\n" + " 3)   makes honey\n\n" + rows + blanks(14) +
             "(2) (3) \n\nThe Answer:\n\n(1)(2)(3)(2)",
         Style().font(kCourier, 10).bold(false).underline(false)},
        {" Q", Style().bold(true)},
    };
    QCOMPARE(describe(items), describe(expected));
}

void TestWordGameGenerators::riddleNumbersEveryLetterACellHolds() {
    // Blanks and punctuation no word holds come first and between: they stay plain, and every letter that
    // a free cell holds still gets a marker of its own.
    for (int seed = 1; seed <= 100; ++seed) {
        RiddleSheet sheet = sheetOf<RiddleSheet>(kRiddleWords, {1, 2, 3, 4});
        sheet.chosenRiddle = "Who?";
        sheet.chosenAnswer = "Q, te at!";
        sheet = composeRiddle(sheet, std::uint64_t(seed));
        QCOMPARE(sheet.answerChars,
                 (std::vector<QString>{"", "Q", ",", " ", "(4)", "(5)", " ", "(7)", "(8)", "!"}));
    }
}

void TestWordGameGenerators::riddleInvariants_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("seeds");
    QTest::addRow("a sentence from ten words")
        << QStringList{"feather", "wing",  "nest",    "robin", "beak",
                       "flight",  "perch", "sparrow", "hatch", "egg shell"}
        << "A bird in the hand is worth two in the bush!" << 150;
    QTest::addRow("few letters, many repeats")
        << QStringList{"tot", "toe", "ate"} << "eat at the tea tote" << 300;
    QTest::addRow("one word of one letter") << QStringList{"a"} << "aaa a" << 50;
    QTest::addRow("capitals against small letters")
        << QStringList{"Tree", "tree", "TREE"} << "TrEe tree" << 200;
}

void TestWordGameGenerators::riddleInvariants() {
    QFETCH(QStringList, words);
    QFETCH(QString, answer);
    QFETCH(int, seeds);
    for (int seed = 1; seed <= seeds; ++seed) {
        RiddleSheet sheet;
        for (int i = 0; i < words.size(); ++i) {
            sheet.listWords[i + 1] = words[i];
            sheet.listMeanings[i + 1] = "meaning of " + words[i];
            sheet.chosenFlags[i + 1] = 1;
        }
        sheet.listWordCount = sheet.chosenWordCount = int(words.size());
        sheet.chosenRiddle = "Why?";
        sheet.chosenAnswer = answer;
        StyledText itemRuns;
        sheet = composeRiddle(sheet, std::uint64_t(seed), nullptr, &itemRuns);

        QList<ItemLines> items;
        QString answerLine;
        QVERIFY2(readItems(plainText(itemRuns), items, answerLine), qPrintable(plainText(itemRuns)));
        QCOMPARE(int(items.size()), int(words.size()));
        // Every marker stands under the writing blank of a letter equal to the answer character it numbers,
        // and only once; every other cell is blank.
        QMap<int, int> markersSeen;
        QSet<int> wordsSeen;
        for (int i = 0; i < items.size(); ++i) {
            const int r = sheet.worksheetOrder[i + 1];
            wordsSeen.insert(r);
            const QString word = sheet.listWords[r];
            QCOMPARE(items[i].meaning, "meaning of " + word);
            QCOMPARE(int(items[i].blankColumns.size()), int(word.size()));
            QString cellsLeft = items[i].cellRow;
            for (auto it = items[i].markerAt.cbegin(); it != items[i].markerAt.cend(); ++it) {
                const int k = int(items[i].blankColumns.indexOf(it.key()));
                QVERIFY2(k >= 0, qPrintable(items[i].cellRow));
                QCOMPARE(word[k], answer[it.value() - 1]);
                ++markersSeen[it.value()];
                const int width = int(QString::number(it.value()).size()) + 2;
                cellsLeft.replace(it.key(), width, blanks(width));
            }
            QCOMPARE(cellsLeft.trimmed(), QString());
            QVERIFY(items[i].cellRow.size() <= 90);
        }
        QCOMPARE(int(wordsSeen.size()), int(words.size()));
        for (auto it = markersSeen.cbegin(); it != markersSeen.cend(); ++it)
            QCOMPARE(it.value(), 1);

        // The answer line: position p shows its own marker (then in the cells), the marker of the first
        // occurrence of its character, or the character itself when that occurrence got none.
        QString expectedLine;
        for (int p = 1; p <= answer.size(); ++p) {
            const int first = int(answer.indexOf(answer[p - 1])) + 1;
            const QString shown = sheet.answerChars[std::size_t(p)];
            if (markersSeen.contains(p)) {
                QCOMPARE(shown, NumberMarker(p));
            } else if (first < p && markersSeen.contains(first)) {
                QCOMPARE(shown, NumberMarker(first));
            } else {
                QCOMPARE(shown, QString(answer[p - 1]));
                QVERIFY(!markersSeen.contains(first));
            }
            expectedLine += shown;
        }
        QCOMPARE(answerLine, expectedLine);
        // Plain characters in bold, markers not.
        for (std::size_t run = 1; run < itemRuns.size(); ++run) {
            const bool plain = itemRuns[run].style.bold.value_or(false);
            QVERIFY(!itemRuns[run].text.isEmpty());
            QCOMPARE(itemRuns[run].text.contains('('), !plain);
        }
        if (QTest::currentTestFailed()) {
            qWarning("seed %d", seed);
            return;
        }
    }
}

void TestWordGameGenerators::riddleThreeDigitMarkersStayUnderTheirLetters() {
    // 150 words of 13 letters and an answer of 300 characters: markers up to (300) stand under their
    // letters' blanks, the columns of a word widening alike in both rows, and no row reaches past 90.
    RiddleSheet sheet;
    const QString letters = "etaoinshrdlucm";
    for (int i = 1; i <= 150; ++i) {
        QString word;
        for (int k = 0; k < 13; ++k)
            word += letters[(i + k * 3) % letters.size()];
        sheet.listWords[i] = word;
        sheet.listMeanings[i] = QString("meaning %1").arg(i);
        sheet.chosenFlags[i] = 1;
    }
    sheet.listWordCount = sheet.chosenWordCount = 150;
    for (int p = 0; p < 300; ++p)
        sheet.chosenAnswer += letters[(p * 5) % letters.size()];
    StyledText itemRuns;
    sheet = composeRiddle(sheet, 5, nullptr, &itemRuns);
    QList<ItemLines> items;
    QString answerLine;
    QVERIFY(readItems(plainText(itemRuns), items, answerLine));
    int threeDigits = 0;
    for (const ItemLines& item : items) {
        QCOMPARE(int(item.blankColumns.size()), 13);
        QVERIFY(item.cellRow.size() <= 90 && item.blankRow.size() <= 90);
        for (auto it = item.markerAt.cbegin(); it != item.markerAt.cend(); ++it) {
            QVERIFY2(item.blankColumns.contains(it.key()), qPrintable(item.blankRow + "\n" + item.cellRow));
            threeDigits += it.value() >= 100 ? 1 : 0;
        }
        // Each column is as wide in the blank row as in the cell row.
        for (int k = 0; k + 1 < item.blankColumns.size(); ++k) {
            const int width = item.blankColumns[k + 1] - item.blankColumns[k];
            QVERIFY(width == 4 || width == 5);
            const QString cell = item.cellRow.mid(item.blankColumns[k], width);
            QCOMPARE(width, std::max(4, int(cell.trimmed().size())));
        }
    }
    QVERIFY(threeDigits > 100);
}

void TestWordGameGenerators::riddleEdgeCases_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("answerLine"); // what the answer line shows
    QTest::addColumn<QStringList>("cellRows");
    QTest::addRow("empty answer: nothing numbered") << QStringList{"cow", "hen"} << ""
                                                    << "" << QStringList{blanks(22), blanks(22)};
    QTest::addRow("one-letter word numbered") << QStringList{"a"} << "a"
                                              << "(1)" << QStringList{blanks(10) + "(1) "};
    QTest::addRow("blank not in a word: plain, numbering goes on after it")
        << QStringList{"ab"} << "a b"
        << "(1) (3)" << QStringList{blanks(10) + "(1) (3) "};
    QTest::addRow("blank inside a word is numbered") << QStringList{"a b"} << " "
                                                     << "(1)" << QStringList{blanks(14) + "(1)     "};
    QTest::addRow("capital against a small letter: plain") << QStringList{"bat"} << "B"
                                                           << "B" << QStringList{blanks(22)};
    QTest::addRow("letter twice, once in the words: the marker repeats")
        << QStringList{"cow"} << "oo"
        << "(1)(1)" << QStringList{blanks(14) + "(1)     "};
    QTest::addRow("twice in the words: two markers")
        << QStringList{"noon"} << "nn" << QString("(1)(2)") << QStringList{};
}

void TestWordGameGenerators::riddleEdgeCases() {
    QFETCH(QStringList, words);
    QFETCH(QString, answer);
    QFETCH(QString, answerLine);
    QFETCH(QStringList, cellRows);
    for (int seed = 1; seed <= 30; ++seed) {
        RiddleSheet sheet;
        for (int i = 0; i < words.size(); ++i) {
            sheet.listWords[i + 1] = words[i];
            sheet.chosenFlags[i + 1] = 1;
        }
        sheet.listWordCount = sheet.chosenWordCount = int(words.size());
        sheet.chosenAnswer = answer;
        StyledText itemRuns;
        sheet = composeRiddle(sheet, std::uint64_t(seed), nullptr, &itemRuns);
        QList<ItemLines> items;
        QString line;
        QVERIFY(readItems(plainText(itemRuns), items, line));
        QCOMPARE(line, answerLine);
        if (cellRows.isEmpty())
            continue;
        QStringList rows;
        for (const ItemLines& item : items)
            rows << item.cellRow;
        std::sort(rows.begin(), rows.end());
        QStringList expected = cellRows;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(rows, expected);
    }
}

void TestWordGameGenerators::riddleKey() {
    RiddleSheet sheet = sheetOf<RiddleSheet>(kRiddleWords, {1, 2, 4});
    sheet.chosenRiddle = "What is the tea like?";
    sheet.chosenAnswer = "teee Q";
    sheet = composeRiddle(sheet, 11);
    StyledText key = keyHead("Animal Words");
    key.push_back({"Riddle: What is the tea like?\n\n 1)  owl\n\n 2)  cat\n\n 3)  bee\n\n",
                   Style().size(12).underline(false).align(Alignment::Left)});
    key.push_back({"\nAnswer: teee Q", Style().size(14).underline(true)});
    QCOMPARE(describe(WriteAnswerKey(sheet)), describe(key));
}

QTEST_MAIN(TestWordGameGenerators)
#include "tst_wordgamegenerators.moc"
