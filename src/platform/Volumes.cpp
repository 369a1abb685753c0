/*
 * Builds the list of drives for choosing files and finds which drive holds a folder. drives puts
 * the home folder first, then / unless home is /. After those comes each valid mounted volume that
 * is not a system volume and whose clean root is not already listed. A list set by a test replaces
 * all of this.
 */
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <dirent.h>

namespace Volumes {

namespace {

std::optional<QList<Drive>>& testDrives() {
    static std::optional<QList<Drive>> drives;
    return drives;
}

// Volumes of the system's own workings, which hold no pictures of a teacher's.
bool isSystemVolume(const QStorageInfo& volume) {
    const QString root = volume.rootPath();
    // Each prefix itself, and anything under it, counts as a system volume, except roots under
    // /run/media/, which are kept.
    for (const char* prefix : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"}) {
        const QString p = QString::fromLatin1(prefix);
        if (root == p || root.startsWith(p + QLatin1Char('/')))
            return !root.startsWith(QStringLiteral("/run/media/"));
    }
    return volume.fileSystemType() == "squashfs" || volume.fileSystemType() == "tmpfs" ||
           volume.fileSystemType() == "devtmpfs" || volume.fileSystemType() == "overlay";
}

// The separator check keeps /home/ab from counting as under /home/a. The root / would need a
// doubled separator under that check, so it gets its own case.
bool isUnder(const QString& folder, const QString& root) {
    if (root == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

} // namespace

QList<Drive> drives() {
    if (testDrives())
        return *testDrives();
    const QString home = QDir::cleanPath(QDir::homePath());
    QList<Drive> list{{home + QStringLiteral(" [Home]"), home}};
    if (home != QLatin1String("/"))
        list.append({QStringLiteral("/"), QStringLiteral("/")});
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || isSystemVolume(volume))
            continue;
        const QString root = QDir::cleanPath(volume.rootPath());
        bool known = false;
        for (const Drive& drive : list)
            known = known || drive.root == root;
        if (known)
            continue;
        const QString name = volume.displayName();
        // The volume's name is added in brackets only when it says more than the root, as in
        // "/mnt/usb [Stick]".
        list.append({name.isEmpty() || name == root ? root : root + QStringLiteral(" [") + name + ']', root});
    }
    return list;
}

void setDrivesForTesting(std::optional<QList<Drive>> drives) {
    testDrives() = std::move(drives);
}

int driveOf(const QList<Drive>& drives, const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    int best = -1;
    // The longest matching root wins: with / and /home/u listed, /home/u/pics gives the index of
    // /home/u.
    for (int i = 0; i < drives.size(); ++i)
        if (isUnder(clean, drives[i].root) && (best < 0 || drives[i].root.size() > drives[best].root.size()))
            best = i;
    return best;
}

bool canList(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

} // namespace Volumes
