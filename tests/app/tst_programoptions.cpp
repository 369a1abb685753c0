// The program options: backup and restore of the list file, the list-folder setting and the QuickWord
// setting, each driven from the main window's "Options".
#include "Driving.h"
#include "ListFileLines.h"
#include "WindowTestCase.h"
#include "app/ChangeList.h"
#include "app/ProgramOptions.h"
#include "app/QuickWordOption.h"
#include "app/Title.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "platform/ClickableLabel.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Driving;

namespace {

const QString kBackupDone = "Backup successful. TheLists.dat has been saved as TheLists.bak";
const QString kNoBackup = "No Backup file can be found";
// With kNope, this splits the folder refusals in changeListRefusesAFolder: kInvalid when the typed
// text is not an existing folder, kNope (with one beep) when the folder exists but holds no list
// file.
const QString kInvalid = "The directory you have chosen is invalid.";
const QString kNope =
    "A valid List File was not found at this location. Please check the path carefully and try "
    "again.";
// Asked under "Success!" once the typed folder holds a list file; Yes writes that folder into the
// fourth settings line, and No leaves the settings file byte for byte as it was.
const QString kFound = "A list file was found here. Do you want to make it the default Vocabulary List file?";
// The notice under "Restart" when Done ends the program without a new word processor having been
// accepted, whether the box was left alone, unticked or refused a file.
const QString kRestart = "You must now restart Tavrelo for the change to take effect.";

// Two lists, the first with two word and meaning pairs and the second with one, so deleting
// "Colors" leaves exactly sampleLists()[0] to compare the file against.
QList<ListContent> sampleLists() {
    return {{"Farm Animals", {{"cow", "gives milk"}, {"hen", "lays eggs"}}}, {"Colors", {{"red", "blood"}}}};
}

} // namespace

// Each slot works on the inherited folder, which writes and reads files in the program folder, and
// dialogs, which is told each dialog's answer before the click that raises it and records calls
// and beeps.
class TestProgramOptions : public WindowTestCase {
    Q_OBJECT
private:
    // The name may hold a subfolder, as "lists/TheLists.dat" or "other/THELISTS.DAT", which the
    // tests use to place a list file away from the program folder.
    void writeLists(const QList<ListContent>& lists, const QString& name = "TheLists.dat") const {
        folder->writeLines(name, listFileLines(lists));
    }
    // Settings with entries beyond the fourth, which every writer must keep.
    QStringList longSettings(const QString& quickWord, const QString& listFolder) const {
        // The third line is the QuickWord entry ("*****" when off) and the fourth the list folder,
        // as the tests index them with [2] and [3]; the fifth to seventh lines, one empty and one
        // with an accented letter, are compared after each write so none may be lost or altered.
        return {"Tavrelo settings", "Version 2.3", quickWord, listFolder, "fifth", "", "seventh \u00e9"};
    }
    ProgramOptions* openOptions() {
        // The main window's "Options" tool opens ProgramOptions, which then replaces the main
        // window rather than sitting over it.
        clickTool(Forms::show<Title>(), "Options");
        return Forms::find<ProgramOptions>();
    }
    ChangeList* openChangeList() {
        ProgramOptions* options = openOptions();
        // "Command3" is the "Link to Alternate Vocabulary List File" button; ChangeList opens in
        // place of ProgramOptions, which is no longer loaded afterwards.
        clickButton(options, "Command3");
        return Forms::find<ChangeList>();
    }
    QuickWordOption* openQuickWord() {
        // "Command5" is the "Quick Word Processor Option" button; ProgramOptions stays visible
        // beneath the QuickWordOption window.
        clickButton(openOptions(), "Command5");
        return Forms::find<QuickWordOption>();
    }
    // An executable file in the program folder, as a word processor would be.
    QString makeProgram(const QString& name, bool executable = true) const {
        // A shell header line as content; with executable false the file gets only owner read and
        // write, which the "not executable" row relies on to be refused.
        folder->writeBytes(name, "#!/bin/sh\n");
        QFile::setPermissions(folder->filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner |
                                  (executable ? QFile::ExeOwner : QFile::Permissions()));
        // The full path is what the scripted file chooser hands back and what the settings' third
        // line must hold after an accepted choice.
        return folder->filePath(name);
    }
    void expectTickNotice() {
        // Every tick of the box raises this notice before the file chooser, so each test that
        // ticks queues it ahead of expectFile.
        dialogs->expectMessage("Enter the path of your word processor program.", "Find the program");
    }

private slots:
    void optionsWindow();
    void exitReturnsToTheMainWindow();
    void quickWordOpensAboveTheOptions();
    void linkOpensChangeListInstead();
    void backupCopiesTheListFile();
    void backupBesideAListFileElsewhere();
    void answeredNoOnlyBeeps_data();
    void answeredNoOnlyBeeps();
    void backupRefusesANoGoodListFile_data();
    void backupRefusesANoGoodListFile();
    void restoreFailures_data();
    void restoreFailures();
    void backupThenRestore();

    void changeListShowsTheFolder_data();
    void changeListShowsTheFolder();
    void changeListStoresTheProgramFolder();
    void changeListFindsAListFileInCapitals();
    void changeListRefusesAFolder_data();
    void changeListRefusesAFolder();
    void changeListAnsweredNo();
    void changeListCancel();

    void quickWordCaptions();
    void quickWordShowsTheSetting_data();
    void quickWordShowsTheSetting();
    void quickWordOnDoneAtOnce();
    void quickWordTickedAndCancelled_data();
    void quickWordTickedAndCancelled();
    void quickWordChoosesAProgram();
    void quickWordAnsweredNo();
    void quickWordUntickedWritesOff();
    void quickWordEarlierChoiceSurvivesACancel();
    void quickWordRefusesAFileThatIsNoProgram_data();
    void quickWordRefusesAFileThatIsNoProgram();
    void closingQuickWordKeepsTheOptions();
};

// ---- ProgramOptions ----

void TestProgramOptions::optionsWindow() {
    // The shipped background is copied in so Image1 has a picture to load and its pixmap can be
    // checked non-null.
    folder->copyShipped("titleback.jpg");
    ProgramOptions* options = openOptions();
    QVERIFY(options && options->isVisible());
    // The main window is unloaded while Options is open; exitReturnsToTheMainWindow checks that it
    // comes back.
    QVERIFY(!Forms::isLoaded<Title>());
    QCOMPARE(options->windowTitle(), QString("Program Options"));
    QCOMPARE(options->Label1->text(), QString("Program Options"));
    QVERIFY(!options->Image1->pixmap().isNull());
    // Listed in their top-to-bottom order, not by number, so the loop checks captions and layout
    // together.
    const QStringList names = {"Command5", "Command3", "Command6", "Command1", "Command2"};
    const QStringList captions = {"Quick Word Processor Option", "Link to Alternate Vocabulary List File",
                                  "Word List Back-Up", "Word List Restore", "Exit Program Options"};
    // Starts below any real position, so a first button at y 0 still passes the strict comparison.
    int lastTop = -1;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = control<QPushButton>(options, names[i]);
        QCOMPARE(button->text(), captions[i]);
        QVERIFY(button->isEnabled());
        QVERIFY(button->y() > lastTop); // top to bottom
        lastTop = button->y();
    }
}

void TestProgramOptions::exitReturnsToTheMainWindow() {
    clickButton(openOptions(), "Command2");
    QVERIFY(!Forms::isLoaded<ProgramOptions>());
    QVERIFY(Forms::find<Title>()->isVisible());
}

void TestProgramOptions::quickWordOpensAboveTheOptions() {
    ProgramOptions* options = openOptions();
    clickButton(options, "Command5");
    QVERIFY(Forms::find<QuickWordOption>() && Forms::find<QuickWordOption>()->isVisible());
    QVERIFY(options->isVisible());
}

void TestProgramOptions::linkOpensChangeListInstead() {
    ChangeList* change = openChangeList();
    QVERIFY(change && change->isVisible());
    QVERIFY(!Forms::isLoaded<ProgramOptions>());
}

void TestProgramOptions::backupCopiesTheListFile() {
    // Bare LF line ends and no final one; the expected backup has CRLF after every line, so the
    // back-up rewrites the lines rather than copying bytes, and it replaces the older
    // TheLists.bak.
    folder->writeBytes("TheLists.dat", "Animals\ncat\npet"); // LF only, no last line end
    folder->writeLines("TheLists.bak", {"an older backup"});
    ProgramOptions* options = openOptions();
    // Queued before the click in the order the dialogs appear: the question first, then the
    // success notice.
    dialogs->expectYesNo(Answer::Yes, "Make a backup copy of your default Vocabulary List?", "Backup");
    dialogs->expectMessage(kBackupDone, "Backup Complete");
    clickButton(options, "Command6");
    QCOMPARE(folder->readBytes("TheLists.bak"), QByteArray("Animals\r\ncat\r\npet\r\n"));
    // A successful back-up closes Options and brings the main window back.
    QVERIFY(!Forms::isLoaded<ProgramOptions>());
    QVERIFY(Forms::find<Title>()->isVisible());
}

void TestProgramOptions::backupBesideAListFileElsewhere() {
    writeLists(sampleLists(), "lists/TheLists.dat");
    // The list folder points at the "lists" subfolder, so back-up and restore must both work
    // beside the list file there and write nothing in the program folder.
    folder->writeSettings("*****", folder->filePath("lists"));
    // The question's text is left empty here and only the title is matched; the text itself is
    // checked in backupCopiesTheListFile.
    dialogs->expectYesNo(Answer::Yes, {}, "Backup");
    dialogs->expectMessage(kBackupDone, "Backup Complete");
    clickButton(openOptions(), "Command6");
    QCOMPARE(folder->readLines("lists/TheLists.bak"), listFileLines(sampleLists()));
    QVERIFY(!QFile::exists(folder->filePath("TheLists.bak")));

    // The list file is overwritten with one line so the restore visibly brings back the backed-up
    // lists.
    folder->writeLines("lists/TheLists.dat", {"Changed"});
    dialogs->expectYesNo(Answer::Yes, "Restore backup copy of Vocabulary List?", "Restore");
    dialogs->expectMessage("Restore successful.", "Restore Complete");
    clickButton(openOptions(), "Command1");
    QCOMPARE(folder->readLines("lists/TheLists.dat"), listFileLines(sampleLists()));
}

void TestProgramOptions::answeredNoOnlyBeeps_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    // Each row names the button, its Yes/No question and the question's title.
    QTest::addRow("Back-Up") << "Command6"
                             << "Make a backup copy of your default Vocabulary List?"
                             << "Backup";
    QTest::addRow("Restore") << "Command1"
                             << "Restore backup copy of Vocabulary List?"
                             << "Restore";
}

void TestProgramOptions::answeredNoOnlyBeeps() {
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QString, title);
    // Both files hold distinct content, so a copy in either direction would show in the final
    // comparisons.
    writeLists(sampleLists());
    folder->writeLines("TheLists.bak", {"Old"});
    ProgramOptions* options = openOptions();
    dialogs->expectYesNo(Answer::No, question, title);
    clickButton(options, button);
    // Answering No gives exactly one beep and no other dialog, and Options stays open.
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(Forms::isLoaded<ProgramOptions>() && options->isVisible());
    QCOMPARE(folder->readLines("TheLists.dat"), listFileLines(sampleLists()));
    QCOMPARE(folder->readLines("TheLists.bak"), QStringList{"Old"});
}

void TestProgramOptions::backupRefusesANoGoodListFile_data() {
    // "missing" writes no list file, "empty" a zero-byte one, and "folder" a directory named
    // TheLists.dat; "start" is how the error text must begin.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addRow("missing") << "missing"
                             << "There is no list file at ";
    QTest::addRow("empty") << "empty"
                           << "The list file ";
    QTest::addRow("unreadable") << "folder"
                                << "The vocabulary lists could not be read from the list file.";
}

void TestProgramOptions::backupRefusesANoGoodListFile() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    if (kind == "empty")
        folder->writeBytes("TheLists.dat", {});
    else if (kind == "folder")
        QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    // A good backup is already in place; a refused back-up must leave it as it was.
    folder->writeLines("TheLists.bak", listFileLines(sampleLists()));
    ProgramOptions* options = openOptions();
    dialogs->expectYesNo(Answer::Yes, {}, "Backup");
    dialogs->expectMessage({}, "Error!");
    clickButton(options, "Command6");
    // Only the beginning is compared, since the error text goes on past these words.
    QVERIFY(dialogs->calls().last().text.startsWith(start));
    QVERIFY(!dialogs->messageTexts().contains(kBackupDone));
    QCOMPARE(folder->readLines("TheLists.bak"), listFileLines(sampleLists())); // the last good backup
    QVERIFY(Forms::isLoaded<ProgramOptions>());
}

void TestProgramOptions::restoreFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addRow("missing backup") << "missing";
    QTest::addRow("empty backup") << "empty";
    QTest::addRow("unreadable backup") << "folder";
}

void TestProgramOptions::restoreFailures() {
    QFETCH(QString, kind);
    writeLists(sampleLists());
    // Read as bytes so that even a rewrite with the same lines would show.
    const QByteArray before = folder->readBytes("TheLists.dat");
    if (kind == "empty")
        folder->writeBytes("TheLists.bak", {});
    else if (kind == "folder")
        QVERIFY(QDir(folder->path()).mkdir("TheLists.bak"));
    ProgramOptions* options = openOptions();
    dialogs->expectYesNo(Answer::Yes, "Restore backup copy of Vocabulary List?", "Restore");
    // All three restore failures share this one notice under "Error".
    dialogs->expectMessage(kNoBackup, "Error");
    clickButton(options, "Command1");
    // A failed restore leaves the list file byte for byte unchanged and keeps Options open.
    QCOMPARE(folder->readBytes("TheLists.dat"), before);
    QVERIFY(Forms::isLoaded<ProgramOptions>() && options->isVisible());
}

void TestProgramOptions::backupThenRestore() {
    writeLists(sampleLists());
    dialogs->expectYesNo(Answer::Yes, {}, "Backup");
    dialogs->expectMessage(kBackupDone, "Backup Complete");
    clickButton(openOptions(), "Command6");

    // A list deleted after the backup comes back with the restore.
    clickTool(Forms::find<Title>(), "Delete List");
    DeleteList* remove = Forms::find<DeleteList>();
    clickRow(remove->TheLists, "Colors");
    clickButton(remove, "Command1");
    clickButton(remove, "Yes");
    clickButton(remove, "Command2");
    // Only "Farm Animals" is left in the file before the restore.
    QCOMPARE(folder->readLines("TheLists.dat"), listFileLines({sampleLists()[0]}));

    dialogs->expectYesNo(Answer::Yes, {}, "Restore");
    dialogs->expectMessage("Restore successful.", "Restore Complete");
    clickButton(openOptions(), "Command1");
    QCOMPARE(folder->readLines("TheLists.dat"), listFileLines(sampleLists()));
    QVERIFY(Forms::find<Title>()->isVisible());
    clickTool(Forms::find<Title>(), "View/Edit List");
    // The view shows "Colors" before "Farm Animals", not the order in which sampleLists() writes
    // them.
    QCOMPARE(rowTexts(Forms::find<EditChooseList>()->TheLists), (QStringList{"Colors", "Farm Animals"}));
}

// ---- ChangeList ----

void TestProgramOptions::changeListShowsTheFolder_data() {
    // "entry" is the list-folder line in the settings; in "shown", "@" marks where the program
    // folder's path appears.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    // The three spellings of "listpath" check that its letter case does not matter: each shows as
    // the program folder.
    QTest::addRow("listpath") << "listpath"
                              << "@";
    QTest::addRow("LISTPATH") << "LISTPATH"
                              << "@";
    QTest::addRow("ListPath") << "ListPath"
                              << "@";
    QTest::addRow("a folder") << "/srv/lists"
                              << "/srv/lists";
    // A typed folder is shown exactly as stored, trailing separator included.
    QTest::addRow("a folder with its separator") << "/srv/lists/"
                                                 << "/srv/lists/";
}

void TestProgramOptions::changeListShowsTheFolder() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    folder->writeSettings("*****", entry);
    ChangeList* change = openChangeList();
    QCOMPARE(change->windowTitle(), QString("Change List File"));
    QCOMPARE(control<QLabel>(change, "Label1")->text(),
             QString("Type the directory path for the file you want to use. For example: C:\\Lexibank\\"));
    QCOMPARE(control<QLabel>(change, "Label2")->text(),
             QString("WARNING: Entering a directory that does not exist or does not contain a list file "
                     "(\"TheLists.dat\") will result in program errors."));
    QCOMPARE(control<QPushButton>(change, "Command1")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(change, "Command2")->text(), QString("Cancel"));
    // The test-path control starts hidden and ListFileFound starts at 0 on every opening.
    QVERIFY(!change->TestPath->isVisible());
    QCOMPARE(change->ListFileFound, std::int16_t(0));
    QCOMPARE(change->Text1->text(), QString(shown).replace("@", Module1.ProgramPath));
    // ProgramPath carries no trailing separator, so "listpath" shows as a folder path without one.
    QVERIFY(!Module1.ProgramPath.endsWith('/'));
}

void TestProgramOptions::changeListStoresTheProgramFolder() {
    // Text1 starts with the program folder, since the list folder is "listpath", and OK is pressed
    // without retyping.
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    writeLists(sampleLists());
    ChangeList* change = openChangeList();
    dialogs->expectYesNo(Answer::Yes, kFound, "Success!");
    clickButton(change, "Command1");
    // The question comes with one beep.
    QCOMPARE(dialogs->beeps(), 1);
    QCOMPARE(change->ListFileFound, std::int16_t(1));
    // "listpath" is replaced by the program folder's real path, and every other settings line is
    // kept.
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings("*****", folder->path()));
    QVERIFY(!Forms::isLoaded<ChangeList>());
    QVERIFY(Forms::find<Title>()->isVisible());
    // ListFilePath now names the list file inside the stored folder.
    QCOMPARE(Module1.ListFilePath, folder->filePath("TheLists.dat"));
}

void TestProgramOptions::changeListFindsAListFileInCapitals() {
    writeLists(sampleLists());
    // The program folder keeps its own list file, so the main window's lists show which file it
    // went on to read.
    writeLists({{"Far Away", {{"w", "m"}}}}, "other/THELISTS.DAT");
    ChangeList* change = openChangeList();
    retype(change->Text1, folder->filePath("other"));
    dialogs->expectYesNo(Answer::Yes, kFound, "Success!");
    clickButton(change, "Command1");
    // The fourth settings line holds the chosen folder.
    QCOMPARE(folder->readLines("tvdata.dat")[3], folder->filePath("other"));
    // The main window, shown at once, reads the lists from the file as it is named on disk.
    QCOMPARE(Module1.ListFilePath, folder->filePath("other/THELISTS.DAT"));
    clickTool(Forms::find<Title>(), "Delete List");
    DeleteList* remove = Forms::find<DeleteList>();
    // Only the other folder's list appears, so the main window reads from the upper-case file.
    QCOMPARE(rowTexts(remove->TheLists), QStringList{"Far Away"});
    clickRow(remove->TheLists, 0);
    clickButton(remove, "Command1");
    clickButton(remove, "Yes");
    // Deleting the only list leaves the single line "No Lists" in that file.
    QCOMPARE(folder->readLines("other/THELISTS.DAT"), QStringList{"No Lists"});
    // No second list file with a differently cased name is created beside it.
    QCOMPARE(QDir(folder->filePath("other")).entryList(QDir::Files), QStringList{"THELISTS.DAT"});
}

void TestProgramOptions::changeListRefusesAFolder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("title");
    // "@" is replaced with the test folder's path before typing; "Tavrelo" is only the expected
    // title.
    QTest::addRow("missing folder") << "@/gone" << kInvalid << "Tavrelo";
    QTest::addRow("empty text") << "" << kInvalid << "Tavrelo";
    QTest::addRow("a file, not a folder") << "@/other/notes.txt" << kInvalid << "Tavrelo";
    // A Windows-style path is not an existing folder here, so it is refused as invalid.
    QTest::addRow("a Windows path") << "C:\\Lexibank\\" << kInvalid << "Tavrelo";
    QTest::addRow("no list file") << "@/other" << kNope << "Nope...";
    // A directory named TheLists.dat does not count as a list file.
    QTest::addRow("a folder called TheLists.dat") << "@/decoy" << kNope << "Nope...";
}

void TestProgramOptions::changeListRefusesAFolder() {
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    QFETCH(QString, title);
    // Set up for every row: "other" holds files but no TheLists.dat, and a lone TheLists.bak does
    // not count either.
    folder->writeBytes("other/notes.txt", "x");
    folder->writeBytes("other/TheLists.bak", "x");
    QVERIFY(QDir().mkpath(folder->filePath("decoy/TheLists.dat")));
    // The long settings show that a refusal rewrites nothing, not even the extra lines.
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    const QByteArray before = folder->readBytes("tvdata.dat");
    ChangeList* change = openChangeList();
    const QString text = QString(typed).replace("@", folder->path());
    retype(change->Text1, text);
    dialogs->expectMessage(notice, title);
    clickButton(change, "Command1");
    // Only the "no list file" refusal beeps.
    QCOMPARE(dialogs->beeps(), notice == kNope ? 1 : 0);
    QCOMPARE(change->ListFileFound, std::int16_t(0));
    QVERIFY(Forms::isLoaded<ChangeList>() && change->isVisible());
    // The typed text stays in Text1 so it can be corrected.
    QCOMPARE(change->Text1->text(), text);
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
}

void TestProgramOptions::changeListAnsweredNo() {
    writeLists(sampleLists(), "other/TheLists.dat");
    const QByteArray before = folder->readBytes("tvdata.dat");
    ChangeList* change = openChangeList();
    retype(change->Text1, folder->filePath("other"));
    // Answering No keeps ChangeList open for another try.
    dialogs->expectYesNo(Answer::No, kFound, "Success!");
    clickButton(change, "Command1");
    QVERIFY(Forms::isLoaded<ChangeList>());
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
}

void TestProgramOptions::changeListCancel() {
    writeLists(sampleLists(), "other/TheLists.dat");
    const QByteArray before = folder->readBytes("tvdata.dat");
    ChangeList* change = openChangeList();
    retype(change->Text1, folder->filePath("other"));
    // "Command2" is Cancel: ChangeList closes back to the main window and nothing is written, even
    // with a valid folder typed.
    clickButton(change, "Command2");
    QVERIFY(!Forms::isLoaded<ChangeList>());
    QVERIFY(Forms::find<Title>()->isVisible());
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
}

// ---- QuickWordOption ----

void TestProgramOptions::quickWordCaptions() {
    QuickWordOption* quick = openQuickWord();
    QCOMPARE(quick->windowTitle(), QString("Quick Word Option"));
    QCOMPARE(
        control<QLabel>(quick, "Label2")->text(),
        QString("The \"Quick Word\" option, if enabled, will automatically open your worksheets in the word "
                "processor of your choice for instant editing. It makes quiz and worksheet creation much "
                "easier and more versatile. If you have trouble with this option on, return here to turn it "
                "off again."));
    // Label1 is a ClickableLabel, so clicking the caption ticks the box just as clicking the box
    // does.
    QCOMPARE(control<ClickableLabel>(quick, "Label1")->text(), QString("Enable Quick Word Option"));
    QCOMPARE(control<QPushButton>(quick, "Command1")->text(), QString("Done"));
    QVERIFY(control<QCheckBox>(quick, "Checks1"));
}

void TestProgramOptions::quickWordShowsTheSetting_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ticked");
    QTest::addRow("off") << "*****" << false;
    // Any entry other than "*****" shows as ticked, and WordProcessorPath holds the entry as read.
    QTest::addRow("on") << "/usr/bin/lowriter" << true;
}

void TestProgramOptions::quickWordShowsTheSetting() {
    QFETCH(QString, entry);
    QFETCH(bool, ticked);
    folder->writeSettings(entry, "listpath");
    QuickWordOption* quick = openQuickWord();
    QCOMPARE(quick->Checks1->isChecked(), ticked);
    QCOMPARE(quick->WordProcessorPath, entry);
}

void TestProgramOptions::quickWordOnDoneAtOnce() {
    // Done with the setting unchanged still ends the program, after the restart notice, and leaves
    // all seven lines as they were.
    folder->writeLines("tvdata.dat", longSettings("/usr/bin/lowriter", "/srv/lists"));
    QuickWordOption* quick = openQuickWord();
    dialogs->expectMessage(kRestart, "Restart");
    clickButton(quick, "Command1");
    QVERIFY(Forms::programEnded());
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings("/usr/bin/lowriter", "/srv/lists"));
}

void TestProgramOptions::quickWordTickedAndCancelled_data() {
    QTest::addColumn<bool>("byLabel");
    QTest::addRow("the box") << false;
    QTest::addRow("its label") << true;
}

void TestProgramOptions::quickWordTickedAndCancelled() {
    QFETCH(bool, byLabel);
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    QuickWordOption* quick = openQuickWord();
    QVERIFY(!quick->Checks1->isChecked());
    expectTickNotice();
    // std::nullopt answers the file chooser as cancelled, so the box must stay unticked.
    dialogs->expectFile(std::nullopt);
    if (byLabel)
        QTest::mouseClick(quick->Label1, Qt::LeftButton);
    else
        QTest::mouseClick(quick->Checks1, Qt::LeftButton);
    // The chooser's call records its title, its "Programs (*)" filter passed as defaultText, and
    // "/usr/bin" as the starting folder.
    const ScriptedDialogs::Call chooser = dialogs->calls().last();
    QCOMPARE(chooser.kind, ScriptedDialogs::Kind::File);
    QCOMPARE(chooser.title, QString("Find Word processor"));
    QCOMPARE(chooser.defaultText, QString("Programs (*)"));
    QCOMPARE(chooser.folder, QString("/usr/bin"));
    QVERIFY(!quick->Checks1->isChecked());

    dialogs->expectMessage(kRestart, "Restart");
    clickButton(quick, "Command1");
    QVERIFY(Forms::programEnded());
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings("*****", "listpath"));
}

void TestProgramOptions::quickWordChoosesAProgram() {
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    const QString program = makeProgram("bin/writer");
    QuickWordOption* quick = openQuickWord();
    expectTickNotice();
    // The chooser returns an executable, so the tick stays and the path is kept for the question
    // at Done.
    dialogs->expectFile(program);
    QTest::mouseClick(quick->Checks1, Qt::LeftButton);
    QVERIFY(quick->Checks1->isChecked());
    dialogs->expectYesNo(Answer::Yes,
                         "Do you want to set " + program + " as your default word processor for Tavrelo?",
                         "Enable QuickWord option?");
    dialogs->expectMessage("Change Successful. You must now restart Tavrelo for the change to take effect.",
                           "Success!");
    clickButton(quick, "Command1");
    QVERIFY(Forms::programEnded());
    // The chosen path replaces "*****" as the third line, and the other lines are kept.
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings(program, "listpath"));
}

void TestProgramOptions::quickWordAnsweredNo() {
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    const QByteArray before = folder->readBytes("tvdata.dat");
    const QString program = makeProgram("writer");
    QuickWordOption* quick = openQuickWord();
    expectTickNotice();
    dialogs->expectFile(program);
    QTest::mouseClick(quick->Checks1, Qt::LeftButton);
    // Answering No beeps once and leaves the window open with the program running and the settings
    // untouched.
    dialogs->expectYesNo(Answer::No, {}, "Enable QuickWord option?");
    clickButton(quick, "Command1");
    QCOMPARE(dialogs->beeps(), 1);
    QVERIFY(!Forms::programEnded());
    QVERIFY(quick->isVisible());
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
}

void TestProgramOptions::quickWordUntickedWritesOff() {
    folder->writeLines("tvdata.dat", longSettings("/usr/bin/lowriter", "listpath"));
    QuickWordOption* quick = openQuickWord();
    // Unticking raises no dialog, and Done then writes "*****" back in place of the old path.
    QTest::mouseClick(quick->Checks1, Qt::LeftButton); // untick: no dialog
    QVERIFY(!quick->Checks1->isChecked());
    dialogs->expectMessage(kRestart, "Restart");
    clickButton(quick, "Command1");
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings("*****", "listpath"));
}

// A first tick chooses a program and is unticked; a second tick is cancelled, yet the box ends
// ticked and Done still offers the first program.
void TestProgramOptions::quickWordEarlierChoiceSurvivesACancel() {
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    const QString program = makeProgram("writer");
    QuickWordOption* quick = openQuickWord();
    expectTickNotice();
    dialogs->expectFile(program);
    QTest::mouseClick(quick->Checks1, Qt::LeftButton);
    QTest::mouseClick(quick->Checks1, Qt::LeftButton); // untick
    QVERIFY(!quick->Checks1->isChecked());
    expectTickNotice();
    dialogs->expectFile(std::nullopt);
    QTest::mouseClick(quick->Label1, Qt::LeftButton);
    QVERIFY(quick->Checks1->isChecked()); // the dialog still holds the program chosen before
    dialogs->expectYesNo(Answer::Yes,
                         "Do you want to set " + program + " as your default word processor for Tavrelo?",
                         "Enable QuickWord option?");
    dialogs->expectMessage({}, "Success!");
    clickButton(quick, "Command1");
    QCOMPARE(folder->readLines("tvdata.dat")[2], program);
}

void TestProgramOptions::quickWordRefusesAFileThatIsNoProgram_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("start");
    // "@" stands for the test folder's path; an empty name makes the chooser return the program
    // folder itself.
    QTest::addRow("not executable") << "notes.txt" << false << "@/notes.txt is not a program";
    QTest::addRow("a folder") << "" << true << "@ is not a program";
    QTest::addRow("a path the settings cannot hold")
        << "wr\u0416ter" << true << "The settings file cannot hold the path";
}

void TestProgramOptions::quickWordRefusesAFileThatIsNoProgram() {
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(QString, start);
    folder->writeLines("tvdata.dat", longSettings("*****", "listpath"));
    const QString chosen = name.isEmpty() ? folder->path() : makeProgram(name, executable);
    QuickWordOption* quick = openQuickWord();
    expectTickNotice();
    dialogs->expectFile(chosen);
    // The refusal is a message under "Find the program", after which the box stays unticked.
    dialogs->expectMessage({}, "Find the program");
    QTest::mouseClick(quick->Checks1, Qt::LeftButton);
    // The refusal's text must begin with the path, or with the settings notice for the third row.
    QVERIFY(dialogs->calls().last().text.startsWith(QString(start).replace("@", folder->path())));
    QVERIFY(!quick->Checks1->isChecked());
    dialogs->expectMessage(kRestart, "Restart");
    clickButton(quick, "Command1");
    // A refused file is never written: Done leaves the settings as they were.
    QCOMPARE(folder->readLines("tvdata.dat"), longSettings("*****", "listpath"));
}

void TestProgramOptions::closingQuickWordKeepsTheOptions() {
    const QByteArray before = folder->readBytes("tvdata.dat");
    QuickWordOption* quick = openQuickWord();
    // Closing QuickWordOption by its window, not by Done, leaves the program running and Options
    // visible, and writes nothing.
    quick->close();
    QVERIFY(!Forms::isLoaded<QuickWordOption>());
    QVERIFY(!Forms::programEnded());
    QVERIFY(Forms::find<ProgramOptions>()->isVisible());
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
}

// QTEST_MAIN builds the application and runs each private slot, feeding each one the rows of its
// namesake _data slot.
QTEST_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
