#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder that is the current directory while it lives: settings, list file and
// pictures as a test writes them.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const;

    // Lines in the program's encoding, each ended with CR LF.
    void writeLines(const QString& name, const QStringList& lines) const;
    void writeBytes(const QString& name, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& name) const;
    QStringList readLines(const QString& name) const;

    // A settings file of four lines: two of our own, the QuickWord setting and the list folder.
    void writeSettings(const QString& quickWord = QStringLiteral("*****"),
                       const QString& listFolder = QStringLiteral("listpath")) const;
    // Copies a file of the shipped program folder (data/).
    void copyShipped(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
