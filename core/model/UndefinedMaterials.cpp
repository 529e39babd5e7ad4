#include "core/model/UndefinedMaterials.h"

#include <algorithm>

namespace quarvex {

std::vector<int> UndefinedMaterials(const ModelRecord& model)
{
    // A count from a damaged file may lie outside the table.
    const int counted = std::clamp(model.materialCount, 0, kMaxMaterials);
    std::vector<int> undefined;
    for (int n = 0; n < counted; ++n)
        if (model.materialType[n] < 1 || model.materialType[n] > 6)
            undefined.push_back(n + 1);
    return undefined;
}

}  // namespace quarvex
