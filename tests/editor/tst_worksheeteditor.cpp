// The worksheet editor hosted in a window as every worksheet window hosts it: its set-up steps, lists,
// style buttons, view switch, layout, menus, and the toolbar commands Save, Print, QuickWord, Clipart and
// Quit with their texts for all seven windows.
#include "DocumentDump.h"
#include "HostWindow.h"
#include "LibreOffice.h"
#include "PdfFiles.h"
#include "ProgramRoads.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "activities/QuizForm.h"
#include "activities/StudyGuideForm.h"
#include "app/AboutForm.h"
#include "app/Title.h"
#include "editor/AddPic.h"
#include "editor/PageLayout.h"
#include "editor/rtf/RtfReader.h"
#include "platform/Programs.h"
#include "platform/QtDialogs.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>

// Registers the window enum and an optional page size with Qt's meta-type system. QTest data
// columns can then hold them, and QFETCH needs this for every column type that Qt does not already
// know.
Q_DECLARE_METATYPE(WorksheetWindow)
Q_DECLARE_METATYPE(std::optional<QPageSize>)

namespace {

// The 80-character name and date line: "Name" and 29 underscores, 28 spaces, then "Date" and 15
// underscores, so 4 + 29 + 28 + 4 + 15 = 80. The set-up test expects the quiz document to begin
// with it.
const QString kNameLine80 =
    "Name_____________________________                            Date_______________";

// Finds a toolbar action by its whole visible caption and returns null when none matches. Tests
// use the null result to tell that a window has no such button, as StudyGuideForm has no Key.
QAction* tool(WorksheetEditor* editor, const QString& caption) {
    for (QAction* action : editor->Toolbar1->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Clicks the widget Qt made for the action instead of triggering the action, so the press reaches
// the editor as a user's click does. When the caption is missing, QVERIFY2 records the failure and
// returns from this helper only, so the calling test goes on to its next line.
void clickTool(WorksheetEditor* editor, const QString& caption) {
    QAction* action = tool(editor, caption);
    QVERIFY2(action, qPrintable("no toolbar button " + caption));
    QTest::mouseClick(editor->Toolbar1->widgetForAction(action), Qt::LeftButton);
}

// Chooses an entry from a list's drop-down, as the user does.
void choose(QComboBox* list, const QString& text) {
    // findText matches a whole entry; -1 means the list has no such entry, and the check fails
    // before the popup opens.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable("no entry " + text));
    // Opening the popup and pressing Return on the highlighted row makes the combo box emit its
    // activation signals as a user's pick does. Setting the current index from code would not emit
    // them.
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Selects as a double click or a drag does: the selection changes once.
void select(RichTextDocument* doc, int start, int length) {
    // Puts the anchor at start, then extends to start + length with KeepAnchor, and hands the
    // cursor over once. Listeners therefore see one selection change and not an empty selection
    // first. Example: select(doc, 6, 4) selects characters 6 to 9.
    QTextCursor cursor = doc->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    doc->setTextCursor(cursor);
}

// Converts a PDF to text with pdftotext, keeping the page layout (-layout) and writing to standard
// output ("-"). It waits at most Waits::kDeadline. If the program is absent the result is empty,
// so callers check havePdfToText before relying on it.
QString pdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True when pdftotext is found on the search path. Tests that read the text of their PDFs skip
// those last checks otherwise.
bool havePdfToText() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// A row name paired with its window, so each data function can add one row per window under the
// same names.
struct WindowCase {
    const char* name;
    WorksheetWindow window;
};
// All seven worksheet windows, in the order their rows appear. Data functions filter this list
// where a window lacks a feature, such as StudyGuideForm, which has no answer key.
const WindowCase kWindows[] = {
    {"QuizForm", WorksheetWindow::QuizForm},
    {"Scramble", WorksheetWindow::Scramble},
    {"CodeForm", WorksheetWindow::CodeForm},
    {"WordSearchForm", WorksheetWindow::WordSearchForm},
    {"RiddleForm", WorksheetWindow::RiddleForm},
    {"StudyGuideForm", WorksheetWindow::StudyGuideForm},
    {"CrosswordWorksheet", WorksheetWindow::CrosswordWorksheet},
};

// Every per-window data function starts with this column, so each test can QFETCH "window" as a
// WorksheetWindow.
void addWindowColumn() {
    QTest::addColumn<WorksheetWindow>("window");
}

} // namespace

// Each slot with a _data twin runs once per row, and init and cleanup run around every row. A
// row's changes to Module1 or to the folder therefore never reach the next row.
class TestWorksheetEditor : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Window and set-up steps
    void captionsAndDocuments_data();
    void captionsAndDocuments();
    void setUpLeavesCaretAndListsOnFirstCharacter();
    void nameDateLine_data();
    void nameDateLine();
    void fontLists_data();
    void fontLists();
    void toolbar_data();
    void toolbar();
    void quickWordEnabledBySetting();
    void menus_data();
    void menus();
    void layout_data();
    void layout();
    void resizeBoxes_data();
    void resizeBoxes();
    void smallWindowKeepsSizes();
    void reopenedWorksheetHasNoKeyButton();
    void loadingBeforeTheListsAreFilled();

    // Lists and style buttons
    void styleButtonsToggleQuizBoxOnly_data();
    void styleButtonsToggleQuizBoxOnly();
    void chosenEntriesApply();
    void typedTextAppliesNothing();
    void listsFollowTheSelection();
    void viewSwitch();

    // Menus
    void backToMainScreen();
    void backToQuizOptions();
    void quitFromMenuAndToolbar();
    void aboutBox_data();
    void aboutBox();

    // Save
    void saveWritesBothFiles_data();
    void saveWritesBothFiles();
    void saveWithoutAnswerKey();
    void saveAnswersNoLeavesOldKey();
    void saveOverwritesWithoutQuestion();
    void saveCancelledOrEmpty_data();
    void saveCancelledOrEmpty();
    void saveRefusesUnsafeNames_data();
    void saveRefusesUnsafeNames();
    void saveFromKeyViewShowsWorksheet();
    void saveReopenedWorksheet();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void savedFilesCarryTheirPage_data();
    void savedFilesCarryTheirPage();

    // Print
    void printWorksheetAndKey();
    void printSelection();
    void printSelectionWithNothingSelected();
    void printCancelFirstDialog();
    void printCancelKeyDialog();
    void printAnswerNo();
    void printStudyGuide();
    void printReopenedWorksheet();
    void printFailureIsReported_data();
    void printFailureIsReported();
    void printsThePagesChosen_data();
    void printsThePagesChosen();
    void keyIsProposedBesideTheWorksheet_data();
    void keyIsProposedBesideTheWorksheet();
    void printsToPdfThroughQtsDialog();
    void printsOnThePageItSaves_data();
    void printsOnThePageItSaves();
    void reopenedWorksheetKeepsItsPage();
    void reopenedWorksheetPrintsWithinItsMargins_data();
    void reopenedWorksheetPrintsWithinItsMargins();
    void fullPageSheetsPrintOnOnePage_data();
    void fullPageSheetsPrintOnOnePage();

    // QuickWord, Clipart
    void quickWordArguments_data();
    void quickWordArguments();
    void quickWordReopenedWorksheet();
    void printAfterQuickWordIsNamedAfterItsFile();
    void quickWordCannotStart();
    void quickWordRefusesUnsafeTitle();
    void quickWordLeavesTheView_data();
    void quickWordLeavesTheView();
    void keyFileCannotBeWritten_data();
    void keyFileCannotBeWritten();
    void clipart_data();
    void clipart();
};

// Resets the program state before each row: the usual composition of the host, a worksheets
// folder, and a fresh quiz titled "Animals Quiz" with the answer key wanted. Tests change these
// Module1 fields before showHost to reach other branches.
void TestWorksheetEditor::init() {
    WindowTestCase::init();
    // With no composition given, the host loads as usual. Tests that pass a lambda write their own
    // documents in place of that load.
    setHostComposition({});
    // Relative paths resolve in the current directory, which is the test's folder: later checks
    // find the same files through folder->filePath. Saved worksheets land in this subfolder.
    QDir().mkdir("worksheets");
    // Files are written under ProgramPath, so pointing it here keeps every saved worksheet inside
    // the test folder.
    Module1.ProgramPath = QDir::currentPath();
    Module1.WorksheetTitle = "Animals Quiz";
    // 1 asks for the key. quickWordArguments sets 0 to show that no key file is written or passed
    // then.
    Module1.AnswerKeyWanted = 1;
    // Quiz is the fresh-activity case. OpenSaved, set by several tests, marks a reopened
    // worksheet, which disables Key in QuizForm, drops the key question when saving and printing,
    // and changes the name the Save dialog proposes.
    Module1.ActivityKind = ActivityKindValue::Quiz;
}

void TestWorksheetEditor::cleanup() {
    // Clears any paper size a print test forced, so the next row sees the system's default paper
    // again. This runs before the base cleanup.
    PageLayout::setDefaultPaperForTesting(std::nullopt);
    setHostComposition({});
    WindowTestCase::cleanup();
}

// --- Window and set-up steps

void TestWorksheetEditor::captionsAndDocuments_data() {
    // Each row gives the window's caption, the object name of its answer document, and that
    // document's default font as family and point size. CrosswordWorksheet alone keeps its key in
    // AnswerBox1, at Courier New 9.75.
    addWindowColumn();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("answerName");
    QTest::addColumn<QString>("answerFont");
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm << "Quiz Form"
                              << "AnswerBox"
                              << "Times New Roman 14.25";
    QTest::addRow("Scramble") << WorksheetWindow::Scramble << "Scamble Worksheet"
                              << "AnswerBox"
                              << "Times New Roman 14.25";
    QTest::addRow("CodeForm") << WorksheetWindow::CodeForm << "Secret Code Worksheet"
                              << "AnswerBox"
                              << "Times New Roman 14.25";
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm << "WordSearch"
                                    << "AnswerBox"
                                    << "Courier New 12";
    QTest::addRow("RiddleForm") << WorksheetWindow::RiddleForm << "Riddle Worksheet"
                                << "AnswerBox"
                                << "Times New Roman 14.25";
    QTest::addRow("StudyGuideForm") << WorksheetWindow::StudyGuideForm << "Study Guide"
                                    << "AnswerBox"
                                    << "Times New Roman 14.25";
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet << "Crossword Puzzle Worksheet"
                                        << "AnswerBox1"
                                        << "Courier New 9.75";
}

void TestWorksheetEditor::captionsAndDocuments() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QString, caption);
    QFETCH(QString, answerName);
    QFETCH(QString, answerFont);
    // The documents as designed, before a load handler writes into them.
    setHostComposition([](WorksheetEditor&) {});
    WorksheetEditor* editor = showHost(window);
    QCOMPARE(editor->Window->windowTitle(), caption);
    // control<T> looks a child up by object name inside the window, so the test checks the widgets
    // the window really holds and not only the editor's members.
    auto* quiz = control<RichTextDocument>(editor->Window, "QuizBox");
    auto* answer = control<RichTextDocument>(editor->Window, answerName);
    QVERIFY(quiz && answer);
    QCOMPARE(editor->answerDocument(), answer);
    // The designed placeholder is "1234567890" eight times, 80 characters, in 9.75-point Courier
    // New.
    QCOMPARE(quiz->Text(), QString("1234567890").repeated(8));
    QCOMPARE(quiz->document()->defaultFont().family(), QString("Courier New"));
    QCOMPARE(quiz->document()->defaultFont().pointSizeF(), 9.75);
    const QFont font = answer->document()->defaultFont();
    QCOMPARE(font.family() + " " + QString::number(font.pointSizeF()), answerFont);
    // The crossword's key box starts with the same 80-digit placeholder as QuizBox. Every other
    // key box starts with the text "RichTextBox1".
    QCOMPARE(answer->Text(),
             answerName == "AnswerBox1" ? QString("1234567890").repeated(8) : QString("RichTextBox1"));
    // At start the worksheet is in view and the key hidden; the Key button swaps them, as
    // viewSwitch checks.
    QVERIFY(quiz->isVisible());
    QVERIFY(!answer->isVisible());
    // LineWidth is 90 for WordSearchForm and RiddleForm and 70 for the other five windows.
    QCOMPARE(editor->LineWidth,
             std::int16_t(window == WorksheetWindow::WordSearchForm || window == WorksheetWindow::RiddleForm
                              ? 90
                              : 70));
}

void TestWorksheetEditor::setUpLeavesCaretAndListsOnFirstCharacter() {
    // With the usual composition the window opens maximised. After set-up the caret sits at
    // position 1, just past the leading line feed, with nothing selected. The three lists report
    // that character's style: Times New Roman, 10, Black.
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    QVERIFY(editor->Window->isVisible());
    QVERIFY(editor->Window->isMaximized());
    QCOMPARE(editor->QuizBox->SelStart(), 1);
    QCOMPARE(editor->QuizBox->SelLength(), 0);
    QCOMPARE(editor->cmbFontName->currentText(), QString("Times New Roman"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("10"));
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Black"));
    // The quiz text opens with a line feed, the 80-character name line, a blank line and the title
    // from Module1.WorksheetTitle.
    QVERIFY(editor->QuizBox->Text().startsWith("\n" + kNameLine80 + "\n\nAnimals Quiz\n"));
}

void TestWorksheetEditor::nameDateLine_data() {
    // spaces is the gap between the name part and the date part, and it differs per window: 28 for
    // QuizForm and CrosswordWorksheet, 36 for StudyGuideForm, and 5 for the other four.
    addWindowColumn();
    QTest::addColumn<int>("spaces");
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm << 28;
    QTest::addRow("Scramble") << WorksheetWindow::Scramble << 5;
    QTest::addRow("CodeForm") << WorksheetWindow::CodeForm << 5;
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm << 5;
    QTest::addRow("RiddleForm") << WorksheetWindow::RiddleForm << 5;
    QTest::addRow("StudyGuideForm") << WorksheetWindow::StudyGuideForm << 36;
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet << 28;
}

void TestWorksheetEditor::nameDateLine() {
    QFETCH(WorksheetWindow, window);
    QFETCH(int, spaces);
    // The composition writes "Top", puts the caret after it and calls WriteNameDateLine directly.
    // The result then holds only that one call's output.
    setHostComposition([](WorksheetEditor& e) {
        e.QuizBox->SetText("Top");
        e.QuizBox->SetSelStart(3);
        e.WriteNameDateLine();
    });
    WorksheetEditor* editor = showHost(window);
    // The same pattern as kNameLine80, with this window's gap in the middle.
    const QString line = "Name" + QString(29, '_') + QString(spaces, ' ') + "Date" + QString(15, '_');
    // The line is inserted at the caret after a line feed and ends with a line feed of its own.
    QCOMPARE(editor->QuizBox->Text(), "Top\n" + line + "\n");
    // The length is 4 + 29 + spaces + 4 + 15 = 52 + spaces: 80 for a gap of 28, 57 for 5 and 88
    // for 36.
    QCOMPARE(line.size(), spaces == 28 ? 80 : spaces == 5 ? 57 : 88);
}

void TestWorksheetEditor::fontLists_data() {
    // smallest is the first size the size list is filled from: 6 in CrosswordWorksheet and 8 in
    // every other window.
    addWindowColumn();
    QTest::addColumn<int>("smallest");
    for (const WindowCase& c : kWindows)
        QTest::addRow("%s", c.name) << c.window << (c.window == WorksheetWindow::CrosswordWorksheet ? 6 : 8);
}

void TestWorksheetEditor::fontLists() {
    QFETCH(WorksheetWindow, window);
    QFETCH(int, smallest);
    WorksheetEditor* editor = showHost(window);
    // The lists are looked up by object name in the window, which also checks that each exists
    // under the expected name.
    QComboBox* colors = control<QComboBox>(editor->Window, "cmbFontColor");
    QComboBox* sizes = control<QComboBox>(editor->Window, "cmbFontSize");
    QComboBox* names = control<QComboBox>(editor->Window, "cmbFontName");
    QVERIFY(colors && sizes && names);
    QStringList colorEntries, sizeEntries, nameEntries;
    for (int i = 0; i < colors->count(); ++i)
        colorEntries << colors->itemText(i);
    for (int i = 0; i < sizes->count(); ++i)
        sizeEntries << sizes->itemText(i);
    for (int i = 0; i < names->count(); ++i)
        nameEntries << names->itemText(i);
    // The colour list holds exactly these four colours in this order.
    QCOMPARE(colorEntries, QStringList({"Black", "Blue", "Red", "Green"}));

    // The sizes run from smallest to 72 in steps of 2, 33 entries from 8 or 34 from 6, and are
    // then sorted as strings. So "10" and "12" come first and "8" last; from 6, "6" lands just
    // before "60".
    QStringList expectedSizes;
    for (int size = smallest; size <= 72; size += 2)
        expectedSizes << QString::number(size);
    std::sort(expectedSizes.begin(), expectedSizes.end());
    QCOMPARE(sizeEntries, expectedSizes);
    QCOMPARE(sizeEntries.value(0), QString("10"));
    QCOMPARE(sizeEntries.value(1), QString("12"));
    QCOMPARE(sizeEntries.last(), QString("8"));

    // The name list has one entry per font family the font database reports.
    QCOMPARE(nameEntries.size(), QFontDatabase::families().size());
    QStringList sortedNames = nameEntries;
    // A case-insensitive stable sort of a copy. If the copy equals the original, the list was
    // already in that order.
    std::stable_sort(sortedNames.begin(), sortedNames.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(nameEntries, sortedNames);
    // All three lists accept typing; typedTextAppliesNothing shows that confirming typed text
    // changes nothing in the document.
    for (QComboBox* list : {colors, sizes, names})
        QVERIFY(list->isEditable());
}

void TestWorksheetEditor::toolbar_data() {
    addWindowColumn();
    for (const WindowCase& c : kWindows)
        QTest::addRow("%s", c.name) << c.window;
}

void TestWorksheetEditor::toolbar() {
    QFETCH(WorksheetWindow, window);
    WorksheetEditor* editor = showHost(window);
    const QList<QAction*> actions = control<QToolBar>(editor->Window, "Toolbar1")->actions();
    // The expected buttons in toolbar order, with each action's data key (Key's is empty) and
    // tooltip. CrosswordWorksheet's Key tooltip speaks of printing the crossword's key, not of
    // switching views.
    QStringList captions = {"Print", "Clipart", "Save", "QuickWord", "Key", "Quit"};
    QStringList keys = {"print", "clipart", "export", "qw", "", "quit"};
    QStringList tips = {"Print Activity",
                        "Add Clipart",
                        "Save as File",
                        "Open in Word Processor",
                        window == WorksheetWindow::CrosswordWorksheet
                            ? "Print the Crossword Answer Key"
                            : "Switch Views Beween Worksheet and Answer Key",
                        "Exit Tavrelo"};
    // StudyGuideForm has no Key button, so index 4 is removed from all three lists, leaving five
    // buttons.
    if (window == WorksheetWindow::StudyGuideForm) {
        captions.removeAt(4);
        keys.removeAt(4);
        tips.removeAt(4);
    }
    QCOMPARE(actions.size(), captions.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->data().toString(), keys[i]);
        QCOMPARE(actions[i]->toolTip(), tips[i]);
        // Each button carries an icon that renders at 32 pixels.
        QVERIFY(!actions[i]->icon().pixmap(32).isNull());
        // init leaves Module1.QuickWordOn unset, so QuickWord is the one disabled button here;
        // quickWordEnabledBySetting covers the other case.
        QCOMPARE(actions[i]->isEnabled(), captions[i] != "QuickWord");
        // toolbarButton counts from 1, so button i + 1 is action i.
        QCOMPARE(editor->toolbarButton(i + 1), actions[i]);
    }
    // The toolbar is 870 twips high. resizeBoxes subtracts the same 870 from the window's height
    // to size the documents.
    QCOMPARE(editor->Toolbar1->height(), Twips::toPixels(870));
}

void TestWorksheetEditor::quickWordEnabledBySetting() {
    // Setting QuickWordOn before the window is shown enables the QuickWord button.
    Module1.QuickWordOn = true;
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    QVERIFY(tool(editor, "QuickWord")->isEnabled());
}

void TestWorksheetEditor::menus_data() {
    // go lists the Go menu's items in order, and about is the Help menu's single item, whose
    // capital letters differ from window to window. The crossword row has neither.
    addWindowColumn();
    QTest::addColumn<QStringList>("go");
    QTest::addColumn<QString>("about");
    const QStringList back = {"Back to Main Screen", "Quit"};
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm
                              << QStringList{"Back to Quiz Options", "Back to Main Screen", "Quit"}
                              << "About This Program";
    QTest::addRow("Scramble") << WorksheetWindow::Scramble << back << "About this program";
    QTest::addRow("CodeForm") << WorksheetWindow::CodeForm << back << "About This Program";
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm << back << "About this program";
    QTest::addRow("RiddleForm") << WorksheetWindow::RiddleForm << back << "About This Program";
    QTest::addRow("StudyGuideForm") << WorksheetWindow::StudyGuideForm << back << "About This Program";
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet << QStringList{} << QString();
}

void TestWorksheetEditor::menus() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QStringList, go);
    QFETCH(QString, about);
    WorksheetEditor* editor = showHost(window);
    QStringList titles, goItems, helpItems;
    // Only menu bar actions that own a menu count. Their items go to the Go list when the title is
    // "Go" and to the Help list otherwise.
    for (QAction* action : editor->Window->menuBar()->actions()) {
        if (!action->menu())
            continue;
        titles << action->text();
        for (QAction* item : action->menu()->actions())
            (action->text() == "Go" ? goItems : helpItems) << item->text();
    }
    // The crossword window has no menus at all, and its Go and Help members are null.
    if (go.isEmpty()) {
        QVERIFY(titles.isEmpty());
        QVERIFY(!editor->Go && !editor->Help);
        return;
    }
    QCOMPARE(titles, QStringList({"Go", "Help"}));
    QCOMPARE(goItems, go);
    QCOMPARE(helpItems, QStringList{about});
}

void TestWorksheetEditor::layout_data() {
    addWindowColumn();
    QTest::addColumn<QRect>("quizBoxTopLeft");
    QTest::addColumn<QList<QRect>>("controls"); // B, I, U, name, colour, size; in twips
    const QList<QRect> stacked = {QRect(5895, 45, 375, 240),   QRect(5895, 315, 375, 240),
                                  QRect(5895, 585, 375, 240),  QRect(6795, 135, 2220, 315),
                                  QRect(6795, 495, 1275, 315), QRect(8145, 495, 870, 315)};
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm << QRect(0, 855, 0, 0) << stacked;
    QTest::addRow("Scramble") << WorksheetWindow::Scramble << QRect(0, 855, 0, 0) << stacked;
    QTest::addRow("CodeForm") << WorksheetWindow::CodeForm << QRect(-15, 855, 0, 0) << stacked;
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm << QRect(-45, 855, 0, 0) << stacked;
    QTest::addRow("RiddleForm") << WorksheetWindow::RiddleForm << QRect(0, 855, 0, 0) << stacked;
    QTest::addRow("StudyGuideForm") << WorksheetWindow::StudyGuideForm << QRect(0, 810, 0, 0)
                                    << QList<QRect>{QRect(5040, 135, 375, 240),  QRect(5535, 135, 375, 240),
                                                    QRect(6075, 135, 375, 240),  QRect(6120, 450, 2040, 315),
                                                    QRect(4725, 450, 1275, 315), QRect(8280, 450, 870, 315)};
    // The crossword differs only in the italic and underline rows, at 270 and 495 instead of 315
    // and 585.
    QList<QRect> crossword = stacked;
    crossword[1] = QRect(5895, 270, 375, 240);
    crossword[2] = QRect(5895, 495, 375, 240);
    QTest::addRow("CrosswordWorksheet")
        << WorksheetWindow::CrosswordWorksheet << QRect(0, 810, 0, 0) << crossword;
}

void TestWorksheetEditor::layout() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QRect, quizBoxTopLeft);
    QFETCH(QList<QRect>, controls);
    WorksheetEditor* editor = showHost(window);
    // Left and Top are compared in twips directly. The controls' twips are converted to pixels
    // before being compared with geometry().
    QCOMPARE(editor->QuizBox->Left(), quizBoxTopLeft.left());
    QCOMPARE(editor->QuizBox->Top(), quizBoxTopLeft.top());
    const QList<QWidget*> widgets = {editor->BoldButton,  editor->ItalicButton, editor->UnderlineButton,
                                     editor->cmbFontName, editor->cmbFontColor, editor->cmbFontSize};
    for (int i = 0; i < widgets.size(); ++i) {
        const QRect expected(Twips::toPixels(controls[i].left()), Twips::toPixels(controls[i].top()),
                             Twips::toPixels(controls[i].width()), Twips::toPixels(controls[i].height()));
        QCOMPARE(widgets[i]->geometry(), expected);
    }
    QCOMPARE(editor->BoldButton->text(), QString("B"));
    QCOMPARE(editor->ItalicButton->text(), QString("I"));
    QCOMPARE(editor->UnderlineButton->text(), QString("U"));
    QVERIFY(editor->BoldButton->font().bold());
    QVERIFY(editor->ItalicButton->font().italic());
    QVERIFY(editor->UnderlineButton->font().underline());
    QCOMPARE(editor->BoldButton->font().family(), QString("Times New Roman"));
    // The answer document lies where the worksheet is.
    RichTextDocument* answer = editor->answerDocument();
    // Outside StudyGuideForm the key sits at the worksheet's top-left corner, so the two views
    // swap in one place.
    if (window != WorksheetWindow::StudyGuideForm) {
        QCOMPARE(answer->Left(), editor->QuizBox->Left());
        QCOMPARE(answer->Top(), editor->QuizBox->Top());
    }
}

void TestWorksheetEditor::resizeBoxes_data() {
    // margin is the height in twips left below the documents: 350 in the crossword and 650
    // elsewhere. answerFollows says whether the key document is resized along with the worksheet.
    addWindowColumn();
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("answerFollows");
    for (const WindowCase& c : kWindows)
        QTest::addRow("%s", c.name) << c.window
                                    << (c.window == WorksheetWindow::CrosswordWorksheet ? 350 : 650)
                                    << (c.window != WorksheetWindow::StudyGuideForm);
}

void TestWorksheetEditor::resizeBoxes() {
    QFETCH(WorksheetWindow, window);
    QFETCH(int, margin);
    QFETCH(bool, answerFollows);
    WorksheetEditor* editor = showHost(window);
    // A maximised window ignores resize, so the window is restored first, and the test waits until
    // the window system has applied the new size.
    editor->Window->showNormal();
    editor->Window->resize(700, 500);
    QTRY_COMPARE_WITH_TIMEOUT(editor->Window->size(), QSize(700, 500), Waits::kDeadline);
    const QRect frame = editor->Window->frameGeometry();
    // Heights come from the outer frame, decorations included. Example at 15 twips per pixel: a
    // 530-pixel frame is 7950 twips, and 7950 - 870 - 650 = 6430 twips for the box.
    const int height = Twips::fromPixels(frame.height()) - 870 - margin;
    const int width = Twips::fromPixels(frame.width()) - 50;
    // The expected twips go through pixels and back, because the box can only take a whole number
    // of pixels.
    QCOMPARE(editor->QuizBox->Height(), Twips::fromPixels(Twips::toPixels(height)));
    QCOMPARE(editor->QuizBox->Width(), Twips::fromPixels(Twips::toPixels(width)));
    RichTextDocument* answer = editor->answerDocument();
    // StudyGuideForm's key keeps its own size. In every other window it takes the worksheet's
    // height and width.
    QCOMPARE(answer->Height() == editor->QuizBox->Height() && answer->Width() == editor->QuizBox->Width(),
             answerFollows);
}

void TestWorksheetEditor::smallWindowKeepsSizes() {
    WorksheetEditor* editor = showHost(WorksheetWindow::RiddleForm);
    QMainWindow* window = editor->Window;
    window->showNormal();
    window->resize(700, 500);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(700, 500), Waits::kDeadline);
    // The sizes after a normal resize, which the too-small resizes below must leave unchanged.
    const QSize kept = editor->QuizBox->size();
    // The difference between frame and client sizes. The resizes below set client sizes chosen so
    // that the outer frame lands on a given pixel count.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    // The outer height 2000 twips (133 pixels), then the outer width 990 twips: neither is big enough.
    window->resize(700, 133 - frame.height());
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(700, 133 - frame.height()), Waits::kDeadline);
    // 133 pixels read back as 1995 twips at 15 per pixel, short of what the boxes need, so they
    // keep their sizes.
    QCOMPARE(Twips::fromPixels(window->frameGeometry().height()), 1995);
    QCOMPARE(editor->QuizBox->size(), kept);
    window->resize(66 - frame.width(), 500);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(66 - frame.width(), 500), Waits::kDeadline);
    // 66 pixels give 990 twips of outer width, again too narrow, and again the box keeps its size.
    QCOMPARE(Twips::fromPixels(window->frameGeometry().width()), 990);
    QCOMPARE(editor->QuizBox->size(), kept);
    // Just big enough again.
    window->resize(700, 134 - frame.height());
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(700, 134 - frame.height()), Waits::kDeadline);
    // 134 pixels make 2010 twips, and 2010 - 870 - 650 = 490 twips of box height, rounded through
    // pixels as in resizeBoxes.
    QCOMPARE(editor->QuizBox->Height(), Twips::fromPixels(Twips::toPixels(2010 - 870 - 650)));
}

void TestWorksheetEditor::reopenedWorksheetHasNoKeyButton() {
    // With OpenSaved, QuizForm shows a reopened worksheet and disables its Key button.
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    QVERIFY(!tool(editor, "Key")->isEnabled());
    // Only QuizForm reopens worksheets.
    WorksheetEditor* other = showHost(WorksheetWindow::Scramble);
    QVERIFY(tool(other, "Key")->isEnabled());
}

void TestWorksheetEditor::loadingBeforeTheListsAreFilled() {
    // A reopened worksheet loads into QuizBox before FillFontCombos: the notification of the load finds a
    // blue first character and no entry to choose yet.
    folder->writeBytes("worksheets/Blue.rtf",
                       "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
                       "\\f0\\fs28\\cf1 Blue words\\par}");
    // OpenSaved sends the host down its reopening branch, and the composition below does the load
    // itself.
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    bool checked = false;
    // The checks run inside the composition, before the lists are filled and before the window
    // shows. The flag proves they ran at all.
    setHostComposition([this, &checked](WorksheetEditor& e) {
        QVERIFY(e.QuizBox->LoadFile(folder->filePath("worksheets/Blue.rtf")));
        QCOMPARE(e.cmbFontColor->count(), 0);
        // \fs28 counts half-points, so the size list already shows 14, while the colour list still
        // has no entries.
        QCOMPARE(e.cmbFontSize->currentText(), QString("14"));
        QVERIFY(!e.Window->isVisible());
        checked = true;
    });
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    QVERIFY(checked);
    // After the window shows, QuizBox still holds the loaded text and nothing from set-up.
    QCOMPARE(editor->QuizBox->Text(), QString("Blue words"));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Arial"));
    // Once filled, the lists show Arial and Black. The blue reported during the load, when the
    // colour list had no entry to pick, does not reappear in the list afterwards.
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Black"));
}

// --- Lists and style buttons

void TestWorksheetEditor::styleButtonsToggleQuizBoxOnly_data() {
    // Each row pairs a button's object name with the letter that picks the matching getter in the
    // test.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("flag");
    QTest::addRow("bold") << "BoldButton"
                          << "B";
    QTest::addRow("italic") << "ItalicButton"
                            << "I";
    QTest::addRow("underline") << "UnderlineButton"
                               << "U";
}

void TestWorksheetEditor::styleButtonsToggleQuizBoxOnly() {
    QFETCH(QString, button);
    QFETCH(QString, flag);
    // The worksheet holds "plain " in 12-point Times and "styled" with bold, italic and underline,
    // so a selection across both is mixed. The key gets text only so the test can show that it
    // stays untouched.
    setHostComposition([](WorksheetEditor& e) {
        e.QuizBox->SetText(QString());
        e.QuizBox->AppendStyledText(StyledRun{"plain ", timesStyle(12, false, false, Alignment::Left)});
        TextStyle on;
        on.bold = on.italic = on.underline = true;
        e.QuizBox->AppendStyledText(StyledRun{"styled", on});
        e.answerDocument()->SetText("key");
    });
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // A dump of the key document before any click, compared at the end.
    const QStringList answerBefore = dumpDocument(*editor->answerDocument()->document());
    auto* b = control<QPushButton>(editor->Window, button);
    QVERIFY(b);
    // Reads the flag of the current selection: an empty optional when it is mixed, and true or
    // false when it is uniform.
    auto value = [&]() -> std::optional<bool> {
        return flag == "B"   ? editor->QuizBox->SelBold()
               : flag == "I" ? editor->QuizBox->SelItalic()
                             : editor->QuizBox->SelUnderline();
    };
    // Characters 3 to 10 span both runs, so the flag starts mixed.
    select(editor->QuizBox, 3, 8); // "in styl": mixed
    QCOMPARE(value(), std::optional<bool>());
    // A click on a mixed selection sets the style on all of it, and the next click clears it. The
    // selection's start and length are kept throughout.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(value(), std::optional<bool>(true));
    QCOMPARE(editor->QuizBox->SelStart(), 3);
    QCOMPARE(editor->QuizBox->SelLength(), 8);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(value(), std::optional<bool>(false));
    // Nothing selected: what is typed next.
    editor->QuizBox->SetSelStart(0);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClicks(editor->QuizBox, "x");
    select(editor->QuizBox, 0, 1);
    QCOMPARE(editor->QuizBox->SelText(), QString("x"));
    QCOMPARE(value(), std::optional<bool>(true));
    // The style buttons act on QuizBox only; the key's dump is unchanged.
    QCOMPARE(dumpDocument(*editor->answerDocument()->document()), answerBefore);
}

void TestWorksheetEditor::chosenEntriesApply() {
    // Scramble, with the selection on the title's word "Animals".
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    RichTextDocument* quiz = editor->QuizBox;
    const QStringList answerBefore = dumpDocument(*editor->answerDocument()->document());
    const int start = quiz->Text().indexOf("Animals");
    select(quiz, start, 7);

    // After each pick the selection takes the chosen value and focus returns to the quiz box, so
    // typing can go on there.
    choose(editor->cmbFontSize, "24");
    QCOMPARE(quiz->SelFontSize(), std::optional<double>(24));
    QCOMPARE(editor->Window->focusWidget(), quiz);
    choose(editor->cmbFontColor, "Red");
    // Colour values keep red in the lowest byte and blue in the third: Red is 0xFF, Green 0xFF00,
    // Blue 0xFF0000 and Black 0.
    QCOMPARE(quiz->SelColor(), std::optional<std::uint32_t>(0xFF));
    choose(editor->cmbFontColor, "Green");
    QCOMPARE(quiz->SelColor(), std::optional<std::uint32_t>(0xFF00));
    choose(editor->cmbFontColor, "Blue");
    QCOMPARE(quiz->SelColor(), std::optional<std::uint32_t>(0xFF0000));
    choose(editor->cmbFontColor, "Black");
    QCOMPARE(quiz->SelColor(), std::optional<std::uint32_t>(0));
    // The last family in the list, whichever fonts the machine has.
    const QString family = editor->cmbFontName->itemText(editor->cmbFontName->count() - 1);
    choose(editor->cmbFontName, family);
    QCOMPARE(quiz->SelFontName(), std::optional<QString>(family));
    // The selection survives all six picks, and the key document is not touched.
    QCOMPARE(quiz->SelText(), QString("Animals"));
    QCOMPARE(dumpDocument(*editor->answerDocument()->document()), answerBefore);
}

void TestWorksheetEditor::typedTextAppliesNothing() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    RichTextDocument* quiz = editor->QuizBox;
    select(quiz, quiz->Text().indexOf("Animals"), 7);
    const QStringList before = dumpDocument(*quiz->document());
    // For each list, the whole text is replaced by typing and confirmed with Return. The document
    // dump afterwards matches the one before, so none of the typed values was applied.
    for (QComboBox* list : {editor->cmbFontSize, editor->cmbFontName, editor->cmbFontColor}) {
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), list == editor->cmbFontSize   ? "41"
                                           : list == editor->cmbFontName ? "Arial"
                                                                         : "Red");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(dumpDocument(*quiz->document()), before);
    // Return in an editable combo box adds the typed text as an entry unless that is prevented, so
    // the absence of "41" is checked.
    QCOMPARE(editor->cmbFontSize->findText("41"), -1); // nothing typed becomes an entry
}

void TestWorksheetEditor::listsFollowTheSelection() {
    // Four runs: "black " (0-5) in 12-point Times, "blue " (6-10) in blue 20-point Arial, "red "
    // (11-14), and "grey" (15-18) in a colour that has no entry. Fields of TextStyle that are not
    // set keep their defaults.
    setHostComposition([](WorksheetEditor& e) {
        e.QuizBox->SetText(QString());
        e.QuizBox->AppendStyledText(StyledRun{"black ", timesStyle(12, false, false, Alignment::Left)});
        TextStyle blue;
        blue.color = 0xFF0000;
        blue.fontSize = 20;
        blue.fontName = "Arial";
        e.QuizBox->AppendStyledText(StyledRun{"blue ", blue});
        TextStyle red;
        red.color = 0xFF;
        e.QuizBox->AppendStyledText(StyledRun{"red ", red});
        TextStyle other;
        other.color = 0x808080;
        e.QuizBox->AppendStyledText(StyledRun{"grey", other});
    });
    // CodeForm, so the lists' behaviour is shown outside QuizForm too.
    WorksheetEditor* editor = showHost(WorksheetWindow::CodeForm);
    RichTextDocument* quiz = editor->QuizBox;
    select(quiz, 6, 4); // "blue"
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Blue"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("20"));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Arial"));
    select(quiz, 0, 5); // "black"
    // Selecting the first run leaves the colour list on no entry at all, index -1 and empty text,
    // while the size and name lists follow the run to 12 and Times New Roman.
    QCOMPARE(editor->cmbFontColor->currentText(), QString());
    QCOMPARE(editor->cmbFontColor->currentIndex(), -1);
    QCOMPARE(editor->cmbFontSize->currentText(), QString("12"));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Times New Roman"));
    select(quiz, 11, 3); // "red"
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Red"));
    // After "red", the size and name lists still show 20 and Arial from the earlier selection.
    select(quiz, 15, 4); // grey: not in the list, the colour stays
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Red"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("20"));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Arial"));
    select(quiz, 0, 10); // mixed size, name and colour leave the lists alone
    QCOMPARE(editor->cmbFontColor->currentText(), QString("Red"));
    QCOMPARE(editor->cmbFontSize->currentText(), QString("20"));
    QCOMPARE(editor->cmbFontName->currentText(), QString("Arial"));
    QCOMPARE(quiz->SelText(), QString("black blue"));
}

void TestWorksheetEditor::viewSwitch() {
    WorksheetEditor* editor = showHost(WorksheetWindow::RiddleForm);
    QAction* key = tool(editor, "Key");
    // Key brings the key document into view, relabels the button "Worksheet", and disables the
    // style controls, which act on QuizBox only.
    clickTool(editor, "Key");
    QCOMPARE(key->text(), QString("Worksheet"));
    QVERIFY(editor->AnswerBox->isVisible());
    QVERIFY(!editor->QuizBox->isVisible());
    for (QWidget* w :
         QList<QWidget*>{editor->BoldButton, editor->cmbFontName, editor->cmbFontSize, editor->cmbFontColor})
        QVERIFY(!w->isEnabled());
    // The same button, now captioned "Worksheet", switches back and enables the controls again.
    clickTool(editor, "Worksheet");
    QCOMPARE(key->text(), QString("Key"));
    QVERIFY(!editor->AnswerBox->isVisible());
    QVERIFY(editor->QuizBox->isVisible());
    QVERIFY(editor->BoldButton->isEnabled());

    // The crossword shows AnswerBox1 in the key view, and its AnswerBox stays hidden.
    WorksheetEditor* crossword = showHost(WorksheetWindow::CrosswordWorksheet);
    clickTool(crossword, "Key");
    QVERIFY(crossword->AnswerBox1->isVisible());
    QVERIFY(!crossword->AnswerBox->isVisible());
    QVERIFY(!crossword->QuizBox->isVisible());
}

// --- Menus

void TestWorksheetEditor::backToMainScreen() {
    // Back unloads the host window and shows the title screen.
    WorksheetEditor* editor = showHost(WorksheetWindow::RiddleForm);
    editor->Back->trigger();
    QVERIFY(!Forms::isLoaded<HostWindow<WorksheetWindow::RiddleForm>>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

void TestWorksheetEditor::backToQuizOptions() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    bool shown = false;
    // ShowQuizOptions is replaced by a flag setter, so the test sees the call without opening the
    // options window.
    editor->ShowQuizOptions = [&shown] {
        shown = true;
    };
    editor->QZBack->trigger();
    QVERIFY(shown);
    QVERIFY(!Forms::isLoaded<HostWindow<WorksheetWindow::QuizForm>>());
}

void TestWorksheetEditor::quitFromMenuAndToolbar() {
    // The menu's Quit ends the program. Forms::reset clears that ended state, so the toolbar's
    // Quit can be checked on a second window. Neither asks anything first.
    showHost(WorksheetWindow::Scramble)->Quit->trigger();
    QVERIFY(Forms::programEnded());
    Forms::reset();
    clickTool(showHost(WorksheetWindow::CrosswordWorksheet), "Quit");
    QVERIFY(Forms::programEnded());
    QVERIFY(dialogs->calls().isEmpty());
}

void TestWorksheetEditor::aboutBox_data() {
    // The crossword has no Help menu and gets no row. Scramble and CodeForm have an About item
    // whose trigger does not load the About form.
    addWindowColumn();
    QTest::addColumn<bool>("shows");
    for (const WindowCase& c : kWindows)
        if (c.window != WorksheetWindow::CrosswordWorksheet)
            QTest::addRow("%s", c.name)
                << c.window
                << (c.window != WorksheetWindow::Scramble && c.window != WorksheetWindow::CodeForm);
}

void TestWorksheetEditor::aboutBox() {
    QFETCH(WorksheetWindow, window);
    QFETCH(bool, shows);
    WorksheetEditor* editor = showHost(window);
    // Either way the worksheet window stays visible.
    editor->About->trigger();
    QCOMPARE(Forms::isLoaded<AboutForm>(), shows);
    QVERIFY(editor->Window->isVisible());
}

// --- Save

namespace {
// A row name, a window and its exact save confirmation for the name "Week 3". Spaces and periods
// differ from window to window and are compared exactly as written. kSaveMessages[1] is Scramble
// and [3] is WordSearchForm; later tests index them directly.
struct SaveCase {
    const char* name;
    WorksheetWindow window;
    const char* message;
};
const SaveCase kSaveMessages[] = {
    {"QuizForm", WorksheetWindow::QuizForm,
     "This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week 3.rtf\"."},
    {"Scramble", WorksheetWindow::Scramble,
     "This activity has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week 3.rtf\" "
     "."},
    {"CodeForm", WorksheetWindow::CodeForm,
     "This activity has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week 3.rtf\" "
     ".  "
     "You can now open it with a word processor for further editing."},
    {"WordSearchForm", WorksheetWindow::WordSearchForm,
     "This word search has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week "
     "3.rtf\" . "},
    {"RiddleForm", WorksheetWindow::RiddleForm,
     "This activity has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week 3.rtf\" "
     "."},
    {"StudyGuideForm", WorksheetWindow::StudyGuideForm,
     "This Study Sheet has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week "
     "3.rtf\" . "},
    {"CrosswordWorksheet", WorksheetWindow::CrosswordWorksheet,
     "This crossword worksheet has been saved in the \"worksheets\" folder of your Tavrelo directory as "
     "\"Week 3.rtf\" . "},
};

// Loads the file as a rich text document and returns its plain text, or a marker that no document
// text equals when the file cannot be loaded.
QString readDocumentText(const QString& path) {
    RichTextDocument doc;
    if (!doc.LoadFile(path))
        return QStringLiteral("<unreadable>");
    return doc.Text();
}
} // namespace

void TestWorksheetEditor::saveWritesBothFiles_data() {
    addWindowColumn();
    QTest::addColumn<QString>("message");
    for (const SaveCase& c : kSaveMessages)
        QTest::addRow("%s", c.name) << c.window << QString(c.message);
}

void TestWorksheetEditor::saveWritesBothFiles() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QString, message);
    WorksheetEditor* editor = showHost(window);
    // StudyGuideForm has no key, so there is no key question and only one file is written.
    const bool hasKey = window != WorksheetWindow::StudyGuideForm;
    // The scripted dialogs answer in order: the name, then Yes to the key, then the confirmation.
    // Each expectation also checks the prompt and title shown.
    dialogs->expectInput(QString("Week 3"), "What would you like to call this file?", "Name Saved File");
    if (hasKey)
        dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(message, "Export Successful");
    clickTool(editor, "Save");
    // The name dialog proposes the current title. After the save, the title becomes the chosen
    // name.
    QCOMPARE(dialogs->calls().value(0).defaultText, QString("Animals Quiz"));
    QCOMPARE(Module1.WorksheetTitle, QString("Week 3"));
    // Each saved file, read back, holds exactly the text of its document.
    QCOMPARE(readDocumentText(folder->filePath("worksheets/Week 3.rtf")), editor->QuizBox->Text());
    QCOMPARE(QFile::exists(folder->filePath("worksheets/Week 3(Answer Key).rtf")), hasKey);
    if (hasKey)
        QCOMPARE(readDocumentText(folder->filePath("worksheets/Week 3(Answer Key).rtf")),
                 editor->answerDocument()->Text());
    // The worksheets folder holds nothing but the one or two saved files.
    QCOMPARE(QDir(folder->filePath("worksheets")).entryList(QDir::Files).size(), hasKey ? 2 : 1);
    // The documents stay as they were.
    QVERIFY(editor->QuizBox->Text().contains("Animals Quiz"));
}

void TestWorksheetEditor::saveWithoutAnswerKey() {
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    // Answering No writes only the worksheet file.
    dialogs->expectInput(QString("Week 3"));
    dialogs->expectYesNo(Answer::No, "Also Save Answer Key?", "Save Answer Key?");
    dialogs->expectMessage(kSaveMessages[1].message, "Export Successful");
    clickTool(editor, "Save");
    QVERIFY(QFile::exists(folder->filePath("worksheets/Week 3.rtf")));
    QVERIFY(!QFile::exists(folder->filePath("worksheets/Week 3(Answer Key).rtf")));
}

void TestWorksheetEditor::saveAnswersNoLeavesOldKey() {
    // An older key file under the same name keeps its bytes when the key is declined.
    folder->writeBytes("worksheets/Week 3(Answer Key).rtf", "older key");
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    dialogs->expectInput(QString("Week 3"));
    dialogs->expectYesNo(Answer::No);
    dialogs->expectMessage();
    clickTool(editor, "Save");
    QCOMPARE(folder->readBytes("worksheets/Week 3(Answer Key).rtf"), QByteArray("older key"));
}

void TestWorksheetEditor::saveOverwritesWithoutQuestion() {
    // Existing files are replaced without an overwrite question. Both rounds see only the name,
    // key and confirmation dialogs.
    folder->writeBytes("worksheets/Week 3.rtf", "old sheet");
    folder->writeBytes("worksheets/Week 3(Answer Key).rtf", "old key");
    WorksheetEditor* editor = showHost(WorksheetWindow::WordSearchForm);
    // Each round records three calls (name, key, confirmation), so call 3 is the second round's
    // name dialog.
    for (int round = 0; round < 2; ++round) {
        dialogs->expectInput(QString("Week 3"));
        dialogs->expectYesNo(Answer::Yes);
        dialogs->expectMessage(kSaveMessages[3].message, "Export Successful");
        clickTool(editor, "Save");
    }
    QCOMPARE(readDocumentText(folder->filePath("worksheets/Week 3.rtf")), editor->QuizBox->Text());
    QCOMPARE(readDocumentText(folder->filePath("worksheets/Week 3(Answer Key).rtf")),
             editor->AnswerBox->Text());
    // The second Save proposes the name typed at the first.
    QCOMPARE(dialogs->calls().value(3).defaultText, QString("Week 3"));
}

void TestWorksheetEditor::saveCancelledOrEmpty_data() {
    // An empty optional answers the name dialog with Cancel; an empty string answers it with OK
    // and nothing typed.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addRow("cancel") << std::optional<QString>();
    QTest::addRow("empty") << std::optional<QString>(QString());
}

void TestWorksheetEditor::saveCancelledOrEmpty() {
    QFETCH(std::optional<QString>, answer);
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // Two rounds: after either answer nothing is written and the title is kept, so the next Save
    // proposes the same title again.
    for (int round = 0; round < 2; ++round) {
        dialogs->expectInput(answer, "What would you like to call this file?", "Name Saved File");
        clickTool(editor, "Save");
        QCOMPARE(dialogs->calls().last().defaultText, QString("Animals Quiz"));
    }
    QCOMPARE(Module1.WorksheetTitle, QString("Animals Quiz"));
    QVERIFY(QDir(folder->filePath("worksheets")).isEmpty());
}

void TestWorksheetEditor::saveRefusesUnsafeNames_data() {
    // shown is the name as the message prints it, with each control character turned into "?".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addRow("dot") << "."
                         << ".";
    QTest::addRow("dot dot") << ".."
                             << "..";
    QTest::addRow("slash") << "../escape"
                           << "../escape";
    QTest::addRow("backslash") << "a\\b"
                               << "a\\b";
    QTest::addRow("control character") << "tab\there"
                                       << "tab?here";
    QTest::addRow("line feed") << "two\nlines"
                               << "two?lines";
}

void TestWorksheetEditor::saveRefusesUnsafeNames() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    dialogs->expectInput(name);
    dialogs->expectMessage(
        "\"" + shown +
            "\" cannot be used as the name of a file. A name must not be \".\" or \"..\", and it "
            "must not contain \"\\\", \"/\" or control characters.",
        "Oops!");
    // A refused name writes nothing. The worksheets folder stays empty, and the program folder
    // holds only its tvdata.dat.
    clickTool(editor, "Save");
    QCOMPARE(Module1.WorksheetTitle, QString("Animals Quiz"));
    QVERIFY(QDir(folder->filePath("worksheets")).isEmpty());
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"tvdata.dat"});
    // "../escape" would resolve to escape.rtf in the program folder, so that file must not exist.
    QVERIFY(!QFile::exists(folder->filePath("escape.rtf")));
}

void TestWorksheetEditor::saveFromKeyViewShowsWorksheet() {
    // A save started from the key view returns to the worksheet view, even when the name dialog is
    // then cancelled.
    WorksheetEditor* editor = showHost(WorksheetWindow::CrosswordWorksheet);
    clickTool(editor, "Key");
    dialogs->expectInput(std::nullopt);
    clickTool(editor, "Save");
    QCOMPARE(tool(editor, "Key")->text(), QString("Key"));
    QVERIFY(editor->QuizBox->isVisible());
    QVERIFY(!editor->AnswerBox1->isVisible());
}

void TestWorksheetEditor::saveReopenedWorksheet() {
    // A reopened worksheet with no title: the name dialog proposes nothing, no key question
    // follows, and exactly one file is written.
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    Module1.WorksheetTitle.clear();
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    dialogs->expectInput(QString("Again"), "What would you like to call this file?", "Name Saved File");
    dialogs->expectMessage(
        "This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Again.rtf\".",
        "Export Successful");
    clickTool(editor, "Save");
    QCOMPARE(dialogs->calls().value(0).defaultText, QString());
    QCOMPARE(QDir(folder->filePath("worksheets")).entryList(QDir::Files), QStringList{"Again.rtf"});
}

void TestWorksheetEditor::saveFailureIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderIsAFile");
    // 300 characters exceed the 255-byte file-name limit of common file systems. The second row
    // puts a plain file where the worksheets folder belongs.
    QTest::addRow("name too long") << QString(300, 'x') << false;
    QTest::addRow("worksheets is no folder") << "Week 3" << true;
}

void TestWorksheetEditor::saveFailureIsReported() {
    QFETCH(QString, name);
    QFETCH(bool, folderIsAFile);
    if (folderIsAFile) {
        // Removes the empty folder init made, so a file can take its name.
        QDir().rmdir("worksheets");
        folder->writeBytes("worksheets", "not a folder");
    }
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    const QStringList before = dumpDocument(*editor->QuizBox->document());
    const QStringList keyBefore = dumpDocument(*editor->AnswerBox->document());
    // Native separators, because the message shows the path that way.
    const QString path = QDir::toNativeSeparators(folder->filePath("worksheets/" + name + ".rtf"));
    dialogs->expectInput(name);
    dialogs->expectMessage(QString(), "Error!");
    clickTool(editor, "Save");
    // The reason in the middle comes from the system and varies, so only the start and end are
    // compared. Call 1 is the message that follows the name dialog.
    const QString shown = dialogs->calls().value(1).text;
    QVERIFY2(shown.startsWith("The file \"" + path + "\" could not be saved: ") &&
                 shown.endsWith(". The worksheet is still here, unchanged."),
             qPrintable(shown));
    // No success message appears, the window stays loaded, and both documents are unchanged.
    QVERIFY(!dialogs->messageTexts().join("|").contains("Export Successful"));
    QVERIFY(Forms::isLoaded<HostWindow<WorksheetWindow::QuizForm>>());
    QCOMPARE(dumpDocument(*editor->QuizBox->document()), before);
    QCOMPARE(dumpDocument(*editor->AnswerBox->document()), keyBefore);
}

// The page a saved file asks for: the program's page, turned sideways for the crossword's key.
std::optional<PageLayout> pageOfFile(const QString& path) {
    // Null when the file cannot be opened or its contents cannot be parsed; otherwise the page the
    // parsed content records.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Rtf::Reader reader;
    return reader.parse(file.readAll()) ? reader.content().page : std::nullopt;
}

void TestWorksheetEditor::savedFilesCarryTheirPage_data() {
    // StudyGuideForm writes no key, so it has no row.
    addWindowColumn();
    for (const WindowCase& w : kWindows)
        if (w.window != WorksheetWindow::StudyGuideForm)
            QTest::addRow("%s", w.name) << w.window;
}

void TestWorksheetEditor::savedFilesCarryTheirPage() {
    QFETCH(WorksheetWindow, window);
    WorksheetEditor* editor = showHost(window);
    dialogs->expectInput(QString("Week 3"));
    dialogs->expectYesNo(Answer::Yes);
    dialogs->expectMessage();
    clickTool(editor, "Save");
    const bool sideways = window == WorksheetWindow::CrosswordWorksheet;
    // The worksheet file carries the standard page. The key's page is turned sideways only for the
    // crossword, and standard(true) swaps paper width and height.
    QCOMPARE(pageOfFile(folder->filePath("worksheets/Week 3.rtf")), std::optional(PageLayout::standard()));
    QCOMPARE(pageOfFile(folder->filePath("worksheets/Week 3(Answer Key).rtf")),
             std::optional(PageLayout::standard(sideways)));
    QCOMPARE(PageLayout::standard(true).paperWidth, PageLayout::standard().paperHeight);
}

// --- Print

void TestWorksheetEditor::printWorksheetAndKey() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // Five characters from position 10 are selected before printing.
    select(editor->QuizBox, 10, 5);
    const QString sheet = folder->filePath("sheet.pdf"), key = folder->filePath("key.pdf");
    // PrinterChoice{false} prints all pages, into the PDF path given.
    dialogs->expectPrinter(PrinterChoice{false}, sheet);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectPrinter(PrinterChoice{false}, key);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
    // Call 0 is the worksheet's printer dialog, 1 the key question, 2 the key's printer dialog and
    // 3 the confirmation. The worksheet's dialog allows a selection range but reports none
    // present; the key's dialog allows none.
    const QList<ScriptedDialogs::Call> calls = dialogs->calls();
    QVERIFY(calls[0].printerOptions.allowSelection);
    QVERIFY(!calls[0].printerOptions.hasSelection);
    QVERIFY(!calls[2].printerOptions.allowSelection);
    QVERIFY(QFileInfo(sheet).size() > 0);
    QVERIFY(QFileInfo(key).size() > 0);
    // With the All range the selection is gone, the caret at its start.
    QCOMPARE(editor->QuizBox->SelStart(), 10);
    QCOMPARE(editor->QuizBox->SelLength(), 0);
    // Printing ends in the worksheet view, with the button captioned Key.
    QVERIFY(editor->QuizBox->isVisible());
    QCOMPARE(tool(editor, "Key")->text(), QString("Key"));
    // The text checks need pdftotext. Without it the test is skipped here, after every check that
    // needs no PDF reader.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(pdfText(sheet).contains("Directions: Choose the word that best matches the meaning."));
    QVERIFY(pdfText(key).contains("Answer Key"));
    // The key's PDF carries the key heading and none of the worksheet's directions.
    QVERIFY(!pdfText(key).contains("Directions"));
}

void TestWorksheetEditor::printSelection() {
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    // "a small house" is 13 characters of the Scramble text.
    const int start = editor->QuizBox->Text().indexOf("a small house");
    select(editor->QuizBox, start, 13);
    const QString sheet = folder->filePath("selection.pdf");
    // PrinterChoice{true} prints the selection. The PDF holds just those words, and the selection
    // is kept afterwards.
    dialogs->expectPrinter(PrinterChoice{true}, sheet);
    dialogs->expectYesNo(Answer::No);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
    QCOMPARE(editor->QuizBox->SelLength(), 13);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(pdfText(sheet).trimmed(), QString("a small house"));
}

void TestWorksheetEditor::printSelectionWithNothingSelected() {
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    const QString sheet = folder->filePath("whole.pdf");
    // With nothing selected, the selection choice prints the whole worksheet.
    dialogs->expectPrinter(PrinterChoice{true}, sheet);
    dialogs->expectYesNo(Answer::No);
    dialogs->expectMessage();
    clickTool(editor, "Print");
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = pdfText(sheet);
    QVERIFY(text.contains("Animals Quiz"));
    QVERIFY(text.contains("to run quickly"));
}

void TestWorksheetEditor::printCancelFirstDialog() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // Printing starts from the key view. Cancelling the first dialog ends the print with that
    // single call and returns to the worksheet view.
    clickTool(editor, "Key");
    dialogs->expectPrinter(std::nullopt);
    clickTool(editor, "Print");
    QCOMPARE(dialogs->calls().size(), 1);
    QCOMPARE(tool(editor, "Key")->text(), QString("Key"));
    QVERIFY(editor->QuizBox->isVisible());
}

void TestWorksheetEditor::printCancelKeyDialog() {
    WorksheetEditor* editor = showHost(WorksheetWindow::CrosswordWorksheet);
    const QString sheet = folder->filePath("sheet.pdf");
    dialogs->expectPrinter(PrinterChoice{false}, sheet);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    // The callback runs while the key's dialog is open: the key is displayed for printing, but the
    // button keeps the caption "Key".
    dialogs->expectPrinter(std::nullopt, QString(), [editor] {
        // While the key's dialog is open the key is shown, the view button unchanged.
        QVERIFY(editor->AnswerBox1->isVisible());
        QVERIFY(!editor->QuizBox->isVisible());
        QCOMPARE(tool(editor, "Key")->text(), QString("Key"));
    });
    clickTool(editor, "Print");
    // The worksheet still printed, and afterwards the worksheet view is back.
    QVERIFY(QFileInfo(sheet).size() > 0);
    QVERIFY(editor->QuizBox->isVisible());
    QVERIFY(!editor->AnswerBox1->isVisible());
}

void TestWorksheetEditor::printAnswerNo() {
    WorksheetEditor* editor = showHost(WorksheetWindow::RiddleForm);
    dialogs->expectPrinter(PrinterChoice{false}, folder->filePath("sheet.pdf"));
    dialogs->expectYesNo(Answer::No, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
    // Declining the key leaves three calls: the printer dialog, the question and the message.
    QCOMPARE(dialogs->calls().size(), 3);
}

void TestWorksheetEditor::printStudyGuide() {
    WorksheetEditor* editor = showHost(WorksheetWindow::StudyGuideForm);
    dialogs->expectPrinter(PrinterChoice{false}, folder->filePath("sheet.pdf"));
    // StudyGuideForm prints with no key question and no confirmation, so one call.
    clickTool(editor, "Print");
    QCOMPARE(dialogs->calls().size(), 1);
    QVERIFY(QFileInfo(folder->filePath("sheet.pdf")).size() > 0);
}

void TestWorksheetEditor::printReopenedWorksheet() {
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // A reopened worksheet gets no key question, just the dialog and the confirmation.
    dialogs->expectPrinter(PrinterChoice{false}, folder->filePath("sheet.pdf"));
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
}

void TestWorksheetEditor::printFailureIsReported_data() {
    QTest::addColumn<QString>("sheetFile"); // "" = no printer set up
    QTest::addColumn<QString>("keyFile");   // "-" = the key is not printed
    QTest::addColumn<QString>("reason");    // "%1" stands for the program folder
    // The advice shared by both no-printer rows, which names the file choice in the print dialog.
    const QString noPrinter = "No printer is set up on this computer. To print to a file instead, choose "
                              "\"Print to File (PDF)\" in the print dialog.";
    QTest::addRow("no printer for the worksheet") << ""
                                                  << "-"
                                                  << "The worksheet could not be printed. " + noPrinter;
    QTest::addRow("worksheet into a missing folder")
        << "gone/sheet.pdf"
        << "-"
        << "The worksheet could not be printed. The file \"%1/gone/sheet.pdf\" cannot be written: the folder "
           "\"%1/gone\" does not exist.";
    QTest::addRow("worksheet onto a folder")
        << "taken"
        << "-"
        << "The worksheet could not be printed. The file \"%1/taken\" cannot be written: it is a folder.";
    QTest::addRow("no printer for the key")
        << "sheet.pdf"
        << ""
        << "The answer key could not be printed. " + noPrinter + " The worksheet itself was printed.";
    QTest::addRow("key into a missing folder")
        << "sheet.pdf"
        << "gone/key.pdf"
        << "The answer key could not be printed. The file \"%1/gone/key.pdf\" cannot be written: the "
           "folder \"%1/gone\" does not exist. The worksheet itself was printed.";
}

// A print that fails says why; the "sent to your printer" message never follows it.
void TestWorksheetEditor::printFailureIsReported() {
    QFETCH(QString, sheetFile);
    QFETCH(QString, keyFile);
    QFETCH(QString, reason);
    // "taken" is a folder, so printing to that path meets a folder instead of a file.
    QDir().mkdir("taken");
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    const QStringList sheetBefore = dumpDocument(*editor->QuizBox->document());
    const QStringList keyBefore = dumpDocument(*editor->AnswerBox->document());
    // An empty name stays empty, which scripts a dialog without a printer. Other names become
    // paths in the test folder.
    const auto path = [this](const QString& file) {
        return file.isEmpty() ? file : folder->filePath(file);
    };
    dialogs->expectPrinter(PrinterChoice{false}, path(sheetFile));
    if (keyFile != "-") {
        dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
        dialogs->expectPrinter(PrinterChoice{false}, path(keyFile));
    }
    // %1 becomes the test folder with native separators.
    dialogs->expectMessage(reason.arg(QDir::toNativeSeparators(folder->path())), "Error!");
    clickTool(editor, "Print");
    QVERIFY(!dialogs->messageTexts().contains("This activity has been sent to your printer."));
    // sheet.pdf exists only in the key rows, where the worksheet printed before the key failed.
    QCOMPARE(QFileInfo(folder->filePath("sheet.pdf")).size() > 0, keyFile != "-");
    // The missing folder is never created by the print.
    QVERIFY(!QFile::exists(folder->filePath("gone")));
    // After a failure the worksheet is in view, both documents are unchanged, and the window stays
    // loaded.
    QVERIFY(editor->QuizBox->isVisible());
    QVERIFY(!editor->AnswerBox->isVisible());
    QCOMPARE(tool(editor, "Key")->text(), QString("Key"));
    QCOMPARE(dumpDocument(*editor->QuizBox->document()), sheetBefore);
    QCOMPARE(dumpDocument(*editor->AnswerBox->document()), keyBefore);
    QVERIFY(Forms::isLoaded<HostWindow<WorksheetWindow::QuizForm>>());
}

void TestWorksheetEditor::printsThePagesChosen_data() {
    QTest::addColumn<int>("sheetFrom"); // the range chosen in the worksheet's printer dialog; 0: all pages
    QTest::addColumn<int>("sheetTo");
    QTest::addColumn<int>("keyFrom"); // the same in the key's dialog; 0: left as the dialog proposes it
    QTest::addColumn<int>("keyTo");
    QTest::addColumn<QString>("failure"); // the error message; empty: both print
    // Page 2 alone prints. Pages 3 to 4 of a two-page worksheet print nothing and ask no key
    // question. Key pages 2 to 3 fail after the worksheet printed.
    QTest::addRow("page 2 of the worksheet, the key whole") << 2 << 2 << 0 << 0 << "";
    QTest::addRow("worksheet pages past its end")
        << 3 << 4 << 0 << 0
        << "The worksheet could not be printed. Its last page is page 2, but pages 3 to 4 were chosen in the "
           "print dialog.";
    QTest::addRow("key pages past its end") << 0 << 0 << 2 << 3
                                            << "The answer key could not be printed. Its last page is page "
                                               "1, but pages 2 to 3 were chosen in the "
                                               "print dialog. The worksheet itself was printed.";
}

// A quiz of two pages printed with the Print button: the worksheet's range and copies give what lands in its
// file; the key's dialog starts with no range and one copy, so the key prints whole. A range that holds no
// page prints nothing and says so instead of "Activity Printed".
void TestWorksheetEditor::printsThePagesChosen() {
    QFETCH(int, sheetFrom);
    QFETCH(int, sheetTo);
    QFETCH(int, keyFrom);
    QFETCH(int, keyTo);
    QFETCH(QString, failure);
    // The page checks read the PDFs with poppler's tools.
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    setHostComposition([](WorksheetEditor& e) {
        // writeQuiz fills the usual quiz, and items 3 to 40 are appended so that it runs onto a
        // second page.
        writeQuiz(e);
        for (int item = 3; item <= 40; ++item)
            e.QuizBox->AppendStyledText(StyledRun{QString("\n %1) item %1\n").arg(item), {}});
    });
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    const QString sheet = folder->filePath("sheet.pdf"), key = folder->filePath("key.pdf");
    // Builds a callback applied to the printer the dialog returns. It sets a page range when from
    // is above 0, and always sets the copy count.
    const auto choose = [](int from, int to, int copies) -> ScriptedDialogs::ChoosePrinting {
        return [=](QPrinter& printer) {
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            printer.setCopyCount(copies);
        };
    };
    // The worksheet is always printed in two copies.
    dialogs->expectPrinter(PrinterChoice{false}, sheet, {}, choose(sheetFrom, sheetTo, 2));
    // Only when the range holds a page does the key question follow.
    if (sheetFrom <= 2) {
        dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
        // With keyFrom 0 no callback is passed, so the key prints as its dialog leaves it: all
        // pages, one copy.
        dialogs->expectPrinter(PrinterChoice{false}, key, {},
                               keyFrom > 0 ? choose(keyFrom, keyTo, 1) : nullptr);
    }
    if (failure.isEmpty())
        dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    else
        dialogs->expectMessage(failure, "Error!");
    clickTool(editor, "Print");
    QVERIFY(editor->QuizBox->isVisible());
    // sheet.pdf exists for the first and third rows and not for the range 3 to 4.
    QCOMPARE(QFile::exists(sheet), sheetFrom <= 2);
    QCOMPARE(QFile::exists(key), failure.isEmpty());
    if (!QFile::exists(sheet))
        return;
    const QStringList sheetPages = PdfFiles::pageTexts(sheet);
    if (sheetFrom == 2) {
        // The two PDF pages are the two copies of page 2, so they match, hold the last item and
        // carry no directions.
        QCOMPARE(sheetPages.size(), 2); // page 2 in two copies
        QCOMPARE(sheetPages[0], sheetPages[1]);
        QVERIFY2(sheetPages[0].contains("40) item 40"), qPrintable(sheetPages[0]));
        QVERIFY(!sheetPages[0].contains("Directions"));
    } else {
        // Printing all pages: 2 pages times 2 copies make 4, with the directions on the first and
        // item 40 on the second.
        QCOMPARE(sheetPages.size(), 4); // both pages in two copies
        QVERIFY(sheetPages[0].contains("Directions"));
        QVERIFY(sheetPages[1].contains("40) item 40"));
    }
    if (QFile::exists(key)) {
        const QStringList keyPages = PdfFiles::pageTexts(key);
        // The key fits on one page.
        QCOMPARE(keyPages.size(), 1);
        QVERIFY2(keyPages[0].contains("Answer Key"), qPrintable(keyPages[0]));
    }
}

void TestWorksheetEditor::keyIsProposedBesideTheWorksheet_data() {
    addWindowColumn();
    QTest::addColumn<QString>("sheetFile");
    QTest::addColumn<QString>("keyFile");
    // "(Answer Key)" goes before the last extension: "Spelling.pdf" becomes "Spelling(Answer
    // Key).pdf", and "Week 3.v2.pdf" becomes "Week 3.v2(Answer Key).pdf". A dot in a folder name
    // such as "week.3" is not an extension, so "week.3/Spelling" takes the suffix at its end.
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm << "Spelling.pdf"
                              << "Spelling(Answer Key).pdf";
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet << "prints/Crossword.pdf"
                                        << "prints/Crossword(Answer Key).pdf";
    QTest::addRow("dots in the name") << WorksheetWindow::QuizForm << "Week 3.v2.pdf"
                                      << "Week 3.v2(Answer Key).pdf";
    QTest::addRow("no extension") << WorksheetWindow::Scramble << "week.3/Spelling"
                                  << "week.3/Spelling(Answer Key)";
}

// After a worksheet printed into a file, the key's printer dialog proposes the key's file beside it, named
// as a saved key is named, so that the key never replaces the worksheet's file unasked.
void TestWorksheetEditor::keyIsProposedBesideTheWorksheet() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QString, sheetFile);
    QFETCH(QString, keyFile);
    // Both subfolders exist so the printed files can be written.
    QDir().mkpath("prints");
    QDir().mkpath("week.3");
    WorksheetEditor* editor = showHost(window);
    const QString sheet = folder->filePath(sheetFile), key = folder->filePath(keyFile);
    dialogs->expectPrinter(PrinterChoice{false}, sheet);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectPrinter(PrinterChoice{false}, key);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
    // Four calls: the two printer dialogs, the key question and the confirmation.
    QCOMPARE(dialogs->calls().size(), 4);
    // The worksheet's dialog proposes no file; the key's proposes the path beside the worksheet
    // just printed.
    QCOMPARE(dialogs->calls()[0].defaultText, QString());
    QCOMPARE(dialogs->calls()[2].defaultText, key);
    QVERIFY(QFileInfo(sheet).size() > 0);
    QVERIFY(QFileInfo(key).size() > 0);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(pdfText(sheet).contains("Directions: Choose the word that best matches the meaning."));
    QVERIFY(pdfText(key).contains("Answer Key"));
    QVERIFY(!pdfText(key).contains("Directions"));
}

// Qt's own print dialog, as on a computer without a printer: both dialogs offer "Print to File (PDF)", a page
// range and collated copies, the key's dialog no selection and the key's file beside the worksheet's; the
// worksheet and its key land in the PDF files chosen.
void TestWorksheetEditor::printsToPdfThroughQtsDialog() {
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // Swaps in Qt's real dialogs. install returns the scripted service, which is put back after
    // Print.
    std::unique_ptr<DialogService> scripted = Dialogs::install(std::make_unique<QtDialogs>());
    const QStringList files = {folder->filePath("sheet.pdf"), folder->filePath("key.pdf")};
    QList<QAbstractPrintDialog::PrintDialogOptions> offered;
    QStringList entries, boxes, proposed;
    QTimer driver;
    // clickTool blocks until the print ends, so the timer works the modal dialogs from inside
    // their own event loops, looking at the active modal widget every 20 ms.
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            // A third printer dialog would mean an unexpected print, so it is rejected.
            if (offered.size() >= files.size()) {
                dialog->reject();
                return;
            }
            offered << dialog->options();
            // Qt's dialog names its printer list "printers" and its file field "filename". When
            // either is missing the dialog is rejected, and the checks below fail.
            auto* printers = dialog->findChild<QComboBox*>("printers");
            auto* fileName = dialog->findChild<QLineEdit*>("filename");
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (!printers || !fileName || !buttons) {
                dialog->reject();
                return;
            }
            for (int i = 0; i < printers->count(); ++i)
                entries << printers->itemText(i);
            // Picks the PDF entry, records the file name the dialog proposed, then enters the
            // test's own file: sheet.pdf the first time, key.pdf the second.
            printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
            proposed << fileName->text();
            fileName->setText(files[offered.size() - 1]);
            buttons->button(QDialogButtonBox::Ok)->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Message boxes are logged as "title: text" and answered Yes if that button exists,
            // else Ok.
            boxes << box->windowTitle() + ": " + box->text();
            QAbstractButton* answer = box->button(QMessageBox::Yes);
            (answer ? answer : box->button(QMessageBox::Ok))->click();
        }
    });
    driver.start();
    clickTool(editor, "Print");
    driver.stop();
    Dialogs::install(std::move(scripted));

    // Both dialogs offer printing to a file, a page range and collated copies, but not the current
    // page. Only the worksheet's dialog offers a selection.
    QCOMPARE(offered.size(), 2);
    QVERIFY(entries.contains("Print to File (PDF)"));
    for (const QAbstractPrintDialog::PrintDialogOptions& options : offered) {
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintCollateCopies));
    }
    QVERIFY(offered[0].testFlag(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!offered[1].testFlag(QAbstractPrintDialog::PrintSelection));
    // The key's dialog proposes the key's file beside the worksheet's.
    QCOMPARE(proposed.value(1), folder->filePath("sheet(Answer Key).pdf"));
    // Exactly two boxes appear: the key question, then the confirmation.
    QCOMPARE(boxes, (QStringList{"Print Answer Key?: Also Print Answer Key?",
                                 "Activity Printed: This activity has been sent to your printer."}));
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString sheet = pdfText(files[0]), key = pdfText(files[1]);
    QVERIFY2(sheet.contains("Directions: Choose the word that best matches the meaning."), qPrintable(sheet));
    QVERIFY2(key.contains("Answer Key"), qPrintable(key));
    QVERIFY(!key.contains("Directions"));
}

void TestWorksheetEditor::printsOnThePageItSaves_data() {
    // An empty optional leaves the system's paper in place.
    addWindowColumn();
    QTest::addColumn<std::optional<QPageSize>>("paper");
    QTest::addRow("QuizForm on the system's paper")
        << WorksheetWindow::QuizForm << std::optional<QPageSize>();
    QTest::addRow("QuizForm on Letter")
        << WorksheetWindow::QuizForm << std::optional(QPageSize(QPageSize::Letter));
    QTest::addRow("CrosswordWorksheet on A4")
        << WorksheetWindow::CrosswordWorksheet << std::optional(QPageSize(QPageSize::A4));
    QTest::addRow("CrosswordWorksheet on Letter")
        << WorksheetWindow::CrosswordWorksheet << std::optional(QPageSize(QPageSize::Letter));
}

// The worksheet and its key print on the pages their files ask for: the crossword's key sideways.
void TestWorksheetEditor::printsOnThePageItSaves() {
    QFETCH(WorksheetWindow, window);
    QFETCH(std::optional<QPageSize>, paper);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    // Forcing the default paper sets what PageLayout::standard returns, which the documents take
    // at set-up.
    PageLayout::setDefaultPaperForTesting(paper);
    const bool sideways = window == WorksheetWindow::CrosswordWorksheet;
    const PageLayout sheetPage = PageLayout::standard(), keyPage = PageLayout::standard(sideways);
    WorksheetEditor* editor = showHost(window);
    // The documents carry those pages as soon as the window is shown.
    QCOMPARE(editor->QuizBox->Page(), sheetPage);
    QCOMPARE(editor->answerDocument()->Page(), keyPage);
    const QString sheet = folder->filePath("sheet.pdf"), key = folder->filePath("key.pdf");
    dialogs->expectPrinter(PrinterChoice{false}, sheet);
    dialogs->expectYesNo(Answer::Yes);
    dialogs->expectPrinter(PrinterChoice{false}, key);
    dialogs->expectMessage();
    clickTool(editor, "Print");
    // PDF sizes are in points and page sizes in twips, 20 twips to a point: 12240 twips of Letter
    // width give 612 points. Up to one point of difference is allowed.
    for (const auto& [pdf, page] : {std::pair(sheet, sheetPage), std::pair(key, keyPage)}) {
        const QSizeF size = PdfFiles::pageSize(pdf);
        QVERIFY2(qAbs(size.width() - page.paperWidth / 20.0) < 1 &&
                     qAbs(size.height() - page.paperHeight / 20.0) < 1,
                 qPrintable(QString("%1: %2 x %3").arg(pdf).arg(size.width()).arg(size.height())));
    }
}

// A worksheet opened from a file prints on the file's page, and is saved back with it.
void TestWorksheetEditor::reopenedWorksheetKeepsItsPage() {
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    // The saved file is Letter turned sideways: 15840 by 12240 twips, 1-inch margins at the sides
    // and half-inch margins at top and bottom.
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    Module1.SavedWorksheetName = "Letter.rtf";
    folder->writeBytes(
        "worksheets/Letter.rtf",
        "{\\rtf1\\paperw15840\\paperh12240\\landscape\\margl1440\\margr1440\\margt720\\margb720 "
        "A wide page\\par}");
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    // LoadFile reads the page along with the text. The layout's fields run paper width, height,
    // left, right, top and bottom margins, then the landscape flag.
    QVERIFY(editor->QuizBox->LoadFile(folder->filePath("worksheets/Letter.rtf")));
    const PageLayout letter{15840, 12240, 1440, 1440, 720, 720, true};
    QCOMPARE(editor->QuizBox->Page(), letter);
    dialogs->expectPrinter(PrinterChoice{false}, folder->filePath("sheet.pdf"));
    dialogs->expectMessage();
    clickTool(editor, "Print");
    // 15840 / 20 = 792 points wide and 12240 / 20 = 612 tall.
    QCOMPARE(PdfFiles::pageSize(folder->filePath("sheet.pdf")), QSizeF(792, 612));
    QCOMPARE(PdfFiles::lines(folder->filePath("sheet.pdf")), QStringList{"A wide page"});

    // Saving under a new name writes the same page into the new file.
    dialogs->expectInput(QString("Again"));
    dialogs->expectMessage();
    clickTool(editor, "Save");
    QCOMPARE(pageOfFile(folder->filePath("worksheets/Again.rtf")), std::optional(letter));
}

void TestWorksheetEditor::reopenedWorksheetPrintsWithinItsMargins_data() {
    // In twips.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    // In each row one margin is much larger than the others, up to 2880 twips, two inches.
    QTest::addRow("wide left margin") << 2880 << 720 << 720 << 720;
    QTest::addRow("deep top margin") << 720 << 2880 << 1440 << 720;
    QTest::addRow("wide right margin") << 1080 << 1440 << 2880 << 1080;
}

// A worksheet opened from a file whose four margins differ prints each margin on its own side of the page:
// the first word stands at the left and top margins, a line set to the right ends at the right margin.
void TestWorksheetEditor::reopenedWorksheetPrintsWithinItsMargins() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    // %1 to %4 fill margl, margr, margt and margb, and the arguments come left, right, top, bottom
    // to match.
    folder->writeBytes(
        "worksheets/Margins.rtf",
        QString("{\\rtf1\\ansi\\paperw12240\\paperh15840\\margl%1\\margr%2\\margt%3\\margb%4"
                "{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 First words\\par\\qr Right\\par}")
            .arg(left)
            .arg(right)
            .arg(top)
            .arg(bottom)
            .toLatin1());
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    Module1.SavedWorksheetName = "Margins.rtf";
    // The real QuizForm is shown, and it loads the saved file named in Module1.
    QuizForm* reopened = Forms::show<QuizForm>();
    QVERIFY(reopened && reopened->isVisible());
    QCOMPARE(reopened->Editor->QuizBox->Page(), (PageLayout{12240, 15840, left, right, top, bottom, false}));

    const QString pdf = folder->filePath("sheet.pdf");
    dialogs->expectPrinter(PrinterChoice{false}, pdf);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(reopened->Editor, "Print");
    QCOMPARE(PdfFiles::pageSize(pdf), QSizeF(612, 792));
    // Three words: "First", "words" and "Right".
    const QList<PdfFiles::Word> words = PdfFiles::words(pdf);
    QCOMPARE(words.size(), 3);
    // Allows 4 points between a printed position and twips / 20.
    const auto near = [](double printed, double twips) {
        return std::abs(printed - twips / 20.0) < 4;
    };
    const QRectF first = words[0].box, last = words[2].box;
    QCOMPARE(words[0].text, QString("First"));
    QVERIFY2(near(first.left(), left) && near(first.top(), top),
             qPrintable(QString("first word at %1, %2").arg(first.left()).arg(first.top())));
    QCOMPARE(words[2].text, QString("Right"));
    // "Right", set with \qr, must end at the paper width minus the right margin. With 2880 twips
    // that is (12240 - 2880) / 20 = 468 points.
    QVERIFY2(near(last.right(), 12240 - right),
             qPrintable(QString("right-aligned word ends at %1").arg(last.right())));
}

void TestWorksheetEditor::fullPageSheetsPrintOnOnePage_data() {
    QTest::addColumn<bool>("quiz"); // else a study sheet
    QTest::addRow("fill-in quiz") << true;
    QTest::addRow("study sheet") << false;
}

// A fill-in quiz and a study sheet of every word of the shipped list "Weather Words" fill an A4 page nearly
// to its foot. Each prints on that one page, its lines where a printer of finer dots puts them too; saved and
// reopened it prints on as many pages, and so does its file in a word processor, the last item at the same
// height.
void TestWorksheetEditor::fullPageSheetsPrintOnOnePage() {
    QFETCH(bool, quiz);
    if (!PdfFiles::available())
        QSKIP("poppler-utils is not installed");
    // Copies the shipped data into the folder, forces A4, and then drives the program as a user
    // would to the fill-in quiz or the study guide.
    ProgramRoads::copyShippedData(*folder);
    PageLayout::setDefaultPaperForTesting(QPageSize(QPageSize::A4));
    QMainWindow* window =
        quiz ? static_cast<QMainWindow*>(ProgramRoads::quiz(ProgramRoads::QuizFormat::FillIn))
             : static_cast<QMainWindow*>(ProgramRoads::studyGuide());
    QVERIFY(window);
    WorksheetEditor* editor = window->findChild<WorksheetEditor*>();
    // Both sheets reach item 25, whose position the checks below measure.
    QVERIFY(editor->QuizBox->Text().contains(quiz ? " 25)  ______________ -- " : " 25)  "));

    // Where the last item stands on the page: the sheet reaches the page's last inch.
    const auto lastItemTop = [](const QString& pdf) {
        // Returns the top of the word "25)", or -1 when it is absent.
        for (const PdfFiles::Word& word : PdfFiles::words(pdf))
            if (word.text == "25)")
                return word.box.top();
        return -1.0;
    };
    // Prints from a given editor into a PDF, forcing the printer's resolution when it is above 0.
    // The expected dialogs follow the case: a fresh quiz asks about the key, and a fresh study
    // sheet shows no confirmation.
    const auto print = [&](WorksheetEditor* from, const QString& pdf, int dotsPerInch, bool reopened) {
        ScriptedDialogs::ChoosePrinting choose;
        if (dotsPerInch > 0)
            choose = [dotsPerInch](QPrinter& printer) {
                printer.setResolution(dotsPerInch);
            };
        dialogs->expectPrinter(PrinterChoice{false}, pdf, {}, choose);
        if (quiz && !reopened)
            dialogs->expectYesNo(Answer::No, "Also Print Answer Key?", "Print Answer Key?");
        // A saved sheet, of either kind, is reopened in the quiz window.
        if (quiz || reopened)
            dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
        clickTool(from, "Print");
    };
    const QString printed = folder->filePath("printed.pdf"), fine = folder->filePath("fine.pdf");
    print(editor, printed, 0, false);
    QCOMPARE(PdfFiles::pageCount(printed), 1);
    const QStringList texts = PdfFiles::pageTexts(printed);
    QVERIFY2(texts.value(0).startsWith("Name___") && texts.value(0).contains("25)"),
             qPrintable(texts.join('|')));
    const double top = lastItemTop(printed);
    // 72 points make one inch, so item 25 must stand within the page's last inch.
    QVERIFY2(top > PdfFiles::pageSize(printed).height() - 72, qPrintable(QString::number(top)));
    // At 1200 dpi the item lands within half a point of where the default print put it.
    print(editor, fine, 1200, false);
    QCOMPARE(PdfFiles::pageCount(fine), 1);
    QVERIFY2(std::abs(lastItemTop(fine) - top) < 0.5,
             qPrintable(QString("at 1200 dpi %1, else %2").arg(lastItemTop(fine)).arg(top)));

    // The sheet is saved as "Full sheet" without a key, the window is left with Back, and the
    // saved file is reopened through the program.
    dialogs->expectInput(QString("Full sheet"), "What would you like to call this file?");
    if (quiz)
        dialogs->expectYesNo(Answer::No, "Also Save Answer Key?");
    dialogs->expectMessage(QString(), "Export Successful");
    clickTool(editor, "Save");
    editor->Back->trigger();
    QuizForm* reopened = ProgramRoads::savedWorksheet("Full sheet");
    QVERIFY(reopened);
    const QString again = folder->filePath("reopened.pdf");
    print(reopened->Editor, again, 0, true);
    QCOMPARE(PdfFiles::pageCount(again), 1);
    // The reopened sheet prints on one page, with item 25 within one point of its first print.
    QVERIFY2(std::abs(lastItemTop(again) - top) < 1,
             qPrintable(QString("reopened %1, composed %2").arg(lastItemTop(again)).arg(top)));

    if (LibreOffice::soffice().isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir work;
    QString error;
    // Converts the saved RTF to PDF in a temporary folder. An empty result means failure, with the
    // reason in error.
    const QString converted = LibreOffice::convert(work.path(), folder->filePath("worksheets/Full sheet.rtf"),
                                                   "pdf", "pdf", work.filePath("pdf"), error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    QCOMPARE(PdfFiles::pageCount(converted), 1);
    // The word processor's rendering places item 25 within two points of this program's print.
    QVERIFY2(std::abs(lastItemTop(converted) - top) < 2,
             qPrintable(QString("LibreOffice %1, we %2").arg(lastItemTop(converted)).arg(top)));
}

// --- QuickWord and Clipart

namespace {
// A stand-in word processor that writes the arguments it was given, one a line.
// Every start of a program while it lives, seen as it happens, so that "not started" needs no waiting.
struct StartedPrograms {
    // Each entry is the program path followed by its arguments.
    QList<QStringList> starts; // the program, then its arguments
    StartedPrograms() {
        // The observer is set for the object's lifetime and cleared by the destructor. Tests
        // declare it after showHost, so only starts caused by later commands are recorded.
        Programs::observeStartsForTesting([this](const QString& program, const QStringList& arguments) {
            starts << QStringList{program} + arguments;
        });
    }
    ~StartedPrograms() { Programs::observeStartsForTesting({}); }
};

QString fakeWordProcessor(const QString& dir) {
    // Writes a shell script that prints each argument on its own line into args.tmp, then renames
    // that file to args.txt. The tests wait for args.txt, so they never read a half-written list.
    const QString path = QDir(dir).filePath("wordproc.sh");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
               "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    file.close();
    // Owner read, write and execute, so the script can be started.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

void TestWorksheetEditor::quickWordArguments_data() {
    // answerKeyWanted goes into Module1; withKey says whether a key file and a key argument are
    // expected.
    addWindowColumn();
    QTest::addColumn<int>("answerKeyWanted");
    QTest::addColumn<bool>("withKey");
    QTest::addRow("QuizForm, key wanted") << WorksheetWindow::QuizForm << 1 << true;
    QTest::addRow("CodeForm, no key wanted") << WorksheetWindow::CodeForm << 0 << false;
    QTest::addRow("CrosswordWorksheet, key wanted") << WorksheetWindow::CrosswordWorksheet << 1 << true;
    QTest::addRow("StudyGuideForm has no key") << WorksheetWindow::StudyGuideForm << 1 << false;
}

void TestWorksheetEditor::quickWordArguments() {
    QFETCH(WorksheetWindow, window);
    QFETCH(int, answerKeyWanted);
    QFETCH(bool, withKey);
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    Module1.AnswerKeyWanted = std::int16_t(answerKeyWanted);
    // Quotes and $(x) in the title must reach the file names and the arguments literally.
    Module1.WorksheetTitle = "Spelling \"Week\" $(x) 4";
    WorksheetEditor* editor = showHost(window);
    clickTool(editor, "QuickWord");
    // QuickWord starts the program and returns at once, so the test waits for the script's output
    // file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder->filePath("args.txt")), Waits::kDeadline);
    const QString sheet =
        QDir::toNativeSeparators(folder->filePath("worksheets/Spelling \"Week\" $(x) 4.rtf"));
    const QString key =
        QDir::toNativeSeparators(folder->filePath("worksheets/Spelling \"Week\" $(x) 4(Answer Key).rtf"));
    // The key's path comes before the worksheet's.
    QStringList expected;
    if (withKey)
        expected << key;
    expected << sheet;
    QCOMPARE(folder->readLines("args.txt"), expected);
    QCOMPARE(readDocumentText(sheet), editor->QuizBox->Text());
    QCOMPARE(QFile::exists(key), withKey);
    // StudyGuideForm has no Key button, so a missing button counts as "Key"; elsewhere the view is
    // still the worksheet.
    QCOMPARE(tool(editor, "Key") ? tool(editor, "Key")->text() : QString("Key"), QString("Key"));
}

void TestWorksheetEditor::quickWordReopenedWorksheet() {
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    Module1.ActivityKind = ActivityKindValue::OpenSaved;
    // The reopened file is named as a key. QuickWord writes the document back to that same file,
    // passes only it, and writes no second file.
    Module1.SavedWorksheetName = "Old Quiz(Answer Key).rtf";
    folder->writeBytes("worksheets/Old Quiz(Answer Key).rtf", "{\\rtf1 old}");
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    clickTool(editor, "QuickWord");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder->filePath("args.txt")), Waits::kDeadline);
    const QString file = QDir::toNativeSeparators(folder->filePath("worksheets/Old Quiz(Answer Key).rtf"));
    QCOMPARE(folder->readLines("args.txt"), QStringList{file});
    QCOMPARE(readDocumentText(file), editor->QuizBox->Text());
    QCOMPARE(QDir(folder->filePath("worksheets")).entryList(QDir::Files).size(), 1);
}

// QuickWord gives the worksheet a file: later prints are named after it instead of the window's caption.
void TestWorksheetEditor::printAfterQuickWordIsNamedAfterItsFile() {
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    Module1.WorksheetTitle = "Spelling Week 4";
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    const auto print = [&](const QString& sheet, const QString& key) {
        dialogs->expectPrinter(PrinterChoice{false}, sheet);
        dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
        dialogs->expectPrinter(PrinterChoice{false}, key);
        dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
        clickTool(editor, "Print");
        // pending() of 0 shows every scripted dialog was used.
        QCOMPARE(dialogs->pending(), 0);
    };
    const QString before = folder->filePath("before.pdf"), beforeKey = folder->filePath("before key.pdf");
    print(before, beforeKey);
    clickTool(editor, "QuickWord");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder->filePath("args.txt")), Waits::kDeadline);
    const QString after = folder->filePath("after.pdf"), afterKey = folder->filePath("after key.pdf");
    print(after, afterKey);
    if (!PdfFiles::available())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // Before QuickWord, a PDF's title is the window's caption, and the key's adds "(Answer Key)";
    // after QuickWord it is the worksheet's title.
    QCOMPARE(PdfFiles::title(before), QString("Scamble Worksheet"));
    QCOMPARE(PdfFiles::title(beforeKey), QString("Scamble Worksheet(Answer Key)"));
    QCOMPARE(PdfFiles::title(after), QString("Spelling Week 4"));
    QCOMPARE(PdfFiles::title(afterKey), QString("Spelling Week 4(Answer Key)"));
}

void TestWorksheetEditor::quickWordCannotStart() {
    Module1.QuickWordOn = true;
    // A path where no program exists, so the start fails.
    Module1.QuickWordPath = folder->filePath("gone/wordproc");
    WorksheetEditor* editor = showHost(WorksheetWindow::Scramble);
    // Declared after showHost, so only QuickWord's start is recorded.
    const StartedPrograms started;
    const QString sheet = QDir::toNativeSeparators(folder->filePath("worksheets/Animals Quiz.rtf"));
    dialogs->expectMessage(
        "The word processor \"" + QDir::toNativeSeparators(Module1.QuickWordPath) +
            "\" could not be started. You can choose another one in the program options; the "
            "worksheet has been saved as \"" +
            sheet + "\".",
        "Error!");
    clickTool(editor, "QuickWord");
    QVERIFY(QFile::exists(sheet));
    const QString key = QDir::toNativeSeparators(folder->filePath("worksheets/Animals Quiz(Answer Key).rtf"));
    // Exactly one start was tried, with the key then the worksheet, and both files had been
    // written before it.
    QCOMPARE(started.starts, QList<QStringList>{(QStringList{Module1.QuickWordPath, key, sheet})});
    QVERIFY(editor->Window->isVisible());
}

void TestWorksheetEditor::quickWordRefusesUnsafeTitle() {
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    // The "/" makes the title unusable as a file name, so nothing is written and no program
    // starts.
    Module1.WorksheetTitle = "Units 3/4";
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    const StartedPrograms started;
    dialogs->expectMessage(
        "\"Units 3/4\" cannot be used as the name of a file. A name must not be \".\" or \"..\", "
        "and it must not contain \"\\\", \"/\" or control characters. Please save the worksheet "
        "under another name first.",
        "Oops!");
    clickTool(editor, "QuickWord");
    QVERIFY(QDir(folder->filePath("worksheets")).isEmpty());
    QVERIFY(started.starts.isEmpty());
}

void TestWorksheetEditor::quickWordLeavesTheView_data() {
    addWindowColumn();
    QTest::addRow("QuizForm") << WorksheetWindow::QuizForm;
    QTest::addRow("WordSearchForm") << WorksheetWindow::WordSearchForm;
    QTest::addRow("CrosswordWorksheet") << WorksheetWindow::CrosswordWorksheet;
}

// Unlike Save and Print, QuickWord leaves the answer key in view when it is shown, and still writes each
// document to its own file.
void TestWorksheetEditor::quickWordLeavesTheView() {
    QFETCH(WorksheetWindow, window);
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    WorksheetEditor* editor = showHost(window);
    RichTextDocument* key = editor->answerDocument();
    // The key is put in view before QuickWord runs.
    clickTool(editor, "Key");
    QVERIFY(key->isVisible());
    clickTool(editor, "QuickWord");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder->filePath("args.txt")), Waits::kDeadline);
    QVERIFY(key->isVisible());
    QVERIFY(!editor->QuizBox->isVisible());
    // The button still reads "Worksheet".
    QCOMPARE(tool(editor, "Worksheet") ? tool(editor, "Worksheet")->text() : QString(), QString("Worksheet"));
    // Each file holds its own document's text, whichever view is shown.
    QCOMPARE(readDocumentText(folder->filePath("worksheets/Animals Quiz.rtf")), editor->QuizBox->Text());
    QCOMPARE(readDocumentText(folder->filePath("worksheets/Animals Quiz(Answer Key).rtf")), key->Text());
}

void TestWorksheetEditor::keyFileCannotBeWritten_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderInTheWay");
    // The worksheet's file name fits the file system's limit of 255 bytes, its key's does not.
    const QString longName(250, 'x');
    // The "Week 3" rows put a folder where the key file would go.
    QTest::addRow("Save, a folder in the key's place") << "Save"
                                                       << "Week 3" << true;
    // 250 characters and ".rtf" make 254 bytes, which fits; 250 and "(Answer Key).rtf" make 266,
    // which does not.
    QTest::addRow("Save, the key's name too long") << "Save" << longName << false;
    QTest::addRow("QuickWord, a folder in the key's place") << "QuickWord"
                                                            << "Week 3" << true;
    QTest::addRow("QuickWord, the key's name too long") << "QuickWord" << longName << false;
}

// The worksheet file is written, the key's cannot be: the failure is reported with what is on disk, never
// "saved"; the worksheet file stays, nothing stands in the key's place, and the word processor is not
// started on half the set.
void TestWorksheetEditor::keyFileCannotBeWritten() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(bool, folderInTheWay);
    const QString keyPath = folder->filePath("worksheets/" + name + "(Answer Key).rtf");
    // mkpath creates the folder at the key file's path.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(keyPath));
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = fakeWordProcessor(folder->path());
    Module1.WorksheetTitle = name;
    WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
    const StartedPrograms started;
    const QStringList keyBefore = dumpDocument(*editor->AnswerBox->document());
    const QString sheetPath = QDir::toNativeSeparators(folder->filePath("worksheets/" + name + ".rtf"));
    if (command == "Save") {
        // Save asks for the name and about the key; QuickWord shows only the error.
        dialogs->expectInput(name, "What would you like to call this file?", "Name Saved File");
        dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
    }
    dialogs->expectMessage(QString(), "Error!");
    clickTool(editor, command);
    // The reported text is read at the index of the last recorded call, the error message.
    const QString shown = dialogs->messageTexts().value(dialogs->calls().size() - 1);
    const QString start = "The file \"" + QDir::toNativeSeparators(keyPath) + "\" could not be saved: ";
    const QString end = ". The worksheet was saved as \"" + sheetPath +
                        "\", but its answer key was not; the answer key is still here, unchanged.";
    // The start and end are fixed, and the size check requires some reason between them.
    QVERIFY2(shown.startsWith(start) && shown.endsWith(end) && shown.size() > start.size() + end.size(),
             qPrintable(shown));
    QVERIFY(!dialogs->messageTexts().join("|").contains("has been saved"));

    QCOMPARE(readDocumentText(sheetPath), editor->QuizBox->Text());
    // The folder in the way remains and stays empty, and no key file appears.
    QCOMPARE(QFileInfo(keyPath).isDir(), folderInTheWay);
    QVERIFY(!QFileInfo(keyPath).isFile());
    if (folderInTheWay)
        QVERIFY(QDir(keyPath).isEmpty());
    // The worksheets folder holds the worksheet file and, in the folder rows, the blocking folder,
    // and nothing else.
    QStringList expected = {QFileInfo(sheetPath).fileName()};
    if (folderInTheWay)
        expected << QFileInfo(keyPath).fileName();
    expected.sort();
    QCOMPARE(
        QDir(folder->filePath("worksheets")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
        expected);
    QCOMPARE(dumpDocument(*editor->AnswerBox->document()), keyBefore);
    // The word processor is never started.
    QVERIFY(started.starts.isEmpty());
}

void TestWorksheetEditor::clipart_data() {
    addWindowColumn();
    QTest::addColumn<QString>("key");
    // The rows come from addClipArtKeyRows, each with a window and the key expected in
    // Module1.CallingForm.
    addClipArtKeyRows();
}

void TestWorksheetEditor::clipart() {
    QFETCH(WorksheetWindow, window);
    QFETCH(QString, key);
    WorksheetEditor* editor = showHost(window);
    clickTool(editor, "Clipart");
    // Clipart marks a picture insert as pending and records which window asked for it.
    QVERIFY(Module1.ClipArtPending);
    QCOMPARE(Module1.CallingForm, key);
    // The clip-art chooser opens above the window, which stays open.
    AddPic* chooser = Forms::find<AddPic>();
    QVERIFY(chooser && chooser->isVisible());
    // The chooser lists .bmp files.
    QCOMPARE(chooser->pattern(), QString("*.bmp"));
    QVERIFY(editor->Window->isVisible());
    QVERIFY(Forms::isLoaded(editor->Window));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include supplies
// the meta-object that Q_OBJECT needs for a class declared in this .cpp file.
QTEST_MAIN(TestWorksheetEditor)
#include "tst_worksheeteditor.moc"
