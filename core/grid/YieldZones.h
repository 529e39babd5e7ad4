#pragma once
// Yield zones around coal pillars. The user paints every pillar with the
// core code of a material set; the passes then peel each pillar from its
// ribs inwards. The first pass turns the core cells that touch the outside
// ('1' or a gob material) into the rib zone: side material where a cell sees
// one to three outside neighbours, corner material where it sees four or
// more (a convex corner sees five). Each later pass does the same against
// the ring built just before. Cells are visited top row first, left to
// right, and a pass sees the codes it has already written.

#include "core/model/IndexRangeArrays.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <functional>
#include <optional>

namespace quarvex {

// Materials from number 1 on, for as long as they are coal (types 1 to 3)
// and within materialCount, counting those whose first parameter is not 0.
int CoalCount(const ModelRecord& model);

// Core material b and last material c of a wizard set: the integer parts of
// materialSetFirst and materialSetLast. Empty when either is not a material
// number from 1 to 52.
struct YieldZoneSet {
    int core = 0;
    int last = 0;
    int zones() const { return (last - core) / 2; }
};
std::optional<YieldZoneSet> YieldZoneSetOf(const ModelRecord& model, int set);

// Progress of the passes in percent, reported once after every pass.
using PassProgress = std::function<void(int percent)>;

// The passes alone, on a seam plane: zones from the rib (materials c-1 and
// c) inwards to the innermost (b+1 and b+2). The first pass is bounded by
// '1' and the codes of the gob materials (types 4 to 6) of the model.
void RunYieldZonePasses(CharMatrix& plane, const ModelRecord& model, YieldZoneSet set,
                        const PassProgress& progress = {});

// The whole operation with its checks, question and messages; false when it
// stopped and left the plane unchanged.
bool ApplyYieldZone(CharMatrix& plane, const ModelRecord& model, int set, Prompt& prompt,
                    const PassProgress& progress = {});

}  // namespace quarvex
