#include "core/calc/FinalGobModulus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

// The scan as written: every point from 5000 psi in steps of 0.1 until the
// residual is within the band (here with a cap, for the cases below).
std::optional<std::int64_t> ScanPointByPoint(const GobCalibrationPsi& gob, std::int64_t cap)
{
    for (std::int64_t k = 0; k < cap; ++k)
        if (std::fabs(gob.overburdenStress - StrainHardeningGobStress(gob, 5000 + 0.1 * double(k))) <= 0.1)
            return k;
    return std::nullopt;
}

TEST(FinalGobModulus, FindsTheSamePointAsTheScan)
{
    struct Case {
        GobCalibrationPsi gob;  // p, E0, σu, ε
        std::int64_t point;
    };
    const Case cases[] = {
        {{1100, 500, 3000, 0.3}, 274604},   // 32460.4 psi
        {{1100, 500, 3000, 0.1}, 1345252},  // 139525.2 psi
        {{3000, 1000, 2000, 0.2}, 374615}, {{500, 300, 1500, 0.4}, 42862},
        {{1100, 6000, 3000, 0.15}, 87719},  // E0 above the scan start
        {{1200, 6000, 3000, 0.2}, 9975},    // the band reaches E0: many points fit, the first counts
        {{1000, 5000, 3000, 0.2}, 1},       // 5000 is E0 itself: 0 / 0 there, the next point fits
        {{1000, 5000, 1e9, 0.2}, 1},        // almost no hardening
        {{999.25, 5000.05, 1e12, 0.2}, 0},  // e^(b ε) − 1 loses its digits near E0: 999.21 there, not 1000.01
        {{40, 500, -3000, 0.1}, 92642},     // a falling law
    };
    for (const Case& c : cases) {
        const std::optional<std::int64_t> scanned = ScanPointByPoint(c.gob, 1400000);
        ASSERT_EQ(scanned, c.point) << c.gob.overburdenStress << " " << c.gob.initialModulus;
        EXPECT_EQ(FirstFittingGobScanPoint(c.gob), scanned) << c.gob.overburdenStress << " " << c.gob.initialModulus;
    }
}

TEST(FinalGobModulus, ReportsWhenNoScanPointFits)
{
    const GobCalibrationPsi none[] = {
        {50, 500, 3000, 0.1},    // σ(5000) = 53.9 already above p + 0.1
        {1100, 500, 300, 0.5},   // far above
        {1e6, 500, 300, 0.3},    // rises past the band between two points
        {400, 500, -3000, 0.1},  // falls away from p
        {1100, 500, 3000, 0},    // no strain, no stress
        {1100, 500, 3000, NAN},  // subsidence 0 over a height factor of 0
        {1100, 500, 0, 0.1},     // no hardening range
    };
    for (const GobCalibrationPsi& gob : none) {
        EXPECT_FALSE(FirstFittingGobScanPoint(gob).has_value()) << gob.overburdenStress << " " << gob.stressLimit;
        EXPECT_FALSE(ScanPointByPoint(gob, 100000).has_value());
    }
    // A stress within 0.1 psi of zero fits the unstrained gob at once.
    EXPECT_EQ(FirstFittingGobScanPoint({0.05, 500, 3000, 0}), 0);
}

TEST(FinalGobModulus, CalibratedInDisplayUnits)
{
    // ε = 0.5 / 1.6666… = 0.3 in every unit system; the scan stays in psi.
    const double heightFactor = 0.5 / 0.3;
    EXPECT_NEAR(*CalibratedFinalGobModulus({1, 0.5, 500, 1100, 3000, heightFactor}), 32460.4, 1e-6);
    EXPECT_NEAR(*CalibratedFinalGobModulus({0, 0.5, 500, 1100, 3000, heightFactor}), 32460.4, 1e-6);
    EXPECT_NEAR(*CalibratedFinalGobModulus({2, 0.5, 500 * 6894.76, 1100 * 6894.76, 3000 * 6894.76, heightFactor}),
                32460.4 * 6894.757, 1e-3);
    EXPECT_NEAR(
        *CalibratedFinalGobModulus({3, 0.5, 500 * 0.00689476, 1100 * 0.00689476, 3000 * 0.00689476, heightFactor}),
        32460.4 * 0.006894757, 1e-9);
    EXPECT_FALSE(CalibratedFinalGobModulus({1, 0.5, 500, 50, 3000, 5}).has_value());
}

}  // namespace
}  // namespace quarvex
