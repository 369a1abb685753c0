#include "platform/PrintedPages.h"

#include <QAbstractTextDocumentLayout>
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

} // namespace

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
