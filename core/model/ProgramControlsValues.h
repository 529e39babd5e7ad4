#pragma once
// The values the program-control form works on, and how they travel
// between the form and the model: loaded when the form opens, stored back
// when it ends with OK or Next Form / Finish. The form checks nothing but
// that each field reads as a number: the solver takes any control value.

#include "core/model/ModelRecord.h"

namespace quarvex {

struct ProgramControlsValues {
    double overRelaxationFactor = 1.65;
    double convergenceLevel = 0;
    int maxIterations = 20000;
    int initialStepNumber = 1;
    int freeSurfaceEffects = 0;
    int energyCalculations = 0;
    int multipleSeamSubsidence = 0;
    int safetyFactors = 1;
    int topographyFile = 0;
    int roofBeamBending = 0;

    // Read only: the unit of the convergence level and the optional forms
    // that follow in the chain.
    int unitSystem = 0;
    int offSeamEnabled = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

    friend bool operator==(const ProgramControlsValues&, const ProgramControlsValues&) = default;
};

ProgramControlsValues LoadProgramControls(const ModelRecord& model);

// Stores the ten control values; the unit system and the option flags are
// not the form's to change.
void StoreProgramControls(const ProgramControlsValues& values, ModelRecord& model);

}  // namespace quarvex
