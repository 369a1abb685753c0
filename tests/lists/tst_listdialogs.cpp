// The list dialogs: naming a new list, choosing the list to edit, deleting lists with the confirmation
// inside the window, all opened from the main window's toolbar.
#include "Driving.h"
#include "ListFileLines.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/ChooseReminder.h"
#include "app/Title.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/ListBox.h"
#include "lists/ListText.h"
#include "lists/MakeNewList.h"
#include "platform/Forms.h"
#include "platform/LineFile.h"
#include "state/Module1.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Driving;

namespace {

// Farm Animals (3 pairs), Colors (1), Empty (none).
QList<ListContent> sampleLists() {
    // Returns a fresh copy on each call, so tests can pick single entries such as sampleLists()[1]
    // and build the expected file contents from a subset.
    return {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}, {"pig", "likes mud"}}},
            {"Colors", {{"red", "the colour of blood"}}},
            {"Empty", {}}};
}

} // namespace

// Each test prepares TheLists.dat in the inherited folder, opens one list dialog through the Title
// toolbar, and checks the windows, the rewritten file, and the message boxes and beeps that
// dialogs records.
class TestListDialogs : public WindowTestCase {
    Q_OBJECT
private:
    // Writes through listFileLines, the same function the tests use to build expected contents, so
    // a comparison with listFile() only fails when the dialogs change the file.
    void writeLists(const QList<ListContent>& lists) const {
        folder->writeLines("TheLists.dat", listFileLines(lists));
    }
    // Reads the file back line by line for comparison with listFileLines of the lists that should
    // remain.
    QStringList listFile() const { return folder->readLines("TheLists.dat"); }
    // Shows the main window, clicks the toolbar button with this caption, then looks up the form
    // that opened. Tests that care whether it opened check the returned pointer themselves.
    template <class T> T* openFromToolbar(const QString& caption) {
        clickTool(Forms::show<Title>(), caption);
        return Forms::find<T>();
    }
    DeleteList* openDelete() { return openFromToolbar<DeleteList>("Delete List"); }
    // Selects `row`, presses "Delete" and answers the confirmation.
    void deleteRow(DeleteList* window, int row, bool yes);

private slots:
    void toolbarOpensTheDialogs_data();
    void toolbarOpensTheDialogs();

    void createListCaptions();
    void createListTakesTheNameAsTyped_data();
    void createListTakesTheNameAsTyped();
    void createListRefuses_data();
    void createListRefuses();
    void createListCancel();
    void createListKeepsOutWhatTheFileCannotHold();

    void editChooseListCaptionsAndSorting();
    void editChooseListWithoutLists_data();
    void editChooseListWithoutLists();
    void editChooseListOpensTheEditor();
    void editChooseListNeedsAChoice();
    void editChooseListCancel();
    void editChooseListUnreadableFile();

    void deleteListCaptionsAndStates();
    void deleteListShowsFileOrder_data();
    void deleteListShowsFileOrder();
    void deleteFirstOfThree();
    void twoDeletionsInOneVisit();
    void deletingTheLastListLeavesNoLists();
    void deleteAnsweredNo();
    void deleteNeedsAChoice();
    void selectionIsLockedWhileAsking();
    void deleteNamesakeTakesTheFirst();
    void deleteListFinished();
    void deleteListUnreadableFileAllowsNoDelete();
    void closingAListDialogEndsTheProgram_data();
    void closingAListDialogEndsTheProgram();
};

// The order is required. The row must be chosen before "Delete" (Command1) is pressed, and the Yes
// and No buttons are only visible after that press, as deleteListCaptionsAndStates shows.
void TestListDialogs::deleteRow(DeleteList* window, int row, bool yes) {
    clickRow(window->TheLists, row);
    clickButton(window, "Command1");
    clickButton(window, yes ? "Yes" : "No");
}

// Pairs each toolbar caption with the objectName of the window it should open. The Options row
// also covers a form that no other test in this class drives.
void TestListDialogs::toolbarOpensTheDialogs_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window");
    QTest::addRow("Create List") << "Create List"
                                 << "CreateList";
    QTest::addRow("View/Edit List") << "View/Edit List"
                                    << "EditChooseList";
    QTest::addRow("Delete List") << "Delete List"
                                 << "DeleteList";
    QTest::addRow("Options") << "Options"
                             << "ProgramOptions";
}

// Checks that the main window is unloaded after the click, that exactly the named form is loaded
// and visible, and that no message box or beep came with it.
void TestListDialogs::toolbarOpensTheDialogs() {
    QFETCH(QString, caption);
    QFETCH(QString, window);
    writeLists(sampleLists());
    clickTool(Forms::show<Title>(), caption);
    QVERIFY(!Forms::isLoaded<Title>());
    // Searches every top-level widget, because the opened form is looked up by its object name
    // rather than its type.
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == window && Forms::isLoaded(w))
            opened = w;
    QVERIFY(opened && opened->isVisible());
    QVERIFY(dialogs->calls().isEmpty());
}

// ---- CreateList ----

void TestListDialogs::createListCaptions() {
    // In this dialog Command2 is OK and Command1 is Cancel, the reverse of EditChooseList.
    CreateList* create = openFromToolbar<CreateList>("Create List");
    QCOMPARE(create->windowTitle(), QString("Create New Vocabulary List"));
    QCOMPARE(control<QLabel>(create, "Label1")->text(), QString("Type in the Name of your New List"));
    QCOMPARE(create->NewName->text(), QString());
    QCOMPARE(control<QPushButton>(create, "Command2")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(create, "Command1")->text(), QString("Cancel"));
}

// Every accepted name must arrive exactly as typed: blanks only, padded with blanks, the name of
// an existing list, and letters outside plain ASCII. The enter column chooses between pressing
// Enter and clicking OK.
void TestListDialogs::createListTakesTheNameAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enter");
    QTest::addRow("OK") << "Weather" << false;
    QTest::addRow("Enter") << "Weather" << true;
    QTest::addRow("blanks only") << "   " << false;
    QTest::addRow("blanks kept") << " Weather " << true;
    QTest::addRow("a name already used") << "Colors" << false;
    QTest::addRow("foreign letters") << "Fran\u00e7ais \u00bf\u00ff" << true;
}

void TestListDialogs::createListTakesTheNameAsTyped() {
    QFETCH(QString, name);
    QFETCH(bool, enter);
    writeLists(sampleLists());
    CreateList* create = openFromToolbar<CreateList>("Create List");
    // Waits until the dialog is active so the typed keys reach NewName.
    QVERIFY(QTest::qWaitForWindowActive(create, Waits::kDeadline));
    typeText(create->NewName, name);
    if (enter)
        pressEnter(create->NewName);
    else
        clickButton(create, "Command2");
    // The typed text is stored unchanged. For example, " Weather " keeps both of its blanks.
    QCOMPARE(Module1.NewListName, name);
    QVERIFY(!Forms::isLoaded<CreateList>());
    MakeNewList* editor = Forms::find<MakeNewList>();
    QVERIFY(editor && editor->isVisible());
    // The new-list editor opens with a two-entry list: the "<New List>" marker followed by the
    // chosen name. An accepted name never beeps.
    QCOMPARE(editor->TempList, (QStringList{"<New List>", name}));
    QCOMPARE(dialogs->beeps(), 0);
}

// An empty notice means the name is refused with a beep and no message. The two reserved names
// also bring a "Hey!" message built by ListText::ReservedNameNotice.
void TestListDialogs::createListRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    QTest::addRow("empty: beep only") << ""
                                      << "";
    QTest::addRow("No Lists") << "No Lists" << ListText::ReservedNameNotice("No Lists");
    QTest::addRow("<New List>") << "<New List>" << ListText::ReservedNameNotice("<New List>");
}

void TestListDialogs::createListRefuses() {
    QFETCH(QString, name);
    QFETCH(QString, notice);
    CreateList* create = openFromToolbar<CreateList>("Create List");
    typeText(create->NewName, name);
    // The notice is expected once before each of the two attempts, because OK and Enter must each
    // refuse the name on their own.
    if (!notice.isEmpty())
        dialogs->expectMessage(notice, "Hey!");
    clickButton(create, "Command2");
    if (!notice.isEmpty())
        dialogs->expectMessage(notice, "Hey!");
    pressEnter(create->NewName);
    // One beep for each refused attempt gives the total of 2. The dialog stays open with the text
    // as typed, and no editor opens.
    QCOMPARE(dialogs->beeps(), 2);
    QVERIFY(Forms::isLoaded<CreateList>() && create->isVisible());
    QCOMPARE(create->NewName->text(), name);
    QVERIFY(!Forms::isLoaded<MakeNewList>());
}

// Cancel returns to the main window without recording a name.
void TestListDialogs::createListCancel() {
    CreateList* create = openFromToolbar<CreateList>("Create List");
    typeText(create->NewName, "Weather");
    clickButton(create, "Command1");
    QVERIFY(!Forms::isLoaded<CreateList>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
    QCOMPARE(Module1.NewListName, QString());
}

void TestListDialogs::createListKeepsOutWhatTheFileCannotHold() {
    CreateList* create = openFromToolbar<CreateList>("Create List");
    dialogs->expectMessage("Tavrelo's files cannot hold these characters, so they were left out: \u0416",
                           "Hey!");
    typeText(create->NewName, "Rus\u0416sian");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->calls().size(), 1,
                              Waits::kDeadline); // the notice comes once the key is done
    QCOMPARE(create->NewName->text(), QString("Russian"));
    QCOMPARE(dialogs->beeps(), 1);
}

// ---- EditChooseList ----

void TestListDialogs::editChooseListCaptionsAndSorting() {
    // The lists are written out of order (zebra, Apple, mango, Banana), and the chooser shows them
    // sorted: Apple, Banana, mango, zebra.
    writeLists({{"zebra", {}}, {"Apple", {}}, {"mango", {}}, {"Banana", {}}});
    EditChooseList* chooser = openFromToolbar<EditChooseList>("View/Edit List");
    QCOMPARE(chooser->windowTitle(), QString("View/Edit Vocabulary List"));
    QCOMPARE(control<QGroupBox>(chooser, "Frame2")->title(), QString("Choose a List to View or Edit"));
    QCOMPARE(control<QPushButton>(chooser, "Command1")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(chooser, "Command2")->text(), QString("Cancel"));
    QCOMPARE(rowTexts(chooser->TheLists), (QStringList{"Apple", "Banana", "mango", "zebra"}));
}

// These are three ways of having no lists: a file holding only the "No Lists" marker line, an
// empty file, and no file at all. When exists is false nothing is written.
void TestListDialogs::editChooseListWithoutLists_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addRow("No Lists") << QByteArray("No Lists\r\n") << true;
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("missing file") << QByteArray() << false;
}

void TestListDialogs::editChooseListWithoutLists() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    if (exists)
        folder->writeBytes("TheLists.dat", bytes);
    // In all three cases the chooser stays empty. The "No Lists" marker never becomes a row here.
    EditChooseList* chooser = openFromToolbar<EditChooseList>("View/Edit List");
    QCOMPARE(chooser->TheLists->count(), 0);
    // Pressing OK with nothing to choose shows the ChooseReminder window with one beep. The
    // chooser stays open and the editor does not open.
    clickButton(chooser, "Command1");
    QVERIFY(Forms::find<ChooseReminder>() && Forms::find<ChooseReminder>()->isVisible());
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(chooser->isVisible());
    QVERIFY(!Forms::isLoaded<EditList>());
}

// Choosing Colors records it as the current list, closes the chooser and opens the editor, which
// shows that list's only word, "red".
void TestListDialogs::editChooseListOpensTheEditor() {
    writeLists(sampleLists());
    EditChooseList* chooser = openFromToolbar<EditChooseList>("View/Edit List");
    clickRow(chooser->TheLists, "Colors");
    clickButton(chooser, "Command1");
    QCOMPARE(Module1.CurrentListName, QString("Colors"));
    QVERIFY(!Forms::isLoaded<EditChooseList>());
    EditList* editor = Forms::find<EditList>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(rowTexts(editor->WordList), QStringList{"red"});
}

// CurrentListName is set to "Old" first so the test can see OK without a selection clear it. The
// reminder and one beep follow, and the chooser stays loaded.
void TestListDialogs::editChooseListNeedsAChoice() {
    writeLists(sampleLists());
    EditChooseList* chooser = openFromToolbar<EditChooseList>("View/Edit List");
    Module1.CurrentListName = "Old";
    clickButton(chooser, "Command1");
    QCOMPARE(Module1.CurrentListName, QString());
    QVERIFY(Forms::find<ChooseReminder>() && Forms::find<ChooseReminder>()->isVisible());
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(Forms::isLoaded<EditChooseList>());
}

void TestListDialogs::editChooseListCancel() {
    writeLists(sampleLists());
    // Command2 is Cancel in this dialog, and it brings the main window back.
    clickButton(openFromToolbar<EditChooseList>("View/Edit List"), "Command2");
    QVERIFY(!Forms::isLoaded<EditChooseList>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

void TestListDialogs::editChooseListUnreadableFile() {
    // A directory with the list file's name makes reading fail without any file content being
    // involved.
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    // The "Error!" message is expected here; its wording is checked below by its opening words.
    dialogs->expectMessage({}, "Error!");
    EditChooseList* chooser = openFromToolbar<EditChooseList>("View/Edit List");
    QVERIFY(dialogs->calls().first().text.startsWith("The vocabulary lists could not be read"));
    // Despite the failed read the chooser still opens, with no rows.
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->TheLists->count(), 0);
}

// ---- DeleteList ----

void TestListDialogs::deleteListCaptionsAndStates() {
    // Both the instruction label and the confirmation question are red. Data holds the file's
    // lines exactly as they were loaded.
    writeLists(sampleLists());
    DeleteList* window = openDelete();
    QCOMPARE(window->windowTitle(), QString("Delete A Word List"));
    QCOMPARE(window->Label1->text(), QString("To Delete A List:"));
    QCOMPARE(window->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(window->Label2->text(),
             QString("Choose the List Name in the Box Below and Click the \"Delete\" Button."));
    QCOMPARE(window->Command1->text(), QString("Delete"));
    QCOMPARE(window->Command2->text(), QString("Finished"));
    QCOMPARE(window->Sure->text(), QString("Are you sure you want to permenantly delete this list?"));
    QCOMPARE(window->Sure->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(window->Yes->text(), QString("Yes"));
    QCOMPARE(window->No->text(), QString("No"));
    QCOMPARE(window->Data, listFileLines(sampleLists()));

    // The choosing state: Delete and Finished are shown and the confirmation question with its Yes
    // and No buttons is hidden. Pressing Delete swaps the two sets.
    const auto choosing = [&] {
        return window->Command1->isVisible() && window->Command2->isVisible() && !window->Sure->isVisible() &&
               !window->Yes->isVisible() && !window->No->isVisible();
    };
    QVERIFY(choosing());
    clickRow(window->TheLists, "Colors");
    clickButton(window, "Command1");
    QVERIFY(!window->Command1->isVisible() && !window->Command2->isVisible());
    QVERIFY(window->Sure->isVisible() && window->Yes->isVisible() && window->No->isVisible());
    // Asking for confirmation beeps once.
    QCOMPARE(dialogs->beeps(), 1);
    // Both No and Yes must bring back the choosing state.
    clickButton(window, "No");
    QVERIFY(choosing());
    clickButton(window, "Command1");
    clickButton(window, "Yes");
    QVERIFY(choosing());
}

// Unlike the chooser, this dialog keeps file order and shows the "No Lists" marker as a row. A
// word "B" inside list A is not read as the name of a list; only the real list B is.
void TestListDialogs::deleteListShowsFileOrder_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::addRow("file order") << listFileLines({{"zebra", {}}, {"Apple", {{"a", "b"}}}, {"mango", {}}})
                                << QStringList{"zebra", "Apple", "mango"};
    QTest::addRow("No Lists") << QStringList{"No Lists"} << QStringList{"No Lists"};
    QTest::addRow("a word named like a list is no name")
        << listFileLines({{"A", {{"B", "x"}}}, {"B", {}}}) << QStringList{"A", "B"};
}

void TestListDialogs::deleteListShowsFileOrder() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    folder->writeLines("TheLists.dat", lines);
    QCOMPARE(rowTexts(openDelete()->TheLists), rows);
}

// Deleting row 0 removes Farm Animals together with its three word pairs. The file then starts
// with the next list's name, Colors.
void TestListDialogs::deleteFirstOfThree() {
    writeLists(sampleLists());
    DeleteList* window = openDelete();
    deleteRow(window, 0, true);
    QCOMPARE(listFile(), listFileLines({sampleLists()[1], sampleLists()[2]}));
    QCOMPARE(listFile().first(), QString("Colors"));
    QCOMPARE(rowTexts(window->TheLists), (QStringList{"Colors", "Empty"}));
}

// Row 1 is Colors the first time. After that deletion the rows become Farm Animals and Empty, so
// row 1 is Empty the second time. The file, the rows and Data must all agree afterward.
void TestListDialogs::twoDeletionsInOneVisit() {
    writeLists(sampleLists());
    DeleteList* window = openDelete();
    deleteRow(window, 1, true);
    deleteRow(window, 1, true);
    QCOMPARE(listFile(), listFileLines({sampleLists()[0]}));
    QCOMPARE(rowTexts(window->TheLists), QStringList{"Farm Animals"});
    QCOMPARE(window->Data, listFileLines({sampleLists()[0]}));
}

// Removing the only list leaves the marker line "No Lists" in the file, while the open dialog
// shows no rows.
void TestListDialogs::deletingTheLastListLeavesNoLists() {
    writeLists({sampleLists()[1]});
    DeleteList* window = openDelete();
    deleteRow(window, 0, true);
    QCOMPARE(listFile(), QStringList{"No Lists"});
    QCOMPARE(window->TheLists->count(), 0);
    // Finished closes the dialog, so it can be opened again from the toolbar.
    clickButton(window, "Command2");
    // Opened again, the file offers the entry "No Lists"; the editor's chooser offers nothing.
    QCOMPARE(rowTexts(openDelete()->TheLists), QStringList{"No Lists"});
    clickButton(Forms::find<DeleteList>(), "Command2");
    QCOMPARE(openFromToolbar<EditChooseList>("View/Edit List")->TheLists->count(), 0);
}

// Answering No must leave the file byte for byte as it was and keep all three rows.
void TestListDialogs::deleteAnsweredNo() {
    writeLists(sampleLists());
    const QByteArray before = folder->readBytes("TheLists.dat");
    DeleteList* window = openDelete();
    deleteRow(window, 1, false);
    QCOMPARE(folder->readBytes("TheLists.dat"), before);
    QCOMPARE(rowTexts(window->TheLists), (QStringList{"Farm Animals", "Colors", "Empty"}));
}

// Delete with no row chosen shows the reminder without a beep, unlike the chooser. The
// confirmation question does not appear.
void TestListDialogs::deleteNeedsAChoice() {
    writeLists(sampleLists());
    DeleteList* window = openDelete();
    clickButton(window, "Command1");
    QVERIFY(Forms::find<ChooseReminder>() && Forms::find<ChooseReminder>()->isVisible());
    QCOMPARE(dialogs->beeps(), 0);
    QVERIFY(window->Command1->isVisible() && !window->Sure->isVisible());
}

// While the question is shown the list is disabled. Neither a click nor a direct setCurrentRow(0)
// may change which list Yes deletes: Colors, chosen before asking.
void TestListDialogs::selectionIsLockedWhileAsking() {
    writeLists(sampleLists());
    DeleteList* window = openDelete();
    clickRow(window->TheLists, "Colors");
    clickButton(window, "Command1");
    QVERIFY(!window->TheLists->isEnabled());
    clickRow(window->TheLists, "Farm Animals"); // the locked list takes no click
    window->TheLists->setCurrentRow(0);         // nor a change made behind its back
    clickButton(window, "Yes");
    QCOMPARE(listFile(), listFileLines({sampleLists()[0], sampleLists()[2]}));
    QCOMPARE(rowTexts(window->TheLists), (QStringList{"Farm Animals", "Empty"}));
    QVERIFY(window->TheLists->isEnabled());
}

// Two lists share the name Words. Choosing the later one, row 2, still removes the first Words in
// the file, leaving Other followed by the second Words and its word "b".
void TestListDialogs::deleteNamesakeTakesTheFirst() {
    const ListContent first{"Words", {{"a", "first"}}};
    const ListContent second{"Words", {{"b", "second"}}};
    writeLists({first, {"Other", {}}, second});
    DeleteList* window = openDelete();
    deleteRow(window, 2, true);
    QCOMPARE(listFile(), listFileLines({{"Other", {}}, second}));
    QCOMPARE(rowTexts(window->TheLists), (QStringList{"Other", "Words"}));
}

void TestListDialogs::deleteListFinished() {
    writeLists(sampleLists());
    // Command2 is Finished; it closes the dialog and returns to the main window.
    clickButton(openDelete(), "Command2");
    QVERIFY(!Forms::isLoaded<DeleteList>());
    QVERIFY(Forms::find<Title>() && Forms::find<Title>()->isVisible());
}

// With the list file unreadable, Delete is disabled, the list is empty, and the directory in the
// file's place is left untouched.
void TestListDialogs::deleteListUnreadableFileAllowsNoDelete() {
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    dialogs->expectMessage({}, "Error!");
    DeleteList* window = openDelete();
    QVERIFY(!window->Command1->isEnabled());
    QCOMPARE(window->TheLists->count(), 0);
    QVERIFY(QFileInfo(folder->filePath("TheLists.dat")).isDir());
}

// Each toolbar caption opens one of the three list dialogs.
void TestListDialogs::closingAListDialogEndsTheProgram_data() {
    QTest::addColumn<QString>("caption");
    QTest::addRow("CreateList") << "Create List";
    QTest::addRow("EditChooseList") << "View/Edit List";
    QTest::addRow("DeleteList") << "Delete List";
}

// Closing a list dialog's window must end the program without writing to the list file.
void TestListDialogs::closingAListDialogEndsTheProgram() {
    QFETCH(QString, caption);
    writeLists(sampleLists());
    clickTool(Forms::show<Title>(), caption);
    // Starts from the active window, then takes the last visible loaded top-level widget, which
    // after the click is the opened dialog.
    QWidget* window = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && Forms::isLoaded(w))
            window = w;
    QVERIFY(window);
    window->close();
    QVERIFY(Forms::programEnded());
    QCOMPARE(listFile(), listFileLines(sampleLists()));
}

// Creates the application object that the windows need and runs every private slot, once per data
// row where a _data function exists.
QTEST_MAIN(TestListDialogs)
#include "tst_listdialogs.moc"
