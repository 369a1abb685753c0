// What the reader made of a file, put into a QTextDocument: paragraphs with their formats, tables, pictures.
#include "editor/rtf/RtfPicture.h"
#include "editor/rtf/RtfReader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <vector>

namespace Rtf {

namespace {

// Document lengths are pixels of 15 twips.
constexpr double kTwipsPerPixel = 15;

// Converts styles to formats, remembering the last one: runs of one style follow each other.
class FormatCache {
public:
    // Rebuilds the format only when the style differs from the previous call. The returned
    // reference changes on the next call with another style, so callers use it at once.
    const QTextCharFormat& format(const CharStyle& style) {
        if (!valid_ || !(style == style_)) {
            style_ = style;
            valid_ = true;
            format_ = QTextCharFormat();
            if (!style.fontName.isEmpty())
                format_.setFontFamilies({style.fontName});
            // Half-points to points: the default 24 gives 12 pt, and 25 gives 12.5 pt.
            format_.setFontPointSize(style.halfPoints / 2.0);
            format_.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
            format_.setFontItalic(style.italic);
            format_.setFontUnderline(style.underline);
            // An empty colour sets no foreground at all, rather than an explicit black.
            if (style.color)
                format_.setForeground(QColor::fromRgb(*style.color));
        }
        return format_;
    }

private:
    bool valid_ = false;
    CharStyle style_;
    QTextCharFormat format_;
};

// Only what the file sets, so that a paragraph without spacing or indents has the plain format.
QTextBlockFormat blockFormat(const Paragraph& paragraph) {
    QTextBlockFormat block;
    block.setAlignment(paragraph.alignment);
    const ParagraphFormat& f = paragraph.format;
    // Twips to pixels at 15 each: a spaceBefore of 300 twips becomes a top margin of 20.
    if (f.spaceBefore != 0)
        block.setTopMargin(f.spaceBefore / kTwipsPerPixel);
    if (f.spaceAfter != 0)
        block.setBottomMargin(f.spaceAfter / kTwipsPerPixel);
    if (f.leftIndent != 0)
        block.setLeftMargin(f.leftIndent / kTwipsPerPixel);
    if (f.rightIndent != 0)
        block.setRightMargin(f.rightIndent / kTwipsPerPixel);
    if (f.firstLineIndent != 0)
        block.setTextIndent(f.firstLineIndent / kTwipsPerPixel);
    // A multiple of 360 gives 150 % proportional height, a plain 360 gives at least 24 px, and
    // -300 gives exactly 20 px. A value of 0 leaves Qt's single spacing.
    if (f.lineSpacing > 0 && f.lineMultiple)
        block.setLineHeight(f.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
    else if (f.lineSpacing > 0)
        block.setLineHeight(f.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    else if (f.lineSpacing < 0)
        block.setLineHeight(-f.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    if (f.pageBreakBefore)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return block;
}

QTextTableFormat tableFormat(const Table& table) {
    QTextTableFormat format;
    QList<QTextLength> widths;
    // Each column gets a fixed width: 1440 twips becomes 96 pixels.
    for (int width : table.columnWidths)
        widths << QTextLength(QTextLength::FixedLength, width / kTwipsPerPixel);
    format.setColumnWidthConstraints(widths);
    format.setCellSpacing(0);
    format.setCellPadding(table.cellPadding / kTwipsPerPixel);
    format.setBorder(table.borders ? 1 : 0);
    format.setBorderStyle(table.borders ? QTextFrameFormat::BorderStyle_Solid
                                        : QTextFrameFormat::BorderStyle_None);
    // Borders are 1 pixel wide and collapsed, with no spacing between cells, so neighbouring cells
    // share one line.
    format.setBorderCollapse(true);
    format.setAlignment(table.alignment);
    return format;
}

// Writes the paragraphs in order through one cursor. The paragraphs of a table go into the cells
// of a QTextTable that is built when the first of them arrives. The cursor then moves past the
// table as soon as a paragraph of another table, or of none, follows.
class Builder {
public:
    Builder(const Content& content, QTextDocument* document)
        : content_(content), document_(document), cursor_(document) {}

    void build() {
        const auto& paragraphs = content_.paragraphs;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            const Paragraph& paragraph = paragraphs[i];
            const int table = paragraph.place.table;
            // Any change of table, including from one table straight to another, first leaves the
            // old table so that the new one is inserted after it.
            if (table != currentTable_)
                leaveTable();
            if (table >= 0) {
                if (table != currentTable_)
                    enterTable(table);
                writeInCell(paragraph);
            } else {
                writeParagraph(paragraph);
            }
        }
        // When the document ends in a table, this resets the table state and moves the cursor past
        // the table.
        leaveTable();
    }

private:
    void writeParagraph(const Paragraph& paragraph) {
        const QTextCharFormat& mark = formats_.format(paragraph.markStyle);
        // blockFree_ marks an empty block that is already there to be filled: the document's first
        // block, or the one after a table. Filling it instead of inserting a new block avoids an
        // extra empty line.
        if (blockFree_) {
            // The first block of the document, or the one a table leaves behind it.
            cursor_.setBlockFormat(blockFormat(paragraph));
            cursor_.setBlockCharFormat(mark);
            blockFree_ = false;
        } else {
            cursor_.insertBlock(blockFormat(paragraph), mark);
        }
        writeSpans(cursor_, paragraph);
    }

    void enterTable(int index) {
        const Table& table = content_.tables[std::size_t(index)];
        // A table with no rows or no column widths still gets one row and one column.
        const int columns = std::max(int(table.columnWidths.size()), 1);
        table_ = cursor_.insertTable(std::max(table.rows, 1), columns, tableFormat(table));
        for (const TableCell& cell : table.cells) {
            if (cell.rowSpan == 1 && cell.columnSpan == 1)
                continue;
            table_->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
            // Merging brings along the empty line of each cell merged in.
            const QTextTableCell merged = table_->cellAt(cell.row, cell.column);
            QTextCursor lines = merged.firstCursorPosition();
            lines.setPosition(merged.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            lines.removeSelectedText();
        }
        // One flag per cell of the reader's table, set once the cell's first paragraph has been
        // written.
        filled_.assign(table.cells.size(), false);
        currentTable_ = index;
    }

    void leaveTable() {
        if (!table_)
            return;
        // On to the block the table leaves behind it.
        cursor_.setPosition(table_->lastPosition() + 1);
        blockFree_ = true;
        table_ = nullptr;
        currentTable_ = -1;
    }

    // paragraph.place.cell is clamped to the row's last cellOf entry, so a paragraph placed beyond
    // the cells its row lists goes into the last one.
    void writeInCell(const Paragraph& paragraph) {
        const Table& table = content_.tables[std::size_t(currentTable_)];
        const auto& row = table.cellOf[std::size_t(paragraph.place.row)];
        const int n = std::min(paragraph.place.cell, int(row.size()) - 1);
        const int index = row[std::size_t(n)];
        const TableCell& place = table.cells[std::size_t(index)];
        // A cell merged into another brings its text along, but not its empty line.
        const bool mergedIn = place.row != paragraph.place.row || (n > 0 && row[std::size_t(n - 1)] == index);
        // For example, under a vertical merge, a paragraph of row 1 whose cellOf entry points at a
        // cell starting in row 0 counts as merged in; it is skipped when it has no spans.
        if (mergedIn && paragraph.spans.empty())
            return;
        QTextTableCell cell = table_->cellAt(place.row, place.column);
        QTextCursor cursor = cell.lastCursorPosition();
        const QTextCharFormat& mark = formats_.format(paragraph.markStyle);
        // The first paragraph of a cell reuses the empty block every new cell has; later
        // paragraphs add a block at the cell's end.
        if (!filled_[std::size_t(index)]) {
            cursor.setBlockFormat(blockFormat(paragraph));
            // The mark of a cell's first line is the cell's format, which also holds its spans.
            cell.setFormat(mark);
            filled_[std::size_t(index)] = true;
        } else {
            cursor.insertBlock(blockFormat(paragraph), mark);
        }
        writeSpans(cursor, paragraph);
    }

    void writeSpans(QTextCursor& cursor, const Paragraph& paragraph) {
        for (const Span& span : paragraph.spans) {
            if (span.picture) {
                QTextImageFormat image;
                image.merge(formats_.format(span.style));
                // Pictures::add keeps the original bytes under a fresh name for saving. The shown
                // size comes from the reader's scaled size, not from the picture's own pixels.
                image.setName(Pictures::add(document_, span.picture->bytes));
                image.setWidth(span.picture->size.width());
                image.setHeight(span.picture->size.height());
                cursor.insertImage(image);
            } else {
                cursor.insertText(span.text, formats_.format(span.style));
            }
        }
    }

    const Content& content_;
    QTextDocument* document_;
    QTextCursor cursor_;
    FormatCache formats_;
    // Starts true for the document's first block, which clear() leaves empty.
    bool blockFree_ = true;
    QTextTable* table_ = nullptr;
    int currentTable_ = -1;
    std::vector<bool> filled_;
};

} // namespace

void apply(const Content& content, QTextDocument* document) {
    // clear() and then forget() drop the old text and the picture bytes kept for it before
    // anything new is added.
    document->clear();
    Pictures::forget(document);
    QTextCursor edit(document);
    // The whole build is one edit block, so an undo treats it as a single step.
    edit.beginEditBlock();
    Builder(content, document).build();
    edit.endEditBlock();
}

} // namespace Rtf
