#pragma once
// The values of the seam-geometry form, and how they travel between the
// form and the model: loaded when the form opens, stored back when it ends
// with OK or Next Form, together with the record of the size the stored
// code grids have.

#include "core/model/ModelRecord.h"

namespace quarvex {

struct SeamGeometryValues {
    int unitSystem = 0;  // read only (labels and file limits)
    int seamCount = 1;   // read only (the seams shown and checked)
    double elementWidth = 10.0;
    // read only: the element width field opens with the unit system's usual
    // width instead of elementWidth (a model whose width was never set).
    bool offerUnitWidth = false;
    int gridColumns = 100;
    int gridRows = 100;
    // All four seam slots travel, whatever the number of seams.
    SeamArray seamOriginX{};
    SeamArray seamOriginY{};
    SeamArray seamDepth{};
    SeamArray seamThickness{};
    int boundaryNorth = 0;
    int boundaryWest = 0;
    int boundaryEast = 0;
    int boundarySouth = 0;
};

SeamGeometryValues LoadSeamGeometry(const ModelRecord& model);

// Stores the edited values. A new grid size of a model with a file is
// recorded against the size its seam-code files hold (previousGridColumns,
// previousGridRows, gridResized), so that the next save carries the grids
// over to the new size.
void StoreSeamGeometry(const SeamGeometryValues& values, ModelRecord& model);

}  // namespace quarvex
