/*
 * Reads facts about a PDF through command-line tools: metadata from pdfinfo, text from pdftotext,
 * embedded pictures from pdfimages, page renders from pdftoppm, and text runs with their baselines
 * from Ghostscript's txtwrite device. Each function starts its tool, waits up to Waits::kDeadline,
 * and parses the standard output with regular expressions. A tool that fails or is missing shows
 * only as empty output, so callers check available() or canReadAllText() first.
 */
#include "PdfFiles.h"

#include "Waits.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace PdfFiles {

namespace {

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The exit status and standard error are not read; a tool that fails or is missing yields an
    // empty string.
    process.waitForFinished(Waits::kDeadline);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString info(const QString& pdf, const QString& field) {
    // `field` goes into the pattern as it is and is matched at the start of any line of pdfinfo's
    // output. A missing field gives an empty string, so pageCount then gives 0.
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
        // Removes form feeds and collapses blanks, so lines compare regardless of layout spacing;
        // lines left empty are dropped.
        line = line.remove('\f').simplified();
        if (!line.isEmpty())
            result << line;
    }
    return result;
}

QStringList pageTexts(const QString& pdf) {
    // pdftotext ends every page with a form feed.
    QStringList pages = output("pdftotext", {"-layout", pdf, "-"}).split('\f');
    // Drops the piece after the last form feed. When there is no output, the list is [""] and
    // becomes empty.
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
    // Starts at 2 to skip the two heading lines. Rows with fewer than 14 fields are skipped, so
    // indices 12 and 13 always exist.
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
    // Reads only page 1, in pdftotext's bounding-box HTML; each box runs from xMin,yMin to
    // xMax,yMax.
    const QString page = output("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        // &amp; is unescaped last, so "&amp;lt;" becomes "&lt;" and not "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        result.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return result;
}

bool canReadAllText() {
    return !QStandardPaths::findExecutable("gs").isEmpty();
}

QList<TextRun> textRuns(const QString& pdf) {
    // Pages, and in them spans of characters with their box, its top and bottom both on the baseline:
    // <page> ... <span bbox="x0 y0 x1 y1" ...> <char bbox="..." c="A"/> ... </span>
    static const QRegularExpression span(
        "<span bbox=\"-?[0-9]+ (-?[0-9]+) -?[0-9]+ -?[0-9]+\"[^>]*>(.*?)</span>",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression character("<char [^>]*c=\"([^\"]*)\"");
    static const QRegularExpression code("&#x([0-9a-fA-F]+);");
    const QStringList pages = output("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite",
                                            "-dTextFormat=1", "-sOutputFile=-", pdf})
                                  .split("<page>");
    QList<TextRun> runs;
    // Piece 0 is whatever comes before the first <page>, so pages count from 1, and that number is
    // the run's page number.
    for (qsizetype page = 1; page < pages.size(); ++page)
        for (auto spans = span.globalMatch(pages[page]); spans.hasNext();) {
            const QRegularExpressionMatch found = spans.next();
            QString text;
            for (auto chars = character.globalMatch(found.captured(2)); chars.hasNext();) {
                QString c = chars.next().captured(1);
                // Hex character references are decoded before the named entities, and &amp; again
                // comes last.
                for (auto codes = code.globalMatch(c); codes.hasNext();) {
                    const QRegularExpressionMatch coded = codes.next();
                    c.replace(coded.captured(0), QChar(coded.captured(1).toUInt(nullptr, 16)));
                }
                text +=
                    c.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
            }
            // found.captured(1) is the span box's second number, which is its baseline y.
            runs.append({int(page), text.simplified(), found.captured(1).toDouble()});
        }
    return runs;
}

QList<QImage> pageImages(const QString& pdf, int dpi) {
    // The renders go into a temporary folder that is removed on return, after each image has been
    // loaded into memory.
    QTemporaryDir dir;
    QProcess process;
    process.start("pdftoppm", {"-r", QString::number(dpi), "-png", pdf, dir.filePath("page")});
    process.waitForFinished(Waits::kDeadline);
    QList<QImage> images;
    // pdftoppm numbers the pages with as many digits as the last page's number has.
    const QStringList files = QDir(dir.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        images << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return images;
}

} // namespace PdfFiles
