#pragma once

#include <cmath>

namespace quarvex {

// A wizard's computed field shows 0 rather than "inf" or "nan" when its inputs
// leave a formula undefined (a zero width, a ratio of zeros); the checks that
// follow then refuse the 0 with their usual message.
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace quarvex
