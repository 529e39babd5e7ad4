#pragma once
// One undo or redo snapshot: the codes of a rectangle of one seam of one
// step, kept so the rectangle can be put back exactly as it was.

#include "core/grid/GridCoordinates.h"

#include <vector>

namespace quarvex {

struct GridSnapshot {
    GridRect rect;
    int seam = 0;
    int step = 0;
    std::vector<char> codes;  // rect's rows top first, each row left to right
    // Taken around a change that saved the step at once (a text import):
    // putting it back saves the step again, so that file and screen agree.
    bool savedAtOnce = false;
};

// The rectangle must lie inside the plane.
GridSnapshot TakeSnapshot(const CharMatrix& plane, const GridRect& rect, int seam, int step);

// Writes the snapshot back into its rectangle; returns the rectangle.
GridRect RestoreSnapshot(CharMatrix& plane, const GridSnapshot& snapshot);

}  // namespace quarvex
