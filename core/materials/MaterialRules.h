#pragma once
// The validity rules of the material editor: per material type an ordered
// list of rules, each naming the parameter slot the form puts the focus
// into when the rule fails. A material is checked whenever the user leaves
// it or confirms the editor; the first failing rule stops that, while the
// elastic-modulus limit only warns and lets the checks go on.

#include "core/materials/MaterialTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvex {

enum class RuleTest {
    Positive,               // fails when k <= 0
    NotNegative,            // fails when k < 0
    PoissonRange,           // fails when k <= 0 or k >= 0.5
    GobHeightRange,         // fails when k <= 0 or k >= 8
    AtMostInitialModulus,   // fails when k > M (M = rounded k0 / k1)
    AtLeastInitialModulus,  // fails when k < M
    AtLeastFirstSlot,       // fails when k < k0
    ModulusLimit,           // warning only: k above the unit system's limit
};

struct MaterialRule {
    int type;  // 1..6
    int slot;  // 0..4, also the field that gets the focus
    RuleTest test;
    const char* message;  // null for ModulusLimit, whose text follows the unit system
};

// The rules of one type in the order they are applied (empty for other types).
std::span<const MaterialRule> RulesOfType(int type);

// Rounded initial modulus shown by the editor: k0 / k1 as a whole number
// (printed without decimals and read back), 0 when k1 is 0.
double InitialModulus(double k0, double k1);

struct MaterialRefusal {
    std::string message;
    int focusSlot = 0;
    // Set when the refusal compares against the initial modulus: the form
    // then shows that box with this value.
    std::optional<double> initialModulus;
};

struct MaterialCheck {
    std::vector<std::string> warnings;  // shown, in order, before any refusal
    std::optional<MaterialRefusal> refusal;
    bool passed() const { return !refusal.has_value(); }
};

// Applies the rules of the type to the slots; type 0 (no type) passes.
MaterialCheck CheckMaterial(int type, const MaterialSlots& slots, int unitSystem);

}  // namespace quarvex
