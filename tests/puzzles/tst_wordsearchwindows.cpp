// The word-search windows: the options (word bank, easy puzzle, clickable labels, "Go Back"), the grid size
// (its spin bars and their ends), and the worksheet window with everything its load composes: header,
// directions, grid, word bank in both forms, key, the packed words, the grid grown, and a puzzle given up
// without the window ever being seen.
#include "DocumentDump.h"
#include "Driving.h"
#include "ListFileLines.h"
#include "PdfText.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/PickWords.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "platform/RandomSource.h"
#include "platform/SpinScrollBar.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/QuizOptions.h"
#include "puzzles/WordSearchForm.h"
#include "state/Module1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using namespace Driving;

const QString kSpaces = "For this activity, spaces have been removed to create a better puzzle.";
// The run of leading blanks leaves room for the check box that sits inside this label;
// checkBoxInItsLabel measures it as 11 blanks.
const QString kEasyText = "           Make puzzle easy. (No diagnal words.)";
const QString kNameLine = "Name_____________________________     Date_______________";
const QString kDirections = "Directions: Find and circle each of the words listed below the puzzle.";
// Raised when the words cannot all be placed; givesUpWithoutShowingTheWindow expects it under the
// title "Error!".
const QString kGiveUp = "Unable to create this puzzle. Try using less words.";

bool onlyVisibleWindowIs(QWidget* window) {
    // Returns false as soon as any other top-level widget is visible, and also when the given
    // window is null or hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != window)
            return false;
    return window && window->isVisible();
}

// Counts every time a word-search window is shown, whoever shows it.
class ShowWatcher : public QObject {
public:
    // Installed on the whole application, so it sees the Show event of any window, whoever shows
    // it. Removing it in the destructor keeps it from counting after the test ends.
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<WordSearchForm*>(watched))
            ++shown;
        // Returning false lets every event go on to its target unchanged; the filter only counts.
        return false;
    }
};

// Clicks the upper or lower arrow of a vertical scroll bar, where the teacher clicks it.
void clickArrow(QScrollBar* bar, bool upper) {
    QVERIFY(bar);
    // 3 px below the top edge or 4 px above the bottom edge, half-way across, lands on the bar's
    // arrow buttons.
    const QPoint at(bar->width() / 2, upper ? 3 : bar->height() - 4);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

QString underscores(int n) {
    return QString(n, QLatin1Char('_'));
}

// What the worksheet shows above the grid.
QString expectedHeader(const QString& title) {
    return "\n" + kNameLine + "\n\n" + title + "\n\n\n" + kDirections + "\n\n\n";
}

// The sheet's grid and the key's grid tell the same puzzle: each word letter of the key (bold, in its own
// case) stands in capitals at the same place of the sheet, and every asterisk of the key is a capital A to
// Z on the sheet.
void checkGridAgainstKey(const QStringList& sheetRows, const QStringList& keyRows, int width, int height) {
    QCOMPARE(int(sheetRows.size()), height);
    QCOMPARE(int(keyRows.size()), height);
    for (int r = 0; r < height; ++r) {
        QCOMPARE(int(sheetRows[r].size()), 2 * width);
        QCOMPARE(int(keyRows[r].size()), 2 * width);
        for (int c = 0; c < width; ++c) {
            QCOMPARE(sheetRows[r][2 * c], QChar(' '));
            QCOMPARE(keyRows[r][2 * c], QChar(' '));
            const QChar key = keyRows[r][2 * c + 1], shown = sheetRows[r][2 * c + 1];
            if (key == '*')
                QVERIFY(shown >= 'A' && shown <= 'Z');
            else
                QCOMPARE(shown, key.toUpper());
        }
    }
}

} // namespace

class TestWordSearchWindows : public WindowTestCase {
    Q_OBJECT
private:
    // The word search as the options leave it: the list `pairs` with the rows `marked` marked, then
    // "OK" on the grid size.
    WordSearchForm* compose(const QList<QPair<QString, QString>>& pairs, const QList<int>& marked,
                            std::int16_t bankMode, bool easy, const QString& heading = "Farm Word Search");

private slots:
    void optionsAsDesigned();
    void optionLabels_data();
    void optionLabels();
    void checkBoxInItsLabel();
    void continueSetsTheChoices_data();
    void continueSetsTheChoices();
    void easyPuzzleTakenAfreshEachTime();
    void optionsGoBackToThePicker();

    void sizeAsDesigned();
    void sizeArrows_data();
    void sizeArrows();
    void sizeOkOpensTheWorksheet();
    void sizeGoBackShowsFreshOptions();

    void composesTheWholeSheet_data();
    void composesTheWholeSheet();
    void headerAndKeyFormats();
    void emptyHeading();
    void packsTheMarkedWords();
    void wordsOfBlanksStayOut();
    void gridGrowsAndKeyFollows();
    void givesUpWithoutShowingTheWindow();
    void printedRowsDoNotWrap();
    void menusAndBackToMainScreen();
};

// Skips the chooser, the picker and the options by writing Module1 directly. The marked entries
// are 1-based list positions, matching arrays filled from index 1. Returns null when no worksheet
// window is loaded after OK.
WordSearchForm* TestWordSearchWindows::compose(const QList<QPair<QString, QString>>& pairs,
                                               const QList<int>& marked, std::int16_t bankMode, bool easy,
                                               const QString& heading) {
    Module1.ProgramPath = folder->path();
    Module1.ActivityKind = ActivityKindValue::WordSearch;
    Module1.WorksheetTitle = heading;
    for (int i = 0; i < int(pairs.size()); ++i) {
        Module1.ListWords[i + 1] = pairs[i].first;
        Module1.ListMeanings[i + 1] = pairs[i].second;
        // Every entry of pairs gets a flag, so marks left by an earlier call are overwritten for
        // those positions.
        Module1.ChosenFlags[i + 1] = marked.contains(i + 1) ? 1 : 0;
    }
    Module1.ListWordCount = std::int16_t(pairs.size());
    Module1.ChosenWordCount = std::int16_t(marked.size());
    Module1.WordBankMode = bankMode;
    Module1.EasyPuzzle = easy;
    // OK is clicked at the default size, so the grid is asked to be 20 x 20.
    PuzzleSize* size = Forms::show<PuzzleSize>();
    clickButton(size, "Command1");
    return Forms::find<WordSearchForm>();
}

// --- QuizOptions

void TestWordSearchWindows::optionsAsDesigned() {
    QuizOptions* options = Forms::show<QuizOptions>();
    QCOMPARE(options->windowTitle(), QString("Word Search Options"));
    QCOMPARE(control<QLabel>(options, "Label1")->text(), QString("How would you like the wordbank?"));
    QCOMPARE(control<ClickableLabel>(options, "Label3_3")->text(), QString("Give them the words"));
    QCOMPARE(control<ClickableLabel>(options, "Label3_4")->text(), QString("Give them the word meanings"));
    QCOMPARE(control<ClickableLabel>(options, "Label3_0")->text(), kEasyText);
    QVERIFY(control<QRadioButton>(options, "WordQuiz")->isChecked());
    QVERIFY(!control<QRadioButton>(options, "DefinitionQuiz")->isChecked());
    QVERIFY(!control<QCheckBox>(options, "Check1")->isChecked());
    // The buttons and the check box carry no text of their own; the ClickableLabels next to them
    // carry it.
    for (const char* name : {"WordQuiz", "DefinitionQuiz", "Check1"})
        QCOMPARE(control<QAbstractButton>(options, name)->text(), QString());
    QCOMPARE(control<QGroupBox>(options, "Frame1")->title(), QString());
    QCOMPARE(control<QPushButton>(options, "Command1")->text(), QString("Continue"));
    QCOMPARE(control<QPushButton>(options, "Command2")->text(), QString("Go Back"));
    QVERIFY(control<QLabel>(options, "Image1"));
    // The frame holds the question and both choices.
    for (const char* name : {"Label1", "WordQuiz", "DefinitionQuiz", "Label3_3", "Label3_4"})
        QVERIFY2(control<QWidget>(options, name)->parentWidget() == options->Frame1, name);
}

void TestWordSearchWindows::optionLabels_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("meanings");
    QTest::addColumn<bool>("ticked");
    // The numbers pick Label3_<n>: 3 is the words label, 4 the meanings label and 0 the easy
    // label.
    QTest::addRow("meanings label selects the meanings") << QList<int>{4} << true << false;
    QTest::addRow("words label selects the words again") << QList<int>{4, 3} << false << false;
    QTest::addRow("easy label ticks") << QList<int>{0} << false << true;
    QTest::addRow("easy label twice unticks") << QList<int>{0, 0} << false << false;
    // The easy label three times leaves the box ticked, and the meanings click in between does not
    // affect it.
    QTest::addRow("three times ticks") << QList<int>{0, 4, 0, 0} << true << true;
}

void TestWordSearchWindows::optionLabels() {
    QFETCH(QList<int>, clicks);
    QFETCH(bool, meanings);
    QFETCH(bool, ticked);
    QuizOptions* options = Forms::show<QuizOptions>();
    for (int index : clicks) {
        ClickableLabel* label = control<ClickableLabel>(options, QString("Label3_%1").arg(index));
        // Far right of the text, away from where the check box stands.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
    }
    QCOMPARE(options->DefinitionQuiz->isChecked(), meanings);
    QCOMPARE(options->WordQuiz->isChecked(), !meanings);
    QCOMPARE(options->Check1->isChecked(), ticked);
}

// The check box stands in the blanks at the start of its label and takes its own clicks.
void TestWordSearchWindows::checkBoxInItsLabel() {
    QuizOptions* options = Forms::show<QuizOptions>();
    QVERIFY(QTest::qWaitForWindowExposed(options, Waits::kDeadline));
    ClickableLabel* label = options->Label3[0];
    // Both rectangles are mapped into the options window, so the box can be checked to lie inside
    // the label's area.
    const QRect box(options->Check1->mapTo(options, QPoint(0, 0)), options->Check1->size());
    const QRect text(label->mapTo(options, QPoint(0, 0)), label->size());
    QVERIFY(text.contains(box));
    // The box's preferred width may exceed the width of the 11 leading blanks by at most 4 px, or
    // it would cover the text.
    const int blanksWidth = label->fontMetrics().horizontalAdvance(QString(11, ' '));
    QVERIFY2(
        options->Check1->sizeHint().width() <= blanksWidth + 4,
        qPrintable(QString("box %1, blanks %2").arg(options->Check1->sizeHint().width()).arg(blanksWidth)));
    clickButton(options, "Check1");
    QVERIFY(options->Check1->isChecked());
    clickButton(options, "Check1");
    QVERIFY(!options->Check1->isChecked());
}

void TestWordSearchWindows::continueSetsTheChoices_data() {
    QTest::addColumn<QStringList>("clicks"); // buttons or labels, by name
    QTest::addColumn<int>("bankMode");
    QTest::addColumn<bool>("easy");
    QTest::addRow("untouched: words, diagonals") << QStringList{} << 1 << false;
    QTest::addRow("meanings button") << QStringList{"DefinitionQuiz"} << 2 << false;
    QTest::addRow("meanings label, easy box") << QStringList{"Label3_4", "Check1"} << 2 << true;
    // Meanings first, then the easy label, then back to words: the last radio choice wins and the
    // tick stays.
    QTest::addRow("easy label, words button")
        << QStringList{"DefinitionQuiz", "Label3_0", "WordQuiz"} << 1 << true;
}

void TestWordSearchWindows::continueSetsTheChoices() {
    QFETCH(QStringList, clicks);
    QFETCH(int, bankMode);
    QFETCH(bool, easy);
    // Starts from values no data row expects (bank mode 7 and the opposite easy setting), so a
    // Continue that fails to write them is caught.
    Module1.WordBankMode = 7;
    Module1.EasyPuzzle = !easy;
    QuizOptions* options = Forms::show<QuizOptions>();
    for (const QString& name : clicks) {
        if (name.startsWith("Label3_")) {
            QWidget* label = control<QWidget>(options, name);
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
        } else {
            clickButton(options, name);
        }
    }
    clickButton(options, "Command1");
    QCOMPARE(Module1.WordBankMode, std::int16_t(bankMode));
    QCOMPARE(Module1.EasyPuzzle, easy);
    PuzzleSize* size = Forms::find<PuzzleSize>();
    QVERIFY(size && size->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions>());
}

// An easy puzzle, then one with the box left alone: the second has diagonals again.
void TestWordSearchWindows::easyPuzzleTakenAfreshEachTime() {
    QuizOptions* options = Forms::show<QuizOptions>();
    clickButton(options, "Check1");
    clickButton(options, "Command1");
    QVERIFY(Module1.EasyPuzzle);
    clickButton(Forms::find<PuzzleSize>(), "Command2");
    options = Forms::find<QuizOptions>();
    QVERIFY(options && options->isVisible());
    // The options come back with the box unticked even though it was ticked before Continue, and
    // Continue then clears EasyPuzzle.
    QVERIFY(!options->Check1->isChecked());
    clickButton(options, "Command1");
    QVERIFY(!Module1.EasyPuzzle);
}

void TestWordSearchWindows::optionsGoBackToThePicker() {
    folder->writeLines("TheLists.dat", listFileLines({numberedList("Numbers", 3)}));
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = "Numbers";
    Module1.ActivityKind = ActivityKindValue::WordSearch;
    // Marks word 2 in advance, so the check below shows the picker starts with no marks.
    Module1.ChosenFlags[2] = 1;
    QuizOptions* options = Forms::show<QuizOptions>();
    dialogs->expectMessage(kSpaces, "Notice:");
    clickButton(options, "Command2");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions>());
    // The notice may be raised after the picker is shown, so the test waits until the one expected
    // dialog has run.
    QTRY_COMPARE_WITH_TIMEOUT(int(dialogs->calls().size()), 1, Waits::kDeadline);
    // The list afresh: every usable word, none marked.
    QCOMPARE(rowTexts(picker->TheWords), (QStringList{"word1", "word2", "word3"}));
    QVERIFY(picker->TheWords->selectedItems().isEmpty());
    QCOMPARE(control<QLabel>(picker, "Label1")->text(), QString("Total words marked: 0"));
}

// --- PuzzleSize

void TestWordSearchWindows::sizeAsDesigned() {
    PuzzleSize* size = Forms::show<PuzzleSize>();
    QCOMPARE(size->windowTitle(), QString("Puzzle Size"));
    QCOMPARE(control<QLabel>(size, "Label1")->text(), QString("How big do you want this puzzle to be?"));
    QCOMPARE(control<QLabel>(size, "Label3")->text(), QString("Across:"));
    QCOMPARE(control<QLabel>(size, "Label4")->text(), QString("Down:"));
    QCOMPARE(control<QLabel>(size, "Label2")->text(),
             QString("Note: The program will use this number as a minimum. The puzzle size may have to be "
                     "adjusted to make all of the words fit..."));
    // The size labels show the number after one leading blank.
    QCOMPARE(control<QLabel>(size, "Labelx")->text(), QString(" 20"));
    QCOMPARE(control<QLabel>(size, "Labely")->text(), QString(" 20"));
    QCOMPARE(control<QPushButton>(size, "Command1")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(size, "Command2")->text(), QString("Go Back"));
    for (const char* name : {"VScrollx", "VScrolly"})
        QCOMPARE(control<QScrollBar>(size, name)->orientation(), Qt::Vertical);
}

void TestWordSearchWindows::sizeArrows_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QString>("shown");
    QTest::addRow("width up 3") << "VScrollx" << 3 << 0 << " 23";
    QTest::addRow("height down 4") << "VScrolly" << 0 << 4 << " 16";
    QTest::addRow("up 2, down 1") << "VScrollx" << 2 << 1 << " 21";
    // Fourteen upper clicks from 20 would give 34; the bar stops at 30.
    QTest::addRow("stops at 30") << "VScrollx" << 14 << 0 << " 30";
    // Thirteen lower clicks from 20 would give 7; the bar stops at 10.
    QTest::addRow("stops at 10") << "VScrolly" << 0 << 13 << " 10";
    // Twelve upper clicks reach the 30 limit, and one lower click then gives 29, so the clicks
    // past the limit are not kept.
    QTest::addRow("from 30 down again") << "VScrolly" << 12 << 1 << " 29";
}

void TestWordSearchWindows::sizeArrows() {
    QFETCH(QString, bar);
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(QString, shown);
    PuzzleSize* size = Forms::show<PuzzleSize>();
    QVERIFY(QTest::qWaitForWindowExposed(size, Waits::kDeadline));
    QScrollBar* scroll = control<QScrollBar>(size, bar);
    for (int i = 0; i < upper; ++i)
        clickArrow(scroll, true);
    for (int i = 0; i < lower; ++i)
        clickArrow(scroll, false);
    const bool width = bar == "VScrollx";
    QCOMPARE(control<QLabel>(size, width ? "Labelx" : "Labely")->text(), shown);
    QCOMPARE(control<QLabel>(size, width ? "Labely" : "Labelx")->text(), QString(" 20"));
    // What the label shows is what "OK" hands on.
    Module1.ChosenWordCount = 0;
    clickButton(size, "Command1");
    // Compares against the label's number once its leading blank is trimmed.
    QCOMPARE(width ? Module1.PuzzleAcross : Module1.PuzzleDown, std::int16_t(shown.trimmed().toInt()));
    QCOMPARE(width ? Module1.PuzzleDown : Module1.PuzzleAcross, std::int16_t(20));
}

void TestWordSearchWindows::sizeOkOpensTheWorksheet() {
    WordSearchForm* search = compose({{"cow", "gives milk"}}, {1}, 1, false);
    QVERIFY(search && search->isVisible());
    QVERIFY(!Forms::isLoaded<PuzzleSize>());
    QCOMPARE(Module1.PuzzleAcross, std::int16_t(20));
    QCOMPARE(Module1.PuzzleDown, std::int16_t(20));
}

void TestWordSearchWindows::sizeGoBackShowsFreshOptions() {
    QuizOptions* options = Forms::show<QuizOptions>();
    clickButton(options, "DefinitionQuiz");
    clickButton(options, "Check1");
    clickButton(options, "Command1");
    PuzzleSize* size = Forms::find<PuzzleSize>();
    clickArrow(size->VScrollx, true);
    clickButton(size, "Command2");
    QVERIFY(!Forms::isLoaded<PuzzleSize>());
    options = Forms::find<QuizOptions>();
    QVERIFY(options && options->isVisible());
    QVERIFY(options->WordQuiz->isChecked());
    QVERIFY(!options->Check1->isChecked());
    clickButton(options, "Command1");
    QCOMPARE(Module1.WordBankMode, std::int16_t(1));
    QVERIFY(!Module1.EasyPuzzle);
    // The size starts afresh too.
    QCOMPARE(Forms::find<PuzzleSize>()->Labelx->text(), QString(" 20"));
}

// --- WordSearchForm

void TestWordSearchWindows::composesTheWholeSheet_data() {
    QTest::addColumn<int>("bankMode");
    QTest::addColumn<bool>("easy");
    QTest::addRow("word bank of words") << 1 << false;
    QTest::addRow("word bank of meanings, easy") << 2 << true;
}

void TestWordSearchWindows::composesTheWholeSheet() {
    QFETCH(int, bankMode);
    QFETCH(bool, easy);
    const QList<QPair<QString, QString>> pairs = {{"cow", "gives milk"},
                                                  {"hen", "lays eggs"},
                                                  {"pig", "likes mud"},
                                                  {"goat", "eats anything"},
                                                  {"horse", "pulls the plough"}};
    WordSearchForm* search = compose(pairs, {1, 2, 3, 4, 5}, std::int16_t(bankMode), easy);
    QVERIFY(search && search->isVisible());
    QCOMPARE(search->windowTitle(), QString("WordSearch"));
    QCOMPARE(search->Editor->LineWidth, std::int16_t(90));
    const QString sheet = search->Editor->QuizBox->Text();
    const QString header = expectedHeader("Farm Word Search");
    QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(300)));
    QStringList lines = sheet.mid(header.size()).split('\n');
    // The default request was 20 x 20, and five short words need no growth.
    const QStringList gridRows = lines.mid(0, 20);
    lines = lines.mid(20);
    QCOMPARE(lines.takeFirst(), QString()); // the line feed that opens the bank
    // "Word Bank:" plus 80 underscores makes 90 characters, the editor's line width.
    QCOMPARE(lines.takeFirst(), "Word Bank:" + underscores(80));
    QCOMPARE(lines.takeLast(), QString()); // the line feed after the key
    const QString rule = lines.takeLast();
    QCOMPARE(rule.left(90), underscores(90));
    if (bankMode == 1) {
        QCOMPARE(rule.mid(90).trimmed(), QString());
        // Words start at offsets 1, 26, 51 and 76, each column 25 wide: " cow" plus 22 blanks puts
        // "hen" at 26. Four words fill a line, so "horse" starts the next one.
        QCOMPARE(lines, (QStringList{" cow" + QString(22, ' ') + "hen" + QString(22, ' ') + "pig" +
                                         QString(22, ' ') + "goat",
                                     " horse"}));
    } else {
        QCOMPARE(rule, underscores(90));
        // In meanings mode each meaning has its own line, numbered from 1 in word order.
        QCOMPARE(lines, (QStringList{" 1)  gives milk", " 2)  lays eggs", " 3)  likes mud",
                                     " 4)  eats anything", " 5)  pulls the plough"}));
    }

    const QString key = search->Editor->AnswerBox->Text();
    const QString keyHeading = "\n\nFarm Word Search\nAnswer Key\n\n";
    QVERIFY(key.startsWith(keyHeading));
    QStringList keyRows = key.mid(keyHeading.size()).split('\n');
    QCOMPARE(keyRows.takeLast(), QString());
    checkGridAgainstKey(gridRows, keyRows, 20, 20);
    // Every word of the puzzle is in the key's grid, as the generator put it.
    QCOMPARE(int(search->SearchGrid.placements.size()), 5);
    QCOMPARE(search->SearchGrid.width, 20);
    for (const SearchPlacement& place : search->SearchGrid.placements) {
        if (easy)
            QVERIFY(place.direction != WordSearchDirection::Diagonal);
        // place.word is a 0-based index into pairs, while row and column are 1-based. Column c's
        // letter sits at index 2c - 1, so row 1, column 1 is keyRows[0][1].
        const QString word = pairs[place.word].first;
        // Down steps one row per letter and Across one column per letter; Diagonal steps one of
        // each.
        const int dx = place.direction == WordSearchDirection::Down ? 0 : 1;
        const int dy = place.direction == WordSearchDirection::Across ? 0 : 1;
        for (int j = 0; j < int(word.size()); ++j)
            QCOMPARE(keyRows[place.row - 1 + dy * j][2 * (place.column + dx * j) - 1], word[j]);
    }
    // The worksheet is composed, the editor set up: the lists show the first character's font.
    QCOMPARE(search->Editor->cmbFontName->currentText(), QString("Courier New"));
    QCOMPARE(search->Editor->cmbFontSize->currentText(), QString("10"));
    QCOMPARE(search->Editor->cmbFontColor->currentText(), QString("Black"));
    QVERIFY(search->isMaximized());
}

void TestWordSearchWindows::headerAndKeyFormats() {
    WordSearchForm* search =
        compose({{"Apple", "a fruit"}, {"map", "shows the way"}}, {1, 2}, 1, true, "Fruit");
    QVERIFY(search);
    const QStringList sheet = dumpDocument(*search->Editor->QuizBox->document());
    const QStringList header = {
        "centre|{Courier New 10 B auto}",
        "centre|{Courier New 10 B auto}" + kNameLine,
        "centre|{Courier New 10 B auto}",
        "centre|{Times New Roman 18 B auto}Fruit",
        "centre|{Courier New 9.75 - auto}",
        "centre|{Courier New 9.75 BI auto}",
        "centre|{Courier New 9.75 BI auto}" + kDirections,
        "centre|{Courier New 9.75 BI auto}",
        "centre|{Courier New 9.75 BI auto}",
    };
    // The first line is only the line feed before the name line.
    QCOMPARE(sheet.mid(1, 8), header.mid(1));
    for (int r = 9; r < 9 + 20; ++r)
        QVERIFY2(sheet[r].startsWith("centre|{Courier New 12 - auto} "), qPrintable(sheet[r]));
    QCOMPARE(sheet[29], QString("left|{Courier New 10 BU auto}"));
    QCOMPARE(sheet[30], "left|{Courier New 10 BU auto}Word Bank:" + underscores(80));
    // "Apple" at offset 1 plus 20 blanks puts "map" at offset 26, the second bank column.
    QCOMPARE(sheet[31], "left|{Courier New 10 - auto} Apple" + QString(20, ' ') + "map");

    // The key: its heading in Times New Roman 12 pt bold, the grid in Courier New 12 pt, centred, the
    // words' letters bold.
    const QStringList key = dumpDocument(*search->Editor->AnswerBox->document());
    QCOMPARE(
        key.mid(1, 4),
        (QStringList{"centre|{Times New Roman 12 B auto}", "centre|{Times New Roman 12 B auto}Fruit",
                     "centre|{Times New Roman 12 B auto}Answer Key", "centre|{Times New Roman 12 B auto}"}));
    QCOMPARE(int(key.size()), 5 + 20 + 1);
    for (int r = 5; r < 25; ++r)
        QVERIFY2(key[r].startsWith("centre|{Courier New 12 "), qPrintable(key[r]));
    // Each letter of Apple and map stands in bold; the two never share a cell (A is not a).
    int boldLetters = 0;
    for (int r = 5; r < 25; ++r)
        for (const QString& piece : key[r].split("{Courier New 12 B auto}").mid(1))
            boldLetters += int(piece.section('{', 0, 0).remove(' ').size());
    QCOMPARE(boldLetters, 8);
    QCOMPARE(key.last(), QString("centre|{Courier New 12 - auto}"));
}

void TestWordSearchWindows::emptyHeading() {
    WordSearchForm* search = compose({{"cow", "gives milk"}}, {1}, 1, false, "");
    QVERIFY(search);
    QVERIFY(search->Editor->QuizBox->Text().startsWith(expectedHeader("")));
    // An empty centred line where the heading would stand.
    const QString line = dumpDocument(*search->Editor->QuizBox->document()).value(3);
    QVERIFY2(line.startsWith("centre|{") && line.endsWith("}") && line.count('{') == 1, qPrintable(line));
    // With an empty title the key starts with three line feeds before "Answer Key".
    QVERIFY(search->Editor->AnswerBox->Text().startsWith("\n\n\nAnswer Key\n\n"));
}

// Words 2, 5 and 9 of the list: the grid, the bank and the meanings use exactly those, in list order.
void TestWordSearchWindows::packsTheMarkedWords() {
    QList<QPair<QString, QString>> pairs;
    for (int i = 1; i <= 10; ++i)
        pairs << QPair<QString, QString>{QString("w%1x").arg(i), QString("m%1").arg(i)};
    // Marks positions 2, 5 and 9 and asks for a bank of meanings.
    WordSearchForm* search = compose(pairs, {2, 5, 9}, 2, false);
    QVERIFY(search);
    // The chosen words are packed in place into positions 1 to 3, each keeping its meaning.
    QCOMPARE(Module1.ListWords[1], QString("w2x"));
    QCOMPARE(Module1.ListWords[2], QString("w5x"));
    QCOMPARE(Module1.ListWords[3], QString("w9x"));
    QCOMPARE(Module1.ListMeanings[3], QString("m9"));
    // The entries after the packed ones, the marks and the count are left as they were.
    QCOMPARE(Module1.ListWords[4], QString("w4x"));
    QCOMPARE(Module1.ChosenFlags[5], std::int16_t(1));
    QCOMPARE(Module1.ListWordCount, std::int16_t(10));
    QVERIFY(
        search->Editor->QuizBox->Text().contains("\n 1)  m2\n 2)  m5\n 3)  m9\n" + underscores(90) + "\n"));
    QStringList placed;
    for (const SearchPlacement& place : search->SearchGrid.placements)
        placed << Module1.ListWords[place.word + 1];
    QCOMPARE(placed, (QStringList{"w2x", "w5x", "w9x"}));
}

// A word that is nothing but blanks never reaches the grid or the bank; the others lose their blanks.
void TestWordSearchWindows::wordsOfBlanksStayOut() {
    WordSearchForm* search =
        compose({{"ice cream", "cold"}, {"   ", "nothing"}, {"dog", "barks"}}, {1, 2, 3}, 2, false);
    QVERIFY(search);
    QCOMPARE(Module1.ListWords[1], QString("icecream"));
    // "ice cream" loses its blank. The all-blank word ends up empty in slot 2, and its meaning is
    // left out of the numbered bank.
    QCOMPARE(Module1.ListWords[2], QString());
    QVERIFY(search->Editor->QuizBox->Text().contains("\n 1)  cold\n 2)  barks\n" + underscores(90) + "\n"));
    QCOMPARE(int(search->SearchGrid.placements.size()), 2);
    // Going back unloads the form, and due events are processed so it is gone before the second
    // compose.
    search->Editor->Back->trigger();
    Waits::dueEvents();

    search = compose({{"ice cream", "cold"}, {"   ", "nothing"}, {"dog", "barks"}}, {1, 2, 3}, 1, false);
    QVERIFY(search);
    QVERIFY(
        search->Editor->QuizBox->Text().contains(" icecream" + QString(17, ' ') + "dog\n" + underscores(90)));
}

// A 17-letter word does not fit 10 x 10: the grid grows to 18 x 18 and the key is drawn at that size.
void TestWordSearchWindows::gridGrowsAndKeyFollows() {
    Module1.PuzzleAcross = 0;
    Module1.ProgramPath = folder->path();
    PuzzleSize* size = Forms::show<PuzzleSize>();
    QVERIFY(QTest::qWaitForWindowExposed(size, Waits::kDeadline));
    // Ten lower clicks on each bar take the request from 20 x 20 down to 10 x 10.
    for (int i = 0; i < 10; ++i) {
        clickArrow(size->VScrollx, false);
        clickArrow(size->VScrolly, false);
    }
    Module1.ListWords[1] = "abcdefghijklmnopq";
    Module1.ChosenFlags[1] = 1;
    Module1.ChosenWordCount = 1;
    Module1.WordBankMode = 1;
    clickButton(size, "Command1");
    WordSearchForm* search = Forms::find<WordSearchForm>();
    QVERIFY(search && search->isVisible());
    QCOMPARE(Module1.PuzzleAcross, std::int16_t(18));
    QCOMPARE(Module1.PuzzleDown, std::int16_t(18));
    const QString key = search->Editor->AnswerBox->Text();
    // 12 skips "Answer Key" and its two line feeds. The split then gives 18 rows plus the empty
    // piece after the last line feed.
    const QStringList keyRows = key.mid(key.indexOf("Answer Key\n\n") + 12).split('\n');
    QCOMPARE(int(keyRows.size()), 18 + 1);
    QCOMPARE(int(keyRows[0].size()), 36);
    const QString sheet = search->Editor->QuizBox->Text();
    // Only lines made entirely of 18 blank-and-capital pairs count, so the sheet's grid must also
    // be 18 x 18.
    QCOMPARE(int(sheet.count(QRegularExpression("^( [A-Z]){18}$", QRegularExpression::MultilineOption))), 18);
}

void TestWordSearchWindows::givesUpWithoutShowingTheWindow() {
    ShowWatcher watcher;
    QList<QPair<QString, QString>> pairs;
    RandomSource letters;
    // A fixed seed gives the same 75 words of 17 letters on every run.
    letters.setSeed(3);
    QList<int> marked;
    for (int i = 1; i <= 75; ++i) {
        QString word;
        for (int j = 0; j < 17; ++j)
            word += QChar(u'a' + letters.draw(26) - 1);
        pairs << QPair<QString, QString>{word, "m"};
        marked << i;
    }
    // The check runs while the message is up: the worksheet window must not be visible at that
    // moment.
    dialogs->expectMessage(kGiveUp, "Error!", [] {
        QVERIFY(!Forms::isLoaded<WordSearchForm>() || !Forms::find<WordSearchForm>()->isVisible());
    });
    WordSearchForm* search = compose(pairs, marked, 1, false);
    // compose returns null because no worksheet window is loaded after the failure.
    QVERIFY(!search);
    QVERIFY(!Forms::isLoaded<WordSearchForm>());
    QVERIFY(!Forms::isLoaded<PuzzleSize>());
    QCOMPARE(watcher.shown, 0);
    QVERIFY(onlyVisibleWindowIs(Forms::find<Title>()));
    // The main window's start-up ran again: the word arrays are empty.
    QCOMPARE(Module1.ListWords[1], QString());
    // The start-up that ran again leaves the size at 36 x 36.
    QCOMPARE(Module1.PuzzleAcross, std::int16_t(36));
    QCOMPARE(Module1.PuzzleDown, std::int16_t(36));
}

// The widest grid (36 columns, 72 characters at 12 pt) and the 90-character bank lines print on one line
// each, worksheet and key.
void TestWordSearchWindows::printedRowsDoNotWrap() {
    const QString longest = "abcdefghijklmnopq";
    // Four words of the longest length fill a bank row to 93 characters; a word too long for any grid
    // below 36 x 36 comes last, on a row of its own.
    WordSearchForm* search = compose({{longest, "m"},
                                      {"rstuvwxyzabcdefgh", "m"},
                                      {"ijklmnopqrstuvwxy", "m"},
                                      {"zyxwvutsrqponmlkj", "m"},
                                      {"abcdefghijklmnopqrstuvwxyzabcdefghi", "m"}},
                                     {1, 2, 3, 4, 5}, 1, false);
    QVERIFY(search);
    QCOMPARE(Module1.PuzzleAcross, std::int16_t(36));
    const QString sheetPdf = folder->filePath("sheet.pdf"), keyPdf = folder->filePath("key.pdf");
    // Expected in the order Print raises them: the sheet's printer, the key question, the key's
    // printer and the closing notice. Both printers write to PDF files.
    dialogs->expectPrinter(PrinterChoice{false}, sheetPdf);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectPrinter(PrinterChoice{false}, keyPdf);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(search, "Print");
    // The skip comes after Print, so the printing itself is still checked without pdftotext.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList sheet = pdfText(sheetPdf).split('\n');
    const QStringList key = pdfText(keyPdf).split('\n');
    // 36 letters separated by blanks on one line; the surrounding whitespace allows for
    // pdftotext's layout.
    const QRegularExpression sheetRow("^\\s*([A-Z] ){35}[A-Z]\\s*$");
    const QRegularExpression keyRow("^\\s*([a-z*] ){35}[a-z*]\\s*$");
    QCOMPARE(int(sheet.filter(sheetRow).size()), 36);
    QCOMPARE(int(key.filter(keyRow).size()), 36);
    QCOMPARE(int(sheet.filter(QRegularExpression("^Word Bank:_{80}\\s*$")).size()), 1);
    QCOMPARE(int(sheet.filter(QRegularExpression("^_{90}\\s*$")).size()), 1);
    // The second bank row holds its four words, the last one at offset 76.
    QCOMPARE(int(sheet.filter(QRegularExpression(" rstuvwxyzabcdefgh +ijklmnopqrstuvwxy +zyxwvutsrqponmlkj"))
                     .size()),
             1);
}

void TestWordSearchWindows::menusAndBackToMainScreen() {
    WordSearchForm* search = compose({{"cow", "gives milk"}}, {1}, 1, false);
    QVERIFY(search);
    WorksheetEditor* editor = search->Editor;
    QStringList go, help;
    for (QAction* a : editor->Go->actions())
        go << a->text();
    for (QAction* a : editor->Help->actions())
        help << a->text();
    QCOMPARE(go, (QStringList{"Back to Main Screen", "Quit"}));
    QCOMPARE(help, QStringList{"About this program"});
    // The toolbar captions in order.
    QCOMPARE(toolCaptions(search), (QStringList{"Print", "Clipart", "Save", "QuickWord", "Key", "Quit"}));
    editor->Back->trigger();
    // Due events are processed so the form is unloaded before it is checked.
    Waits::dueEvents();
    QVERIFY(!Forms::isLoaded<WordSearchForm>());
    QVERIFY(onlyVisibleWindowIs(Forms::find<Title>()));
}

QTEST_MAIN(TestWordSearchWindows)
#include "tst_wordsearchwindows.moc"
