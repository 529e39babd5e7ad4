/*
 * Holds the rock mass form to its two kinds of check. CheckRockMassField judges only the field
 * being left and supplies a replacement text, while CheckRockMass goes through the values in a
 * fixed order when the form is confirmed. The table tests turn a row into an expected FieldCheck,
 * nullopt for acceptance or else a refusal with field, message and reset text, and hand it to
 * ExpectVerdict together with the actual verdict. No state passes between the tests, so they can
 * run in any order.
 */
#include "core/model/RockMassChecks.h"

#include "CheckVerdict.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace quarvex {
namespace {

using RockMassRefusal = FieldRefusal<RockMassField>;

// Gives each test a fresh set of values to spoil. The numbers suit unit system 3 and are not
// converted for another one, and rockPoissonsRatio keeps its default, so a test that depends on
// either sets it itself.
RockMassValues Valid(int unitSystem)
{
    RockMassValues values;
    values.unitSystem = unitSystem;
    values.rockModulus = 20700;
    values.laminationThickness = 10;
    values.verticalStressGradient = 0.025;
    return values;
}

// The upper limit is inclusive: 0.5 passes and 0.51 does not. Exactly 0 has a message of its own,
// whereas a negative ratio such as -0.2 shares the range message with values that are too high.
TEST(RockMassChecks, LeavingPoissonsRatioAcceptsUpToOneHalfAndResetsTo025)
{
    struct Case {
        double ratio;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {0.5, ""},
        {0.01, ""},
        {0.51, "Poisson's Ratio input out of range"},
        {-0.2, "Poisson's Ratio input out of range"},
        {0, "The Poisson's Ratio input must be a real positive value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        RockMassValues values = Valid(0);
        values.rockPoissonsRatio = c.ratio;
        // With this modulus in place, a ratio of 0.5 must still be accepted, so a check that also
        // looked at the neighbouring field would fail here.
        values.rockModulus = -1;  // refused by its own check only
        // The refusal is wrapped in FieldCheck because the conditional operator finds no common
        // type for std::nullopt and a bare RockMassRefusal. Caption and icon are not given, so
        // they take their defaults.
        const FieldCheck<RockMassField> expected =
            c.message.empty()
                ? std::nullopt
                : FieldCheck<RockMassField>(RockMassRefusal{RockMassField::RockPoissonsRatio, c.message, "0.25"});
        ExpectVerdict(CheckRockMassField(RockMassField::RockPoissonsRatio, values), expected);
    }
}

TEST(RockMassChecks, LeavingTheModulusRefusesZeroAndValuesAboveTheUnitSystemsMaximum)
{
    const std::string notPositive = "The Elastic Modulus input must be a real positive value";
    const std::string outOfRange = "Elastic Modulus input out of range";
    struct Case {
        int unitSystem;
        double modulus;
        std::string message;  // empty: accepted
        // Six significant digits turn 3000000 into "3e+06", since its exponent of 6 reaches the
        // precision, while 20700 is printed in full.
        std::string reset;    // "%.6lg" of the unit system's replacement
    };
    // The limits are inclusive: 207000 passes in unit system 3 and 207001 does not. The
    // replacement is a tenth of the maximum, as with 20700 for 207000. Only an exact 0 gets the
    // "real positive value" message; -1 and infinity both count as out of range.
    const Case cases[] = {
        {0, 30000000, "", ""},
        {0, 40000000, outOfRange, "3e+06"},
        {1, -1, outOfRange, "3e+06"},
        {2, 2.07e11, "", ""},
        {2, 2.08e11, outOfRange, "2.07e+10"},
        {3, 207000, "", ""},
        {3, 207001, outOfRange, "20700"},
        {3, 0, notPositive, "20700"},
        {3, std::numeric_limits<double>::infinity(), outOfRange, "20700"},
        // An unknown unit system is treated as psi.
        {7, 30000001, outOfRange, "3e+06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit system " << c.unitSystem << ", modulus " << c.modulus);
        RockMassValues values = Valid(c.unitSystem);
        values.rockModulus = c.modulus;
        values.rockPoissonsRatio = 9;  // refused by its own check only
        const FieldCheck<RockMassField> expected =
            c.message.empty()
                ? std::nullopt
                : FieldCheck<RockMassField>(RockMassRefusal{RockMassField::RockModulus, c.message, c.reset});
        ExpectVerdict(CheckRockMassField(RockMassField::RockModulus, values), expected);
    }
}

// The gradient turns depth into the overburden stress the solver loads
// the seams with: leaving it refuses 0 and a negative value as the modulus
// does, and puts back the unit system's default.
TEST(RockMassChecks, LeavingTheGradientRefusesZeroAndNegativeValues)
{
    const std::string notPositive = "The Vertical Stress Gradient input must be a real positive value";
    const std::string outOfRange = "Vertical Stress Gradient input out of range";
    struct Case {
        int unitSystem;
        double gradient;
        std::string message;  // empty: accepted
        std::string reset;
    };
    // There is no tolerance around 0: -1e-9 is already out of range. The defaults follow the
    // length and stress units, so 1.125 is 12 times 0.09375 and 25448 is a million times 0.025448.
    // Unit system 7 is unknown and falls back to the default of system 0.
    const Case cases[] = {
        {0, 0.001, "", ""},
        {0, 0, notPositive, "0.09375"},
        {1, -5, outOfRange, "1.125"},
        {2, -1e-9, outOfRange, "25448"},
        {3, 0, notPositive, "0.025448"},
        {7, -1, outOfRange, "0.09375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit system " << c.unitSystem << ", gradient " << c.gradient);
        RockMassValues values = Valid(c.unitSystem);
        values.verticalStressGradient = c.gradient;
        const FieldCheck<RockMassField> expected =
            c.message.empty()
                ? std::nullopt
                : FieldCheck<RockMassField>(RockMassRefusal{RockMassField::VerticalStressGradient, c.message, c.reset});
        ExpectVerdict(CheckRockMassField(RockMassField::VerticalStressGradient, values), expected);
    }
}

// A negative thickness is let through when its field is left, so code that uses the values cannot
// rely on this check to have made the thickness positive.
TEST(RockMassChecks, LeavingTheThicknessChecksNothing)
{
    RockMassValues values = Valid(0);
    values.laminationThickness = -5;
    EXPECT_FALSE(CheckRockMassField(RockMassField::LaminationThickness, values));
}

// OK, Next Form and the wizard button: Poisson's ratio first (0 passes,
// whatever the message says), then whether the file can hold the modulus,
// the thickness and the gradient once scaled to its units, and a gradient
// above 0.
TEST(RockMassChecks, OkRefusesARatioOutsideZeroToOneHalfThenValuesTheFileCannotHold)
{
    // The spaces at both ends belong to the expected text.
    const std::string ratioMessage = "   Poissons Ration Must > 0 and < 0.5 !    ";
    struct Case {
        const char* what;
        int unitSystem;
        double ratio, modulus, thickness, gradient;
        // Without a value the row expects acceptance and its message is not used.
        std::optional<RockMassField> refused;
        std::string message;
    };
    // A double ends near 1.8e308. A thickness of 1e308 feet becomes 1.2e309 inches and overflows,
    // while the same number in metres passes. 1e305 is itself finite, so it is the scaling from
    // MPa that gets it refused. That modulus is also far above the 207000 allowed on leaving the
    // field, yet it is reported as too large for the file, not as out of range.
    const Case cases[] = {
        {"all valid", 3, 0.25, 20700, 10, 0.025, std::nullopt, ""},
        {"a ratio of 0", 3, 0, 20700, 10, 0.025, std::nullopt, ""},
        {"a ratio of 0.5", 3, 0.5, 20700, 10, 0.025, std::nullopt, ""},
        {"a ratio above 0.5", 3, 0.7, 20700, 10, 0.025, RockMassField::RockPoissonsRatio, ratioMessage},
        {"a negative ratio before a modulus too large", 3, -0.1, 1e305, 10, 0.025, RockMassField::RockPoissonsRatio,
         ratioMessage},
        {"a modulus in MPa", 3, 0.25, 1e305, 10, 0.025, RockMassField::RockModulus,
         "Elastic Modulus is too large for the input file"},
        {"a thickness in feet", 1, 0.25, 3e6, 1e308, 1, RockMassField::LaminationThickness,
         "Lamination Thickness is too large for the input file"},
        {"the same thickness in metres", 3, 0.25, 20700, 1e308, 0.025, std::nullopt, ""},
        {"a gradient in MPa/m", 3, 0.25, 20700, 10, 1e305, RockMassField::VerticalStressGradient,
         "Vertical Stress Gradient is too large for the input file"},
        {"an infinite gradient", 0, 0.25, 3e6, 10, std::numeric_limits<double>::infinity(),
         RockMassField::VerticalStressGradient, "Vertical Stress Gradient is too large for the input file"},
        // A gradient typed and confirmed with Enter, without leaving its field.
        {"a negative gradient", 3, 0.25, 20700, 10, -5, RockMassField::VerticalStressGradient,
         "Vertical Stress Gradient input out of range"},
        {"a gradient of 0", 0, 0.25, 3e6, 10, 0, RockMassField::VerticalStressGradient,
         "The Vertical Stress Gradient input must be a real positive value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Valid is not used here because the row supplies every value that these checks are tested
        // with.
        RockMassValues values;
        values.unitSystem = c.unitSystem;
        values.rockPoissonsRatio = c.ratio;
        values.rockModulus = c.modulus;
        values.laminationThickness = c.thickness;
        values.verticalStressGradient = c.gradient;
        // A refusal on OK carries an empty reset text, even for the gradient, whose messages are
        // the same as on leaving the field but which then gets a default back.
        const FieldCheck<RockMassField> expected =
            c.refused ? FieldCheck<RockMassField>(RockMassRefusal{*c.refused, c.message, ""}) : std::nullopt;
        ExpectVerdict(CheckRockMass(values), expected);
    }
}

}  // namespace
}  // namespace quarvex
