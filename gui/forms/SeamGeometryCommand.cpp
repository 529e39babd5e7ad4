// The document command of the seam-geometry form. Besides taking the values
// back, the store keeps the record of the size the stored code grids have,
// so that the next save can carry the grids over to a new grid size.

#include "core/model/SeamGeometryValues.h"
#include "gui/app/FormCommand.h"
#include "gui/forms/SeamGeometryForm.h"

namespace quarvex {

FormCommand SeamGeometryCommand()
{
    return BindForm<SeamGeometryForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, SeamGeometryForm& f) { f.setValues(LoadSeamGeometry(m)); },
        .copyBack = [](const SeamGeometryForm& f, int, ModelRecord& m) { StoreSeamGeometry(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
