#pragma once
// Whether a value can be written to the input file. The file holds inches
// and psi (unit systems 0 and 1) or metres and pascals (2 and 3), so a value
// that is finite in feet or megapascals may still overflow on its way to the
// file (1e308 ft is about 1.2e309 in) and be written as "inf", which no
// reader takes back. Forms refuse such values where the user types them.

#include <string>

namespace quarvex {

// What a value measures, as far as its scaling to file units goes.
enum class Quantity {
    Ratio,           // no unit: Poisson's ratio, factors, percentages
    Length,          // feet are written as inches
    Stress,          // megapascals are written as pascals (moduli too)
    StressGradient,  // stress per length: both of the above
};

// The factor from model units to file units for the unit system; 1 for an
// unknown unit system, which the writer does not scale either.
double FileUnitFactor(int unitSystem, Quantity quantity);

// Finite, and still finite once scaled to file units.
bool FitsFileUnits(double value, int unitSystem, Quantity quantity);

// The unit of a quantity in the unit system, as messages write it after a
// value: "in", "ft", "m"; "psi", "Pa", "MPa"; "psi/in", "psi/ft", "Pa/m",
// "MPa/m"; empty for a ratio. An unknown unit system has the units of 0.
std::string UnitSymbol(Quantity quantity, int unitSystem);

// The refusal of such a value: "<what> is too large for the input file".
std::string TooLargeForFile(const std::string& what);

// What parameter slot k0..k4 of a material type measures: the stresses and
// moduli are scaled, strains, ratios and factors are not. Slot k1 of the
// linear elastic types (1 and 6) is a shear modulus unless the model holds
// Poisson's ratio there (secondIsPoisson).
Quantity MaterialSlotQuantity(int type, int slot, bool secondIsPoisson);

}  // namespace quarvex
