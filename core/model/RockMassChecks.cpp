/*
 * Checks the rock-mass values in two stages. CheckRockMassField tests one value as its field is
 * left and offers a replacement formatted as text, chosen by unit system where the quantity has a
 * unit. CheckRockMass tests the whole set in a fixed order and returns the first refusal, without
 * a replacement. The stress gradient goes through the same positive-value rule in both stages.
 */
#include "core/model/RockMassChecks.h"

#include "core/model/FileUnitRange.h"
#include "core/model/ModelOperations.h"
#include "core/model/NumberText.h"

namespace quarvex {
namespace {

using RockMassRefusal = FieldRefusal<RockMassField>;

constexpr double kPoissonsRatioReset = 0.25;

// The largest elastic modulus accepted, and the value that replaces a
// refused one: 30e6 psi, 2.07e11 Pa, 207000 MPa (any unknown unit system is
// treated as psi).
struct ModulusLimits {
    double maximum;
    // A tenth of the maximum in every unit system, so a value put back passes the same check.
    double replacement;
};

ModulusLimits ModulusLimitsOf(int unitSystem)
{
    switch (unitSystem) {
    case 2: return {2.07e11, 2.07e10};
    case 3: return {207000, 20700};
    default: return {30000000, 3000000};
    }
}

// A refused value is put back as "%.6lg" shows the replacement (3e+06, 0.25).
FieldCheck<RockMassField> CheckPositiveUpTo(RockMassField field, double value, double maximum, double replacement,
                                            const char* notPositiveMessage, const char* outOfRangeMessage)
{
    const std::string reset = FormatNumber("%.6lg", replacement);
    // Zero has its own message since text without a number reads as 0. The test comes first
    // because the range test below lets 0 through.
    if (value == 0)
        return RockMassRefusal{field, notPositiveMessage, reset};
    // The maximum itself is accepted. In unit system 2 a modulus of 2.07e11 passes, while 3e11 is
    // refused and replaced by "2.07e+10".
    if (value < 0 || value > maximum)
        return RockMassRefusal{field, outOfRangeMessage, reset};
    return std::nullopt;
}

constexpr const char* kGradientNotPositive = "The Vertical Stress Gradient input must be a real positive value";
constexpr const char* kGradientOutOfRange = "Vertical Stress Gradient input out of range";

// The default gradient of the unit system replaces a refused one (an
// unknown unit system is treated as psi and inches).
double GradientReplacement(int unitSystem)
{
    // A scratch record is filled only to read the gradient from it, so the replacement follows
    // ApplyUnitDefaults and no second table of defaults has to be kept in step.
    ModelRecord defaults;
    // Numbers outside 0 to 3 become 0 before the defaults are applied: 7 gives the same gradient
    // as 0.
    defaults.unitSystem = unitSystem >= 0 && unitSystem <= 3 ? unitSystem : 0;
    ApplyUnitDefaults(defaults);
    return defaults.verticalStressGradient;
}

// The gradient has no upper limit: any positive one is a rock column.
FieldCheck<RockMassField> RefuseGradientUnlessPositive(double gradient, const std::string& reset)
{
    if (gradient == 0)
        return RockMassRefusal{RockMassField::VerticalStressGradient, kGradientNotPositive, reset};
    // Zero is already handled, so this catches negative gradients; the negated form also refuses a
    // value that is not a number, which a plain "less than 0" would let through.
    if (!(gradient > 0))
        return RockMassRefusal{RockMassField::VerticalStressGradient, kGradientOutOfRange, reset};
    return std::nullopt;
}

FieldCheck<RockMassField> RefuseUnlessFits(RockMassField field, double value, int unitSystem, Quantity quantity,
                                           const char* what)
{
    // This tests only whether the file can hold the value; a rule about sign or range needs a
    // check of its own.
    if (FitsFileUnits(value, unitSystem, quantity))
        return std::nullopt;
    return RockMassRefusal{field, TooLargeForFile(what), ""};
}

}  // namespace

FieldCheck<RockMassField> CheckRockMassField(RockMassField field, const RockMassValues& values)
{
    switch (field) {
    case RockMassField::RockPoissonsRatio:
        return CheckPositiveUpTo(field, values.rockPoissonsRatio, 0.5, kPoissonsRatioReset,
                                 "The Poisson's Ratio input must be a real positive value",
                                 "Poisson's Ratio input out of range");
    case RockMassField::RockModulus: {
        // The limits depend on the unit system, so the same number can pass in one and fail in
        // another: 300000 is accepted in system 2 but is above the 207000 of system 3.
        const ModulusLimits limits = ModulusLimitsOf(values.unitSystem);
        return CheckPositiveUpTo(field, values.rockModulus, limits.maximum, limits.replacement,
                                 "The Elastic Modulus input must be a real positive value",
                                 "Elastic Modulus input out of range");
    }
    case RockMassField::VerticalStressGradient:
        return RefuseGradientUnlessPositive(values.verticalStressGradient,
                                            FormatNumber("%.6lg", GradientReplacement(values.unitSystem)));
    // The lamination thickness ends here and is accepted; CheckRockMass tests it against the
    // file's range.
    default: return std::nullopt;
    }
}

FieldCheck<RockMassField> CheckRockMass(const RockMassValues& values)
{
    if (values.rockPoissonsRatio < 0 || values.rockPoissonsRatio > 0.5)
        return RockMassRefusal{RockMassField::RockPoissonsRatio, "   Poissons Ration Must > 0 and < 0.5 !    ", ""};
    // Each check returns at once, so one problem is reported at a time, in the order modulus,
    // lamination thickness, gradient.
    if (auto refusal = RefuseUnlessFits(RockMassField::RockModulus, values.rockModulus, values.unitSystem,
                                        Quantity::Stress, "Elastic Modulus"))
        return refusal;
    if (auto refusal = RefuseUnlessFits(RockMassField::LaminationThickness, values.laminationThickness,
                                        values.unitSystem, Quantity::Length, "Lamination Thickness"))
        return refusal;
    if (auto refusal = RefuseUnlessFits(RockMassField::VerticalStressGradient, values.verticalStressGradient,
                                        values.unitSystem, Quantity::StressGradient, "Vertical Stress Gradient"))
        return refusal;
    // Repeats the leave check's rule, because a gradient loaded from a model may never have been
    // edited in its field. A gradient too large for the file has already been refused above.
    return RefuseGradientUnlessPositive(values.verticalStressGradient, "");
}

}  // namespace quarvex
