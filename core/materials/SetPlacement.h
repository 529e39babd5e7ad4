#pragma once
// Where a coal set goes in the material table and whether it may go there.
// Sets follow each other: set 1 starts at material 1 and set n right after
// the end of set n - 1. Placing a set that was defined before, or on top of
// other materials, needs the user's consent, and the table holds at most 52
// materials; the questions go through the prompt interface.

#include "core/materials/WizardSheet.h"
#include "core/prompt/Prompt.h"

#include <optional>

namespace quarvex {

inline constexpr int kMaxZonesPerSet = 12;

struct SetPlacement {
    int setNumber = 0;           // n, 1..10
    int zones = 0;               // Z
    bool definedBefore = false;  // the set already had an end
    int base = 0;                // b: 0-based slot of the core material
    int first = 0;               // b + 1: material number of the core
    int last = 0;                // b + 2Z + 1: material number of the last zone material, the set's end
    int required() const { return 2 * zones + 1; }
};

// The slots set n with Z zones occupies, given the set ends of the page.
// The set ends themselves are not changed here.
SetPlacement PlaceSet(int zones, int setNumber, const std::array<int32_t, kMaxSets>& setEnd);

// A placement the user has agreed to, with the material count it needs.
struct SetPlan {
    SetPlacement placement;
    int32_t materialCount = 0;
    bool materialCountRaised = false;
};

// The capacity and overwrite decisions, asked in order: overwrite an
// earlier set or other materials, the 52-material limit, raising the number
// of materials, and changing a set row that other sets may depend on. The
// page's counts are refreshed when the user agrees to overwrite; nothing
// else changes. Empty when a check refuses or the user says No.
std::optional<SetPlan> DecideSetPlacement(Prompt& prompt, CoalPage& page, const SetPlacement& placement);

// Records an agreed plan: the set's end and row, and a raised material
// count in the page and in the sheet.
void CommitSetPlan(const SetPlan& plan, CoalPage& page, WizardSheet& sheet);

}  // namespace quarvex
