#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Sequential line files (settings, lists, riddles): read whole, line by line, and rewritten whole.
namespace LineFile {

// A line ends at CR LF, LF or CR; a missing end on the last line is fine. An empty file has no lines.
QStringList splitLines(const QByteArray& bytes);

struct ReadResult {
    bool ok = false;
    QStringList lines;
    QString error; // set when !ok
};

ReadResult read(const QString& path);

// Rewrites `path` whole (WholeFile) with every line followed by CR LF; a failure leaves the old file exactly
// as it was. Returns an empty string on success, else a sentence saying what failed.
QString write(const QString& path, const QStringList& lines);

} // namespace LineFile
