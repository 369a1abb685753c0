#pragma once

#include <QByteArray>
#include <QString>

// The one way a whole file is rewritten (settings, list file and its backup, worksheets): the bytes go to a
// sibling temporary file that replaces the old one only once every byte is on disk, so a failure at any
// point leaves the old file exactly as it was and no temporary file behind.
namespace WholeFile {

// An empty string on success, else why it failed ("No space left on device").
QString write(const QString& path, const QByteArray& bytes);

} // namespace WholeFile
