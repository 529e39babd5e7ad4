#pragma once
// How many cells of a seam plane hold each code. The counts are kept per
// grid row, so after an edit only the rows of its changed rectangle are
// counted again: a brush stroke costs a few rows, never the whole plane,
// and nothing is counted when the counts are shown.

#include "core/grid/GridCoordinates.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quarvex {

class CodeCounts {
public:
    void reset(const CharMatrix& plane);
    // Counts the rows of the changed rectangle of the plane given to reset
    // again.
    void update(const CharMatrix& plane, const GridRect& changed);
    std::int64_t count(char code) const { return totals_[static_cast<unsigned char>(code)]; }

private:
    using RowCounts = std::array<std::uint16_t, 256>;  // a row holds at most kMaxGridSize cells
    void countRow(const CharMatrix& plane, int row);

    std::vector<RowCounts> rows_;
    std::array<std::int64_t, 256> totals_{};
};

}  // namespace quarvex
