#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Choosing a program to start, such as the word processor: where the file chooser starts, what its filter
// offers, whether a chosen file can be started at all, and starting it.
namespace Programs {

// The system's folder of programs.
QString startFolder();
// A file-dialog filter that names programs.
QString chooserFilter();
// A file (not a folder) that the system can start.
bool isProgramFile(const QString& path);

// Starts `program` on its own, each of `arguments` handed over as one argument (no shell reads them); false
// when it could not be started.
bool start(const QString& program, const QStringList& arguments);

// For tests: every start is told to `observer` before it happens, so a test knows at once whether a program
// was started, without waiting for the program to show itself. An empty observer ends the watch.
using StartObserver = std::function<void(const QString& program, const QStringList& arguments)>;
void observeStartsForTesting(StartObserver observer);

} // namespace Programs
