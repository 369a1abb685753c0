// The whole road of a word search through the real controls: "Create a Word Search", the list, the
// heading, the word picker (its spaces notice and, for a long list, the 75-word question), the options and
// the grid size (each with a step back), the composed worksheet and key in both word-bank forms, Save,
// and LibreOffice opening both files with the same text (skipped only where LibreOffice is missing).
#include "Driving.h"
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/Forms.h"
#include "platform/SpinScrollBar.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/QuizOptions.h"
#include "puzzles/WordSearchForm.h"
#include "state/Module1.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Driving;

namespace {

// The exact notice the picker raises for a word search; it is queued as an expected message before
// the heading's Continue is clicked.
const QString kSpaces = "For this activity, spaces have been removed to create a better puzzle.";
// The yes/no question asked when every word of a list longer than 75 words is chosen; answering
// Yes keeps the first 75 rows of the picker.
const QString kQuestion =
    "There is a limit of 75 words for a word search puzzle. Would you like to choose the "
    "first 75 words on this list?";
// Compared verbatim as part of the sheet header, so the number of underscores and the five blanks
// must match exactly.
const QString kNameLine = "Name_____________________________     Date_______________";
const QString kDirections = "Directions: Find and circle each of the words listed below the puzzle.";

// 80 made-up words of 4 to 13 letters, and a few with blanks that the picker takes out.
QList<QPair<QString, QString>> longList() {
    // Each word is 2 + i % 5 two-letter syllables plus one letter, so 5 to 13 letters. For i = 0:
    // s = 0 takes syllables[0] "ka", then n becomes 0 / 3 + 1 = 1 and s = 1 takes syllables[(1 +
    // 7) % 10] "si", giving "kasi" + 'a' = "kasia".
    const QStringList syllables = {"ka", "lo", "mi", "ne", "ru", "ta", "vo", "pe", "si", "du"};
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < 80; ++i) {
        QString word;
        for (int s = 0, n = i; s < 2 + i % 5; ++s, n = n / 3 + s)
            word += syllables[(n + s * 7) % syllables.size()];
        word += QChar(u'a' + i % 26);
        // For i = 3, 20, 37, 54 and 71, a blank goes in after the third letter, so the picker has
        // blanks to take out of a long list too.
        if (i % 17 == 3)
            word.insert(3, ' ');
        // Meanings are numbered from 1, one for each word, in list order.
        pairs << QPair<QString, QString>{word, QString("meaning number %1").arg(i + 1)};
    }
    return pairs;
}

// "guinea pig" carries a blank, so the picker lists it as "guineapig", the form the second data
// row marks. "Ox" keeps its capital.
const QList<QPair<QString, QString>> kFarm = {
    {"cow", "gives milk"},     {"hen", "lays eggs"},   {"guinea pig", "small and furry"},
    {"goat", "eats anything"}, {"Ox", "pulls a cart"}, {"sheep", "gives wool"},
};

// Clicks near the top or bottom end of a vertical bar, where its arrows are. In this road an upper
// click raises the size shown by one and a lower click lowers it.
void clickArrow(QScrollBar* bar, bool upper) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, upper ? 3 : bar->height() - 4));
}

} // namespace

// A single data-driven test drives every window in turn. Module1 carries the choices from one
// window to the next.
class TestWordSearchRoad : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void wholeRoad_data();
    void wholeRoad();

private:
    void opensInLibreOffice(const QString& file, const QString& expected);
    // Scratch folder handed to LibreOffice for its conversions; it lasts as long as the test
    // object, so every data row shares it.
    QTemporaryDir work;
};

void TestWordSearchRoad::init() {
    WindowTestCase::init();
    // Rewritten before each row so both rows start from the same two lists, "Farm" and "Made Up".
    folder->writeLines("TheLists.dat", listFileLines({{"Farm", kFarm}, {"Made Up", longList()}}));
}

void TestWordSearchRoad::wholeRoad_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("marked"); // empty: "Choose All" and Yes to the 75-word question
    QTest::addColumn<QString>("bankChoice"); // what is clicked for the word bank
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("widthClicks"); // on the upper arrow; negative: the lower one
    QTest::addColumn<int>("heightClicks");
    // The 80-word list with "Choose All" and Yes, so only 75 words are kept. The requested size is
    // 4 up on width (24) and 2 down on height (18).
    QTest::addRow("75 words, word bank of words")
        << "Made Up" << QStringList{} << "Label3_3" << false << 4 << -2;
    // Four of the six farm words, written as the picker shows them. Ten lower clicks take the
    // width to 10, and the height stays at 20.
    QTest::addRow("some words, word bank of meanings, easy")
        << "Farm" << QStringList{"cow", "guineapig", "Ox", "sheep"} << "Label3_4" << true << -10 << 0;
}

void TestWordSearchRoad::wholeRoad() {
    QFETCH(QString, list);
    QFETCH(QStringList, marked);
    QFETCH(QString, bankChoice);
    QFETCH(bool, easy);
    QFETCH(int, widthClicks);
    QFETCH(int, heightClicks);

    Title* title = Forms::show<Title>();
    // Command1_0 of the title window starts a word search and opens the list chooser.
    clickButton(title, "Command1_0");
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    clickRow(chooser->TheLists, list);
    clickButton(chooser, "Command1");
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    // Registered before the click because the notice comes while the picker loads; the wait below
    // lets it arrive after the picker is already visible.
    dialogs->expectMessage(kSpaces, "Notice:");
    clickButton(heading, "Command1");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(int(dialogs->calls().size()), 1, Waits::kDeadline);
    QStringList words;
    if (marked.isEmpty()) {
        dialogs->expectYesNo(Answer::Yes, kQuestion, "Word Search Words");
        clickButton(picker, "ChooseRandom");
        // The first 75 rows in the picker's order; the bank must list the words in this same
        // order.
        words = rowTexts(picker->TheWords).mid(0, 75);
    } else {
        for (const QString& word : marked)
            clickRow(picker->TheWords, word);
        words = marked;
    }
    clickButton(picker, "Command2");

    // The options, a step back from the grid size, and on again.
    QuizOptions* options = Forms::find<QuizOptions>();
    QVERIFY(options && options->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QWidget* label = control<QWidget>(options, bankChoice);
    // Clicked near the label's right end, so the option is chosen through its label rather than
    // its radio button.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
    clickButton(options, "Command1");
    // Go Back on the grid size brings back fresh options, so the word-bank choice is clicked again
    // and the easy box is ticked only after the return.
    clickButton(Forms::find<PuzzleSize>(), "Command2");
    options = Forms::find<QuizOptions>();
    QVERIFY(options && options->isVisible());
    QVERIFY(!Forms::isLoaded<PuzzleSize>());
    label = control<QWidget>(options, bankChoice);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
    if (easy)
        clickButton(options, "Check1");
    clickButton(options, "Command1");
    QVERIFY(!Forms::isLoaded<QuizOptions>());

    PuzzleSize* size = Forms::find<PuzzleSize>();
    QVERIFY(size && size->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(size, Waits::kDeadline));
    // A positive count clicks the upper arrow that many times, and a negative one clicks the lower
    // arrow.
    for (int i = 0; i < std::abs(widthClicks); ++i)
        clickArrow(size->VScrollx, widthClicks > 0);
    for (int i = 0; i < std::abs(heightClicks); ++i)
        clickArrow(size->VScrolly, heightClicks > 0);
    clickButton(size, "Command1");

    WordSearchForm* search = Forms::find<WordSearchForm>();
    QVERIFY(search && search->isVisible());
    QVERIFY(!Forms::isLoaded<PuzzleSize>());
    const int width = Module1.PuzzleAcross, height = Module1.PuzzleDown;
    // The requested size is a minimum: the grid may grow, but only by the same amount on both
    // sides. For the first row, 24 x 18 may become 25 x 19 but not 25 x 18.
    QVERIFY(width >= 20 + widthClicks && height >= 20 + heightClicks);
    QCOMPARE(width - (20 + widthClicks), height - (20 + heightClicks));
    QCOMPARE(int(search->SearchGrid.placements.size()), int(words.size()));
    for (const SearchPlacement& place : search->SearchGrid.placements)
        QVERIFY(!easy || place.direction != WordSearchDirection::Diagonal);

    WorksheetEditor* editor = search->Editor;
    const QString sheet = editor->QuizBox->Text();
    const QString key = editor->AnswerBox->Text();
    // A line feed, the name line, a blank line, the heading "<list> Word Search", two blank lines,
    // the directions and two blank lines come before the first grid row.
    const QString header = "\n" + kNameLine + "\n\n" + list + " Word Search\n\n\n" + kDirections + "\n\n\n";
    QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(300)));
    QStringList lines = sheet.mid(header.size()).split('\n');
    const QStringList gridRows = lines.mid(0, height);
    // Skips the key's heading: two line feeds, the title, "Answer Key" and a blank line.
    QStringList keyRows = key.mid(QString("\n\n" + list + " Word Search\nAnswer Key\n\n").size()).split('\n');
    // The key ends with a line feed, which leaves an empty last element after the split.
    keyRows.removeLast();
    QCOMPARE(int(keyRows.size()), height);
    for (int r = 0; r < height; ++r) {
        // Each row has a blank before each letter, so it holds 2 * width characters with the
        // letters at odd positions.
        QCOMPARE(int(gridRows[r].size()), 2 * width);
        for (int c = 1; c < 2 * width; c += 2)
            QCOMPARE(gridRows[r][c], keyRows[r][c] == '*' ? gridRows[r][c] : keyRows[r][c].toUpper());
    }
    // The bank lies after the grid, its empty line and the "Word Bank:" line, and stops before the
    // closing rule and the final empty line, hence height + 2 and size - height - 4.
    const QStringList bank = lines.mid(height + 2, lines.size() - height - 4);
    if (bankChoice == "Label3_3") {
        QStringList inBank;
        for (const QString& line : bank)
            inBank << line.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(inBank, words);
        QCOMPARE(Module1.WordBankMode, std::int16_t(1));
    } else {
        QCOMPARE(bank.size(), words.size());
        for (int i = 0; i < int(words.size()); ++i) {
            int row = 0;
            // Finds the farm entry whose word matches once its blanks are removed, so "guineapig"
            // finds the meaning of "guinea pig".
            while (QString(kFarm[row].first).remove(' ') != words[i])
                ++row;
            QCOMPARE(bank[i], QString(" %1)  %2").arg(i + 1).arg(kFarm[row].second));
        }
    }

    // Save, with the key.
    dialogs->expectInput("My Search", "What would you like to call this file?", "Name Saved File");
    dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage("This word search has been saved in the \"worksheets\" folder of your Tavrelo "
                           "directory as \"My Search.rtf\" . ",
                           "Export Successful");
    clickTool(search, "Save");
    const QString saved = folder->filePath("worksheets/My Search.rtf");
    // The key is saved beside the sheet, with "(Answer Key)" added to its name.
    const QString savedKey = folder->filePath("worksheets/My Search(Answer Key).rtf");
    QVERIFY(QFile::exists(saved));
    QVERIFY(QFile::exists(savedKey));
    QCOMPARE(Module1.WorksheetTitle, QString("My Search"));

    // The skip comes after the save checks, so those still run on machines without LibreOffice.
    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    opensInLibreOffice(saved, sheet);
    opensInLibreOffice(savedKey, key);
}

void TestWordSearchRoad::opensInLibreOffice(const QString& file, const QString& expected) {
    QString error;
    QString text = LibreOffice::plainText(work.path(), file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Allows just one extra trailing line feed from the conversion; any other difference fails the
    // comparison.
    if (text == expected + "\n")
        text.chop(1);
    QCOMPARE(text, expected);
}

QTEST_MAIN(TestWordSearchRoad)
#include "tst_wordsearchroad.moc"
