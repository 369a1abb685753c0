#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The list file TheLists.dat: every vocabulary list, one 8-bit line each for a list's name, its words and
// their meanings. Line 1 names the first list; each further list starts with a "<New List>" line followed
// by its name; after a name come the word/meaning pairs, two lines each. A file without lists is the single
// line "No Lists".
//
// The first half works on a line list (one entry per file line) and never touches a file, so the rules can
// be tested and fuzzed on their own. The second half reads and rewrites the file through those rules. Every
// rewrite is atomic: when it fails the file stays exactly as it was, and the error says why. No operation
// writes after a read that failed.
namespace ListFile {

inline const QString kSeparator = QStringLiteral("<New List>");
inline const QString kNoLists = QStringLiteral("No Lists");

// ---- The line list ----

// Where the lists start: line 0 and the line after every "<New List>". A name line is never itself taken
// for a separator. A "<New List>" on the last line starts a list with an empty name, whose index is
// lines.size() (past the end).
QList<qsizetype> NameLines(const QStringList& lines);

// Every list name in file order. No line at all (a missing or empty file) reads as the file "No Lists".
QStringList ListNames(const QStringList& lines);
// The names as the list editor's chooser offers them: a first entry "No Lists" is dropped, so a file
// without lists offers nothing to edit.
QStringList ListNamesToEdit(const QStringList& lines);

// The name line of the first list called `name` (exact and case-sensitive), or -1. Word and meaning lines
// are never taken for names.
qsizetype FindList(const QStringList& lines, const QString& name);

struct WordPairs {
    QStringList words;
    QStringList meanings; // entry for entry with words
    qsizetype count() const { return words.size(); }
};

// The pairs of the first list called `name`, in list order; none when no list has that name. The list ends
// at a word line "<New List>" or at the end; a word on the last line has an empty meaning.
WordPairs ListPairs(const QStringList& lines, const QString& name);
qsizetype CountPairs(const QStringList& lines, const QString& name);

// Removes the first list called `name`: its name line, its pairs and the "<New List>" in front of it; the
// "<New List>" that ends it stays. Removes nothing when no list has that name.
void CutListFromData(QStringList& data, const QString& name);
// Removes leading lines that are empty or "<New List>", so line 1 is a list's name again.
void DropLeadingSeparators(QStringList& data);

// A file that ends in the middle of a pair, or with a separator "<New List>" line, gets the empty meaning
// or name it reads as, so that lines appended after it keep their meaning. A last list whose name line
// reads "<New List>" is complete as it stands.
void CompleteLastList(QStringList& data);

// What each writer makes of the line list it read.
QStringList AfterDelete(QStringList data, const QString& name);
QStringList AfterSaveNew(QStringList data, const QStringList& newLines);
QStringList AfterSaveEdited(QStringList data, const QString& loadedName, const QString& currentName,
                            const QStringList& words, const QStringList& meanings);

// True when line 1 is missing, empty or "No Lists".
bool NoListsYet(const QStringList& lines);

// The list file's path with its last three characters replaced by "bak".
QString BackupPath(const QString& listFilePath);

// ---- The file ----
// Each operation is given the list file's path (Module1.ListFilePath in the program). A missing list file
// reads as the file "No Lists" and is created by the first write; a file that exists but cannot be read
// (no permission, a folder in its place) is an error. Errors are complete sentences for a message box.

struct LinesResult {
    QStringList lines;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

struct CountResult {
    std::int16_t count = 0; // a count beyond the 16-bit range is held at 32767
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct PairsResult {
    WordPairs pairs;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct CheckResult {
    std::int16_t noListsYet = 0; // 1 when the file holds no list yet, else 0
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Every line of the file, in order; none for a missing or empty file.
LinesResult LoadFileIntoData(const QString& path);

enum class NameForm {
    All,    // the list chooser and the delete dialog: "No Lists" is shown as an entry
    ToEdit, // the list editor's chooser: a first "No Lists" is dropped
};
// The list names in file order (`lines` holds them).
LinesResult LoadListNames(const QString& path, NameForm form = NameForm::All);

// The pair count of the first list called `name`.
CountResult CountListWords(const QString& path, const QString& name);

// The pairs of the first list called `name`, for the list editor; its count is pairs.count().
PairsResult LoadListWords(const QString& path, const QString& name);

CheckResult CheckNoListsYet(const QString& path);

// The writers return an empty string on success, else what failed; the file is then unchanged. No writer
// ever leaves the file without a line.

// Removes the first list called `name` from `data` (the delete dialog's copy of the file, filled by
// LoadFileIntoData, and only when that read succeeded) and rewrites the file from it; the last deletion
// leaves "No Lists". On failure `data` is left as it was, so it stays in step with the file.
QString DeleteChosenList(const QString& path, QStringList& data, const QString& name);

// Appends a new list to the file. `newLines` are the new-list editor's rows: "<New List>" first when the
// file already held lists, then the name, then word and meaning lines. Rows without a name (none, or an
// empty one) write nothing and say so.
QString SaveNewList(const QString& path, const QStringList& newLines);

// The file step of the list editor's "Save and Quit": the list loaded as `loadedName` is replaced by the
// edited list under `currentName`, which then stands at the end of the file.
QString SaveEditedList(const QString& path, const QString& loadedName, const QString& currentName,
                       const QStringList& words, const QStringList& meanings);

// Copies the list file to its backup beside it. A missing or empty list file is refused, so that it never
// replaces a backup that holds lists.
QString BackupListFile(const QString& path);

struct RestoreResult {
    QString error;           // empty on success
    bool backupRead = false; // the backup was read whole, so a failure came from writing the list file
    bool ok() const { return error.isEmpty(); }
};

// Copies the backup over the list file. The backup is read whole before the list file is touched; a
// missing, unreadable or empty backup leaves the list file as it was.
RestoreResult RestoreListFile(const QString& path);

} // namespace ListFile
