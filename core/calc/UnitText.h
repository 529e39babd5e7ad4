#pragma once
// Wizard labels name the unit of their value; this picks the text of the
// model's unit system from the four variants.

#include <string>

namespace quarvex {

// Text for unit system 0 (in, psi), 1 (ft, psi), 2 (m, Pa) or 3 (m, MPa);
// any other code gets that of 0.
inline std::string UnitText(int unitSystem, const char* inchPsi, const char* footPsi, const char* metrePascal,
                            const char* metreMegapascal)
{
    switch (unitSystem) {
    case 1: return footPsi;
    case 2: return metrePascal;
    case 3: return metreMegapascal;
    default: return inchPsi;
    }
}

// The units of a length and of a stress as the plots' markers and notes
// name them.
inline std::string LengthUnitText(int unitSystem) { return UnitText(unitSystem, "in", "ft", "m", "m"); }
inline std::string StressUnitText(int unitSystem) { return UnitText(unitSystem, "psi", "psi", "Pa", "MPa"); }

}  // namespace quarvex
