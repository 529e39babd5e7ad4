#pragma once
// The values the local mine stiffness form works on, and how they travel
// between the form and the model: loaded when the form opens, stored back
// when it ends with OK or Finish.

#include "core/model/ModelRecord.h"

#include <array>
#include <cstdint>

namespace quarvex {

struct LocalMineStiffnessValues {
    int lmsPillarCount = 1;
    // All five pairs travel in and out, whatever the number of pillars:
    // lowering the count must not lose the pairs beyond it.
    std::array<int32_t, kMaxPillars> lmsPillarX{1, 1, 1, 1, 1};
    std::array<int32_t, kMaxPillars> lmsPillarY{1, 1, 1, 1, 1};

    // Read only: the largest X (grid columns) and Y (grid rows).
    int gridColumns = 2000;
    int gridRows = 2000;

    friend bool operator==(const LocalMineStiffnessValues&, const LocalMineStiffnessValues&) = default;
};

LocalMineStiffnessValues LoadLocalMineStiffness(const ModelRecord& model);

// Stores the number of pillars and all five pairs.
void StoreLocalMineStiffness(const LocalMineStiffnessValues& values, ModelRecord& model);

}  // namespace quarvex
