// The scramble's hint question and the scramble, study sheet and riddle worksheet windows: what each
// composes into its documents with which fonts and styles, its toolbar and menus, its key view and save.
#include "DocumentDump.h"
#include "Driving.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/ScrambleOption1.h"
#include "activities/StudyGuideForm.h"
#include "app/AboutForm.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

using namespace Driving;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Five word and meaning pairs saved as the list "Animals". Picker row i is kAnimals[i], and
// Module1's word arrays are 1-based, so that pair sits at index i + 1. Every word has three
// letters, and "zzz" reads the same however it is shuffled.
const Pairs kAnimals = {{"owl", "hoots at night"},
                        {"bee", "makes honey"},
                        {"ant", "a tiny worker"},
                        {"cat", "says meow"},
                        {"zzz", "a sleeping sound"}};

// The name-and-date line that tops each sheet, where `blanks` is the gap between the two underline
// runs. For example, nameLine(5) is 4 + 29 + 5 + 4 + 15 = 57 characters and nameLine(36) is 88.
// The scramble and riddle use 5, the study sheet 36.
QString nameLine(int blanks) {
    return "Name" + QString(29, '_') + QString(blanks, ' ') + "Date" + QString(15, '_');
}

// Collects the toolbar's action texts in toolbar order, so a comparison checks both the captions
// and their order.
QStringList toolCaptionsOf(WorksheetEditor* editor) {
    QStringList captions;
    for (QAction* action : editor->Toolbar1->actions())
        captions << action->text();
    return captions;
}

} // namespace

// Each test starts from init's list file and Module1 state, then reaches its activity window
// through compose, as a teacher would.
class TestWordGameWindows : public WindowTestCase {
    Q_OBJECT
private:
    // The activity's window as the word picker hands it over: the list "Animals", the rows `marked` marked,
    // then "Done" with the random source seeded with `seed`.
    template <class T> T* compose(std::int16_t kind, const QList<int>& marked, std::uint64_t seed = 11);

private slots:
    void init();

    void hintQuestion_data();
    void hintQuestion();

    void scrambleComposes_data();
    void scrambleComposes();
    void scrambleFormats();
    void scrambleKeyViewAndAbout();

    void studySheetFormats();
    void studySheetToolbarAndSave();

    void riddleFormats();
    void riddleBackToMainScreen();
};

// The "worksheets" folder is made relative to the working directory. A folder left over from an
// earlier test makes mkdir fail harmlessly.
void TestWordGameWindows::init() {
    WindowTestCase::init();
    QDir().mkdir("worksheets");
    // The list file holds the single list "Animals". It is named in both ListFilePath and
    // CurrentListName, so the picker shows its five rows.
    folder->writeLines("TheLists.dat", listFileLines({{"Animals", kAnimals}}));
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = "Animals";
    // This title reappears as the sheets' heading, the answer key's heading and the riddle
    // editor's LineText.
    Module1.WorksheetTitle = "Animal Words";
    // An answer key is asked for in every test. The scramble and riddle keys are checked, and the
    // study sheet leaves its key box unwritten even so.
    Module1.AnswerKeyWanted = 1;
}

// The kind is set before the picker is shown, and that kind decides which window "Done" opens. The
// seed is set right before "Done", so the window's draws begin from a known state.
template <class T>
T* TestWordGameWindows::compose(std::int16_t kind, const QList<int>& marked, std::uint64_t seed) {
    Module1.ActivityKind = kind;
    PickWords* picker = Forms::show<PickWords>();
    // Rows are 0-based picker rows, clicked in the order given. The study sheet test clicks 3
    // before 1 to show that order does not matter.
    for (int row : marked)
        clickRow(picker->TheWords, row);
    RandomSource::global().setSeed(seed);
    clickButton(picker, "Command2");
    T* window = Forms::find<T>();
    // qFail records the failure but does not stop compose. The window, possibly null, is still
    // returned, and each caller's QVERIFY ends the test on null.
    if (!window || !window->isVisible() || Forms::isLoaded<PickWords>())
        QTest::qFail("the activity window did not take over from the word picker", __FILE__, __LINE__);
    return window;
}

// ---- The hint question

void TestWordGameWindows::hintQuestion_data() {
    // The hint flag starts opposite to what each button should leave, so a change or its absence
    // shows.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("hintBefore");
    QTest::addColumn<int>("hintAfter");
    QTest::addColumn<QString>("next");
    QTest::addRow("Yes") << "Command1" << 0 << 1 << "QuizOptions5";
    QTest::addRow("No") << "Command2" << 1 << 0 << "QuizOptions5";
    QTest::addRow("Go Back keeps the hint") << "Command3" << 1 << 1 << "ChooseList";
}

void TestWordGameWindows::hintQuestion() {
    QFETCH(QString, button);
    QFETCH(int, hintBefore);
    QFETCH(int, hintAfter);
    QFETCH(QString, next);
    // The question is shown as part of a scramble setup, with the hint preset from the row.
    Module1.ActivityKind = ActivityKindValue::Scramble;
    Module1.ScrambleHint = std::int16_t(hintBefore);
    ScrambleOption1* question = Forms::show<ScrambleOption1>();
    QCOMPARE(question->windowTitle(), QString("Activity Setup"));
    QCOMPARE(control<QLabel>(question, "Label1")->text(), QString("Give the word meaning as a hint?"));
    QCOMPARE(control<QPushButton>(question, "Command1")->text(), QString("Yes"));
    QCOMPARE(control<QPushButton>(question, "Command2")->text(), QString("No"));
    QCOMPARE(control<QPushButton>(question, "Command3")->text(), QString("Go Back"));
    clickButton(question, button);
    QCOMPARE(Module1.ScrambleHint, std::int16_t(hintAfter));
    QCOMPARE(visibleWindows(), QStringList{next});
    QVERIFY(!Forms::isLoaded<ScrambleOption1>());
    // QuizOptions5 arrives with the list name and " Scramble" prefilled as the worksheet name.
    if (next == "QuizOptions5")
        QCOMPARE(control<QLineEdit>(Forms::find<QuizOptions5>(), "Text1")->text(),
                 QString("Animals Scramble"));
}

// ---- Scramble

void TestWordGameWindows::scrambleComposes_data() {
    QTest::addColumn<int>("hint");
    QTest::addRow("no hints") << 0;
    QTest::addRow("hints") << 1;
}

void TestWordGameWindows::scrambleComposes() {
    QFETCH(int, hint);
    Module1.ScrambleHint = std::int16_t(hint);
    // Rows 0, 2 and 3 are owl, ant and cat.
    const QList<int> marked = {0, 2, 3};
    Scramble* scramble = compose<Scramble>(ActivityKindValue::Scramble, marked, 21);
    QVERIFY(scramble);
    // The title is compared exactly as the window spells it.
    QCOMPARE(scramble->windowTitle(), QString("Scamble Worksheet"));
    QVERIFY(scramble->isMaximized());
    WorksheetEditor* editor = scramble->Editor;
    // Scramble lines are 70 wide, the riddle's 90.
    QCOMPARE(editor->LineWidth, std::int16_t(70));

    // The same body and key as the generator gives for these marks, after the header.
    ScrambleSheet expected;
    // Mirrors Module1 into a ScrambleSheet, with 1-based arrays and marks at row + 1. Here that
    // sets flags 1, 3 and 4.
    for (int i = 0; i < int(kAnimals.size()); ++i) {
        expected.listWords[i + 1] = kAnimals[i].first;
        expected.listMeanings[i + 1] = kAnimals[i].second;
    }
    expected.listWordCount = int(kAnimals.size());
    for (int row : marked)
        expected.chosenFlags[row + 1] = 1;
    expected.chosenWordCount = int(marked.size());
    expected.worksheetTitle = "Animal Words";
    expected.scrambleHint = hint;
    RandomSource::global().setSeed(21);
    const StyledText body = WriteScrambledWords(expected, RandomSource::global());
    // The leading "\n" makes an empty first paragraph. That is why every format dump below drops
    // its first entry with mid(1).
    const QString header =
        "\n" + nameLine(5) + "\n\nAnimal Words\n\n\nDirections: Unscramble each vocabulary word.\n\n\n";
    // The worksheet is exactly the header followed by the generated body, and the key is exactly
    // the generated key with no header.
    QCOMPARE(editor->QuizBox->Text(), header + plainText(body));
    QCOMPARE(editor->AnswerBox->Text(), plainText(WriteAnswerKey(expected)));
    // There is one "Hint: " per marked word, so 3 with hints and 0 without.
    QCOMPARE(plainText(body).count("Hint: "), hint ? 3 : 0);
    // WriteScrambledWords fills order, flags, count and pendingWord into `expected`. The window
    // must leave Module1 the same.
    QVERIFY(Module1.WorksheetOrder == expected.worksheetOrder);
    QVERIFY(Module1.ChosenFlags == expected.chosenFlags);
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(3));
    QCOMPARE(Module1.PendingWord, expected.pendingWord);
}

void TestWordGameWindows::scrambleFormats() {
    Module1.ScrambleHint = 1;
    // Only "zzz" is marked, so its scrambled form is "zzz" whatever the default seed 11 draws, and
    // the expected lines stay fixed.
    Scramble* scramble = compose<Scramble>(ActivityKindValue::Scramble, {4});
    QVERIFY(scramble);
    // Each entry is a paragraph's alignment, then text runs each preceded by its format in braces.
    // Empty paragraphs keep the format of the text before them.
    const QStringList expectedSheet = {
        "centre|{Times New Roman 10 - auto}" + nameLine(5),
        "centre|{Times New Roman 10 - auto}",
        "centre|{Times New Roman 18 B auto}Animal Words",
        "centre|{Times New Roman 18 B auto}",
        "centre|{Times New Roman 12 BI auto}",
        "centre|{Times New Roman 12 BI auto}Directions: Unscramble each vocabulary word.",
        "centre|{Times New Roman 12 BI auto}",
        "centre|{Times New Roman 12 BI auto}",
        "left|{Times New Roman 12 - auto}_______________ 1) {Times New Roman 14 - auto}zzz",
        "left|{Times New Roman 12 I auto}     Hint: a sleeping sound",
        "left|{Times New Roman 12 I auto}",
        "left|{Times New Roman 12 I auto}",
    };
    QCOMPARE(dumpDocument(*scramble->Editor->QuizBox->document()).mid(1), expectedSheet);
    const QStringList expectedKey = {
        "centre|{Times New Roman 16 - auto}Animal Words",
        "centre|{Times New Roman 14 U auto}Answer Key",
        "centre|{Times New Roman 14 U auto}",
        "left|{Times New Roman 12 - auto} 1)  zzz",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto}",
    };
    QCOMPARE(dumpDocument(*scramble->Editor->AnswerBox->document()).mid(1), expectedKey);
    // The combos show the name line's font and size, 10-point Times New Roman, not the larger body
    // type.
    QCOMPARE(scramble->Editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(scramble->Editor->cmbFontSize->currentText(), QString("10"));
}

void TestWordGameWindows::scrambleKeyViewAndAbout() {
    Scramble* scramble = compose<Scramble>(ActivityKindValue::Scramble, {0, 1});
    QVERIFY(scramble);
    WorksheetEditor* editor = scramble->Editor;
    // The scramble has six tools, one more than the study sheet: "Key".
    QCOMPARE(toolCaptionsOf(editor), (QStringList{"Print", "Clipart", "Save", "QuickWord", "Key", "Quit"}));
    // "Key" swaps in the answer box and renames the same view tool to "Worksheet", and clicking
    // "Worksheet" swaps back.
    clickTool(scramble, "Key");
    QVERIFY(editor->AnswerBox->isVisible());
    QVERIFY(!editor->QuizBox->isVisible());
    QCOMPARE(editor->viewButton()->text(), QString("Worksheet"));
    clickTool(scramble, "Worksheet");
    QVERIFY(editor->QuizBox->isVisible());

    // "About this program" has no action of its own here.
    QCOMPARE(editor->About->text(), QString("About this program"));
    editor->About->trigger();
    QVERIFY(!Forms::isLoaded<AboutForm>());
    // Back unloads the scramble and leaves only the title screen visible.
    editor->Back->trigger();
    QVERIFY(!Forms::isLoaded<Scramble>());
    QCOMPARE(visibleWindows(), QStringList{"Title"});
}

// ---- Study sheet

void TestWordGameWindows::studySheetFormats() {
    Module1.ChosenFlags[9] = 1; // past the list: not the study sheet's business
    // Bee and cat, rows 1 and 3, are listed in list order whatever the click order.
    StudyGuideForm* study = compose<StudyGuideForm>(ActivityKindValue::StudySheet, {3, 1});
    QVERIFY(study);
    QCOMPARE(study->windowTitle(), QString("Study Guide"));
    // The study sheet's wider gap of 36 spaces between Name and Date.
    const QStringList expected = {
        "centre|{Times New Roman 10 - auto}" + nameLine(36),
        "centre|{Times New Roman 10 - auto}",
        "centre|{Times New Roman 18 B auto}Animal Words",
        "left|{Times New Roman 18 B auto}",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto} 1)  {Times New Roman 12 BU auto}bee:{Times New Roman 12 - auto}  "
        "makes honey",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto} 2)  {Times New Roman 12 BU auto}cat:{Times New Roman 12 - auto}  "
        "says meow",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto}",
    };
    QCOMPARE(dumpDocument(*study->Editor->QuizBox->document()).mid(1), expected);
    // The marked words now stand first in the word arrays; the marks and counts stay.
    QCOMPARE(Module1.ListWords[1], QString("bee"));
    QCOMPARE(Module1.ListMeanings[1], QString("makes honey"));
    QCOMPARE(Module1.ListWords[2], QString("cat"));
    QCOMPARE(Module1.ListWords[3], QString("ant"));
    QCOMPARE(Module1.ListWordCount, std::int16_t(5));
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(2));
    // Rows 1 and 3 keep their marks at indices 2 and 4, even though their words moved.
    QCOMPARE(Module1.ChosenFlags[2], std::int16_t(1));
    QCOMPARE(Module1.ChosenFlags[4], std::int16_t(1));
    // The answer document is never written.
    QCOMPARE(study->Editor->AnswerBox->Text(), QString("RichTextBox1"));
    QVERIFY(!study->Editor->AnswerBox->isVisible());
}

void TestWordGameWindows::studySheetToolbarAndSave() {
    // Marks owl alone.
    StudyGuideForm* study = compose<StudyGuideForm>(ActivityKindValue::StudySheet, {0});
    QVERIFY(study);
    QCOMPARE(toolCaptionsOf(study->Editor), (QStringList{"Print", "Clipart", "Save", "QuickWord", "Quit"}));
    // The About caption is capitalised differently from the scramble's.
    QCOMPARE(study->Editor->About->text(), QString("About This Program"));
    // Both dialogs are queued before Save, since they come up during the click: the name prompt
    // answered "Owls", then the report.
    dialogs->expectInput("Owls", "What would you like to call this file?", "Name Saved File");
    dialogs->expectMessage("This Study Sheet has been saved in the \"worksheets\" folder of your Tavrelo "
                           "directory as \"Owls.rtf\" . ",
                           "Export Successful");
    clickTool(study, "Save");
    QVERIFY(QFile::exists(folder->filePath("worksheets/Owls.rtf")));
    // No answer key file is written for a study sheet, though AnswerKeyWanted is 1.
    QVERIFY(!QFile::exists(folder->filePath("worksheets/Owls(Answer Key).rtf")));
    // The name typed at the prompt becomes the worksheet title.
    QCOMPARE(Module1.WorksheetTitle, QString("Owls"));
}

// ---- Riddle worksheet

void TestWordGameWindows::riddleFormats() {
    // The picker's seed 11 makes the sheet of the generator test: owl, cat, bee, with t, e, e numbered.
    Module1.ChosenRiddle = "What is the tea like?";
    // "teee" spells out as (1)(2)(3)(2): the fourth e reuses number 2. "Q", which no chosen word
    // holds, stands as itself in bold on the answer line.
    Module1.ChosenAnswer = "teee Q";
    RiddleForm* riddle = compose<RiddleForm>(ActivityKindValue::RiddleWorksheet, {0, 1, 3});
    QVERIFY(riddle);
    QCOMPARE(riddle->windowTitle(), QString("Riddle Worksheet"));
    // The riddle sheet is 90 wide and carries its title in LineText.
    QCOMPARE(riddle->Editor->LineWidth, std::int16_t(90));
    QCOMPARE(riddle->Editor->LineText, QString("Animal Words"));
    // The word rows are set in Courier so the number line lines up under the letter blanks.
    const QString courier = "{Courier New 10 - auto}";
    // There are 10 spaces, then one 4-character slot per letter. Cat's t is slot 3, at column 10 +
    // 8 = 18, and bee's e's are slots 2 and 3, at column 14. Owl has no numbered letter, so its
    // line is 22 blank characters.
    const QString rows = QString(10, ' ') + " __  __  __ ";
    const QStringList expectedSheet = {
        "centre|{Courier New 10 B auto}" + nameLine(5),
        "centre|{Courier New 10 B auto}",
        "centre|{Times New Roman 18 B auto}Animal Words",
        "left|{Times New Roman 18 B auto}",
        "left|{Times New Roman 10 BI auto}",
        "left|{Times New Roman 10 BI auto}Directions: Fill in the word that matches each definition, then "
        "use "
        "the numbered letters to solve the riddle below.",
        "left|{Times New Roman 10 BI auto}",
        "left|{Times New Roman 10 BI auto}",
        "left|{Times New Roman 12 U auto}Riddle: What is the tea like?",
        "left|{Times New Roman 12 U auto}",
        "left|{Times New Roman 12 U auto}",
        "left|" + courier + " 1)   hoots at night",
        "left|" + courier,
        "left|" + courier + rows,
        "left|" + courier + QString(22, ' '),
        "left|" + courier,
        "left|" + courier + " 2)   says meow",
        "left|" + courier,
        "left|" + courier + rows,
        "left|" + courier + QString(18, ' ') + "(1) ",
        "left|" + courier,
        "left|" + courier + " 3)   makes honey",
        "left|" + courier,
        "left|" + courier + rows,
        "left|" + courier + QString(14, ' ') + "(2) (3) ",
        "left|" + courier,
        "left|" + courier + "The Answer:",
        "left|" + courier,
        "left|" + courier + "(1)(2)(3)(2){Courier New 10 B auto} Q",
    };
    QCOMPARE(dumpDocument(*riddle->Editor->QuizBox->document()).mid(1), expectedSheet);
    const QStringList expectedKey = {
        "centre|{Times New Roman 16 - auto}Animal Words",
        "centre|{Times New Roman 14 U auto}Answer Key",
        "centre|{Times New Roman 14 U auto}",
        "left|{Times New Roman 12 - auto}Riddle: What is the tea like?",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto} 1)  owl",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto} 2)  cat",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto} 3)  bee",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 14 U auto}Answer: teee Q",
    };
    QCOMPARE(dumpDocument(*riddle->Editor->AnswerBox->document()).mid(1), expectedKey);
    // WorksheetOrder maps each sheet item to its list index: item 1 is owl (1), item 2 cat (4),
    // item 3 bee (2). This matches the key.
    QCOMPARE(Module1.WorksheetOrder[1], std::int16_t(1));
    QCOMPARE(Module1.WorksheetOrder[2], std::int16_t(4));
    QCOMPARE(Module1.WorksheetOrder[3], std::int16_t(2));
    // Unlike the study sheet, the riddle clears the marks of the words it used.
    QCOMPARE(Module1.ChosenFlags[1] + Module1.ChosenFlags[2] + Module1.ChosenFlags[4], 0);
    // The lists show the first character's format: the name line's.
    QCOMPARE(riddle->Editor->cmbFontName->currentText(), QString("Courier New"));
    QCOMPARE(riddle->Editor->cmbFontSize->currentText(), QString("10"));
}

void TestWordGameWindows::riddleBackToMainScreen() {
    // A one-word riddle answer is enough here, as no document is checked.
    Module1.ChosenAnswer = "hat";
    RiddleForm* riddle = compose<RiddleForm>(ActivityKindValue::RiddleWorksheet, {0});
    QVERIFY(riddle);
    QCOMPARE(toolCaptionsOf(riddle->Editor),
             (QStringList{"Print", "Clipart", "Save", "QuickWord", "Key", "Quit"}));
    // Here About does open the About window, unlike the scramble's. It is unloaded before Back so
    // the title screen is left alone.
    riddle->Editor->About->trigger();
    QVERIFY(Forms::isLoaded<AboutForm>());
    Forms::unload<AboutForm>();
    riddle->Editor->Back->trigger();
    QVERIFY(!Forms::isLoaded<RiddleForm>());
    QCOMPARE(visibleWindows(), QStringList{"Title"});
    // Leaving through Back empties the word arrays.
    QCOMPARE(Module1.ListWords[1], QString());
}

QTEST_MAIN(TestWordGameWindows)
#include "tst_wordgamewindows.moc"
