/*
 * Checks the closed-form calibration formulas (lamination thickness, subsidence factors, panel
 * offsets, stress units) against precomputed numbers. Most tests put one physical panel through
 * several unit systems and expect the same physical answer, so a conversion missed on the way in
 * or out shows as a failure. The rest sit on the limits where a formula changes branch or leaves
 * its valid range, and there the result expected is a plain 0 instead of a negative number or a
 * NaN.
 */
#include "core/calc/CalibrationFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

// A depth (or width) of `feet` in each unit system's display unit.
double Display(double feet, int unitSystem)
{
    // Systems 2 and 3 both measure length in metres and differ only in their stress unit, so they
    // share the last branch: 1000 ft becomes 12000 in, 1000 ft or 304.8 m.
    return unitSystem == 0 ? feet * 12 : unitSystem == 1 ? feet : feet * 0.3048;
}

TEST(CalibratedLaminationThickness, PanelWithOffsetAtOneThousandFeetIsAboutTwentyFeet)
{
    for (int unitSystem : {0, 1, 2, 3}) {
        const double t = CalibratedLaminationThickness({unitSystem, 0, Display(1000, unitSystem), 0, 0, 0});
        // The tolerance is scaled like the value, so it stays 1e-8 ft whether the result is in
        // inches, feet or metres.
        EXPECT_NEAR(t, Display(19.9672622088, unitSystem), 1e-8 * Display(1, unitSystem)) << unitSystem;
    }
}

TEST(CalibratedLaminationThickness, PanelRegressionsAreRaisedToOneFootButMeasuredDataIsNot)
{
    for (int unitSystem : {0, 1, 2, 3}) {
        // At 10 ft both panel regressions are below one foot (method 0 negative).
        for (int method : {0, 1})
            EXPECT_DOUBLE_EQ(CalibratedLaminationThickness(
                                 {unitSystem, method, Display(10, unitSystem), Display(100, unitSystem), 0, 0}),
                             Display(1, unitSystem))
                << unitSystem << " " << method;
        // A 1 degree angle of draw at 1000 ft: tan² × H √(3 (1 − ν²)) / 2π = 0.0813 ft.
        EXPECT_NEAR(CalibratedLaminationThickness({unitSystem, 2, Display(1000, unitSystem), 0, 0.25, 1}),
                    Display(0.0813222403313, unitSystem), 1e-10)
            << unitSystem;
    }
    // tan² 30° is 1/3 and 1000 √(3 × 0.9375) / 2π is 266.91, which gives 88.97 ft.
    EXPECT_NEAR(CalibratedLaminationThickness({1, 2, 1000, 0, 0.25, 30}), 88.9703179271, 1e-8);
    EXPECT_EQ(CalibratedLaminationThickness({1, 5, 1000, 800, 0.25, 30}), 0);  // no such method
}

TEST(CalibratedLaminationThickness, PanelWithoutOffsetScalesNarrowPanelsOnly)
{
    // At 1000 ft the exponent is about −1.07 and the power 0.343, so t0 = 91.64 − 32.33 = 59.31
    // ft. The rounded base 2.718282 matters: std::exp would move t0 by about 2e-6, far more than
    // the comparisons below allow.
    const double t0 = 91.643779 - 94.230439 * std::pow(2.718282, -4.81e-7 * std::pow(1000.0, 2.115707));
    EXPECT_NEAR(t0, 59.312564954, 1e-8);
    EXPECT_DOUBLE_EQ(CalibratedLaminationThickness({1, 1, 1000, 1200, 0, 0}), t0);  // W exactly 1.2 H
    EXPECT_DOUBLE_EQ(CalibratedLaminationThickness({1, 1, 1000, 5000, 0, 0}), t0);
    EXPECT_NEAR(CalibratedLaminationThickness({1, 1, 1000, 1000, 0, 0}), 48.8144195922, 1e-8);
    // Just under 1.2 H the narrow-panel factor is about 0.746, so the thickness jumps from 44.2 ft
    // to 59.3 ft at the limit. A width of 1199.99 therefore shows clearly which side of the limit
    // takes the factor.
    EXPECT_NEAR(CalibratedLaminationThickness({1, 1, 1000, 1199.99, 0, 0}),
                (7.54559 * std::pow(1000, 1.070778) * std::pow(1199.99, -1.529483) + 0.505624) * t0, 1e-9);
}

TEST(SubsidenceFactor, FromDepthWithFactorsOfOneOrMoreShownAsZero)
{
    EXPECT_NEAR(SubsidenceFactorFromDepth(1000, 1), 0.525148521057, 1e-11);
    EXPECT_NEAR(SubsidenceFactorFromDepth(12000, 0), 0.525148521057, 1e-11);
    EXPECT_NEAR(SubsidenceFactorFromDepth(304.8, 2), 0.525148521057, 1e-11);
    EXPECT_EQ(SubsidenceFactorFromDepth(10, 1), 0);   // 1.0006
    // A NaN compares false with everything, so a test for "one or more" alone would let it
    // through; the result must still equal 0.
    EXPECT_EQ(SubsidenceFactorFromDepth(-30, 1), 0);  // not a number
}

TEST(SubsidenceFactor, FromGeometryUsesTheRegressionFromFiftyPercentHardRock)
{
    // Below 50 percent hard rock the factor from depth stands.
    EXPECT_DOUBLE_EQ(SubsidenceFactorFromGeometry(1000, 800, 2000, 49.99, 1), SubsidenceFactorFromDepth(1000, 1));
    // W / H is 0.8, and 0.8 − 0.43 gives the 0.37. The root is the width ratio 1.2 × 1000 / 800 =
    // 1.5; the length ratio 0.6 is below one and adds nothing.
    EXPECT_NEAR(SubsidenceFactorFromGeometry(1000, 800, 2000, 50, 1),
                (1.017 - 0.03 / 0.37) * (0.66 * std::exp(-0.85) + 0.12) * std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(SubsidenceFactorFromGeometry(1000, 800, 2000, 60, 1), 0.360011126656, 1e-11);
    EXPECT_NEAR(SubsidenceFactorFromGeometry(304.8, 243.84, 609.6, 60, 3), 0.360011126656, 1e-11);
    // A width at 0.43 H leaves the regression: shown as 0, not as a number below zero.
    EXPECT_EQ(SubsidenceFactorFromGeometry(1000, 440, 2000, 60, 1), 0);
    // At 0.44 H the term 0.03 / (W / H − 0.43) is 3 and makes the factor negative; at 0.43 H its
    // divisor vanishes. Both must end as 0.
    EXPECT_EQ(SubsidenceFactorFromGeometry(1000, 430, 2000, 60, 1), 0);
}

// A ratio below one is left out, not multiplied in: 2000 by 1000 has ratios 0.6 and 1.2 and gives
// √1.2, not √0.72.
TEST(WidthLengthFactor, CountsEachRatioOfOneOrMoreWithItsSquareRoot)
{
    struct Case {
        double width, length, factor;
    };
    // rW = 1.2 H / W and rL = 1.2 H / Lp with H = 1000.
    const Case cases[] = {
        {2000, 3000, 1},                   // both below 1
        {1200, 1200, 1},                   // both exactly 1: √(1 × 1)
        {2000, 1000, std::sqrt(1.2)},      // length only
        {1000, 3000, std::sqrt(1.2)},      // width only
        {600, 800, std::sqrt(2.0 * 1.5)},  // both
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WidthLengthFactor(1000, c.width, c.length), c.factor, 1e-12) << c.width << " " << c.length;
}

TEST(SubsidenceFactor, FromMeasuredScalesByWidthAndLength)
{
    EXPECT_NEAR(SubsidenceFactorFromMeasured(0.5, 1000, 800, 2000, 1), 0.5 * std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(SubsidenceFactorFromMeasured(0.5, 12000, 9600, 24000, 0), 0.5 * std::sqrt(1.5), 1e-12);
    // With no depth, width or length the ratios are 0 / 0, and the factor has to come back as 0
    // instead of NaN.
    EXPECT_EQ(SubsidenceFactorFromMeasured(0.5, 0, 0, 0, 1), 0);
}

TEST(PanelOffsets, FromDepthInEveryUnitSystem)
{
    for (int unitSystem : {0, 1, 2, 3}) {
        const PanelOffsets o = PanelOffsetsFromDepth(Display(1000, unitSystem), unitSystem);
        EXPECT_NEAR(o.subsidexOffset, Display(180.971177977, unitSystem), 1e-8) << unitSystem;
        EXPECT_NEAR(o.offsetFraction, 0.655800843733, 1e-11) << unitSystem;
        // This offset is the fraction times the first one, 0.6558 × 180.97 = 118.68 ft; the
        // fraction has no unit and is the same in every system.
        EXPECT_NEAR(o.velnarOffset, Display(118.681051209, unitSystem), 1e-8) << unitSystem;
    }
}

TEST(CalibrationUnits, StressesInAndModuliOutUseTheirOwnConstants)
{
    // Input is divided by 6894.76 but output multiplied by 6894.757, so a pascal value taken to
    // psi and back returns about 4 parts in 10 million lower. Using one constant for both
    // directions would fail here.
    EXPECT_DOUBLE_EQ(ToPsi(6894.76, 2), 1);
    EXPECT_DOUBLE_EQ(ToPsi(0.00689476, 3), 1);
    EXPECT_DOUBLE_EQ(ToPsi(7, 0), 7);
    EXPECT_DOUBLE_EQ(PsiToDisplay(1, 2), 6894.757);
    EXPECT_DOUBLE_EQ(PsiToDisplay(1, 3), 0.006894757);
    EXPECT_DOUBLE_EQ(PsiToDisplay(7, 1), 7);
    EXPECT_DOUBLE_EQ(OverburdenStress(1000, 1.1), 1100);
}

}  // namespace
}  // namespace quarvex
