#pragma once
// The values the lamination thickness wizard works on, and how they travel
// between the wizard and the model: loaded when the wizard opens, stored
// back only when it ends with OK.

#include "core/model/ModelRecord.h"

namespace quarvex {

struct AbutmentExtentValues {
    int unitSystem = 0;
    double abutmentAngle = 21.0;  // degrees

    // Rock mass, shown but not edited here.
    double rockModulus = 0;
    double poissonsRatio = 0.25;
    double stressGradient = 0;

    // Seam.
    double seamModulus = 0;
    double seamThickness = 1.0;
    double seamDepth = 1.0;
    double gobWidth = 1.0;
    double coalStrength = 0;

    // Abutment extent.
    double suggestedExtent = 0;
    int useSuggestedExtent = 1;
    double loadExtent = 0;
    double loadPortion = 0.9;  // shown and kept; the formula uses a fixed 10 percent decay
    double suggestedLoadShare = 0.8;
    int useSuggestedLoad = 1;
    double loadShare = 0;  // a fraction, 0 to 1

    // Yield zone and result.
    double trialThickness = 0;
    double calculatedYieldZone = 1.0;
    int useCalculatedYieldZone = 1;
    double yieldZoneWidth = 0;
    double laminationThickness = 0;
};

// Until the wizard has been used once, the seam thickness and depth come from
// seam 1; afterwards the wizard's own values are kept.
AbutmentExtentValues LoadAbutmentExtent(const ModelRecord& model);

// What OK stores: the wizard's own fields, abutWizardUsed, and the thickness
// into laminationThickness when there is one (above 0).
void StoreAbutmentExtent(const AbutmentExtentValues& values, ModelRecord& model);

}  // namespace quarvex
