#include "platform/PrintedPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace PrintedPages {

namespace {

bool hasBrush(const QTextFormat& format) {
    return format.background().style() != Qt::NoBrush;
}

// Whether a character leaves ink: a blank only with a line or a background drawn along it.
bool inks(QChar c, const QTextCharFormat& format) {
    if (!c.isSpace() && c.category() != QChar::Other_Format)
        return true;
    return format.underlineStyle() != QTextCharFormat::NoUnderline || format.fontStrikeOut() ||
           format.fontOverline() || hasBrush(format);
}

bool cellHasBorder(const QTextTableCellFormat& cell) {
    const std::pair<QTextFormat::Property, QTextFormat::Property> sides[] = {
        {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
        {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle},
        {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
        {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle}};
    for (const auto& [width, style] : sides)
        if (cell.doubleProperty(width) > 0 &&
            !(cell.hasProperty(style) && cell.intProperty(style) == QTextFrameFormat::BorderStyle_None))
            return true;
    return false;
}

// Whether the whole of a paragraph shows, empty or not: it has a background or a rule, or it stands in a
// table or frame that draws a border or a background.
bool showsWhole(const QTextDocument& document, const QTextBlock& block) {
    const QTextBlockFormat paragraph = block.blockFormat();
    if (hasBrush(paragraph) || paragraph.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return true;
    for (QTextFrame* frame = document.frameAt(block.position()); frame && frame != document.rootFrame();
         frame = frame->parentFrame()) {
        const QTextFrameFormat format = frame->frameFormat();
        if ((format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None) ||
            hasBrush(format))
            return true;
        if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
            const QTextTableCellFormat cell = table->cellAt(block.position()).format().toTableCellFormat();
            if (hasBrush(cell) || cellHasBorder(cell))
                return true;
        }
    }
    return false;
}

// The last position in the paragraph that leaves ink, or -1.
int lastInked(const QTextBlock& block) {
    int last = block.textList() ? 0 : -1; // the bullet stands on the first line
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString text = fragment.text();
        const QTextCharFormat format = fragment.charFormat();
        for (int i = int(text.size()) - 1; i >= 0; --i)
            if (inks(text[i], format)) {
                last = std::max(last, fragment.position() - block.position() + i);
                break;
            }
    }
    return last;
}

// A line stands on a page where it reaches more than this far into it (the layout's units): Qt's own pages
// end on fractions of them.
constexpr double kHair = 0.25;

// A paragraph that begins above the page and goes on into it: its lines that stand on the page, where the
// layout puts them (the layout's units).
struct Continued {
    QTextBlock block;
    QPointF origin;
    std::vector<int> lines;
};

std::vector<Continued> continuedOnto(const QTextDocument& document, double top, double bottom) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    std::vector<Continued> continued;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!block.isVisible() || !lines || lines->lineCount() < 2)
            continue;
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLine first = lines->lineAt(0);
        if (origin.y() + first.y() + first.height() > top + kHair)
            continue;
        Continued paragraph{block, origin, {}};
        for (int i = 1; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = origin.y() + line.y();
            if (lineTop < bottom - kHair && lineTop + line.height() > top + kHair)
                paragraph.lines.push_back(i);
        }
        if (!paragraph.lines.empty())
            continued.push_back(std::move(paragraph));
    }
    return continued;
}

// Draws the lines of `paragraph` that stand on the page, with its background and rule, as Qt's layout draws a
// whole paragraph.
void drawContinued(const Continued& paragraph, QPainter& painter, const QPalette& palette) {
    const QTextLayout* lines = paragraph.block.layout();
    const QRectF box = lines->boundingRect().translated(paragraph.origin);
    const QTextBlockFormat format = paragraph.block.blockFormat();
    if (const QBrush background = format.background();
        background.style() != Qt::NoBrush &&
        !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
        painter.save();
        painter.setBrushOrigin(box.topLeft());
        painter.fillRect(box, background);
        painter.restore();
    }
    painter.save();
    painter.setPen(palette.color(QPalette::Text));
    for (const int i : paragraph.lines)
        lines->lineAt(i).draw(&painter, paragraph.origin);
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
        const double width =
            format.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).value(box.width());
        painter.setPen(format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                                        : palette.color(QPalette::Dark));
        const double y = paragraph.block.length() == 1 ? box.center().y() : box.bottom();
        const double middle = box.left() + box.width() / 2;
        painter.drawLine(QLineF(middle - width / 2, y, middle + width / 2, y));
    }
    painter.restore();
}

} // namespace

void paintPage(QTextDocument& document, QPainter& painter, int page) {
    const QSizeF size = document.pageSize();
    const double top = (page - 1) * size.height();
    const QRectF area(QPointF(0, top), size);
    painter.save();
    painter.translate(0, -top);
    painter.setClipRect(area);
    // Qt's layout (6.4) draws what its clip only touches, and of a paragraph that goes on into the clip also
    // the last line above it: all hidden by the painter's clip, but written into a PDF all the same. A clip a
    // hair inside the page keeps out what only touches it; the paragraphs that begin above the page are
    // hidden from the layout's drawing, and their lines on the page drawn here.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area.adjusted(0, kHair, 0, -kHair);
    const std::vector<Continued> continued = continuedOnto(document, area.top(), area.bottom());
    for (const Continued& paragraph : continued)
        QTextBlock(paragraph.block).setVisible(false);
    document.documentLayout()->draw(&painter, context);
    for (const Continued& paragraph : continued) {
        QTextBlock(paragraph.block).setVisible(true);
        drawContinued(paragraph, painter, context.palette);
    }
    painter.restore();
}

int pagesShown(const QTextDocument& document) {
    const int pageCount = document.pageCount();
    const double pageHeight = document.pageSize().height();
    if (pageCount <= 1 || pageHeight <= 0)
        return 1;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    double lowest = -1; // how far down the document something shows
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!block.isVisible() || !lines || lines->lineCount() == 0)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        if (showsWhole(document, block)) {
            lowest = std::max(lowest, box.bottom());
            continue;
        }
        const int last = lastInked(block);
        if (last < 0)
            continue;
        const QTextLine line = lines->lineForTextPosition(last);
        if (line.isValid())
            lowest = std::max(lowest, box.top() + line.y() + line.height());
    }
    // A bottom on a page's lower edge is on that page.
    const int lastShown = int(std::ceil(lowest / pageHeight - 1e-5));
    return std::clamp(lastShown, 1, pageCount);
}

Choice of(const QPrinter& printer) {
    Choice choice;
    if (printer.printRange() == QPrinter::PageRange)
        choice.range = printer.pageRanges();
    // A printer that makes copies itself is sent one.
    choice.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

std::vector<int> sequence(int pageCount, const Choice& choice) {
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page)
        if (choice.range.isEmpty() || choice.range.contains(page))
            pages.push_back(page);
    if (choice.reverse)
        std::reverse(pages.begin(), pages.end());
    const int copies = std::max(choice.copies, 1);
    std::vector<int> printed;
    printed.reserve(pages.size() * static_cast<std::size_t>(copies));
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy)
            printed.insert(printed.end(), pages.begin(), pages.end());
    } else {
        for (const int page : pages)
            printed.insert(printed.end(), copies, page);
    }
    return printed;
}

} // namespace PrintedPages
