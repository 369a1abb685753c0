// Every window that writes the list file, its backup or the settings file, when the write fails: through a
// simulated failure of the atomic write, and through a folder that cannot be written (skipped where the
// tests run with privileges that ignore permissions). Each reports the failure, stays where it was and
// leaves the file exactly as it was.
#include "Driving.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "app/ChangeList.h"
#include "app/ProgramOptions.h"
#include "app/QuickWordOption.h"
#include "app/Title.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/ListBox.h"
#include "lists/MakeNewList.h"
#include "platform/Forms.h"
#include "platform/LineFile.h"
#include "state/Module1.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Driving;

namespace {

// Two lists of one pair each; the delete and edit paths below both choose "Colors".
QList<ListContent> sampleLists() {
    return {{"Farm Animals", {{"cow", "gives milk"}}}, {"Colors", {{"red", "blood"}}}};
}

// The report expected by default; writers whose message differs set their own reportStart further
// down. The text is matched as a prefix, so the message may go on after it.
const QString kListNotSaved = "The list file could not be saved, so it was left as it was.";

// Takes the write permission off a folder while it lives.
class ReadOnlyFolder {
public:
    // Leaves the owner and user only read and execute, so the folder can still be listed and its
    // files read, but nothing can be created, replaced or removed in it.
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }
    // The destructor gives the permissions back even when a failed QVERIFY or a QSKIP leaves the
    // test early, so the test folder can still be removed afterwards.
    ~ReadOnlyFolder() { restore(); }
    // Also called directly before the checks. Calling it a second time from the destructor sets
    // the same bits again.
    void restore() const {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }
    // False when the process can write there anyway (running as root).
    bool holds() const {
        // Tries to create a file in the folder. If that succeeds, the permission change has no
        // effect on this process.
        QFile probe(QDir(path_).filePath("probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        // The probe is removed so that the entry-list check of the lists folder at the end sees
        // only the two list files.
        probe.remove();
        return false;
    }

private:
    QString path_;
};

} // namespace

class TestListWriters : public WindowTestCase {
    Q_OBJECT
private slots:
    void failedWriteIsReported_data();
    void failedWriteIsReported();
};

// Each of the eight writers runs once for each way of failing, giving sixteen rows named like
// "backup, read-only folder".
void TestListWriters::failedWriteIsReported_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("readOnlyFolder");
    const char* const writers[] = {"delete list", "save edited list", "save new list", "quit new list",
                                   "backup",      "restore",          "list folder",   "quickword"};
    for (const char* writer : writers) {
        QTest::addRow("%s, failing write", writer) << QString(writer) << false;
        QTest::addRow("%s, read-only folder", writer) << QString(writer) << true;
    }
}

void TestListWriters::failedWriteIsReported() {
    QFETCH(QString, writer);
    QFETCH(bool, readOnlyFolder);
    // These two writers write tvdata.dat at the top of the folder rather than a file under lists.
    // That decides both the watched file and which folder gets locked.
    const bool settingsWriter = writer == "list folder" || writer == "quickword";
    // The list file lives in its own folder, so that folder alone can be made read-only.
    folder->writeLines("lists/TheLists.dat", listFileLines(sampleLists()));
    // The backup holds different lines from the list file, so a restore that copied it over the
    // list file would show up in the byte comparison.
    folder->writeLines("lists/TheLists.bak", listFileLines({{"Backed up", {{"old", "older"}}}}));
    // A second folder with a valid list file, which the "list folder" case types in as the new
    // folder.
    folder->writeLines("other/TheLists.dat", {"No Lists"});
    // The settings file names the lists folder on its fourth line, so the windows read the list
    // file from there.
    folder->writeLines("tvdata.dat", {"Tavrelo settings", "Version 2.3", "/usr/bin/lowriter",
                                      folder->filePath("lists"), "fifth"});
    // The file whose bytes must survive. It is the settings file for the settings writers, the
    // backup for "backup", and otherwise the list file, which includes "restore", since a restore
    // would overwrite that file.
    const QString watched = settingsWriter       ? "tvdata.dat"
                            : writer == "backup" ? "lists/TheLists.bak"
                                                 : "lists/TheLists.dat";
    // Read before any window opens, to compare byte for byte at the end.
    const QByteArray before = folder->readBytes(watched);
    Title* title = Forms::show<Title>();

    // Everything up to the write.
    QWidget* window = nullptr;
    // Each branch drives the windows up to the action that writes, but not through it, and leaves
    // in window the one expected to report the failure.
    if (writer == "delete list") {
        clickTool(title, "Delete List");
        auto* remove = Forms::find<DeleteList>();
        // Choosing "Colors" and pressing Command1 only arms the delete. The confirming "Yes" is
        // clicked later, after the write has been made to fail.
        clickRow(remove->TheLists, "Colors");
        clickButton(remove, "Command1");
        window = remove;
    } else if (writer == "save edited list") {
        clickTool(title, "View/Edit List");
        auto* chooser = Forms::find<EditChooseList>();
        clickRow(chooser->TheLists, "Colors");
        clickButton(chooser, "Command1");
        window = Forms::find<EditList>();
    } else if (writer == "save new list" || writer == "quit new list") {
        clickTool(title, "Create List");
        auto* create = Forms::find<CreateList>();
        retype(create->NewName, "Weather");
        // Command2 opens the new-list editor. The pair typed into its boxes is left there, not
        // entered, and the save or quit later picks it up.
        clickButton(create, "Command2");
        auto* editor = Forms::find<MakeNewList>();
        retype(editor->TheWord, "rain");
        retype(editor->TheMeaning, "wet");
        window = editor;
    } else if (writer == "backup" || writer == "restore") {
        clickTool(title, "Options");
        window = Forms::find<ProgramOptions>();
    } else if (writer == "list folder") {
        clickTool(title, "Options");
        clickButton(Forms::find<ProgramOptions>(), "Command3");
        auto* change = Forms::find<ChangeList>();
        // Points the list folder at "other", which holds a valid list file.
        retype(change->Text1, folder->filePath("other"));
        window = change;
    } else {
        clickTool(title, "Options");
        clickButton(Forms::find<ProgramOptions>(), "Command5");
        window = Forms::find<QuickWordOption>();
    }
    QVERIFY(window);

    // Stays empty in the failing-write rows. When set, its destructor restores the permissions on
    // every way out of the test.
    std::unique_ptr<ReadOnlyFolder> locked;
    if (readOnlyFolder) {
        locked =
            std::make_unique<ReadOnlyFolder>(settingsWriter ? folder->path() : folder->filePath("lists"));
        if (!locked->holds())
            QSKIP("running with privileges that ignore folder permissions");
    } else {
        // Makes the atomic write fail without touching any permissions. It is switched off again
        // before the checks.
        LineFile::failWritesForTesting(true);
    }

    QString reportStart = kListNotSaved;
    QString reportTitle = "Error!";
    if (writer == "delete list") {
        // The expectations are queued before the click because the click opens the dialogs. The
        // report's text is checked afterwards against reportStart.
        dialogs->expectMessage({}, "Error!");
        clickButton(window, "Yes");
    } else if (writer == "save edited list") {
        // The edit window asks before saving. Answering "Yes" goes on to the save that fails.
        dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
        dialogs->expectMessage({}, "Error!");
        clickTool(window, "Save and Quit");
    } else if (writer == "save new list") {
        dialogs->expectYesNo(Answer::Yes, "Are you sure you want to save this list?", "Confirm Save");
        dialogs->expectMessage({}, "Error!");
        clickTool(window, "Save and Quit");
    } else if (writer == "quit new list") {
        dialogs->expectYesNo(Answer::Yes, "Save this list before leaving?", "Save?");
        dialogs->expectMessage({}, "Error!");
        clickTool(window, "Quit");
    } else if (writer == "backup") {
        dialogs->expectYesNo(Answer::Yes, {}, "Backup");
        dialogs->expectMessage({}, "Error!");
        clickButton(window, "Command6");
        reportStart = "The backup could not be saved.";
    } else if (writer == "restore") {
        dialogs->expectYesNo(Answer::Yes, {}, "Restore");
        // The test expects this restore to report that no backup can be found, under the title
        // "Error" without the exclamation mark.
        dialogs->expectMessage("No Backup file can be found", "Error");
        clickButton(window, "Command1");
        reportStart = "No Backup file can be found";
        reportTitle = "Error";
    } else if (writer == "list folder") {
        // Changing the folder first asks a Yes/No question titled "Success!", and only then writes
        // the settings file that fails.
        dialogs->expectYesNo(Answer::Yes, {}, "Success!");
        dialogs->expectMessage({}, "Error!");
        clickButton(window, "Command1");
        // The message begins with the full path of the settings file.
        reportStart = folder->filePath("tvdata.dat") + " cannot be written";
    } else {
        dialogs->expectMessage({}, "Error!");
        clickButton(window, "Command1");
        reportStart = folder->filePath("tvdata.dat") + " cannot be written";
    }
    // Both failure modes are undone before the checks, so reading the watched file and listing the
    // lists folder work in every row.
    LineFile::failWritesForTesting(false);
    if (locked)
        locked->restore();

    // The failure report is the last dialog, coming after any confirming question.
    const ScriptedDialogs::Call report = dialogs->calls().last();
    QCOMPARE(report.title, reportTitle);
    QVERIFY2(report.text.startsWith(reportStart), qPrintable(report.text));
    // Compared as bytes, so a rewrite with the same lines in a different form would also fail the
    // check.
    QCOMPARE(folder->readBytes(watched), before);
    QVERIFY(Forms::isLoaded(window) && window->isVisible()); // nothing typed or chosen is lost
    // The main window stays hidden: the failing writer did not go back to it.
    QVERIFY(!Forms::isLoaded<Title>());
    QVERIFY(!Forms::programEnded());
    // Each window still holds what the user had before the write.
    if (writer == "delete list") {
        auto* remove = static_cast<DeleteList*>(window);
        QCOMPARE(rowTexts(remove->TheLists), (QStringList{"Farm Animals", "Colors"}));
        // Data still holds both lists as loaded, so the failed delete did not drop "Colors" from
        // memory.
        QCOMPARE(remove->Data, listFileLines(sampleLists()));
        QVERIFY(remove->Command1->isVisible());
    } else if (writer == "save edited list") {
        // The edit window still shows the single word of "Colors".
        QCOMPARE(rowTexts(static_cast<EditList*>(window)->WordList), QStringList{"red"});
    } else if (writer.endsWith("new list")) {
        // The separator, the name and the pair left in the boxes are all in TempList, so the save
        // put the pair there before it tried to write.
        QCOMPARE(static_cast<MakeNewList*>(window)->TempList,
                 (QStringList{"<New List>", "Weather", "rain", "wet"}));
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(folder->filePath("lists")).entryList(QDir::Files),
             (QStringList{"TheLists.bak", "TheLists.dat"}));
}

// QTEST_MAIN supplies main() for this test class, and the .moc include below is needed because the
// class declares Q_OBJECT in a .cpp file.
QTEST_MAIN(TestListWriters)
#include "tst_listwriters.moc"
