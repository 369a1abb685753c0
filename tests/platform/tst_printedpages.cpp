// The rule for the pages that go to the printer: which pages of the range a document has, in which order,
// how many times; the choices read from a printer as the print dialog left it; and what a page printed of a
// document laid out on pages holds.
#include "PdfFiles.h"
#include "platform/PrintedPages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <functional>

Q_DECLARE_METATYPE(std::vector<int>)

class TestPrintedPages : public QObject {
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void choiceOfAPrinter();
    void pagesHoldTheTextTheyShow();
};

void TestPrintedPages::sequence_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("range"); // as the print dialog's "Pages:" field takes it; empty: all pages
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<std::vector<int>>("pages");
    QTest::addRow("every page") << 3 << "" << 1 << true << false << std::vector{1, 2, 3};
    QTest::addRow("a range beyond the end") << 5 << "3-9" << 1 << true << false << std::vector{3, 4, 5};
    QTest::addRow("ranges in pieces, reversed")
        << 6 << "1-2,5-9" << 1 << true << true << std::vector{6, 5, 2, 1};
    QTest::addRow("three copies page by page, reversed")
        << 2 << "" << 3 << false << true << std::vector{2, 2, 2, 1, 1, 1};
    QTest::addRow("a range of one page in collated copies")
        << 4 << "3" << 3 << true << false << std::vector{3, 3, 3};
    QTest::addRow("one page in copies") << 1 << "" << 2 << true << true << std::vector{1, 1};
    QTest::addRow("a range wholly past the end") << 2 << "3-4" << 2 << true << false << std::vector<int>();
}

void TestPrintedPages::sequence() {
    QFETCH(int, pageCount);
    QFETCH(QString, range);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, reverse);
    QFETCH(std::vector<int>, pages);
    const PrintedPages::Choice choice{QPageRanges::fromString(range), copies, collate, reverse};
    QCOMPARE(PrintedPages::sequence(pageCount, choice), pages);
}

// A PDF file makes no copies, so the program makes them; a range counts only where the dialog's range was
// chosen.
void TestPrintedPages::choiceOfAPrinter() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    PrintedPages::Choice choice = PrintedPages::of(printer);
    QCOMPARE(choice.range, QPageRanges::fromString("2-4"));
    QCOMPARE(choice.copies, 3);
    QVERIFY(!choice.collate);
    QVERIFY(choice.reverse);

    printer.setPrintRange(QPrinter::Selection);
    choice = PrintedPages::of(printer);
    QVERIFY(choice.range.isEmpty());
    QCOMPARE(choice.copies, 3);
}

namespace {

// The layout's dots to the inch, as the program lays out for print; pages of whole points, so that their
// edges fall between pixels where a page is drawn at a whole multiple of 72 dots to the inch.
constexpr double kDotsPerInch = 2400;
constexpr double kDots = kDotsPerInch / 72; // a point
const QSizeF kTextArea(400, 300);           // points
constexpr int kMargin = 20;                 // points

// Numbered words, each once in the document, so that where a word was printed tells which line it is.
QString words(int& next, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("w%1").arg(next++);
    return list.join(' ');
}

QImage picture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4), Qt::white);
    return image;
}

// A worksheet over several small pages whose lines meet the pages' edges in every way: paragraphs that go on
// from one page to the next, in the page and in a table's cells, a paragraph on a background, a list, and
// paragraphs and pictures that a page break puts at the top of a page.
void writeWorksheet(QTextDocument& document) {
    int next = 1;
    QTextCursor cursor(&document);
    QTextCharFormat text;
    text.setFont(QFont("Liberation Serif"));
    text.setFontPointSize(12);
    cursor.setBlockCharFormat(text);
    cursor.insertText(words(next, 5), text);
    QTextBlockFormat plain;
    cursor.insertBlock(plain, text);
    cursor.insertText(words(next, 330), text);
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breakBefore, text);
    cursor.insertText(words(next, 3), text);
    cursor.insertBlock(breakBefore, text);
    document.addResource(QTextDocument::ImageResource, QUrl("picture"),
                         picture(QSize(300, 200), Qt::darkGreen));
    QTextImageFormat shown;
    shown.setName("picture");
    // Pictures, borders and padding are sized in pixels of 96 to the inch.
    shown.setWidth(400);
    shown.setHeight(266);
    cursor.insertImage(shown);
    cursor.insertText(" " + words(next, 2), text);

    QTextTableFormat table;
    table.setBorder(1);
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setCellPadding(3);
    table.setCellSpacing(0);
    QTextTable* grid = cursor.insertTable(8, 3, table);
    for (int row = 0; row < grid->rows(); ++row)
        for (int column = 0; column < grid->columns(); ++column) {
            QTextTableCell cell = grid->cellAt(row, column);
            if (row == 2 && column == 2) {
                QTextTableCellFormat shaded;
                shaded.setBackground(QColor(200, 220, 255));
                cell.setFormat(shaded);
            }
            QTextCursor inCell = cell.firstCursorPosition();
            inCell.insertText(words(next, row == 4 && column == 1 ? 120 : row % 3 == 1 ? 12 : 2), text);
        }
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat shadedParagraph;
    shadedParagraph.setBackground(QColor(255, 230, 200));
    cursor.insertBlock(shadedParagraph, text);
    cursor.insertText(words(next, 150), text);
    cursor.insertBlock(plain, text);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    for (int item = 0; item < 40; ++item) {
        if (item > 0)
            cursor.insertBlock();
        cursor.insertText(words(next, item % 5 == 0 ? 30 : 3), text);
    }
}

// Lays out `document` on pages of kTextArea, in the dots of `device`.
void layOut(QTextDocument& document, QImage& device) {
    const int dotsPerMetre = int(std::lround(kDotsPerInch / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setPageSize(kTextArea * kDots);
}

// The words of each line, by the page where the layout puts the line (from 1).
QMap<int, QStringList> wordsByPage(const QTextDocument& document) {
    QMap<int, QStringList> pages;
    const double pageHeight = document.pageSize().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int page = int((origin.y() + line.y() + line.height() / 2) / pageHeight) + 1;
            // A picture stands in the text as one character.
            pages[page] << block.text()
                               .mid(line.textStart(), line.textLength())
                               .remove(QChar::ObjectReplacementCharacter)
                               .split(' ', Qt::SkipEmptyParts);
        }
    }
    return pages;
}

// Every page of the laid out `document` into a PDF file, each drawn by `draw`.
bool printInto(QTextDocument& document, const QString& pdf, const std::function<void(QPainter&, int)>& draw) {
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(kTextArea + QSizeF(2 * kMargin, 2 * kMargin), QPageSize::Point));
    writer.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
    QPainter painter(&writer);
    painter.scale(writer.resolution() / kDotsPerInch, writer.resolution() / kDotsPerInch);
    for (int page = 1; page <= document.pageCount(); ++page) {
        if (page > 1)
            writer.newPage();
        draw(painter, page);
    }
    return painter.end();
}

// Where two pictures of the same page differ by more than rounding, or "" where they do not.
// A page drawn at kPixelsPerInch.
constexpr int kPixelsPerInch = 144;

// Where two pictures of the same page differ by more than rounding, or "" where they do not. Along the edges
// of the text area, a pixel may take a shade of what the page's clip cuts off: the drawing of a picture that
// begins just below the page reaches a pixel into it.
QString difference(const QImage& printed, const QImage& reference) {
    const double pixels = kPixelsPerInch / 72.0;
    const QRectF area(QPointF(kMargin, kMargin) * pixels, kTextArea * pixels);
    const auto nearEdge = [&](int x, int y) {
        const auto near = [](double at, double edge) {
            return at > edge - 2 && at < edge + 1;
        };
        return near(x, area.left()) || near(x, area.right()) || near(y, area.top()) || near(y, area.bottom());
    };
    if (printed.size() != reference.size())
        return QStringLiteral("%1 x %2 pixels, not %3 x %4")
            .arg(printed.width())
            .arg(printed.height())
            .arg(reference.width())
            .arg(reference.height());
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const QRgb a = printed.pixel(x, y), b = reference.pixel(x, y);
            if (!nearEdge(x, y) && std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))}) > 2)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a).name(), QColor(b).name());
        }
    return {};
}

} // namespace

// A page printed holds, of the text, the lines that stand on it and no other: a reader's search and copy find
// each line once, on the page where it shows. Drawing the whole layout through the page's clip shows the
// same, but also writes lines just off the page into it, hidden from the eye. The pages look as they did.
void TestPrintedPages::pagesHoldTheTextTheyShow() {
    if (!PdfFiles::available() || !PdfFiles::canReadAllText())
        QSKIP("poppler-utils or Ghostscript is not installed; ./test.sh installs them");
    QTextDocument document;
    writeWorksheet(document);
    QImage device(1, 1, QImage::Format_RGB32);
    layOut(document, device);
    QVERIFY(document.pageCount() >= 5);
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf"), reference = dir.filePath("reference.pdf");
    QVERIFY(printInto(document, printed, [&](QPainter& painter, int page) {
        PrintedPages::paintPage(document, painter, page);
    }));
    QVERIFY(printInto(document, reference, [&](QPainter& painter, int page) {
        const QRectF area(QPointF(0, (page - 1) * document.pageSize().height()), document.pageSize());
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }));

    const QMap<int, QStringList> shown = wordsByPage(document);
    QMap<int, QStringList> held;
    QStringList outside;
    const auto readText = [&](const QString& pdf) {
        held.clear();
        outside.clear();
        for (const PdfFiles::TextRun& run : PdfFiles::textRuns(pdf)) {
            held[run.page] << run.text.split(' ', Qt::SkipEmptyParts);
            if (run.baseline < kMargin || run.baseline > kMargin + kTextArea.height())
                outside << QStringLiteral("page %1 at %2: %3").arg(run.page).arg(run.baseline).arg(run.text);
        }
        for (QStringList& words : held)
            words.sort();
    };
    readText(reference);
    QVERIFY2(!outside.isEmpty(), "the worksheet has no line that the layout draws off its page");
    readText(printed);
    QVERIFY2(outside.isEmpty(), qPrintable("text off its page: " + outside.join("; ")));
    QCOMPARE(held.keys(), shown.keys());
    for (auto page = shown.begin(); page != shown.end(); ++page) {
        QStringList expected = page.value();
        expected.sort();
        QCOMPARE(held.value(page.key()), expected);
    }

    const QList<QImage> pages = PdfFiles::pageImages(printed, kPixelsPerInch);
    const QList<QImage> drawn = PdfFiles::pageImages(reference, kPixelsPerInch);
    QCOMPARE(pages.size(), document.pageCount());
    QCOMPARE(drawn.size(), pages.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString differs = difference(pages[i], drawn[i]);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(differs)));
    }
}

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
