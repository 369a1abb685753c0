#pragma once

#include <QString>

// Choosing a program to start, such as the word processor: where the file chooser starts, what its filter
// offers, and whether a chosen file can be started at all.
namespace Programs {

// The system's folder of programs.
QString startFolder();
// A file-dialog filter that names programs.
QString chooserFilter();
// A file (not a folder) that the system can start.
bool isProgramFile(const QString& path);

} // namespace Programs
