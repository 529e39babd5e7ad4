#pragma once
// Comparing a seam with the same seam of the previous mining step: the
// cells whose codes differ are what the step mines (or fills). Only the
// part asked for is compared, so a view compares the cells it shows.

#include "core/grid/GridCoordinates.h"
#include "core/grid/PaintTools.h"

namespace quarvex {

// The cells inside the rectangle (clipped to the planes, which have one
// size) whose codes differ, as spans of one grid row.
CellSpans DifferingCells(const CharMatrix& shown, const CharMatrix& previous, const GridRect& within);

// Whether any cell inside the rectangle differs: a block of a view of the
// whole seam is marked when one of its cells is.
bool AnyCellDiffers(const CharMatrix& shown, const CharMatrix& previous, const GridRect& within);

}  // namespace quarvex
