/*
 * Reads a line file whole into lines decoded by Cp1252 and writes lines back encoded the same way,
 * each followed by CR LF, through WholeFile. Failures come back as sentences: in ReadResult::error
 * for read, as the returned string for write. read hands the bytes to splitLines.
 */
#include "platform/LineFile.h"

#include "platform/TextCodec.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace LineFile {

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(Cp1252::decode(bytes.mid(start, i - start)));
        // A CR directly followed by LF is one line end, so the LF is skipped: "a\r\nb" gives "a",
        // "b" rather than "a", "", "b".
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes the final line. A file that ends in a line end gets no
    // empty line after it.
    if (start < n)
        lines.append(Cp1252::decode(bytes.mid(start)));
    return lines;
}

ReadResult read(const QString& path) {
    ReadResult result;
    const QFileInfo info(path);
    // A folder gets its own message, naming only the folder, before any attempt to open it.
    if (info.isDir()) {
        result.error = QStringLiteral("%1 is a folder, not a file.").arg(QFileInfo(path).fileName());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll can stop early on a read error. Checking the file's error keeps a partial read from
    // being returned as ok.
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    result.ok = true;
    result.lines = splitLines(bytes);
    return result;
}

QString write(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Cp1252::encode(line);
        bytes += "\r\n";
    }
    const QString why = WholeFile::write(path, bytes);
    return why.isEmpty() ? QString() : QStringLiteral("%1 cannot be written: %2").arg(path, why);
}

} // namespace LineFile
