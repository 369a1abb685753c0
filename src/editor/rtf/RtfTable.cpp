#include "editor/rtf/RtfTable.h"

#include <algorithm>

namespace Rtf {

namespace {

// A cell the file gives no edge for is this wide.
constexpr int kDefaultWidth = 1440;
// Edges closer than this are one edge: writers round the same edge differently from row to row.
constexpr int kSnap = 20;
// Every cell keeps some width, more than kSnap so that its edges stay apart.
constexpr int kMinWidth = 30;

struct LaidCell {
    int left = 0;
    int right = 0;
    CellDefinition definition;
};

class Grid {
public:
    Grid(int rows, int columns) : columns_(columns), owner_(std::size_t(rows) * std::size_t(columns), -1) {}
    int& at(int row, int column) {
        return owner_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    }
    bool free(int row, int column) { return at(row, column) < 0; }

private:
    int columns_;
    std::vector<int> owner_;
};

} // namespace

bool buildTable(const std::vector<ReadRow>& rows, Table& table) {
    table = Table{};
    if (rows.empty())
        return true;

    // Each row's cells between their edges.
    std::vector<std::vector<LaidCell>> laid(rows.size());
    std::vector<int> edges;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowDefinition& definition = rows[r].definition;
        const int count = std::max({rows[r].cells, int(definition.cells.size()), 1});
        if (count > kMaxTableColumns)
            return false;
        int left = std::clamp(definition.left, -kMaxCellEdge, kMaxCellEdge);
        int lastWidth = kDefaultWidth;
        for (int i = 0; i < count; ++i) {
            const bool given = std::size_t(i) < definition.cells.size();
            const CellDefinition cell = given ? definition.cells[std::size_t(i)] : CellDefinition{};
            int right = given ? std::clamp(cell.right, -kMaxCellEdge, kMaxCellEdge) : left + lastWidth;
            right = std::max(right, left + kMinWidth);
            lastWidth = right - left;
            laid[r].push_back(LaidCell{left, right, cell});
            edges.push_back(left);
            edges.push_back(right);
            left = right;
        }
    }

    // The grid's column edges: one for each cluster of close edges.
    std::sort(edges.begin(), edges.end());
    std::vector<int> columnEdges;
    for (int edge : edges)
        if (columnEdges.empty() || edge - columnEdges.back() > kSnap)
            columnEdges.push_back(edge);
    const int columns = std::max(int(columnEdges.size()) - 1, 1);
    const int rowCount = int(rows.size());
    if (columns > kMaxTableColumns || qint64(rowCount) * columns > kMaxTableCells)
        return false;
    auto columnOf = [&](int edge) {
        const auto after = std::upper_bound(columnEdges.begin(), columnEdges.end(), edge);
        return std::clamp(int(after - columnEdges.begin()) - 1, 0, columns);
    };
    for (int c = 0; c < columns; ++c)
        table.columnWidths.push_back(std::size_t(c + 1) < columnEdges.size()
                                         ? columnEdges[std::size_t(c + 1)] - columnEdges[std::size_t(c)]
                                         : kDefaultWidth);

    Grid grid(rowCount, columns);
    table.rows = rowCount;
    table.cellOf.resize(rows.size());
    for (int r = 0; r < rowCount; ++r) {
        std::vector<int>& cellOf = table.cellOf[std::size_t(r)];
        for (const LaidCell& cell : laid[std::size_t(r)]) {
            const int first = std::min(columnOf(cell.left), columns - 1);
            const int last = std::max(columnOf(cell.right), first + 1); // one past

            // Merged into the cell before it in the row: that cell reaches over this one.
            if (cell.definition.merged && !cellOf.empty()) {
                const int target = cellOf.back();
                TableCell& before = table.cells[std::size_t(target)];
                if (before.row == r)
                    for (int c = before.column + before.columnSpan;
                         c < std::min(last, columns) && grid.free(r, c); ++c) {
                        grid.at(r, c) = target;
                        ++before.columnSpan;
                    }
                cellOf.push_back(target);
                continue;
            }
            // Merged into the cell above it: that cell reaches down over this one.
            if (cell.definition.verticallyMerged && r > 0) {
                const int target = grid.at(r - 1, first);
                if (target >= 0) {
                    TableCell& above = table.cells[std::size_t(target)];
                    bool room = above.column == first && above.row + above.rowSpan == r;
                    for (int c = above.column; room && c < above.column + above.columnSpan; ++c)
                        room = grid.free(r, c);
                    if (room) {
                        for (int c = above.column; c < above.column + above.columnSpan; ++c)
                            grid.at(r, c) = target;
                        ++above.rowSpan;
                        cellOf.push_back(target);
                        continue;
                    }
                }
            }
            // A cell of its own, from the first free column on.
            int start = first;
            while (start < columns && !grid.free(r, start))
                ++start;
            if (start == columns) {
                // No room left in the row (a damaged file): its text joins the row's last cell.
                cellOf.push_back(cellOf.empty() ? grid.at(r, columns - 1) : cellOf.back());
                continue;
            }
            int end = start + 1;
            while (end < last && end < columns && grid.free(r, end))
                ++end;
            const int index = int(table.cells.size());
            table.cells.push_back(TableCell{r, start, 1, end - start});
            for (int c = start; c < end; ++c)
                grid.at(r, c) = index;
            cellOf.push_back(index);
        }
    }

    const RowDefinition& first = rows.front().definition;
    table.alignment = first.alignment;
    table.cellPadding = std::clamp(first.padding, 0, 1440);
    table.borders = std::any_of(rows.begin(), rows.end(), [](const ReadRow& row) {
        return row.definition.border || std::any_of(row.definition.cells.begin(), row.definition.cells.end(),
                                                    [](const CellDefinition& cell) { return cell.border; });
    });
    return true;
}

} // namespace Rtf
