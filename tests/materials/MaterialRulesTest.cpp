/*
 * Runs CheckMaterial over material types 0 to 6 and compares the message and the slot that should
 * get the focus. Most cases take a valid material and change one slot, so that a single rule
 * decides the outcome. Values too large for the input file are refused ahead of the ordinary
 * rules, and only the first failure is reported. A modulus above the limit of its unit system
 * merely adds a warning, after which checking goes on. InitialModulus, the first slot divided by
 * the second and rounded, serves as the bound for the plastic and hardening moduli.
 */
#include "core/materials/MaterialRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarvex {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. focusSlot is compared only when a refusal is expected, so
// passing rows simply carry 0.
struct RuleCase {
    const char* name;
    int type;
    MaterialSlots slots;
    int unitSystem;
    const char* refusal;  // nullptr: the material passes
    int focusSlot;
};

// Valid materials of each type, changed one slot at a time.
constexpr MaterialSlots kLinear{3e6, 0.25, 0, 0, 0};
// Slots are peak stress, peak strain, residual stress, residual strain and Poisson's ratio. The
// position of Poisson's ratio depends on the type, so a changed index has to be checked against
// the right constant.
constexpr MaterialSlots kSoftening{900, 0.003, 300, 0.012, 0.33};
// The initial modulus is 900 / 0.003 = 300000, the bound for the plastic modulus in slot 2.
// Poisson's ratio is in slot 3.
constexpr MaterialSlots kPlastic{900, 0.003, 0, 0.33, 0};
// The initial modulus is 100 / 0.01 = 10000, which the hardening modulus in slot 2 must not fall
// below. Gob height is slot 3 and Poisson's ratio slot 4.
constexpr MaterialSlots kBilinear{100, 0.01, 20000, 4, 0.3};
// Here the initial and final moduli are given directly in slots 0 and 1, followed by peak vertical
// stress, gob height and Poisson's ratio.
constexpr MaterialSlots kHardening{100, 5000, 4000, 4, 0.3};
constexpr MaterialSlots kGobLinear{1e5, 0.3, 4, 0, 0};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Comparisons with NaN are false, so a plain "greater than the limit" test would let it through;
// the table expects it to be refused like an infinite value.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Takes the slots by value, so the shared constants stay unchanged. The slot must be 0 to 4, as
// the index is not checked.
MaterialSlots With(MaterialSlots slots, int slot, double value)
{
    slots[static_cast<std::size_t>(slot)] = value;
    return slots;
}

class MaterialRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MaterialRuleTable, FirstFailingRuleNamesItsMessageAndField)
{
    const RuleCase& c = GetParam();
    const MaterialCheck check = CheckMaterial(c.type, c.slots, c.unitSystem);
    if (!c.refusal) {
        // The streamed message is evaluated only when the expectation fails, so the refusal is not
        // dereferenced for a material that passed.
        EXPECT_TRUE(check.passed()) << check.refusal->message;
        return;
    }
    // Has to end the test here, because both lines below dereference the refusal.
    ASSERT_FALSE(check.passed());
    EXPECT_EQ(check.refusal->message, c.refusal);
    EXPECT_EQ(check.refusal->focusSlot, c.focusSlot);
}

// Types 1 and 2 say "must" and the other types "should", so the two texts cannot be merged.
const char* const kPoissonMust = "Poisson's Ratio must be greater than Zero but less than 0.5";
const char* const kPoissonShould = "Poisson's Ratio should be greater than Zero but less than 0.5";
const char* const kGob = "The Gob Height Factor should be greater than Zero and less than 8";

// Limits are tested from both sides: Poisson's ratio 0.5 fails and 0.4999 passes, gob height 8
// fails and 7.99 passes, and a modulus equal to its bound passes. In the overflow rows 1e303 MPa
// becomes 1e309 Pa, beyond a double, while the same figure as a strain is not scaled and passes. A
// derived initial modulus counts too: 1e300 / 1e-10 is already infinite, and 1e302 / 1e-2 = 1e304
// MPa overflows only in Pa. Both put the focus on slot 1.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, MaterialRuleTable,
    ::testing::Values(
        RuleCase{"LinearValid", 1, kLinear, 0, nullptr, 0},
        RuleCase{"LinearModulusZero", 1, With(kLinear, 0, 0), 0, "Elastic Modulus should be greater than 0", 0},
        RuleCase{"LinearPoissonHalf", 1, With(kLinear, 1, 0.5), 0, kPoissonMust, 1},
        RuleCase{"LinearPoissonJustBelowHalf", 1, With(kLinear, 1, 0.4999), 0, nullptr, 0},
        RuleCase{"LinearPoissonZero", 1, With(kLinear, 1, 0), 0, kPoissonMust, 1},
        RuleCase{"SofteningValid", 2, kSoftening, 0, nullptr, 0},
        RuleCase{"SofteningPeakStress", 2, With(kSoftening, 0, -1), 0, "Peak Stress should be greater than Zero", 0},
        RuleCase{"SofteningPeakStrain", 2, With(kSoftening, 1, 0), 0, "Peak Strain should be greater than Zero", 1},
        RuleCase{"SofteningResidualStress", 2, With(kSoftening, 2, 0), 0, "Residual Stress should be greater than Zero",
                 2},
        RuleCase{"SofteningResidualStrain", 2, With(kSoftening, 3, 0), 0, "Residual Strain should be greater than Zero",
                 3},
        RuleCase{"SofteningPoissonHalf", 2, With(kSoftening, 4, 0.5), 0, kPoissonMust, 4},
        RuleCase{"SofteningPoissonJustBelowHalf", 2, With(kSoftening, 4, 0.4999), 0, nullptr, 0},
        RuleCase{"PlasticValid", 3, kPlastic, 0, nullptr, 0},
        RuleCase{"PlasticPeakStress", 3, With(kPlastic, 0, 0), 0, "Peak Stress should be greater than Zero", 0},
        RuleCase{"PlasticPeakStrain", 3, With(kPlastic, 1, 0), 0, "Peak Strain should be greater than Zero", 1},
        RuleCase{"PlasticModulusNegative", 3, With(kPlastic, 2, -1), 0,
                 "Plastic Modulus should be zero or greater than Zero", 2},
        RuleCase{"PlasticModulusAtInitial", 3, With(kPlastic, 2, 300000), 0, nullptr, 0},
        RuleCase{"PlasticModulusAboveInitial", 3, With(kPlastic, 2, 300001), 0,
                 "Plastic Modulus should be less than Initial Modulus", 2},
        RuleCase{"PlasticPoissonHalf", 3, With(kPlastic, 3, 0.5), 0, kPoissonShould, 3},
        RuleCase{"PlasticPoissonJustBelowHalf", 3, With(kPlastic, 3, 0.4999), 0, nullptr, 0},
        RuleCase{"BilinearValid", 4, kBilinear, 0, nullptr, 0},
        RuleCase{"BilinearStress", 4, With(kBilinear, 0, 0), 0, "OffSet Stress should be greater than Zero   ", 0},
        RuleCase{"BilinearStrain", 4, With(kBilinear, 1, 0), 0, "OffSet Strain should be greater than Zero   ", 1},
        RuleCase{"BilinearHardeningBelowInitial", 4, With(kBilinear, 2, 9999), 0,
                 "Hardening Modulus should be greater than Initial Modulus", 2},
        RuleCase{"BilinearHardeningAtInitial", 4, With(kBilinear, 2, 10000), 0, nullptr, 0},
        RuleCase{"BilinearGobHeightEight", 4, With(kBilinear, 3, 8), 0, kGob, 3},
        RuleCase{"BilinearGobHeightJustBelowEight", 4, With(kBilinear, 3, 7.99), 0, nullptr, 0},
        RuleCase{"BilinearPoissonHalf", 4, With(kBilinear, 4, 0.5), 0, kPoissonShould, 4},
        RuleCase{"HardeningValid", 5, kHardening, 0, nullptr, 0},
        RuleCase{"HardeningInitial", 5, With(kHardening, 0, 0), 0, "Initial Modulus should be greater than Zero   ", 0},
        RuleCase{"HardeningFinalBelowInitial", 5, With(kHardening, 1, 99), 0,
                 "Final Modulus should be greater than Initial Modulus    ", 1},
        RuleCase{"HardeningFinalEqualsInitial", 5, With(kHardening, 1, 100), 0, nullptr, 0},
        RuleCase{"HardeningPeakStress", 5, With(kHardening, 2, 0), 0,
                 "Peak Vertical Stress should be greater than Zero   ", 2},
        RuleCase{"HardeningGobHeightEight", 5, With(kHardening, 3, 8), 0, kGob, 3},
        RuleCase{"HardeningPoissonHalf", 5, With(kHardening, 4, 0.5), 0, kPoissonShould, 4},
        RuleCase{"GobLinearValid", 6, kGobLinear, 0, nullptr, 0},
        RuleCase{"GobLinearModulus", 6, With(kGobLinear, 0, 0), 0, "Elastic Modulus should be greater than 0   ", 0},
        RuleCase{"GobLinearPoissonHalf", 6, With(kGobLinear, 1, 0.5), 0, kPoissonShould, 1},
        RuleCase{"GobLinearGobHeightEight", 6, With(kGobLinear, 2, 8), 0, kGob, 2},
        RuleCase{"GobLinearGobHeightJustBelowEight", 6, With(kGobLinear, 2, 7.99), 0, nullptr, 0},
        RuleCase{"NoTypeChecksNothing", 0, MaterialSlots{}, 0, nullptr, 0},
        // Values the input file cannot hold come first, whatever the rules say.
        RuleCase{"LinearModulusInfinite", 1, With(kLinear, 0, kInfinity), 0,
                 "Elastic Modulus (psi) is too large for the input file", 0},
        RuleCase{"LinearModulusOverflowsAsPascals", 1, With(kLinear, 0, 1e303), 3,
                 "Elastic Modulus (MPa) is too large for the input file", 0},
        RuleCase{"SofteningResidualStressNotANumber", 2, With(kSoftening, 2, kNotANumber), 0,
                 "Residual Stress (psi) is too large for the input file", 2},
        RuleCase{"SofteningStrainIsNotScaled", 2, With(kSoftening, 3, 1e303), 3, nullptr, 0},
        RuleCase{"SofteningPoissonNotANumber", 2, With(kSoftening, 4, kNotANumber), 0,
                 "Poisson's Ratio is too large for the input file", 4},
        RuleCase{"PlasticInitialModulusOverflows", 3, MaterialSlots{1e300, 1e-10, 0, 0.33, 0}, 0,
                 "Initial Elastic Modulus is too large for the input file", 1},
        RuleCase{"BilinearInitialModulusOverflowsAsPascals", 4, MaterialSlots{1e302, 1e-2, 20000, 4, 0.3}, 3,
                 "Initial Elastic Modulus is too large for the input file", 1},
        RuleCase{"HardeningFinalModulusOverflowsAsPascals", 5, With(kHardening, 1, 1e303), 3,
                 "Final Modulus (MPa) is too large for the input file", 1},
        RuleCase{"GobLinearHeightInfinite", 6, With(kGobLinear, 2, kInfinity), 0,
                 "Gob Height Factor is too large for the input file", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialRules, PlasticModulusRefusalShowsTheRoundedInitialModulus)
{
    // 900 / 0.003 = 300000 up to rounding; the box shows the rounded value.
    EXPECT_EQ(InitialModulus(900, 0.003), 300000);
    const MaterialCheck check = CheckMaterial(3, {900, 0.003, 300001, 0.33, 0}, 0);
    ASSERT_FALSE(check.passed());
    // The refusal carries the initial modulus only when the plastic modulus exceeds it; the
    // Poisson refusal below leaves it empty.
    EXPECT_EQ(check.refusal->initialModulus, 300000);
    EXPECT_FALSE(CheckMaterial(3, {900, 0.003, 0, 0.5, 0}, 0).refusal->initialModulus.has_value());
}

TEST(MaterialRules, InitialModulusIsRoundedToAWholeNumberAndZeroWithoutStrain)
{
    // Rounds to the nearest whole number rather than cutting off: 333333.33 goes down and
    // 666666.67 goes up. A zero strain gives 0 instead of a division by zero.
    EXPECT_EQ(InitialModulus(1000, 0.003), 333333);
    EXPECT_EQ(InitialModulus(2000, 0.003), 666667);
    EXPECT_EQ(InitialModulus(900, 0), 0);
}

TEST(MaterialRules, ModulusAboveTheUnitLimitWarnsAndTheChecksGoOn)
{
    struct Case {
        int type, unitSystem;
        double modulus;
        const char* warning;
    };
    // Each modulus lies above the limit of its unit system: 4e7 over 3e7 psi, 3e11 over 2.07e11
    // Pa, and 3e5 over 2.07e5 MPa. Types 1 and 6 write the psi limit with different blanks.
    const Case cases[] = {
        {1, 0, 4e7, "Elastic Modulus should be less than 30,000,000 psi"},
        {6, 1, 4e7, "Elastic Modulus should be less than 30, 000, 000 psi"},
        {1, 2, 3e11, "Elastic Modulus should be less than 207,000,000,000 Pa"},
        {6, 3, 3e5, "Elastic Modulus should be less than 207,000 MPa"},
    };
    for (const Case& c : cases) {
        // These slots suit both types: type 1 reads the modulus and Poisson's ratio, and type 6
        // also takes the 4 as its gob height.
        const MaterialCheck passes = CheckMaterial(c.type, {c.modulus, 0.3, 4, 0, 0}, c.unitSystem);
        EXPECT_TRUE(passes.passed());
        EXPECT_EQ(passes.warnings, std::vector<std::string>{c.warning});
        // The warning comes first, then the next rule still refuses.
        const MaterialCheck refused = CheckMaterial(c.type, {c.modulus, 0.5, 4, 0, 0}, c.unitSystem);
        // With Poisson's ratio at 0.5 the same material must give both results, the warning kept
        // and the refusal added.
        EXPECT_EQ(refused.warnings.size(), 1u);
        EXPECT_FALSE(refused.passed());
    }
    // The limit itself does not warn. The next line uses the same number as pascals, far below
    // 2.07e11, so the limit has to follow the unit system.
    EXPECT_TRUE(CheckMaterial(1, {3e7, 0.3, 0, 0, 0}, 0).warnings.empty());
    EXPECT_TRUE(CheckMaterial(1, {3e7, 0.3, 0, 0, 0}, 2).warnings.empty());
}

}  // namespace
}  // namespace quarvex
