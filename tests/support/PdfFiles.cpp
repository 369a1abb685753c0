#include "PdfFiles.h"

#include "Waits.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace PdfFiles {

namespace {

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString info(const QString& pdf, const QString& field) {
    const QRegularExpression line("^" + field + ":[ \\t]*(.*)$", QRegularExpression::MultilineOption);
    return line.match(output("pdfinfo", {pdf})).captured(1).trimmed();
}

} // namespace

bool available() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

QString title(const QString& pdf) {
    return info(pdf, "Title");
}

int pageCount(const QString& pdf) {
    return info(pdf, "Pages").toInt();
}

QSizeF pageSize(const QString& pdf) {
    const QRegularExpressionMatch size =
        QRegularExpression("^([0-9.]+) x ([0-9.]+) pts").match(info(pdf, "Page size"));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

QStringList lines(const QString& pdf) {
    QStringList result;
    for (QString line : output("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        line = line.remove('\f').simplified();
        if (!line.isEmpty())
            result << line;
    }
    return result;
}

QStringList pageTexts(const QString& pdf) {
    // pdftotext ends every page with a form feed.
    QStringList pages = output("pdftotext", {"-layout", pdf, "-"}).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QList<Picture> pictures(const QString& pdf) {
    // Two heading lines, then one line a picture: page num type width height color comp bpc enc interp
    // object ID x-ppi y-ppi size ratio.
    QList<Picture> found;
    const QStringList lines = output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(' ');
        if (fields.size() < 14)
            continue;
        Picture picture;
        picture.page = fields[0].toInt();
        picture.pixels = QSize(fields[3].toInt(), fields[4].toInt());
        picture.encoding = fields[8];
        picture.xPpi = fields[12].toDouble();
        picture.yPpi = fields[13].toDouble();
        found << picture;
    }
    return found;
}

int pictureCount(const QString& pdf) {
    return int(pictures(pdf).size());
}

QList<Word> words(const QString& pdf) {
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    QList<Word> result;
    const QString page = output("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        result.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return result;
}

} // namespace PdfFiles
