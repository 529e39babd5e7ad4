// The rock-mass rules of the model check: the values of the laminated
// overburden that the solver divides by or builds its stiffness from.
#include "core/model/FileUnitRange.h"
#include "core/model/ModelCheck.h"

namespace quarvex {

std::vector<ModelFinding> CheckRockMassValues(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    const int u = model.unitSystem;
    const auto add = [&](const char* field, double value, const std::string& unit, ValueBounds bounds, double high) {
        findings.push_back(ValueOutOfRangeFinding(FindingForm::RockMass, field, 0, value, unit, bounds, 0, high));
    };
    // Written so that a value that is not a number fails too.
    if (!(model.rockModulus > 0))
        add("rockModulus", model.rockModulus, UnitSymbol(Quantity::Stress, u), ValueBounds::Above, 0);
    // The elastic solution divides by 1 - 2 nu; 0 is a rock without lateral strain.
    if (!(model.rockPoissonsRatio >= 0 && model.rockPoissonsRatio < 0.5))
        add("rockPoissonsRatio", model.rockPoissonsRatio, "", ValueBounds::FromToBelow, 0.5);
    if (!(model.laminationThickness > 0))
        add("laminationThickness", model.laminationThickness, UnitSymbol(Quantity::Length, u), ValueBounds::Above, 0);
    if (!(model.verticalStressGradient > 0))
        add("verticalStressGradient", model.verticalStressGradient, UnitSymbol(Quantity::StressGradient, u),
            ValueBounds::Above, 0);
    return findings;
}

}  // namespace quarvex
