// Every worksheet window as the teacher gets it, opened along its road from the main window in a program
// folder holding the shipped data: the font lists show the font and size of the worksheet's first character,
// undo takes back only what the teacher does, never what the program composed, and what the teacher types
// goes into the document in view, in the format of what it replaces.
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
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMainWindow>
#include <QTextCursor>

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
    // The window offers its answer key with "Key".
    bool key;
};

const Road kRoads[] = {
    {"QuizForm", [](ScriptedDialogs&) -> QMainWindow* { return quiz(); }, "Times New Roman", "Black", true},
    {"QuizForm reopened",
     [](ScriptedDialogs& dialogs) -> QMainWindow* { return reopenedQuiz(dialogs, "Weather Quiz"); },
     "Times New Roman", "Black", false},
    {"Scramble", [](ScriptedDialogs&) -> QMainWindow* { return scramble(); }, "Times New Roman", "Black",
     true},
    {"CodeForm", [](ScriptedDialogs&) -> QMainWindow* { return secretCode(); }, "Times New Roman", "Black",
     true},
    // These two write their name and date line in their document's own font.
    {"WordSearchForm", [](ScriptedDialogs& dialogs) -> QMainWindow* { return wordSearch(dialogs); },
     "Courier New", "Black", true},
    {"RiddleForm", [](ScriptedDialogs&) -> QMainWindow* { return riddleWorksheet(); }, "Courier New", "Black",
     true},
    {"StudyGuideForm", [](ScriptedDialogs&) -> QMainWindow* { return studyGuide(); }, "Times New Roman",
     "Black", false},
    {"CrosswordWorksheet",
     [](ScriptedDialogs& dialogs) -> QMainWindow* { return crosswordWorksheet(dialogs); }, "Times New Roman",
     "", true},
};

void addRoadRows(bool withKeyOnly = false) {
    QTest::addColumn<int>("road");
    for (int i = 0; i < int(std::size(kRoads)); ++i)
        if (kRoads[i].key || !withKeyOnly)
            QTest::addRow("%s", kRoads[i].name) << i;
}

// What has the keyboard focus, as the teacher's keys reach it.
QWidget* keys() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        QTest::qFail("nothing has the keyboard focus", __FILE__, __LINE__);
    return focus;
}

// The teacher types a word and takes it back with Ctrl+Z, then pastes the clipboard with Ctrl+V and takes
// that back: all of it goes into `inView`, and `away` stays as it was.
void keysGoInto(RichTextDocument* inView, RichTextDocument* away) {
    const QString awayBefore = away->document()->toHtml();
    const QString text = inView->Text();
    QWidget* focus = keys();
    QVERIFY(focus);
    QTest::keyClicks(focus, "pupil");
    QCOMPARE(away->document()->toHtml(), awayBefore);
    QVERIFY2(inView->Text().size() == text.size() + 5 && inView->Text().contains("pupil"),
             qPrintable(inView->objectName() + " did not take the word"));
    QCOMPARE(focus, static_cast<QWidget*>(inView));
    QTest::keyClick(keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(inView->Text(), text);
    QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(inView->Text().size(), text.size() + 5);
    QVERIFY(inView->Text().contains("chalk"));
    QTest::keyClick(keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(inView->Text(), text);
    QCOMPARE(away->document()->toHtml(), awayBefore);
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
    void keysGoIntoTheDocumentInView_data();
    void keysGoIntoTheDocumentInView();
    void keysOverASelectedLineTypeInItsFormat_data();
    void keysOverASelectedLineTypeInItsFormat();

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

void TestOpenedWorksheets::keysGoIntoTheDocumentInView_data() {
    addRoadRows(true);
}

// Whichever document is in view takes the keys: after "Key" and "Worksheet", also when the teacher had
// clicked into the key before going back to the worksheet, and after Save and Print have brought the
// worksheet back.
void TestOpenedWorksheets::keysGoIntoTheDocumentInView() {
    QFETCH(int, road);
    WorksheetEditor* editor = openRoad(road);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor->Window, Waits::kDeadline));
    RichTextDocument* sheet = editor->QuizBox;
    RichTextDocument* key = editor->answerDocument();
    QApplication::clipboard()->setText("chalk");

    Driving::clickTool(editor->Window, "Key");
    QVERIFY(key->isVisible());
    QTest::mouseClick(key->viewport(), Qt::LeftButton, {}, QPoint(40, 20)); // into the key's text
    Driving::clickTool(editor->Window, "Worksheet");
    QVERIFY(sheet->isVisible() && key->isHidden());
    keysGoInto(sheet, key);
    if (QTest::currentTestFailed())
        return;

    Driving::clickTool(editor->Window, "Key");
    keysGoInto(key, sheet);
    if (QTest::currentTestFailed())
        return;

    dialogs->expectInput(std::nullopt, "What would you like to call this file?");
    Driving::clickTool(editor->Window, "Save");
    QVERIFY(key->isHidden());
    keysGoInto(sheet, key);
    if (QTest::currentTestFailed())
        return;

    Driving::clickTool(editor->Window, "Key");
    dialogs->expectPrinter(std::nullopt);
    Driving::clickTool(editor->Window, "Print");
    QVERIFY(key->isHidden());
    keysGoInto(sheet, key);
}

void TestOpenedWorksheets::keysOverASelectedLineTypeInItsFormat_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::addRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier);
}

// A new secret-code sheet: the teacher triple-clicks an item line, which selects it with its paragraph
// break, and presses a key: what is typed next comes in the line's own format, and the font lists say so.
void TestOpenedWorksheets::keysOverASelectedLineTypeInItsFormat() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CodeForm* form = secretCode();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form, Waits::kDeadline));
    WorksheetEditor* editor = form->Editor;
    RichTextDocument* sheet = editor->QuizBox;
    const int line = sheet->Text().indexOf(" 1)");
    QVERIFY(line > 0);
    QTextCursor onTheLine(sheet->document());
    onTheLine.setPosition(line + 2);
    const QPoint at = sheet->cursorRect(onTheLine).center();
    QVERIFY(sheet->viewport()->rect().contains(at));
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(sheet->SelStart(), line);
    QVERIFY(sheet->SelText().endsWith("\n"));
    QCOMPARE(sheet->SelFontName(), std::optional<QString>("Times New Roman"));
    QCOMPARE(sheet->SelFontSize(), std::optional<double>(10));

    QTest::keyClick(keys(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(keys(), "abc");
    QCOMPARE(sheet->SelFontName(), std::optional<QString>("Times New Roman"));
    QCOMPARE(sheet->SelFontSize(), std::optional<double>(10));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("10"));
    const int typed = sheet->Text().indexOf("abc");
    QVERIFY(typed >= line);
    sheet->SetSelStart(typed);
    sheet->SetSelLength(3);
    QCOMPARE(sheet->SelFontName(), std::optional<QString>("Times New Roman"));
    QCOMPARE(sheet->SelFontSize(), std::optional<double>(10));
}

QTEST_MAIN(TestOpenedWorksheets)
#include "tst_openedworksheets.moc"
