#pragma once

#include <QList>
#include <QString>
#include <optional>

// The "drives" a teacher can look for files on: the home folder, the root of the file system, then every
// other mounted volume (a USB stick, a second disk, a network share), each as the folder it starts at.
namespace Volumes {

struct Drive {
    QString label; // what the drive list shows
    QString root;  // absolute, clean path
};

QList<Drive> drives();
// Tests give their own drives; nullopt goes back to the mounted volumes.
void setDrivesForTesting(std::optional<QList<Drive>> drives);

// The index of the drive `folder` lies on: the one whose root is the longest leading part of it; -1 for
// none.
int driveOf(const QList<Drive>& drives, const QString& folder);

// Whether the folder's entries can be read (its permissions, a volume that is gone or not ready): tried
// for real, not guessed from the permission bits.
bool canList(const QString& folder);

} // namespace Volumes
