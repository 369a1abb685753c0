// Every worksheet window as the teacher gets it, opened along its road from the main window in a program
// folder holding the shipped data: the font lists show the font and size of the worksheet's first character,
// and undo takes back only what the teacher does, never what the program composed.
#include "Driving.h"
#include "ProgramRoads.h"
#include "WindowTestCase.h"
#include "activities/CodeForm.h"
#include "activities/QuizForm.h"
#include "activities/RiddleForm.h"
#include "activities/Scramble.h"
#include "activities/StudyGuideForm.h"
#include "editor/WorksheetEditor.h"
#include "puzzles/CrosswordWorksheet.h"
#include "puzzles/WordSearchForm.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>

using namespace ProgramRoads;

namespace {

struct Road {
    const char* name;
    QMainWindow* (*open)(ScriptedDialogs& dialogs);
    // The worksheet's first character: the break that ends the line before the name and date line.
    const char* firstFont;
    // The colour list: "Black" as set up; the crossword's last pass moves the caret onto that black break,
    // which empties it as black text always does.
    const char* colour;
};

const Road kRoads[] = {
    {"QuizForm", [](ScriptedDialogs&) -> QMainWindow* { return quiz(); }, "Times New Roman", "Black"},
    {"QuizForm reopened",
     [](ScriptedDialogs& dialogs) -> QMainWindow* { return reopenedQuiz(dialogs, "Weather Quiz"); },
     "Times New Roman", "Black"},
    {"Scramble", [](ScriptedDialogs&) -> QMainWindow* { return scramble(); }, "Times New Roman", "Black"},
    {"CodeForm", [](ScriptedDialogs&) -> QMainWindow* { return secretCode(); }, "Times New Roman", "Black"},
    // These two write their name and date line in their document's own font.
    {"WordSearchForm", [](ScriptedDialogs& dialogs) -> QMainWindow* { return wordSearch(dialogs); },
     "Courier New", "Black"},
    {"RiddleForm", [](ScriptedDialogs&) -> QMainWindow* { return riddleWorksheet(); }, "Courier New",
     "Black"},
    {"StudyGuideForm", [](ScriptedDialogs&) -> QMainWindow* { return studyGuide(); }, "Times New Roman",
     "Black"},
    {"CrosswordWorksheet",
     [](ScriptedDialogs& dialogs) -> QMainWindow* { return crosswordWorksheet(dialogs); }, "Times New Roman",
     ""},
};

void addRoadRows() {
    QTest::addColumn<int>("road");
    for (int i = 0; i < int(std::size(kRoads)); ++i)
        QTest::addRow("%s", kRoads[i].name) << i;
}

// Types a word into `document` as the teacher does, then presses Ctrl+Z once: the document must be as it
// was, with nothing more to undo.
void typeAndUndo(RichTextDocument* document) {
    const QString before = document->document()->toHtml();
    const QString text = document->Text();
    QTest::keyClicks(document, "pupil");
    QVERIFY2(document->Text().size() == text.size() + 5 && document->Text().contains("pupil"),
             qPrintable(document->Text().left(120)));
    QVERIFY(document->document()->isUndoAvailable());
    QTest::keyClick(document, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document->Text(), text);
    QCOMPARE(document->document()->toHtml(), before);
    QVERIFY(!document->document()->isUndoAvailable());
}

} // namespace

class TestOpenedWorksheets : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void fontListsShowTheFirstCharacter_data();
    void fontListsShowTheFirstCharacter();
    void undoTakesBackOnlyTheTeachersEdits_data();
    void undoTakesBackOnlyTheTeachersEdits();

private:
    // The window of the row, ready for the teacher, and its editor.
    WorksheetEditor* openRoad(int road);
};

void TestOpenedWorksheets::init() {
    WindowTestCase::init();
    copyShippedData(*folder);
}

WorksheetEditor* TestOpenedWorksheets::openRoad(int road) {
    QMainWindow* window = kRoads[road].open(*dialogs);
    if (QTest::currentTestFailed())
        return nullptr;
    if (!window || !window->isVisible()) {
        QTest::qFail("the road did not end in the window", __FILE__, __LINE__);
        return nullptr;
    }
    return window->findChild<WorksheetEditor*>();
}

void TestOpenedWorksheets::fontListsShowTheFirstCharacter_data() {
    addRoadRows();
}

void TestOpenedWorksheets::fontListsShowTheFirstCharacter() {
    QFETCH(int, road);
    WorksheetEditor* editor = openRoad(road);
    QVERIFY(editor);
    QCOMPARE(editor->QuizBox->SelLength(), 0);
    QCOMPARE(editor->cmbFontName->currentText(), QString(kRoads[road].firstFont));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("10"));
    QCOMPARE(editor->cmbFontColor->currentText(), QString(kRoads[road].colour));
}

void TestOpenedWorksheets::undoTakesBackOnlyTheTeachersEdits_data() {
    addRoadRows();
}

void TestOpenedWorksheets::undoTakesBackOnlyTheTeachersEdits() {
    QFETCH(int, road);
    WorksheetEditor* editor = openRoad(road);
    QVERIFY(editor);
    RichTextDocument* key = editor->answerDocument();
    for (RichTextDocument* document : {editor->QuizBox, key}) {
        QVERIFY2(!document->document()->isUndoAvailable(), qPrintable(document->objectName()));
        QVERIFY2(!document->document()->isRedoAvailable(), qPrintable(document->objectName()));
    }
    typeAndUndo(editor->QuizBox);
    if (QTest::currentTestFailed())
        return;
    // The answer key, where the window shows it, as the teacher edits it after "Key".
    QAction* view = editor->viewButton();
    if (!view || !view->isEnabled())
        return;
    Driving::clickTool(editor->Window, "Key");
    QVERIFY(key->isVisible());
    typeAndUndo(key);
}

QTEST_MAIN(TestOpenedWorksheets)
#include "tst_openedworksheets.moc"
