// Line files in the program's 8-bit code page: splitting, the code page both ways, and atomic rewrites.
#include "FailingDisk.h"
#include "TestProgramFolder.h"
#include "platform/LineFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>
#include <sys/stat.h>

// Tests LineFile's reading, splitting and writing and the Cp1252 codec. It needs no GUI.
class TestLineFile : public QObject {
    Q_OBJECT
private slots:
    void splitsLines_data();
    void splitsLines();
    void codePageRoundTripsEveryByte();
    void lettersFrom191To255AreLatin1();
    void encodeMarksCharactersTheCodePageLacks();
    void writeEndsEveryLineWithCrLf();
    void writeThenReadKeepsBytes();
    void readMissingFileFails();
    void readFolderFails();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void fileThatMayNotBeReplacedStays_data();
    void fileThatMayNotBeReplacedStays();
    void readOnlyFolderReportsFailure();
    void writeIntoMissingFolderReportsFailure();
};

void TestLineFile::splitsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Empty bytes give no lines, not one empty line.
    QTest::addRow("empty file") << QByteArray() << QStringList();
    QTest::addRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::addRow("lf only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // A last line without a line end still counts as a line.
    QTest::addRow("missing last end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::addRow("cr only") << QByteArray("a\rb") << QStringList{"a", "b"};
    // CR LF counts as one line end, and a lone LF counts as one too. "a\r\n\r\n\nb\r\n" gives a,
    // "", "", b, with no empty line after the final end.
    QTest::addRow("empty lines kept") << QByteArray("a\r\n\r\n\nb\r\n") << QStringList{"a", "", "", "b"};
    // A single CR LF gives exactly one empty line.
    QTest::addRow("single empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::addRow("mixed ends") << QByteArray("one\ntwo\r\nthree") << QStringList{"one", "two", "three"};
    // Leading and trailing blanks are not trimmed.
    QTest::addRow("blanks kept") << QByteArray("  a b  \r\n") << QStringList{"  a b  "};
}

void TestLineFile::splitsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(LineFile::splitLines(bytes), lines);
}

void TestLineFile::codePageRoundTripsEveryByte() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Cp1252::decode(all);
    // Every one of the 256 byte values decodes to exactly one character and encodes back to the
    // same byte.
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1252::encode(text), all);
    QVERIFY(Cp1252::canEncode(text));
}

void TestLineFile::lettersFrom191To255AreLatin1() {
    for (int b = 191; b <= 255; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        // Each byte from 191 to 255 maps to the character with the same code, in both directions.
        QCOMPARE(Cp1252::decode(one), QString(QChar(b)));
        QCOMPARE(Cp1252::encode(QString(QChar(b))), one);
    }
    QCOMPARE(Cp1252::decode("\x80\x93\x94"), QString::fromUtf8("€“”"));
}

void TestLineFile::encodeMarksCharactersTheCodePageLacks() {
    QVERIFY(!Cp1252::canEncode(QString::fromUtf8("Ω")));
    QVERIFY(!Cp1252::canEncode(QString::fromUtf8("日本")));
    QVERIFY(Cp1252::canEncode(QString::fromUtf8("niño €")));
    // A character the code page lacks makes canEncode false. encode replaces each such character
    // with '?' rather than dropping it, so "aΩb" becomes "a?b".
    QCOMPARE(Cp1252::encode(QString::fromUtf8("aΩb")), QByteArray("a?b"));
}

void TestLineFile::writeEndsEveryLineWithCrLf() {
    TestProgramFolder folder;
    // write returns an empty string on success. Every line ends with CR LF, the last one too, and
    // an empty list writes an empty file.
    QCOMPARE(LineFile::write(folder.filePath("f.dat"), {"one", "", QString::fromUtf8("ñ")}), QString());
    QCOMPARE(folder.readBytes("f.dat"), QByteArray("one\r\n\r\n\xf1\r\n"));
    QCOMPARE(LineFile::write(folder.filePath("g.dat"), {}), QString());
    QCOMPARE(folder.readBytes("g.dat"), QByteArray());
}

void TestLineFile::writeThenReadKeepsBytes() {
    TestProgramFolder folder;
    QByteArray bytes;
    // The first line holds every byte value except CR and LF. Reading and then writing must
    // reproduce the file byte for byte.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(static_cast<char>(b));
    bytes += "\r\nsecond\r\n";
    folder.writeBytes("f.dat", bytes);
    const LineFile::ReadResult read = LineFile::read(folder.filePath("f.dat"));
    QVERIFY(read.ok);
    QCOMPARE(read.lines.size(), 2);
    QCOMPARE(LineFile::write(folder.filePath("f.dat"), read.lines), QString());
    QCOMPARE(folder.readBytes("f.dat"), bytes);
}

void TestLineFile::readMissingFileFails() {
    TestProgramFolder folder;
    const LineFile::ReadResult read = LineFile::read(folder.filePath("nothing.dat"));
    QVERIFY(!read.ok);
    QVERIFY(!read.error.isEmpty());
}

void TestLineFile::readFolderFails() {
    TestProgramFolder folder;
    // A folder has the file's name. Reading fails, writing returns a message, and the folder is
    // left in place.
    QVERIFY(QDir(folder.path()).mkdir("TheLists.dat"));
    const LineFile::ReadResult read = LineFile::read(folder.filePath("TheLists.dat"));
    QVERIFY(!read.ok);
    QVERIFY(!LineFile::write(folder.filePath("TheLists.dat"), {"x"}).isEmpty());
    QVERIFY(QFileInfo(folder.filePath("TheLists.dat")).isDir());
}

void TestLineFile::failedWriteLeavesOldFile_data() {
    QTest::addColumn<bool>("smallDisk");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("room"); // bytes the new file may take; -1: one byte short of it
    const struct {
        const char* name;
        int lines;
    } sizes[] = {{"a file the write buffer holds", 300}, {"a file larger than the write buffer", 1000}};
    // Two disks times two sizes times three amounts of room give 12 rows.
    for (const bool smallDisk : {false, true})
        for (const auto& size : sizes) {
            const char* disk = smallDisk ? "full small disk" : "file size limit";
            QTest::addRow("%s, %s, no room", disk, size.name) << smallDisk << size.lines << 0;
            QTest::addRow("%s, %s, a little room", disk, size.name) << smallDisk << size.lines << 4096;
            QTest::addRow("%s, %s, just short of the file", disk, size.name) << smallDisk << size.lines << -1;
        }
}

// A write that really fails, on a disk that fills up or past a file size limit: the old file stays byte for
// byte, no temporary file is left, and the reason is told. With room again the same write goes through.
void TestLineFile::failedWriteLeavesOldFile() {
    QFETCH(bool, smallDisk);
    QFETCH(int, lines);
    QFETCH(int, room);
    TestProgramFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("disk"));
    std::unique_ptr<SmallDisk> disk;
    if (smallDisk) {
        disk = std::make_unique<SmallDisk>(folder.filePath("disk"));
        if (!disk->mounted())
            QSKIP(qPrintable("no tmpfs can be mounted here: " + disk->error()));
    }
    const QString path = folder.filePath("disk/f.dat");
    folder.writeBytes("disk/f.dat", "old\r\ncontent\r\n");
    QStringList text;
    QByteArray expected;
    for (int i = 1; i <= lines; ++i) {
        text << QStringLiteral("line %1 of the new file, which is longer").arg(i);
        expected += text.last().toLatin1() + "\r\n";
    }
    // A room of -1 becomes one byte less than the full file, so the write fails on its very last
    // byte.
    const qint64 allowed = room >= 0 ? room : expected.size() - 1;
    // Keeps the "a little room" rows meaningful: 4096 bytes is then always less than the file
    // needs.
    QVERIFY(expected.size() > 2 * 4096);

    QString error;
    if (disk) {
        QVERIFY(disk->leaveRoom(allowed));
        error = LineFile::write(path, text);
        // Room is freed straight after the write so that the retry below can succeed.
        disk->freeRoom();
    } else {
        // The limit is a local of this block and has gone out of scope by the time of the retry.
        FileSizeLimit limit(allowed);
        QVERIFY(limit.holds());
        error = LineFile::write(path, text);
    }
    // The message is the path, " cannot be written: ", and the system's reason.
    QCOMPARE(error, path + " cannot be written: " + (disk ? "No space left on device" : "File too large"));
    QCOMPARE(folder.readBytes("disk/f.dat"), QByteArray("old\r\ncontent\r\n"));
    // Only f.dat remains, hidden entries included, so no temporary file was left behind.
    QCOMPARE(QDir(folder.filePath("disk")).entryList(QDir::Files | QDir::Hidden), QStringList{"f.dat"});

    QCOMPARE(LineFile::write(path, text), QString());
    QCOMPARE(folder.readBytes("disk/f.dat"), expected);
}

// A file that may not be replaced stays as it was, and the message says why.
void TestLineFile::fileThatMayNotBeReplacedStays_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::addRow("read-only file") << "read-only file"
                                    << "it is read-only";
    QTest::addRow("read-only disk") << "read-only disk"
                                    << "the disk it is on is read-only";
    QTest::addRow("a folder of that name") << "folder"
                                           << "it is a folder";
    QTest::addRow("a pipe of that name") << "pipe"
                                         << "it is not a plain file";
}

void TestLineFile::fileThatMayNotBeReplacedStays() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    TestProgramFolder folder;
    QDir(folder.path()).mkdir("disk");
    std::unique_ptr<SmallDisk> disk;
    if (kind == "read-only disk") {
        disk = std::make_unique<SmallDisk>(folder.filePath("disk"));
        if (!disk->mounted())
            QSKIP(qPrintable("no tmpfs can be mounted here: " + disk->error()));
    }
    const QString path = folder.filePath("disk/f.dat");
    if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("disk/f.dat"));
    } else if (kind == "pipe") {
        // Creates a named pipe at the file's path. mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        folder.writeBytes("disk/f.dat", "old\r\n");
        if (kind == "read-only disk")
            QVERIFY(disk->makeReadOnly());
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        // When the process can still write to the read-only file, the row tests nothing and is
        // skipped.
        if (kind == "read-only file" && QFileInfo(path).isWritable())
            QSKIP("running with privileges that ignore file permissions");
    }
    // Lists the entries before the write, hidden ones included, so the comparison after it catches
    // any file left over.
    const QStringList before = QDir(folder.filePath("disk")).entryList(QDir::AllEntries | QDir::Hidden);
    QCOMPARE(LineFile::write(path, {"new"}), path + " cannot be written: " + why);
    // Only the plain-file kinds are read back; the folder and the pipe are not.
    if (QFileInfo(path).isFile())
        QCOMPARE(folder.readBytes("disk/f.dat"), QByteArray("old\r\n"));
    QCOMPARE(QDir(folder.filePath("disk")).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestLineFile::readOnlyFolderReportsFailure() {
    TestProgramFolder folder;
    QDir(folder.path()).mkdir("locked");
    folder.writeBytes("locked/f.dat", "old\r\n");
    // Without write permission on the folder, no new file can be created in it.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder.filePath("locked/probe"));
    // If the probe can still be created, the permissions have no effect. Write permission is
    // restored before skipping so the folder's contents can be removed.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("running with privileges that ignore folder permissions");
    }
    const QString error = LineFile::write(folder.filePath("locked/f.dat"), {"new"});
    // Permission is restored before the checks, because a failing QVERIFY returns from the test
    // early.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!error.isEmpty());
    QCOMPARE(folder.readBytes("locked/f.dat"), QByteArray("old\r\n"));
}

void TestLineFile::writeIntoMissingFolderReportsFailure() {
    TestProgramFolder folder;
    folder.writeBytes("plain", "not a folder\r\n");
    // Writing through a plain file and writing into a missing folder both fail, and the plain file
    // stays unchanged.
    QVERIFY(!LineFile::write(folder.filePath("plain/f.dat"), {"x"}).isEmpty());
    QVERIFY(!LineFile::write(folder.filePath("missing/f.dat"), {"x"}).isEmpty());
    QCOMPARE(folder.readBytes("plain"), QByteArray("not a folder\r\n"));
}

QTEST_GUILESS_MAIN(TestLineFile)
#include "tst_linefile.moc"
