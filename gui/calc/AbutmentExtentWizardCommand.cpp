// The document command of the lamination thickness wizard (abutment-extent
// method), which only the rock-mass form opens. OK stores the wizard's
// values, marks the wizard used (later openings start from its own seam
// thickness and depth) and takes a thickness above 0 as the model's
// lamination thickness; the chain then shows the rock-mass form again.

#include "core/calc/AbutmentExtentValues.h"
#include "gui/app/FormCommand.h"
#include "gui/calc/AbutmentExtentWizard.h"

namespace quarvex {

FormCommand AbutmentExtentWizardCommand()
{
    return BindForm<AbutmentExtentWizard>({
        .make = {},
        .copyIn = [](const ModelRecord& m, AbutmentExtentWizard& f) { f.setValues(LoadAbutmentExtent(m)); },
        .copyBack = [](const AbutmentExtentWizard& f, int, ModelRecord& m) { StoreAbutmentExtent(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
