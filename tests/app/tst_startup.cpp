// Start-up: the settings file, the derived paths, the worksheets folder, the QuickWord setting and the
// clearing of the word selection, as the main window's Form_Load runs them.
#include "WindowTestCase.h"
#include "app/ProgramFolder.h"
#include "app/Title.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "state/Module1.h"

#include <QDir>
#include <QLabel>

namespace {
// The exact message badSettingsEndTheProgram queues with the caption "Error!", for the box
// start-up must show when the settings file cannot be used.
const QString kMissingFiles = "Some required files cannot be found by the program. This could have been "
                              "caused if the program's directory "
                              "has been changed or if some files have been deleted. Please re-install the "
                              "program to correct these errors.";
// The message narrowScreenShowsTip queues with the caption "Tip:", only for rows where the tip is
// expected.
const QString kTip =
    "Tavrelo was created to run at a minimum 800x600 resolution. For best results, you should "
    "change the resolution of your computer.";
} // namespace

// Each case prepares files in `folder` or values in Module1, shows Title so its start-up runs,
// then checks Module1, the files on disk and the dialogs that were asked for.
class TestStartup : public WindowTestCase {
    Q_OBJECT
private slots:
    void listFilePathFromLine4_data();
    void listFilePathFromLine4();
    void quickWordFromLine3_data();
    void quickWordFromLine3();
    void quickWordOffKeepsEarlierPath();
    void badSettingsEndTheProgram_data();
    void badSettingsEndTheProgram();
    void extraLinesSurviveRewrite();
    void worksheetsFolderIsCreated();
    void worksheetsFolderInAnotherCaseIsUsed();
    void worksheetsFolderThatCannotBeMadeIsNotFatal();
    void titlePicture();
    void clearsTheWordSelectionOnly();
    void narrowScreenShowsTip_data();
    void narrowScreenShowsTip();
};

// The rows trace how the fourth settings line becomes ListFilePath: the word "listpath" (exact
// case only) means the program folder, any other text is taken as a folder, a trailing slash or
// backslash is dropped and TheLists.dat appended; for example "/home/t/lists\\" gives
// "/home/t/lists/TheLists.dat".
void TestStartup::listFilePathFromLine4_data() {
    QTest::addColumn<QString>("line4");
    QTest::addColumn<QString>("expected"); // "@" stands for the program folder
    QTest::addRow("listpath") << "listpath"
                              << "@/TheLists.dat";
    QTest::addRow("folder with separator") << "/home/t/lists/"
                                           << "/home/t/lists/TheLists.dat";
    QTest::addRow("folder without separator") << "/home/t/lists"
                                              << "/home/t/lists/TheLists.dat";
    QTest::addRow("folder ending in backslash") << "/home/t/lists\\"
                                                << "/home/t/lists/TheLists.dat";
    // The case differs from the keyword, so the text is used as a folder name.
    QTest::addRow("listpath is case-sensitive") << "ListPath"
                                                << "ListPath/TheLists.dat";
    // The root keeps its single separator: "/" gives "/TheLists.dat", not "//TheLists.dat".
    QTest::addRow("root folder") << "/"
                                 << "/TheLists.dat";
}

void TestStartup::listFilePathFromLine4() {
    QFETCH(QString, line4);
    QFETCH(QString, expected);
    // The first argument is the third settings line, as in quickWordFromLine3; five asterisks
    // there keep QuickWord off so only line four varies.
    folder->writeSettings("*****", line4);
    Forms::show<Title>();
    QVERIFY(!Forms::programEnded());
    // ProgramPath must equal the current directory at start-up.
    QCOMPARE(Module1.ProgramPath, QDir::currentPath());
    // replace changes the fetched copy in place and returns it, so the comparison uses the
    // substituted path.
    QCOMPARE(Module1.ListFilePath, expected.replace("@", folder->path()));
}

// Only exactly five asterisks turn QuickWord off; four asterisks or an empty line still count as a
// path and switch it on.
void TestStartup::quickWordFromLine3_data() {
    QTest::addColumn<QString>("line3");
    QTest::addColumn<bool>("on");
    QTest::addRow("five asterisks") << "*****" << false;
    QTest::addRow("program path") << "/usr/bin/lowriter" << true;
    QTest::addRow("empty line") << "" << true;
    QTest::addRow("four asterisks") << "****" << true;
}

void TestStartup::quickWordFromLine3() {
    QFETCH(QString, line3);
    QFETCH(bool, on);
    folder->writeSettings(line3);
    Forms::show<Title>();
    QCOMPARE(Module1.QuickWordOn, on);
    // When on, the third line is kept verbatim as QuickWordPath, the empty string included.
    if (on)
        QCOMPARE(Module1.QuickWordPath, line3);
}

// With the folder's settings left as they are, start-up must turn QuickWord off yet keep
// QuickWordPath from before.
void TestStartup::quickWordOffKeepsEarlierPath() {
    Module1.QuickWordOn = true;
    Module1.QuickWordPath = "/usr/bin/earlier";
    Forms::show<Title>();
    QVERIFY(!Module1.QuickWordOn);
    QCOMPARE(Module1.QuickWordPath, QString("/usr/bin/earlier"));
}

// QByteArray() is null and means no file is written, while QByteArray("") writes an empty file, so
// "missing" and "empty" are different cases.
void TestStartup::badSettingsEndTheProgram_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::addRow("missing") << QByteArray() << false;
    QTest::addRow("empty") << QByteArray("") << false;
    QTest::addRow("three lines") << QByteArray("a\r\nb\r\n*****\r\n") << false;
    QTest::addRow("a folder in its place") << QByteArray() << true;
}

void TestStartup::badSettingsEndTheProgram() {
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    // Removed first so that the null-content row leaves no settings file at all.
    QFile::remove(folder->filePath("tvdata.dat"));
    if (asFolder)
        QDir(folder->path()).mkdir("tvdata.dat");
    else if (!content.isNull())
        folder->writeBytes("tvdata.dat", content);
    // A sentinel value: start-up must stop before it sets ListFilePath.
    Module1.ListFilePath = "unchanged";
    dialogs->expectMessage(kMissingFiles, "Error!");
    // show returns no window when start-up ends the program.
    QCOMPARE(Forms::show<Title>(), nullptr);
    QVERIFY(Forms::programEnded());
    QVERIFY(Forms::exitCode() != 0);
    QCOMPARE(Module1.ListFilePath, QString("unchanged"));
    // The failure must also come before the worksheets folder is made.
    QVERIFY(!QDir(folder->filePath("worksheets")).exists());
}

// Seven lines, among them an empty sixth and a non-ASCII seventh, check that saving writes back
// every line that loading read, not only the first four.
void TestStartup::extraLinesSurviveRewrite() {
    folder->writeLines("tvdata.dat",
                       {"one", "two", "*****", "listpath", "five", "", QString::fromUtf8("séptimo")});
    const QByteArray before = folder->readBytes("tvdata.dat");
    Forms::show<Title>();
    LineFile::ReadResult read = LoadSettingsLines();
    QVERIFY(read.ok);
    QCOMPARE(read.lines.size(), 7);
    // An empty QString is what a successful save returns.
    QCOMPARE(SaveSettingsLines(read.lines), QString());
    // Saving the unchanged lines must give the same bytes that writeLines wrote.
    QCOMPARE(folder->readBytes("tvdata.dat"), before);
    read.lines[2] = "/usr/bin/lowriter";
    QCOMPARE(SaveSettingsLines(read.lines), QString());
    QCOMPARE(folder->readLines("tvdata.dat"), read.lines);
    // The last line is stored in Latin-1, é as the single byte 0xE9, and ends in CRLF.
    QVERIFY(folder->readBytes("tvdata.dat").endsWith("s\xe9ptimo\r\n"));
}

void TestStartup::worksheetsFolderIsCreated() {
    Forms::show<Title>();
    QVERIFY(QFileInfo(folder->filePath("worksheets")).isDir());
    QCOMPARE(ProgramFolder::worksheetsPath(), folder->filePath("worksheets"));
}

// An existing folder whose name differs only in case is reused: no second folder appears, and
// worksheetsPath points at it.
void TestStartup::worksheetsFolderInAnotherCaseIsUsed() {
    QDir(folder->path()).mkdir("WorkSheets");
    Forms::show<Title>();
    QCOMPARE(QDir(folder->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"WorkSheets"});
    QCOMPARE(ProgramFolder::worksheetsPath(), folder->filePath("WorkSheets"));
}

// A plain file named worksheets blocks making the folder; start-up must still show the main window
// and leave the file in place.
void TestStartup::worksheetsFolderThatCannotBeMadeIsNotFatal() {
    folder->writeBytes("worksheets", "a file, not a folder");
    Title* title = Forms::show<Title>();
    QVERIFY(title && title->isVisible());
    QVERIFY(!Forms::programEnded());
    QVERIFY(QFileInfo(folder->filePath("worksheets")).isFile());
}

// The picture is read from titleback.jpg in the program folder; unloading lets the second show run
// start-up again with the file present.
void TestStartup::titlePicture() {
    Title* title = Forms::show<Title>();
    QVERIFY(title->Image1->pixmap().isNull()); // missing: no picture, no message
    Forms::unload(title);
    folder->copyShipped("titleback.jpg");
    title = Forms::show<Title>();
    QVERIFY(!title->Image1->pixmap().isNull());
}

// Values are set both in what start-up clears (words, meanings, chosen flags, worksheet order,
// ClipArtPending, CallingForm) and in what it keeps (activity, title, answer key, word count,
// saved flags), so each check below can tell the two groups apart.
void TestStartup::clearsTheWordSelectionOnly() {
    Module1.ListWords[1] = "cat";
    Module1.ListWords[300] = "zebra";
    Module1.ListMeanings[5] = "a pet";
    Module1.ChosenFlags[300] = 1;
    Module1.WorksheetOrder[7] = 4;
    Module1.ClipArtPending = true;
    Module1.CallingForm = "quizform";
    Module1.ActivityKind = 3;
    Module1.WorksheetTitle = "Animals Quiz";
    Module1.AnswerKeyWanted = 1;
    Module1.ListWordCount = 12;
    Module1.SavedChosenFlags[2] = 1;
    Forms::show<Title>();
    // The arrays run from 0 to kMaxWords inclusive, so the loop checks every slot, index 300 among
    // them.
    for (int i = 0; i <= kMaxWords; ++i) {
        QVERIFY(Module1.ListWords[i].isEmpty());
        QVERIFY(Module1.ListMeanings[i].isEmpty());
        QCOMPARE(Module1.ChosenFlags[i], std::int16_t(0));
        QCOMPARE(Module1.WorksheetOrder[i], std::int16_t(0));
    }
    QVERIFY(!Module1.ClipArtPending);
    QCOMPARE(Module1.CallingForm, QString());
    QCOMPARE(Module1.ActivityKind, std::int16_t(3));
    QCOMPARE(Module1.WorksheetTitle, QString("Animals Quiz"));
    QCOMPARE(Module1.AnswerKeyWanted, std::int16_t(1));
    QCOMPARE(Module1.ListWordCount, std::int16_t(12));
    QCOMPARE(Module1.SavedChosenFlags[2], std::int16_t(1));
}

// 640 is the widest screen that still shows the tip; 641 and wider show none.
void TestStartup::narrowScreenShowsTip_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("tip");
    QTest::addRow("640 wide") << 640 << true;
    QTest::addRow("641 wide") << 641 << false;
    QTest::addRow("800 wide") << 800 << false;
}

void TestStartup::narrowScreenShowsTip() {
    QFETCH(int, width);
    QFETCH(bool, tip);
    // The height stays at 480 so that only the width decides.
    Twips::setScreenSizeForTesting(width, 480);
    if (tip)
        dialogs->expectMessage(kTip, "Tip:");
    QVERIFY(Forms::show<Title>());
    // No other dialog may appear: exactly one call when the tip shows, none otherwise.
    QCOMPARE(dialogs->calls().size(), tip ? 1 : 0);
}

// QTEST_MAIN builds the application and runs each private slot, each _data slot feeding its rows
// to the slot of the same name.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
