/*
 * Checks how a pillar is cut into rings of elements and how the ring stresses combine into one
 * response. Ring counts and distances come from the pillar size, the element size and the number
 * of zones. A ring's stress follows from its distance to the rib through the formulas in
 * PillarFormulas, and the average over the rings gives peak, residual and drop. The reference
 * numbers are tied to the parameters set in the helper, so a change there invalidates them.
 */
#include "core/materials/PillarRingModel.h"
#include "core/materials/PillarFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace quarvex {
namespace {

// Leaves unitSystem at its default, which the tests below expect to work in feet and psi.
PillarRingModel Pillar(int width, int length, int height, int elementSize, int zones)
{
    PillarRingModel m;
    m.width = width;
    m.length = length;
    m.height = height;
    m.elementSize = elementSize;
    m.zones = zones;
    m.modulus = 300000;
    m.strength = 900;
    m.residualStrainFactor = 4;
    m.paramA = 1.457;
    m.paramB = 1.2799;
    m.targetDrop = 0.3;
    return m;
}

// Ring numbers start at 1, so index 0 of the result is ring 1, the outermost corners.
std::vector<int64_t> ringElements(const PillarRingModel& m)
{
    std::vector<int64_t> counts;
    for (int ring = 1; ring <= m.ringCount(); ++ring)
        counts.push_back(m.ringElements(ring));
    return counts;
}

TEST(PillarModel, SquarePillarOfAnEvenElementCountHasOneRingLess)
{
    const PillarRingModel m = Pillar(60, 60, 7, 5, 4);
    EXPECT_EQ(m.ringCount(), 11);
    // Odd rings hold the four corner elements of a layer and even rings its sides. The outer layer
    // of 12 x 12 elements has 4 + 40 = 44. The innermost layer is 2 x 2, all corners, so its side
    // ring is missing and 12 rings become 11.
    EXPECT_EQ(ringElements(m), (std::vector<int64_t>{4, 40, 4, 32, 4, 24, 4, 16, 4, 8, 4}));
    // A corner ring lies a third of an element into its layer and a side ring half of one: 5 / 3
    // and 5 / 2 for the outer layer. Ring 11 is the corner ring of the sixth layer, at 25 + 5 / 3.
    EXPECT_NEAR(m.ringDistance(1), 1.6667, 1e-4);
    EXPECT_DOUBLE_EQ(m.ringDistance(2), 2.5);
    EXPECT_NEAR(m.ringDistance(11), 26.6667, 1e-4);
}

TEST(PillarModel, RingsShareOutEveryElementOfThePillar)
{
    struct Geometry {
        int width, length, elementSize, zones, rings;
    };
    // Rings limited by the pillar (odd, even, oblong) and by the zones.
    const Geometry cases[] = {
        {60, 60, 5, 4, 11},     {60, 80, 5, 4, 12}, {65, 65, 5, 4, 13}, {60, 80, 5, 2, 8},
        {300, 300, 1, 12, 240}, {30, 300, 3, 1, 6}, {5, 5, 5, 1, 1},    {18, 18, 3, 4, 5},
    };
    for (const Geometry& g : cases) {
        const PillarRingModel m = Pillar(g.width, g.length, 7, g.elementSize, g.zones);
        const auto counts = ringElements(m);
        EXPECT_EQ(m.ringCount(), g.rings) << g.width << " x " << g.length;
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}),
                  int64_t{m.elementsAcross()} * m.elementsAlong())
            << g.width << " x " << g.length;
    }
}

TEST(PillarModel, OblongPillarLimitedByItsZonesMatchesAReferenceCurve)
{
    // 12 x 16 elements, two zones: eight rings, the last one lumping the core.
    const PillarRingModel m = Pillar(60, 80, 7, 5, 2);
    // The fourth layer is 6 x 10 elements. Four are corners, and the other 56 go to the last ring
    // instead of only that layer's sides.
    EXPECT_EQ(ringElements(m), (std::vector<int64_t>{4, 48, 4, 40, 4, 32, 4, 56}));
    const PillarResponse r = m.response();
    EXPECT_NEAR(r.peak, 3008.0819258857, 1e-7);
    EXPECT_NEAR(r.residual, 2246.3740919514, 1e-7);
    // The drop is the share of the peak that is lost: 1 - 2246.374 / 3008.082 = 0.2532.
    EXPECT_NEAR(r.drop, 0.2532204416972, 1e-10);
}

TEST(PillarModel, SquarePillarResponseMatchesAReferenceCurve)
{
    const PillarResponse r = Pillar(60, 60, 7, 5, 4).response();
    EXPECT_NEAR(r.peak, 2803.5815152273, 1e-7);
    EXPECT_NEAR(r.residual, 2247.3450272473, 1e-7);
    EXPECT_NEAR(r.drop, 0.1984021099294, 1e-10);
}

TEST(PillarModel, RingCurveRisesSoftensAndStaysAtItsResidual)
{
    // One ring: a 5 x 5 pillar of one element at 5/3 from the rib.
    const PillarRingModel m = Pillar(5, 5, 7, 5, 1);
    ASSERT_EQ(m.ringCount(), 1);
    const double peak = StressGradient(5.0 / 3, 7, 900);
    const double peakStrain = peak / 300000;
    const double residual = 900 * 1.457 * std::pow(5.0 / 3 / 7, 1.2799);
    EXPECT_NEAR(m.ringStress(1, peakStrain / 2), peak / 2, 1e-9);
    EXPECT_NEAR(m.ringStress(1, peakStrain), peak, 1e-9);
    // Softening runs in a straight line from the peak strain to residualStrainFactor = 4 times
    // that strain, so 2.5 is halfway and the stress is the mean of peak and residual.
    EXPECT_NEAR(m.ringStress(1, 2.5 * peakStrain), (peak + residual) / 2, 1e-9);
    EXPECT_NEAR(m.ringStress(1, 0.1), residual, 1e-9);
    // With one ring the pillar average is that ring's own curve.
    EXPECT_NEAR(m.response().residual, residual, 1e-9);
}

TEST(PillarModel, WithoutRingsTheAverageIsZeroEverywhere)
{
    // Element width 20: 10 / 20 = 0 leaves no room for rings.
    for (const PillarRingModel& m :
         {Pillar(60, 60, 7, 20, 4), Pillar(60, 60, 7, 0, 4), Pillar(60, 60, 0, 5, 4), Pillar(4, 4, 7, 5, 4)}) {
        const AverageCurve average = m.average();
        EXPECT_TRUE(std::all_of(average.begin(), average.end(), [](double v) { return v == 0; }));
        const PillarResponse r = m.response();
        EXPECT_EQ(r.peak, 0);
        // The drop must be a plain zero here, although there is no peak to divide by.
        EXPECT_EQ(r.drop, 0);
    }
}

TEST(PillarModel, MarkBieniawskiStrengthTakes900PsiInEachStressUnit)
{
    // (0.54 * 60 / 7 + 0.64 - 0.18 * 3600 / 420) = 3.7257142857...
    const double ratio = 0.54 * 60 / 7 + 0.64 - 0.18 * 3600.0 / 420;
    PillarRingModel m = Pillar(60, 60, 7, 5, 4);
    // Checked before unitSystem is assigned, so this covers the default unit system.
    EXPECT_NEAR(m.markBieniawskiStrength(), ratio * 900, 1e-9);
    m.unitSystem = 1;
    EXPECT_NEAR(m.markBieniawskiStrength(), 3353.142857, 1e-6);
    m.unitSystem = 2;
    EXPECT_NEAR(m.markBieniawskiStrength(), ratio * 6205281.561, 1e-6);
    m.unitSystem = 3;
    EXPECT_NEAR(m.markBieniawskiStrength(), ratio * 6.205281561, 1e-12);
    // width squared does not overflow 32 bits
    const PillarRingModel wide = Pillar(100000, 200000, 10, 5, 4);
    EXPECT_GT(wide.markBieniawskiStrength(), 0);
}

TEST(PillarFormulas, GradientAndResidualLawUseTheRightLengthUnits)
{
    // 900 * (0.64 + 2.16 * (5 / 3) / 7) = 900 * 1.154286 = 1038.857.
    EXPECT_NEAR(StressGradient(5.0 / 3, 7, 900), 1038.857, 1e-3);
    // The residual law takes the distance in feet but the thickness as given.
    EXPECT_NEAR(ResidualStress(2.5, 7, 900, 1.457, 1.2799, 1), 351.0625, 1e-4);
    // In system 0 the 30 inches become 2.5 feet while the thickness stays 84, so the ratio is 2.5
    // / 84 and the result is far below the one above.
    EXPECT_NEAR(ResidualStress(30, 84, 900, 1.457, 1.2799, 0), 14.5929, 1e-4);
    EXPECT_NEAR(ResidualStress(1, 2, 6.2e6, 1.457, 1.2799, 2), 6.2e6 * 1.457 * std::pow(3.2808399 / 2, 1.2799), 1e-3);
    EXPECT_NEAR(ResidualStress(1, 2, 6.2, 1.457, 1.2799, 3), 6.2 * 1.457 * std::pow(3.2808399 / 2, 1.2799), 1e-12);
}

TEST(PillarModel, LengthsAreTruncatedSafely)
{
    // Truncation is toward zero. Converting an out-of-range or NaN double straight to an integer
    // is undefined in C++, so large values stop at INT32_MAX and NaN becomes 0.
    EXPECT_EQ(TruncatedLength(7.9), 7);
    EXPECT_EQ(TruncatedLength(-0.5), 0);
    EXPECT_EQ(TruncatedLength(1e30), INT32_MAX);
    EXPECT_EQ(TruncatedLength(std::nan("")), 0);
}

}  // namespace
}  // namespace quarvex
