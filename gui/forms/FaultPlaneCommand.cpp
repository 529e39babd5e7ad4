/*
 * Binds the form to the model record: loaded values go in through setValues, and values() is
 * stored back into it.
 */
#include "gui/app/FormCommand.h"
#include "gui/forms/FaultPlaneForm.h"

namespace quarvex {

FormCommand FaultPlaneCommand()
{
    return BindForm<FaultPlaneForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, FaultPlaneForm& f) { f.setValues(LoadFaultPlane(m)); },
        .copyBack = [](const FaultPlaneForm& f, int, ModelRecord& m) { StoreFaultPlane(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
