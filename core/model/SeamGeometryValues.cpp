#include "core/model/SeamGeometryValues.h"

namespace quarvex {
namespace {

// The seam-code files of a model with a file hold its grids at the size of
// the last save: the current size, or the previous size while a resize is
// pending. A new size is recorded against that size, so that a second
// resize before the save, or a form confirmed again without a change,
// still tells the writer how the files are laid out.
void StoreGridSize(ModelRecord& model, int columns, int rows)
{
    if (model.hasFile) {
        const int storedColumns = model.gridResized ? model.previousGridColumns : model.gridColumns;
        const int storedRows = model.gridResized ? model.previousGridRows : model.gridRows;
        model.gridResized = columns != storedColumns || rows != storedRows;
        // The stored size counts only while a resize is pending; recording
        // it otherwise would make a form confirmed without a change look
        // like a change of the model.
        if (model.gridResized) {
            model.previousGridColumns = storedColumns;
            model.previousGridRows = storedRows;
        }
    } else {
        model.gridResized = 0;
    }
    model.gridColumns = columns;
    model.gridRows = rows;
}

// A model whose element width is still the width of a new model gets the
// usual width of its unit system offered; a width that has been set, or
// read from a file, is shown as it is.
bool ElementWidthNeverSet(const ModelRecord& model)
{
    return !model.hasFile && model.elementWidth == ModelRecord{}.elementWidth;
}

}  // namespace

SeamGeometryValues LoadSeamGeometry(const ModelRecord& model)
{
    SeamGeometryValues values;
    values.unitSystem = model.unitSystem;
    values.boundaryNorth = model.boundaryNorth;
    values.boundarySouth = model.boundarySouth;
    values.boundaryWest = model.boundaryWest;
    values.boundaryEast = model.boundaryEast;
    values.seamThickness = model.seamThickness;
    values.seamOriginX = model.seamOriginX;
    values.seamOriginY = model.seamOriginY;
    values.seamDepth = model.seamDepth;
    values.elementWidth = model.elementWidth;
    values.offerUnitWidth = ElementWidthNeverSet(model);
    values.gridColumns = model.gridColumns;
    values.gridRows = model.gridRows;
    values.seamCount = model.seamCount;
    return values;
}

void StoreSeamGeometry(const SeamGeometryValues& values, ModelRecord& model)
{
    model.boundaryNorth = values.boundaryNorth;
    model.boundarySouth = values.boundarySouth;
    model.boundaryWest = values.boundaryWest;
    model.boundaryEast = values.boundaryEast;
    StoreGridSize(model, values.gridColumns, values.gridRows);
    model.elementWidth = values.elementWidth;
    model.seamThickness = values.seamThickness;
    model.seamOriginX = values.seamOriginX;
    model.seamOriginY = values.seamOriginY;
    model.seamDepth = values.seamDepth;
}

}  // namespace quarvex
