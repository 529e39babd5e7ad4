#pragma once
// Unit texts of form labels. A form sets its unit-dependent labels when it
// opens, from the model's unit system (0 in/psi, 1 ft/psi, 2 m/Pa, 3 m/MPa).

#include <array>
#include <string>

namespace quarvex {

// "(psi)", "(psi)", "(Pa)", "(MPa)"; empty for an unknown unit system.
std::string StressUnitLabel(int unitSystem);

// "( in )", "(ft)", "( m )", "( m )"; empty for an unknown unit system.
std::string LengthUnitLabel(int unitSystem);

// The entry of a four-entry table for the unit system, for labels whose
// text differs in more than the unit (e.g. "Element Width (m)"); empty for
// an unknown unit system.
std::string ByUnitSystem(int unitSystem, const std::array<const char*, 4>& texts);

}  // namespace quarvex
