/*
 * Creates a temporary folder, keeps it as the current directory while the object lives, and reads
 * and writes files in it by names relative to it.
 */
#include "TestProgramFolder.h"

#include "platform/LineFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The previous directory is read in the initializer, before the body switches away from it.
TestProgramFolder::TestProgramFolder() : previous_(QDir::currentPath()) {
    Q_ASSERT(dir_.isValid());
    QDir::setCurrent(dir_.path());
}

TestProgramFolder::~TestProgramFolder() {
    // Runs before the members are destroyed, so the process leaves the folder before dir_ removes
    // it.
    QDir::setCurrent(previous_);
}

QString TestProgramFolder::filePath(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

void TestProgramFolder::writeLines(const QString& name, const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    writeBytes(name, bytes);
}

void TestProgramFolder::writeBytes(const QString& name, const QByteArray& bytes) const {
    const QString target = filePath(name);
    // Creates any missing subfolders, so a name that includes a subfolder can be written.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    // Truncate replaces whatever an earlier write left; failing to open ends the whole test run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(target));
    file.write(bytes);
}

QByteArray TestProgramFolder::readBytes(const QString& name) const {
    QFile file(filePath(name));
    // A missing or unreadable file reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList TestProgramFolder::readLines(const QString& name) const {
    return LineFile::splitLines(readBytes(name));
}

void TestProgramFolder::writeSettings(const QString& quickWord, const QString& listFolder) const {
    writeLines(QStringLiteral("tvdata.dat"),
               {QStringLiteral("Tavrelo settings"), QStringLiteral("Version 2.3"), quickWord, listFolder});
}

void TestProgramFolder::copyShipped(const QString& name) const {
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(filePath(name));
    QFile::copy(QStringLiteral(TAVRELO_SOURCE_DIR "/data/") + name, filePath(name));
}
