#include "lists/ListFile.h"

#include "platform/LineFile.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace ListFile {

// ---- The line list ----

QList<qsizetype> NameLines(const QStringList& lines) {
    QList<qsizetype> starts;
    if (lines.isEmpty())
        return starts;
    starts.append(0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i] != kSeparator)
            continue;
        starts.append(i + 1);
        ++i; // the name line, whatever it says, is not a separator
    }
    return starts;
}

namespace {

QString nameAt(const QStringList& lines, qsizetype index) {
    // A line past the end reads as empty; this covers a separator on the last line and a word
    // without a meaning.
    return index < lines.size() ? lines[index] : QString();
}

// Counts above 32767 are stored as 32767.
std::int16_t toCount(qsizetype n) {
    return static_cast<std::int16_t>(std::min<qsizetype>(n, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

QStringList ListNames(const QStringList& lines) {
    // A file with no lines gives only the kNoLists placeholder.
    if (lines.isEmpty())
        return {kNoLists};
    QStringList names;
    for (const qsizetype start : NameLines(lines))
        names.append(nameAt(lines, start));
    return names;
}

QStringList ListNamesToEdit(const QStringList& lines) {
    QStringList names = ListNames(lines);
    if (!names.isEmpty() && names.first() == kNoLists)
        names.removeFirst();
    return names;
}

// The first list with that name is returned; -1 when no list matches.
qsizetype FindList(const QStringList& lines, const QString& name) {
    for (const qsizetype start : NameLines(lines))
        if (nameAt(lines, start) == name)
            return start;
    return -1;
}

WordPairs ListPairs(const QStringList& lines, const QString& name) {
    WordPairs pairs;
    const qsizetype start = FindList(lines, name);
    if (start < 0)
        return pairs;
    // Steps two lines at a time from the line after the name and stops at the next separator; a
    // word on the final line gets an empty meaning. With start 4 in [A, w, m, SEP, B, x, y], this
    // gives the pair x, y.
    for (qsizetype i = start + 1; i < lines.size(); i += 2) {
        if (lines[i] == kSeparator)
            break;
        pairs.words.append(lines[i]);
        pairs.meanings.append(nameAt(lines, i + 1));
    }
    return pairs;
}

qsizetype CountPairs(const QStringList& lines, const QString& name) {
    return ListPairs(lines, name).count();
}

void CutListFromData(QStringList& data, const QString& name) {
    const qsizetype start = FindList(data, name);
    if (start < 0)
        return;
    // The name line goes even when it reads "<New List>"; then the lines up to the next separator.
    qsizetype end = std::min(start + 1, data.size());
    while (end < data.size() && data[end] != kSeparator)
        ++end;
    const qsizetype first = start > 0 ? start - 1 : start;
    data.remove(first, end - first);
}

void DropLeadingSeparators(QStringList& data) {
    qsizetype n = 0;
    // Empty lines are skipped as well, so the data starts at its first non-empty, non-separator
    // line.
    while (n < data.size() && (data[n].isEmpty() || data[n] == kSeparator))
        ++n;
    data.remove(0, n);
}

void CompleteLastList(QStringList& data) {
    if (data.isEmpty())
        return;
    // Where the last list's name stands decides, not the last line's text: a last list named "<New List>"
    // without pairs ends with that name, not with a separator.
    const qsizetype lastName = NameLines(data).last();
    if (lastName >= data.size())
        data.append(QString()); // a separator on the last line: the empty name it reads as
    else if ((data.size() - lastName - 1) % 2 != 0)
        data.append(QString()); // the empty meaning it reads as
}

QStringList AfterDelete(QStringList data, const QString& name) {
    CutListFromData(data, name);
    DropLeadingSeparators(data);
    if (data.isEmpty())
        data.append(kNoLists);
    return data;
}

QStringList AfterSaveNew(QStringList data, const QStringList& newLines) {
    DropLeadingSeparators(data);
    // Only a file that is nothing but "No Lists" is the placeholder; a list of that name with words stays.
    if (data.size() == 1 && data.first() == kNoLists)
        data.clear();
    // The last list is padded to whole pairs before the new block is joined on.
    CompleteLastList(data);
    QStringList block = newLines;
    if (data.isEmpty()) {
        if (!block.isEmpty() && block.first() == kSeparator)
            block.removeFirst();
    } else if (block.isEmpty() || block.first() != kSeparator) {
        // Without its separator the new list would run on as words of the last list.
        block.prepend(kSeparator);
    }
    data += block;
    DropLeadingSeparators(data);
    return data;
}

QStringList AfterSaveEdited(QStringList data, const QString& loadedName, const QString& currentName,
                            const QStringList& words, const QStringList& meanings) {
    CutListFromData(data, loadedName);
    DropLeadingSeparators(data); // so line 1 is a name again before the last list is looked at
    CompleteLastList(data);
    // The edited list always goes to the end of the file under currentName; a meaning missing from
    // meanings is written as an empty line.
    data.append(kSeparator);
    data.append(currentName);
    for (qsizetype i = 0; i < words.size(); ++i) {
        data.append(words[i]);
        data.append(meanings.value(i));
    }
    DropLeadingSeparators(data);
    return data;
}

bool NoListsYet(const QStringList& lines) {
    // An empty first line also counts as no lists.
    return lines.isEmpty() || lines.first().isEmpty() || lines.first() == kNoLists;
}

QString BackupPath(const QString& listFilePath) {
    // Replaces the last three characters with "bak", so vocab.txt becomes vocab.bak; a path
    // shorter than three characters becomes just "bak".
    return listFilePath.left(std::max<qsizetype>(0, listFilePath.size() - 3)) + QStringLiteral("bak");
}

// ---- The file ----

namespace {

QString readFailed(const QString& detail) {
    return QStringLiteral("The vocabulary lists could not be read from the list file.\n%1").arg(detail);
}

QString writeFailed(const QString& detail) {
    return QStringLiteral("The list file could not be saved, so it was left as it was.\n%1").arg(detail);
}

// A missing file has no lines; one that exists but cannot be read is an error.
LinesResult readLines(const QString& path) {
    LinesResult result;
    if (!QFileInfo::exists(path))
        return result;
    LineFile::ReadResult read = LineFile::read(path);
    if (!read.ok)
        result.error = readFailed(read.error);
    else
        result.lines = std::move(read.lines);
    return result;
}

QString writeLines(const QString& path, const QStringList& lines) {
    // The list file is never left without a line; a file without lists says "No Lists".
    if (lines.isEmpty())
        return writeFailed(QStringLiteral("There was not a single line to write."));
    const QString error = LineFile::write(path, lines);
    return error.isEmpty() ? QString() : writeFailed(error);
}

} // namespace

LinesResult LoadFileIntoData(const QString& path) {
    return readLines(path);
}

LinesResult LoadListNames(const QString& path, NameForm form) {
    LinesResult result = readLines(path);
    // Names are built only from lines read without error; on an error, lines stays empty and error
    // holds the message.
    if (result.ok())
        result.lines = form == NameForm::ToEdit ? ListNamesToEdit(result.lines) : ListNames(result.lines);
    return result;
}

CountResult CountListWords(const QString& path, const QString& name) {
    const LinesResult read = readLines(path);
    CountResult result;
    result.error = read.error;
    if (read.ok())
        result.count = toCount(CountPairs(read.lines, name));
    return result;
}

PairsResult LoadListWords(const QString& path, const QString& name) {
    const LinesResult read = readLines(path);
    PairsResult result;
    result.error = read.error;
    if (read.ok())
        result.pairs = ListPairs(read.lines, name);
    return result;
}

CheckResult CheckNoListsYet(const QString& path) {
    const LinesResult read = readLines(path);
    CheckResult result;
    result.error = read.error;
    if (read.ok())
        result.noListsYet = NoListsYet(read.lines) ? 1 : 0;
    return result;
}

QString DeleteChosenList(const QString& path, QStringList& data, const QString& name) {
    // The new lines are built from the window's copy rather than re-read from the file. The copy
    // is replaced only after a successful write, so after a failed write data still holds what it
    // held before.
    const QStringList after = AfterDelete(data, name);
    const QString error = writeLines(path, after);
    if (error.isEmpty())
        data = after;
    return error;
}

QString SaveNewList(const QString& path, const QStringList& newLines) {
    const qsizetype nameRow = !newLines.isEmpty() && newLines.first() == kSeparator ? 1 : 0;
    if (nameRow >= newLines.size() || newLines[nameRow].isEmpty())
        return QStringLiteral("The new list has no name, so it was not saved and the list file was left as "
                              "it was.");
    const LinesResult read = readLines(path);
    if (!read.ok())
        return read.error;
    return writeLines(path, AfterSaveNew(read.lines, newLines));
}

QString SaveEditedList(const QString& path, const QString& loadedName, const QString& currentName,
                       const QStringList& words, const QStringList& meanings) {
    const LinesResult read = readLines(path);
    if (!read.ok())
        return read.error;
    // The file is read again here, so lists changed since the editor loaded are kept; only the
    // list under loadedName is replaced.
    return writeLines(path, AfterSaveEdited(read.lines, loadedName, currentName, words, meanings));
}

QString BackupListFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return QStringLiteral("There is no list file at %1 yet, so no backup was made.").arg(path);
    const LineFile::ReadResult read = LineFile::read(path);
    if (!read.ok)
        return readFailed(read.error);
    // An empty file is not copied, so an existing backup is not replaced with nothing.
    if (read.lines.isEmpty())
        return QStringLiteral("The list file %1 is empty, so no backup was made and the earlier backup was "
                              "kept.")
            .arg(path);
    const QString error = LineFile::write(BackupPath(path), read.lines);
    if (!error.isEmpty())
        return QStringLiteral("The backup could not be saved.\n%1").arg(error);
    return {};
}

RestoreResult RestoreListFile(const QString& path) {
    const QString backup = BackupPath(path);
    if (!QFileInfo::exists(backup))
        return {QStringLiteral("There is no backup file at %1.").arg(backup)};
    const LineFile::ReadResult read = LineFile::read(backup);
    if (!read.ok)
        return {QStringLiteral("The backup file could not be read.\n%1").arg(read.error)};
    if (read.lines.isEmpty())
        return {QStringLiteral("The backup file %1 is empty, so the lists were not restored.").arg(backup)};
    // The second value is true once the backup was read, even if writing it to the list file then
    // fails; any write error is in the first value.
    return {writeLines(path, read.lines), true};
}

} // namespace ListFile
