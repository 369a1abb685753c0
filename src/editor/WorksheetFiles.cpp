/*
 * Turns a worksheet's name into file names and paths in the worksheets folder: worksheetPath and
 * answerKeyPath add ".rtf", and nameOf strips it again. An answer key's name is the worksheet's
 * name with "(Answer Key)" appended.
 */
#include "editor/WorksheetFiles.h"

#include "app/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace WorksheetFiles {

QString nameProblem(const QString& name) {
    bool bad = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            bad = true;
    if (!bad)
        return {};
    // An empty result means the name passes; in the message, control characters are shown as "?".
    return QStringLiteral(
               "\"%1\" cannot be used as the name of a file. A name must not be \".\" or \"..\", and "
               "it must not contain \"\\\", \"/\" or control characters.")
        .arg(QString(name).replace(QRegularExpression(QStringLiteral("\\p{Cc}")), QStringLiteral("?")));
}

QString pathOf(const QString& fileName) {
    return QDir::toNativeSeparators(QDir(ProgramFolder::worksheetsPath()).filePath(fileName));
}

QString worksheetPath(const QString& name) {
    return pathOf(name + QStringLiteral(".rtf"));
}

QString answerKeyPath(const QString& name) {
    return pathOf(answerKeyName(name) + QStringLiteral(".rtf"));
}

QString nameOf(const QString& fileName) {
    const QLatin1String extension(".rtf");
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName.chopped(extension.size()) : fileName;
}

QString answerKeyName(const QString& name) {
    return name + QStringLiteral("(Answer Key)");
}

QString answerKeyBeside(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    if (extension.isEmpty())
        return answerKeyName(path);
    // Example: "out/Spelling.pdf" becomes "out/Spelling(Answer Key).pdf"; a path with no suffix
    // just gets the key's name appended.
    return answerKeyName(path.chopped(extension.size() + 1)) + QLatin1Char('.') + extension;
}

} // namespace WorksheetFiles
