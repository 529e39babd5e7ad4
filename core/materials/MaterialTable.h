#pragma once
// The in-seam material table as the editor and the material wizard work on
// it: a working copy of the model's types and parameters together with the
// counts and the layout of the wizard's material sets that travel with it.

#include "core/model/ModelRecord.h"
#include "core/model/MaterialTypes.h"

#include <array>
#include <cstdint>

namespace quarvex {

using MaterialSlots = std::array<double, kMaterialSlots>;

struct MaterialTable {
    std::array<int32_t, kMaxMaterials> materialType{};
    std::array<MaterialSlots, kMaxMaterials> materialParam{};
    int32_t materialCount = 1;
    int32_t coalMaterialCount = 0;
    int32_t gobCount = 0;
    int32_t definedMaterialCount = 0;
};

// Where the wizard's sets sit in the table (set s is entry s - 1).
struct SetLayout {
    std::array<double, kMaxSets> materialSetFirst{};
    std::array<double, kMaxSets> materialSetLast{};
    std::array<int32_t, kMaxSets> materialSetEnd{};
    int32_t materialSetCount = 1;  // "Number of Sets to be Defined"
};

MaterialTable MaterialTableOf(const ModelRecord& model);
SetLayout SetLayoutOf(const ModelRecord& model);

// Counts the table afresh: the run of coal materials at its head, then the
// run of gob materials after it, within materialCount, counting only
// materials whose first parameter is not 0.
void RecountTable(MaterialTable& table);

}  // namespace quarvex
