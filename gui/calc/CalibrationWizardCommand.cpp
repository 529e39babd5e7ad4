// The document command of the calibration wizard, which only the rock-mass
// form opens. OK stores the wizard's values and takes a thickness above 0
// as the model's lamination thickness (the final gob modulus stays in the
// wizard's own field, where the gob page reads it); the chain then shows
// the rock-mass form again.

#include "core/calc/CalibrationValues.h"
#include "gui/calc/CalibrationWizard.h"
#include "gui/calc/LaminationWizardCommand.h"

namespace quarvex {

FormCommand CalibrationWizardCommand()
{
    return LaminationWizardCommand<CalibrationWizard>(LoadCalibration, StoreCalibration);
}

}  // namespace quarvex
