#pragma once
// The values the fault plane form works on, and how they travel between the
// form and the model: loaded when the form opens, stored back when it ends
// with OK or Finish.

#include "core/model/ModelRecord.h"

namespace quarvex {

struct FaultPlaneValues {
    int faultStrike = 0;  // 0 parallel to X, 1 parallel to Y
    int faultGridIndex = 1;
    int faultGridIndexNext = 2;  // always the index + 1
    int faultStart = 1;
    int faultEnd = 1;

    // Read only: the grid size, and whether the local mine stiffness form
    // follows (1 or 0).
    int gridColumns = 100;
    int gridRows = 100;
    int lmsEnabled = 0;

    friend bool operator==(const FaultPlaneValues&, const FaultPlaneValues&) = default;
};

FaultPlaneValues LoadFaultPlane(const ModelRecord& model);

// Stores the five fault fields.
void StoreFaultPlane(const FaultPlaneValues& values, ModelRecord& model);

// The limits follow the strike: a fault parallel to X lies on the grid line
// between two element rows and runs along the columns' nodes, and the other
// way round. The least value of each is 1.
int FaultIndexMaximum(const FaultPlaneValues& values);
int FaultCoordinateMaximum(const FaultPlaneValues& values);

// The companion of an index: index + 1, held at the int limit so that any
// whole number typed has one.
int FaultNextIndex(int index);

}  // namespace quarvex
