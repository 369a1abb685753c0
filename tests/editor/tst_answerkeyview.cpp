// The answer key as "Key" first shows it: in every worksheet window that composes its key with the worksheet,
// the key opens at its beginning, with its heading in view, as the worksheet does, however long the key is.
// (The crossword's key is pasted later, in the assembly's ticks, which put its caret at its start.)
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "editor/WorksheetEditor.h"
#include "lists/PickWords.h"
#include "puzzles/PuzzleSize.h"
#include "puzzles/QuizOptions.h"
#include "state/Module1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

using namespace Driving;

namespace {

// Enough words for a key longer than the editor's view.
const QList<QPair<QString, QString>> kLong = {
    {"apple", "a red fruit"},          {"river", "flowing water"},    {"candle", "gives light"},
    {"garden", "grows flowers"},       {"pencil", "writes in grey"},  {"window", "lets light in"},
    {"basket", "carries eggs"},        {"ladder", "climbs a wall"},   {"rocket", "flies to space"},
    {"turtle", "slow swimmer"},        {"blanket", "keeps you warm"}, {"castle", "home of a king"},
    {"dragon", "breathes fire"},       {"forest", "many trees"},      {"jacket", "a short coat"},
    {"kitten", "a young cat"},         {"lemon", "a sour fruit"},     {"marble", "a glass ball"},
    {"needle", "sews cloth"},          {"orange", "a round fruit"},   {"parrot", "a talking bird"},
    {"rabbit", "long ears"},           {"saddle", "seat on a horse"}, {"tomato", "a red vegetable"},
    {"violin", "a string instrument"}, {"walrus", "has tusks"},       {"yellow", "a colour"},
    {"zipper", "closes a coat"},       {"bridge", "crosses a river"}, {"cookie", "a sweet biscuit"}};

} // namespace

class TestAnswerKeyView : public WindowTestCase {
    Q_OBJECT
private:
    // The editor of `window` once the road from the word picker, with the first `marked` words of the
    // list marked, has composed the worksheet and answer key of activity `kind`.
    WorksheetEditor* compose(const QString& window, std::int16_t kind, int marked);

private slots:
    void init();
    void keyOpensAtItsBeginning_data();
    void keyOpensAtItsBeginning();
};

void TestAnswerKeyView::init() {
    WindowTestCase::init();
    QDir().mkdir("worksheets");
    folder->writeLines("TheLists.dat", listFileLines({{"Long List", kLong}}));
    Module1.ProgramPath = folder->path();
    Module1.ListFilePath = folder->filePath("TheLists.dat");
    Module1.CurrentListName = "Long List";
    Module1.WorksheetTitle = "Long Words";
    Module1.AnswerKeyWanted = 1;
}

WorksheetEditor* TestAnswerKeyView::compose(const QString& window, std::int16_t kind, int marked) {
    Module1.ActivityKind = kind;
    Module1.QuizFormat = QuizFormatValue::ChooseWord;
    Module1.ChosenRiddle = "What has a neck but no head?";
    Module1.ChosenAnswer = "A bottle with a long neck";
    PickWords* picker = Forms::show<PickWords>();
    for (int i = 0; i < marked; ++i)
        clickRow(picker->TheWords, i);
    clickButton(picker, "Command2");
    if (kind == ActivityKindValue::WordSearch) {
        clickButton(Forms::find<QuizOptions>(), "Command1");
        clickButton(Forms::find<PuzzleSize>(), "Command1");
    }
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == window && w->isVisible())
            shown = w;
    if (!shown) {
        QTest::qFail(qPrintable(window + " was not composed"), __FILE__, __LINE__);
        return nullptr;
    }
    return shown->findChild<WorksheetEditor*>();
}

void TestAnswerKeyView::keyOpensAtItsBeginning_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("marked");
    QTest::addRow("QuizForm") << "QuizForm" << int(ActivityKindValue::Quiz) << 30;
    QTest::addRow("Scramble") << "Scramble" << int(ActivityKindValue::Scramble) << 30;
    QTest::addRow("CodeForm") << "CodeForm" << int(ActivityKindValue::SecretCode) << 30;
    QTest::addRow("WordSearchForm") << "WordSearchForm" << int(ActivityKindValue::WordSearch) << 30;
    QTest::addRow("RiddleForm") << "RiddleForm" << int(ActivityKindValue::RiddleWorksheet) << 30;
}

void TestAnswerKeyView::keyOpensAtItsBeginning() {
    QFETCH(QString, window);
    QFETCH(int, kind);
    QFETCH(int, marked);
    WorksheetEditor* editor = compose(window, std::int16_t(kind), marked);
    QVERIFY(editor);
    // The window opens maximized; the teacher restores it to its smaller size, where every one of these
    // keys is longer than the view, then presses "Key".
    QWidget* sheet = editor->Window;
    const QSize screen = sheet->screen()->availableGeometry().size();
    QTRY_COMPARE_WITH_TIMEOUT(sheet->frameGeometry().size(), screen, Waits::kDeadline);
    sheet->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(sheet->frameGeometry().height() < screen.height() * 3 / 4, Waits::kDeadline);
    RichTextDocument* key = editor->answerDocument();
    QVERIFY(key->isHidden());
    QCOMPARE(editor->viewButton()->text(), QString("Key"));

    clickTool(sheet, "Key");
    QVERIFY(key->isVisible());
    QScrollBar* bar = key->verticalScrollBar();
    // The key is longer than the view (once laid out to its end), so only its beginning can be in view.
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, Waits::kDeadline);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(key->SelStart(), 0);
    QCOMPARE(key->SelLength(), 0);
    const QRect caret = key->cursorRect();
    QVERIFY2(key->viewport()->rect().contains(caret.center()), qPrintable(QString::number(caret.y())));
}

QTEST_MAIN(TestAnswerKeyView)
#include "tst_answerkeyview.moc"
