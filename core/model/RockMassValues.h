#pragma once
// The values of the rock-mass form, and how they travel between the form
// and the model: loaded when the form opens, stored back when it ends with
// OK, Next Form or either wizard result (so that a lamination-thickness
// wizard works on the values just entered).

#include "core/model/ModelRecord.h"

namespace quarvex {

struct RockMassValues {
    int unitSystem = 0;            // read only (labels and limits)
    int laminationWizardKind = 0;  // 0 stress, 1 displacement
    double rockPoissonsRatio = 0.25;
    double rockModulus = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
};

RockMassValues LoadRockMass(const ModelRecord& model);
void StoreRockMass(const RockMassValues& values, ModelRecord& model);

}  // namespace quarvex
