// The worksheet window of the secret code, the coded riddles and the crypto-quip: reached from the word
// picker and from the heading step, its caption for each kind, both documents with every font, size, style
// and alignment, the key table in the fixed-pitch font, the marks it uses up, a new code at every load, and
// its menus.
#include "DocumentDump.h"
#include "Driving.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "activities/CodeForm.h"
#include "app/AboutForm.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/RandomSource.h"
#include "state/Module1.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <set>

using namespace Driving;

namespace {

// The list written as "Animals" in the test folder's list file. Picker row r is word r+1 of the
// list, so `kAnimals[Module1.WorksheetOrder[i] - 1]` finds the pair for worksheet item i; for
// example, WorksheetOrder 3 gives {"pig", "likes mud"}.
const QList<QPair<QString, QString>> kAnimals = {
    {"cow", "gives milk"},
    {"hen", "lays eggs"},
    {"pig", "likes mud"},
};

const QString kNameLine = "Name_____________________________     Date_______________";

// Set on the global random source just before the click that composes the sheet, so each run draws
// the same key. The expectations read the drawn key back from `form->CodeKey` and do not rely on
// its values.
const int kSeed = 4711;

// The run format that dumpDocument is expected to print for Times New Roman. For example,
// times(18, "B") yields "{Times New Roman 18 B auto}", and QString::arg prints the double 10 as
// "10". The flags are written as the dump spells them: "-", "B", "BI", "BU" or "U".
QString times(double size, const QString& flags) {
    return QString("{Times New Roman %1 %2 auto}").arg(size).arg(flags);
}

// The same tag for the fixed-pitch font at 10 pt, used here for the code key heading, its table
// and the rule under it.
QString courier(const QString& flags) {
    return QString("{Courier New 10 %1 auto}").arg(flags);
}

const QString kSecretCodeDirections = "Directions: Use the code key to decypher the word's meaning, then "
                                      "write the vocabulary word in the blank.";
const QString kCodedRiddleDirections = "Directions: Use the code key to decypher the riddles below.";
const QString kCryptoQuipDirections =
    "Directions: Try to decypher the riddles below. Each letter represents "
    "another. Two clues are given for each riddle to get you started. Good luck!";

// The worksheet's paragraphs from the name line to the empty one after the directions.
QStringList headerLines(const QString& heading, const QString& directions) {
    // Six paragraphs, each "alignment|format" followed by the text: the centred name line and an
    // empty line after it, the 18 pt bold heading, an empty left line, then the 12 pt bold italic
    // directions and an empty line that keeps their format.
    return {"centre|" + times(10, "-") + kNameLine, "centre|" + times(10, "-"),
            "centre|" + times(18, "B") + heading,   "left|" + times(18, "B"),
            "left|" + times(12, "BI") + directions, "left|" + times(12, "BI")};
}

} // namespace

// Each test composes a sheet through the window that hands it to CodeForm, then checks the form,
// the shared Module1 state and both documents paragraph by paragraph.
class TestCodeForm : public WindowTestCase {
    Q_OBJECT
private:
    // The secret code as the word picker hands it over: the list "Animals", the rows `marked` marked, then
    // "Done" with the random source seeded.
    CodeForm* composeSecretCode(const QString& heading, const QList<int>& marked);
    // The coded riddles (7) or the crypto-quip (8) as the heading step hands them over.
    CodeForm* composeRiddles(int kind, const QStringList& questions, const QStringList& answers);

private slots:
    void secretCodeFromTheWordPicker();
    void riddlesFromTheHeadingStep_data();
    void riddlesFromTheHeadingStep();
    void secretCodeDocuments();
    void codedRiddleDocuments();
    void cryptoQuipDocuments();
    void everyLoadDrawsANewCode();
    void menus();
};

// Writes a one-list file, points Module1 at it and picks the SecretCode kind before the picker is
// shown. `marked` holds picker rows counted from 0. The seed is set after marking, so only the
// draws made by "Done" follow it.
CodeForm* TestCodeForm::composeSecretCode(const QString& heading, const QList<int>& marked) {
    folder->writeLines("TheLists.dat", listFileLines({{"Animals", kAnimals}}));
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = "Animals";
    Module1.ActivityKind = ActivityKindValue::SecretCode;
    Module1.WorksheetTitle = heading;
    PickWords* picker = Forms::show<PickWords>();
    for (int row : marked)
        clickRow(picker->TheWords, row);
    RandomSource::global().setSeed(kSeed);
    clickButton(picker, "Command2");
    return Forms::find<CodeForm>();
}

// The riddles go into entries 1 onward, because entry 0 of the riddle arrays is never used.
// RiddleCount gives how many of them the form reads.
CodeForm* TestCodeForm::composeRiddles(int kind, const QStringList& questions, const QStringList& answers) {
    Module1.ActivityKind = static_cast<std::int16_t>(kind);
    for (int i = 0; i < questions.size(); ++i) {
        Module1.RiddleQuestions[i + 1] = questions[i];
        Module1.RiddleAnswers[i + 1] = answers[i];
    }
    Module1.RiddleCount = static_cast<std::int16_t>(questions.size());
    QuizOptions5* heading = Forms::show<QuizOptions5>();
    RandomSource::global().setSeed(kSeed);
    clickButton(heading, "Command1");
    return Forms::find<CodeForm>();
}

// Marking rows 0 and 2 must yield list words 1 and 3 in WorksheetOrder, in either order, and must
// clear every ChosenFlags entry. The key lines follow the worksheet order; for example, with
// WorksheetOrder[1] = 3, the key ends " 1)  pig" and then " 2)  cow".
void TestCodeForm::secretCodeFromTheWordPicker() {
    CodeForm* form = composeSecretCode("Animals Secret Code Worksheet", {0, 2});
    QVERIFY(form && form->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QCOMPARE(form->windowTitle(), QString("Secret Code Worksheet"));
    QCOMPARE(form->objectName(), QString("CodeForm"));
    // Both marked words became items and their marks are used up.
    QCOMPARE(Module1.ChosenWordCount, std::int16_t(2));
    // Compared as a set, since the two items may come in either order.
    const std::set<int> order = {Module1.WorksheetOrder[1], Module1.WorksheetOrder[2]};
    QCOMPARE(order, (std::set<int>{1, 3}));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(Module1.ChosenFlags[i], std::int16_t(0));
    const QString key = form->Editor->AnswerBox->Text();
    QVERIFY(key.endsWith(QString(" 1)  %1\n\n 2)  %2\n\n")
                             .arg(kAnimals[Module1.WorksheetOrder[1] - 1].first,
                                  kAnimals[Module1.WorksheetOrder[2] - 1].first)));
}

// Each row gives a kind, the caption the window shows for it and the heading stored in
// Module1.WorksheetTitle. For kind 7 the caption is still "Secret Code Worksheet".
void TestCodeForm::riddlesFromTheHeadingStep_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addRow("coded riddles") << 7 << "Secret Code Worksheet"
                                   << "Coded Riddles Worksheet";
    QTest::addRow("crypto-quip") << 8 << "CryptoQuip Worksheet"
                                 << "Cryptoquip Worksheet";
}

void TestCodeForm::riddlesFromTheHeadingStep() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    CodeForm* form = composeRiddles(kind, {"What has keys?"}, {"A piano."});
    QVERIFY(form && form->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(Module1.WorksheetTitle, heading);
    QVERIFY(form->Editor->QuizBox->Text().contains("\n" + heading + "\n"));
    // The collected riddles stay as they were.
    QCOMPARE(Module1.RiddleCount, std::int16_t(1));
    QCOMPARE(Module1.RiddleAnswers[1], QString("A piano."));
}

// Row 1 is "hen", so the item codes "lays eggs". Each letter becomes "[n]", with n taken from the
// key, and the gap between the words is written as two blanks. The key table is the five lines of
// CodeKeyText in bold, between the underlined "Code Key:" line and a 70-character rule.
void TestCodeForm::secretCodeDocuments() {
    CodeForm* form = composeSecretCode("Farm Code", {1});
    QVERIFY(form);
    const QStringList table = CodeKeyText(form->CodeKey).split('\n');
    // "lays eggs", coded.
    const CodeKeyTable& k = form->CodeKey;
    // The key is indexed by letter from 1, with 'a' at 1 and 'l' at 12. If k[12] were 5, "l" would
    // show as "[5]".
    const auto code = [&](char c) {
        return QString("[%1]").arg(k[c - 'a' + 1]);
    };
    const QString item = " 1)  ________________ -- " + code('l') + code('a') + code('y') + code('s') + "  " +
                         code('e') + code('g') + code('g') + code('s');
    const QStringList expected = headerLines("Farm Code", kSecretCodeDirections) +
                                 QStringList{
                                     "left|" + courier("BU") + "Code Key:" + QString(61, '_'),
                                     "left|" + courier("B") + table[0],
                                     "left|" + courier("B") + table[1],
                                     "left|" + courier("B") + table[2],
                                     "left|" + courier("B") + table[3],
                                     "left|" + courier("B") + table[4],
                                     "left|" + courier("B") + QString(70, '_'),
                                     "left|" + courier("B"),
                                     "left|" + times(10, "-") + item,
                                     "left|" + times(10, "-"),
                                     "left|" + times(10, "-"),
                                     "left|" + times(10, "-"),
                                     "left|" + times(10, "-"),
                                 };
    // Compared from the dump's second entry onward, as in every document check here.
    QCOMPARE(dumpDocument(*form->Editor->QuizBox->document()).mid(1), expected);
    const QStringList expectedKey = {
        "centre|" + times(16, "-") + "Farm Code",
        "centre|" + times(14, "U") + "Answer Key",
        "centre|" + times(14, "U"),
        "left|" + times(14, "-") + " 1)  hen",
        "left|" + times(14, "-"),
        "left|" + times(14, "-"),
    };
    QCOMPARE(dumpDocument(*form->Editor->AnswerBox->document()).mid(1), expectedKey);
    // The lists show the first character's font.
    QCOMPARE(form->Editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(form->Editor->cmbFontSize->currentText(), QString("10"));
}

void TestCodeForm::codedRiddleDocuments() {
    CodeForm* form =
        composeRiddles(ActivityKindValue::CodedRiddles, {"What has keys?", "Which way?"}, {"No!", "Up"});
    QVERIFY(form);
    const QStringList table = CodeKeyText(form->CodeKey).split('\n');
    const CodeKeyTable& k = form->CodeKey;
    const auto code = [&](char c) {
        return QString("[%1]").arg(k[c - 'a' + 1]);
    };
    const QStringList sheet = dumpDocument(*form->Editor->QuizBox->document()).mid(1);
    const QStringList expectedStart = headerLines("Coded Riddles Worksheet", kCodedRiddleDirections) +
                                      QStringList{
                                          "left|" + courier("BU") + "Code Key:" + QString(61, '_'),
                                          "left|" + courier("B") + table[0],
                                      };
    QCOMPARE(sheet.mid(0, expectedStart.size()), expectedStart);
    const QStringList expectedItems = {
        "left|" + courier("B") + QString(70, '_'),
        "left|" + courier("B"),
        "left|" + times(10, "-") + " 1)  What has keys?",
        "left|" + times(10, "-"),
        "left|" + times(10, "-") + "      " + code('n') + code('o') + "!",
        "left|" + times(10, "-"),
        "left|" + times(10, "-"),
        "left|" + times(10, "-") + " 2)  Which way?",
        "left|" + times(10, "-"),
        "left|" + times(10, "-") + "      " + code('u') + code('p'),
        "left|" + times(10, "-"),
        "left|" + times(10, "-"),
        "left|" + times(10, "-"),
    };
    // Entry 12 is the rule under the table, so this covers every item and the trailing empty
    // paragraphs.
    QCOMPARE(sheet.mid(12), expectedItems);
    const QStringList expectedKey = {
        "centre|" + times(16, "-") + "Coded Riddles Worksheet",
        "centre|" + times(14, "U") + "Answer Key",
        "centre|" + times(14, "U"),
        "left|" + times(14, "-") + " 1)  What has keys?",
        "left|" + times(14, "-") + "      No!",
        "left|" + times(14, "-"),
        "left|" + times(14, "-") + " 2)  Which way?",
        "left|" + times(14, "-") + "      Up",
        "left|" + times(14, "-"),
        "left|" + times(14, "-"),
    };
    QCOMPARE(dumpDocument(*form->Editor->AnswerBox->document()).mid(1), expectedKey);
}

// The crypto-quip shows no table and replaces each letter with a capital. Key value 1 gives 'A',
// so k[14] = 3 would show "n" as "C". The hint naming N and O may list them in either order, so
// both orders are accepted.
void TestCodeForm::cryptoQuipDocuments() {
    CodeForm* form = composeRiddles(ActivityKindValue::CryptoQuip, {"Are you asleep?"}, {"No!"});
    QVERIFY(form);
    const CodeKeyTable& k = form->CodeKey;
    const auto letter = [&](char c) {
        return QChar('A' + k[c - 'a' + 1] - 1);
    };
    const QString n = letter('n'), o = letter('o');
    const QStringList sheet = dumpDocument(*form->Editor->QuizBox->document()).mid(1);
    const QStringList expectedStart =
        headerLines("Cryptoquip Worksheet", kCryptoQuipDirections) +
        QStringList{
            "left|" + times(12, "BI"),
            // No key table: the fixed-pitch font only for the line feed in its place.
            "left|" + courier("B"),
            "left|" + times(10, "-") + " 1)  Are you asleep?",
        };
    QCOMPARE(sheet.mid(0, expectedStart.size()), expectedStart);
    // Entry 9 is the hint line, right after the empty paragraph that follows the question at entry
    // 8.
    const QString hint = sheet.value(9);
    QVERIFY2(hint == "left|" + times(10, "-") + "      Hint: " + n + " = N and " + o + " = O" ||
                 hint == "left|" + times(10, "-") + "      Hint: " + o + " = O and " + n + " = N",
             qPrintable(hint));
    QCOMPARE(sheet.mid(10),
             (QStringList{"left|" + times(10, "-"), "left|" + times(10, "-") + "      " + n + o + "!",
                          "left|" + times(10, "-"), "left|" + times(10, "-"), "left|" + times(10, "-")}));
    QVERIFY(!form->Editor->QuizBox->Text().contains("Code Key:"));
}

// On each load, entries 1 to 26 of the key must be a permutation of 1 to 26. showFresh reloads the
// form, and the four keys gathered (entry 0 included) must all differ.
void TestCodeForm::everyLoadDrawsANewCode() {
    CodeForm* form = composeRiddles(ActivityKindValue::CodedRiddles, {"Q?"}, {"Ab"});
    QVERIFY(form);
    std::set<std::vector<int>> keys;
    for (int load = 0; load < 4; ++load) {
        const CodeKeyTable& key = Forms::find<CodeForm>()->CodeKey;
        QCOMPARE(std::set<int>(key.begin() + 1, key.end()),
                 (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
        keys.insert(std::vector<int>(key.begin(), key.end()));
        Forms::showFresh<CodeForm>();
    }
    QCOMPARE(keys.size(), std::size_t(4));
}

void TestCodeForm::menus() {
    CodeForm* form = composeRiddles(ActivityKindValue::CryptoQuip, {"Q?"}, {"Ab"});
    QVERIFY(form);
    WorksheetEditor* editor = form->Editor;
    // The toolbar offers exactly these six buttons, in this order, for a crypto-quip.
    QCOMPARE(toolCaptions(form), (QStringList{"Print", "Clipart", "Save", "QuickWord", "Key", "Quit"}));
    QCOMPARE(editor->About->text(), QString("About This Program"));
    editor->About->trigger();
    Waits::dueEvents();
    QVERIFY(!Forms::isLoaded<AboutForm>()); // the entry has no action of its own
    // "Back" closes the code form and leaves the main window showing.
    editor->Back->trigger();
    Waits::dueEvents();
    QVERIFY(!Forms::isLoaded<CodeForm>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

QTEST_MAIN(TestCodeForm)
#include "tst_codeform.moc"
