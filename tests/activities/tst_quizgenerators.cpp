// The quiz and alphabetize generators: exact sheets and keys for a seeded source, the invariants for many
// seeds, and the lists that would make a naive draw spin (too few choices, empty and repeated words).
#include "MarkedSheets.h"
#include "StyledRuns.h"
#include "activities/ColumnRows.h"
#include "activities/QuizGenerators.h"
#include "platform/RandomSource.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <map>
#include <set>

// Each test builds a QuizSheet with sheetOf, seeds a RandomSource, writes the body and then the
// key, and checks the result. Checks either compare whole runs through describe() or read
// plainText back line by line. WriteQuizBody changes the sheet it is given: it fills
// worksheetOrder and sets chosenWordCount, and the tests expect every chosenFlags entry to be zero
// afterwards. WriteAnswerKey reads that state, so a key is always written after its body, and each
// seed works on a fresh copy of the input sheet. The helpers below either spell expected runs or
// parse choice lines back into texts. Registering StyledText lets it be a QTest data column.
Q_DECLARE_METATYPE(StyledText)

namespace {

// Font names the expected runs must carry: Times for question text, Courier for choice lines and
// the column blocks.
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

// Padding used to spell expected columns; for example, blanks(10) is the indent before "A) " on a
// choice line.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// Rules and heading fills. With the default width a heading is padded to 70 characters: "Word
// Bank:" (10) plus 60, or "Matching Choices:" (17) plus 53.
QString underscores(int n) {
    return QString(n, QLatin1Char('_'));
}

// The style of every question line, and the style a body must end in.
Style times12Regular() {
    return Style().font(kTimes, 12).regular();
}

// The style in force after the runs, from the state the worksheet's header leaves.
TextStyle styleAfter(const StyledText& runs) {
    // Only the fields a run carries replace the state; the rest carry over from earlier runs. A
    // run styled only bold(false), for example, keeps the font set before it, so the result is
    // what a reader would see after the last run.
    TextStyle state = Style().font(kTimes, 12).regular().align(Alignment::Left);
    for (const StyledRun& run : runs) {
        const TextStyle& s = run.style;
        if (s.fontName)
            state.fontName = s.fontName;
        if (s.fontSize)
            state.fontSize = s.fontSize;
        if (s.bold)
            state.bold = s.bold;
        if (s.italic)
            state.italic = s.italic;
        if (s.underline)
            state.underline = s.underline;
        if (s.alignment)
            state.alignment = s.alignment;
    }
    // checkSheet compares this with Times 12 regular, left aligned, so whatever a body changes it
    // must set back.
    return state;
}

using Pair = WordPair;

// The marks become the items and the title is "Fruit Quiz"; every expected key below starts from
// that title. The format is set last, so one word list serves all six formats.
QuizSheet sheetOf(const std::vector<Pair>& pairs, const std::vector<int>& marked, int format) {
    QuizSheet sheet = markedSheet<QuizSheet>(pairs, marked, "Fruit Quiz");
    sheet.quizFormat = format;
    return sheet;
}

// List indexes start at 1, so apple is 1, river 2 and garden 7; the expected worksheetOrder values
// refer to these indexes.
const std::vector<Pair> kSevenWords = {{"apple", "a round fruit"},
                                       {"river", "a large stream of water"},
                                       {"candle", "wax with a wick"},
                                       {"mountain", "a very high hill"},
                                       {"blanket", "a warm cover for a bed"},
                                       {"pencil", "a tool for writing"},
                                       {"garden", "a plot for growing plants"}};
// apple, river, mountain, pencil and garden are items; candle (3) and blanket (5) can only turn up
// as wrong choices, as they do in the seeded multiple-choice rows.
const std::vector<int> kSevenMarked = {1, 2, 4, 6, 7};

// Twelve words with different words and meanings; one word is longer than a column and reaches column 40 on
// a choice line. Three of them stay unmarked, so the choices also come from words that are not items.
const std::vector<Pair> kTwelveWords = {{"apple", "a round fruit"},
                                        {"River", "a large stream of water"},
                                        {"candle", "wax with a wick"},
                                        {"mountain", "a very high hill"},
                                        {"blanket", "a warm cover for a bed"},
                                        {"pencil", "a tool for writing"},
                                        {"garden", "a plot for growing plants"},
                                        {"Zebra", "a striped animal"},
                                        {"umbrella", "keeps the rain off"},
                                        {"bridge", "a way over a river"},
                                        {"extraordinarily long word here", "far more than usual"},
                                        {"kite", "flies on a string"}};
// Unmarked are blanket (5), garden (7) and kite (12); the long word (11) is marked. "River" and
// "Zebra" start with capitals, which exercises the case-insensitive sort of the alphabetize key.
const std::vector<int> kTwelveMarked = {1, 2, 3, 4, 6, 8, 9, 10, 11};

// The expected key: the heading runs from keyHead, then all answer lines as one run with underline
// off and left alignment. WriteAnswerKey must match this run for run under describe().
StyledText keyOf(const QString& title, const QString& lines) {
    StyledText key = keyHead(title);
    key.push_back({lines, Style().underline(false).align(Alignment::Left)});
    return key;
}

// Expected runs of one multiple-choice (word) question.
void chooseWordQuestion(StyledText& runs, const QString& number, const QString& meaning, const QString& ab,
                        const QString& cd) {
    // The number comes padded by the caller, for example " 1", so the line reads "_____ 1)
    // meaning". The five underscores are the answer blank.
    runs.push_back({"_____" + number + ")  " + meaning + "\n", times12Regular()});
    // Both choice lines share one Courier 10 run, and a blank line follows. A question therefore
    // takes four text lines, which is the linesPerItem of format 1 in checkSheet.
    runs.push_back({ab + "\n" + cd + "\n\n", Style().font(kCourier, 10).regular()});
    // An empty run that sets Times 12 again. Without it the next question would inherit Courier
    // 10, and styleAfter would not end on Times.
    runs.push_back({"", Style().font(kTimes, 12)});
}

// The word is the only bold run; its style sets nothing but bold, so it stays in Times 12 from the
// run before. Each choice has its own line, indented by 15 blanks, and a blank line follows the
// four: six lines per question.
void chooseMeaningQuestion(StyledText& runs, const QString& number, const QString& word,
                           const QStringList& choices) {
    runs.push_back({"_____" + number + ")  ", times12Regular()});
    runs.push_back({word + "\n", Style().bold(true)});
    QString lines;
    const QString letters = "ABCD";
    for (int s = 0; s < 4; ++s)
        lines += blanks(15) + letters[s] + ") " + choices[s] + "\n";
    runs.push_back({lines + "\n", Style().regular()});
}

// Item numbers are not padded here, for example " 1)  ______________ -- a round fruit", then a
// blank line, so each item takes two lines.
QString fillInLines(const QStringList& meanings) {
    QString lines;
    for (int q = 0; q < meanings.size(); ++q)
        lines += " " + QString::number(q + 1) + ")  ______________ -- " + meanings[q] + "\n\n";
    return lines;
}

// A multiple-choice line read back: the texts after "A) " and "B) " (or "C) " and "D) ").
struct ChoiceLine {
    QString first;
    // The text after the second letter's ") " up to the line end; readChoiceLine does not check it
    // against the list, so callers test its membership themselves.
    QString second;
};

std::optional<ChoiceLine> readChoiceLine(const QString& line, QChar a, QChar b, const QStringList& texts) {
    // Every choice line opens with 10 blanks, the letter and ") ", so the first text starts at
    // column 13.
    const QString head = blanks(10) + a + ") ";
    if (!line.startsWith(head))
        return std::nullopt;
    // The first text is the longest list text that the line continues with and that is followed by the
    // second letter's entry.
    for (const QString& text : texts) {
        // Callers pass the texts longest first, so when one text is a prefix of another the longer
        // one is tried first and the first match that passes every test is returned.
        const QString rest = line.mid(head.size());
        if (!rest.startsWith(text))
            continue;
        const QString after = rest.mid(text.size());
        const QString marker = QString(b) + ") ";
        const int at = after.indexOf(marker);
        // Only blanks may stand between the first text and the second letter. This rejects a
        // shorter text that merely begins the real first entry.
        if (at < 0 || !after.left(at).trimmed().isEmpty())
            continue;
        // The second entry starts at column 40, or two blanks after a first entry that reached it.
        const int endOfFirst = head.size() + text.size();
        // Worked: "A) blanket" ends at 13 + 7 = 20, at most 40, so "B) " must start at column 40
        // after 20 blanks. The long word "extraordinarily long word here" (30 characters) ends at
        // 43, so "B) " must start at 45, two blanks later.
        const int expectedStart = endOfFirst <= 40 ? 40 : endOfFirst + 2;
        if (endOfFirst + at != expectedStart)
            continue;
        return ChoiceLine{text, after.mid(at + marker.size())};
    }
    // No match when the line lacks the head or no text fits the column rule; the caller treats
    // that as a broken layout.
    return std::nullopt;
}

QStringList longestFirst(QStringList texts) {
    // Sorts by length, longest first, for the prefix matching in readChoiceLine and in the word
    // bank scan. Texts of equal length may come in any order, which does no harm because
    // equal-length texts cannot be prefixes of each other unless equal.
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return texts;
}

QStringList textsOf(const WordTexts& texts, int count) {
    // Copies entries 1 to count; index 0 of a WordTexts is never part of the list.
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << texts[i];
    return list;
}

// Returns the first index holding the text, or 0 when none does. With repeated texts it proves
// membership, not which entry is meant.
int indexOf(const WordTexts& texts, int count, const QString& text) {
    for (int i = 1; i <= count; ++i) {
        if (texts[i] == text)
            return i;
    }
    return 0;
}

// The four texts shown for question q of a multiple-choice sheet (format 1 or 5), read from its lines;
// `texts` are the texts the choices may hold. Empty when the lines do not have the layout.
QStringList shownChoices(const QStringList& lines, int format, int q, const QStringList& texts) {
    // Format 1 questions take four lines (question, A/B line, C/D line, blank); format 5 questions
    // take six. lines.value yields an empty string past the end, so a short body gives a failed
    // read rather than an out-of-range access.
    QStringList shown;
    if (format == 1) {
        const int first = (q - 1) * 4;
        const QStringList known = longestFirst(texts);
        const auto ab = readChoiceLine(lines.value(first + 1), 'A', 'B', known);
        const auto cd = readChoiceLine(lines.value(first + 2), 'C', 'D', known);
        if (ab && cd)
            shown << ab->first << ab->second << cd->first << cd->second;
    } else {
        const int first = (q - 1) * 6;
        const QString letters = "ABCD";
        for (int s = 0; s < 4; ++s) {
            const QString prefix = blanks(15) + letters[s] + ") ";
            if (!lines.value(first + 1 + s).startsWith(prefix))
                return {};
            shown << lines.value(first + 1 + s).mid(prefix.size());
        }
    }
    return shown;
}

// Whether question q asks for an entry whose right text is `right`.
bool asksFor(const QuizSheet& input, int format, const QString& question, const QString& right) {
    // Repeated texts mean the question line may not name one entry. Any entry with the asked text
    // and this right answer is accepted, so "bat" in format 5 may rightly be answered "flying
    // animal" or "a club".
    for (int i = 1; i <= input.listWordCount; ++i) {
        const QString asked = format == 1 ? input.listMeanings[i] : input.listWords[i];
        const QString answer = format == 1 ? input.listWords[i] : input.listMeanings[i];
        // Format 1 asks a meaning and expects a word; format 5 asks a word and expects a meaning.
        // The question line ends with the asked text because the body is split on newlines.
        if (question.endsWith(")  " + asked) && answer == right)
            return true;
    }
    return false;
}

} // namespace

// Each _data slot supplies rows for the slot of the same name. checkSheet holds the layout and key
// rules shared by the many-seed test.
class TestQuizGenerators : public QObject {
    Q_OBJECT
private slots:
    void seededSheet_data();
    void seededSheet();
    void invariants_data();
    void invariants();
    void fiveWordListShowsFourOfThem_data();
    void fiveWordListShowsFourOfThem();
    void repeatedTextsNeverRepeatAChoice_data();
    void repeatedTextsNeverRepeatAChoice();
    void hasEnoughChoices_data();
    void hasEnoughChoices();
    void tooFewChoicesStillEnds_data();
    void tooFewChoicesStillEnds();
    void emptyAndRepeatedWordsInColumnBlocks_data();
    void emptyAndRepeatedWordsInColumnBlocks();
    void alphabetizeKey_data();
    void alphabetizeKey();
    void emptyHeadingKeepsTitleLine();
    void alphabetizeBlockLines_data();
    void alphabetizeBlockLines();
    void overlongWordsKeepTheirText();
    void countsThatDisagreeWithTheMarks_data();
    void countsThatDisagreeWithTheMarks();
    void otherFormatsWriteNoBody_data();
    void otherFormatsWriteNoBody();
    void lineWidthSetsTheRules();
    void drawsAreUniform();

private:
    // sheet is the state after the body was written; input is the state before, and supplies the
    // list texts and the expected count.
    void checkSheet(int format, QuizSheet sheet, const StyledText& body, const QuizSheet& input);
};

// Columns: the format, the expected body runs, the expected key runs, and worksheetOrder for items
// 1 to 5.
void TestQuizGenerators::seededSheet_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<StyledText>("body");
    QTest::addColumn<StyledText>("key");
    QTest::addColumn<QList<int>>("order");

    // Seed 2026 with apple, river, mountain, pencil and garden marked. The formats that draw every item first
    // take river, pencil, mountain, garden, apple; multiple choice draws choices between the items, so its
    // items come as river, mountain, apple, pencil, garden.
    {
        // Choice lines: 10 blanks, "A) " and the text from column 10, "B) " and the text from column 40.
        StyledText body;
        // Worked column: 10 blanks plus "A) blanket" end at column 20, and 20 blanks bring "B) "
        // to column 40; "mountain" is one letter longer and is followed by 19 blanks.
        chooseWordQuestion(body, " 1", "a large stream of water",
                           blanks(10) + "A) blanket" + blanks(20) + "B) mountain",
                           blanks(10) + "C) river" + blanks(22) + "D) apple");
        chooseWordQuestion(body, " 2", "a very high hill",
                           blanks(10) + "A) garden" + blanks(21) + "B) mountain",
                           blanks(10) + "C) apple" + blanks(22) + "D) candle");
        chooseWordQuestion(body, " 3", "a round fruit", blanks(10) + "A) candle" + blanks(21) + "B) river",
                           blanks(10) + "C) pencil" + blanks(21) + "D) apple");
        chooseWordQuestion(body, " 4", "a tool for writing",
                           blanks(10) + "A) candle" + blanks(21) + "B) mountain",
                           blanks(10) + "C) pencil" + blanks(21) + "D) blanket");
        chooseWordQuestion(body, " 5", "a plot for growing plants",
                           blanks(10) + "A) mountain" + blanks(19) + "B) candle",
                           blanks(10) + "C) pencil" + blanks(21) + "D) garden");
        // For multiple choice, worksheetOrder holds the slot of the right answer. Question 1 asks
        // "a large stream of water", river stands third, so the key says C and the order value is
        // 3.
        QTest::addRow("1 choose the word")
            << 1 << body << keyOf("Fruit Quiz", " 1)  C\n 2)  B\n 3)  D\n 4)  C\n 5)  D\n")
            << QList<int>{3, 2, 4, 3, 4};
    }
    {
        // Matching choices " n) word" in column rows at columns 1, 26, 51 and 76.
        const StyledText body = {
            {"Matching Choices:" + underscores(53), Style().font(kTimes, 12).bold(true).underline(true)},
            {"\n", Style().bold(false).underline(false)},
            {"  1) garden" + blanks(15) + " 2) pencil" + blanks(15) + " 3) apple" + blanks(16) +
                 " 4) mountain\n" + "  5) river\n",
             Style().font(kCourier, 10).regular()},
            {underscores(70) + "\n", Style().bold(true).underline(true).align(Alignment::Left)},
            {"\n____ 1)  a large stream of water\n\n____ 2)  a tool for writing\n\n____ 3)  a very high "
             "hill\n\n"
             "____ 4)  a plot for growing plants\n\n____ 5)  a round fruit\n\n",
             times12Regular()}};
        // river is choice 5, pencil 2, mountain 4, garden 1, apple 3.
        QTest::addRow("2 matching") << 2 << body
                                    << keyOf("Fruit Quiz",
                                             " 1)   5\n\n 2)   2\n\n 3)   4\n\n 4)   1\n\n 5)   3\n\n")
                                    << QList<int>{5, 2, 4, 1, 3};
    }
    // The items' meanings in drawn order (river, pencil, mountain, garden, apple), shared by the
    // fill-in and word bank rows.
    const QStringList meanings = {"a large stream of water", "a tool for writing", "a very high hill",
                                  "a plot for growing plants", "a round fruit"};
    const QString fillInKey = " 1)  river\n\n 2)  pencil\n\n 3)  mountain\n\n 4)  garden\n\n 5)  apple\n\n";
    // For fill-in and word bank, worksheetOrder holds list indexes: river 2, pencil 6, mountain 4,
    // garden 7, apple 1.
    QTest::addRow("3 fill-in") << 3 << StyledText{{fillInLines(meanings), times12Regular()}}
                               << keyOf("Fruit Quiz", fillInKey) << QList<int>{2, 6, 4, 7, 1};
    {
        // The bank lists the same five words in another order than the items, in bold Courier. "
        // garden" ends at column 7, and 19 blanks bring pencil to 26.
        const StyledText body = {
            {"Word Bank:" + underscores(60), Style().font(kTimes, 12).bold(true).underline(true)},
            {"\n", Style().bold(false).underline(false)},
            {" garden" + blanks(19) + "pencil" + blanks(19) + "apple" + blanks(20) + "mountain\n river\n",
             Style().font(kCourier, 10).bold(true)},
            {underscores(70) + "\n", Style().bold(true).underline(true).align(Alignment::Left)},
            {"\n\n" + fillInLines(meanings), times12Regular()}};
        QTest::addRow("4 word bank") << 4 << body << keyOf("Fruit Quiz", fillInKey)
                                     << QList<int>{2, 6, 4, 7, 1};
    }
    {
        // With this seed the right meanings land in the same slots as format 1's right words (C,
        // B, D, C, D), so the key and order match that row.
        StyledText body;
        chooseMeaningQuestion(
            body, " 1", "river",
            {"a warm cover for a bed", "a very high hill", "a large stream of water", "a round fruit"});
        chooseMeaningQuestion(
            body, " 2", "mountain",
            {"a plot for growing plants", "a very high hill", "a round fruit", "wax with a wick"});
        chooseMeaningQuestion(
            body, " 3", "apple",
            {"wax with a wick", "a large stream of water", "a tool for writing", "a round fruit"});
        chooseMeaningQuestion(
            body, " 4", "pencil",
            {"wax with a wick", "a very high hill", "a tool for writing", "a warm cover for a bed"});
        chooseMeaningQuestion(
            body, " 5", "garden",
            {"a very high hill", "wax with a wick", "a tool for writing", "a plot for growing plants"});
        QTest::addRow("5 choose the meaning")
            << 5 << body << keyOf("Fruit Quiz", " 1)  C\n 2)  B\n 3)  D\n 4)  C\n 5)  D\n")
            << QList<int>{3, 2, 4, 3, 4};
    }
    {
        // Words in the items' order, four to a line; the fifth starts the second line at column 1.
        const StyledText body = {
            {" river" + blanks(20) + "pencil" + blanks(19) + "mountain" + blanks(17) + "garden\n apple\n",
             Style().font(kCourier, 10).bold(true).underline(false)},
            {underscores(70) + "\n", Style().bold(true).underline(true).align(Alignment::Centre)},
            {"\n\n 1) ______________________\n\n 2) ______________________\n\n 3) ______________________\n\n"
             " 4) ______________________\n\n 5) ______________________\n\n",
             times12Regular().align(Alignment::Left)}};
        // The key lists the words sorted, while worksheetOrder keeps the drawn order of the block.
        QTest::addRow("6 alphabetize")
            << 6 << body
            << keyOf("Fruit Quiz",
                     " 1)  apple\n\n 2)  garden\n\n 3)  mountain\n\n 4)  pencil\n\n 5)  river\n\n")
            << QList<int>{2, 6, 4, 7, 1};
    }
}

void TestQuizGenerators::seededSheet() {
    QFETCH(int, format);
    QFETCH(StyledText, body);
    QFETCH(StyledText, key);
    QFETCH(QList<int>, order);

    // A fresh sheet per row, because writing the body changes it.
    QuizSheet sheet = sheetOf(kSevenWords, kSevenMarked, format);
    RandomSource random;
    random.setSeed(2026);
    // describe() renders each run with its style, so a wrong font, bold or alignment fails here as
    // surely as wrong text.
    QCOMPARE(describe(WriteQuizBody(sheet, random)), describe(body));
    // The key comes after the body because it reads the worksheetOrder the body filled in.
    QCOMPARE(describe(WriteAnswerKey(sheet)), describe(key));
    QList<int> written;
    for (int q = 1; q <= 5; ++q)
        written << sheet.worksheetOrder[q];
    QCOMPARE(written, order);
    // The entry after the last item must stay 0; only five of the seven words were marked.
    QCOMPARE(sheet.worksheetOrder[6], std::int16_t(0));
    QCOMPARE(sheet.chosenWordCount, 5);
    // Every mark is consumed by the draw, so no flag stays set.
    QVERIFY(std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));
}

void TestQuizGenerators::invariants_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("1 choose the word") << 1;
    QTest::addRow("2 matching") << 2;
    QTest::addRow("3 fill-in") << 3;
    QTest::addRow("4 word bank") << 4;
    QTest::addRow("5 choose the meaning") << 5;
    QTest::addRow("6 alphabetize") << 6;
}

void TestQuizGenerators::invariants() {
    QFETCH(int, format);
    // 150 seeds over twelve words with three unmarked, in every format. input stays untouched so
    // checkSheet can compare the written sheet with it.
    for (int seed = 1; seed <= 150; ++seed) {
        const QuizSheet input = sheetOf(kTwelveWords, kTwelveMarked, format);
        QuizSheet sheet = input;
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const StyledText body = WriteQuizBody(sheet, random);
        checkSheet(format, sheet, body, input);
        // A failed QCOMPARE only returns from checkSheet, so the loop has to stop itself. It
        // reports the seed that broke the rules.
        if (QTest::currentTestFailed()) {
            qWarning("seed %d", seed);
            return;
        }
    }
}

// Reads the sheet and its key back and checks them against the layout and key rules of every format.
void TestQuizGenerators::checkSheet(int format, QuizSheet sheet, const StyledText& body,
                                    const QuizSheet& input) {
    // n is taken from the input, which with nine marks is 9; the written sheet must report the
    // same count.
    const int n = input.chosenWordCount;
    const int count = input.listWordCount;
    QCOMPARE(sheet.chosenWordCount, n);
    QVERIFY(std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));
    // Every slot after the last item, up to kMaxWords, must stay 0.
    for (int q = n + 1; q <= kMaxWords; ++q)
        QCOMPARE(sheet.worksheetOrder[q], std::int16_t(0));

    // The body leaves Times New Roman 12 pt regular, left aligned.
    const TextStyle end = styleAfter(body);
    QCOMPARE(end, TextStyle(Style().font(kTimes, 12).regular().align(Alignment::Left)));

    const QString text = plainText(body);
    const QStringList lines = text.split('\n');
    const QString keyText = plainText(WriteAnswerKey(sheet));
    // The title line, then "Answer Key" and a blank line; everything after it is the answer lines
    // compared with expectedKey.
    const QString keyPrefix = "\nFruit Quiz\nAnswer Key\n\n";
    QVERIFY(keyText.startsWith(keyPrefix));
    const QString keyLines = keyText.mid(keyPrefix.size());

    // items[q] is the list index of question q as read from the sheet; slot 0 is unused, so the
    // final multiset starts at begin() + 1.
    std::vector<int> items(n + 1, 0); // list index of each item, read from the sheet
    QString expectedKey;
    // Gives, for example, "_____ 1)  " for a multiple-choice question and "____ 1)  " for a
    // matching question.
    const auto itemHead = [](const QString& lead, int q) {
        return lead + " " + QString::number(q) + ")  ";
    };

    if (format == 1 || format == 5) {
        const WordTexts& asked = format == 1 ? input.listMeanings : input.listWords;
        const WordTexts& answers = format == 1 ? input.listWords : input.listMeanings;
        // Longest first so readChoiceLine prefers the long word over any shorter text it begins
        // with.
        const QStringList choiceTexts = longestFirst(textsOf(answers, count));
        const int linesPerItem = format == 1 ? 4 : 6;
        // The body ends in a newline, so split adds one empty element. Nine format 1 questions
        // give 9 × 4 + 1 = 37 elements.
        QCOMPARE(lines.size(), n * linesPerItem + 1);
        for (int q = 1; q <= n; ++q) {
            const int first = (q - 1) * linesPerItem;
            const QString head = itemHead("_____", q);
            QVERIFY(lines[first].startsWith(head));
            // The twelve words and meanings are all different, so the question text names exactly
            // one list index.
            items[q] = indexOf(asked, count, lines[first].mid(head.size()));
            QVERIFY(items[q] != 0);
            QStringList shown;
            if (format == 1) {
                const auto ab = readChoiceLine(lines[first + 1], 'A', 'B', choiceTexts);
                const auto cd = readChoiceLine(lines[first + 2], 'C', 'D', choiceTexts);
                // On failure the two choice lines are printed, which shows where the column rule
                // broke.
                QVERIFY2(ab && cd, qPrintable(lines[first + 1] + "\n" + lines[first + 2]));
                shown << ab->first << ab->second << cd->first << cd->second;
                QCOMPARE(lines[first + 3], QString());
            } else {
                const QString letters = "ABCD";
                for (int s = 0; s < 4; ++s) {
                    const QString prefix = blanks(15) + letters[s] + ") ";
                    QVERIFY(lines[first + 1 + s].startsWith(prefix));
                    shown << lines[first + 1 + s].mid(prefix.size());
                }
                QCOMPARE(lines[first + 5], QString());
            }
            // Four different list texts, the right one exactly once, in the slot the key names.
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
            for (const QString& choice : shown)
                QVERIFY(indexOf(answers, count, choice) != 0);
            QCOMPARE(shown.count(answers[items[q]]), 1);
            const int slot = sheet.worksheetOrder[q];
            QVERIFY(slot >= 1 && slot <= 4);
            // The keyed slot must hold this question's own right text; the key letter follows it,
            // slot 3 giving "C".
            QCOMPARE(shown[slot - 1], answers[items[q]]);
            expectedKey += " " + QString::number(q) + ")  " + QChar(u'A' + slot - 1) + "\n";
        }
    } else if (format == 2) {
        QCOMPARE(lines[0], "Matching Choices:" + underscores(53));
        // The first line made only of 70 underscores is the rule closing the choices block; the
        // heading line also ends in underscores but starts with its label, so it is never mistaken
        // for the rule.
        const int rule = static_cast<int>(lines.indexOf(underscores(70)));
        QVERIFY(rule > 1);
        // Rejoined with a trailing newline so it can equal columnRows output exactly.
        const QString block = lines.mid(1, rule - 1).join('\n') + '\n';
        QCOMPARE(lines[rule + 1], QString());
        // Question q names its meaning; the key gives the number printed beside that item's word.
        QStringList choiceEntries(n);
        for (int q = 1; q <= n; ++q) {
            const QString question = lines[rule + 2 + (q - 1) * 2];
            const QString head = itemHead("____", q);
            QVERIFY(question.startsWith(head));
            items[q] = indexOf(input.listMeanings, count, question.mid(head.size()));
            QVERIFY(items[q] != 0);
            const int number = sheet.worksheetOrder[q];
            QVERIFY(number >= 1 && number <= n);
            // Each number may go to only one item, so the numbers 1 to n form a permutation.
            QVERIFY(choiceEntries[number - 1].isEmpty());
            choiceEntries[number - 1] = " " + QString::number(number) + ") " + input.listWords[items[q]];
            // Matching key lines use three blanks after ")" and a blank line, for example " 1)
            // 5".
            expectedKey += " " + QString::number(q) + ")   " + QString::number(number) + "\n\n";
        }
        QCOMPARE(block, columnRows(choiceEntries));
        // The rule line, one blank line, two lines per item and the trailing empty element.
        QCOMPARE(lines.size(), rule + 2 + 2 * n + 1);
    } else if (format == 3 || format == 4) {
        int first = 0;
        if (format == 4) {
            QCOMPARE(lines[0], "Word Bank:" + underscores(60));
            const int rule = static_cast<int>(lines.indexOf(underscores(70)));
            QVERIFY(rule > 1);
            QCOMPARE(lines[rule + 1], QString());
            QCOMPARE(lines[rule + 2], QString());
            first = rule + 3;
        }
        for (int q = 1; q <= n; ++q) {
            const QString head = " " + QString::number(q) + ")  ______________ -- ";
            QVERIFY(lines[first + (q - 1) * 2].startsWith(head));
            QCOMPARE(lines[first + (q - 1) * 2 + 1], QString());
            items[q] = indexOf(input.listMeanings, count, lines[first + (q - 1) * 2].mid(head.size()));
            // Here worksheetOrder must equal the list index of the meaning the question shows.
            QCOMPARE(int(sheet.worksheetOrder[q]), items[q]);
            expectedKey += " " + QString::number(q) + ")  " + input.listWords[items[q]] + "\n\n";
        }
        if (format == 4) {
            // The bank holds each item's word once, in some order, laid out in column rows.
            const int rule = static_cast<int>(lines.indexOf(underscores(70)));
            // The bank block lies between the heading and the rule, rejoined as columnRows would
            // produce it.
            QString rest = lines.mid(1, rule - 1).join('\n') + '\n';
            QStringList remaining;
            for (int q = 1; q <= n; ++q)
                remaining << input.listWords[items[q]];
            remaining = longestFirst(remaining);
            QStringList bank;
            QString scan = rest;
            // Rows become one stream of blanks and words. Words may themselves contain blanks, as
            // the long word does, so the bank is read greedily against the known words instead of
            // being split on blanks.
            scan.replace('\n', ' ');
            int at = 0;
            while (!remaining.isEmpty()) {
                while (at < scan.size() && scan[at] == ' ')
                    ++at;
                // Longest first, so a word that begins another word cannot claim the other's
                // place.
                const auto found = std::find_if(remaining.begin(), remaining.end(),
                                                [&](const QString& w) { return scan.mid(at).startsWith(w); });
                QVERIFY2(found != remaining.end(), qPrintable(rest));
                bank << *found;
                at += static_cast<int>(found->size());
                remaining.erase(found);
            }
            // Once the order is known, the exact layout must be the column rows of that order.
            QCOMPARE(rest, columnRows(bank));
        }
        // The lines before the items, two per item, and the trailing empty element.
        QCOMPARE(lines.size(), first + 2 * n + 1);
    } else if (format == 6) {
        const int rule = static_cast<int>(lines.indexOf(underscores(70)));
        QStringList words;
        for (int i = 1; i <= n; ++i) {
            // For alphabetize, worksheetOrder holds list indexes in the order the block shows
            // them.
            items[i] = sheet.worksheetOrder[i];
            QVERIFY(items[i] >= 1 && items[i] <= count);
            words << input.listWords[items[i]];
        }
        // The block is everything above the rule, with no heading line.
        QCOMPARE(lines.mid(0, rule).join('\n') + '\n', columnRows(words));
        QCOMPARE(lines[rule + 1], QString());
        QCOMPARE(lines[rule + 2], QString());
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(lines[rule + 3 + (i - 1) * 2], " " + QString::number(i) + ") " + underscores(22));
            QCOMPARE(lines[rule + 4 + (i - 1) * 2], QString());
        }
        // The key: the same words, sorted as a sorted list box sorts them.
        QStringList sorted = words;
        // Case-insensitive order. The twelve words differ even when case is ignored, so how equal
        // words are ordered does not matter here.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (int j = 1; j <= n; ++j)
            expectedKey += " " + QString::number(j) + ")  " + sorted[j - 1] + "\n\n";
    }
    QCOMPARE(keyLines, expectedKey);

    // Every marked word is an item exactly once.
    std::multiset<int> used(items.begin() + 1, items.end());
    QCOMPARE(used, std::multiset<int>(kTwelveMarked.begin(), kTwelveMarked.end()));
}

void TestQuizGenerators::fiveWordListShowsFourOfThem_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("choose the word") << 1;
    QTest::addRow("choose the meaning") << 5;
}

// Five texts for four slots: each question must leave one text out, and never show one twice.
void TestQuizGenerators::fiveWordListShowsFourOfThem() {
    QFETCH(int, format);
    const std::vector<Pair> five = {{"ant", "small insect"},
                                    {"bee", "makes honey"},
                                    {"cat", "says meow"},
                                    {"dog", "barks"},
                                    {"eel", "long fish"}};
    const QuizSheet input = sheetOf(five, {1, 2, 3, 4, 5}, format);
    // The global function is named with :: because the test slot of the same name hides it inside
    // the class.
    QVERIFY(::hasEnoughChoices(format, input.listWords, input.listMeanings, 5));
    const WordTexts& answers = format == 1 ? input.listWords : input.listMeanings;
    for (int seed = 1; seed <= 100; ++seed) {
        QuizSheet sheet = input;
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QStringList lines = plainText(WriteQuizBody(sheet, random)).split('\n');
        // Each question shows four different texts of the five, its own in the keyed slot.
        for (int q = 1; q <= 5; ++q) {
            const QStringList shown = shownChoices(lines, format, q, textsOf(answers, 5));
            QCOMPARE(shown.size(), 4);
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
            for (const QString& s : shown)
                QVERIFY(indexOf(answers, 5, s) != 0);
            // The keyed slot's text must be the right answer to the question line.
            const QString right = shown[sheet.worksheetOrder[q] - 1];
            QVERIFY(asksFor(input, format, lines[(q - 1) * (format == 1 ? 4 : 6)], right));
        }
        QCOMPARE(sheet.chosenWordCount, 5);
    }
}

void TestQuizGenerators::repeatedTextsNeverRepeatAChoice_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("choose the word") << 1;
    QTest::addRow("choose the meaning") << 5;
}

void TestQuizGenerators::repeatedTextsNeverRepeatAChoice() {
    QFETCH(int, format);
    // "bat" twice (an animal and a club) and the meaning "a pet" twice; five different texts either way.
    const std::vector<Pair> pairs = {{"bat", "flying animal"}, {"bat", "a club"},    {"cat", "a pet"},
                                     {"dog", "a pet"},         {"eel", "long fish"}, {"fox", "red animal"}};
    // All six entries are items, so the repeated word "bat" and the repeated meaning "a pet" each
    // appear as questions.
    const QuizSheet input = sheetOf(pairs, {1, 2, 3, 4, 5, 6}, format);
    // Words give bat, cat, dog, eel and fox; meanings give flying animal, a club, a pet, long fish
    // and red animal. That is five distinct texts either way.
    QVERIFY(::hasEnoughChoices(format, input.listWords, input.listMeanings, input.listWordCount));
    const WordTexts& answers = format == 1 ? input.listWords : input.listMeanings;
    for (int seed = 1; seed <= 200; ++seed) {
        QuizSheet sheet = input;
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QStringList lines = plainText(WriteQuizBody(sheet, random)).split('\n');
        for (int q = 1; q <= 6; ++q) {
            const QStringList shown = shownChoices(lines, format, q, textsOf(answers, 6));
            QCOMPARE(shown.size(), 4);
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);
            // The question's own right text stands exactly once, in the keyed slot.
            const QString right = shown[sheet.worksheetOrder[q] - 1];
            // A repeated text must not show up as both the right answer and a wrong choice.
            QCOMPARE(shown.count(right), 1);
            QVERIFY2(asksFor(input, format, lines[(q - 1) * (format == 1 ? 4 : 6)], right),
                     qPrintable(right));
        }
    }
}

void TestQuizGenerators::hasEnoughChoices_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("meanings");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("enough");

    // Rows with five different texts expect true and rows with four expect false. Format 1 is
    // judged on the words, format 5 on the meanings, and the other formats always pass.
    const QStringList five = {"a", "b", "c", "d", "e"};
    const QStringList fourAndRepeat = {"a", "b", "c", "d", "d", "a"};
    QTest::addRow("five different words") << 1 << five << fourAndRepeat << 5 << true;
    // {a, b, c, d, d, a} holds four different texts among six entries, so there are not enough.
    QTest::addRow("four different words") << 1 << fourAndRepeat << five << 6 << false;
    QTest::addRow("meanings decide format 5") << 5 << five << fourAndRepeat << 6 << false;
    QTest::addRow("five different meanings") << 5 << fourAndRepeat << five << 5 << true;
    QTest::addRow("case makes texts differ")
        << 1 << QStringList{"a", "A", "b", "B", "c"} << five << 5 << true;
    QTest::addRow("an empty text is a text") << 1 << QStringList{"a", "b", "c", "d", ""} << five << 5 << true;
    // Entries past count are ignored: with count 4 only a to d count, four texts in all.
    QTest::addRow("only entries in the list count") << 1 << five << five << 4 << false;
    QTest::addRow("single word") << 1 << QStringList{"a"} << QStringList{"x"} << 1 << false;
    QTest::addRow("matching needs no choices") << 2 << QStringList{"a"} << QStringList{"x"} << 1 << true;
    QTest::addRow("fill-in needs no choices") << 3 << QStringList{"a"} << QStringList{"x"} << 1 << true;
    QTest::addRow("word bank needs no choices") << 4 << QStringList{"a"} << QStringList{"x"} << 1 << true;
    QTest::addRow("alphabetize needs no choices") << 6 << QStringList{"a"} << QStringList{"x"} << 1 << true;
}

void TestQuizGenerators::hasEnoughChoices() {
    QFETCH(int, format);
    QFETCH(QStringList, words);
    QFETCH(QStringList, meanings);
    QFETCH(int, count);
    QFETCH(bool, enough);
    // Value-initialized so that entries past the given texts are empty; texts are stored from
    // index 1.
    WordTexts listWords{};
    WordTexts listMeanings{};
    for (int i = 0; i < words.size(); ++i)
        listWords[i + 1] = words[i];
    for (int i = 0; i < meanings.size(); ++i)
        listMeanings[i + 1] = meanings[i];
    // The global function is named with :: because this slot has the same name.
    QCOMPARE(::hasEnoughChoices(format, listWords, listMeanings, count), enough);
}

void TestQuizGenerators::tooFewChoicesStillEnds_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("choose the word") << 1;
    QTest::addRow("choose the meaning") << 5;
}

void TestQuizGenerators::tooFewChoicesStillEnds() {
    // Called although the window should have refused: the draws end; the right text stands once, in its keyed
    // slot; the wrong choices hold what different texts there are, and slots beyond them stay empty.
    QFETCH(int, format);
    // Words {ant, bee, ant} and meanings {insect, insect, tiny} each hold two distinct texts, far
    // fewer than four slots.
    const std::vector<Pair> pairs = {{"ant", "insect"}, {"bee", "insect"}, {"ant", "tiny"}};
    const QuizSheet input = sheetOf(pairs, {1, 2, 3}, format);
    QVERIFY(!::hasEnoughChoices(format, input.listWords, input.listMeanings, 3));
    const WordTexts& answers = format == 1 ? input.listWords : input.listMeanings;
    for (int seed = 1; seed <= 50; ++seed) {
        QuizSheet sheet = input;
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QStringList lines = plainText(WriteQuizBody(sheet, random)).split('\n');
        QCOMPARE(sheet.chosenWordCount, 3);
        QVERIFY(
            std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));
        for (int q = 1; q <= 3; ++q) {
            // An empty string is added to the known texts so that readChoiceLine can read a slot
            // left empty; longestFirst tries it last.
            QStringList shown = shownChoices(lines, format, q, textsOf(answers, 3) << QString());
            QCOMPARE(shown.size(), 4);
            const int slot = sheet.worksheetOrder[q];
            QVERIFY(slot >= 1 && slot <= 4);
            const QString right = shown[slot - 1];
            // The right answer is never an empty slot.
            QVERIFY(!right.isEmpty());
            QCOMPARE(shown.count(right), 1);
            QVERIFY(asksFor(input, format, lines[(q - 1) * (format == 1 ? 4 : 6)], right));
            // Once empty slots are dropped, the wrong choices that remain must all differ.
            shown.removeAll(QString());
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        }
        const QString key = plainText(WriteAnswerKey(sheet));
        // The last key line names the slot of item 3.
        QVERIFY(key.endsWith(" 3)  " + QString(QChar(u'A' + sheet.worksheetOrder[3] - 1)) + "\n"));
    }
}

void TestQuizGenerators::emptyAndRepeatedWordsInColumnBlocks_data() {
    QTest::addColumn<int>("format");
    QTest::addRow("matching") << 2;
    QTest::addRow("word bank") << 4;
    QTest::addRow("alphabetize") << 6;
}

void TestQuizGenerators::emptyAndRepeatedWordsInColumnBlocks() {
    // An emptied entry marks a listed word, so empty and repeated words would stop a redraw loop from ending.
    QFETCH(int, format);
    const std::vector<Pair> pairs = {{"", "nothing"},
                                     {"echo", "sound back"},
                                     {"echo", "a nymph"},
                                     {"", "also nothing"},
                                     {"fig", "a fruit"}};
    for (int seed = 1; seed <= 50; ++seed) {
        // A fresh sheet each seed, because the draw consumes the marks.
        QuizSheet sheet = sheetOf(pairs, {1, 2, 3, 4, 5}, format);
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        const QString text = plainText(WriteQuizBody(sheet, random));
        QCOMPARE(sheet.chosenWordCount, 5);
        std::multiset<int> used;
        for (int q = 1; q <= 5; ++q)
            used.insert(sheet.worksheetOrder[q]);
        // Matching: the choice numbers 1 to 5; word bank and alphabetize: the list indexes 1 to 5.
        QCOMPARE(used, (std::multiset<int>{1, 2, 3, 4, 5}));
        if (format == 2)
            QCOMPARE(text.count(QRegularExpression(" [1-5]\\) echo")), 2);
        else
            QCOMPARE(text.count("echo"), 2);
        QCOMPARE(text.count("fig"), 1);
    }
}

void TestQuizGenerators::alphabetizeKey_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sorted");

    // The same expected order in each locale, so the key's sort must not change with the default
    // locale.
    for (const char* locale : {"C", "en_US", "de_DE"}) {
        QTest::addRow("%s cherry Apple banana", locale)
            << locale << QStringList{"cherry", "Apple", "banana"} << QStringList{"Apple", "banana", "cherry"};
        QTest::addRow("%s capitals do not sort first", locale)
            << locale << QStringList{"Zebra", "apple", "Mango", "kiwi"}
            << QStringList{"apple", "kiwi", "Mango", "Zebra"};
        // Words equal but for case sort with uppercase before lowercase at the first difference:
        // APPLE, Apple, apple, apple. The same order comes out whatever the order going in.
        QTest::addRow("%s equal but for case, one order", locale)
            << locale << QStringList{"apple", "Apple", "APPLE", "apple"}
            << QStringList{"APPLE", "Apple", "apple", "apple"};
        QTest::addRow("%s same words other way in", locale)
            << locale << QStringList{"apple", "APPLE", "Apple"} << QStringList{"APPLE", "Apple", "apple"};
    }
    // é sorts with e here: Eagle ("ea") before éclair ("ec") before egg ("eg").
    QTest::addRow("en_US accented letters among plain ones")
        << "en_US" << QStringList{"zoo", "\u00e9clair", "egg", "Eagle"}
        << QStringList{"Eagle", "\u00e9clair", "egg", "zoo"};
}

void TestQuizGenerators::alphabetizeKey() {
    QFETCH(QString, locale);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sorted);
    // The default locale is restored before QCOMPARE, which returns on failure, so a failing row
    // cannot leave a changed locale for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QuizSheet sheet;
    sheet.quizFormat = 6;
    sheet.worksheetTitle = "Fruit";
    sheet.listWordCount = static_cast<int>(words.size());
    sheet.chosenWordCount = static_cast<int>(words.size());
    for (int i = 0; i < words.size(); ++i) {
        sheet.listWords[i + 1] = words[i];
        // Identity order: item i is list entry i, so the key is built from these words without a
        // body being written.
        sheet.worksheetOrder[i + 1] = static_cast<std::int16_t>(i + 1);
    }
    QString lines;
    for (int j = 0; j < sorted.size(); ++j)
        lines += " " + QString::number(j + 1) + ")  " + sorted[j] + "\n\n";
    const QString key = describe(WriteAnswerKey(sheet));
    QLocale::setDefault(before);
    QCOMPARE(key, describe(keyOf("Fruit", lines)));
}

void TestQuizGenerators::emptyHeadingKeepsTitleLine() {
    QuizSheet sheet = sheetOf(kSevenWords, kSevenMarked, 3);
    sheet.worksheetTitle.clear();
    RandomSource random;
    random.setSeed(5);
    WriteQuizBody(sheet, random);
    const StyledText key = WriteAnswerKey(sheet);
    // With no title, the heading still opens with an empty centred 16-point line, so the key keeps
    // its shape.
    QCOMPARE(key[0].text, QString("\n\n"));
    QCOMPARE(key[0].style, TextStyle(Style().size(16).align(Alignment::Centre)));
    QVERIFY(plainText(key).startsWith("\n\nAnswer Key\n\n 1)  "));
}

void TestQuizGenerators::alphabetizeBlockLines_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("pattern");
    // Words of four letters ("####" in the pattern), so the layout does not depend on their order: columns
    // 1, 26, 51 and 76 leave 21 blanks after each word.
    const QString w = "####";
    QTest::addRow("four fill one line")
        << 4 << QString(" " + w + blanks(21) + w + blanks(21) + w + blanks(21) + w + "\n");
    QTest::addRow("fifth starts a second line at column 1")
        << 5 << QString(" " + w + blanks(21) + w + blanks(21) + w + blanks(21) + w + "\n " + w + "\n");
    QTest::addRow("one word") << 1 << QString(" " + w + "\n");
}

void TestQuizGenerators::alphabetizeBlockLines() {
    QFETCH(int, items);
    QFETCH(QString, pattern);
    // All four-letter words with empty meanings, so only the count of items changes the layout.
    const std::vector<Pair> pairs = {{"wren", ""}, {"wolf", ""}, {"worm", ""}, {"wasp", ""}, {"wick", ""}};
    std::vector<int> marked;
    for (int i = 1; i <= items; ++i)
        marked.push_back(i);
    QuizSheet sheet = sheetOf(pairs, marked, 6);
    RandomSource random;
    random.setSeed(11);
    // The alphabetize writer is called directly; its first run is the word block.
    const StyledText body = WriteAlphabetizeItems(sheet, random);
    // The words stand in the items' order, the order the key's indexes give.
    QString expected = pattern;
    for (int i = 1; i <= items; ++i)
        expected.replace(expected.indexOf("####"), 4, sheet.listWords[sheet.worksheetOrder[i]]);
    QCOMPARE(body[0].text, expected);
}

void TestQuizGenerators::overlongWordsKeepTheirText() {
    // A word longer than a column is never cut by the next one: in the word bank and the alphabetize block
    // the next word follows one blank after it; on a choice line the "B) " entry follows two blanks after it.
    const QString longWord = "extraordinarily long word here";
    const std::vector<Pair> pairs = {{"extraordinarily long word here", "far more than usual"},
                                     {"ant", "small insect"},
                                     {"bee", "makes honey"},
                                     {"cat", "says meow"},
                                     {"dog", "barks"}};
    // Formats 1, 4 and 6 are the ones that place the long word where a column would cut it.
    for (int format : {1, 4, 6}) {
        bool sawLongFirst = false;
        for (int seed = 1; seed <= 60; ++seed) {
            QuizSheet sheet = sheetOf(pairs, {1, 2, 3, 4, 5}, format);
            RandomSource random;
            random.setSeed(static_cast<std::uint64_t>(seed));
            const QString text = plainText(WriteQuizBody(sheet, random));
            QVERIFY(text.contains(longWord));
            if (format == 1) {
                // This records whether the long word took a first slot at least once in the 60
                // seeds; without that the checks below would prove nothing.
                if (text.contains(blanks(10) + "A) " + longWord + "  B) ") ||
                    text.contains(blanks(10) + "C) " + longWord + "  D) "))
                    sawLongFirst = true;
                // A first-slot entry may be followed only by exactly two blanks: not by a
                // non-blank, not by one blank then a non-blank, and not by three blanks.
                QVERIFY(!text.contains(QRegularExpression("[AC]\\) " + longWord + "(\\S| \\S|   )")));
            } else {
                if (text.contains(longWord + " "))
                    sawLongFirst = true;
                // In the blocks the long word is followed by one blank then text, or by the line
                // end, but never by a non-blank or by two blanks.
                QVERIFY(!text.contains(QRegularExpression(longWord + "(\\S|  )")));
            }
        }
        QVERIFY2(sawLongFirst, qPrintable(QString::number(format)));
    }
}

void TestQuizGenerators::countsThatDisagreeWithTheMarks_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("chosenWordCount");
    QTest::addColumn<int>("items");
    for (int format = 1; format <= 6; ++format) {
        // A count of 9 over five marks gives 5 items, a count of 3 gives 3 items, and 400, beyond
        // the arrays, gives 5 items.
        QTest::addRow("format %d, count above the marks", format) << format << 9 << 5;
        QTest::addRow("format %d, count below the marks", format) << format << 3 << 3;
        QTest::addRow("format %d, count beyond the arrays", format) << format << 400 << 5;
    }
}

void TestQuizGenerators::countsThatDisagreeWithTheMarks() {
    // The drawing ends when the marks run out and every mark is consumed, whatever the count says.
    QFETCH(int, format);
    QFETCH(int, chosenWordCount);
    QFETCH(int, items);
    QuizSheet sheet = sheetOf(kSevenWords, kSevenMarked, format);
    sheet.chosenWordCount = chosenWordCount;
    // The check below expects this flag cleared as well.
    sheet.chosenFlags[200] = 1; // beyond the list: never an item
    RandomSource random;
    random.setSeed(3);
    const QString text = plainText(WriteQuizBody(sheet, random));
    QCOMPARE(sheet.chosenWordCount, items);
    QVERIFY(std::all_of(sheet.chosenFlags.begin(), sheet.chosenFlags.end(), [](auto f) { return f == 0; }));
    for (int q = 1; q <= items; ++q)
        QVERIFY(sheet.worksheetOrder[q] != 0);
    // The slot after the last item stays 0, and the key below has no line for it.
    QCOMPARE(sheet.worksheetOrder[items + 1], std::int16_t(0));
    const QString key = plainText(WriteAnswerKey(sheet));
    QVERIFY(key.contains(" " + QString::number(items) + ")  "));
    QVERIFY(!key.contains(" " + QString::number(items + 1) + ")  "));
}

void TestQuizGenerators::otherFormatsWriteNoBody_data() {
    QTest::addColumn<int>("format");
    // Formats outside 1 to 6 write no body, and a key with its heading but no answer lines.
    QTest::addRow("none") << 0;
    QTest::addRow("seven") << 7;
    QTest::addRow("negative") << -1;
}

void TestQuizGenerators::otherFormatsWriteNoBody() {
    QFETCH(int, format);
    QuizSheet sheet = sheetOf(kSevenWords, kSevenMarked, format);
    RandomSource random;
    random.setSeed(1);
    QVERIFY(WriteQuizBody(sheet, random).empty());
    QCOMPARE(describe(WriteAnswerKey(sheet)), describe(keyOf("Fruit Quiz", QString())));
}

void TestQuizGenerators::lineWidthSetsTheRules() {
    const auto runsFor = [](int format, int width) {
        QuizSheet sheet = sheetOf(kSevenWords, kSevenMarked, format);
        sheet.lineWidth = width;
        RandomSource random;
        random.setSeed(1);
        return WriteQuizBody(sheet, random);
    };
    // With width 90 the heading fill grows to 80 underscores, making 90 characters with "Word
    // Bank:", and the rule, run 3, is 90 underscores.
    QCOMPARE(runsFor(4, 90)[0].text, "Word Bank:" + underscores(80));
    QCOMPARE(runsFor(4, 90)[3].text, underscores(90) + "\n");
    QCOMPARE(runsFor(2, 90)[0].text, "Matching Choices:" + underscores(73));
    // In alphabetize the block is run 0, so the rule is run 1.
    QCOMPARE(runsFor(6, 40)[1].text, underscores(40) + "\n");
    // A width shorter than the label leaves the label alone, with no underscores after it.
    QCOMPARE(runsFor(2, 10)[0].text, QString("Matching Choices:"));
}

void TestQuizGenerators::drawsAreUniform() {
    // Items come uniformly from the marked words, whatever the unmarked and empty entries around them; the
    // second order of the matching choices is uniform too.
    const std::vector<Pair> pairs = {{"", ""}, {"ant", "a"}, {"bee", "b"},
                                     {"", ""}, {"cat", "c"}, {"dog", "d"}};
    std::map<int, int> firstItem;
    std::map<int, int> firstChoice;
    // 4000 runs give an expected 1333 per outcome; the tolerance is runs / 30, which is 133.
    const int runs = 4000;
    for (int seed = 1; seed <= runs; ++seed) {
        QuizSheet sheet = sheetOf(pairs, {2, 3, 5}, 3);
        RandomSource random;
        random.setSeed(static_cast<std::uint64_t>(seed));
        // Fill-in draws the items first, so worksheetOrder[1] is the first draw.
        WriteFillInItems(sheet, random);
        ++firstItem[sheet.worksheetOrder[1]];

        QuizSheet matching = sheetOf(pairs, {2, 3, 5}, 2);
        // Matching draws from the same generator, continuing where the fill-in draws stopped.
        WriteMatchingItems(matching, random);
        for (int q = 1; q <= 3; ++q) {
            // Counts which item received choice number 1; all three items should be equally
            // likely.
            if (matching.worksheetOrder[q] == 1)
                ++firstChoice[q];
        }
    }
    // Only the marked indexes 2, 3 and 5 may ever be drawn first, and each of them must be.
    QCOMPARE(firstItem.size(), std::size_t(3));
    for (const auto& [index, times] : firstItem) {
        QVERIFY(index == 2 || index == 3 || index == 5);
        QVERIFY2(std::abs(times - runs / 3) < runs / 30, qPrintable(QString::number(times)));
    }
    QCOMPARE(firstChoice.size(), std::size_t(3));
    for (const auto& [item, times] : firstChoice)
        QVERIFY2(std::abs(times - runs / 3) < runs / 30, qPrintable(QString::number(times)));
}

// Builds a main with a non-GUI application. The .moc include supplies the Q_OBJECT code for the
// test class defined in this file.
QTEST_GUILESS_MAIN(TestQuizGenerators)
#include "tst_quizgenerators.moc"
