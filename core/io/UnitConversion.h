#pragma once
// Converting a whole model from its unit system to another one (File
// Conversions): every length, stress and modulus is rescaled, the stress
// gradient with both factors, and the convergence level is set to the plain
// default of the new system where the pair of systems asks for it.

#include "core/model/ModelRecord.h"

namespace quarvex {

// True when both systems are 0..3 and differ: only then is there anything
// to convert.
bool UnitConversionNeeded(int currentUnitSystem, int targetUnitSystem);

// Rescales the record from model.unitSystem to targetUnitSystem and sets
// unitSystem. Does nothing unless UnitConversionNeeded.
void ConvertModelUnits(ModelRecord& model, int targetUnitSystem);

}  // namespace quarvex
