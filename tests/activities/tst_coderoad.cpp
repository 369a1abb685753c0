// The whole roads of the secret code (from the main window through the list chooser, the heading step and
// the word picker) and of the coded riddles and the crypto-quip (from "Just For Fun" through the riddle
// collector and the heading step), through the real controls to the composed worksheet, saved with its
// answer key, and opened in LibreOffice with the same text (skipped only where LibreOffice is not
// installed).
#include "Driving.h"
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "activities/CodeForm.h"
#include "activities/RiddleOption1.h"
#include "app/JustForFun.h"
#include "app/Title.h"
#include "editor/WorksheetEditor.h"
#include "lists/ChooseList.h"
#include "lists/PickWords.h"
#include "lists/QuizOptions5.h"
#include "platform/ClickableLabel.h"
#include "state/Module1.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Driving;

namespace {

// Four word and meaning pairs written to the list file in this order, so list row r (counted from
// 1) is kFarm[r - 1]. The secret code road marks cow, pig and sheep.
const QList<QPair<QString, QString>> kFarm = {
    {"cow", "gives milk"},
    {"hen", "lays eggs"},
    {"pig", "likes mud"},
    {"sheep", "gives wool"},
};

// Riddles and punch lines alternate. Indices 0 and 1 are the file's first riddle, and 4 and 5 are
// its third; the riddle roads check against those.
const QStringList kRiddles = {"What has keys but opens no door?", "A piano.",
                              "What gets wetter as it dries?",    "A towel!",
                              "What has a neck but no head?",     "A bottle."};

// The name and date line that opens every composed header. It is compared as the second line of
// the sheet, after the leading line feed.
const QString kNameLine = "Name_____________________________     Date_______________";

// Every bracketed number and every substitute letter of `coded` read back through `key`.
QString decode(const QString& coded, const CodeKeyTable& key, bool letters) {
    // Inverts the key. key[k] is the code for letter k (1 = A), so letterOf[code] gives the letter
    // back; for example, key[3] == 12 makes letterOf[12] == 'C'. This relies on every key value
    // lying in 1..26, with slot 0 left unused.
    QChar letterOf[27];
    for (int k = 1; k <= 26; ++k)
        letterOf[key[k]] = QChar('A' + k - 1);
    QString plain;
    // Crypto-quip form. Each capital letter is a substitute whose alphabet position (A = 1)
    // indexes letterOf; blanks and punctuation pass through unchanged.
    if (letters) {
        for (const QChar c : coded)
            plain += c >= 'A' && c <= 'Z' ? letterOf[c.unicode() - 'A' + 1] : c;
        return plain;
    }
    // Number form: each "[n]" becomes letterOf[n]. The static regex is compiled once for all
    // calls.
    static const QRegularExpression number("\\[(\\d+)\\]");
    qsizetype at = 0;
    for (auto it = number.globalMatch(coded); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one, then the decoded letter. `at`
        // then moves past the closing bracket, so nothing is copied twice.
        plain += coded.mid(at, m.capturedStart() - at) + letterOf[m.captured(1).toInt()];
        at = m.capturedEnd();
    }
    // Whatever follows the last match is appended as it is. With no match at all, the whole of
    // `coded` comes back unchanged.
    return plain + coded.mid(at);
}

} // namespace

class TestCodeRoad : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void secretCodeRoad();
    void riddleRoads_data();
    void riddleRoads();

private:
    // Save with the answer key under `name`, then LibreOffice reads both files as the window holds them.
    void saveAndOpenInLibreOffice(CodeForm* form, const QString& name);
    // Scratch folder that LibreOffice writes its conversions into. It lives as long as the test
    // object.
    QTemporaryDir work;
};

void TestCodeRoad::init() {
    WindowTestCase::init();
    // A second list is written so the chooser has a row to skip past. Only "Farm Animals" is ever
    // chosen.
    folder->writeLines("TheLists.dat",
                       listFileLines({{"Farm Animals", kFarm}, {"Colors", {{"red", "warm"}}}}));
    // Six lines, read as three riddle and punch line pairs.
    folder->writeLines("Riddles.dat", kRiddles);
}

void TestCodeRoad::secretCodeRoad() {
    Title* title = Forms::show<Title>();
    clickButton(title, "Command1_5"); // "Create a Secret Code Activity"
    ChooseList* chooser = Forms::find<ChooseList>();
    QVERIFY(chooser && chooser->isVisible());
    clickRow(chooser->TheLists, "Farm Animals");
    // Command1 confirms the chosen list and leads to the heading step.
    clickButton(chooser, "Command1");
    QuizOptions5* heading = Forms::find<QuizOptions5>();
    QVERIFY(heading && heading->isVisible());
    // The proposed heading is the list name followed by " Secret Code Worksheet".
    QCOMPARE(heading->Text1->text(), QString("Farm Animals Secret Code Worksheet"));
    clickButton(heading, "Command1");
    PickWords* picker = Forms::find<PickWords>();
    QVERIFY(picker && picker->isVisible());
    clickRow(picker->TheWords, "cow");
    clickRow(picker->TheWords, "pig");
    clickRow(picker->TheWords, "sheep");
    // Command2 finishes picking with three words marked.
    clickButton(picker, "Command2");

    CodeForm* form = Forms::find<CodeForm>();
    QVERIFY(form && form->isVisible());
    // The picker is unloaded once the worksheet window is up.
    QVERIFY(!Forms::isLoaded<PickWords>());
    QCOMPARE(form->windowTitle(), QString("Secret Code Worksheet"));
    const QStringList lines = form->Editor->QuizBox->Text().split('\n');
    QCOMPARE(lines.mid(0, 7),
             (QStringList{"", kNameLine, "", "Farm Animals Secret Code Worksheet", "",
                          "Directions: Use the code key to decypher the word's meaning, then "
                          "write the vocabulary word in the blank.",
                          ""}));
    // "Code Key:" plus 61 underscores makes 70 characters, matching the rule of 70 underscores
    // below the key.
    QCOMPARE(lines[7], "Code Key:" + QString(61, '_'));
    QCOMPARE(lines.mid(8, 5), CodeKeyText(form->CodeKey).split('\n').mid(0, 5));
    QCOMPARE(lines[13], QString(70, '_'));
    // Three items: each meaning in code, in the order the key gives the words.
    QStringList meanings, keyLines;
    for (int i = 1; i <= 3; ++i) {
        const QString line = lines.value(14 + (i - 1) * 4 + 1);
        const QString head = QString(" %1)  ________________ -- ").arg(i);
        QVERIFY2(line.startsWith(head), qPrintable(line));
        meanings << decode(line.mid(head.size()), form->CodeKey, false);
        // WorksheetOrder[i] is the list row (counted from 1) placed at item i, which gives the
        // expected meaning and the key's word.
        const int r = Module1.WorksheetOrder[i];
        // Meanings are coded in capitals with each blank doubled: "gives milk" decodes to "GIVES
        // MILK".
        QCOMPARE(meanings.last(), kFarm[r - 1].second.toUpper().replace(" ", "  "));
        keyLines << QString(" %1)  %2").arg(i).arg(kFarm[r - 1].first);
    }
    // Sorting makes the set check independent of the order the key chose.
    meanings.sort();
    QCOMPARE(meanings, (QStringList{"GIVES  MILK", "GIVES  WOOL", "LIKES  MUD"}));
    // The key ends with the numbered words, each followed by a blank line.
    QVERIFY(form->Editor->AnswerBox->Text().endsWith(keyLines.join("\n\n") + "\n\n"));

    saveAndOpenInLibreOffice(form, "Farm Code");
}

// kind 7 is the coded riddles and kind 8 the crypto-quip. caption is the window title and heading
// the proposed heading.
void TestCodeRoad::riddleRoads_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addRow("coded riddles") << "Command2" << 7 << "Secret Code Worksheet"
                                   << "Coded Riddles Worksheet";
    QTest::addRow("crypto-quip") << "Command3" << 8 << "CryptoQuip Worksheet"
                                 << "Cryptoquip Worksheet";
}

void TestCodeRoad::riddleRoads() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    Title* title = Forms::show<Title>();
    clickButton(title, "Command3"); // "Just For Fun"
    JustForFun* fun = Forms::find<JustForFun>();
    QVERIFY(fun && fun->isVisible());
    clickButton(fun, button);
    // The Just For Fun button sets the activity kind before the collector opens.
    QCOMPARE(Module1.ActivityKind, std::int16_t(kind));
    RiddleOption1* collector = Forms::find<RiddleOption1>();
    QVERIFY(collector && collector->isVisible());
    QVERIFY(!Forms::isLoaded<JustForFun>());

    // The first riddle of the file, then one typed, then the third of the file.
    clickButton(collector, "Command3");
    retype(collector->RiddleBox, "What runs but never walks?");
    retype(collector->Punchbox, "A river, of course.");
    // Command3 adds the riddle now shown. Here it is the typed one, which replaced the file's
    // second riddle in the boxes.
    clickButton(collector, "Command3");
    QTest::mouseClick(collector->Image1, Qt::LeftButton);
    // Two clicks on Image1 step the collector on to the file's third riddle, which Command3 then
    // adds.
    QTest::mouseClick(collector->Image1, Qt::LeftButton);
    clickButton(collector, "Command3");
    QCOMPARE(collector->TotalLabel->text(), QString("Total Riddles Selected for This WorkSheet:  3"));
    // Command2 ends collecting and leads to the heading step.
    clickButton(collector, "Command2");

    QuizOptions5* step = Forms::find<QuizOptions5>();
    QVERIFY(step && step->isVisible());
    // The two kinds propose different headings, as the data rows list.
    QCOMPARE(step->Text1->text(), heading);
    clickButton(step, "Command1");

    CodeForm* form = Forms::find<CodeForm>();
    QVERIFY(form && form->isVisible());
    QVERIFY(!Forms::isLoaded<QuizOptions5>());
    QCOMPARE(form->windowTitle(), caption);
    const QStringList questions = {kRiddles[0], "What runs but never walks?", kRiddles[4]};
    const QStringList answers = {kRiddles[1], "A river, of course.", kRiddles[5]};
    const QString sheet = form->Editor->QuizBox->Text();
    // Selects letter decoding and the extra hint line that only the crypto-quip writes.
    const bool quip = kind == ActivityKindValue::CryptoQuip;
    for (int i = 1; i <= 3; ++i) {
        // Each item is found by its own question line, so the check does not depend on what comes
        // before it.
        const QString head = QString("\n %1)  %2\n").arg(i).arg(questions[i - 1]);
        const qsizetype at = sheet.indexOf(head);
        QVERIFY2(at >= 0, qPrintable(head));
        // The lines after the question. For the crypto-quip, the hint line is removed first so
        // both kinds then line up: an empty line, then the coded answer indented six blanks.
        QStringList item = sheet.mid(at + head.size()).split('\n');
        if (quip)
            QVERIFY2(item.takeFirst().startsWith("      Hint: "), qPrintable(item.value(0)));
        QCOMPARE(item[0], QString());
        QVERIFY(item[1].startsWith("      "));
        // For example, "A river, of course." is expected back as "A  RIVER,  OF  COURSE.", with
        // punctuation kept.
        QCOMPARE(decode(item[1].mid(6), form->CodeKey, quip), answers[i - 1].toUpper().replace(" ", "  "));
    }
    // Only the coded riddles print a code key on the sheet.
    QCOMPARE(sheet.contains("Code Key:"), !quip);
    QString keyLines;
    for (int i = 1; i <= 3; ++i)
        keyLines += QString(" %1)  %2\n      %3\n\n").arg(i).arg(questions[i - 1], answers[i - 1]);
    // The whole key: line feed, heading, "Answer Key", an empty line, then each question with its
    // answer indented six blanks and a blank line.
    QCOMPARE(form->Editor->AnswerBox->Text(), "\n" + heading + "\nAnswer Key\n\n" + keyLines);

    saveAndOpenInLibreOffice(form, heading + " 1");
}

void TestCodeRoad::saveAndOpenInLibreOffice(CodeForm* form, const QString& name) {
    WorksheetEditor* editor = form->Editor;
    // The texts are taken before saving, so LibreOffice's reading is compared against what the
    // window showed.
    const QString sheet = editor->QuizBox->Text();
    const QString key = editor->AnswerBox->Text();
    // The three dialogs are expected in this order: the file name, yes to also saving the key,
    // then the confirmation.
    dialogs->expectInput(name, "What would you like to call this file?", "Name Saved File");
    dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(
        "This activity has been saved in the \"worksheets\" folder of your Tavrelo directory as \"" + name +
            ".rtf\" .  You can now open it with a word processor for further editing.",
        "Export Successful");
    clickTool(form, "Save");
    // Every expected dialog was used; none is left waiting.
    QCOMPARE(dialogs->pending(), 0);
    const QString sheetFile = folder->filePath("worksheets/" + name + ".rtf");
    // The key is saved next to the sheet under the name plus "(Answer Key)".
    const QString keyFile = folder->filePath("worksheets/" + name + "(Answer Key).rtf");
    QVERIFY(QFile::exists(sheetFile));
    QVERIFY(QFile::exists(keyFile));

    // The skip comes only after both files are known to exist, so the save path is tested even
    // without LibreOffice.
    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    LibreOffice::compareTexts(work.path(), {sheetFile, keyFile}, {sheet, key});
}

QTEST_MAIN(TestCodeRoad)
#include "tst_coderoad.moc"
