// The rock-mass rules of the model check: the values of the laminated
// overburden that the solver divides by or builds its stiffness from.
#include "core/model/FileUnitRange.h"
#include "core/model/ModelCheck.h"

namespace quarvex {

std::vector<ModelFinding> CheckRockMassValues(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    const int u = model.unitSystem;
    // Written so that a value that is not a number fails too.
    if (!(model.rockModulus > 0))
        findings.push_back(ValueOutOfRangeFinding(FindingForm::RockMass, "rockModulus", 0, model.rockModulus,
                                                  UnitSymbol(Quantity::Stress, u), 0));
    // The elastic solution divides by 1 - 2 nu; 0 is a rock without lateral strain.
    if (!(model.rockPoissonsRatio >= 0 && model.rockPoissonsRatio < 0.5))
        findings.push_back(
            ValueOutOfRangeFinding(FindingForm::RockMass, "rockPoissonsRatio", 0, model.rockPoissonsRatio, "", 0, 0.5));
    if (!(model.laminationThickness > 0))
        findings.push_back(ValueOutOfRangeFinding(FindingForm::RockMass, "laminationThickness", 0,
                                                  model.laminationThickness, UnitSymbol(Quantity::Length, u), 0));
    if (!(model.verticalStressGradient > 0))
        findings.push_back(ValueOutOfRangeFinding(FindingForm::RockMass, "verticalStressGradient", 0,
                                                  model.verticalStressGradient, UnitSymbol(Quantity::StressGradient, u),
                                                  0));
    return findings;
}

}  // namespace quarvex
