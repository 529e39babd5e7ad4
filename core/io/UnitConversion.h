#pragma once
// Converting a whole model from its unit system to another one (File
// Conversions): every length, stress and modulus is rescaled, the stress
// gradient with both factors, and the convergence level is set to the plain
// default of the new system where the pair of systems asks for it.

#include "core/model/ModelRecord.h"

#include <string>

namespace quarvex {

// True when both systems are 0..3 and differ: only then is there anything
// to convert.
bool UnitConversionNeeded(int currentUnitSystem, int targetUnitSystem);

enum class UnitConversionResult {
    Converted,
    NotNeeded,  // UnitConversionNeeded is false: nothing changed
    NotFinite,  // a converted value would not be finite in the new file units: nothing changed
};

// Rescales the record from model.unitSystem to targetUnitSystem and sets
// unitSystem. The conversion is worked out on a copy and taken only when
// every rescaled value can still be written to the input file, so a refused
// conversion leaves the model exactly as it was.
UnitConversionResult ConvertModelUnits(ModelRecord& model, int targetUnitSystem);

// The unit system's name in running text ("feet and psi"); "unit system N"
// for a number outside 0..3.
std::string UnitSystemName(int unitSystem);

// What the project form asks when its unit system changes on a model whose
// values were entered in the old one.
std::string UnitChangeQuestion(int targetUnitSystem);

// The refusal of a NotFinite conversion, shown by the form's command and the
// batch tool alike.
inline constexpr const char* kConversionNotFinite =
    "The conversion would give a value that is not a finite number in the new units and can not be written - "
    "the model is left unchanged";

}  // namespace quarvex
