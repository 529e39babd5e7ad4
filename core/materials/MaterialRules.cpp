/*
 * Checks the parameters of one material against a table of rules. CheckMaterial first refuses
 * numbers the input file cannot hold, then works out the initial modulus and walks the rules of
 * the type in table order. A broken rule normally ends the check with a refusal that names the
 * slot, while a modulus above the sensible limit only adds a warning and the walk goes on. Nothing
 * is stored here; the caller gets the refusal and the warnings back.
 */
#include "core/materials/MaterialRules.h"

#include "core/materials/MaterialFields.h"
#include "core/model/FileUnitRange.h"
#include "core/model/NumberText.h"

#include <algorithm>

namespace quarvex {
namespace {

constexpr const char* kPoissonLinear = "Poisson's Ratio must be greater than Zero but less than 0.5";
constexpr const char* kPoisson = "Poisson's Ratio should be greater than Zero but less than 0.5";
constexpr const char* kGobHeight = "The Gob Height Factor should be greater than Zero and less than 8";

// Rules of one type must stay next to each other, because RulesOfType returns a single unbroken
// range. Within a type the order decides which message comes first when several rules are broken.
// The ModulusLimit rows have no message since their text depends on the unit system and is built
// by ModulusLimitText.
constexpr MaterialRule kRules[] = {
    {1, 0, RuleTest::Positive, "Elastic Modulus should be greater than 0"},
    {1, 0, RuleTest::ModulusLimit, nullptr},
    {1, 1, RuleTest::PoissonRange, kPoissonLinear},

    {2, 0, RuleTest::Positive, "Peak Stress should be greater than Zero"},
    {2, 1, RuleTest::Positive, "Peak Strain should be greater than Zero"},
    {2, 2, RuleTest::Positive, "Residual Stress should be greater than Zero"},
    {2, 3, RuleTest::Positive, "Residual Strain should be greater than Zero"},
    {2, 4, RuleTest::PoissonRange, kPoissonLinear},

    {3, 0, RuleTest::Positive, "Peak Stress should be greater than Zero"},
    {3, 1, RuleTest::Positive, "Peak Strain should be greater than Zero"},
    {3, 2, RuleTest::NotNegative, "Plastic Modulus should be zero or greater than Zero"},
    {3, 2, RuleTest::AtMostInitialModulus, "Plastic Modulus should be less than Initial Modulus"},
    {3, 3, RuleTest::PoissonRange, kPoisson},

    {4, 0, RuleTest::Positive, "OffSet Stress should be greater than Zero   "},
    {4, 1, RuleTest::Positive, "OffSet Strain should be greater than Zero   "},
    {4, 2, RuleTest::AtLeastInitialModulus, "Hardening Modulus should be greater than Initial Modulus"},
    {4, 3, RuleTest::GobHeightRange, kGobHeight},
    {4, 4, RuleTest::PoissonRange, kPoisson},

    {5, 0, RuleTest::Positive, "Initial Modulus should be greater than Zero   "},
    {5, 1, RuleTest::AtLeastFirstSlot, "Final Modulus should be greater than Initial Modulus    "},
    {5, 2, RuleTest::Positive, "Peak Vertical Stress should be greater than Zero   "},
    {5, 3, RuleTest::GobHeightRange, kGobHeight},
    {5, 4, RuleTest::PoissonRange, kPoisson},

    {6, 0, RuleTest::Positive, "Elastic Modulus should be greater than 0   "},
    {6, 0, RuleTest::ModulusLimit, nullptr},
    {6, 1, RuleTest::PoissonRange, kPoisson},
    {6, 2, RuleTest::GobHeightRange, kGobHeight},
};

// Upper limit of a sensible elastic modulus (about that of steel) per unit system.
double ModulusLimitOf(int unitSystem)
{
    switch (unitSystem) {
    case 2: return 2.07e11;
    case 3: return 207000;
    // Both psi systems share this limit, as they differ only in length.
    default: return 30000000;
    }
}

std::string ModulusLimitText(int type, int unitSystem)
{
    switch (unitSystem) {
    case 2: return "Elastic Modulus should be less than 207,000,000,000 Pa";
    case 3: return "Elastic Modulus should be less than 207,000 MPa";
    default:
        return type == 6 ? "Elastic Modulus should be less than 30, 000, 000 psi"
                         : "Elastic Modulus should be less than 30,000,000 psi";
    }
}

bool Fails(RuleTest test, double k, const MaterialSlots& slots, double initialModulus, int unitSystem)
{
    // True means the rule is broken, so each test is the opposite of its name.
    switch (test) {
    case RuleTest::Positive: return k <= 0;
    case RuleTest::NotNegative: return k < 0;
    // Both ends are excluded: 0 and 0.5 are refused, 0.49 passes.
    case RuleTest::PoissonRange: return k <= 0 || k >= 0.5;
    case RuleTest::GobHeightRange: return k <= 0 || k >= 8;
    // A value equal to the initial modulus passes this test and the next.
    case RuleTest::AtMostInitialModulus: return k > initialModulus;
    case RuleTest::AtLeastInitialModulus: return k < initialModulus;
    // Compares with the material's own k0, the initial modulus typed for a strain-hardening gob,
    // not with a quotient.
    case RuleTest::AtLeastFirstSlot: return k < slots[0];
    case RuleTest::ModulusLimit: return k > ModulusLimitOf(unitSystem);
    }
    return false;
}

bool ComparesWithInitialModulus(RuleTest test)
{
    return test == RuleTest::AtMostInitialModulus || test == RuleTest::AtLeastInitialModulus;
}

// A value the input file cannot hold would be written as "inf" or "nan",
// which no reader takes back, so it is refused before any rule compares
// with it (NaN passes every comparison). The elastic-plastic material also
// keeps k0 / k1 as its initial modulus, which overflows with a tiny strain.
std::optional<MaterialRefusal> UnwritableValueRefusal(int type, const MaterialSlots& slots, int unitSystem)
{
    // The editor always shows slot k1 of the linear elastic types as Poisson's ratio.
    constexpr bool secondIsPoisson = true;
    // Labels are fetched in the model's units so that the refusal names the field as the user sees
    // it.
    const auto labels = FieldLabels(type, unitSystem);
    for (int slot = 0; slot < FieldSlotCount(type); ++slot) {
        const Quantity quantity = MaterialSlotQuantity(type, slot, secondIsPoisson);
        if (!FitsFileUnits(slots[static_cast<std::size_t>(slot)], unitSystem, quantity))
            return MaterialRefusal{TooLargeForFile(labels[static_cast<std::size_t>(slot)]), slot, std::nullopt};
    }
    // The quotient can overflow although both parts fit: 1e10 / 1e-300 exceeds the range of a
    // double. Slot 1, the strain, is reported as the field to correct, and a zero strain is left
    // to the rules.
    if (ShowsInitialModulus(type) && slots[1] != 0 && !FitsFileUnits(slots[0] / slots[1], unitSystem, Quantity::Stress))
        return MaterialRefusal{TooLargeForFile("Initial Elastic Modulus"), 1, std::nullopt};
    return std::nullopt;
}

}  // namespace

std::span<const MaterialRule> RulesOfType(int type)
{
    const std::span<const MaterialRule> all(kRules);
    // For a type without rules both searches stop at the end of the table, which gives an empty
    // range.
    const auto first = std::find_if(all.begin(), all.end(), [&](const MaterialRule& r) { return r.type == type; });
    const auto last = std::find_if(first, all.end(), [&](const MaterialRule& r) { return r.type != type; });
    return {first, last};
}

double InitialModulus(double k0, double k1)
{
    // Avoids dividing by zero. For types 3 and 4 the rule that k1 be positive stands before the
    // comparison with this modulus, so the 0 is not compared there.
    if (k1 == 0)
        return 0;
    // The box shows the quotient without decimals, and what it shows is the
    // value compared against.
    return LeadingReal(FormatNumber("%.0f", k0 / k1));
}

MaterialCheck CheckMaterial(int type, const MaterialSlots& slots, int unitSystem)
{
    MaterialCheck check;
    // Has to run before the rules, whose comparisons would let NaN through.
    check.refusal = UnwritableValueRefusal(type, slots, unitSystem);
    if (check.refusal)
        return check;
    const double initialModulus = InitialModulus(slots[0], slots[1]);
    for (const MaterialRule& rule : RulesOfType(type)) {
        const double k = slots[static_cast<std::size_t>(rule.slot)];
        if (!Fails(rule.test, k, slots, initialModulus, unitSystem))
            continue;
        if (rule.test == RuleTest::ModulusLimit) {
            // A warning does not end the walk, so it can come with a refusal: 50000000 psi with a
            // Poisson's ratio of 0.6 gives both.
            check.warnings.push_back(ModulusLimitText(type, unitSystem));
            continue;
        }
        MaterialRefusal refusal{rule.message, rule.slot, std::nullopt};
        // The computed modulus goes along only where the rule compared with it; other refusals
        // leave it empty.
        if (ComparesWithInitialModulus(rule.test))
            refusal.initialModulus = initialModulus;
        check.refusal = refusal;
        // Only the first refusal is reported; later rules wait for the next check.
        break;
    }
    return check;
}

}  // namespace quarvex
