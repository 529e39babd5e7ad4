// The document command of the lamination thickness wizard (abutment-extent
// method), which only the rock-mass form opens. OK stores the wizard's
// values, marks the wizard used (later openings start from its own seam
// thickness and depth) and takes a thickness above 0 as the model's
// lamination thickness; the chain then shows the rock-mass form again.

#include "core/calc/AbutmentExtentValues.h"
#include "gui/calc/AbutmentExtentWizard.h"
#include "gui/calc/LaminationWizardCommand.h"

namespace quarvex {

FormCommand AbutmentExtentWizardCommand()
{
    return LaminationWizardCommand<AbutmentExtentWizard>(LoadAbutmentExtent, StoreAbutmentExtent);
}

}  // namespace quarvex
