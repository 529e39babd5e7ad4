#pragma once
// The checks of the fault plane form: the grid index, the start and the end
// each lie between 1 and the limit of the current strike. They run when the
// user leaves a field and again at OK and Finish, since a change of strike
// may have put a value checked before outside the new limits.

#include "core/model/FaultPlaneValues.h"
#include "core/model/FieldRefusal.h"

namespace quarvex {

enum class FaultPlaneField { GridIndex, Start, End };

// Leaving a field: typed is the number the field's text reads as, a real
// (the value kept is its whole part, but 101.5 lies beyond a limit of 101).
// A refused value is reset to 1.
FieldCheck<FaultPlaneField> CheckFaultPlaneField(FaultPlaneField field, double typed, const FaultPlaneValues& values);

// OK and Finish: the index, the start and the end as held, in that order.
FieldCheck<FaultPlaneField> CheckFaultPlane(const FaultPlaneValues& values);

}  // namespace quarvex
