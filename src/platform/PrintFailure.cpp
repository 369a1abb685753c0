/*
 * Turns a printer's state, a failed PDF file write or a page range past the document's end into
 * one sentence for a message box. The functions share no state and read only their arguments;
 * callers pick the one that matches how the print failed. PrintsToPdfFile tells a named PDF file
 * apart from a real printer.
 */
#include "platform/PrintFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QPrinter>

bool PrintsToPdfFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString PrintFailureReason(const QPrinter& printer) {
    // Cancelling is checked first, so a cancelled print is reported as cancelled even when no
    // printer is set up.
    if (printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The printing was cancelled.");
    // With no printer set up, the printer falls back to a PDF file without a name.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return QStringLiteral("No printer is set up on this computer. To print to a file instead, choose "
                              "\"Print to File (PDF)\" in the print dialog.");
    // Reached only for a named printer that does not print to PDF.
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reported an error.").arg(printer.printerName());
    return QStringLiteral("The printer \"%1\" could not be used.").arg(printer.printerName());
}

QString PdfFileFailureReason(const QString& path, const QString& why) {
    const QFileInfo info(path);
    QString problem = why;
    // A missing folder replaces `why` in the sentence; the path is shown with the platform's
    // separators.
    if (!info.absoluteDir().exists())
        problem = QStringLiteral("the folder \"%1\" does not exist")
                      .arg(QDir::toNativeSeparators(info.absolutePath()));
    return QStringLiteral("The file \"%1\" cannot be written: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

QString PageRangeFailureReason(const QPageRanges& range, int lastPage) {
    QStringList parts;
    for (const QPageRanges::Range& part : range.toRangeList())
        parts << (part.from == part.to ? QString::number(part.from)
                                       : QStringLiteral("%1 to %2").arg(part.from).arg(part.to));
    if (parts.isEmpty())
        return QStringLiteral("It has no page to print.");
    // One page when the range starts and ends on the same page, e.g. range 7 gives "page 7 was
    // chosen", while 5-6,9 gives "pages 5 to 6 and 9 were chosen".
    const bool onePage = range.firstPage() == range.lastPage();
    // The last part is joined with "and", the others with commas: parts "1", "3", "5" become "1, 3
    // and 5".
    QString pages = parts.takeLast();
    if (!parts.isEmpty())
        pages = parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + pages;
    return onePage ? QStringLiteral("Its last page is page %1, but page %2 was chosen in the print dialog.")
                         .arg(lastPage)
                         .arg(pages)
                   : QStringLiteral("Its last page is page %1, but pages %2 were chosen in the print dialog.")
                         .arg(lastPage)
                         .arg(pages);
}
