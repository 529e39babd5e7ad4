// The program-control rules of the model check: what the solver's
// iteration needs to run at all.
#include "core/io/RecordCapacity.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelCheck.h"

#include <algorithm>

namespace quarvex {

std::vector<ModelFinding> CheckProgramControls(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    const auto add = [&](const char* field, double value, const std::string& unit, ValueBounds bounds, double low,
                         double high) {
        findings.push_back(
            ValueOutOfRangeFinding(FindingForm::ProgramControls, field, 0, value, unit, bounds, low, high));
    };
    // Successive over-relaxation converges only for a factor between 0 and 2
    // (written so that a value that is not a number fails too).
    if (!(model.overRelaxationFactor > 0 && model.overRelaxationFactor < 2))
        add("overRelaxationFactor", model.overRelaxationFactor, "", ValueBounds::AboveAndBelow, 0, 2);
    // A level of 0 or below is never reached: every step would run to the
    // iteration limit.
    if (!(model.convergenceLevel > 0))
        add("convergenceLevel", model.convergenceLevel, UnitSymbol(Quantity::Length, model.unitSystem),
            ValueBounds::Above, 0, 0);
    if (model.maxIterations < 1)
        add("maxIterations", model.maxIterations, "", ValueBounds::Above, 0, 0);
    // The solver starts at this one of the model's steps.
    const int steps = std::max(HeldSteps(model), 1);
    if (model.initialStepNumber < 1 || model.initialStepNumber > steps)
        add("initialStepNumber", model.initialStepNumber, "", ValueBounds::FromTo, 1, steps);
    return findings;
}

}  // namespace quarvex
