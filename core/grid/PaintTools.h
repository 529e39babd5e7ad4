#pragma once
// The painting tools of the grid editor as pure functions: each looks at a
// seam plane and returns the cells it would change, as spans of one grid
// row. A cell that already holds the code is not a change, so painting a
// tool's cells and recording them in the history touches nothing else.
// Rows and columns are grid rows and columns (row 1 at the top).

#include "core/grid/GridCoordinates.h"

#include <vector>

namespace quarvex {

struct CellSpan {
    int row = 1;
    int firstColumn = 1;
    int lastColumn = 0;
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};
// Sorted by row, then column; spans of one row never overlap or touch.
using CellSpans = std::vector<CellSpan>;

struct GridCell {
    int row = 1;
    int column = 1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

inline constexpr int kMinBrushSize = 1;
inline constexpr int kMaxBrushSize = 50;

// The square a brush of size cells covers around a cell, clipped to the
// grid; an even size reaches one cell further up and to the left.
GridRect BrushSquare(const GridCell& centre, int size, int gridRows, int gridColumns);

// The brush dragged in a straight line from one cell to the next: the
// square stamped at every cell of the line, so a fast mouse leaves no gaps.
// From == to is a single dab.
CellSpans BrushCells(const CharMatrix& plane, const GridCell& from, const GridCell& to, int size, char code);

// Every cell of the rectangle (clipped to the grid).
CellSpans RectangleCells(const CharMatrix& plane, const GridRect& rect, char code);

// A straight line one cell wide from one cell to another, both ends
// included; every step moves one cell along the longer axis.
CellSpans LineCells(const CharMatrix& plane, const GridCell& from, const GridCell& to, char code);

// The area of cells that hold the code of the start cell and are joined to
// it side by side (4-connected). Nothing when the start cell holds the code
// already or lies outside the grid.
CellSpans FloodFillCells(const CharMatrix& plane, const GridCell& start, char code);

// The smallest rectangle holding every span.
GridRect BoundsOf(const CellSpans& spans);

}  // namespace quarvex
