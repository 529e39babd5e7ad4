#pragma once
// The checks of the local mine stiffness form: the number of pillars (1 to
// 5), the current pillar (one of them, and only once the pillar before it is
// placed) and the X and Y of the current pillar's element (on the grid).
// They run when the user leaves a field; the count and every pair in use
// are checked again at OK and Finish.

#include "core/model/FieldRefusal.h"
#include "core/model/LocalMineStiffnessValues.h"

#include <string_view>

namespace quarvex {

enum class LocalMineStiffnessField { PillarCount, CurrentPillar, PillarX, PillarY };

// A count of 0 or less (text that is no number reads as 0) is reset to 1
// without a box: that refusal's message is empty.
FieldCheck<LocalMineStiffnessField> CheckPillarCount(const LocalMineStiffnessValues& values);

// The refusal's resetText is the pillar the form goes back to: 1, or the
// pillar before the one typed while that one is still at (1, 1).
FieldCheck<LocalMineStiffnessField> CheckCurrentPillar(int pillar, const LocalMineStiffnessValues& values);

// axis is PillarX or PillarY; typed is the field's text. A refused
// coordinate is reset to 1.
FieldCheck<LocalMineStiffnessField> CheckPillarCoordinate(LocalMineStiffnessField axis, std::string_view typed,
                                                          const LocalMineStiffnessValues& values);

// The coordinate a text stands for: a real typed ("12.7", "1e3") counts as
// its whole part; text far beyond any grid is held at the int limits, where
// the range check refuses it.
int PillarCoordinateOf(std::string_view typed);

// OK and Finish: the count first, then X and Y of each pillar in use.
FieldCheck<LocalMineStiffnessField> CheckLocalMineStiffness(const LocalMineStiffnessValues& values);

// The first pillar in use whose pair lies off the grid, 0 when there is none
// (or the count itself is out of range).
int PillarOffTheGrid(const LocalMineStiffnessValues& values);

}  // namespace quarvex
