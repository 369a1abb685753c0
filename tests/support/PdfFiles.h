#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What poppler's tools tell about a PDF: its pages, its text line by line, its pictures.
namespace PdfFiles {

// Whether pdfinfo, pdftotext and pdfimages (poppler-utils) are installed.
bool available();

int pageCount(const QString& pdf);
// The size of the first page in points.
QSizeF pageSize(const QString& pdf);
// The text of every page as laid out, one entry a line, blanks runs made one, empty lines left out.
QStringList lines(const QString& pdf);
// The pictures drawn on the pages.
int pictureCount(const QString& pdf);

// A word printed on a page, and the box it takes there in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};
// The words of the first page, in reading order.
QList<Word> words(const QString& pdf);

} // namespace PdfFiles
