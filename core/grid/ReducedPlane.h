#pragma once
// A seam plane reduced for views that show more cells than pixels: each
// block of factor by factor cells becomes the code most of its cells hold
// (of codes equally frequent, the one that reached that count first,
// reading the block row by row). The
// reduction is built once and then kept up to date from the rectangles the
// edits report, so a view of the whole seam never rescans four million
// cells for a paint.

#include "core/grid/GridCoordinates.h"

#include <vector>

namespace quarvex {

class ReducedPlane {
public:
    // Reduces the whole plane; factor is at least 1.
    void reset(const CharMatrix& plane, int factor);
    // Reduces again the blocks that hold a cell of the changed rectangle
    // (grid rows and columns) of the plane given to reset.
    void update(const CharMatrix& plane, const GridRect& changed);

    int factor() const { return factor_; }
    // Blocks across and down; the last ones may hold fewer cells.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The block code at block row and column from 0, top row first.
    char code(int row, int column) const
    {
        return codes_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)];
    }
    // The codes of one block row, columns() of them.
    const char* rowCodes(int row) const { return codes_.data() + static_cast<std::size_t>(row) * columns_; }
    // The blocks (first and last block row and column from 0) that hold a
    // cell of the rectangle.
    GridRect blocksOf(const GridRect& cells) const;

private:
    void reduceBlocks(const CharMatrix& plane, const GridRect& blocks);

    int factor_ = 1;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<char> codes_;
};

}  // namespace quarvex
