#pragma once
// Coordinates of the code grid as the editor shows it. Grid rows count from
// the top (grid row 1 is model row gridRows, the row farthest along Y, which
// is also the first line of a seam's block in a step file); grid columns are
// model columns. A seam's codes are a CharMatrix indexed [column][row] with
// model rows, so each model row is one contiguous strip of column codes.

#include "core/model/IndexRangeArrays.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace quarvex {

// The largest number of columns or rows a code grid may have.
inline constexpr int kMaxGridSize = 2000;

// An inclusive rectangle of grid cells; empty when a last index is below its
// first.
struct GridRect {
    int firstRow = 1;
    int lastRow = 0;
    int firstColumn = 1;
    int lastColumn = 0;

    bool empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
    int rows() const { return empty() ? 0 : lastRow - firstRow + 1; }
    int columns() const { return empty() ? 0 : lastColumn - firstColumn + 1; }
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

inline GridRect WholeGrid(int gridRows, int gridColumns) { return {1, gridRows, 1, gridColumns}; }

inline GridRect Intersect(const GridRect& a, const GridRect& b)
{
    return {std::max(a.firstRow, b.firstRow), std::min(a.lastRow, b.lastRow), std::max(a.firstColumn, b.firstColumn),
            std::min(a.lastColumn, b.lastColumn)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline GridRect BoundingUnion(const GridRect& a, const GridRect& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.firstRow, b.firstRow), std::max(a.lastRow, b.lastRow), std::min(a.firstColumn, b.firstColumn),
            std::max(a.lastColumn, b.lastColumn)};
}

// Model row of a grid row and back (the mapping is its own inverse).
inline int ModelRowOf(int gridRows, int gridRow) { return gridRows - gridRow + 1; }

// A seam plane's size: the matrix's first index runs over columns, its
// second over model rows.
inline int PlaneColumns(const CharMatrix& plane) { return plane.firstCount(); }
inline int PlaneRows(const CharMatrix& plane) { return plane.secondCount(); }

// Codes of columns 1..PlaneColumns of grid row gridRow, contiguous.
inline char* GridRowCodes(CharMatrix& plane, int gridRow) { return plane.strip(ModelRowOf(plane.chi(), gridRow)); }
inline const char* GridRowCodes(const CharMatrix& plane, int gridRow)
{
    return plane.strip(ModelRowOf(plane.chi(), gridRow));
}

// Copies every code of one seam plane into another of the same size.
inline void CopyPlane(const CharMatrix& from, CharMatrix& to)
{
    assert(from.size() == to.size());
    std::memcpy(to.data(), from.data(), from.size());
}

}  // namespace quarvex
