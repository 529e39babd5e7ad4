#pragma once
// The checks of the rock-mass form: the checks made when the user leaves
// the Poisson's ratio or the elastic modulus field, and the checks of OK,
// Next Form and the wizard button, with the messages they show.

#include "core/model/FieldRefusal.h"
#include "core/model/RockMassValues.h"

namespace quarvex {

enum class RockMassField {
    RockPoissonsRatio,
    RockModulus,
    LaminationThickness,
    VerticalStressGradient,
};

// Leaving a field: Poisson's ratio must lie in (0, 0.5] and is reset to
// 0.25; the modulus must lie in (0, the unit system's maximum] and is reset
// to a tenth of that maximum; the stress gradient must be above 0 and is
// reset to the unit system's default. The lamination thickness has no
// leave check.
FieldCheck<RockMassField> CheckRockMassField(RockMassField field, const RockMassValues& values);

// The checks of OK, Next Form and the wizard button: Poisson's ratio from 0
// to 0.5 (0 passes here), then whether the file can hold the modulus, the
// lamination thickness and the stress gradient. Nothing is reset.
FieldCheck<RockMassField> CheckRockMass(const RockMassValues& values);

}  // namespace quarvex
