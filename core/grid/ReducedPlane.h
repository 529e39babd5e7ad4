#pragma once
// A seam plane reduced for views that show more cells than pixels: each
// block of factor by factor cells becomes one code. The point of such a
// view is to see the mining, and a development of 2-cell entries every 10
// cells is a minority of every block it crosses, so mined codes (open '1'
// and the gob materials) win: a block holding any mined cell takes the
// mined code most of its mined cells hold, and only a block with none takes
// the code most of its cells hold. (Of codes equally frequent, the one that
// reached that count first, reading the block row by row.) So no entry
// vanishes into solid coal at any size; a mined area looks at most one
// block (one pixel) wider than it is, and no colour is invented, as an
// average of colours would. The reduction is built once and then kept up
// to date from the rectangles the edits report, so a view of the whole
// seam never rescans four million cells for a paint.

#include "core/grid/GridCoordinates.h"
#include "core/model/ModelRecord.h"

#include <array>
#include <vector>

namespace quarvex {

// Which of the 256 code characters are mined: open '1' always, and the
// codes of the model's gob materials (types 4 to 6).
using CodeSet = std::array<bool, 256>;
CodeSet OpenCodeOnly();
CodeSet MinedCodes(const ModelRecord& model);

class ReducedPlane {
public:
    // The codes that win a block over the others; takes effect at the next
    // reset.
    void setMinedCodes(const CodeSet& mined) { mined_ = mined; }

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

    CodeSet mined_ = OpenCodeOnly();
    int factor_ = 1;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<char> codes_;
};

}  // namespace quarvex
