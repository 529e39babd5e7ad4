#include "gui/app/FormCommand.h"
#include "gui/forms/ProgramControlsForm.h"

namespace quarvex {

FormCommand ProgramControlsCommand()
{
    return BindForm<ProgramControlsForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, ProgramControlsForm& f) {
                f.overRelaxationFactor = m.overRelaxationFactor;
                f.convergenceLevel = m.convergenceLevel;
                f.maxIterations = m.maxIterations;
                f.initialStepNumber = m.initialStepNumber;
                f.freeSurfaceEffects = m.freeSurfaceEffects;
                f.energyCalculations = m.energyCalculations;
                f.multipleSeamSubsidence = m.multipleSeamSubsidence;
                f.safetyFactors = m.safetyFactors;
                f.topographyFile = m.topographyFile;
                f.roofBeamBending = m.roofBeamBending;
                f.unitSystem = m.unitSystem;
                f.offSeamEnabled = m.offSeamEnabled;
                f.faultEnabled = m.faultEnabled;
                f.lmsEnabled = m.lmsEnabled;
            },
        .copyBack =
            [](const ProgramControlsForm& f, int, ModelRecord& m) {
                m.overRelaxationFactor = f.overRelaxationFactor;
                m.convergenceLevel = f.convergenceLevel;
                m.maxIterations = f.maxIterations;
                m.initialStepNumber = f.initialStepNumber;
                m.freeSurfaceEffects = f.freeSurfaceEffects;
                m.energyCalculations = f.energyCalculations;
                m.multipleSeamSubsidence = f.multipleSeamSubsidence;
                m.safetyFactors = f.safetyFactors;
                m.topographyFile = f.topographyFile;
                m.roofBeamBending = f.roofBeamBending;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
