#include "activities/RiddleFile.h"

#include "platform/LineFile.h"

#include <QDir>
#include <QFileInfo>

namespace RiddleFile {

Riddles pairsFromLines(const QStringList& lines) {
    Riddles result;
    const qsizetype pairs = lines.size() / 2;
    result.riddles.reserve(pairs);
    result.answers.reserve(pairs);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        result.riddles.append(lines[i]);
        result.answers.append(lines[i + 1]);
    }
    return result;
}

LoadResult LoadRiddles(const QString& path) {
    LoadResult result;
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
    result.riddles = pairsFromLines(read.lines);
    return result;
}

QString path() {
    return QDir::current().filePath(kFileName);
}

} // namespace RiddleFile
