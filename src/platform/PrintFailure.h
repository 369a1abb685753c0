#pragma once

#include <QString>

class QPageRanges;
class QPrinter;

// Whether `printer` prints into a PDF file ("Print to File (PDF)") rather than on a printer.
bool PrintsToPdfFile(const QPrinter& printer);

// Why a print that failed on `printer` failed, as a sentence for a message box: no printer set up, a printer
// that could not be opened or reported an error, a print that was cancelled.
QString PrintFailureReason(const QPrinter& printer);

// Why the PDF file `path` could not be written, as a sentence for a message box: a missing folder, else `why`
// as the writer gave it ("No space left on device", "it is a folder").
QString PdfFileFailureReason(const QString& path, const QString& why);

// Why nothing was printed when every page of `range` lies past `lastPage`, the document's last page, as a
// sentence for a message box.
QString PageRangeFailureReason(const QPageRanges& range, int lastPage);
