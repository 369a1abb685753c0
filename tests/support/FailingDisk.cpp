/*
 * Makes file writes fail for real in tests. FileSizeLimit lowers the process's soft RLIMIT_FSIZE
 * and ignores SIGXFSZ. SmallDisk mounts a tmpfs of a given size over a folder; it can fill that
 * disk until only a chosen amount stays free, or remount it read-only. Both undo what they changed
 * when destroyed. SmallDisk keeps its filler in a folder of its own, so freeRoom takes it away
 * without touching files a test wrote.
 */
#include "FailingDisk.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0)
        return;
    // The signal is ignored before the limit is lowered, so a write past the limit can never end
    // the process. Only the soft limit changes; the hard limit stays as it was.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &previousAction_) != 0)
        return;
    rlimit limited = previous_;
    limited.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        // Puts the old handler back so a failed constructor leaves nothing changed; holds_ stays
        // false, and lift then does nothing.
        sigaction(SIGXFSZ, &previousAction_, nullptr);
        return;
    }
    holds_ = true;
}

void FileSizeLimit::lift() {
    if (!holds_)
        return;
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
    holds_ = false;
}

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : folder_(QDir(folder).absolutePath()) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
    // A current directory in the folder still names the folder below the disk until it is entered again.
    if (QDir::current().absolutePath() == folder_)
        QDir::setCurrent(folder_);
}

SmallDisk::~SmallDisk() {
    if (!mounted_)
        return;
    // Leaves the folder before unmounting, since a current directory on the tmpfs keeps it busy. A
    // lazy detach is the fallback when the plain unmount still fails.
    const bool inside = QDir::current().absolutePath() == folder_;
    if (inside)
        QDir::setCurrent(QDir::rootPath());
    const QByteArray path = QFile::encodeName(folder_);
    if (::umount2(path.constData(), 0) != 0)
        ::umount2(path.constData(), MNT_DETACH);
    if (inside)
        QDir::setCurrent(folder_);
}

bool SmallDisk::makeReadOnly() {
    return mounted_ && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs",
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

qint64 SmallDisk::room() const {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder_).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

bool SmallDisk::leaveRoom(qint64 bytes) {
    if (!mounted_)
        return false;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    // Rounds down to whole pages: with 4096-byte pages, bytes 10000 gives wanted 8192.
    const qint64 wanted = bytes / page * page;
    QDir(folder_).mkdir(kFillerFolder);
    // The file is named after the current room and opened with O_EXCL, so each call makes a new
    // filler file and never reuses one.
    const QString filler = QDir(folder_).filePath(QStringLiteral("%1/%2").arg(kFillerFolder).arg(room()));
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    // Written, not sparse: only pages that hold data take room on a tmpfs.
    const QByteArray zeros(int(page), '\0');
    qint64 left = room() - wanted;
    while (left > 0) {
        const ssize_t n = ::write(fd, zeros.constData(), size_t(std::min(left, page)));
        if (n <= 0)
            break;
        left -= n;
    }
    ::close(fd);
    return room() == wanted;
}

void SmallDisk::freeRoom() {
    QDir(QDir(folder_).filePath(kFillerFolder)).removeRecursively();
}
