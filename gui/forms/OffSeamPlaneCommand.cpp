/*
 * Ties the off-seam plane form to the model record: copyIn loads the form's values from the
 * record, copyBack stores the edited ones.
 */
#include "gui/app/FormCommand.h"
#include "gui/forms/OffSeamPlaneForm.h"

namespace quarvex {

FormCommand OffSeamPlaneCommand()
{
    return BindForm<OffSeamPlaneForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, OffSeamPlaneForm& f) { f.setValues(LoadOffSeamPlane(m)); },
        .copyBack = [](const OffSeamPlaneForm& f, int, ModelRecord& m) { StoreOffSeamPlane(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
