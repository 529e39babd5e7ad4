/*
 * Picks label texts by using the unit system as a table index, with both label functions going
 * through the one range-checked look-up in ByUnitSystem.
 */
#include "core/model/UnitLabels.h"

namespace quarvex {

std::string ByUnitSystem(int unitSystem, const std::array<const char*, 4>& texts)
{
    if (unitSystem < 0 || unitSystem > 3)
        return {};
    return texts[static_cast<std::size_t>(unitSystem)];
}

std::string StressUnitLabel(int unitSystem) { return ByUnitSystem(unitSystem, {"(psi)", "(psi)", "(Pa)", "(MPa)"}); }

std::string LengthUnitLabel(int unitSystem) { return ByUnitSystem(unitSystem, {"( in )", "(ft)", "( m )", "( m )"}); }

}  // namespace quarvex
