#pragma once

#include "editor/PageLayout.h"

#include <QByteArray>
#include <QRgb>
#include <QSize>
#include <QString>
#include <Qt>
#include <memory>
#include <optional>
#include <vector>

// What the reader makes of a file: paragraphs of styled spans and pictures, the tables some of them sit in,
// and the page, in plain values, so that a file is read whole before anything in a document changes, and
// tests can look at it directly.
namespace Rtf {

// The longest length in twips (44 inches) that the reader takes and the writer writes: lengths beyond it are
// damage, not a page or a column.
constexpr int kLongestLength = 63'360;

struct CharStyle {
    QString fontName; // empty when the file names no font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> color; // empty: the automatic colour (black)

    bool operator==(const CharStyle&) const = default;
};

struct Picture {
    QByteArray bytes;  // PNG or JPEG, as stored in the file
    QByteArray format; // "png" or "jpeg"
    QSize pixels;      // the picture's own size
    QSize size;        // shown size in pixels (15 twips each)
};

struct Span {
    QString text; // empty for a picture
    CharStyle style;
    std::shared_ptr<const Picture> picture;
};

// Spacing and indents in twips, as the file gives them.
struct ParagraphFormat {
    int spaceBefore = 0;
    int spaceAfter = 0;
    // 0: single. Above 0: at least this much, or with lineMultiple this many 240ths of a single line.
    // Below 0: exactly this much.
    int lineSpacing = 0;
    bool lineMultiple = false;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0; // from the left indent; below 0 hangs
    bool pageBreakBefore = false;

    bool operator==(const ParagraphFormat&) const = default;
};

// Where a paragraph stands in a table: the file's row, and its cell in the order the row gives them.
struct CellPlace {
    int table = -1; // index in Content::tables; -1: not in a table
    int row = 0;
    int cell = 0;
};

struct Paragraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    ParagraphFormat format;
    std::vector<Span> spans;
    CharStyle markStyle; // the format of the paragraph mark: what an empty line is set in
    CellPlace place;
};

// A cell of a table's grid; a merged cell spans more than one row or column.
struct TableCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct Table {
    std::vector<int> columnWidths; // twips
    int rows = 0;
    std::vector<TableCell> cells;
    // cellOf[row][n]: the index in `cells` of the cell that the row's n-th cell of the file shows in (a
    // cell merged into another shows in that one).
    std::vector<std::vector<int>> cellOf;
    bool borders = false;
    int cellPadding = 0; // twips
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Content {
    std::vector<Paragraph> paragraphs; // in the order of the file, those of table cells among them
    std::vector<Table> tables;
    std::optional<PageLayout> page; // empty when the file gives no page
    QString plainText() const;
};

} // namespace Rtf
