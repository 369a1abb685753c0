#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What poppler's tools tell about a PDF: its pages, its text line by line, its pictures.
namespace PdfFiles {

// Whether pdfinfo, pdftotext and pdfimages (poppler-utils) are installed.
bool available();

// The title the file gives in its document information, as pdfinfo shows it.
QString title(const QString& pdf);
int pageCount(const QString& pdf);
// The size of the first page in points.
QSizeF pageSize(const QString& pdf);
// The text of every page as laid out, one entry a line, blanks runs made one, empty lines left out.
QStringList lines(const QString& pdf);
// The text of each page in order, its blank runs and line ends made one blank.
QStringList pageTexts(const QString& pdf);
// A picture drawn on a page, as pdfimages lists it.
struct Picture {
    int page = 0;
    QSize pixels;
    QString encoding; // "image" (lossless), "jpeg", ...
    double xPpi = 0;  // its pixels to the inch as it stands on the page
    double yPpi = 0;
    // The size at which it stands on the page, in points.
    QSizeF shownPoints() const {
        return xPpi > 0 && yPpi > 0 ? QSizeF(pixels.width() * 72 / xPpi, pixels.height() * 72 / yPpi)
                                    : QSizeF();
    }
};
QList<Picture> pictures(const QString& pdf);
int pictureCount(const QString& pdf);

// A word printed on a page, and the box it takes there in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};
// The words of the first page, in reading order.
QList<Word> words(const QString& pdf);

// A run of text that a page of a PDF writes, and the height of its baseline in points from the page's top,
// wherever it stands: also off the page or hidden under a clip, where a reader's text search and copy still
// find it (Ghostscript reads them all; pdftotext leaves out what lies off the page).
struct TextRun {
    int page = 0; // from 1
    QString text; // its blank runs made one blank
    double baseline = 0;
};
// Whether Ghostscript is installed.
bool canReadAllText();
QList<TextRun> textRuns(const QString& pdf);

// The pages of a PDF as pdftoppm draws them, `dpi` pixels to the inch.
QList<QImage> pageImages(const QString& pdf, int dpi);

} // namespace PdfFiles
