/*
 * Copies the fault fields between the model record and the form's values, and derives the limits
 * and the companion index from those values. The grid size and the stiffness flag are loaded but
 * not stored back.
 */
#include "core/model/FaultPlaneValues.h"

#include <climits>

namespace quarvex {

FaultPlaneValues LoadFaultPlane(const ModelRecord& model)
{
    FaultPlaneValues v;
    v.faultStrike = model.faultStrike;
    v.faultGridIndex = model.faultGridIndex;
    v.faultGridIndexNext = model.faultGridIndexNext;
    v.faultStart = model.faultStart;
    v.faultEnd = model.faultEnd;
    v.gridColumns = model.gridColumns;
    v.gridRows = model.gridRows;
    // Any nonzero flag becomes 1, so comparing two value sets sees no false difference.
    v.lmsEnabled = model.lmsEnabled != 0 ? 1 : 0;
    return v;
}

void StoreFaultPlane(const FaultPlaneValues& v, ModelRecord& model)
{
    model.faultStrike = v.faultStrike;
    model.faultGridIndex = v.faultGridIndex;
    model.faultGridIndexNext = v.faultGridIndexNext;
    model.faultStart = v.faultStart;
    model.faultEnd = v.faultEnd;
}

int FaultIndexMaximum(const FaultPlaneValues& v) { return (v.faultStrike == 0 ? v.gridRows : v.gridColumns) - 1; }

int FaultCoordinateMaximum(const FaultPlaneValues& v) { return (v.faultStrike == 0 ? v.gridColumns : v.gridRows) + 1; }

// Tests before adding, because INT_MAX + 1 would be signed overflow.
int FaultNextIndex(int index) { return index < INT_MAX ? index + 1 : INT_MAX; }

}  // namespace quarvex
