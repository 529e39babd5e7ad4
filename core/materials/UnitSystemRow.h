#pragma once

namespace quarvex {

// Row of a table with one entry per unit system: 0 (in, psi), 1 (ft, psi),
// 2 (m, Pa), 3 (m, MPa). A damaged model's code outside them reads as 0.
inline int UnitSystemRow(int unitSystem) { return unitSystem >= 0 && unitSystem <= 3 ? unitSystem : 0; }

}  // namespace quarvex
