#pragma once
// Scaling between model units and file units. The input file holds unit
// systems 0 and 1 in inches and psi and systems 2 and 3 in metres and pascals,
// so only unit-1 lengths (and the stress gradient) and unit-3 stresses change
// on the way to and from the file.

#include "core/model/FileUnitRange.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

namespace quarvex {

// One value of a unit system in file units, and back: lengths change in unit
// system 1, stresses and moduli in unit system 3, the stress gradient in both.
// Whether a value survives the way to the file is FitsFileUnits.
double ToFileUnit(double value, Quantity quantity, int unitSystem);
double FromFileUnit(double value, Quantity quantity, int unitSystem);

// Model units -> file units (before writing).
void ToFileUnits(ModelRecord& model);
// File units -> model units (after writing, and at the end of a read).
void FromFileUnits(ModelRecord& model);

// The file holds the shear modulus in slot k1 of the linear elastic coal and
// gob materials (types 1 and 6); the program works with Poisson's ratio.
void PoissonToShear(ModelRecord& model);
// Back to Poisson's ratio, rounded to two decimals. A zero shear modulus is
// reported ("Warning: Shear Modulus = 0") and gives 0.25.
void ShearToPoisson(ModelRecord& model, Prompt& prompt);

}  // namespace quarvex
