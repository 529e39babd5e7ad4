#pragma once
// Whether a value can be written to the input file. The file holds inches
// and psi (unit systems 0 and 1) or metres and pascals (2 and 3), so a value
// that is finite in feet or megapascals may still overflow on its way to the
// file (1e308 ft is about 1.2e309 in) and be written as "inf", which no
// reader takes back. Forms refuse such values where the user types them.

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

}  // namespace quarvex
