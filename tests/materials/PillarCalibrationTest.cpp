/*
 * Runs the pillar calibrations on small models and checks both the fitted values and what a failed
 * run leaves behind. Residual calibration moves paramA and paramB until the response's drop meets
 * targetDrop; strength calibration then moves strength until the peak meets
 * markBieniawskiStrength(). CalibratePillar does both in that order, which the first test compares
 * with two separate calls. A run that does not converge must say why and leave these parameters as
 * they were.
 */
#include "core/materials/PillarCalibration.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Builds a square pillar, with length equal to width. Unit system 2 takes stresses in pascals and
// 3 in megapascals, so 6.2e6 and 6.2 are the same strength, close to the 900 psi of system 1.
PillarRingModel Pillar(int width, int height, int elementSize, int zones, double drop, int unitSystem = 1)
{
    PillarRingModel m;
    m.width = m.length = width;
    m.height = height;
    m.elementSize = elementSize;
    m.zones = zones;
    m.modulus = unitSystem == 2 ? 2.07e9 : unitSystem == 3 ? 2070 : 300000;
    m.strength = unitSystem == 2 ? 6.2e6 : unitSystem == 3 ? 6.2 : 900;
    m.residualStrainFactor = 4;
    m.paramA = 1.457;
    m.paramB = 1.2799;
    m.targetDrop = drop;
    m.unitSystem = unitSystem;
    return m;
}

// Compares without a tolerance, because a failed calibration must leave the values exactly as they
// were, not nearly restored.
bool SameParameters(const PillarRingModel& a, const PillarRingModel& b)
{
    return a.paramA == b.paramA && a.paramB == b.paramB && a.strength == b.strength;
}

TEST(PillarCalibration, ReachesTheDropThenTheMarkBieniawskiStrength)
{
    // PillarModelTest gets a drop of about 0.198 for the uncalibrated 60 x 60 pillar, so targets
    // 0.3 and 0.1 send the search in opposite directions.
    for (const PillarRingModel& start : {Pillar(60, 7, 5, 4, 0.3), Pillar(60, 7, 5, 4, 0.1),
                                         Pillar(18, 3, 3, 4, 0.3, 2), Pillar(18, 3, 3, 4, 0.3, 3)}) {
        PillarRingModel m = start;
        const CalibrationOutcome residual = CalibrateResidual(m);
        ASSERT_TRUE(residual.converged) << residual.message;
        EXPECT_TRUE(residual.message.empty());
        EXPECT_NEAR(m.response().drop, m.targetDrop, 1e-4);
        EXPECT_NE(m.paramA, start.paramA);
        // Both parameters must be scaled by one common factor, which keeps their ratio to each
        // other.
        EXPECT_NEAR(m.paramA / start.paramA, m.paramB / start.paramB, 1e-12);
        EXPECT_EQ(m.strength, start.strength);

        const PillarRingModel fitted = m;
        ASSERT_TRUE(CalibrateStrength(m).converged);
        EXPECT_NEAR(m.response().peak, m.markBieniawskiStrength(), 1e-7);
        EXPECT_EQ(m.paramA, fitted.paramA);

        // Together: the same two steps in that order.
        PillarRingModel both = start;
        ASSERT_TRUE(CalibratePillar(both).converged);
        EXPECT_EQ(both.strength, m.strength);
        EXPECT_EQ(both.paramB, m.paramB);
    }
}

TEST(PillarCalibration, MetricStrengthCalibrationAimsAt900Psi)
{
    // 900 psi in pascals, not 900 Pa: the calibrated peak is a coal strength.
    PillarRingModel m = Pillar(18, 3, 3, 4, 0.3, 2);
    ASSERT_TRUE(CalibratePillar(m).converged);
    // 3.24 + 0.64 - 1.08 = 2.8, where 324 is width squared and 54 is length times height. The peak
    // must therefore be about 17.4e6 Pa.
    const double ratio = 0.54 * 18 / 3 + 0.64 - 0.18 * 324.0 / 54;
    EXPECT_NEAR(m.response().peak, ratio * 6205281.561, 1e-6);
    EXPECT_GT(m.strength, 1e6);
}

TEST(PillarCalibration, UnreachableTargetsStopWithAReasonAndChangeNothing)
{
    struct Case {
        const char* name;
        PillarRingModel model;
        int cap;
        const char* reason;  // a part of the message
    };
    // A drop of 1.0 would need a residual of zero. Element size 20 leaves no rings and height 0
    // gives no stress, so neither has a peak to measure a drop against. The last case has a valid
    // target but too few iterations.
    const Case cases[] = {
        {"FullDrop", Pillar(60, 7, 5, 4, 1.0), kResidualCalibrationCap, "100 % or more"},
        {"NoRings", Pillar(60, 7, 20, 4, 0.3), kResidualCalibrationCap, "no peak stress"},
        {"NoHeight", Pillar(60, 0, 5, 4, 0.3), kResidualCalibrationCap, "no peak stress"},
        {"DropRunsAway", Pillar(20, 5, 10, 1, 0.1), kResidualCalibrationCap, "does not bring the drop"},
        {"Cap", Pillar(60, 7, 5, 4, 0.5), 100, "did not converge within 100 iterations"},
    };
    for (const Case& c : cases) {
        PillarRingModel m = c.model;
        const CalibrationOutcome outcome = CalibratePillar(m, c.cap);
        EXPECT_FALSE(outcome.converged) << c.name;
        // Checking the reason keeps a case from passing because it failed for some other cause.
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << c.name << ": " << outcome.message;
        EXPECT_TRUE(SameParameters(m, c.model)) << c.name;
    }
}

TEST(PillarCalibration, StrengthCalibrationStopsAtItsCap)
{
    PillarRingModel m = Pillar(60, 7, 5, 4, 0.3);
    const PillarRingModel start = m;
    const CalibrationOutcome outcome = CalibrateStrength(m, 1);
    EXPECT_FALSE(outcome.converged);
    EXPECT_NE(outcome.message.find("pillar strength calibration did not converge within 1 iterations"),
              std::string::npos);
    EXPECT_TRUE(SameParameters(m, start));
}

TEST(PillarCalibration, SteppingBackAndForthOverTheTargetCanStillLandInside)
{
    // Here one step changes the drop by a little more than the tolerance
    // band, so the search steps back and forth over 10 % for hundreds of
    // iterations before the slow drift of the parameters lands it inside.
    PillarRingModel m = Pillar(105, 7, 5, 4, 0.1);
    // The helper builds square pillars, so the length is set afterwards, giving 21 x 28 elements.
    m.length = 140;
    const CalibrationOutcome outcome = CalibrateResidual(m);
    ASSERT_TRUE(outcome.converged) << outcome.message;
    // The default iteration cap has to leave room for this; a cap of 800 or less would make the
    // calibration fail here.
    EXPECT_GT(outcome.iterations, 800);
    EXPECT_NEAR(m.response().drop, 0.1, 1e-4);
}

}  // namespace
}  // namespace quarvex
