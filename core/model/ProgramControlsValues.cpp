/*
 * Copies the program controls from the model into the form's own set of values and back, without
 * checking or converting anything. The load takes four values more than the store returns: the
 * unit system and the three option flags.
 */
#include "core/model/ProgramControlsValues.h"

namespace quarvex {

ProgramControlsValues LoadProgramControls(const ModelRecord& model)
{
    // A control added to the struct needs a line in both functions. Without the one here, the form
    // would show the struct's default, and the store would write that default over the model's
    // value.
    ProgramControlsValues v;
    v.overRelaxationFactor = model.overRelaxationFactor;
    v.convergenceLevel = model.convergenceLevel;
    v.maxIterations = model.maxIterations;
    v.initialStepNumber = model.initialStepNumber;
    v.freeSurfaceEffects = model.freeSurfaceEffects;
    v.energyCalculations = model.energyCalculations;
    v.multipleSeamSubsidence = model.multipleSeamSubsidence;
    v.safetyFactors = model.safetyFactors;
    v.topographyFile = model.topographyFile;
    v.roofBeamBending = model.roofBeamBending;
    v.unitSystem = model.unitSystem;
    v.offSeamEnabled = model.offSeamEnabled;
    v.faultEnabled = model.faultEnabled;
    v.lmsEnabled = model.lmsEnabled;
    return v;
}

void StoreProgramControls(const ProgramControlsValues& v, ModelRecord& model)
{
    model.overRelaxationFactor = v.overRelaxationFactor;
    // The level goes back as a plain number, in the unit system the model had at loading; a change
    // of units in between would alter its meaning.
    model.convergenceLevel = v.convergenceLevel;
    model.maxIterations = v.maxIterations;
    model.initialStepNumber = v.initialStepNumber;
    model.freeSurfaceEffects = v.freeSurfaceEffects;
    model.energyCalculations = v.energyCalculations;
    model.multipleSeamSubsidence = v.multipleSeamSubsidence;
    model.safetyFactors = v.safetyFactors;
    model.topographyFile = v.topographyFile;
    model.roofBeamBending = v.roofBeamBending;
}

}  // namespace quarvex
