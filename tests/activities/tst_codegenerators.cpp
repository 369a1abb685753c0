// The generators of the secret code, the coded riddles and the crypto-quip: exact sheets for a seeded
// source, the code key and its table, the two written forms of the code, the hint and its odds, and the
// invariants over many seeds (every item decodes to its text, the substitution is one to one).
#include "MarkedSheets.h"
#include "StyledRuns.h"
#include "activities/CodeGenerators.h"
#include "platform/RandomSource.h"

#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>

// Checks the code generators against one fixed seed and across many seeds. MakeCodeKey builds the
// letter-to-number key. WriteCodeBody prints the key table and the items, WriteAnswerKey prints
// the answer key and WriteDirections prints the directions, while EncodeText, CodeKeyText,
// CodeLetterCount and MakeHint are also checked on their own. The helpers in the anonymous
// namespace build sheets and fixed keys, and add readers of their own: readKeyTable and
// decodeNumbers parse the printed sheet back without going through the generator's decoding, and
// hintOdds works out the exact odds of each hint for comparison with sampled hints. WriteCodeBody
// takes the same RandomSource that MakeCodeKey has just drawn from, so the exact seeded sheets fix
// the order of those draws as well.
Q_DECLARE_METATYPE(StyledText)

namespace {

// Font names for the expected styled runs in seededSheet: Times for the items, Courier for the key
// table.
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
// Six blanks, the indent of a coded riddle's answer line; codedRiddleInvariants checks for it and
// strips it with mid(6).
const QString kSix = QStringLiteral("      ");

// Ordinary words, a meaning with digits and punctuation (pencil), one with non-ASCII letters
// (café) and one with an empty meaning (nothing), the seventh entry, which
// emptyMeaningAndCountsThatDisagree marks.
const std::vector<WordPair> kWords = {{"apple", "a round fruit"},
                                      {"river", "a large stream of water"},
                                      {"candle", "wax with a wick"},
                                      {"mountain", "a very high hill"},
                                      {"pencil", "a tool for writing, 2B or HB!"},
                                      {"café", "où l'on boit du café"},
                                      {"nothing", ""}};

// Marks are entry numbers counted from 1, as seededSheet shows: marks {1, 2, 5} give apple, river
// and pencil.
CodeSheet secretSheet(const std::vector<WordPair>& pairs, const std::vector<int>& marked) {
    CodeSheet sheet = markedSheet<CodeSheet>(pairs, marked, "Fruit Secret Code Worksheet");
    sheet.activityKind = ActivityKindValue::SecretCode;
    return sheet;
}

// Slot i + 1 gets list index i, so the riddle maps count from 1 like the printed item numbers;
// answers must hold at least as many entries as questions.
CodeSheet riddleSheet(int kind, const QStringList& questions, const QStringList& answers) {
    CodeSheet sheet;
    sheet.activityKind = kind;
    sheet.worksheetTitle =
        kind == ActivityKindValue::CryptoQuip ? "Cryptoquip Worksheet" : "Coded Riddles Worksheet";
    for (int i = 0; i < questions.size(); ++i) {
        sheet.riddleQuestions[i + 1] = questions[i];
        sheet.riddleAnswers[i + 1] = answers[i];
    }
    sheet.riddleCount = static_cast<int>(questions.size());
    return sheet;
}

const QStringList kQuestions = {"What has keys but opens no door?", "What gets wetter as it dries?",
                                "Which word is spelled wrong in every dictionary?"};
// The answers mix a period, an exclamation mark, a comma, a colon, digits and a percent sign, all
// of which both encodings must leave in place.
const QStringList kAnswers = {"A piano.", "A towel!", "Wrong, of course: 100% wrong."};

// A key with A coded 3 and B coded 14, the rest in turn.
CodeKeyTable exampleKey() {
    // Slot 0 is no letter and stays 0; isPermutation requires that.
    CodeKeyTable key{};
    key[1] = 3;
    key[2] = 14;
    // next skips 3 and 14, which A and B already hold, so C=1, D=2, E=4, ..., M=12, N=13, and O=15
    // on to Z=26 keep their own positions.
    int next = 1;
    for (int k = 3; k <= 26; ++k) {
        while (next == 3 || next == 14)
            ++next;
        key[k] = static_cast<std::int16_t>(next++);
    }
    return key;
}

// Each letter is coded as its own position, so the letter form of a text is the text in capitals
// and a hint reads X = X.
CodeKeyTable identityKey() {
    CodeKeyTable key{};
    for (int k = 1; k <= 26; ++k)
        key[k] = static_cast<std::int16_t>(k);
    return key;
}

// Slot 0 must hold 0 and slots 1 to 26 must hold numbers 1 to 26; the set has 26 members only if
// no number repeats.
bool isPermutation(const CodeKeyTable& key) {
    std::set<int> numbers;
    for (int k = 1; k <= 26; ++k) {
        if (key[k] < 1 || key[k] > 26)
            return false;
        numbers.insert(key[k]);
    }
    return key[0] == 0 && numbers.size() == 26;
}

// A text as the code reads it back: capitals, blanks doubled.
QString readBack(const QString& text) {
    QString out;
    // Blanks become two blanks and every other character goes through QChar::toUpper, so "a round"
    // reads back as "A  ROUND", while digits and "!" are unchanged.
    for (const QChar c : text)
        out += c == ' ' ? QString("  ") : QString(c.toUpper());
    return out;
}

// The key table as the sheet prints it, read back: the letter of each code number.
std::map<int, QChar> readKeyTable(const QStringList& lines, QString& problem) {
    std::map<int, QChar> letters;
    // An entry is a blank, a number of one or two digits, "=", one capital, then blanks that pad
    // it to 10 characters.
    const QRegularExpression entry("^ (\\d{1,2})=([A-Z]) *$");
    for (int l = 0; l < 5; ++l) {
        const QString line = lines.value(l);
        // Four full lines of six entries and a last line of two make 26; each line must be exactly
        // entries * 10 wide, so the last is 20 characters including its trailing blanks.
        const int entries = l < 4 ? 6 : 2;
        if (line.size() != entries * 10) {
            problem = "key line of width " + QString::number(line.size()) + ": " + line;
            // On any error problem is set and the map returned is empty, so callers test problem,
            // not the map.
            return {};
        }
        for (int e = 0; e < entries; ++e) {
            const QRegularExpressionMatch m = entry.match(line.mid(e * 10, 10));
            if (!m.hasMatch() || m.captured(1).toInt() != l * 6 + e + 1) {
                problem = "key entry " + line.mid(e * 10, 10);
                return {};
            }
            letters[m.captured(1).toInt()] = m.captured(2)[0];
        }
    }
    return letters;
}

// Every bracketed number read through the key table.
QString decodeNumbers(const QString& coded, const std::map<int, QChar>& letters) {
    QString out;
    const QRegularExpression number("\\[(\\d+)\\]");
    qsizetype at = 0;
    for (auto it = number.globalMatch(coded); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text between matches is copied as it stands, keeping doubled blanks and punctuation;
        // with seed 77's table "[7]  [24][15][2][21][26]" gives "A  ROUND".
        out += coded.mid(at, m.capturedStart() - at);
        const auto found = letters.find(m.captured(1).toInt());
        // A number missing from the table becomes '?', so a bad code shows up as a mismatch
        // instead of vanishing.
        out += found == letters.end() ? QChar('?') : found->second;
        at = m.capturedEnd();
    }
    // Whatever follows the last number, such as a closing "!", is appended at the end.
    return out + coded.mid(at);
}

// The hint as the literal rule draws it: positions p, then q among the positions that do not hold p's
// character, again until both hold letters A to Z. The chance of each (X, Y), by going through every pair of
// positions of one round.
std::map<QString, double> hintOdds(const QString& answer) {
    // Case is ignored, matching MakeHint, which treats "aB" like "ab".
    const QString upper = answer.toUpper();
    const int n = static_cast<int>(upper.size());
    std::map<QString, double> odds;
    double total = 0;
    for (int p = 0; p < n; ++p) {
        // others counts every position whose character differs from p's, blanks and punctuation
        // included, because the rule draws q among all of them before it tests for letters.
        int others = 0;
        for (int q = 0; q < n; ++q)
            others += upper[q] != upper[p] ? 1 : 0;
        for (int q = 0; q < n; ++q) {
            // A pair with a position outside A to Z is a rejected round; É passes isUpper but
            // fails the test against 'Z'. Positions equal to p's character are never candidates
            // for q.
            if (upper[q] == upper[p] || !upper[p].isUpper() || !upper[q].isUpper() || upper[p] > 'Z' ||
                upper[q] > 'Z')
                continue;
            // Chance of this p and q in one round: 1/n for p, then 1/others for q. For "AABC", p=0
            // gives AB and AC at 1/8 each; p=2 gives BA twice and BC once at 1/12 each.
            const double chance = 1.0 / n / others;
            odds[QString(upper[p]) + upper[q]] += chance;
            total += chance;
        }
    }
    for (auto& [pair, chance] : odds)
        chance /= total;
    return odds;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestCodeGenerators : public QObject {
    Q_OBJECT
private slots:
    void seededSheet_data();
    void seededSheet();
    void codeKeyIsAPermutation();
    void codeKeyIsUniform();
    void encodeText_data();
    void encodeText();
    void codeLetterCount_data();
    void codeLetterCount();
    void keyTableLayout_data();
    void keyTableLayout();
    void hint_data();
    void hint();
    void hintOfTwoLettersAndPunctuation();
    void hintFollowsTheDrawsOfTheRule_data();
    void hintFollowsTheDrawsOfTheRule();
    void hintEndsForEveryAnswer_data();
    void hintEndsForEveryAnswer();
    void secretCodeInvariants();
    void codedRiddleInvariants();
    void cryptoQuipInvariants();
    void emptyMeaningAndCountsThatDisagree();
    void directions_data();
    void directions();
    void lineWidthSetsTheRules();
};

// Rows give the kind as a bare int; seededSheet compares it with ActivityKindValue's constants to
// choose the sheet builder and the expected header.
void TestCodeGenerators::seededSheet_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("keyTable");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("keyLines");

    // Seed 77. The code: A=7 B=14 C=5 D=26 E=17 F=13 G=12 H=8 I=20 J=4 K=22 L=9 M=16 N=21 O=15 P=3 Q=10 R=24
    // S=19 T=11 U=2 V=18 W=6 X=1 Y=25 Z=23; as substitute letters A=G B=N C=E ... O=O (it keeps its place).
    const QString table = " 1=X       2=U       3=P       4=J       5=C       6=W      \n"
                          " 7=A       8=H       9=L       10=Q      11=T      12=G     \n"
                          " 13=F      14=B      15=O      16=M      17=E      18=V     \n"
                          " 19=S      20=I      21=N      22=K      23=Z      24=R     \n"
                          " 25=Y      26=D     \n";
    // Shared by both riddle rows: the answer key prints each question, its plain answer under a
    // six-blank indent, then a blank line.
    const QString riddleKey = " 1)  What has keys but opens no door?\n      A piano.\n\n"
                              " 2)  What gets wetter as it dries?\n      A towel!\n\n"
                              " 3)  Which word is spelled wrong in every dictionary?\n"
                              "      Wrong, of course: 100% wrong.\n\n";

    // apple, river and pencil marked; drawn as apple, pencil, river.
    QTest::addRow("secret code")
        << 5 << table
        << QString(" 1)  ________________ -- [7]  [24][15][2][21][26]  [13][24][2][20][11]\n\n\n\n"
                   " 2)  ________________ -- [7]  [11][15][15][9]  [13][15][24]  "
                   "[6][24][20][11][20][21][12],  2[14]  [15][24]  [8][14]!\n\n\n\n"
                   " 3)  ________________ -- [7]  [9][7][24][12][17]  "
                   "[19][11][24][17][7][16]  [15][13]  [6][7][11][17][24]\n\n\n\n")
        << QString(" 1)  apple\n\n 2)  pencil\n\n 3)  river\n\n");
    // Each riddle prints its question, a blank line, the answer coded in numbers under a six-blank
    // indent, then two blank lines; "100%" stays bare because only A to Z are coded.
    QTest::addRow("coded riddles")
        << 7 << table
        << QString(" 1)  What has keys but opens no door?\n\n      [7]  [3][20][7][21][15].\n\n\n"
                   " 2)  What gets wetter as it dries?\n\n      [7]  [11][15][6][17][9]!\n\n\n"
                   " 3)  Which word is spelled wrong in every dictionary?\n\n      "
                   "[6][24][15][21][12],  [15][13]  [5][15][2][24][19][17]:  100%  "
                   "[6][24][15][21][12].\n\n\n")
        << riddleKey;
    // The crypto-quip row has no key table. Each question gets a hint line and then the answer in
    // substitute letters; "G = A" follows from A being coded 7 and G being the seventh letter.
    QTest::addRow("crypto-quip")
        << 8 << QString()
        << QString(" 1)  What has keys but opens no door?\n      Hint: G = A and O = O\n\n"
                   "      G  CTGUO.\n\n\n"
                   " 2)  What gets wetter as it dries?\n      Hint: G = A and Q = E\n\n"
                   "      G  KOFQI!\n\n\n"
                   " 3)  Which word is spelled wrong in every dictionary?\n"
                   "      Hint: S = S and X = R\n\n"
                   "      FXOUL,  OM  EOBXSQ:  100%  FXOUL.\n\n\n")
        << riddleKey;
}

void TestCodeGenerators::seededSheet() {
    QFETCH(int, kind);
    QFETCH(QString, keyTable);
    QFETCH(QString, items);
    QFETCH(QString, keyLines);

    // The secret code marks entries 1, 2 and 5; both riddle kinds use the same three riddles.
    CodeSheet sheet = kind == ActivityKindValue::SecretCode ? secretSheet(kWords, {1, 2, 5})
                                                            : riddleSheet(kind, kQuestions, kAnswers);
    // The key is drawn first and WriteCodeBody then draws from the same source, so the expected
    // text for seed 77 fixes both the key and the order of the items.
    RandomSource random;
    random.setSeed(77);
    sheet.codeKey = MakeCodeKey(random);
    const StyledText body = WriteCodeBody(sheet, random);

    StyledText expected;
    // The header and the key table use bold 10-point Courier; for the crypto-quip that run remains
    // but is empty.
    const Style fixed = Style().font(kCourier, 10).bold(true);
    if (kind == ActivityKindValue::CryptoQuip) {
        expected.push_back({"", fixed});
    } else {
        // The header is 70 wide: "Code Key:" is 9 characters, plus 61 underscores.
        // lineWidthSetsTheRules shows that this width follows lineWidth.
        expected.push_back({"Code Key:" + QString(61, '_'), Style(fixed).underline(true)});
        // The table run turns underlining off and ends with a rule of 70 underscores.
        expected.push_back({"\n" + keyTable + QString(70, '_'), Style().underline(false)});
    }
    expected.push_back({"\n", Style()});
    TextStyle times = Style().bold(false);
    times.fontName = kTimes;
    // The items follow in Times, not bold, after one more line feed.
    expected.push_back({"\n" + items, times});
    QCOMPARE(describe(body), describe(expected));

    // The answer key is a centred 16-point title, then a centred, underlined 14-point "Answer
    // Key", then the row's lines aligned left.
    StyledText key = {{"\n" + sheet.worksheetTitle + "\n", Style().size(16).align(Alignment::Centre)},
                      {"Answer Key\n\n", Style().size(14).underline(true).align(Alignment::Centre)},
                      {keyLines, Style().underline(false).align(Alignment::Left)}};
    QCOMPARE(describe(WriteAnswerKey(sheet)), describe(key));

    if (kind == ActivityKindValue::SecretCode) {
        // After writing, chosenWordCount equals the three marks, worksheetOrder gives the items as
        // entry numbers (apple 1, pencil 5, river 2), and no chosen flag is set.
        QCOMPARE(sheet.chosenWordCount, 3);
        QCOMPARE((QList<int>{sheet.worksheetOrder[1], sheet.worksheetOrder[2], sheet.worksheetOrder[3]}),
                 (QList<int>{1, 5, 2}));
        QVERIFY(
            std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));
    }
}

void TestCodeGenerators::codeKeyIsAPermutation() {
    bool someLetterKeptItsNumber = false;
    // Every key from 500 seeds must be a permutation.
    for (int seed = 1; seed <= 500; ++seed) {
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const CodeKeyTable key = MakeCodeKey(random);
        QVERIFY2(isPermutation(key), qPrintable(QString("seed %1").arg(seed)));
        // Notes whether any key leaves a letter on its own number.
        for (int k = 1; k <= 26; ++k)
            someLetterKeptItsNumber = someLetterKeptItsNumber || key[k] == k;
    }
    // The code is not forced to move every letter.
    QVERIFY(someLetterKeptItsNumber);
}

void TestCodeGenerators::codeKeyIsUniform() {
    // Every letter takes every number equally often, the last letters too (where a draw among the unused
    // numbers has least to choose from).
    const int runs = 26000;
    // Indexed by letter and by number, each from 1 to 26; row and column 0 are unused.
    std::array<std::array<int, 27>, 27> times{};
    RandomSource random;
    // One source serves all the runs, so the keys come from a single stream rather than a new seed
    // each time.
    random.setSeed(9);
    for (int run = 0; run < runs; ++run) {
        const CodeKeyTable key = MakeCodeKey(random);
        for (int k : {1, 13, 25, 26})
            ++times[k][key[k]];
    }
    for (int k : {1, 13, 25, 26}) {
        // 26000 runs give 1000 expected per number, so each count must lie between 801 and 1199.
        for (int n = 1; n <= 26; ++n)
            QVERIFY2(std::abs(times[k][n] - runs / 26) < 200,
                     qPrintable(QString("letter %1 number %2: %3").arg(k).arg(n).arg(times[k][n])));
    }
}

// Both forms treat non-letters alike: each blank is doubled, other characters stay, and letters
// outside A to Z are upper-cased but not coded.
void TestCodeGenerators::encodeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("letters");
    // A coded 3, B coded 14, C to Z coded 1, 2, 4, ... in turn.
    QTest::addRow("the example") << "a b!"
                                 << "[3]  [14]!"
                                 << "C  N!";
    QTest::addRow("both cases alike") << "Ab aB"
                                      << "[3][14]  [3][14]"
                                      << "CN  CN";
    // The four blanks in " a  b " are each doubled, giving eight.
    QTest::addRow("every blank doubled") << " a  b "
                                         << "  [3]    [14]  "
                                         << "  C    N  ";
    QTest::addRow("digits and punctuation unchanged") << "2, 3-4?"
                                                      << "2,  3-4?"
                                                      << "2,  3-4?";
    // In exampleKey x, y and z are coded 24, 25 and 26, so their letter form is unchanged.
    QTest::addRow("the last letters") << "xyz"
                                      << "[24][25][26]"
                                      << "XYZ";
    // É and Ñ come out as capitals in both forms; only the a between them is coded.
    QTest::addRow("foreign letters upper-cased, not coded")
        << QString::fromUtf8("éa ñ") << QString::fromUtf8("É[3]  Ñ") << QString::fromUtf8("ÉC  Ñ");
    QTest::addRow("letters whose capital the files lack stay")
        << QString::fromUtf8("ßµ") << QString::fromUtf8("ßµ") << QString::fromUtf8("ßµ");
    QTest::addRow("y with diaeresis")
        << QString::fromUtf8("ÿ") << QString::fromUtf8("Ÿ") << QString::fromUtf8("Ÿ");
    // Only the space is doubled; a tab passes through once.
    QTest::addRow("a tab is no blank") << "a\tb"
                                       << "[3]\t[14]"
                                       << "C\tN";
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

// The third argument picks the form: false writes each code number in brackets, true writes the
// letter at that position (3 gives C, 14 gives N).
void TestCodeGenerators::encodeText() {
    QFETCH(QString, text);
    QFETCH(QString, numbers);
    QFETCH(QString, letters);
    QCOMPARE(EncodeText(text, exampleKey(), false), numbers);
    QCOMPARE(EncodeText(text, exampleKey(), true), letters);
}

// The count is of distinct letters A to Z in either case: "No!" has N and O, and the pangram
// reaches all 26.
void TestCodeGenerators::codeLetterCount_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("count");
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("no letter") << "?! 42" << 0;
    QTest::addRow("one letter repeated") << "aaa" << 1;
    QTest::addRow("one letter in both cases") << "aA a!" << 1;
    QTest::addRow("two") << "No!" << 2;
    QTest::addRow("foreign letters do not count") << QString::fromUtf8("éèa") << 1;
    QTest::addRow("every letter") << "The quick brown fox jumps over the lazy dog" << 26;
}

void TestCodeGenerators::codeLetterCount() {
    QFETCH(QString, answer);
    QFETCH(int, count);
    QCOMPARE(CodeLetterCount(answer), count);
}

// The table lists numbers 1 to 26 in order with the letter each one codes; with exampleKey 3 is A
// and 14 is B, and O to Z keep their own numbers.
void TestCodeGenerators::keyTableLayout_data() {
    QTest::addColumn<bool>("identity");
    QTest::addColumn<QString>("table");
    QTest::addRow("identity") << true
                              << " 1=A       2=B       3=C       4=D       5=E       6=F      \n"
                                 " 7=G       8=H       9=I       10=J      11=K      12=L     \n"
                                 " 13=M      14=N      15=O      16=P      17=Q      18=R     \n"
                                 " 19=S      20=T      21=U      22=V      23=W      24=X     \n"
                                 " 25=Y      26=Z     \n";
    QTest::addRow("A as 3, B as 14") << false
                                     << " 1=C       2=D       3=A       4=E       5=F       6=G      \n"
                                        " 7=H       8=I       9=J       10=K      11=L      12=M     \n"
                                        " 13=N      14=B      15=O      16=P      17=Q      18=R     \n"
                                        " 19=S      20=T      21=U      22=V      23=W      24=X     \n"
                                        " 25=Y      26=Z     \n";
}

void TestCodeGenerators::keyTableLayout() {
    QFETCH(bool, identity);
    QFETCH(QString, table);
    QCOMPARE(CodeKeyText(identity ? identityKey() : exampleKey()), table);
}

void TestCodeGenerators::hint_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("hint");
    // A coded 3 (C), B coded 14 (N), C to Z coded 1, 2, 4, ... in turn (so N is coded 13, M).
    QTest::addRow("two letters, once each") << "ab"
                                            << "      Hint: C = A and N = B|      Hint: N = B and C = A";
    QTest::addRow("two letters in either case") << "aB"
                                                << "      Hint: C = A and N = B|      Hint: N = B and C = A";
    // With only one distinct letter the hint holds a single pair and no "and".
    QTest::addRow("one letter: its own pair only") << "a a!"
                                                   << "      Hint: C = A";
    // With no letter only the label is written after the six-blank indent.
    QTest::addRow("no letter: nothing to give") << "?!"
                                                << "      Hint:";
    QTest::addRow("empty") << ""
                           << "      Hint:";
}

// Over 60 seeds each hint must be one of the allowed forms, and every allowed form must appear, so
// both orders can be reached.
void TestCodeGenerators::hint() {
    QFETCH(QString, answer);
    QFETCH(QString, hint);
    const QStringList allowed = hint.split('|');
    std::set<QString> seen;
    for (int seed = 1; seed <= 60; ++seed) {
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QString made = MakeHint(answer, exampleKey(), random);
        QVERIFY2(allowed.contains(made), qPrintable(made));
        seen.insert(made);
    }
    QCOMPARE(int(seen.size()), int(allowed.size()));
}

void TestCodeGenerators::hintOfTwoLettersAndPunctuation() {
    // N and O, in either order; the exclamation mark is never chosen.
    std::set<QString> seen;
    for (int seed = 1; seed <= 100; ++seed) {
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        // With the identity key each substitute equals its plain letter.
        const QString made = MakeHint("No!", identityKey(), random);
        QVERIFY2(made == "      Hint: N = N and O = O" || made == "      Hint: O = O and N = N",
                 qPrintable(made));
        seen.insert(made);
    }
    QCOMPARE(seen.size(), std::size_t(2));
}

// In these rows blanks and punctuation weigh on the rejected draws; in "E      E E  X" most of the
// positions q can fall on for an E are blanks.
void TestCodeGenerators::hintFollowsTheDrawsOfTheRule_data() {
    QTest::addColumn<QString>("answer");
    QTest::addRow("letters only") << "AABC";
    QTest::addRow("blanks and punctuation change the odds") << "a b, aa!  c";
    QTest::addRow("a frequent letter among many blanks") << "E      E E  X";
}

// Draws 20000 hints from one source and compares the share of each ordered pair of plain letters
// with hintOdds. A pair the rule cannot give fails, and each share must lie within 0.012 of its
// chance.
void TestCodeGenerators::hintFollowsTheDrawsOfTheRule() {
    QFETCH(QString, answer);
    const std::map<QString, double> odds = hintOdds(answer);
    const int runs = 20000;
    std::map<QString, int> times;
    RandomSource random;
    random.setSeed(5);
    const QRegularExpression pair("^      Hint: ([A-Z]) = ([A-Z]) and ([A-Z]) = ([A-Z])$");
    for (int run = 0; run < runs; ++run) {
        const QRegularExpressionMatch m = pair.match(MakeHint(answer, identityKey(), random));
        QVERIFY(m.hasMatch());
        // Groups 2 and 4 are the plain letters, in the order the hint gives them.
        ++times[m.captured(2) + m.captured(4)];
    }
    for (const auto& [letters, count] : times)
        QVERIFY2(odds.count(letters) == 1, qPrintable(letters));
    for (const auto& [letters, chance] : odds) {
        const double seen = double(times[letters]) / runs;
        QVERIFY2(std::abs(seen - chance) < 0.012,
                 qPrintable(QString("%1: %2 drawn, %3 by the rule").arg(letters).arg(seen).arg(chance)));
    }
}

// Long answers in which letters are rare or absent; MakeHint must still return, with one pair per
// distinct letter, at most two.
void TestCodeGenerators::hintEndsForEveryAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("letters");
    QTest::addRow("two letters far apart in punctuation") << "a" + QString(297, '!') + "b" << 2;
    QTest::addRow("one letter among blanks") << QString(150, ' ') + "q" + QString(149, ' ') << 1;
    QTest::addRow("all blanks") << QString(300, ' ') << 0;
    QTest::addRow("foreign letters only") << QString::fromUtf8("éèêë") << 0;
}

void TestCodeGenerators::hintEndsForEveryAnswer() {
    QFETCH(QString, answer);
    QFETCH(int, letters);
    RandomSource random;
    random.setSeed(1);
    for (int run = 0; run < 200; ++run) {
        const QString made = MakeHint(answer, identityKey(), random);
        // Counting " = " gives the number of pairs: 2, 1 or 0, as the row says.
        QCOMPARE(int(made.count(" = ")), letters);
    }
}

void TestCodeGenerators::secretCodeInvariants() {
    for (int seed = 1; seed <= 150; ++seed) {
        const QString where = QString("seed %1").arg(seed);
        // All seven entries are marked, so for every seed each entry must be placed exactly once.
        CodeSheet sheet = secretSheet(kWords, {1, 2, 3, 4, 5, 6, 7});
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        sheet.codeKey = MakeCodeKey(random);
        QVERIFY2(isPermutation(sheet.codeKey), qPrintable(where));
        const QStringList lines = plainText(WriteCodeBody(sheet, random)).split('\n');

        QCOMPARE(lines.value(0), "Code Key:" + QString(61, '_'));
        QString problem;
        const std::map<int, QChar> letters = readKeyTable(lines.mid(1, 5), problem);
        QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
        std::set<QChar> distinct;
        for (const auto& [n, letter] : letters) {
            distinct.insert(letter);
            // The letter printed beside n must be the one coded n; with 26 distinct letters the
            // table shows the whole key.
            QCOMPARE(int(sheet.codeKey[letter.unicode() - 'A' + 1]), n);
        }
        QCOMPARE(distinct.size(), std::size_t(26));
        QCOMPARE(lines.value(6), QString(70, '_'));
        QCOMPARE(lines.value(7), QString());

        // Seven items of four lines each, then the end of the text.
        QCOMPARE(lines.size(), 8 + 7 * 4 + 1);
        std::set<int> used;
        // An item is its number, two blanks, a blank of 16 underscores, " -- ", then the coded
        // meaning.
        const QRegularExpression item("^ (\\d+)\\)  _{16} -- (.*)$");
        for (int i = 1; i <= 7; ++i) {
            const QRegularExpressionMatch m = item.match(lines[8 + (i - 1) * 4]);
            QVERIFY2(m.hasMatch(), qPrintable(where + ": " + lines[8 + (i - 1) * 4]));
            QCOMPARE(m.captured(1).toInt(), i);
            // worksheetOrder[i] names the entry shown as item i; used rejects repeats, so the
            // seven items are a permutation of the entries.
            const int r = sheet.worksheetOrder[i];
            QVERIFY(r >= 1 && r <= 7 && used.insert(r).second);
            // Decoding through the printed table must give the meaning as readBack writes it; this
            // covers café's accents and the empty meaning too.
            QCOMPARE(decodeNumbers(m.captured(2), letters), readBack(sheet.listMeanings[r]));
            for (int blank = 1; blank <= 3; ++blank)
                QCOMPARE(lines[8 + (i - 1) * 4 + blank], QString());
        }
        QCOMPARE(sheet.chosenWordCount, 7);
        QVERIFY(
            std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));

        // The answer key lists each item's word in the same order as the sheet.
        QString keyLines;
        for (int i = 1; i <= 7; ++i)
            keyLines += QString(" %1)  %2\n\n").arg(i).arg(sheet.listWords[sheet.worksheetOrder[i]]);
        QCOMPARE(plainText(WriteAnswerKey(sheet)),
                 "\n" + sheet.worksheetTitle + "\nAnswer Key\n\n" + keyLines);
        // Leaves the seed loop once any check has failed, so one fault is reported once and not
        // for every seed.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCodeGenerators::codedRiddleInvariants() {
    for (int seed = 1; seed <= 100; ++seed) {
        const QString where = QString("seed %1").arg(seed);
        CodeSheet sheet = riddleSheet(ActivityKindValue::CodedRiddles, kQuestions, kAnswers);
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        sheet.codeKey = MakeCodeKey(random);
        const QStringList lines = plainText(WriteCodeBody(sheet, random)).split('\n');
        QString problem;
        const std::map<int, QChar> letters = readKeyTable(lines.mid(1, 5), problem);
        QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
        // Three riddles of five lines each after the eight lines of the header, plus the empty
        // string after the last line feed.
        QCOMPARE(lines.size(), 8 + 3 * 5 + 1);
        for (int i = 1; i <= 3; ++i) {
            const int at = 8 + (i - 1) * 5;
            QCOMPARE(lines[at], QString(" %1)  %2").arg(i).arg(kQuestions[i - 1]));
            QCOMPARE(lines[at + 1], QString());
            QVERIFY(lines[at + 2].startsWith(kSix));
            // The answer line loses its six-blank indent before it is decoded.
            QCOMPARE(decodeNumbers(lines[at + 2].mid(6), letters), readBack(kAnswers[i - 1]));
        }
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCodeGenerators::cryptoQuipInvariants() {
    const QStringList answers = {"No!", "A piano.", "Wrong, of course: 100% wrong.",
                                 QString::fromUtf8("Zut, c'est l'été à Zürich"), "Queue up, quickly!"};
    const QStringList questions = {"One?", "Two?", "Three?", "Four?", "Five?"};
    const QRegularExpression hint("^      Hint: ([A-Z]) = ([A-Z]) and ([A-Z]) = ([A-Z])$");
    for (int seed = 1; seed <= 150; ++seed) {
        const QString where = QString("seed %1").arg(seed);
        CodeSheet sheet = riddleSheet(ActivityKindValue::CryptoQuip, questions, answers);
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        sheet.codeKey = MakeCodeKey(random);
        const QStringList lines = plainText(WriteCodeBody(sheet, random)).split('\n');
        // No key table: two line feeds, then the items.
        QCOMPARE(lines.mid(0, 2), (QStringList{"", ""}));
        // Six lines per item: the question, the hint, a blank line, the coded answer and two blank
        // lines.
        QCOMPARE(lines.size(), 2 + 5 * 6 + 1);
        std::map<QChar, QChar> cipherOf; // plain letter -> substitute
        std::map<QChar, QChar> plainOf;  // substitute -> plain letter
        for (int i = 1; i <= 5; ++i) {
            const int at = 2 + (i - 1) * 6;
            QCOMPARE(lines[at], QString(" %1)  %2").arg(i).arg(questions[i - 1]));
            const QString coded = lines[at + 3].mid(6);
            const QString plain = readBack(answers[i - 1]);
            // The lengths match because the letter form writes one character for each character
            // and doubles blanks just as readBack does.
            QCOMPARE(coded.size(), plain.size());
            for (qsizetype c = 0; c < plain.size(); ++c) {
                const QChar p = plain[c];
                // Anything outside A to Z, É and Ü included, must appear unchanged in the same
                // place.
                if (p < 'A' || p > 'Z') {
                    QCOMPARE(coded[c], p);
                    continue;
                }
                QVERIFY(coded[c] >= 'A' && coded[c] <= 'Z');
                // One to one: a letter always gets the same substitute, and no two letters share one.
                QVERIFY2(cipherOf.emplace(p, coded[c]).first->second == coded[c], qPrintable(where));
                QVERIFY2(plainOf.emplace(coded[c], p).first->second == p, qPrintable(where));
            }
            // The hint line names two different plain letters, both found in the answer, each
            // beside its substitute from the key (code n gives the nth letter).
            const QRegularExpressionMatch m = hint.match(lines[at + 1]);
            QVERIFY2(m.hasMatch(), qPrintable(where + ": " + lines[at + 1]));
            const QChar x = m.captured(2)[0], y = m.captured(4)[0];
            QVERIFY(x != y);
            QVERIFY2(plain.contains(x) && plain.contains(y), qPrintable(where + ": " + lines[at + 1]));
            QCOMPARE(m.captured(1)[0], QChar('A' + sheet.codeKey[x.unicode() - 'A' + 1] - 1));
            QCOMPARE(m.captured(3)[0], QChar('A' + sheet.codeKey[y.unicode() - 'A' + 1] - 1));
            QCOMPARE(lines[at + 2], QString());
        }
        // Every substitute seen across the five answers must be the one the key gives, so the
        // cipher is the key read as letters.
        for (const auto& [p, c] : cipherOf)
            QCOMPARE(c, QChar('A' + sheet.codeKey[p.unicode() - 'A' + 1] - 1));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCodeGenerators::emptyMeaningAndCountsThatDisagree() {
    // An empty meaning leaves the item ending with " -- ". The count asks for more items than are marked:
    // the marks run out and the sheet has as many items as marks, without a draw that spins.
    CodeSheet sheet = secretSheet(kWords, {7});
    sheet.chosenWordCount = 3;
    RandomSource random;
    random.setSeed(3);
    sheet.codeKey = MakeCodeKey(random);
    const QString body = plainText(WriteCodeBody(sheet, random));
    QVERIFY(body.endsWith("\n\n 1)  ________________ -- \n\n\n\n"));
    // The stored count shrinks to the number of items actually placed.
    QCOMPARE(sheet.chosenWordCount, 1);
    QCOMPARE(plainText(WriteAnswerKey(sheet)).section("Answer Key\n\n", 1), QString(" 1)  nothing\n\n"));

    // With no marks the body ends right after the rule and its two line feeds, and the count drops
    // to 0.
    CodeSheet none = secretSheet(kWords, {});
    none.chosenWordCount = 2;
    none.codeKey = MakeCodeKey(random);
    QVERIFY(plainText(WriteCodeBody(none, random)).endsWith(QString(70, '_') + "\n\n"));
    QCOMPARE(none.chosenWordCount, 0);

    // More riddles than a collection holds are never read past its end.
    CodeSheet riddles = riddleSheet(ActivityKindValue::CodedRiddles, kQuestions, kAnswers);
    // The count of 400 is met only up to 20 items in the key, each found by its ")  ".
    riddles.riddleCount = 400;
    riddles.codeKey = MakeCodeKey(random);
    QCOMPARE(int(plainText(WriteAnswerKey(riddles)).count(")  ")), 20);
}

// The kinds are bare ints again, and each kind's wording is checked word for word.
void TestCodeGenerators::directions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("directions");
    QTest::addRow("secret code")
        << 5
        << "Directions: Use the code key to decypher the word's meaning, then write the "
           "vocabulary word in the blank.";
    QTest::addRow("coded riddles") << 7 << "Directions: Use the code key to decypher the riddles below.";
    QTest::addRow("crypto-quip")
        << 8
        << "Directions: Try to decypher the riddles below. Each letter represents another. "
           "Two clues are given for each riddle to get you started. Good luck!";
}

void TestCodeGenerators::directions() {
    QFETCH(int, kind);
    QFETCH(QString, directions);
    CodeSheet sheet;
    sheet.activityKind = kind;
    // The directions sit between one leading and two trailing line feeds, and the first run uses
    // the default style.
    const StyledText runs = WriteDirections(sheet);
    QCOMPARE(plainText(runs), "\n" + directions + "\n\n");
    QCOMPARE(runs.front().style, TextStyle{});
}

// lineWidth sets both rules: the header pads "Code Key:" with 41 underscores to reach 50, and the
// rule below the table is 50 underscores.
void TestCodeGenerators::lineWidthSetsTheRules() {
    CodeSheet sheet = riddleSheet(ActivityKindValue::CodedRiddles, kQuestions, kAnswers);
    sheet.lineWidth = 50;
    sheet.codeKey = identityKey();
    // The source is left unseeded because the key is fixed and only the widths of the rules are
    // checked.
    RandomSource random;
    const QStringList lines = plainText(WriteCodeBody(sheet, random)).split('\n');
    QCOMPARE(lines[0], "Code Key:" + QString(41, '_'));
    QCOMPARE(lines[6], QString(50, '_'));
}

// Runs the slots under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCodeGenerators)
#include "tst_codegenerators.moc"
