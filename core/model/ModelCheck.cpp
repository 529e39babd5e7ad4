#include "core/model/ModelCheck.h"

#include <algorithm>

namespace quarvex {

std::vector<ModelFinding> CheckModel(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    for (auto&& family :
         {CheckGeometry(model), CheckLaminationThickness(model), CheckMaterials(model), CheckStepGrids(model)})
        findings.insert(findings.end(), family.begin(), family.end());
    std::stable_partition(findings.begin(), findings.end(),
                          [](const ModelFinding& f) { return f.severity == FindingSeverity::Error; });
    return findings;
}

}  // namespace quarvex
