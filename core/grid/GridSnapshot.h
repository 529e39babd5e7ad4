#pragma once
// The codes of a rectangle of a seam plane as they were before an edit,
// kept only while the edit runs: afterwards the cells that really changed
// are taken from it as run-length diffs for the edit history.

#include "core/grid/ChangeRuns.h"
#include "core/grid/GridCoordinates.h"

#include <vector>

namespace quarvex {

struct GridSnapshot {
    GridRect rect;
    std::vector<char> codes;  // rect's rows top first, each row left to right
};

// The rectangle must lie inside the plane.
GridSnapshot TakeSnapshot(const CharMatrix& plane, const GridRect& rect);

// The cells of the snapshot's rectangle whose codes the plane no longer
// holds, with their codes before and now.
ChangeRuns ChangesSince(const GridSnapshot& before, const CharMatrix& plane);

}  // namespace quarvex
