// The document command of the calibration wizard, which only the rock-mass
// form opens. OK stores the wizard's values and takes a thickness above 0
// as the model's lamination thickness (the final gob modulus stays in the
// wizard's own field, where the gob page reads it); the chain then shows
// the rock-mass form again.

#include "core/calc/CalibrationValues.h"
#include "gui/app/FormCommand.h"
#include "gui/calc/CalibrationWizard.h"

namespace quarvex {

FormCommand CalibrationWizardCommand()
{
    return BindForm<CalibrationWizard>({
        .make = {},
        .copyIn = [](const ModelRecord& m, CalibrationWizard& f) { f.setValues(LoadCalibration(m)); },
        .copyBack = [](const CalibrationWizard& f, int, ModelRecord& m) { StoreCalibration(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
