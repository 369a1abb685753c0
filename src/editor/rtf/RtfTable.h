#pragma once

#include "editor/rtf/RtfContent.h"

#include <vector>

// Tables as RTF gives them: row by row, each row with the right edges of its cells. A table's grid has a
// column between every two edges that any of its rows uses, so a cell that is wider than the cells
// above or below it spans several columns, as do cells merged with the words for merging.
namespace Rtf {

struct CellDefinition {
    int right = 0;                 // twips from the margin
    bool mergeFirst = false;       // \clmgf: the first of cells merged across
    bool merged = false;           // \clmrg: merged into the cell before it
    bool verticalFirst = false;    // \clvmgf: the first of cells merged downwards
    bool verticallyMerged = false; // \clvmrg: merged into the cell above it
    bool border = false;
};

struct RowDefinition {
    std::vector<CellDefinition> cells;
    int left = 0;     // \trleft
    int padding = -1; // twips; -1: not given
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = false;
};

struct ReadRow {
    RowDefinition definition;
    int cells = 0; // cells the file ended with \cell (or more text after the last one)
};

// Grids larger than this are no table for the document; real tables stay far below it.
constexpr int kMaxTableColumns = 100;
constexpr int kMaxTableCells = 50'000;
// The widest column the writer gives, in twips (44 inches). So the farthest cell edge it can write, for the
// most columns a table is read with, is the farthest the reader takes: a table comes back as it was saved,
// however wide.
constexpr int kMaxColumnWidth = kLongestLength;
constexpr int kMaxCellEdge = kMaxTableColumns * kMaxColumnWidth;

// Lays `rows` out on their grid. False when the grid would be larger than the bounds above.
bool buildTable(const std::vector<ReadRow>& rows, Table& table);

} // namespace Rtf
