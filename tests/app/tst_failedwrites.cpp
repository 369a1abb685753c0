// Every writer of a whole file when the write really fails: the worksheet and its answer key (Save and
// QuickWord, and Print into PDF files), the list file (new, edited, renamed and deleted lists, restore), its
// backup, and the settings (list folder, QuickWord option). The failures are real: a folder that may not be
// written (skipped where the tests run with privileges that ignore permissions), a file size limit, and a
// small disk (a tmpfs, skipped where none can be mounted) that is full; each with no room, a little room and,
// but for prints, room just short of the new file. Every time the old file stays byte for byte, no temporary
// file is left, the window tells the failure in its own words with the reason and shows no success, and it
// stays with everything the teacher did, its lists agreeing with the disk. With room again, the same action
// goes through.
#include "DocumentDump.h"
#include "Driving.h"
#include "FailingDisk.h"
#include "HostWindow.h"
#include "ListFileLines.h"
#include "PdfFiles.h"
#include "Waits.h"
#include "WindowTestCase.h"
#include "app/ChangeList.h"
#include "app/ProgramOptions.h"
#include "app/QuickWordOption.h"
#include "app/Title.h"
#include "editor/rtf/RtfWriter.h"
#include "lists/ChangeListName.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/ListBox.h"
#include "lists/ListFile.h"
#include "lists/MakeNewList.h"
#include "platform/Caption.h"
#include "platform/Forms.h"
#include "state/Module1.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace Driving;

namespace {

enum class Disk { ReadOnlyFolder, FileSizeLimit, SmallDisk };
enum class Room { None, ALittle, JustShort };

// Writes of up to this many bytes wait in Qt's write buffer, so a full disk shows only when it is flushed.
constexpr qsizetype kWriteBuffer = 16384;
constexpr qint64 kALittle = 4096;

QList<ListContent> lists() {
    return {numberedList("Farm Animals", 150, "farm animal "), numberedList("Colors", 150, "colour "),
            numberedList("Weather Words", 150, "weather word ")};
}

QList<ListContent> backedUpLists() {
    return {numberedList("Backed Up", 160, "backed up word "),
            numberedList("Older Colors", 160, "older colour ")};
}

// The bytes of a file of `lines`, all plain ASCII here.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// A settings file that is not small: the lines after the fourth are written back as they were read.
QStringList settingsLines(const QString& quickWord, const QString& listFolder) {
    QStringList lines{"Tavrelo settings", "Version 2.3", quickWord, listFolder};
    for (int i = 5; i <= 250; ++i)
        lines << QStringLiteral("Setting line %1, written back as it was read").arg(i);
    return lines;
}

// A quiz of many items and its key, long enough that a little room does not hold them.
void writeLongQuiz(WorksheetEditor& editor) {
    writeQuiz(editor);
    for (int i = 3; i <= 130; ++i) {
        editor.QuizBox->AppendStyledText(
            StyledRun{QStringLiteral("\n %1) the meaning of the word in item %1\n").arg(i), {}});
        editor.answerDocument()->AppendStyledText(
            StyledRun{QStringLiteral(" %1) the word that answers item number %1 of the quiz\n").arg(i), {}});
    }
}

// Every file and folder below `root` with its bytes (folders: empty), the small disk's filler left out.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name == SmallDisk::kFillerFolder || name.startsWith(QString(SmallDisk::kFillerFolder) + "/"))
            continue;
        QFile file(path);
        files[name] =
            it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

// Takes the write permission off a folder while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }

private:
    QString path_;
};

// False where the tests run with privileges that write into read-only folders anyway (as root).
bool folderPermissionsCount(const QString& scratch) {
    QDir().mkpath(scratch);
    bool count = false;
    {
        ReadOnlyFolder locked(scratch);
        QFile probe(QDir(scratch).filePath("probe"));
        count = !probe.open(QIODevice::WriteOnly);
    }
    QDir(scratch).removeRecursively();
    return count;
}

// One of the ways a write really fails, for a test whose program folder is `folder`: set up before the folder
// is written, broken right before the write, mended after it.
class BrokenDisk {
public:
    BrokenDisk(Disk disk, const QString& folder) : disk_(disk), folder_(folder) {}

    // Why this way cannot be had here, or nothing; `scratch` is a folder outside the program folder.
    QString unavailable(const QString& scratch) {
        if (disk_ == Disk::ReadOnlyFolder && !folderPermissionsCount(scratch))
            return "running with privileges that ignore folder permissions";
        if (disk_ == Disk::SmallDisk) {
            smallDisk_ = std::make_unique<SmallDisk>(folder_);
            if (!smallDisk_->mounted())
                return "no tmpfs can be mounted here: " + smallDisk_->error();
        }
        return {};
    }
    // Takes the snapshot of the program folder, then breaks the disk for a file in `targetFolder`, with
    // `allowed` bytes of room.
    void breakNow(const QString& targetFolder, qint64 allowed) {
        before = snapshot(folder_);
        broken_ = true;
        if (disk_ == Disk::ReadOnlyFolder)
            locked_ = std::make_unique<ReadOnlyFolder>(targetFolder);
        else if (disk_ == Disk::FileSizeLimit)
            broken_ = (limit_ = std::make_unique<FileSizeLimit>(allowed))->holds();
        else
            broken_ = smallDisk_->leaveRoom(allowed);
    }
    void mend() {
        locked_.reset();
        limit_.reset();
        if (smallDisk_)
            smallDisk_->freeRoom();
    }
    bool wasBroken() const { return broken_; }
    // What the failed write says.
    QString reason() const {
        return disk_ == Disk::ReadOnlyFolder  ? "Permission denied"
               : disk_ == Disk::FileSizeLimit ? "File too large"
                                              : "No space left on device";
    }
    // The program folder just before the break.
    QMap<QString, QByteArray> before;

private:
    Disk disk_;
    QString folder_;
    std::unique_ptr<SmallDisk> smallDisk_;
    std::unique_ptr<ReadOnlyFolder> locked_;
    std::unique_ptr<FileSizeLimit> limit_;
    bool broken_ = false;
};

// The rows of `what` in a table of the columns what, disk and room: a read-only folder, and the other ways
// each with each of `rooms`.
void addDiskRows(const char* what, const QList<Room>& rooms) {
    QTest::addRow("%s, read-only folder", what) << QString(what) << Disk::ReadOnlyFolder << Room::None;
    const struct {
        Disk disk;
        const char* name;
    } disks[] = {{Disk::FileSizeLimit, "file size limit"}, {Disk::SmallDisk, "full small disk"}};
    for (const auto& disk : disks)
        for (const Room room : rooms)
            QTest::addRow("%s, %s, %s", what, disk.name,
                          room == Room::None      ? "no room"
                          : room == Room::ALittle ? "a little room"
                                                  : "just short")
                << QString(what) << disk.disk << room;
}

// Every file of `before` as it was, and no other file.
void verifyUnchanged(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
}

WorksheetEditor* worksheetEditor() {
    auto* host = Forms::find<HostWindow<WorksheetWindow::QuizForm>>();
    return host ? host->Editor : nullptr;
}

// The worksheet and its answer key as they stand in the window.
QStringList documents() {
    WorksheetEditor* editor = worksheetEditor();
    return dumpDocument(*editor->QuizBox->document()) + dumpDocument(*editor->answerDocument()->document());
}

bool isWorksheetWriter(const QString& writer) {
    return writer == "worksheet" || writer == "answer key" || writer == "QuickWord";
}

bool isSettingsWriter(const QString& writer) {
    return writer.startsWith("settings");
}

// A PDF file as a print leaves it whole: its header, its text, its end.
void verifyWholePdf(const QByteArray& bytes, const QString& path, const QString& text) {
    QVERIFY2(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"), qPrintable(path));
    QVERIFY2(bytes.size() > 2 * kALittle, qPrintable(QString::number(bytes.size())));
    if (PdfFiles::available())
        QVERIFY2(PdfFiles::lines(path).contains(text), qPrintable(path));
}

} // namespace

Q_DECLARE_METATYPE(Disk)
Q_DECLARE_METATYPE(Room)

class TestFailedWrites : public WindowTestCase {
    Q_OBJECT
private slots:
    void cleanup();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void failedPrintKeepsTheOldPdf_data();
    void failedPrintKeepsTheOldPdf();

private:
    void writeProgramFolder();
    // Opens the writer's window and takes every step up to the write; returns the window.
    QWidget* prepare(const QString& writer);
    // The file the writer replaces (relative to the program folder) and what it holds after a good write.
    QString target(const QString& writer) const;
    QByteArray expectedAfter(const QString& writer) const;
    // Queues the dialogs of the write and runs it. `failing` answers the dialogs of a failed write (`text`
    // and `title` the report), else those of a good one. `broken` runs just before the file is written.
    void runWrite(const QString& writer, QWidget* window, bool failing, const QString& text,
                  const QString& title, const std::function<void()>& broken);
    QString failureText(const QString& writer, const QString& reason) const;

    QString wordProcessor; // a program that leaves a trace of every start
    QByteArray expectedSheet;
    QByteArray expectedKey;
};

void TestFailedWrites::cleanup() {
    setHostComposition({});
    WindowTestCase::cleanup();
}

void TestFailedWrites::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<Room>("room");
    const char* const writers[] = {"worksheet",
                                   "answer key",
                                   "QuickWord",
                                   "new list",
                                   "new list, left by Quit",
                                   "edited list",
                                   "renamed list",
                                   "deleted list",
                                   "backup",
                                   "restore",
                                   "settings: list folder",
                                   "settings: QuickWord"};
    for (const char* writer : writers)
        addDiskRows(writer, {Room::None, Room::ALittle, Room::JustShort});
}

void TestFailedWrites::failedWriteKeepsTheOldFile() {
    QFETCH(QString, writer);
    QFETCH(Disk, disk);
    QFETCH(Room, room);
    QTemporaryDir tools; // the word processor lives outside the program folder
    QVERIFY(tools.isValid());
    BrokenDisk broken(disk, folder->path());
    if (const QString why = broken.unavailable(tools.filePath("scratch")); !why.isEmpty())
        QSKIP(qPrintable(why));

    wordProcessor = tools.filePath("wordproc");
    {
        QFile script(wordProcessor);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nmkdir \"$(dirname \"$0\")/started-$$\"\n");
    }
    QFile::setPermissions(wordProcessor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto starts = [&] {
        return QDir(tools.path()).entryList({"started-*"}, QDir::Dirs).size();
    };

    writeProgramFolder();
    QWidget* window = prepare(writer);
    QVERIFY(window);
    const QByteArray expected = expectedAfter(writer);
    // Small enough to wait in Qt's write buffer, where a failure shows only when it is flushed; and more than
    // a little room holds.
    QVERIFY2(expected.size() > 2 * kALittle && expected.size() <= kWriteBuffer,
             qPrintable(QString::number(expected.size())));
    const QStringList documentsBefore = isWorksheetWriter(writer) ? documents() : QStringList();

    // The break, right before the file is written.
    const qint64 allowed = room == Room::None ? 0 : room == Room::ALittle ? kALittle : expected.size() - 1;
    const QString targetFolder = QFileInfo(folder->filePath(target(writer))).absolutePath();
    const QString reason = broken.reason();
    const QString title = writer == "restore" ? "Error" : "Error!";
    runWrite(writer, window, true, failureText(writer, reason), title,
             [&] { broken.breakNow(targetFolder, allowed); });
    broken.mend();
    QVERIFY(broken.wasBroken());

    // Told, never reported as done.
    QVERIFY(!dialogs->calls().isEmpty());
    QCOMPARE(dialogs->calls().last().text, failureText(writer, reason));
    QCOMPARE(dialogs->calls().last().title, title);
    for (const ScriptedDialogs::Call& call : dialogs->calls())
        if (call.kind == ScriptedDialogs::Kind::Message)
            QVERIFY2(!QStringList(
                          {"Export Successful", "Backup Complete", "Restore Complete", "Success!", "Restart"})
                          .contains(call.title),
                     qPrintable(call.text));

    // The old files byte for byte, no temporary file anywhere; the key's worksheet was written before.
    QMap<QString, QByteArray> after = snapshot(folder->path());
    if (writer == "answer key") {
        QCOMPARE(after.value("worksheets/Week 3.rtf"), expectedSheet);
        after["worksheets/Week 3.rtf"] = broken.before.value("worksheets/Week 3.rtf");
    }
    verifyUnchanged(broken.before, after);

    // The window stays with what the teacher did, and its lists agree with the disk.
    QVERIFY(Forms::isLoaded(window) && window->isVisible());
    QVERIFY(!Forms::isLoaded<Title>());
    QVERIFY(!Forms::programEnded());
    const QStringList listFile = folder->readLines("lists/TheLists.dat");
    if (isWorksheetWriter(writer)) {
        QCOMPARE(documents(), documentsBefore);
        QCOMPARE(starts(), 0);
    } else if (writer == "deleted list") {
        auto* remove = static_cast<DeleteList*>(window);
        QCOMPARE(remove->Data, listFile);
        QCOMPARE(rowTexts(remove->TheLists), ListFile::ListNames(listFile));
        QVERIFY(remove->Command1->isVisible());
    } else if (writer == "edited list" || writer == "renamed list") {
        auto* editor = static_cast<EditList*>(window);
        QStringList words = ListFile::ListPairs(listFileLines(lists()), "Colors").words;
        if (writer == "edited list")
            words.removeAt(1);
        QCOMPARE(rowTexts(editor->WordList), words);
        QCOMPARE(Caption::get(editor), writer == "renamed list" ? "Hues" : "Colors");
    } else if (writer.startsWith("new list")) {
        QCOMPARE(static_cast<MakeNewList*>(window)->TempList,
                 (QStringList{"<New List>", "Weather", "rain", "wet"}));
    } else if (writer == "settings: list folder") {
        QCOMPARE(static_cast<ChangeList*>(window)->Data, folder->readLines("tvdata.dat"));
    } else if (writer == "settings: QuickWord") {
        QCOMPARE(static_cast<QuickWordOption*>(window)->OptionsList, folder->readLines("tvdata.dat"));
    }

    // With room again the same action goes through.
    runWrite(writer, window, false, {}, {}, {});
    QCOMPARE(folder->readBytes(target(writer)), expected);
    if (writer == "answer key" || writer == "worksheet" || writer == "QuickWord") {
        QCOMPARE(folder->readBytes("worksheets/Week 3.rtf"), expectedSheet);
        QCOMPARE(folder->readBytes("worksheets/Week 3(Answer Key).rtf"), expectedKey);
    }
    if (writer == "QuickWord") {
        QTRY_VERIFY_WITH_TIMEOUT(starts() > 0, Waits::kDeadline);
        QCOMPARE(starts(), 1); // the failed attempt started nothing
    } else if (writer == "deleted list") {
        QCOMPARE(static_cast<DeleteList*>(window)->Data, folder->readLines("lists/TheLists.dat"));
        QCOMPARE(rowTexts(static_cast<DeleteList*>(window)->TheLists),
                 ListFile::ListNames(folder->readLines("lists/TheLists.dat")));
    } else if (writer == "settings: QuickWord") {
        QVERIFY(Forms::programEnded());
    } else if (!isWorksheetWriter(writer)) {
        QVERIFY(Forms::isLoaded<Title>());
    }
}

void TestFailedWrites::failedPrintKeepsTheOldPdf_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<Room>("room");
    for (const char* printed : {"worksheet", "answer key"})
        addDiskRows(printed, {Room::None, Room::ALittle});
}

// "Print" into PDF files that cannot be written: the worksheet, or its answer key after the worksheet was
// printed. The PDF printed earlier under that name stays byte for byte, no temporary file is left, and the
// failure is told with its reason, never as sent to the printer. With room again the same print goes through.
void TestFailedWrites::failedPrintKeepsTheOldPdf() {
    QFETCH(QString, printed);
    QFETCH(Disk, disk);
    QFETCH(Room, room);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    BrokenDisk broken(disk, folder->path());
    if (const QString why = broken.unavailable(scratch.filePath("scratch")); !why.isEmpty())
        QSKIP(qPrintable(why));

    writeProgramFolder();
    folder->writeBytes("prints/Week 3.pdf", "%PDF-1.4\n% the worksheet printed last week\n%%EOF\n");
    folder->writeBytes("prints/Week 3(Answer Key).pdf", "%PDF-1.4\n% its answer key\n%%EOF\n");
    const QString sheet = folder->filePath("prints/Week 3.pdf");
    const QString key = folder->filePath("prints/Week 3(Answer Key).pdf");
    QVERIFY(prepare("worksheet"));
    WorksheetEditor* editor = worksheetEditor();
    const QStringList documentsBefore = documents();

    // The break, once the file's print dialog is answered.
    auto breakDisk = [&] {
        broken.breakNow(folder->filePath("prints"), room == Room::None ? 0 : kALittle);
    };
    const bool ofKey = printed == "answer key";
    const QString failure =
        (ofKey ? "The answer key could not be printed. " : "The worksheet could not be printed. ") +
        QString("The file \"%1\" cannot be written: %2.")
            .arg(QDir::toNativeSeparators(ofKey ? key : sheet), broken.reason()) +
        (ofKey ? " The worksheet itself was printed." : "");
    if (ofKey) {
        dialogs->expectPrinter(PrinterChoice{false}, sheet);
        dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
        dialogs->expectPrinter(PrinterChoice{false}, key, breakDisk);
    } else {
        dialogs->expectPrinter(PrinterChoice{false}, sheet, breakDisk);
    }
    dialogs->expectMessage(failure, "Error!");
    clickTool(editor, "Print");
    broken.mend();
    QVERIFY(broken.wasBroken());

    // Told, never reported as printed.
    QCOMPARE(dialogs->calls().last().text, failure);
    for (const ScriptedDialogs::Call& call : dialogs->calls())
        QVERIFY2(call.title != "Activity Printed", qPrintable(call.text));
    // The earlier PDFs byte for byte, no temporary file; the key's worksheet was printed before.
    const QMap<QString, QByteArray> after = snapshot(folder->path());
    verifyUnchanged(broken.before, after);
    QVERIFY(after.value("prints/Week 3(Answer Key).pdf").contains("its answer key"));
    if (ofKey)
        verifyWholePdf(after.value("prints/Week 3.pdf"), sheet,
                       "Directions: Choose the word that best matches the meaning.");
    else
        QVERIFY(after.value("prints/Week 3.pdf").contains("printed last week"));
    // The window as it was, the worksheet shown.
    QVERIFY(Forms::isLoaded(editor->window()) && editor->window()->isVisible());
    QCOMPARE(documents(), documentsBefore);
    QVERIFY(editor->QuizBox->isVisible());
    QVERIFY(!editor->answerDocument()->isVisible());

    // With room again the same print goes through.
    dialogs->expectPrinter(PrinterChoice{false}, sheet);
    dialogs->expectYesNo(Answer::Yes, "Also Print Answer Key?", "Print Answer Key?");
    dialogs->expectPrinter(PrinterChoice{false}, key);
    dialogs->expectMessage("This activity has been sent to your printer.", "Activity Printed");
    clickTool(editor, "Print");
    verifyWholePdf(folder->readBytes("prints/Week 3.pdf"), sheet,
                   "Directions: Choose the word that best matches the meaning.");
    verifyWholePdf(folder->readBytes("prints/Week 3(Answer Key).pdf"), key, "Answer Key");
}

void TestFailedWrites::writeProgramFolder() {
    folder->writeLines("tvdata.dat", settingsLines("*****", folder->filePath("lists")));
    folder->writeLines("lists/TheLists.dat", listFileLines(lists()));
    folder->writeLines("lists/TheLists.bak", listFileLines(backedUpLists()));
    folder->writeLines("other/TheLists.dat", {"No Lists"});
    folder->writeBytes("worksheets/Week 3.rtf", "{\\rtf1 an older sheet}\r\n");
    folder->writeBytes("worksheets/Week 3(Answer Key).rtf", "{\\rtf1 an older key}\r\n");
}

QWidget* TestFailedWrites::prepare(const QString& writer) {
    if (isWorksheetWriter(writer)) {
        Module1.ProgramPath = QDir::currentPath();
        Module1.WorksheetTitle = "Week 3";
        Module1.AnswerKeyWanted = 1;
        Module1.ActivityKind = ActivityKindValue::Quiz;
        Module1.QuickWordOn = true;
        Module1.QuickWordPath = wordProcessor;
        setHostComposition(writeLongQuiz);
        WorksheetEditor* editor = showHost(WorksheetWindow::QuizForm);
        expectedSheet = Rtf::write(*editor->QuizBox->document(), editor->QuizBox->Page());
        expectedKey = Rtf::write(*editor->answerDocument()->document(), editor->answerDocument()->Page());
        return editor->window();
    }
    Title* title = Forms::show<Title>();
    if (writer == "deleted list") {
        clickTool(title, "Delete List");
        auto* remove = Forms::find<DeleteList>();
        clickRow(remove->TheLists, "Colors");
        clickButton(remove, "Command1");
        return remove;
    }
    if (writer == "edited list" || writer == "renamed list") {
        clickTool(title, "View/Edit List");
        auto* chooser = Forms::find<EditChooseList>();
        clickRow(chooser->TheLists, "Colors");
        clickButton(chooser, "Command1");
        auto* editor = Forms::find<EditList>();
        if (writer == "edited list") {
            clickRow(editor->WordList, 1);
            dialogs->expectYesNo(Answer::Yes, "Are you sure you want to delete the word colour 2?",
                                 "Confirm Delete");
            clickTool(editor, "Delete Word");
        } else {
            clickTool(editor, "Rename List");
            ChangeListName* popup = shown<ChangeListName>();
            retype(popup->TheName, "Hues");
            clickButton(popup, "Command1");
            if (!QTest::qWaitFor([&] { return Caption::get(editor) == "Hues"; }, Waits::kDeadline))
                return nullptr;
        }
        return editor;
    }
    if (writer.startsWith("new list")) {
        clickTool(title, "Create List");
        auto* create = Forms::find<CreateList>();
        retype(create->NewName, "Weather");
        clickButton(create, "Command2");
        auto* editor = Forms::find<MakeNewList>();
        retype(editor->TheWord, "rain");
        retype(editor->TheMeaning, "wet");
        return editor;
    }
    clickTool(title, "Options");
    auto* options = Forms::find<ProgramOptions>();
    if (writer == "backup" || writer == "restore")
        return options;
    if (writer == "settings: list folder") {
        clickButton(options, "Command3");
        auto* change = Forms::find<ChangeList>();
        retype(change->Text1, folder->filePath("other"));
        return change;
    }
    clickButton(options, "Command5");
    auto* quickWord = Forms::find<QuickWordOption>();
    dialogs->expectMessage("Enter the path of your word processor program.", "Find the program");
    dialogs->expectFile(wordProcessor);
    clickButton(quickWord, "Checks1");
    return quickWord;
}

QString TestFailedWrites::target(const QString& writer) const {
    if (writer == "answer key")
        return "worksheets/Week 3(Answer Key).rtf";
    if (isWorksheetWriter(writer))
        return "worksheets/Week 3.rtf";
    if (writer == "backup")
        return "lists/TheLists.bak";
    if (isSettingsWriter(writer))
        return "tvdata.dat";
    return "lists/TheLists.dat";
}

QByteArray TestFailedWrites::expectedAfter(const QString& writer) const {
    if (writer == "answer key")
        return expectedKey;
    if (isWorksheetWriter(writer))
        return expectedSheet;
    // The list files as they must read afterwards, spelt out from the lists: a list saved by its editor
    // moves to the end of the file, a new one is added there.
    const ListContent farm = lists()[0];
    const ListContent colors = lists()[1];
    const ListContent weather = lists()[2];
    if (writer.startsWith("new list"))
        return crlf(listFileLines({farm, colors, weather, {"Weather", {{"rain", "wet"}}}}));
    if (writer == "edited list") {
        ListContent edited = colors;
        edited.pairs.removeAt(1); // the editor deleted "colour 2"
        return crlf(listFileLines({farm, weather, edited}));
    }
    if (writer == "renamed list")
        return crlf(listFileLines({farm, weather, {"Hues", colors.pairs}}));
    if (writer == "deleted list")
        return crlf(listFileLines({farm, weather}));
    if (writer == "backup")
        return crlf(listFileLines(lists()));
    if (writer == "restore")
        return crlf(listFileLines(backedUpLists()));
    if (writer == "settings: list folder")
        return crlf(settingsLines("*****", folder->filePath("other")));
    return crlf(settingsLines(wordProcessor, folder->filePath("lists")));
}

QString TestFailedWrites::failureText(const QString& writer, const QString& reason) const {
    const QString sheet = QDir::toNativeSeparators(folder->filePath("worksheets/Week 3.rtf"));
    const QString key = QDir::toNativeSeparators(folder->filePath("worksheets/Week 3(Answer Key).rtf"));
    const QString cannot = folder->filePath(target(writer)) + " cannot be written: " + reason;
    if (writer == "worksheet" || writer == "QuickWord")
        return "The file \"" + sheet + "\" could not be saved: " + reason +
               ". The worksheet is still here, unchanged.";
    if (writer == "answer key")
        return "The file \"" + key + "\" could not be saved: " + reason + ". The worksheet was saved as \"" +
               sheet + "\", but its answer key was not; the answer key is still here, unchanged.";
    if (writer == "backup")
        return "The backup could not be saved.\n" + cannot;
    if (writer == "settings: list folder")
        return "The settings file could not be saved, so it was left as it was and the list folder was not "
               "changed.\n" +
               cannot;
    if (writer == "settings: QuickWord")
        return "The settings file could not be saved, so it was left as it was and the QuickWord option was "
               "not changed.\n" +
               cannot;
    return "The list file could not be saved, so it was left as it was.\n" + cannot;
}

void TestFailedWrites::runWrite(const QString& writer, QWidget* window, bool failing, const QString& text,
                                const QString& title, const std::function<void()>& broken) {
    auto report = [&](const QString& doneText, const QString& doneTitle) {
        if (failing)
            dialogs->expectMessage(text, title);
        else if (!doneText.isEmpty())
            dialogs->expectMessage(doneText, doneTitle);
    };
    auto now = [&] {
        if (broken)
            broken();
    };
    const QString exported =
        "This quiz has been saved in the \"worksheets\" folder of your Tavrelo directory as \"Week 3.rtf\".";
    if (writer == "worksheet" || writer == "answer key") {
        dialogs->expectInput(QString("Week 3"), "What would you like to call this file?", "Name Saved File");
        if (writer == "worksheet") {
            now();
            if (!failing)
                dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?");
        } else {
            dialogs->expectYesNo(Answer::Yes, "Also Save Answer Key?", "Save Answer Key?", now);
        }
        report(exported, "Export Successful");
        clickTool(worksheetEditor(), "Save");
    } else if (writer == "QuickWord") {
        report({}, {});
        now();
        clickTool(worksheetEditor(), "QuickWord");
    } else if (writer == "deleted list") {
        auto* remove = static_cast<DeleteList*>(window);
        if (!failing) {
            clickRow(remove->TheLists, "Colors");
            clickButton(remove, "Command1");
        }
        report({}, {});
        now();
        clickButton(remove, "Yes");
    } else if (writer == "edited list" || writer == "renamed list") {
        dialogs->expectYesNoCancel(Answer::Yes, "Save changes to list?", "Save and quit?");
        report({}, {});
        now();
        clickTool(window, "Save and Quit");
    } else if (writer.startsWith("new list")) {
        const bool quit = writer.endsWith("Quit");
        dialogs->expectYesNo(
            Answer::Yes, quit ? "Save this list before leaving?" : "Are you sure you want to save this list?",
            quit ? "Save?" : "Confirm Save");
        report({}, {});
        now();
        clickTool(window, quit ? "Quit" : "Save and Quit");
    } else if (writer == "backup") {
        dialogs->expectYesNo(Answer::Yes, "Make a backup copy of your default Vocabulary List?", "Backup");
        report("Backup successful. TheLists.dat has been saved as TheLists.bak", "Backup Complete");
        now();
        clickButton(window, "Command6");
    } else if (writer == "restore") {
        dialogs->expectYesNo(Answer::Yes, "Restore backup copy of Vocabulary List?", "Restore");
        report("Restore successful.", "Restore Complete");
        now();
        clickButton(window, "Command1");
    } else if (writer == "settings: list folder") {
        dialogs->expectYesNo(Answer::Yes,
                             "A list file was found here. Do you want to make it the default Vocabulary List "
                             "file?",
                             "Success!");
        report({}, {});
        now();
        clickButton(window, "Command1");
    } else {
        dialogs->expectYesNo(Answer::Yes,
                             "Do you want to set " + wordProcessor +
                                 " as your default word processor for Tavrelo?",
                             "Enable QuickWord option?");
        report("Change Successful. You must now restart Tavrelo for the change to take effect.", "Success!");
        now();
        clickButton(window, "Command1");
    }
}

QTEST_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
