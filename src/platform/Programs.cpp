/*
 * Starts programs detached, first telling any observer a test has set. It also gives, per
 * platform, where the program chooser opens, its filter, and whether a chosen file is a program.
 */
#include "platform/Programs.h"

#include <QFileInfo>
#include <QProcess>

namespace {
Programs::StartObserver gObserver;
}

namespace Programs {

bool start(const QString& program, const QStringList& arguments) {
    // The observer hears every attempt, including one that then fails to start.
    if (gObserver)
        gObserver(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void observeStartsForTesting(StartObserver observer) {
    gObserver = std::move(observer);
}

#ifdef Q_OS_WIN
QString startFolder() {
    return QStringLiteral("c:\\");
}
QString chooserFilter() {
    return QStringLiteral("Programs (*.exe)");
}
bool isProgramFile(const QString& path) {
    const QFileInfo info(path);
    // The suffix is compared without regard to case, so "APP.EXE" counts as a program.
    return info.isFile() && info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
}
#else
QString startFolder() {
    return QStringLiteral("/usr/bin");
}
// Programs here carry no suffix; the chooser shows every file and the choice is checked afterwards.
QString chooserFilter() {
    return QStringLiteral("Programs (*)");
}
bool isProgramFile(const QString& path) {
    const QFileInfo info(path);
    // Any file the platform reports as executable counts, whatever its name.
    return info.isFile() && info.isExecutable();
}
#endif

} // namespace Programs
