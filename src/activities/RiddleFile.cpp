/*
 * Reads the riddle file and pairs its lines into riddles and answers, turning each kind of failure
 * into the text of a notice rather than an error. LoadRiddles checks, in turn, that the file
 * exists, that it can be read, and that its lines pair up. It stops at the first problem and
 * leaves the riddles empty.
 */
#include "activities/RiddleFile.h"

#include "platform/LineFile.h"

#include <QDir>
#include <QFileInfo>

namespace RiddleFile {

std::optional<Riddles> pairsFromLines(const QStringList& lines) {
    QStringList filled;
    filled.reserve(lines.size());
    // Trimming is only the test: kept lines go in as read, with any leading or trailing blanks.
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            filled.append(line);
    if (filled.size() % 2 != 0)
        return std::nullopt;
    Riddles result;
    result.riddles.reserve(filled.size() / 2);
    result.answers.reserve(filled.size() / 2);
    for (qsizetype i = 0; i < filled.size(); i += 2) {
        result.riddles.append(filled[i]);
        result.answers.append(filled[i + 1]);
    }
    return result;
}

LoadResult LoadRiddles(const QString& path) {
    LoadResult result;
    // Checked before reading, so a missing file gets its own notice rather than the reader's error
    // text.
    if (!QFileInfo::exists(path)) {
        result.problem = QStringLiteral("The riddle file %1 is missing from the program folder, so there are "
                                        "no riddles to choose from. You can still type riddles of your own.")
                             .arg(kFileName);
        return result;
    }
    const LineFile::ReadResult read = LineFile::read(path);
    if (!read.ok) {
        result.problem =
            QStringLiteral("The riddle file could not be read, so there are no riddles to choose "
                           "from. You can still type riddles of your own. (%1)")
                .arg(read.error);
        return result;
    }
    std::optional<Riddles> pairs = pairsFromLines(read.lines);
    if (!pairs) {
        result.problem = QStringLiteral("The riddle file %1 has a riddle without its answer (or an answer "
                                        "without its riddle), so its riddles cannot be matched with their "
                                        "answers and there are no riddles to choose from. You can still "
                                        "type riddles of your own.")
                             .arg(kFileName);
        return result;
    }
    result.riddles = std::move(*pairs);
    return result;
}

QString path() {
    // Resolved against the process's current working directory at the moment of the call.
    return QDir::current().filePath(kFileName);
}

} // namespace RiddleFile
