// The list file: names, pairs and the writers on line lists, then the same through real files with their
// failures (unreadable files, failed writes, missing or empty backups) and the 8-bit text they must keep.
#include "FailingDisk.h"
#include "ListFileLines.h"
#include "TestProgramFolder.h"
#include "lists/ListFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

// The line that separates one list from the next. In the rows below, the line just after a
// separator is read as a list name even when it is empty or reads "<New List>" itself.
const QString kSep = QStringLiteral("<New List>");

// Animals (cat, dog), Colors (red): the example of a two-list file.
QStringList example() {
    // The lines run name, then word and meaning in turn, with kSep before each later list and none
    // after the last. The noListsYet rows and several failure tests start from the crlfBytes form
    // of these lines.
    return {"Animals", "cat", "a small pet",        "dog", "a loyal pet", kSep,
            "Colors",  "red", "the colour of blood"};
}

QStringList threeLists() {
    // Yields 13 lines: A a1 m1 kSep B b1 n1 b2 n2 kSep C c1 o1, as the expected results of the cut
    // and delete rows spell out.
    return listFileLines({{"A", {{"a1", "m1"}}}, {"B", {{"b1", "n1"}, {"b2", "n2"}}}, {"C", {{"c1", "o1"}}}});
}

// Every letter from 191 to 255 in one string.
QString highLetters() {
    // QChar(c) takes c as a code point, and code page 1252 maps the bytes 191 to 255 to these same
    // code points. This is therefore the text that the raw bytes in highLettersSurviveEveryRewrite
    // must decode to, and it serves there as a list name.
    QString text;
    for (int c = 191; c <= 255; ++c)
        text.append(QChar(c));
    return text;
}

QByteArray crlfBytes(const QStringList& lines) {
    // The byte form every writer is expected to produce. Each line is encoded with code page 1252
    // and ended with CR LF, the last line included, so {"A", "w"} gives "A\r\nw\r\n" and an empty
    // list gives no bytes.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which run around each
// one. A slot ending in _data fills a table of rows, and the slot of the same name without the
// suffix runs once per row and reads the columns with QFETCH.
class TestListFile : public QObject {
    Q_OBJECT
private:
    // A scratch program folder, built anew in init and released in cleanup, so each test function
    // starts from an empty folder with no list file and no backup.
    std::unique_ptr<TestProgramFolder> folder;
    // Every test uses this one file name. BackupPath turns its ".dat" into ".bak" beside it, so
    // the backup here is folder->filePath("TheLists.bak").
    QString listPath() const { return folder->filePath("TheLists.dat"); }
    // Reads raw bytes rather than lines, so the checks see line ends and the code page encoding,
    // not just the text.
    QByteArray listBytes() const { return folder->readBytes("TheLists.dat"); }

private slots:
    void init();
    void cleanup();

    // This group works on line lists in memory without files. The exception is noListsYet, which
    // also writes the lines out and checks CheckNoListsYet on the file.
    void listNames_data();
    void listNames();
    void listPairs_data();
    void listPairs();
    void cutListFromData_data();
    void cutListFromData();
    void noListsYet_data();
    void noListsYet();
    void backupPath();

    // The writers and readers on a real TheLists.dat, each checked against the exact bytes left on
    // disk.
    void writers_data();
    void writers();
    void namesakesAreEditedInTurn();
    void appendingKeepsWhatWasRead_data();
    void appendingKeepsWhatWasRead();
    void newListWithoutNameWritesNothing_data();
    void newListWithoutNameWritesNothing();
    void readsEveryLineEnding_data();
    void readsEveryLineEnding();
    void highLettersSurviveEveryRewrite();
    void everyByteSurvivesEveryWriter_data();
    void everyByteSurvivesEveryWriter();
    void missingFileReadsAsNoLists();
    void countIsHeldAt16Bits();

    // Failure cases: each expects an error, and the list file left as it was.
    void unreadableFileIsReportedAndNeverWritten();
    void unreadableByPermission();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void readOnlyFileIsLeftAlone();
    void readOnlyFolderIsReported();
    void missingListFolderIsReported();

    // BackupListFile and RestoreListFile, which work between TheLists.dat and TheLists.bak.
    void backupAndRestore();
    void backupBesideListFileInOtherFolder();
    void backupRefusesMissingOrEmptyListFile_data();
    void backupRefusesMissingOrEmptyListFile();
    void restoreFailures_data();
    void restoreFailures();
};

void TestListFile::init() {
    folder = std::make_unique<TestProgramFolder>();
}

void TestListFile::cleanup() {
    folder.reset();
}

// ---- Line lists ----

void TestListFile::listNames_data() {
    // The names column is what ListNames returns, and namesToEdit is what ListNamesToEdit returns.
    // In these rows they differ only in the "No Lists" placeholder: ListNames reports it for a
    // file without lists, and ListNamesToEdit leaves it out.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("namesToEdit");
    QTest::addRow("two lists") << example() << QStringList{"Animals", "Colors"}
                               << QStringList{"Animals", "Colors"};
    QTest::addRow("No Lists") << QStringList{"No Lists"} << QStringList{"No Lists"} << QStringList{};
    // An empty line list reads like the placeholder, so ListNames still returns "No Lists" for it.
    QTest::addRow("no line at all") << QStringList{} << QStringList{"No Lists"} << QStringList{};
    // A list with no word lines still counts as a list; here "Full" follows the separator directly
    // after "Empty".
    QTest::addRow("list without pairs") << QStringList{"Empty", kSep, "Full", "w", "m"}
                                        << QStringList{"Empty", "Full"} << QStringList{"Empty", "Full"};
    // The "Colors" at index 1 sits in a word position of Farm, so only the "Colors" after the
    // separator is taken as a name.
    QTest::addRow("word reads like a name")
        << QStringList{"Farm", "Colors", "a word", kSep, "Colors", "red", "r"}
        << QStringList{"Farm", "Colors"} << QStringList{"Farm", "Colors"};
    // Namesakes are both listed, in file order, and are not merged.
    QTest::addRow("namesakes") << QStringList{"Same", "a", "1", kSep, "Same", "b", "2"}
                               << QStringList{"Same", "Same"} << QStringList{"Same", "Same"};
    // A separator on the last line makes the missing line after it an empty name. This gives two
    // names for a file holding one real list.
    QTest::addRow("ends with a separator")
        << QStringList{"A", "w", "m", kSep} << QStringList{"A", ""} << QStringList{"A", ""};
    // The line after a separator is the name even when it reads "<New List>", so the second kSep
    // names a list whose pair is x/y.
    QTest::addRow("a name reading <New List>")
        << QStringList{"A", kSep, kSep, "x", "y"} << QStringList{"A", kSep} << QStringList{"A", kSep};
    // "No Lists" as the first line stays in ListNames but is dropped from the names to edit, even
    // though list A follows it.
    QTest::addRow("first line No Lists")
        << QStringList{"No Lists", kSep, "A"} << QStringList{"No Lists", "A"} << QStringList{"A"};
    // Here kSep sits in A's meaning position, yet ListNames still takes the line after it, "x", as
    // a name. ListPairs reads the same lines differently; see the matching row in listPairs_data.
    QTest::addRow("meaning reading <New List> starts a name")
        << QStringList{"A", "w", kSep, "x", "y"} << QStringList{"A", "x"} << QStringList{"A", "x"};
}

void TestListFile::listNames() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, names);
    QFETCH(QStringList, namesToEdit);
    QCOMPARE(ListFile::ListNames(lines), names);
    QCOMPARE(ListFile::ListNamesToEdit(lines), namesToEdit);
}

void TestListFile::listPairs_data() {
    // The name column is the list looked up; words and meanings are the parallel lists that
    // ListPairs returns for it.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("meanings");
    QTest::addRow("first list") << example() << "Animals" << QStringList{"cat", "dog"}
                                << QStringList{"a small pet", "a loyal pet"};
    QTest::addRow("last list") << example() << "Colors" << QStringList{"red"}
                               << QStringList{"the colour of blood"};
    QTest::addRow("unknown name") << example() << "Shapes" << QStringList{} << QStringList{};
    // Names are compared exactly, so "animals" finds nothing.
    QTest::addRow("case-sensitive") << example() << "animals" << QStringList{} << QStringList{};
    // A separator in Empty's first word position ends Empty at once, so Empty has no pairs and
    // none of Full's lines are counted for it.
    QTest::addRow("list without pairs before another")
        << QStringList{"Empty", kSep, "Full", "w", "m"} << "Empty" << QStringList{} << QStringList{};
    // With namesakes, only the first list found is read.
    QTest::addRow("first of namesakes") << QStringList{"Same", "a", "1", kSep, "Same", "b", "2"} << "Same"
                                        << QStringList{"a"} << QStringList{"1"};
    // Only name lines match, meaning the first line or the line after a separator. The "Colors" in
    // a word position of Farm is passed over in favour of the later list.
    QTest::addRow("found at its name line, not at a word")
        << QStringList{"Farm", "Colors", "a word", kSep, "Colors", "red", "r"} << "Colors"
        << QStringList{"red"} << QStringList{"r"};
    // The same lines without the second list. "Colors" now appears only as a word, so no list is
    // found.
    QTest::addRow("a name is never a word")
        << QStringList{"Farm", "Colors", "a word"} << "Colors" << QStringList{} << QStringList{};
    // A word with no meaning line after it still counts as a pair, with an empty meaning: w2 pairs
    // with "".
    QTest::addRow("ends in the middle of a pair")
        << QStringList{"A", "w1", "m1", "w2"} << "A" << QStringList{"w1", "w2"} << QStringList{"m1", ""};
    // Empty lines are kept as words and meanings; they do not end the list.
    QTest::addRow("empty words and meanings")
        << QStringList{"A", "", "", "w", ""} << "A" << QStringList{"", "w"} << QStringList{"", ""};
    // The empty name after a trailing separator has no lines after it, so it has no pairs.
    QTest::addRow("ends with a separator: empty name")
        << QStringList{"A", "w", "m", kSep} << "" << QStringList{} << QStringList{};
    // A separator in a meaning position is read as the meaning of w, and the list runs on to x/y.
    // Contrast the ListNames row, which takes x as a name.
    QTest::addRow("a meaning reading <New List> does not end the list")
        << QStringList{"A", "w", kSep, "x", "y"} << "A" << QStringList{"w", "x"} << QStringList{kSep, "y"};
    // The placeholder is read as a list name with no pairs.
    QTest::addRow("No Lists has no pairs")
        << QStringList{"No Lists"} << "No Lists" << QStringList{} << QStringList{};
}

void TestListFile::listPairs() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    QFETCH(QStringList, meanings);
    const ListFile::WordPairs pairs = ListFile::ListPairs(lines, name);
    QCOMPARE(pairs.words, words);
    QCOMPARE(pairs.meanings, meanings);
    // CountPairs must agree with ListPairs on every row, half pair included: "ends in the middle
    // of a pair" counts 2.
    QCOMPARE(ListFile::CountPairs(lines, name), words.size());
}

void TestListFile::cutListFromData_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("after");
    // Cutting the first list removes only its own lines, so the separator before B is left at the
    // front. DeleteChosenList, in the writers rows, drops that separator as well.
    QTest::addRow("first keeps the separator after it")
        << threeLists() << "A" << QStringList{kSep, "B", "b1", "n1", "b2", "n2", kSep, "C", "c1", "o1"};
    // A later list takes the separator before it along, so one separator stays between A and C.
    QTest::addRow("middle") << threeLists() << "B" << QStringList{"A", "a1", "m1", kSep, "C", "c1", "o1"};
    QTest::addRow("last") << threeLists() << "C"
                          << QStringList{"A", "a1", "m1", kSep, "B", "b1", "n1", "b2", "n2"};
    // An unknown name leaves the lines unchanged.
    QTest::addRow("unknown") << threeLists() << "D" << threeLists();
    // Only the first "Same" is cut, together with the separator before it; the second stays.
    QTest::addRow("first namesake") << QStringList{"X", kSep, "Same", "a", "1", kSep, "Same", "b", "2"}
                                    << "Same" << QStringList{"X", kSep, "Same", "b", "2"};
    // The list named "<New List>" is the second kSep. Cutting it removes the separator before it,
    // its name line and its pair x/y.
    QTest::addRow("list named <New List>")
        << QStringList{"A", "w", "m", kSep, kSep, "x", "y"} << kSep << QStringList{"A", "w", "m"};
    // The trailing separator and the empty name after it form the last list, so cutting "" removes
    // just that separator.
    QTest::addRow("empty name after a last separator")
        << QStringList{"A", "w", "m", kSep} << "" << QStringList{"A", "w", "m"};
}

void TestListFile::cutListFromData() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    QFETCH(QStringList, after);
    ListFile::CutListFromData(lines, name);
    QCOMPARE(lines, after);
}

void TestListFile::noListsYet_data() {
    QTest::addColumn<QStringList>("lines");
    // The noLists column is both the result of NoListsYet and, as 1 or 0, the noListsYet field
    // that CheckNoListsYet reads from the file.
    QTest::addColumn<bool>("noLists");
    QTest::addRow("No Lists") << QStringList{"No Lists"} << true;
    QTest::addRow("no line") << QStringList{} << true;
    // An empty first line counts as no lists, even with a line after it.
    QTest::addRow("empty first line") << QStringList{"", "x"} << true;
    QTest::addRow("a list") << example() << false;
    // The placeholder is matched exactly, so "no lists" is an ordinary list name.
    QTest::addRow("case matters") << QStringList{"no lists"} << false;
}

void TestListFile::noListsYet() {
    QFETCH(QStringList, lines);
    QFETCH(bool, noLists);
    QCOMPARE(ListFile::NoListsYet(lines), noLists);
    // The same lines go through a real file, to check that the file reader agrees with the
    // in-memory one.
    folder->writeLines("TheLists.dat", lines);
    const ListFile::CheckResult check = ListFile::CheckNoListsYet(listPath());
    QVERIFY(check.ok());
    // CheckNoListsYet reports a 16-bit 1 or 0 rather than a bool.
    QCOMPARE(check.noListsYet, std::int16_t(noLists ? 1 : 0));
}

void TestListFile::backupPath() {
    // BackupPath swaps the ".dat" ending for ".bak" and keeps the folder, for a Unix-style path
    // and a drive-letter path alike.
    QCOMPARE(ListFile::BackupPath("/home/t/TheLists.dat"), QString("/home/t/TheLists.bak"));
    QCOMPARE(ListFile::BackupPath("D:/Lists/TheLists.dat"), QString("D:/Lists/TheLists.bak"));
}

// ---- The writers, file before and after ----

void TestListFile::writers_data() {
    // The op column picks the writer: "delete" runs DeleteChosenList on the loaded lines,
    // "saveNew" runs SaveNewList, and anything else runs SaveEditedList. With fileExists false, no
    // TheLists.dat exists before the call. The after column is the expected file, as lines that
    // crlfBytes turns into bytes.
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("name");        // delete: the list; edit: the name it was loaded under
    QTest::addColumn<QString>("currentName"); // edit: the name it is saved under
    QTest::addColumn<QStringList>("lines");   // save new: the new rows; edit: word, meaning, word, ...
    QTest::addColumn<QStringList>("after");

    // verbs is a new list without a leading separator and newVerbs is the same list with one. The
    // rows show SaveNewList adding or dropping that separator as the file needs.
    const QStringList none;
    const QStringList verbs = {"Verbs", "run", "to move fast"};
    const QStringList newVerbs = QStringList{kSep} + verbs;

    // Deleting the first list also drops the separator that followed it, so the file now starts
    // with B.
    QTest::addRow("delete the first of three")
        << "delete" << true << threeLists() << "A"
        << "" << none << QStringList{"B", "b1", "n1", "b2", "n2", kSep, "C", "c1", "o1"};
    QTest::addRow("delete the middle of three")
        << "delete" << true << threeLists() << "B"
        << "" << none << QStringList{"A", "a1", "m1", kSep, "C", "c1", "o1"};
    QTest::addRow("delete the last of three")
        << "delete" << true << threeLists() << "C"
        << "" << none << QStringList{"A", "a1", "m1", kSep, "B", "b1", "n1", "b2", "n2"};
    // Deleting the last remaining list leaves the placeholder "No Lists" as the file's only line.
    QTest::addRow("delete the only list") << "delete" << true << QStringList{"A", "a1", "m1"} << "A"
                                          << "" << none << QStringList{"No Lists"};
    // Deleting the placeholder itself leaves it in place.
    QTest::addRow("delete the entry No Lists") << "delete" << true << QStringList{"No Lists"} << "No Lists"
                                               << "" << none << QStringList{"No Lists"};
    // No list matches, so the lines come out the same.
    QTest::addRow("delete an unknown name: rewritten unchanged") << "delete" << true << threeLists() << "D"
                                                                 << "" << none << threeLists();
    QTest::addRow("delete the first of namesakes")
        << "delete" << true << QStringList{"Same", "a", "1", kSep, "Same", "b", "2"} << "Same"
        << "" << none << QStringList{"Same", "b", "2"};
    // Only the "Colors" after the separator is a list name, so the word "Colors" inside Farm
    // stays.
    QTest::addRow("delete a list named like a word")
        << "delete" << true << QStringList{"Farm", "Colors", "a word", kSep, "Colors", "red", "r"} << "Colors"
        << "" << none << QStringList{"Farm", "Colors", "a word"};
    // With no file, LoadFileIntoData gives no lines and no error, and the delete still writes a
    // file holding "No Lists".
    QTest::addRow("delete in a missing file") << "delete" << false << none << "A"
                                              << "" << none << QStringList{"No Lists"};

    // When the file holds only the placeholder, holds nothing or does not exist, new rows without
    // a separator replace it unchanged.
    QTest::addRow("save new into No Lists") << "saveNew" << true << QStringList{"No Lists"} << ""
                                            << "" << verbs << verbs;
    QTest::addRow("save new into a missing file") << "saveNew" << false << none << ""
                                                  << "" << verbs << verbs;
    QTest::addRow("save new into an empty file") << "saveNew" << true << none << ""
                                                 << "" << verbs << verbs;
    // Appended after existing lists, the new rows keep their leading separator, so C still ends at
    // c1/o1 and Verbs follows.
    QTest::addRow("save new at the end") << "saveNew" << true << threeLists() << ""
                                         << "" << newVerbs << threeLists() + newVerbs;
    // A new list may be just a separator and a name.
    QTest::addRow("save new without pairs")
        << "saveNew" << true << example() << ""
        << "" << QStringList{kSep, "Empty"} << example() + QStringList{kSep, "Empty"};
    // Into a file without lists, a leading separator on the new rows is dropped, so the file
    // starts with the name "Verbs".
    QTest::addRow("save new with a header into No Lists")
        << "saveNew" << true << QStringList{"No Lists"} << ""
        << "" << newVerbs << verbs;
    // A first list named "No Lists" that has words is kept as a real list. The new rows arrive
    // without a separator, so one is added before them.
    QTest::addRow("save new keeps a list named No Lists that has words")
        << "saveNew" << true << QStringList{"No Lists", "w", "m"} << ""
        << "" << verbs << QStringList{"No Lists", "w", "m"} + newVerbs;
    // The file ends after the word a2 with no meaning, so an empty meaning line is written first.
    // The new separator then falls in a word position and ends A, instead of being read as a2's
    // meaning.
    QTest::addRow("save new after a file ending in the middle of a pair")
        << "saveNew" << true << QStringList{"A", "a1", "m1", "a2"} << ""
        << "" << newVerbs << QStringList{"A", "a1", "m1", "a2", ""} + newVerbs;
    // The trailing separator stands for an empty-named list. An empty name line is written after
    // it, so that list is kept and the new separator opens a fresh one.
    QTest::addRow("save new after a file ending with a separator")
        << "saveNew" << true << QStringList{"A", "a1", "m1", kSep} << ""
        << "" << newVerbs << QStringList{"A", "a1", "m1", kSep, ""} + newVerbs;
    // A list named "<New List>" without pairs stands last: its name line is no trailing separator.
    QTest::addRow("save new after a last list named <New List> without pairs")
        << "saveNew" << true << QStringList{"A", "w", "m", kSep, kSep} << ""
        << "" << QStringList{kSep, "N", "x", "y"}
        << QStringList{"A", "w", "m", kSep, kSep, kSep, "N", "x", "y"};
    // The empty first line and the separator after it are dropped. List A is kept, and the new
    // list goes after it, preceded by a separator.
    QTest::addRow("save new after an empty first line")
        << "saveNew" << true << QStringList{"", kSep, "A", "a1", "m1"} << ""
        << "" << verbs << QStringList{"A", "a1", "m1"} + newVerbs;

    // SaveEditedList removes the list loaded under name and appends the edited one, under
    // currentName, at the end after a separator. B, now first, loses the separator that stood
    // before it.
    QTest::addRow("edit the first list moves it to the end")
        << "edit" << true << threeLists() << "A"
        << "A" << QStringList{"a1", "m1 changed", "a2", "m2"}
        << QStringList{"B",  "b1", "n1", "b2", "n2",         kSep, "C", "c1",
                       "o1", kSep, "A",  "a1", "m1 changed", "a2", "m2"};
    QTest::addRow("edit the middle list")
        << "edit" << true << threeLists() << "B"
        << "B" << QStringList{"b2", "n2"}
        << QStringList{"A", "a1", "m1", kSep, "C", "c1", "o1", kSep, "B", "b2", "n2"};
    // Editing the last list without changes writes the same lines back.
    QTest::addRow("edit the last list") << "edit" << true << threeLists() << "C"
                                        << "C" << QStringList{"c1", "o1"} << threeLists();
    QTest::addRow("edit the only list") << "edit" << true << QStringList{"A", "a1", "m1"} << "A"
                                        << "A" << QStringList{"x", "y"} << QStringList{"A", "x", "y"};
    // Renaming removes the list under its old name, so only the copy under "Pets" remains, at the
    // end.
    QTest::addRow("rename keeps one copy under the new name")
        << "edit" << true << example() << "Animals"
        << "Pets" << QStringList{"cat", "a small pet"}
        << QStringList{"Colors", "red", "the colour of blood", kSep, "Pets", "cat", "a small pet"};
    // Only the first "Same" moves to the end; the later namesake stays where it was.
    QTest::addRow("edit the first of namesakes")
        << "edit" << true << QStringList{"Same", "a", "1", kSep, "Other", kSep, "Same", "b", "2"} << "Same"
        << "Same" << QStringList{"a2", "12"}
        << QStringList{"Other", kSep, "Same", "b", "2", kSep, "Same", "a2", "12"};
    // B's half pair b1 gets an empty meaning line before the new separator. This keeps b1 as a
    // word and stops the separator from being read as its meaning.
    QTest::addRow("edit after a last list ending in the middle of a pair")
        << "edit" << true << QStringList{"A", "a1", "m1", kSep, "B", "b1"} << "A"
        << "A" << QStringList{"x", "y"} << QStringList{"B", "b1", "", kSep, "A", "x", "y"};
    // The second and third kSep are a list named "<New List>" and the separator before B. Since B
    // is last, the edit writes back the same lines.
    QTest::addRow("edit after a last list named <New List> without pairs")
        << "edit" << true << QStringList{"A", "w", "m", kSep, kSep, kSep, "B", "x", "y"} << "B"
        << "B" << QStringList{"x", "y"} << QStringList{"A", "w", "m", kSep, kSep, kSep, "B", "x", "y"};
    // Here the name is kSep, so the list named "<New List>" is cut with the separator before it,
    // and the edited list is appended as C.
    QTest::addRow("edit a list named <New List> without pairs")
        << "edit" << true << QStringList{"A", "w", "m", kSep, kSep, kSep, "B", "x", "y"} << kSep << "C"
        << QStringList{"c", "d"} << QStringList{"A", "w", "m", kSep, "B", "x", "y", kSep, "C", "c", "d"};
    // A list edited down to no pairs is written as its name line alone, at the end.
    QTest::addRow("edit a list down to no pairs")
        << "edit" << true << example() << "Colors"
        << "Colors" << none
        << QStringList{"Animals", "cat", "a small pet", "dog", "a loyal pet", kSep, "Colors"};
}

void TestListFile::writers() {
    QFETCH(QString, op);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(QString, currentName);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, after);

    // Without fileExists, the call under test starts with no list file at all.
    if (fileExists)
        folder->writeLines("TheLists.dat", before);
    QString error;
    if (op == "delete") {
        // This path follows the caller's pattern: load the file's lines, then hand a copy to
        // DeleteChosenList, which edits that copy in place.
        const ListFile::LinesResult data = ListFile::LoadFileIntoData(listPath());
        QVERIFY(data.ok());
        QCOMPARE(data.lines, before);
        QStringList kept = data.lines;
        error = ListFile::DeleteChosenList(listPath(), kept, name);
        QCOMPARE(kept, after); // the window's copy stays in step with the file
    } else if (op == "saveNew") {
        error = ListFile::SaveNewList(listPath(), lines);
    } else {
        QStringList words, meanings;
        // Builds words and meanings from lines two at a time; every edit row supplies an even
        // count.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            words << lines[i];
            meanings << lines[i + 1];
        }
        error = ListFile::SaveEditedList(listPath(), name, currentName, words, meanings);
    }
    // Each writer returns an empty string on success and the error text otherwise.
    QCOMPARE(error, QString());
    // Comparing bytes also checks that the whole file is written with CR LF line ends.
    QCOMPARE(listBytes(), crlfBytes(after));
}

void TestListFile::namesakesAreEditedInTurn() {
    folder->writeLines("TheLists.dat", {"Same", "a", "1", kSep, "Same", "b", "2"});
    // CountListWords reads only the first namesake, which has one pair, a/1.
    QCOMPARE(ListFile::CountListWords(listPath(), "Same").count, std::int16_t(1));
    // The first "Same" is saved with two pairs, a/1 and c/3, and goes after the second "Same".
    QCOMPARE(ListFile::SaveEditedList(listPath(), "Same", "Same", {"a", "c"}, {"1", "3"}), QString());
    // The first copy moved to the end, so the next edit reaches the other one.
    const ListFile::PairsResult next = ListFile::LoadListWords(listPath(), "Same");
    // After the move, the first "Same" found is the one holding b/2.
    QCOMPARE(next.pairs.words, QStringList{"b"});
    QCOMPARE(ListFile::SaveEditedList(listPath(), "Same", "Same", {"b2"}, {"22"}), QString());
    // Each edit has moved its list to the end in turn, so the a/c list, edited first, now stands
    // first.
    QCOMPARE(folder->readLines("TheLists.dat"),
             (QStringList{"Same", "a", "1", "c", "3", kSep, "Same", "b2", "22"}));
}

void TestListFile::appendingKeepsWhatWasRead_data() {
    // Each row ends the file in a way the appended list must not disturb: a half pair, a trailing
    // separator, a name with no line end, or a last list named "<New List>".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("ends in the middle of a pair") << QByteArray("A\r\na1\r\nm1\r\na2");
    QTest::addRow("ends with a separator") << QByteArray("A\r\na1\r\nm1\r\n<New List>\r\n");
    QTest::addRow("ends with a name") << QByteArray("A\r\na1\r\nm1\r\n<New List>\r\nB");
    QTest::addRow("ends with a list named <New List> without pairs")
        << QByteArray("A\r\nw\r\nm\r\n<New List>\r\n<New List>\r\n");
    QTest::addRow("ends with a list named <New List> with a pair")
        << QByteArray("A\r\nw\r\nm\r\n<New List>\r\n<New List>\r\nx\r\ny\r\n");
}

void TestListFile::appendingKeepsWhatWasRead() {
    QFETCH(QByteArray, bytes);
    folder->writeBytes("TheLists.dat", bytes);
    // The names include "" for a trailing separator and "<New List>" where such a list ends the
    // file. Each name is looked up again after the writes.
    const QStringList names = ListFile::LoadListNames(listPath()).lines;
    QList<ListFile::WordPairs> before;
    for (const QString& name : names)
        before << ListFile::LoadListWords(listPath(), name).pairs;

    // The new rows carry their own separator. The check below expects the earlier names unchanged
    // and "Verbs" added once, last.
    QCOMPARE(ListFile::SaveNewList(listPath(), {kSep, "Verbs", "run", "go"}), QString());
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, names + QStringList{"Verbs"});
    for (qsizetype i = 0; i < names.size(); ++i) {
        const ListFile::WordPairs after = ListFile::LoadListWords(listPath(), names[i]).pairs;
        QCOMPARE(after.words, before[i].words);
        QCOMPARE(after.meanings, before[i].meanings);
    }
    // Verbs holds one pair, run/go.
    QCOMPARE(ListFile::LoadListWords(listPath(), "Verbs").pairs.words, QStringList{"run"});

    // Saving the new list again after an edit keeps them all too.
    QCOMPARE(ListFile::SaveEditedList(listPath(), "Verbs", "Verbs", {"run", "walk"}, {"go", "slow"}),
             QString());
    // The edit rewrites the whole file and puts Verbs at the end, where it already stood.
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, names + QStringList{"Verbs"});
    for (qsizetype i = 0; i < names.size(); ++i) {
        const ListFile::WordPairs after = ListFile::LoadListWords(listPath(), names[i]).pairs;
        QCOMPARE(after.words, before[i].words);
        QCOMPARE(after.meanings, before[i].meanings);
    }
    QCOMPARE(ListFile::LoadListWords(listPath(), "Verbs").pairs.words, (QStringList{"run", "walk"}));
}

void TestListFile::newListWithoutNameWritesNothing_data() {
    // fileExists says whether a two-list file is written first. newLines holds rows with no list
    // name: none at all, a separator alone, or an empty name line.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("newLines");
    QTest::addRow("no row, into lists") << true << QStringList{};
    QTest::addRow("the separator alone, into lists") << true << QStringList{kSep};
    QTest::addRow("an empty name, into lists") << true << QStringList{kSep, "", "w", "m"};
    QTest::addRow("no row, no file") << false << QStringList{};
    QTest::addRow("an empty name, no file") << false << QStringList{"", "w", "m"};
}

void TestListFile::newListWithoutNameWritesNothing() {
    QFETCH(bool, fileExists);
    QFETCH(QStringList, newLines);
    if (fileExists)
        folder->writeLines("TheLists.dat", example());
    // The refusal comes back as this exact message.
    QCOMPARE(ListFile::SaveNewList(listPath(), newLines),
             QString("The new list has no name, so it was not saved and the list file was left as it was."));
    // A missing file is not created, and an existing one is left byte for byte.
    QCOMPARE(QFile::exists(listPath()), fileExists);
    if (fileExists)
        QCOMPARE(listBytes(), crlfBytes(example()));
}

void TestListFile::readsEveryLineEnding_data() {
    // The same two lists with CR LF, with LF only, with no end on the last line, and with a mix;
    // each must read the same.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("CR LF") << QByteArray("Animals\r\ncat\r\npet\r\n<New List>\r\nColors\r\nred\r\nhue\r\n");
    QTest::addRow("LF only") << QByteArray("Animals\ncat\npet\n<New List>\nColors\nred\nhue\n");
    QTest::addRow("no end on the last line")
        << QByteArray("Animals\r\ncat\r\npet\r\n<New List>\r\nColors\r\nred\r\nhue");
    QTest::addRow("mixed") << QByteArray("Animals\ncat\r\npet\n<New List>\r\nColors\nred\r\nhue");
}

void TestListFile::readsEveryLineEnding() {
    QFETCH(QByteArray, bytes);
    folder->writeBytes("TheLists.dat", bytes);
    // Names and pairs must come out with no CR left on them.
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, (QStringList{"Animals", "Colors"}));
    const ListFile::PairsResult colors = ListFile::LoadListWords(listPath(), "Colors");
    QCOMPARE(colors.pairs.words, QStringList{"red"});
    QCOMPARE(colors.pairs.meanings, QStringList{"hue"});
    // Animals has one pair, cat/pet.
    QCOMPARE(ListFile::CountListWords(listPath(), "Animals").count, std::int16_t(1));
    // A rewrite writes CR LF throughout.
    QCOMPARE(ListFile::SaveEditedList(listPath(), "Animals", "Animals", {"cat"}, {"pet"}), QString());
    // Animals, though unchanged, moves behind Colors, as every edited list does.
    QCOMPARE(listBytes(), QByteArray("Colors\r\nred\r\nhue\r\n<New List>\r\nAnimals\r\ncat\r\npet\r\n"));
}

void TestListFile::highLettersSurviveEveryRewrite() {
    const QString letters = highLetters();
    // raw holds the 65 bytes from 191 to 255, the encoded form of letters.
    QByteArray raw;
    for (int c = 191; c <= 255; ++c)
        raw.append(static_cast<char>(c));
    // A list whose name, word and meaning hold every letter 191 to 255, then another list.
    const QByteArray foreign = raw + "\r\nni" + raw + "o\r\n" + raw + " meaning\r\n";
    // A plain second list, so that the delete, append and edit below have another list to work
    // against.
    const QByteArray other = "<New List>\r\nOther\r\nw\r\nm\r\n";
    folder->writeBytes("TheLists.dat", foreign + other);

    // The list is looked up by the decoded text, so this also checks that the bytes decode to
    // letters.
    const ListFile::PairsResult read = ListFile::LoadListWords(listPath(), letters);
    QCOMPARE(read.pairs.words, QStringList{"ni" + letters + "o"});
    QCOMPARE(read.pairs.meanings, QStringList{letters + " meaning"});
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, (QStringList{letters, "Other"}));

    // Deleting Other must leave exactly the foreign list's original bytes, so decoding and
    // encoding back gives the same bytes.
    QStringList data = ListFile::LoadFileIntoData(listPath()).lines;
    QCOMPARE(ListFile::DeleteChosenList(listPath(), data, "Other"), QString());
    QCOMPARE(listBytes(), foreign);

    // Appending Other again restores the file's first form byte for byte.
    QCOMPARE(ListFile::SaveNewList(listPath(), {kSep, "Other", "w", "m"}), QString());
    QCOMPARE(listBytes(), foreign + other);

    // Saving the foreign list with its own words moves it after Other.
    QCOMPARE(ListFile::SaveEditedList(listPath(), letters, letters, read.pairs.words, read.pairs.meanings),
             QString());
    QCOMPARE(listBytes(), QByteArray("Other\r\nw\r\nm\r\n<New List>\r\n") + foreign);

    // The backup must match the current bytes. The list file is then overwritten, and restoring
    // must bring every byte back.
    QCOMPARE(ListFile::BackupListFile(listPath()), QString());
    QCOMPARE(folder->readBytes("TheLists.bak"), listBytes());
    const QByteArray backedUp = listBytes();
    folder->writeBytes("TheLists.dat", "No Lists\r\n");
    QCOMPARE(ListFile::RestoreListFile(listPath()).error, QString());
    QCOMPARE(listBytes(), backedUp);
}

void TestListFile::everyByteSurvivesEveryWriter_data() {
    QTest::addColumn<QString>("op");
    // One row per writer, each named by its op.
    for (const char* op : {"delete", "saveNew", "edit", "backup", "restore"})
        QTest::addRow("%s", op) << QString(op);
}

// Lists pasted from other programs carry curly quotes, dashes, the euro sign and even codes the code page
// leaves undefined: every byte but the line ends must come back as it was, whichever writer runs.
void TestListFile::everyByteSurvivesEveryWriter() {
    QFETCH(QString, op);
    // raw holds the 254 byte values other than CR and LF, 0 included, since those two would split
    // a line.
    QByteArray raw;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            raw.append(static_cast<char>(b));
    // kept is one list whose name, word and meaning all carry raw; other is a plain list after it.
    const QByteArray kept = "Name" + raw + "\r\nw" + raw + "\r\nm" + raw + "\r\n";
    const QByteArray other = "<New List>\r\nOther\r\nx\r\ny\r\n";
    folder->writeBytes("TheLists.dat", kept + other);
    // The name as the readers see it, decoded with the same code page, so that the edit can find
    // the list.
    const QString name = Cp1252::decode("Name" + raw);

    // Writers that leave the list file alone keep this expectation; backup only reads the list
    // file.
    QByteArray expected = kept + other;
    QString error;
    if (op == "delete") {
        QStringList data = ListFile::LoadFileIntoData(listPath()).lines;
        error = ListFile::DeleteChosenList(listPath(), data, "Other");
        expected = kept;
    } else if (op == "saveNew") {
        error = ListFile::SaveNewList(listPath(), {kSep, "New", "a", "b"});
        expected += "<New List>\r\nNew\r\na\r\nb\r\n";
    } else if (op == "edit") {
        const ListFile::PairsResult read = ListFile::LoadListWords(listPath(), name);
        // The list must read as exactly one pair, so raw's bytes neither break a line nor add a
        // pair.
        QCOMPARE(read.pairs.count(), 1);
        error = ListFile::SaveEditedList(listPath(), name, name, read.pairs.words, read.pairs.meanings);
        // The edited list moves after Other.
        expected = QByteArray("Other\r\nx\r\ny\r\n<New List>\r\n") + kept;
    } else if (op == "backup") {
        error = ListFile::BackupListFile(listPath());
        // The backup must hold the list file's bytes unchanged.
        QCOMPARE(folder->readBytes("TheLists.bak"), expected);
    } else {
        // The backup holds only kept, so restoring replaces both lists with it.
        folder->writeBytes("TheLists.bak", kept);
        error = ListFile::RestoreListFile(listPath()).error;
        expected = kept;
    }
    QCOMPARE(error, QString());
    QCOMPARE(listBytes(), expected);
}

void TestListFile::missingFileReadsAsNoLists() {
    // A missing file reads as the placeholder among the list names, and as no names at all for
    // editing.
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, QStringList{"No Lists"});
    QVERIFY(ListFile::LoadListNames(listPath(), ListFile::NameForm::ToEdit).lines.isEmpty());
    QVERIFY(ListFile::LoadListNames(listPath()).ok());
    // "No Lists" has no words, and a missing file counts as no lists yet.
    QCOMPARE(ListFile::CountListWords(listPath(), "No Lists").count, std::int16_t(0));
    QCOMPARE(ListFile::CheckNoListsYet(listPath()).noListsYet, std::int16_t(1));
    QVERIFY(ListFile::LoadFileIntoData(listPath()).lines.isEmpty());
    QVERIFY(!QFile::exists(listPath())); // reading creates nothing

    // An empty file reads the same way as a missing one.
    folder->writeBytes("TheLists.dat", "");
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, QStringList{"No Lists"});
    QCOMPARE(ListFile::CheckNoListsYet(listPath()).noListsYet, std::int16_t(1));
}

void TestListFile::countIsHeldAt16Bits() {
    // numberedList builds a list "Huge" of 40000 pairs, more than a 16-bit signed count can hold.
    folder->writeLines("TheLists.dat", listFileLines({numberedList("Huge", 40000)}));
    // The count stops at 32767, the largest std::int16_t value, while LoadListWords below still
    // returns all 40000 pairs.
    QCOMPARE(ListFile::CountListWords(listPath(), "Huge").count, std::int16_t(32767));
    QCOMPARE(ListFile::LoadListWords(listPath(), "Huge").pairs.count(), 40000);
}

// ---- Failures ----

void TestListFile::unreadableFileIsReportedAndNeverWritten() {
    // A folder named TheLists.dat stands where the file should be. It cannot be read as a file, so
    // every reader must report failure.
    QVERIFY(QDir(folder->path()).mkdir("TheLists.dat"));
    QVERIFY(!ListFile::LoadFileIntoData(listPath()).ok());
    QVERIFY(!ListFile::LoadListNames(listPath()).ok());
    // Unlike a missing file, an unreadable one gives no placeholder name.
    QVERIFY(ListFile::LoadListNames(listPath()).lines.isEmpty());
    QVERIFY(!ListFile::CountListWords(listPath(), "A").ok());
    QVERIFY(!ListFile::LoadListWords(listPath(), "A").ok());
    QVERIFY(!ListFile::CheckNoListsYet(listPath()).ok());
    QVERIFY(ListFile::LoadListNames(listPath())
                .error.startsWith("The vocabulary lists could not be read from the list file."));

    // Every writer refuses, and DeleteChosenList leaves the caller's lines as they were.
    QVERIFY(!ListFile::SaveNewList(listPath(), {"Verbs", "run", "go"}).isEmpty());
    QVERIFY(!ListFile::SaveEditedList(listPath(), "A", "A", {"w"}, {"m"}).isEmpty());
    QStringList data = {"A", "w", "m"};
    QVERIFY(!ListFile::DeleteChosenList(listPath(), data, "A").isEmpty());
    QCOMPARE(data, (QStringList{"A", "w", "m"}));
    // Backup fails too. Nothing is written into or beside the folder: it stays empty and no
    // TheLists.bak appears.
    QVERIFY(!ListFile::BackupListFile(listPath()).isEmpty());
    QVERIFY(QFileInfo(listPath()).isDir());
    QVERIFY(QDir(listPath()).isEmpty());
    QVERIFY(!QFile::exists(folder->filePath("TheLists.bak")));
}

void TestListFile::unreadableByPermission() {
    folder->writeLines("TheLists.dat", example());
    // Clears every permission on the file.
    QFile::setPermissions(listPath(), QFileDevice::Permissions());
    QFile probe(listPath());
    // If the file still opens, permissions are not enforced for this user, so they are put back
    // and the test is skipped.
    if (probe.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::WriteOwner);
        QSKIP("running with privileges that ignore file permissions");
    }
    // The calls run first, and the checks come only after permissions are restored. A failing
    // check returns at once and would otherwise leave the file unreadable.
    const QString error = ListFile::SaveNewList(listPath(), {kSep, "Verbs"});
    const bool namesFailed = !ListFile::LoadListNames(listPath()).ok();
    QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!error.isEmpty());
    QVERIFY(namesFailed);
    // The refused save must leave the file unchanged.
    QCOMPARE(listBytes(), crlfBytes(example()));
}

void TestListFile::failedWriteLeavesOldFile_data() {
    QTest::addColumn<QString>("op");
    QTest::addRow("delete") << "delete";
    QTest::addRow("save new") << "saveNew";
    QTest::addRow("save edited") << "edit";
    QTest::addRow("restore") << "restore";
}

void TestListFile::failedWriteLeavesOldFile() {
    QFETCH(QString, op);
    // A backup is written too, so that restore has something to read before its write fails.
    folder->writeLines("TheLists.dat", threeLists());
    folder->writeLines("TheLists.bak", example());
    const QByteArray old = listBytes();
    // The lines are loaded before the limit is set, so the delete has data to work on.
    QStringList data = ListFile::LoadFileIntoData(listPath()).lines;

    // A write of more than a few bytes fails, as on a disk that is all but full.
    FileSizeLimit limit(8);
    // holds() confirms the limit took effect; without it no write would fail.
    QVERIFY(limit.holds());
    QString error;
    bool backupRead = false;
    if (op == "delete") {
        error = ListFile::DeleteChosenList(listPath(), data, "A");
    } else if (op == "saveNew") {
        error = ListFile::SaveNewList(listPath(), {kSep, "Verbs", "run", "go"});
    } else if (op == "edit") {
        error = ListFile::SaveEditedList(listPath(), "A", "A", {"x"}, {"y"});
    } else {
        const ListFile::RestoreResult restored = ListFile::RestoreListFile(listPath());
        error = restored.error;
        backupRead = restored.backupRead;
    }
    // Lifted straight after the calls, so the checks below run without the limit.
    limit.lift();

    // The expected error is the message, the list path, and the system's reason for the failed
    // write.
    QCOMPARE(error, "The list file could not be saved, so it was left as it was.\n" + listPath() +
                        " cannot be written: File too large");
    // Only restore reads the backup, and that read succeeds before the write fails.
    QCOMPARE(backupRead, op == "restore");
    QCOMPARE(listBytes(), old);
    // A failed delete leaves the caller's lines as they were, with all three lists.
    QCOMPARE(data, threeLists());
    // No temporary or partial file is left beside the two files.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList{"TheLists.bak", "TheLists.dat"}));
}

void TestListFile::readOnlyFileIsLeftAlone() {
    folder->writeLines("TheLists.dat", example());
    // Makes the file read-only. If it is still writable, permissions are not enforced and the test
    // is skipped.
    QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::ReadUser);
    if (QFileInfo(listPath()).isWritable()) {
        QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::WriteOwner);
        QSKIP("running with privileges that ignore file permissions");
    }
    QStringList data = example();
    // Both calls run before permissions are restored and the checks run after, so a failing check
    // cannot leave the file read-only.
    const QString deleted = ListFile::DeleteChosenList(listPath(), data, "Animals");
    const QString saved = ListFile::SaveNewList(listPath(), {kSep, "Verbs"});
    QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!deleted.isEmpty());
    QVERIFY(!saved.isEmpty());
    // The failed delete leaves the lines passed in unchanged.
    QCOMPARE(data, example());
    QCOMPARE(listBytes(), crlfBytes(example()));
}

void TestListFile::readOnlyFolderIsReported() {
    QDir(folder->path()).mkdir("locked");
    folder->writeLines("locked/TheLists.dat", example());
    const QString path = folder->filePath("locked/TheLists.dat");
    // The folder loses write permission but keeps read and search. The list file stays readable,
    // but nothing new can be created in the folder.
    QFile::setPermissions(folder->filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder->filePath("locked/probe"));
    // If a probe file can be created, folder permissions are not enforced, so the probe is removed
    // and the test skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder->filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("running with privileges that ignore folder permissions");
    }
    // SaveNewList fails in the locked folder although the list file's own permissions were not
    // changed, and BackupListFile cannot create TheLists.bak there.
    const QString saved = ListFile::SaveNewList(path, {kSep, "Verbs"});
    const QString backup = ListFile::BackupListFile(path);
    QFile::setPermissions(folder->filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved.isEmpty());
    QVERIFY(backup.startsWith("The backup could not be saved."));
    // The list file is unchanged.
    QCOMPARE(folder->readBytes("locked/TheLists.dat"), crlfBytes(example()));
}

void TestListFile::missingListFolderIsReported() {
    const QString path = folder->filePath("gone/TheLists.dat");
    // A list file in a folder that does not exist reads as the placeholder.
    QCOMPARE(ListFile::LoadListNames(path).lines, QStringList{"No Lists"});
    // Saving fails and does not create the folder.
    QVERIFY(!ListFile::SaveNewList(path, {"Verbs", "run", "go"}).isEmpty());
    QVERIFY(!QDir(folder->filePath("gone")).exists());
}

// ---- Backup and restore ----

void TestListFile::backupAndRestore() {
    folder->writeBytes("TheLists.dat", "Animals\ncat\npet"); // LF only, no last line end
    // An older backup, which the new backup must replace.
    folder->writeLines("TheLists.bak", {"an older backup"});
    QCOMPARE(ListFile::BackupListFile(listPath()), QString());
    // The backup holds the file's lines with CR LF ends added; it is not a byte copy of the
    // LF-only file.
    QCOMPARE(folder->readBytes("TheLists.bak"), QByteArray("Animals\r\ncat\r\npet\r\n"));
    QCOMPARE(listBytes(), QByteArray("Animals\ncat\npet")); // the list file itself is only read

    QStringList data = ListFile::LoadFileIntoData(listPath()).lines;
    // Deleting the only list leaves the placeholder line.
    QCOMPARE(ListFile::DeleteChosenList(listPath(), data, "Animals"), QString());
    QCOMPARE(listBytes(), QByteArray("No Lists\r\n"));
    // Restore writes the backup's bytes back, CR LF ends included.
    QCOMPARE(ListFile::RestoreListFile(listPath()).error, QString());
    QCOMPARE(listBytes(), QByteArray("Animals\r\ncat\r\npet\r\n"));
    QCOMPARE(ListFile::LoadListNames(listPath()).lines, QStringList{"Animals"});
}

void TestListFile::backupBesideListFileInOtherFolder() {
    // The list file lives in a subfolder of the program folder.
    folder->writeLines("other/TheLists.dat", example());
    const QString path = folder->filePath("other/TheLists.dat");
    // The backup goes beside that list file, not into the program folder.
    QCOMPARE(ListFile::BackupListFile(path), QString());
    QCOMPARE(folder->readLines("other/TheLists.bak"), example());
    QVERIFY(!QFile::exists(folder->filePath("TheLists.bak")));
    folder->writeLines("other/TheLists.dat", {"No Lists"});
    // Restore reads the backup beside the path it is given.
    QCOMPARE(ListFile::RestoreListFile(path).error, QString());
    QCOMPARE(folder->readLines("other/TheLists.dat"), example());
}

void TestListFile::backupRefusesMissingOrEmptyListFile_data() {
    // The exists column tells whether an empty TheLists.dat is written; without it there is no
    // list file.
    QTest::addColumn<bool>("exists");
    QTest::addRow("missing list file") << false;
    QTest::addRow("empty list file") << true;
}

void TestListFile::backupRefusesMissingOrEmptyListFile() {
    QFETCH(bool, exists);
    if (exists)
        folder->writeBytes("TheLists.dat", "");
    // A good earlier backup, which a refused backup must not overwrite.
    folder->writeLines("TheLists.bak", example());
    QVERIFY(!ListFile::BackupListFile(listPath()).isEmpty());
    QCOMPARE(folder->readLines("TheLists.bak"), example()); // the earlier backup is kept
    // A refused backup does not create a missing list file.
    QCOMPARE(QFile::exists(listPath()), exists);
}

void TestListFile::restoreFailures_data() {
    // The backup is missing, empty, or a folder with the backup's name.
    QTest::addColumn<QString>("backup");
    QTest::addRow("missing backup") << "missing";
    QTest::addRow("empty backup") << "empty";
    QTest::addRow("a folder in place of the backup") << "folder";
}

void TestListFile::restoreFailures() {
    QFETCH(QString, backup);
    folder->writeLines("TheLists.dat", example());
    if (backup == "empty")
        folder->writeBytes("TheLists.bak", "");
    else if (backup == "folder")
        QVERIFY(QDir(folder->path()).mkdir("TheLists.bak"));
    // Restore must fail in each case, without reading a backup and without touching the list file.
    const ListFile::RestoreResult restored = ListFile::RestoreListFile(listPath());
    QVERIFY(!restored.ok());
    QVERIFY(!restored.backupRead);
    QCOMPARE(listBytes(), crlfBytes(example()));
}

// Runs the tests with a core application and no GUI. The .moc include below holds the meta-object
// code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
