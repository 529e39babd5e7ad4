#pragma once
// Where the cells of the code grid lie, in content pixels. Column 0 and
// row 0 are the header column and header row; columns 1..columns and rows
// 1..rows are the grid's cells (grid rows, 1 at the top). Every row has the
// same height; columns share one width until they are sized to their
// contents, so the column edges are kept as a running sum and a column is
// found by binary search. The header row and column are one cell in size,
// or larger where the cells are too small for a readable number.

#include <vector>

namespace quarvex {

class GridGeometry {
public:
    // Every column (header included) cellSize wide, every row cellSize high.
    void reset(int rows, int columns, int cellSize);
    // The header column width wide and the header row height high (at
    // least a cell); the cells keep their sizes.
    void setHeaderSize(int width, int height);
    // widths[c] for c = 0..columns.
    void setColumnWidths(const std::vector<int>& widths);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int rowHeight() const { return rowHeight_; }
    bool uniformColumns() const { return uniform_; }

    int columnLeft(int column) const { return edges_[static_cast<std::size_t>(column)]; }
    int columnWidth(int column) const { return columnLeft(column + 1) - columnLeft(column); }
    int rowTop(int row) const { return row == 0 ? 0 : headerHeight_ + (row - 1) * rowHeight_; }

    // Size of the header column and header row.
    int headerWidth() const { return columnWidth(0); }
    int headerHeight() const { return headerHeight_; }
    // Size of the cells without the headers.
    int bodyWidth() const { return columnLeft(columns_ + 1) - columnLeft(1); }
    int bodyHeight() const { return rows_ * rowHeight_; }

    // The column or row at a content position measured from the left or top
    // edge of the headers; -1 beyond the last one (or before 0).
    int columnAt(int x) const;
    int rowAt(int y) const;

private:
    int rows_ = 0;
    int columns_ = 0;
    int rowHeight_ = 20;
    int headerHeight_ = 20;
    bool uniform_ = true;            // the cells' columns (not the header) share one width
    std::vector<int> edges_{0, 20};  // edges_[c] = left of column c; one past the last
};

}  // namespace quarvex
