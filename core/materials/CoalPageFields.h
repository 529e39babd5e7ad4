#pragma once
// The range checks of the coal pages' count boxes (number of sets, zones,
// seam, current set) with the message each shows and the value the box is
// reset to, and the choice of the set a page can show.

#include "core/materials/CoalPageChecks.h"
#include "core/model/FieldRefusal.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quarvex {

FieldCheck<CoalPageField> CheckNumberOfSets(int value);
FieldCheck<CoalPageField> CheckZonesPerSet(int value);
// value 0 stands for "no number" as well.
FieldCheck<CoalPageField> CheckSeamNumber(int value, int seamCount);
FieldCheck<CoalPageField> CheckCurrentSet(int value, int numberOfSets);

// Leaving the pillar length box: a warning only, nothing is reset.
std::optional<std::string> PillarLengthWarning(double pillarWidth, double pillarLength);

// A set can be shown only when the set before it has an end; otherwise the
// page falls back set by set, showing "Please define the materials for set
// # %i " for each set without an end.
struct CurrentSetChoice {
    int setNumber = 1;
    std::vector<std::string> messages;  // caption "VLN Preprocessor Wizard", error icon
};
CurrentSetChoice ChooseCurrentSet(int requested, const std::array<int32_t, kMaxSets>& setEnd);

// Material number of the core of set n: 1 for set 1, the previous set's
// end + 1 otherwise. The page's "Base Code" shows its code on its colour.
int SetCoreNumber(int setNumber, const std::array<int32_t, kMaxSets>& setEnd);

// The values a coal page shows for the chosen set: those of the set's
// record when the table is not empty and the record names a seam,
// otherwise the page's own with 4 zones (or with the page's zones while the
// table's first material has no type). The second property is the plastic
// modulus on the elastic-plastic page and the residual strain factor on the
// strain-softening page.
struct SetShown {
    int seamNumber = 1;
    double coalModulus = 0;
    double secondProperty = 0;
    double coalStrength = 0;
    int zones = 4;
};
SetShown ShownSet(bool tableEmpty, const SetShown& page, const SetShown& record);
SetShown ShownOf(const EpSet& record);
SetShown ShownOf(const SsSet& record);

}  // namespace quarvex
