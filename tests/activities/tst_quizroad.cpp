// The whole road of a quiz and of an alphabetize sheet, through the real controls: from the main window to
// the composed worksheet and key, saved, opened in LibreOffice with the same text (skipped only where
// LibreOffice is not installed) and reopened through "Open Saved Worksheet".
#include "LibreOffice.h"
#include "ListFileLines.h"
#include "QuizRoad.h"
#include "state/Module1.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace QuizRoad;

namespace {

// Drives a whole worksheet road, from the main window through list, activity and word choice, then
// checks the composed sheet and key text. It follows their save to RTF with a key, their reopening
// through Open Saved Worksheet and, when soffice is found, that LibreOffice reads the same text.
// QuizRoad::driveRoad does the clicking, and the test checks what it leaves behind. kFarm is the
// eight-pair list that init writes. Every meaning differs, so the meaning-to-word map built in
// wholeRoad keeps all eight.
const QList<QPair<QString, QString>> kFarm = {
    {"cow", "gives milk"},      {"hen", "lays eggs"},          {"pig", "likes mud"},
    {"goat", "eats anything"},  {"horse", "pulls the plough"}, {"sheep", "gives wool"},
    {"duck", "swims on ponds"}, {"Ox", "pulls a cart"},
};

// This returns what follows header, or an empty string when text does not begin with it. Callers
// treat empty as failure, so a sheet holding only its header fails too. For example, text
// "H\nbody" with header "H\n" gives "body".
QString withoutHeader(const QString& text, const QString& header) {
    return text.startsWith(header) ? text.mid(header.size()) : QString();
}

} // namespace

class TestQuizRoad : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void wholeRoad_data();
    void wholeRoad();

private:
    // This is the scratch folder handed to LibreOffice::compareTexts, and QTemporaryDir removes it
    // when the test object is destroyed.
    QTemporaryDir work;
};

void TestQuizRoad::init() {
    WindowTestCase::init();
    // A second list makes the chooser hold more than the one list the road picks.
    folder->writeLines("TheLists.dat",
                       listFileLines({{"Farm Animals", kFarm}, {"Colors", {{"red", "warm"}}}}));
}

void TestQuizRoad::wholeRoad_data() {
    QTest::addColumn<QString>("activityButton");
    QTest::addColumn<QString>("formatButton");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("directions");
    // Command1_3 leads through the quiz-format step, where MC is picked. Five of the eight words
    // are marked.
    QTest::addRow("quiz, choose the word")
        << "Command1_3"
        << "MC" << QStringList{"hen", "pig", "horse", "duck", "Ox"} << "Farm Animals Quiz"
        << "Directions: Choose the word that best matches the meaning.";
    // An empty format button means this road has no format step, which is also how wholeRoad tells
    // the two rows apart.
    QTest::addRow("alphabetize sheet")
        << "Command4"
        << "" << QStringList{"pig", "Ox", "duck", "hen", "cow"} << "Farm Animals Alphabetize Worksheet"
        << "Directions: Put the words below in alphabetical order.";
}

void TestQuizRoad::wholeRoad() {
    QFETCH(QString, activityButton);
    QFETCH(QString, formatButton);
    QFETCH(QStringList, marked);
    QFETCH(QString, heading);
    QFETCH(QString, directions);

    driveRoad(activityButton, "Farm Animals", formatButton, marked);
    // driveRoad's own QVERIFY failures return only from that helper, so the test stops here
    // instead of checking a road that did not finish.
    if (QTest::currentTestFailed())
        return;
    QuizForm* quiz = Forms::find<QuizForm>();
    QVERIFY(quiz && quiz->isVisible());
    QVERIFY(!Forms::isLoaded<PickWords>());
    QCOMPARE(quiz->windowTitle(), QString("Quiz Form"));
    QCOMPARE(Module1.WorksheetTitle, heading);
    WorksheetEditor* editor = quiz->Editor;
    const QString sheet = editor->QuizBox->Text();
    const QString key = editor->AnswerBox->Text();

    // The heading and directions are stripped first, so the body checks see only the word lines
    // that follow them.
    const QString body = withoutHeader(sheet, expectedHeader(heading, directions));
    QVERIFY2(!body.isEmpty(), qPrintable(sheet.left(300)));
    const QString keyLines = withoutHeader(key, expectedKeyHeading(heading));
    QVERIFY2(!keyLines.isEmpty(), qPrintable(key.left(300)));
    if (formatButton.isEmpty()) {
        checkAlphabetizeSheet(body, keyLines, marked);
    } else {
        // The map is keyed by meaning because a choose-the-word quiz shows a meaning and asks for
        // its word, and words keeps kFarm's order for the choices.
        QMap<QString, QString> wordOfMeaning;
        QStringList words;
        for (const auto& [word, meaning] : kFarm) {
            wordOfMeaning[meaning] = word;
            words << word;
        }
        checkChooseWordQuiz(body, keyLines, wordOfMeaning, words, marked);
    }
    if (QTest::currentTestFailed())
        return;
    // ChosenFlags is indexed from 1 here, one flag per kFarm word, and every flag must be cleared
    // once the sheet is composed.
    for (int i = 1; i <= int(kFarm.size()); ++i)
        QCOMPARE(Module1.ChosenFlags[i], std::int16_t(0));

    // Save, with the answer key, through the input box.
    dialogs->expectInput("Farm Sheet", "What would you like to call this file?", "Name Saved File");
    // The dialogs are queued in the order Save raises them: the file name, then the key question,
    // then the notice naming the saved file.
    dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage("This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory "
                           "as \"Farm Sheet.rtf\".",
                           "Export Successful");
    clickTool(editor, "Save");
    QVERIFY(QFile::exists(folder->filePath("worksheets/Farm Sheet.rtf")));
    QVERIFY(QFile::exists(folder->filePath("worksheets/Farm Sheet(Answer Key).rtf")));

    // Back on the main window, the worksheet and then its key reopen with the same text.
    editor->Back->trigger();
    // Pending events run so that Back has taken effect before openSaved works through the main
    // window.
    Waits::dueEvents();
    openSaved("Farm Sheet.rtf");
    QuizForm* reopened = Forms::find<QuizForm>();
    QVERIFY(reopened && reopened->isVisible());
    QCOMPARE(reopened->Editor->QuizBox->Text(), sheet);
    QCOMPARE(reopened->windowTitle(), QString("Farm Sheet.rtf"));
    // A reopened file is shown alone, so its Key tool stays off, even for the key file itself.
    QVERIFY(!tool(reopened->Editor, "Key")->isEnabled());
    QVERIFY(!Forms::isLoaded<OpenWorksheet>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());

    reopened->Editor->Back->trigger();
    Waits::dueEvents();
    openSaved("Farm Sheet(Answer Key).rtf");
    reopened = Forms::find<QuizForm>();
    QVERIFY(reopened && reopened->isVisible());
    QCOMPARE(reopened->Editor->QuizBox->Text(), key);
    QCOMPARE(reopened->windowTitle(), QString("Farm Sheet(Answer Key).rtf"));
    QVERIFY(!tool(reopened->Editor, "Key")->isEnabled());

    // This is placed last so that every check above still runs where LibreOffice is absent.
    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; ./test.sh installs libreoffice-writer-nogui");
    // Both saved files must read back as the same sheet and key text that the editor showed before
    // saving.
    LibreOffice::compareTexts(work.path(),
                              {folder->filePath("worksheets/Farm Sheet.rtf"),
                               folder->filePath("worksheets/Farm Sheet(Answer Key).rtf")},
                              {sheet, key});
}

QTEST_MAIN(TestQuizRoad)
#include "tst_quizroad.moc"
