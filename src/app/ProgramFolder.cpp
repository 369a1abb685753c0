/*
 * Builds paths inside the program folder held in Module1.ProgramPath, and reads and writes the
 * settings file kept there. When an exact folder or file name is missing, the name is looked up
 * again ignoring case, so paths follow the capitals that exist on disk.
 */
#include "app/ProgramFolder.h"

#include "state/Module1.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramFolder {

QString file(const QString& name) {
    return QDir(Module1.ProgramPath).filePath(name);
}

QString findWorksheetsFolder(const QString& programPath) {
    const QString wanted = QStringLiteral("worksheets");
    const QStringList folders =
        QDir(programPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // An exact match wins over one that differs only in case; otherwise the first case-insensitive
    // match in name order is taken.
    if (folders.contains(wanted))
        return wanted;
    for (const QString& name : folders)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

QString worksheetsPath() {
    const QString existing = findWorksheetsFolder(Module1.ProgramPath);
    // With no such folder the lower-case name is used, so the path still names the expected
    // folder.
    return file(existing.isEmpty() ? QStringLiteral("worksheets") : existing);
}

QString settingsFilePath() {
    return file(QStringLiteral("tvdata.dat"));
}

QString listFilePathFromSetting(const QString& line4, const QString& programPath) {
    const QString listFile = QStringLiteral("TheLists.dat");
    // Only the exact lower-case word is special; any other text, including "LISTPATH", is treated
    // as a folder path.
    if (line4 == QLatin1String("listpath"))
        return QDir(programPath).filePath(listFile);
    QString folder = line4;
    // One trailing separator is dropped so the join never doubles it, e.g. "C:\Lexibank\" gives
    // "C:\Lexibank/TheLists.dat".
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/') + listFile;
}

QString existingListFile(const QString& listFilePath) {
    const QFileInfo wanted(listFilePath);
    if (wanted.exists())
        return listFilePath;
    const QDir folder = wanted.dir();
    // Hidden and system files are searched too; with no match in any case the path is returned
    // unchanged.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : files)
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return listFilePath;
}

} // namespace ProgramFolder

LineFile::ReadResult LoadSettingsLines() {
    return LineFile::read(ProgramFolder::settingsFilePath());
}

QString SaveSettingsLines(const QStringList& lines) {
    return LineFile::write(ProgramFolder::settingsFilePath(), lines);
}
