// The roads of the scramble, the study sheet and the riddle worksheet through the real controls: from the
// main window (the riddle worksheet from its heading step, with the riddle chosen) to the composed
// worksheet and key, saved and opened in LibreOffice with the same text (skipped only where LibreOffice is
// not installed).
#include "Driving.h"
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "activities/ChooseRiddle.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/ScrambleOption1.h"
#include "activities/StudyGuideForm.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "state/Module1.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

using namespace Driving;

namespace {

// Word and meaning pairs written as the "Farm Animals" list. The order of entries matters, because
// checkStudySheet expects the study sheet to number the words in this order. The set also holds a
// two-word entry, a capitalised entry and the 14-letter "photosynthesis", which the riddle road
// must leave out of the picker.
const QList<QPair<QString, QString>> kFarm = {{"cow", "gives milk"},
                                              {"hen", "lays eggs"},
                                              {"pig", "likes mud"},
                                              {"goat", "eats anything"},
                                              {"ice cream", "a cold treat"},
                                              {"sheep", "gives wool"},
                                              {"duck", "swims on ponds"},
                                              {"Ox", "pulls a cart"},
                                              {"photosynthesis", "too long for riddles"},
                                              {"weathervane", "shows the wind"}};

// Compared verbatim with the message the word picker shows on the riddle road, so the text must
// match the application's wording character for character.
const QString kUnusable =
    "Some words were removed from the list becuase they exceded the character limit for "
    "this activity or they contained non-letter characters that wouldn't work well with "
    "this activity.";

// Builds the header's name and date line: "Name", 29 underscores, the given number of spaces,
// "Date" and 15 underscores. For example, nameLine(5) is 4 + 29 + 5 + 4 + 15 = 57 characters; the
// scramble and riddle sheets use 5 spaces and the study sheet uses 36.
QString nameLine(int blanks) {
    return "Name" + QString(29, '_') + QString(blanks, ' ') + "Date" + QString(15, '_');
}

// Takes the text by value and sorts that copy, so two strings compare equal only when they use the
// same letters the same number of times. For example, "neh" and "hen" both become "ehn", which
// lets a scrambled word be checked without knowing its random order.
QString sortedChars(QString text) {
    std::sort(text.begin(), text.end());
    return text;
}

// Linear, case-sensitive search of kFarm; a word not in the list gives an empty string.
QString meaningOf(const QString& word) {
    for (const auto& [w, m] : kFarm)
        if (w == word)
            return m;
    return {};
}

// QTest::qFail records the failure but cannot leave the caller, and the pointer is returned even
// when null or hidden. That is why each call site follows with QVERIFY on the pointer.
template <class T> T* visible() {
    T* window = Forms::find<T>();
    if (!window || !window->isVisible())
        QTest::qFail("the window is not shown", __FILE__, __LINE__);
    return window;
}

} // namespace

// Each data row drives one activity from the main window to a saved worksheet, checking the
// windows, the composed text and the saved files.
class TestWordGameRoad : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void wholeRoad_data();
    void wholeRoad();

private:
    // From the main window's button through the list chooser (the scramble's hint question after it),
    // going back once from each step, to the heading step.
    void driveToHeadingStep(const QString& activityButton, const QString& hintButton);
    // In the word picker: marks the rows and presses "Done".
    void markAndFinish(const QStringList& marked);
    // Checks the scrambled items, the hint lines and the answer key against the order the program
    // chose in Module1.
    void checkScramble(const QString& body, const QString& key, const QStringList& marked, bool hints);
    // Checks the numbered word and meaning lines below the study sheet's header.
    void checkStudySheet(const QString& body, const QStringList& marked);
    // Checks the definition blocks, the numbered letter markers, the answer area and the key below
    // the riddle sheet's header.
    void checkRiddle(const QString& body, const QString& key, const QStringList& marked);
    // Scratch directory passed to the LibreOffice comparison; it lives as long as the test object.
    QTemporaryDir work;
};

// Runs before every data row, so each road starts from a fresh list file. A second list is written
// so the chooser must really pick "Farm Animals" by name.
void TestWordGameRoad::init() {
    WindowTestCase::init();
    folder->writeLines("TheLists.dat",
                       listFileLines({{"Farm Animals", kFarm}, {"Colors", {{"red", "warm"}}}}));
}

// Pass 0 goes forward and then backs out: from the hint question for the scramble, otherwise from
// the heading step. Pass 1 goes forward again and returns with the heading step still shown. The
// checks on the chooser, hint question and heading step confirm that each window is unloaded, not
// just hidden, after its button.
void TestWordGameRoad::driveToHeadingStep(const QString& activityButton, const QString& hintButton) {
    Title* title = Forms::show<Title>();
    QVERIFY(title);
    clickButton(title, activityButton);
    for (int pass = 0; pass < 2; ++pass) {
        ChooseList* chooser = visible<ChooseList>();
        QVERIFY(chooser);
        clickRow(chooser->TheLists, "Farm Animals");
        clickButton(chooser, "Command1");
        QVERIFY(!Forms::isLoaded<ChooseList>());
        if (!hintButton.isEmpty()) {
            ScrambleOption1* question = visible<ScrambleOption1>();
            QVERIFY(question);
            // Pass 0 presses the hint question's back button and pass 1 presses the hint choice
            // given by the data row.
            clickButton(question, pass == 0 ? "Command3" : hintButton);
            QVERIFY(!Forms::isLoaded<ScrambleOption1>());
            // On the scramble's first pass the heading step is never reached, so the loop starts
            // again at the chooser.
            if (pass == 0)
                continue;
        }
        QuizOptions5* heading = visible<QuizOptions5>();
        QVERIFY(heading);
        if (pass == 1)
            return;
        // The heading step goes back to the list chooser for these activities.
        clickButton(heading, "Command2");
        QVERIFY(!Forms::isLoaded<QuizOptions5>());
    }
}

void TestWordGameRoad::markAndFinish(const QStringList& marked) {
    PickWords* picker = visible<PickWords>();
    QVERIFY(picker);
    for (const QString& word : marked)
        clickRow(picker->TheWords, word);
    clickButton(picker, "Command2");
    QVERIFY(!Forms::isLoaded<PickWords>());
}

// The marked words are in a different order from kFarm, so the study sheet shows it follows the
// list's order. An empty hint button means the activity asks no hint question.
void TestWordGameRoad::wholeRoad_data() {
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("hintButton");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("heading");
    const QStringList marked = {"hen", "ice cream", "goat", "Ox", "weathervane"};
    QTest::addRow("scramble with hints") << "scramble"
                                         << "Command1" << marked << "Farm Animals Scramble";
    QTest::addRow("scramble without hints") << "scramble"
                                            << "Command2" << marked << "Farm Animals Scramble";
    QTest::addRow("study sheet") << "study"
                                 << "" << marked << "Farm Animals Study Guide";
    QTest::addRow("riddle worksheet") << "riddle"
                                      << "" << marked << "Farm Animals Secret Riddle Worksheet";
}

void TestWordGameRoad::wholeRoad() {
    QFETCH(QString, activity);
    QFETCH(QString, hintButton);
    QFETCH(QStringList, marked);
    QFETCH(QString, heading);

    // The riddle worksheet does not pass through the hint question. After the list it shows the
    // riddle chooser, so its road is driven here and not by driveToHeadingStep.
    if (activity == "riddle") {
        // The list, then the riddle chooser, with a riddle the teacher types over the file's first.
        folder->copyShipped("Riddles.dat");
        clickButton(Forms::show<Title>(), "Command1_6");
        ChooseList* chooser = visible<ChooseList>();
        QVERIFY(chooser);
        clickRow(chooser->TheLists, "Farm Animals");
        clickButton(chooser, "Command1");
        ChooseRiddle* riddles = visible<ChooseRiddle>();
        QVERIFY(riddles);
        QVERIFY(!Forms::isLoaded<ChooseList>());
        retype(riddles->RiddleBox, "What do you call a sleeping bull?");
        retype(riddles->Punchbox, "A bulldozer!");
        clickButton(riddles, "Command2");
        QVERIFY(!Forms::isLoaded<ChooseRiddle>());
        // The typed punchline, not the file's own, must be what the program keeps for the later
        // sheet.
        QCOMPARE(Module1.ChosenAnswer, QString("A bulldozer!"));
    } else {
        driveToHeadingStep(activity == "scramble" ? "Command1_2" : "Command1_4", hintButton);
    }
    // A failed QVERIFY inside a helper only returns from that helper, so the test stops here
    // instead of driving windows that may not exist.
    if (QTest::currentTestFailed())
        return;
    QuizOptions5* headingStep = visible<QuizOptions5>();
    QVERIFY(headingStep);
    // The heading step is expected to arrive prefilled with the list name plus the activity's
    // title.
    QCOMPARE(control<QLineEdit>(headingStep, "Text1")->text(), heading);
    clickButton(headingStep, "Command1");
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    if (activity == "riddle") {
        // The 14-letter word is not offered; the picker says so once it shows.
        dialogs->expectMessage(kUnusable, "Unusable words");
        // The message comes after the picker appears, so the test polls until exactly one dialog
        // call is recorded or the deadline passes.
        QTRY_COMPARE_WITH_TIMEOUT(int(dialogs->calls().size()), 1, Waits::kDeadline);
        QVERIFY(!rowTexts(visible<PickWords>()->TheWords).contains("photosynthesis"));
    }
    markAndFinish(marked);
    if (QTest::currentTestFailed())
        return;

    // The save confirmation differs by activity: the study sheet uses its own opening and a
    // closing with a trailing space.
    WorksheetEditor* editor = nullptr;
    QString saveOpening = "This activity has been saved in the ";
    QString saveClosing = " .";
    if (activity == "scramble") {
        editor = visible<Scramble>()->Editor;
    } else if (activity == "study") {
        editor = visible<StudyGuideForm>()->Editor;
        saveOpening = "This Study Sheet has been saved in the ";
        saveClosing = " . ";
    } else {
        editor = visible<RiddleForm>()->Editor;
    }
    QVERIFY(editor);
    QCOMPARE(Module1.WorksheetTitle, heading);
    const QString sheet = editor->QuizBox->Text();
    const QString key = editor->AnswerBox->Text();
    if (activity == "scramble") {
        const QString header = "\n" + nameLine(5) + "\n\n" + heading +
                               "\n\n\nDirections: Unscramble each vocabulary word.\n\n\n";
        QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(300)));
        // Only the text after the header is handed on, so the helpers' line positions start at the
        // first item.
        checkScramble(sheet.mid(header.size()), key, marked, hintButton == "Command1");
    } else if (activity == "study") {
        const QString header = "\n" + nameLine(36) + "\n\n" + heading + "\n";
        QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(300)));
        checkStudySheet(sheet.mid(header.size()), marked);
        // The study window has no key, and its answer box is expected to still hold its default
        // text.
        QCOMPARE(key, QString("RichTextBox1"));
    } else {
        const QString header =
            "\n" + nameLine(5) + "\n\n" + heading +
            "\n\n\nDirections: Fill in the word that matches each definition, then use the "
            "numbered letters to solve the riddle below.\n\n\nRiddle: What do you call a "
            "sleeping bull?\n\n\n";
        QVERIFY2(sheet.startsWith(header), qPrintable(sheet.left(400)));
        checkRiddle(sheet.mid(header.size()), key, marked);
    }
    if (QTest::currentTestFailed())
        return;

    // Save, with the answer key where the window has one.
    const bool hasKey = activity != "study";
    // Dialog answers are queued before the click, in the order the save asks them: file name, then
    // the key question where there is one, then the confirmation.
    dialogs->expectInput("Farm Sheet", "What would you like to call this file?", "Name Saved File");
    if (hasKey)
        dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(
        saveOpening + "\"worksheets\" folder of your Tavrelo directory as \"Farm Sheet.rtf\"" + saveClosing,
        "Export Successful");
    clickTool(editor->Window, "Save");
    QVERIFY(QFile::exists(folder->filePath("worksheets/Farm Sheet.rtf")));
    // The answer key file must exist exactly when a key was saved, and must be absent for the
    // study sheet.
    QCOMPARE(QFile::exists(folder->filePath("worksheets/Farm Sheet(Answer Key).rtf")), hasKey);

    // The skip comes after the save checks, so those still run where LibreOffice is missing.
    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    QStringList files = {folder->filePath("worksheets/Farm Sheet.rtf")};
    QStringList texts = {sheet};
    if (hasKey) {
        files << folder->filePath("worksheets/Farm Sheet(Answer Key).rtf");
        texts << key;
    }
    // Each saved file is opened in LibreOffice and its text is compared with the text that was on
    // screen.
    LibreOffice::compareTexts(work.path(), files, texts);
}

void TestWordGameRoad::checkScramble(const QString& body, const QString& key, const QStringList& marked,
                                     bool hints) {
    // An item line is 15 underscores, a space, the item number, ") " and the scrambled word, which
    // may contain a space.
    const QRegularExpression item("^_{15} (\\d+)\\) (.*)$");
    const QStringList lines = body.split('\n');
    const int perItem = hints ? 3 : 2;
    // Splitting the body leaves one empty element after the final newline. For example, five words
    // with hints give 3 × 5 + 1 = 16 lines.
    QCOMPARE(int(lines.size()), perItem * int(marked.size()) + 1);
    QStringList words;
    QString expectedKey = "\n" + Module1.WorksheetTitle + "\nAnswer Key\n\n";
    for (int i = 1; i <= marked.size(); ++i) {
        const int at = (i - 1) * perItem;
        const auto m = item.match(lines[at]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[at]));
        QCOMPARE(m.captured(1).toInt(), i);
        // WorksheetOrder is read from index 1 and gives, for each item number, the index of its
        // word in ListWords.
        const QString word = Module1.ListWords[Module1.WorksheetOrder[i]];
        QCOMPARE(sortedChars(m.captured(2)), sortedChars(word));
        if (hints)
            QCOMPARE(lines[at + 1], "     Hint: " + meaningOf(word));
        QCOMPARE(lines[at + perItem - 1], QString());
        words << word;
        expectedKey += " " + QString::number(i) + ")  " + word + "\n\n";
    }
    // Sorting both lists proves that each marked word appears exactly once, whatever order the
    // program chose.
    std::sort(words.begin(), words.end());
    QStringList expectedWords = marked;
    std::sort(expectedWords.begin(), expectedWords.end());
    QCOMPARE(words, expectedWords);
    QCOMPARE(key, expectedKey);
}

void TestWordGameRoad::checkStudySheet(const QString& body, const QStringList& marked) {
    // In the list's order, whatever the order of marking.
    QString expected = "\n\n\n";
    int n = 0;
    for (const auto& [word, meaning] : kFarm)
        if (marked.contains(word))
            expected += " " + QString::number(++n) + ")  " + word + ":  " + meaning + "\n\n";
    QCOMPARE(body, expected);
}

// Each word takes five lines: the definition, an unchecked line, the blanks, the markers under the
// blanks, and another unchecked line. The answer area comes after all the words.
void TestWordGameRoad::checkRiddle(const QString& body, const QString& key, const QStringList& marked) {
    const QStringList lines = body.split('\n');
    const int n = int(marked.size());
    QString expectedKey =
        "\n" + Module1.WorksheetTitle + "\nAnswer Key\n\nRiddle: What do you call a sleeping bull?\n\n";
    const QString answer = "A bulldozer!";
    // A number is a 1-based position in the answer. In "A bulldozer!", position 8 is the "o", so a
    // "(8)" marker must stand under an "o", such as the one in "goat".
    QMap<int, QString> letterOf; // marker number -> the letter it stands under
    for (int i = 1; i <= n; ++i) {
        const int at = (i - 1) * 5;
        const QString word = Module1.ListWords[Module1.WorksheetOrder[i]];
        QVERIFY(marked.contains(word));
        QCOMPARE(lines[at], " " + QString::number(i) + ")   " + meaningOf(word));
        QCOMPARE(lines[at + 2], QString(10, ' ') + QString(" __ ").repeated(int(word.size())));
        const QString cells = lines[at + 3];
        for (int k = 0; k < word.size(); ++k) {
            // Markers are four characters wide and start 10 characters in, matching the " __ "
            // blanks above them.
            const QString cell = cells.mid(10 + 4 * k, 4);
            if (cell.trimmed().isEmpty())
                continue;
            // Strips the parentheses, so "(8)" gives 8 and "(10)" still fits its four-character
            // cell. Text of any other shape fails the comparison on the next line.
            const int number = cell.trimmed().mid(1, cell.trimmed().size() - 2).toInt();
            QCOMPARE(cell.trimmed(), "(" + QString::number(number) + ")");
            QCOMPARE(QString(word[k]), QString(answer[number - 1]));
            // Each answer position may be marked under one letter only.
            QVERIFY(!letterOf.contains(number));
            letterOf[number] = word[k];
        }
        expectedKey += " " + QString::number(i) + ")  " + word + "\n\n";
    }
    QCOMPARE(lines[5 * n], QString("The Answer:"));
    // The capital A and the "!" are in no word and stay plain; the o, e and r are.
    QVERIFY(lines[5 * n + 2].startsWith("A"));
    QVERIFY(lines[5 * n + 2].endsWith("!"));
    // The map's keys are distinct, so its size counts the answer positions that received a marker.
    QVERIFY(letterOf.size() >= 3);
    // The key ends with the answer line and has no trailing newline.
    QCOMPARE(key, expectedKey + "\nAnswer: " + answer);
}

QTEST_MAIN(TestWordGameRoad)
#include "tst_wordgameroad.moc"
