/*
 * Converts between grid columns or rows and content pixels. reset comes first, as it fixes the
 * column count that setColumnWidths checks its widths against; header size and column widths then
 * rework the same edges, which the lookups read.
 */
#include "gui/grid/GridGeometry.h"

#include <algorithm>
#include <cassert>

namespace quarvex {

void GridGeometry::reset(int rows, int columns, int cellSize)
{
    rows_ = rows;
    columns_ = columns;
    rowHeight_ = headerHeight_ = cellSize;
    uniform_ = true;
    edges_.resize(static_cast<std::size_t>(columns) + 2);
    for (std::size_t c = 0; c < edges_.size(); ++c)
        edges_[c] = static_cast<int>(c) * cellSize;
}

void GridGeometry::setHeaderSize(int width, int height)
{
    // Moves every later edge by the change in header width: going from 10 to 30 turns edges 0, 10,
    // 20 into 0, 30, 40. Repeating the call shifts by 0.
    const int shift = std::max(width, rowHeight_) - columnWidth(0);
    if (uniform_ && columns_ > 0)
        assert(columnWidth(1) > 0);
    for (std::size_t c = 1; c < edges_.size(); ++c)
        edges_[c] += shift;
    headerHeight_ = std::max(height, rowHeight_);
}

void GridGeometry::setColumnWidths(const std::vector<int>& widths)
{
    assert(widths.size() == static_cast<std::size_t>(columns_) + 1);
    edges_[0] = 0;
    for (std::size_t c = 0; c < widths.size(); ++c)
        edges_[c + 1] = edges_[c] + widths[c];
    uniform_ = std::all_of(widths.begin() + 1, widths.end(), [&](int w) { return w == widths[1]; });
}

int GridGeometry::columnAt(int x) const
{
    if (x < 0 || x >= edges_.back())
        return -1;
    if (uniform_ && x >= edges_[1])
        return 1 + (x - edges_[1]) / std::max(1, columnWidth(1));
    if (uniform_)
        return 0;
    // With edges 0, 30, 50, 90, x = 50 finds 90 at index 3, hence column 2.
    return static_cast<int>(std::upper_bound(edges_.begin(), edges_.end(), x) - edges_.begin()) - 1;
}

int GridGeometry::rowAt(int y) const
{
    if (y < 0 || rowHeight_ <= 0)
        return -1;
    if (y < headerHeight_)
        return 0;
    const int row = 1 + (y - headerHeight_) / rowHeight_;
    return row <= rows_ ? row : -1;
}

}  // namespace quarvex
