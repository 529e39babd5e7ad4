/*
 * Checks the formulas behind the abutment extent wizard: suggested extent, load share, yield zone
 * width and lamination thickness. Expected values come from hand-sized cases, from formulas
 * written out again here, or from pinned numbers. Unit handling is tested by converting one feet
 * and psi case to the other systems and expecting the same physical answer. Unit systems 0 and 1
 * use psi with inches and feet; 2 and 3 use metres with Pa and MPa. Inputs without a usable
 * solution are expected to give 0.
 */
#include "core/calc/AbutmentExtentFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

// Both factors serve to turn inch and psi inputs into metric ones: lengths are divided by the
// first, stresses by the second. For example, 1000 ft is 12000 in, or 304.8 m.
constexpr double kInchesPerMetre = 39.3700787;
constexpr double kPsiPerPascal = 0.0001450377377;

TEST(SuggestedAbutmentExtent, FiveTimesRootOfDepthInFeet)
{
    // The root makes the formula depend on the unit, so the depth has to be in feet first. 4800 in
    // is 400 ft, which gives 100 ft or 1200 in; the root of 4800 itself would give about 346.
    struct Case {
        int unitSystem;
        double depth;
        double extent;
    };
    const Case cases[] = {
        {1, 400, 100},                                        // feet
        {0, 4800, 1200},                                      // inches
        {2, 400 / 3.28083989501312, 100 / 3.28083989501312},  // metres
        {3, 400 / 3.28083989501312, 100 / 3.28083989501312},
        {1, -5, 0},  // no extent for a depth below 0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SuggestedAbutmentExtent(c.depth, c.unitSystem), c.extent, 1e-9) << c.unitSystem << " " << c.depth;
}

TEST(SuggestedLoadShare, SubcriticalAboveRatioOfOnePointThreeSupercriticalOtherwise)
{
    const double tan21 = std::tan(21 * 3.1415926535 / 180);
    // H / W of exactly 1.3 is still supercritical: (H / W) tan θ.
    EXPECT_NEAR(SuggestedLoadShare(1300, 1000, 21), 1.3 * tan21, 1e-12);
    // At 1.301 the other formula applies. The share barely moves across the switch, from about
    // 0.4990 to 0.4994.
    EXPECT_NEAR(SuggestedLoadShare(1301, 1000, 21), 1 - 1000 / (4 * 1301 * tan21), 1e-12);
    // Fractions of the depth and width are dropped before the ratio.
    EXPECT_DOUBLE_EQ(SuggestedLoadShare(1300.9, 1000.99, 21), SuggestedLoadShare(1300, 1000, 21));
    // An empty gob width puts all the load on the abutment; no ratio, no share.
    EXPECT_DOUBLE_EQ(SuggestedLoadShare(800, 0.5, 21), 1.0);
    // Both sizes drop to 0 and the ratio becomes 0 / 0; the caller must get 0, not a NaN.
    EXPECT_DOUBLE_EQ(SuggestedLoadShare(0.5, 0.5, 21), 0.0);
}

TEST(SuggestedLoadShare, BothFormulasGiveOneHalfAtRatioOneOverTwoTanTheta)
{
    // θ chosen so that 1 / (2 tan θ) is 2 (subcritical side) and 1 (supercritical side).
    const double degreesPerRadian = 180 / 3.1415926535;
    // Ratio 2 lies above 1.3 and gives 1 − 1 / (4 × 2 × 0.25) = 0.5. The next case has ratio 1,
    // below the switch, and gives 1 × 0.5, so each branch is tested at its own meeting point.
    EXPECT_NEAR(SuggestedLoadShare(1000, 500, std::atan(0.25) * degreesPerRadian), 0.5, 1e-9);
    EXPECT_NEAR(SuggestedLoadShare(700, 700, std::atan(0.5) * degreesPerRadian), 0.5, 1e-9);
}

YieldZoneInputs FootPsiYieldZoneInputs()
{
    YieldZoneInputs in;
    in.unitSystem = 1;
    in.rockModulus = 3e6;
    in.poissonsRatio = 0.25;
    in.seamModulus = 3e5;
    in.seamThickness = 6;
    in.seamDepth = 1000;
    in.gobWidth = 600;
    in.coalStrength = 900;
    in.loadShare = 0.5;
    in.trialThickness = 50;
    in.stressGradient = 1.1;
    return in;
}

// The load balance in inches and psi, written out independently.
double Balance(const YieldZoneInputs& in, double xInches)
{
    // The factors of 12 assume inputs in feet, so this helper fits unit system 1 and not the
    // converted copies.
    const double t = in.trialThickness * 12, hs = in.seamThickness * 12;
    const double lambda = t / std::sqrt(12 * (1 - in.poissonsRatio * in.poissonsRatio));
    const double k = std::sqrt(2 * in.seamModulus / (in.rockModulus * hs * lambda));
    // 0.5 × 1100 psi × 7200 in / 2 = 1,980,000 pounds per inch for the feet case.
    const double load = in.loadShare * (in.stressGradient / 12) * (in.seamDepth * 12) * (in.gobWidth * 12) / 2;
    // The first term is the load taken up within x, the second the coal's resistance, the integral
    // of strength × (0.64 + 2.16 x / hs). At x = 297.6 in both are about 1.367 million.
    return load * (1 - std::exp(-k * xInches)) - in.coalStrength * (1.08 * xInches * xInches / hs + 0.64 * xInches);
}

TEST(CalculatedYieldZone, SolvesTheLoadBalanceInEveryUnitSystem)
{
    const YieldZoneInputs feet = FootPsiYieldZoneInputs();
    const double width = CalculatedYieldZone(feet);
    // The balance is also zero at x = 0, so the check below would accept a width of 0; this pinned
    // value rules that out.
    EXPECT_NEAR(width, 24.8011712268, 1e-8);
    EXPECT_NEAR(Balance(feet, width * 12), 0, 1e-3);

    YieldZoneInputs inches = feet;
    inches.unitSystem = 0;
    for (double* length : {&inches.seamThickness, &inches.seamDepth, &inches.gobWidth, &inches.trialThickness})
        *length *= 12;
    // A gradient is a stress per length, so it is divided where lengths are multiplied; the stress
    // at seam depth stays 1100 psi.
    inches.stressGradient /= 12;
    EXPECT_NEAR(CalculatedYieldZone(inches), width * 12, 1e-6);

    for (int unitSystem : {2, 3}) {
        const double pascalsPerDisplay = unitSystem == 2 ? 1.0 : 1e6;
        YieldZoneInputs metric = inches;
        metric.unitSystem = unitSystem;
        for (double* length : {&metric.seamThickness, &metric.seamDepth, &metric.gobWidth, &metric.trialThickness})
            *length /= kInchesPerMetre;
        for (double* stress : {&metric.rockModulus, &metric.seamModulus, &metric.coalStrength})
            *stress /= kPsiPerPascal * pascalsPerDisplay;
        // Per metre instead of per inch multiplies the gradient, while the change from psi to Pa
        // or MPa divides by the stress factor.
        metric.stressGradient = inches.stressGradient * kInchesPerMetre / (kPsiPerPascal * pascalsPerDisplay);
        EXPECT_NEAR(CalculatedYieldZone(metric), width * 12 / kInchesPerMetre, 1e-7) << unitSystem;
    }
}

TEST(CalculatedYieldZone, GivesZeroWhenNewtonBreaksDownOrDoesNotSettle)
{
    YieldZoneInputs in = FootPsiYieldZoneInputs();
    in.trialThickness = 0;  // no plate: infinite decay constant
    EXPECT_EQ(CalculatedYieldZone(in), 0);

    in = FootPsiYieldZoneInputs();
    // The rock modulus is a divisor in the decay constant too, so zero fails in the same way as a
    // zero thickness.
    in.rockModulus = 0;
    EXPECT_EQ(CalculatedYieldZone(in), 0);

    // A narrow gob with strong coal: Newton wanders for all 50 steps.
    in = FootPsiYieldZoneInputs();
    in.rockModulus = 1e6;
    in.seamModulus = 1e5;
    in.seamThickness = 8;
    in.gobWidth = 300;
    in.trialThickness = 10;
    EXPECT_EQ(CalculatedYieldZone(in), 0);
}

TEST(LaminationThicknessFromAbutment, DecayToTenPercentOverTheExtentBeyondTheYieldZone)
{
    // Filled by position: unit system, rock modulus, Poisson's ratio, seam modulus, seam
    // thickness, extent, yield zone. Reordering the members would shift these numbers without a
    // compile error.
    AbutmentThicknessInputs in{1, 3e6, 0.25, 3e5, 6, 158.113883008419, 24.8011712268};
    // 2 Es √(12 (1 − ν²)) / (E hs) × ((D − wy) / ln 0.1)², in inches.
    const double inches = 2 * 3e5 * std::sqrt(12 * 0.9375) / (3e6 * 72) *
                          std::pow((158.113883008419 - 24.8011712268) * 12 / std::log(0.1), 2);
    EXPECT_NEAR(LaminationThicknessFromAbutment(in), inches / 12, 1e-9);
    // Pins the number as well, so a mistake shared by the code and the formula above would show.
    EXPECT_NEAR(LaminationThicknessFromAbutment(in), 374.771670495, 1e-6);

    AbutmentThicknessInputs metres = in;
    metres.unitSystem = 3;
    metres.rockModulus = 3e6 / (kPsiPerPascal * 1e6);
    metres.seamModulus = 3e5 / (kPsiPerPascal * 1e6);
    for (double* length : {&metres.seamThickness, &metres.abutmentExtent, &metres.yieldZoneWidth})
        *length *= 12 / kInchesPerMetre;
    EXPECT_NEAR(LaminationThicknessFromAbutment(metres), inches / kInchesPerMetre, 1e-7);

    // No distance is left for the stress to decay over, so the thickness is 0.
    in.yieldZoneWidth = in.abutmentExtent;
    EXPECT_EQ(LaminationThicknessFromAbutment(in), 0);
    in = {1, 0, 0.25, 3e5, 6, 150, 20};  // no rock modulus: no finite thickness
    EXPECT_EQ(LaminationThicknessFromAbutment(in), 0);
}

}  // namespace
}  // namespace quarvex
