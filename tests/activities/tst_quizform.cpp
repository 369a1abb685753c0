// The quiz window: the header, body and key it composes for each format, the formats of the header, an
// empty heading, the alphabet of the alphabetize key, its menus, the lists it refuses, reopening saved
// worksheets (also damaged or vanished ones, and a new quiz or worksheet started while one is open), and the
// names its prints go by.
#include "DocumentDump.h"
#include "ListFileLines.h"
#include "PdfFiles.h"
#include "PrivateCups.h"
#include "QuizRoad.h"
#include "activities/QuizGenerators.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QPrinter>

using namespace QuizRoad;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Seven pairs. Marks name zero-based rows, so marks {0, 2} are cow and pig.
const Pairs kAnimals = {
    {"cow", "gives milk"},      {"hen", "lays eggs"},          {"pig", "likes mud"},
    {"goat", "eats anything"},  {"horse", "pulls the plough"}, {"sheep", "gives wool"},
    {"duck", "swims on ponds"},
};

const QString kChooseWord = "Directions: Choose the word that best matches the meaning.";
const QString kMatching = "Directions: Write the number of each word beside the meaning it best matches.";
const QString kFillIn = "Directions: Fill in the word that best matches the meaning provided.";
const QString kWordBank =
    "Directions: Using the words provided, fill in each blank with the most appropriate answer.";
const QString kChooseMeaning = "Directions: Choose the meaning that best matches the word.";
const QString kAlphabetize = "Directions: Put the words below in alphabetical order.";

// Refusal shown when a choose-the-word list has fewer than five different words.
const QString kTooFewWords = "There are not enough different words on this list for this multiple choice "
                             "quiz. It needs at least five different words. Please choose a longer list or "
                             "another type of quiz.";
// Refusal shown when a choose-the-meaning list has fewer than five different meanings.
const QString kTooFewMeanings = "There are not enough different meanings on this list for this multiple "
                                "choice quiz. It needs at least five different meanings. Please choose a "
                                "longer list or another type of quiz.";

// The same seed is set before composing and before building the expected sheet, so both shuffle
// alike.
const int kSeed = 4711;

void clickRowAt(QListWidget* list, int row) {
    QVERIFY(list && row < list->count());
    // Scrolls first so the row's rectangle is on screen, then clicks its centre.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A small worksheet saved as the editor saves one.
void saveWorksheet(const QString& path, const QString& text) {
    // One run in Times New Roman 14 bold. The reopening test checks that this style comes back.
    RichTextDocument doc;
    TextStyle style;
    style.fontName = "Times New Roman";
    style.fontSize = 14;
    style.bold = true;
    doc.SetText(QString());
    doc.AppendStyledText(StyledRun{text, style});
    QVERIFY(doc.SaveFile(path));
}

bool onlyVisibleWindowIs(QWidget* window) {
    // Any other visible top-level window makes the answer false, and a null or hidden `window`
    // does too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != window)
            return false;
    return window && window->isVisible();
}

} // namespace

class TestQuizForm : public WindowTestCase {
    Q_OBJECT
private:
    // The quiz as the word picker hands it over: the list "Animals" (or `pairs`), the rows `marked`
    // marked, then "Done" with the random source seeded with kSeed.
    QuizForm* compose(std::int16_t kind, std::int16_t format, const QString& heading,
                      const QList<int>& marked, const Pairs& pairs = kAnimals);
    // Opens `fileName` of the worksheets folder from the main window, as the teacher does.
    QuizForm* reopen(const QString& fileName);

    // A printing system of the test's own, with one queue; empty when it runs, else why not.
    PrivateCups cups_;
    // Set once in initTestCase. The queue rows fail with this text instead of printing.
    QString cupsProblem_;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void composesEachFormat_data();
    void composesEachFormat();
    void headerAndKeyFormats();
    void emptyHeading();
    void tooFewChoicesAreRefused_data();
    void tooFewChoicesAreRefused();
    void alphabetizeKeyFollowsTheAlphabet_data();
    void alphabetizeKeyFollowsTheAlphabet();

    void threeHundredItems_data();
    void threeHundredItems();

    void backToMainScreen();
    void backToQuizOptionsLeadsToANewQuiz();
    void backToQuizOptionsIsOffWithoutAFormatStep_data();
    void backToQuizOptionsIsOffWithoutAFormatStep();

    void reopensASavedFile_data();
    void reopensASavedFile();
    void unreadableSavedFile_data();
    void unreadableSavedFile();
    void newQuizWhileAReopenedWorksheetIsOpen();
    void anotherSavedWorksheetWhileOneIsOpen();
    void reopenedWorksheetKeepsItsFileWhenANewActivityStarts();

    void printsAreTitledAfterTheWorksheet_data();
    void printsAreTitledAfterTheWorksheet();
};

void TestQuizForm::initTestCase() {
    // Before any printer is looked at: Qt's printer support asks the printing system named then.
    cupsProblem_ = cups_.start();
}

void TestQuizForm::init() {
    WindowTestCase::init();
    // A worksheets folder in the current directory, made for each test.
    QDir().mkdir("worksheets");
}

void TestQuizForm::cleanup() {
    // Undoes the default locale that the alphabetize test sets, so later tests sort as the system
    // does.
    QLocale::setDefault(QLocale::system());
    WindowTestCase::cleanup();
}

QuizForm* TestQuizForm::compose(std::int16_t kind, std::int16_t format, const QString& heading,
                                const QList<int>& marked, const Pairs& pairs) {
    // Sets up the state that the list chooser, format step and heading step would have left, then
    // shows the picker directly. It returns null when the picker refuses the list.
    folder->writeLines("TheLists.dat", listFileLines({{"Animals", pairs}}));
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = "Animals";
    Module1.ActivityKind = kind;
    Module1.QuizFormat = format;
    Module1.WorksheetTitle = heading;
    Module1.AnswerKeyWanted = 1;
    PickWords* picker = Forms::show<PickWords>();
    for (int row : marked)
        clickRowAt(picker->TheWords, row);
    // Seeded right before Done, since the shuffle happens when Done is clicked.
    RandomSource::global().setSeed(kSeed);
    QTest::mouseClick(picker->Command2, Qt::LeftButton);
    return Forms::find<QuizForm>();
}

QuizForm* TestQuizForm::reopen(const QString& fileName) {
    // Opening goes through the main window, so it is shown if not already loaded.
    if (!Forms::isLoaded<Title>())
        Forms::show<Title>();
    openSaved(fileName);
    return Forms::find<QuizForm>();
}

// --- Composing

void TestQuizForm::composesEachFormat_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("directions");
    QTest::addRow("1 choose the word") << 3 << 1 << kChooseWord;
    QTest::addRow("2 matching") << 3 << 2 << kMatching;
    QTest::addRow("3 fill-in") << 3 << 3 << kFillIn;
    QTest::addRow("4 word bank") << 3 << 4 << kWordBank;
    QTest::addRow("5 choose the meaning") << 3 << 5 << kChooseMeaning;
    QTest::addRow("6 alphabetize") << 98 << 6 << kAlphabetize;
    QTest::addRow("no format: no directions, no body") << 3 << 0 << "";
}

void TestQuizForm::composesEachFormat() {
    QFETCH(int, kind);
    QFETCH(int, format);
    QFETCH(QString, directions);
    // Marks cow, pig, goat, sheep and duck.
    const QList<int> marked = {0, 2, 3, 5, 6};
    QuizForm* quiz = compose(std::int16_t(kind), std::int16_t(format), "Animals Test", marked);
    QVERIFY(quiz && quiz->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QCOMPARE(quiz->windowTitle(), QString("Quiz Form"));
    QVERIFY(quiz->isMaximized());
    WorksheetEditor* editor = quiz->Editor;
    QCOMPARE(editor->LineWidth, std::int16_t(70));
    QVERIFY(tool(editor, "Key")->isEnabled());
    // Only the quiz kind (3) can go back to a format step; alphabetize (98) cannot.
    QCOMPARE(editor->QZBack->isEnabled(), kind == ActivityKindValue::Quiz);

    // The same sheet and key as the generator gives for these marks, the header before the body.
    QuizSheet expected;
    // The generator's arrays count from 1, so list row i goes to slot i + 1.
    for (int i = 0; i < int(kAnimals.size()); ++i) {
        expected.listWords[i + 1] = kAnimals[i].first;
        expected.listMeanings[i + 1] = kAnimals[i].second;
    }
    expected.listWordCount = int(kAnimals.size());
    for (int row : marked)
        expected.chosenFlags[row + 1] = 1;
    expected.chosenWordCount = int(marked.size());
    expected.lineWidth = 70;
    expected.worksheetTitle = "Animals Test";
    expected.quizFormat = format;
    // Reseeding gives WriteQuizBody the same random draws the window got when composing.
    RandomSource::global().setSeed(kSeed);
    const StyledText body = WriteQuizBody(expected, RandomSource::global());
    const StyledText key = WriteAnswerKey(expected);
    QCOMPARE(editor->QuizBox->Text(), expectedHeader("Animals Test", directions) + plainText(body));
    QCOMPARE(editor->AnswerBox->Text(), plainText(key));
    QVERIFY(Module1.ChosenFlags == expected.chosenFlags);
    QVERIFY(Module1.WorksheetOrder == expected.worksheetOrder);
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(5));
    // With a format, composing clears every chosen flag. With format 0 this check is skipped.
    if (format != 0)
        QVERIFY(std::all_of(Module1.ChosenFlags.begin(), Module1.ChosenFlags.end(),
                            [](std::int16_t flag) { return flag == 0; }));
}

void TestQuizForm::headerAndKeyFormats() {
    // FillIn with only row 1 marked, so the single item is hen's meaning.
    QuizForm* quiz = compose(ActivityKindValue::Quiz, QuizFormatValue::FillIn, "Animals Test", {1});
    QVERIFY(quiz);
    // Each paragraph is dumped as alignment, then font, size, style and colour in braces, then the
    // text.
    const QStringList sheet = dumpDocument(*quiz->Editor->QuizBox->document());
    // From the name line on; the first line is only the line feed before it.
    const QStringList expectedSheet = {
        "centre|{Times New Roman 10 - auto}" + kNameLine,
        "centre|{Times New Roman 10 - auto}",
        "centre|{Times New Roman 18 B auto}Animals Test",
        "centre|{Times New Roman 18 B auto}",
        "centre|{Times New Roman 12 BI auto}" + kFillIn,
        "centre|{Times New Roman 12 BI auto}",
        "centre|{Times New Roman 12 BI auto}",
        "left|{Times New Roman 12 - auto} 1)  ______________ -- lays eggs",
        "left|{Times New Roman 12 - auto}",
        "left|{Times New Roman 12 - auto}",
    };
    QCOMPARE(sheet.mid(1), expectedSheet);
    // The key in the answer box's own Times New Roman.
    const QStringList expectedKey = {
        "centre|{Times New Roman 16 - auto}Animals Test",
        "centre|{Times New Roman 14 U auto}Answer Key",
        "centre|{Times New Roman 14 U auto}",
        "left|{Times New Roman 14 - auto} 1)  hen",
        "left|{Times New Roman 14 - auto}",
        "left|{Times New Roman 14 - auto}",
    };
    QCOMPARE(dumpDocument(*quiz->Editor->AnswerBox->document()).mid(1), expectedKey);
    // The lists show the first character's font, as every worksheet window does.
    QCOMPARE(quiz->Editor->cmbFontName->currentText(), QString("Times New Roman"));
    // The font lists show the name line's 10 point Times New Roman.
    QCOMPARE(quiz->Editor->cmbFontSize->currentText(), QString("10"));
}

void TestQuizForm::emptyHeading() {
    // Alphabetize with an empty heading and cow and hen marked.
    QuizForm* quiz = compose(ActivityKindValue::Alphabetize, QuizFormatValue::Alphabetize, "", {0, 1});
    QVERIFY(quiz);
    QVERIFY(quiz->Editor->QuizBox->Text().startsWith(expectedHeader("", kAlphabetize)));
    // The heading paragraph is still there, just empty, at the same index.
    QCOMPARE(dumpDocument(*quiz->Editor->QuizBox->document()).value(3),
             QString("centre|{Times New Roman 18 B auto}"));
    // Two line feeds: the one before the heading and the empty heading's own.
    QVERIFY(quiz->Editor->AnswerBox->Text().startsWith("\n\nAnswer Key\n\n"));
    QCOMPARE(dumpDocument(*quiz->Editor->AnswerBox->document()).value(1),
             QString("centre|{Times New Roman 16 - auto}"));
}

void TestQuizForm::tooFewChoicesAreRefused_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("refusal"); // empty: the quiz is made
    const Pairs fourWords = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    // Six entries but only four different words, so the refusal counts different words, not
    // entries.
    const Pairs fourWordsRepeated = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"a", "5"}, {"b", "6"}};
    const Pairs fiveWordsOneMeaning = {{"a", "x"}, {"b", "x"}, {"c", "x"}, {"d", "x"}, {"e", "x"}};
    // Words that differ only in case count as different, so five are enough.
    const Pairs fiveByCase = {{"a", "1"}, {"A", "2"}, {"b", "3"}, {"B", "4"}, {"c", "5"}};
    const Pairs fourMeanings = {{"a", "x"}, {"b", "y"}, {"c", "z"}, {"d", "w"}, {"e", "x"}, {"f", "y"}};
    const Pairs fiveMeaningsOneWord = {{"a", "1"}, {"a", "2"}, {"a", "3"}, {"a", "4"}, {"a", "5"}};
    QTest::addRow("1: four words") << 3 << 1 << fourWords << kTooFewWords;
    QTest::addRow("1: six entries, four different words") << 3 << 1 << fourWordsRepeated << kTooFewWords;
    QTest::addRow("1: five words, one meaning") << 3 << 1 << fiveWordsOneMeaning << "";
    QTest::addRow("1: five words differing in case") << 3 << 1 << fiveByCase << "";
    QTest::addRow("5: four different meanings") << 3 << 5 << fourMeanings << kTooFewMeanings;
    QTest::addRow("5: five meanings, one word") << 3 << 5 << fiveMeaningsOneWord << "";
    // The same list that passes format 1 fails format 5, since format 5 counts meanings.
    QTest::addRow("5: five words, one meaning") << 3 << 5 << fiveWordsOneMeaning << kTooFewMeanings;
    // Matching and alphabetize are made even from one or two words.
    QTest::addRow("2: two words") << 3 << 2 << Pairs{{"a", "1"}, {"b", "2"}} << "";
    QTest::addRow("6: one word") << 98 << 6 << Pairs{{"a", "1"}} << "";
}

void TestQuizForm::tooFewChoicesAreRefused() {
    QFETCH(int, kind);
    QFETCH(int, format);
    QFETCH(Pairs, pairs);
    QFETCH(QString, refusal);
    if (!refusal.isEmpty())
        dialogs->expectMessage(refusal, "Oops!");
    // Only row 0 is marked. The refusal comes at Done regardless of what is marked.
    QuizForm* quiz = compose(std::int16_t(kind), std::int16_t(format), "Letters", {0}, pairs);
    QVERIFY(!Forms::isLoaded<PickWords>());
    if (refusal.isEmpty()) {
        QVERIFY(quiz && quiz->isVisible());
        // The accepted quiz has cleared the flag of row 0, as composing does.
        QCOMPARE(Module1.ChosenFlags[1], std::int16_t(0));
        return;
    }
    // Nothing composed; the main window is back (its start-up ran again) and usable.
    QVERIFY(!quiz);
    QVERIFY(!Forms::isLoaded<QuizForm>());
    Title* title = Forms::find<Title>();
    QVERIFY(onlyVisibleWindowIs(title));
    // The start-up run by the return to the main window emptied the word arrays.
    QCOMPARE(Module1.ListWords[1], QString());
    // Opening the list chooser proves the main window still responds.
    clickButton(title, "Command1_3");
    QVERIFY(Forms::find<ChooseList>() && Forms::find<ChooseList>()->isVisible());
}

// Accented words among plain ones, each marked: the key lists them as the teacher's alphabet has them.
void TestQuizForm::alphabetizeKeyFollowsTheAlphabet_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("expected");
    // No language set (a bare session, a service): accented letters stand with their base letter.
    QTest::addRow("no language set") << QLocale::c()
                                     << QStringList{"árbol", "Ärger", "éxito", "über", "Zorro"};
    // Swedish has an alphabet of its own: "ä" follows "z", "ü" stands with "y".
    QTest::addRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden)
                             << QStringList{"árbol", "éxito", "über", "Zorro", "Ärger"};
}

void TestQuizForm::alphabetizeKeyFollowsTheAlphabet() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, expected);
    // The default locale decides the order of the alphabetize key.
    QLocale::setDefault(locale);
    const Pairs words = {
        {"Zorro", "fox"}, {"über", "over"}, {"éxito", "success"}, {"árbol", "tree"}, {"Ärger", "trouble"}};
    QuizForm* quiz = compose(ActivityKindValue::Alphabetize, QuizFormatValue::Alphabetize, "Words",
                             {0, 1, 2, 3, 4}, words);
    QVERIFY(quiz && quiz->isVisible());
    QString expectedKey = expectedKeyHeading("Words");
    // Each key line is " j)  word" followed by a blank line, after the key heading.
    for (int j = 1; j <= int(expected.size()); ++j)
        expectedKey += QString(" %1)  %2\n\n").arg(j).arg(expected[j - 1]);
    QCOMPARE(quiz->Editor->AnswerBox->Text(), expectedKey);
}

// --- Menus

void TestQuizForm::threeHundredItems_data() {
    QTest::addColumn<QString>("activityButton");
    QTest::addColumn<QString>("formatButton");
    QTest::addColumn<QString>("directions");
    // Choose the word needs the format step with "MC". Alphabetize goes from Command4 straight on,
    // with no format button.
    QTest::addRow("choose the word") << "Command1_3"
                                     << "MC" << kChooseWord;
    QTest::addRow("alphabetize") << "Command4"
                                 << "" << kAlphabetize;
}

// The most a list can give: 300 words, all marked with "Choose All", composed by the window itself.
void TestQuizForm::threeHundredItems() {
    QFETCH(QString, activityButton);
    QFETCH(QString, formatButton);
    QFETCH(QString, directions);
    const ListContent list = numberedList("Big List", 300);
    folder->writeLines("TheLists.dat", listFileLines({list}));
    // The helper reports its own failures. The early return stops this test from going on without
    // a picker.
    driveToPicker(activityButton, "Big List", formatButton);
    if (QTest::currentTestFailed())
        return;
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    // Marks every row, which the count of 300 below confirms.
    clickButton(picker, "ChooseRandom");
    clickButton(picker, "Command2");

    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(300));
    QStringList words;
    // Maps each meaning back to its word, so the key of the choose-the-word quiz can be checked
    // item by item.
    QMap<QString, QString> wordOfMeaning;
    for (const auto& [word, meaning] : list.pairs) {
        words << word;
        wordOfMeaning[meaning] = word;
    }
    // The heading is whatever the heading step left in the state.
    const QString header = expectedHeader(Module1.WorksheetTitle, directions);
    const QString sheet = quiz->Editor->QuizBox->Text();
    QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(300)));
    const QString keyHeading = expectedKeyHeading(Module1.WorksheetTitle);
    const QString key = quiz->Editor->AnswerBox->Text();
    QVERIFY2(key.startsWith(keyHeading), qPrintable(key.left(300)));
    // An empty format button means the alphabetize road.
    if (formatButton.isEmpty())
        checkAlphabetizeSheet(sheet.mid(header.size()), key.mid(keyHeading.size()), words);
    else
        checkChooseWordQuiz(sheet.mid(header.size()), key.mid(keyHeading.size()), wordOfMeaning, words,
                            words);
}

void TestQuizForm::backToMainScreen() {
    QuizForm* quiz = compose(ActivityKindValue::Quiz, QuizFormatValue::Matching, "Farm Quiz", {0, 1, 2});
    QVERIFY(quiz);
    // Back closes the quiz and returns to the main window, whose start-up runs again.
    quiz->Editor->Back->trigger();
    QVERIFY(!Forms::isLoaded<QuizForm>());
    QVERIFY(onlyVisibleWindowIs(Forms::find<Title>()));
    // The start-up emptied the word arrays; the activity, its heading and the key wish stay.
    QVERIFY(std::all_of(Module1.ListWords.begin(), Module1.ListWords.end(),
                        [](const QString& w) { return w.isEmpty(); }));
    QVERIFY(std::all_of(Module1.ListMeanings.begin(), Module1.ListMeanings.end(),
                        [](const QString& m) { return m.isEmpty(); }));
    QVERIFY(std::all_of(Module1.ChosenFlags.begin(), Module1.ChosenFlags.end(),
                        [](std::int16_t f) { return f == 0; }));
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::Quiz);
    QCOMPARE(Module1.WorksheetTitle, QString("Farm Quiz"));
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(1));
}

void TestQuizForm::backToQuizOptionsLeadsToANewQuiz() {
    QuizForm* quiz = compose(ActivityKindValue::Quiz, QuizFormatValue::Matching, "Farm Quiz", {0, 1, 2});
    QVERIFY(quiz);
    QCOMPARE(quiz->Editor->QZBack->text(), QString("Back to Quiz Options"));
    // Back to Quiz Options reopens the format step with the earlier choice, "MC", still checked.
    quiz->Editor->QZBack->trigger();
    QVERIFY(!Forms::isLoaded<QuizForm>());
    QuizOptions3* format = Forms::find<QuizOptions3>();
    QVERIFY(onlyVisibleWindowIs(format));
    QVERIFY(format->MC->isChecked());

    // Another format for the same list.
    clickButton(format, "FillNo");
    clickButton(format, "Command1");
    clickButton(Forms::find<QuizOptions5>(), "Command1");
    QCOMPARE(Module1.WorksheetTitle, QString("Animals Quiz"));
    markAndFinish({"duck"});
    quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QCOMPARE(quiz->Editor->QuizBox->Text(),
             expectedHeader("Animals Quiz", kFillIn) + " 1)  ______________ -- swims on ponds\n\n");
}

void TestQuizForm::backToQuizOptionsIsOffWithoutAFormatStep_data() {
    QTest::addColumn<bool>("reopened");
    QTest::addRow("alphabetize sheet") << false;
    QTest::addRow("reopened worksheet") << true;
}

void TestQuizForm::backToQuizOptionsIsOffWithoutAFormatStep() {
    QFETCH(bool, reopened);
    QuizForm* quiz = nullptr;
    if (reopened) {
        saveWorksheet(folder->filePath("worksheets/Old.rtf"), "old words");
        quiz = reopen("Old.rtf");
    } else {
        quiz = compose(ActivityKindValue::Alphabetize, QuizFormatValue::Alphabetize, "ABC", {0, 1});
    }
    QVERIFY(quiz);
    // Disabled for the alphabetize sheet and for a reopened file. Triggering it anyway leaves the
    // same window open and no format step.
    QVERIFY(!quiz->Editor->QZBack->isEnabled());
    quiz->Editor->QZBack->trigger();
    QCOMPARE(Forms::find<QuizForm>(), quiz);
    QVERIFY(quiz->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions3>());
}

// --- Reopening saved worksheets

void TestQuizForm::reopensASavedFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addRow("worksheet") << "Weather Quiz.rtf";
    QTest::addRow("answer key") << "Weather Quiz(Answer Key).rtf";
}

void TestQuizForm::reopensASavedFile() {
    QFETCH(QString, fileName);
    // The sheet and the key hold different item lines, so the comparison shows which file was
    // opened.
    saveWorksheet(folder->filePath("worksheets/Weather Quiz.rtf"), "\nWeather Quiz\n 1) rain");
    saveWorksheet(folder->filePath("worksheets/Weather Quiz(Answer Key).rtf"), "\nWeather Quiz\n 1)  A");
    // State set before reopening, to show that reopening touches neither heading nor order.
    Module1.WorksheetTitle = "Earlier Heading";
    Forms::show<Title>();
    Module1.WorksheetOrder[1] = 3;
    QuizForm* quiz = reopen(fileName);
    QVERIFY(quiz && quiz->isVisible());
    // A reopened worksheet is titled with its file name.
    QCOMPARE(quiz->windowTitle(), fileName);
    QCOMPARE(quiz->Editor->QuizBox->Text(),
             QString(fileName.contains("Key") ? "\nWeather Quiz\n 1)  A" : "\nWeather Quiz\n 1) rain"));
    QCOMPARE(dumpDocument(*quiz->Editor->QuizBox->document()).value(1),
             QString("left|{Times New Roman 14 B auto}Weather Quiz"));
    QVERIFY(!tool(quiz->Editor, "Key")->isEnabled());
    // No key is loaded; the answer box keeps the text "RichTextBox1".
    QCOMPARE(quiz->Editor->AnswerBox->Text(), QString("RichTextBox1"));
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    // The main window stays loaded behind, as it was.
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    QCOMPARE(Module1.WorksheetTitle, QString("Earlier Heading"));
    QCOMPARE(Module1.WorksheetOrder[1], std::int16_t(3));

    // Save offers no answer key; it proposes the heading last set.
    dialogs->expectInput("Copy", "What would you like to call this file?", "Name Saved File");
    dialogs->expectMessage();
    clickTool(quiz->Editor, "Save");
    // The proposed file name is the heading from the state, not the reopened file's name.
    QCOMPARE(dialogs->calls().first().defaultText, QString("Earlier Heading"));
    QVERIFY(QFile::exists(folder->filePath("worksheets/Copy.rtf")));
    QVERIFY(!QFile::exists(folder->filePath("worksheets/Copy(Answer Key).rtf")));

    // Back to the main window, which is only brought forward.
    QPointer<Title> title = Forms::find<Title>();
    quiz->Editor->Back->trigger();
    QVERIFY(!Forms::isLoaded<QuizForm>());
    QCOMPARE(Forms::find<Title>(), title.data());
    QVERIFY(onlyVisibleWindowIs(title));
    QCOMPARE(Module1.WorksheetOrder[1], std::int16_t(3)); // no start-up ran
}

void TestQuizForm::unreadableSavedFile_data() {
    // The vanished row writes a readable file so it is listed, then removes it after it is
    // selected.
    QTest::addColumn<QByteArray>("content"); // empty: the file vanished after it was listed
    QTest::addColumn<QString>("error");      // the reason given, or its start
    QTest::addRow("not rich text") << QByteArray("Dear parents, the trip is on Friday.")
                                   << "The file is not a Rich Text Format file.";
    QTest::addRow("cut short") << QByteArray("{\\rtf1\\ansi {\\b Name")
                               << "The file is damaged: it ends before all of its groups are closed.";
    QTest::addRow("vanished") << QByteArray() << "The file \"";
}

void TestQuizForm::unreadableSavedFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    folder->writeBytes("worksheets/Broken.rtf", content.isEmpty() ? QByteArray("{\\rtf1 fine}") : content);
    Title* title = Forms::show<Title>();
    clickButton(title, "Command2");
    OpenWorksheet* chooser = Forms::find<OpenWorksheet>();
    clickRow(control<QListWidget>(chooser, "File1"), "Broken.rtf");
    if (content.isEmpty())
        QVERIFY(QFile::remove(folder->filePath("worksheets/Broken.rtf")));
    bool windowHidden = false;
    // Runs when the error appears and records whether the quiz window then exists but is hidden.
    dialogs->expectMessage({}, "Error!", [&] {
        const QuizForm* quiz = Forms::find<QuizForm>();
        windowHidden = quiz && !quiz->isVisible();
    });
    clickButton(chooser, "Command1");

    const QString text = dialogs->calls().value(0).text;
    // Every message opens with the file name, then the reason or its start.
    QVERIFY2(text.startsWith("The worksheet \"Broken.rtf\" could not be opened. " + error), qPrintable(text));
    if (content.isEmpty())
        QVERIFY2(text.contains("cannot be opened"), qPrintable(text));
    QVERIFY(windowHidden); // never shown half set up
    QVERIFY(!Forms::isLoaded<QuizForm>());
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    QCOMPARE(Forms::find<Title>(), title);
    QVERIFY(onlyVisibleWindowIs(title));
    QVERIFY(title->isEnabled());
    clickButton(title, "Command1_3");
    QVERIFY(Forms::find<ChooseList>() && Forms::find<ChooseList>()->isVisible());
}

void TestQuizForm::newQuizWhileAReopenedWorksheetIsOpen() {
    folder->writeLines("TheLists.dat", listFileLines({{"Animals", kAnimals}}));
    saveWorksheet(folder->filePath("worksheets/Old.rtf"), "old words");
    QPointer<QuizForm> old = reopen("Old.rtf");
    QVERIFY(old && old->isVisible());

    // The main window is still there: a new quiz, while the reopened worksheet stays open.
    driveRoad("Command1_3", "Animals", "Match", {"hen", "pig"});
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz != old && quiz->isVisible());
    QVERIFY(old.isNull() || !old->isVisible());
    Waits::dueEvents();
    QVERIFY(old.isNull());
    QCOMPARE(quiz->windowTitle(), QString("Quiz Form"));
    QVERIFY(quiz->Editor->QuizBox->Text().startsWith(expectedHeader("Animals Quiz", kMatching)));
    QVERIFY(quiz->Editor->QuizBox->Text().contains(") hen"));
    QVERIFY(tool(quiz->Editor, "Key")->isEnabled());
    QVERIFY(quiz->Editor->QZBack->isEnabled());
}

void TestQuizForm::anotherSavedWorksheetWhileOneIsOpen() {
    saveWorksheet(folder->filePath("worksheets/First.rtf"), "first words");
    saveWorksheet(folder->filePath("worksheets/Second.rtf"), "second words");
    QPointer<QuizForm> first = reopen("First.rtf");
    QVERIFY(first);
    // The second reopen replaces the first window, which is deleted once events run.
    QuizForm* second = reopen("Second.rtf");
    QVERIFY(second && second != first && second->isVisible());
    QCOMPARE(second->Editor->QuizBox->Text(), QString("second words"));
    QCOMPARE(second->windowTitle(), QString("Second.rtf"));
    Waits::dueEvents();
    QVERIFY(first.isNull());
}

void TestQuizForm::reopenedWorksheetKeepsItsFileWhenANewActivityStarts() {
    folder->writeLines("TheLists.dat", listFileLines({{"Animals", kAnimals}}));
    saveWorksheet(folder->filePath("worksheets/Old.rtf"), "old words");
    QuizForm* quiz = reopen("Old.rtf");
    QVERIFY(quiz);
    // A new activity begins on the main window, and the teacher turns back to the reopened worksheet.
    clickButton(Forms::find<Title>(), "Command1_3");
    QCOMPARE(Module1.ActivityKind, ActivityKindValue::Quiz);
    QCOMPARE(Forms::find<QuizForm>(), quiz);
    dialogs->expectInput("Kept", "What would you like to call this file?", "Name Saved File");
    dialogs->expectMessage("This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory "
                           "as \"Kept.rtf\".",
                           "Export Successful");
    clickTool(quiz->Editor, "Save");
    QVERIFY(QFile::exists(folder->filePath("worksheets/Kept.rtf")));
    QVERIFY(!QFile::exists(folder->filePath("worksheets/Kept(Answer Key).rtf")));
    QVERIFY(!tool(quiz->Editor, "Key")->isEnabled());
}

// --- Printing

// The name a print goes by in the printing queue is the PDF file's title when it is printed into a file: the
// worksheet's name once it has a file (without ".rtf", as the teacher named it), else the window's caption;
// the key is named as its saved file.
void TestQuizForm::printsAreTitledAfterTheWorksheet_data() {
    QTest::addColumn<QString>("reopened"); // the file reopened; empty: a quiz composed from a list
    QTest::addColumn<QString>("savedAs");  // the name given at Save; empty: not saved
    QTest::addColumn<bool>("queue");       // printed on a printing queue, else into PDF files
    QTest::addColumn<QString>("sheetTitle");
    QTest::addColumn<QString>("keyTitle"); // empty: no answer key is offered
    // A composed quiz that has not been saved is named after its caption, and its key gets
    // "(Answer Key)" appended.
    QTest::addRow("new quiz") << ""
                              << "" << false << "Quiz Form"
                              << "Quiz Form(Answer Key)";
    QTest::addRow("saved quiz") << ""
                                << "Über Tiere 3" << false << "Über Tiere 3"
                                << "Über Tiere 3(Answer Key)";
    // A name typed with ".rtf" is kept whole in the title.
    QTest::addRow("saved quiz named with .rtf") << ""
                                                << "Week.rtf" << false << "Week.rtf"
                                                << "Week.rtf(Answer Key)";
    QTest::addRow("reopened worksheet") << "Weather Quiz.rtf"
                                        << "" << false << "Weather Quiz"
                                        << "";
    // The upper-case extension of the reopened file is dropped all the same.
    QTest::addRow("reopened answer key") << "Weather Quiz(Answer Key).RTF"
                                         << "" << false << "Weather Quiz(Answer Key)"
                                         << "";
    QTest::addRow("reopened and saved anew") << "Weather Quiz.rtf"
                                             << "Weather Copy" << false << "Weather Copy"
                                             << "";
    QTest::addRow("new quiz on a printing queue") << ""
                                                  << "" << true << "Quiz Form"
                                                  << "Quiz Form(Answer Key)";
    QTest::addRow("saved quiz on a printing queue") << ""
                                                    << "Über Tiere 3" << true << "Über Tiere 3"
                                                    << "Über Tiere 3(Answer Key)";
    QTest::addRow("reopened worksheet on a printing queue") << "Weather Quiz.rtf"
                                                            << "" << true << "Weather Quiz"
                                                            << "";
}

// A print is named after the worksheet: a PDF file in its title, a job on a printing queue in its name, as
// the queue lists it.
void TestQuizForm::printsAreTitledAfterTheWorksheet() {
    QFETCH(QString, reopened);
    QFETCH(QString, savedAs);
    QFETCH(bool, queue);
    QFETCH(QString, sheetTitle);
    QFETCH(QString, keyTitle);
    // Queue rows fail here with the reason the private printing system gave.
    if (queue)
        QVERIFY2(cupsProblem_.isEmpty(), qPrintable(cupsProblem_));
    QuizForm* quiz = nullptr;
    if (reopened.isEmpty()) {
        quiz = compose(ActivityKindValue::Quiz, QuizFormatValue::FillIn, "Animals Test", {0, 2});
    } else {
        saveWorksheet(folder->filePath("worksheets/" + reopened), "\nWeather Quiz\n 1) rain");
        quiz = reopen(reopened);
    }
    QVERIFY(quiz && quiz->isVisible());
    if (!savedAs.isEmpty()) {
        dialogs->expectInput(savedAs, "What would you like to call this file?", "Name Saved File");
        // Only a composed quiz asks about saving its key.
        if (reopened.isEmpty())
            dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
        dialogs->expectMessage({}, "Export Successful");
        clickTool(quiz->Editor, "Save");
        QVERIFY(QFile::exists(folder->filePath("worksheets/" + savedAs + ".rtf")));
    }

    // The queue is chosen in the printer dialog as the printer, with no file to print into.
    QStringList chosen;
    // Stands in for the teacher's choice in the printer dialog. It records each printer chosen, so
    // the number of prints can be checked.
    const auto onTheQueue = [&chosen](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(PrivateCups::kQueue);
        printer.setOutputFileName(QString());
        chosen << printer.printerName();
    };
    const QString sheet = folder->filePath("sheet.pdf"), key = folder->filePath("sheet(Answer Key).pdf");
    // Jobs already on the queue are set aside, so only this print's jobs are examined.
    const QList<int> before = queue ? cups_.jobs() : QList<int>();
    if (queue)
        dialogs->expectPrinter(PrinterChoice{false}, {}, {}, onTheQueue);
    else
        dialogs->expectPrinter(PrinterChoice{false}, sheet);
    // The key is offered only when keyTitle is set, and after a yes it has its own printer dialog.
    if (!keyTitle.isEmpty()) {
        dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
        if (queue)
            dialogs->expectPrinter(PrinterChoice{false}, {}, {}, onTheQueue);
        else
            dialogs->expectPrinter(PrinterChoice{false}, key);
    }
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(quiz->Editor, "Print");
    // Every expected dialog was used; none is left waiting.
    QCOMPARE(dialogs->pending(), 0);
    if (queue) {
        QCOMPARE(chosen, QStringList(keyTitle.isEmpty() ? 1 : 2, PrivateCups::kQueue));
        QList<int> jobs = cups_.jobs();
        for (const int earlier : before)
            jobs.removeAll(earlier);
        // Sorted by job number, so the sheet, sent first, comes before the key.
        std::sort(jobs.begin(), jobs.end());
        QStringList names;
        for (const int job : jobs) {
            // Empty means the job finished; otherwise it holds the reason it did not.
            const QString finished = cups_.waitUntilFinished(job);
            QVERIFY2(finished.isEmpty(), qPrintable(finished));
            // The job-name option may have several values, which are joined with commas for the
            // comparison.
            names << cups_.jobOptions(job).value("job-name").join(',');
        }
        QStringList expected{sheetTitle};
        if (!keyTitle.isEmpty())
            expected << keyTitle;
        QCOMPARE(names, expected);
        // Printing to the queue writes no PDF files.
        QVERIFY(!QFileInfo::exists(sheet) && !QFileInfo::exists(key));
        return;
    }
    QVERIFY(QFileInfo(sheet).size() > 0);
    // The key file exists exactly when an answer key was offered.
    QCOMPARE(QFileInfo::exists(key), !keyTitle.isEmpty());
    // The titles can only be read with pdfinfo. The files themselves were already checked above.
    if (!PdfFiles::available())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(PdfFiles::title(sheet), sheetTitle);
    if (!keyTitle.isEmpty())
        QCOMPARE(PdfFiles::title(key), keyTitle);
}

QTEST_MAIN(TestQuizForm)
#include "tst_quizform.moc"
