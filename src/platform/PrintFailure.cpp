#include "platform/PrintFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace {

// Asks the file system why `path` cannot be written, without leaving a file behind.
QString fileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.absoluteDir().exists())
        return QStringLiteral("the folder \"%1\" does not exist")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    const bool existed = info.exists();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    file.close();
    if (!existed)
        file.remove();
    return QStringLiteral("it could not be written");
}

} // namespace

QString PrintFailureReason(const QPrinter& printer) {
    if (printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The printing was cancelled.");
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // With no printer set up, the printer falls back to a PDF file without a name.
        if (printer.outputFileName().isEmpty())
            return QStringLiteral("No printer is set up on this computer. To print to a file instead, choose "
                                  "\"Print to File (PDF)\" in the print dialog.");
        return QStringLiteral("The file \"%1\" cannot be written: %2.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()), fileProblem(printer.outputFileName()));
    }
    if (printer.printerName().isEmpty())
        return QStringLiteral("No printer is set up on this computer. To print to a file instead, choose "
                              "\"Print to File (PDF)\" in the print dialog.");
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reported an error.").arg(printer.printerName());
    return QStringLiteral("The printer \"%1\" could not be used.").arg(printer.printerName());
}
