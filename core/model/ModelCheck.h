#pragma once
// The model check: what the solver will refuse, or what is very likely a
// mistake, found in the model record and in the code grids of every step
// before the model goes to the solver. It reads the record and the step
// files named by the model's step folder and never changes either.

#include "core/model/ModelFinding.h"
#include "core/model/ModelRecord.h"

#include <string>
#include <vector>

namespace quarvex {

// Every finding, errors before warnings, each group in the order of the
// forms and then of the steps. The grids are checked only when the model
// has a step folder.
std::vector<ModelFinding> CheckModel(const ModelRecord& model);

// The rules of the record alone, by family.
std::vector<ModelFinding> CheckMaterials(const ModelRecord& model);
std::vector<ModelFinding> CheckGeometry(const ModelRecord& model);
std::vector<ModelFinding> CheckRockMassValues(const ModelRecord& model);
// The lamination thickness against the suggestion of the lamination
// thickness wizard by the method the model uses (laminationWizardKind):
// the Stress method's range, or the Displacement method's thickness. Not
// judged where the wizard has nothing to suggest, or where the values it
// works from are themselves out of range (found by the other rules).
std::vector<ModelFinding> CheckLaminationThickness(const ModelRecord& model);

// The program controls the solver iterates by.
std::vector<ModelFinding> CheckProgramControls(const ModelRecord& model);

// A value out of range: the rule, its form and field (and seam), the value
// with its unit, and the bounds it misses.
ModelFinding ValueOutOfRangeFinding(FindingForm form, const char* field, int number, double value,
                                    const std::string& unit, ValueBounds bounds, double low, double high = 0);

// The rules of the code grids: unknown codes, gob that turns coal again,
// and the local-mine-stiffness pillars against the last step. One pass over
// each step file.
std::vector<ModelFinding> CheckStepGrids(const ModelRecord& model);

// Beyond this factor under or over the wizard's range a lamination
// thickness counts as far off.
inline constexpr double kLaminationFarOffFactor = 3.0;

}  // namespace quarvex
