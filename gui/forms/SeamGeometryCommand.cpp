// The document command of the seam-geometry form. Besides taking the values
// back it keeps the record of the size the stored code grids have, so that
// the next save can carry the grids over to a new grid size.

#include "gui/app/FormCommand.h"
#include "gui/forms/SeamGeometryForm.h"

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

FormCommand SeamGeometryCommand()
{
    return BindForm<SeamGeometryForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, SeamGeometryForm& f) {
                f.unitSystem = m.unitSystem;
                f.boundaryNorth = m.boundaryNorth;
                f.boundarySouth = m.boundarySouth;
                f.boundaryWest = m.boundaryWest;
                f.boundaryEast = m.boundaryEast;
                f.seamThickness = m.seamThickness;
                f.seamOriginX = m.seamOriginX;
                f.seamOriginY = m.seamOriginY;
                f.seamDepth = m.seamDepth;
                f.elementWidth = m.elementWidth;
                f.offerUnitWidth = ElementWidthNeverSet(m);
                f.gridColumns = m.gridColumns;
                f.gridRows = m.gridRows;
                f.seamCount = m.seamCount;
            },
        .copyBack =
            [](const SeamGeometryForm& f, int, ModelRecord& m) {
                m.boundaryNorth = f.boundaryNorth;
                m.boundarySouth = f.boundarySouth;
                m.boundaryWest = f.boundaryWest;
                m.boundaryEast = f.boundaryEast;
                StoreGridSize(m, f.gridColumns, f.gridRows);
                m.elementWidth = f.elementWidth;
                m.seamThickness = f.seamThickness;
                m.seamOriginX = f.seamOriginX;
                m.seamOriginY = f.seamOriginY;
                m.seamDepth = f.seamDepth;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
