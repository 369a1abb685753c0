#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

QString write(const QString& path, const QByteArray& bytes) {
    // A file the teacher made read-only stays as it is, although the folder would let us replace it.
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return QStringLiteral("it is read-only or not a plain file");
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
