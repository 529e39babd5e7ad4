/*
 * Runs six families of rules over one model record and joins their findings into a single list
 * with the errors in front. It also builds the finding for a value outside its bounds.
 */
#include "core/model/ModelCheck.h"

#include <algorithm>

namespace quarvex {

std::vector<ModelFinding> CheckModel(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    for (auto&& family : {CheckGeometry(model), CheckRockMassValues(model), CheckLaminationThickness(model),
                          CheckMaterials(model), CheckProgramControls(model), CheckStepGrids(model)})
        findings.insert(findings.end(), family.begin(), family.end());
    // The partition must be stable to keep the family order within each group: warning A, error B,
    // error C becomes B, C, A.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const ModelFinding& f) { return f.severity == FindingSeverity::Error; });
    return findings;
}

ModelFinding ValueOutOfRangeFinding(FindingForm form, const char* field, int number, double value,
                                    const std::string& unit, ValueBounds bounds, double low, double high)
{
    // Severity is not set here, so it keeps the default of ModelFinding.
    ModelFinding f;
    f.rule = FindingRule::ValueOutOfRange;
    f.place = {.form = form, .field = field, .number = number};
    f.value = value;
    f.unit = unit;
    f.bounds = bounds;
    f.low = low;
    f.high = high;
    return f;
}

}  // namespace quarvex
