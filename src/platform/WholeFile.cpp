#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace {

// Why the file at `path` must not be replaced, or nothing when it may be (or is not there yet). A file the
// teacher made read-only stays as it is, although the folder would let us replace it.
QString refusal(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.isFile())
        return QStringLiteral("it is not a plain file");
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    if (errno == EROFS)
        return QStringLiteral("the disk it is on is read-only");
    return QStringLiteral("it is read-only");
}

} // namespace

namespace WholeFile {

QString write(const QString& path, const QByteArray& bytes) {
    if (const QString why = refusal(path); !why.isEmpty())
        return why;
    QSaveFile file(path);
    // Unbuffered, every write reaches the file at once, and the one that fails says why ("No space left on
    // device"); a buffered write that stops part-way is reported without a reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    auto failed = [&file] {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    };
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed();
        done += written;
    }
    // commit() alone is not to be trusted: it reports success when data still buffered never reached a full
    // disk, and then puts the short file in the old one's place.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failed();
    // commit() syncs the file to disk before it renames it over the old one.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace WholeFile
