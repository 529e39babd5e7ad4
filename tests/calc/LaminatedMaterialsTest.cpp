/*
 * Checks the stress laws of single seam elements against values worked out by hand, then the codes
 * and the table that choose a law for an element. The first tests call MaterialStress and
 * OpenElementStress directly, so they need no seam model. The later ones pass a
 * LaminatedMaterialTable through CheckElementCode and compare what BuildMaterialTable fills in.
 * The tests share no state and can run in any order.
 */
#include "core/calc/LaminatedMaterials.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

TEST(LaminatedMaterials, EveryStressLawOnEachOfItsBranches)
{
    // The meaning of p1 to p5 changes with the type, so each row follows the order of its own law.
    // Softening falls linearly from 1000 at 0.01 to 200 at 0.03, hence 600 at 0.02. A height
    // factor divides the strain first: 0.4 / 2 = 0.2, and 500 + 2000 * (0.2 - 0.1) = 700. The
    // exponential gob has b = (100100 - 100) / 4000 = 25 and a = 100 / 25 = 4.
    const struct {
        const char* name;
        LaminatedMaterial material;
        double strain, stress;
    } cases[] = {
        {"linear elastic coal", {1, 300000, 0.33, 0, 0, 0}, 0.01, 3000},
        {"strain softening, rising", {2, 1000, 0.01, 200, 0.03, 0}, 0.005, 500},
        {"strain softening, falling", {2, 1000, 0.01, 200, 0.03, 0}, 0.02, 600},
        {"strain softening, residual", {2, 1000, 0.01, 200, 0.03, 0}, 0.05, 200},
        {"elastic-plastic, elastic", {3, 1000, 0.01, 5000, 0.33, 1e5}, 0.005, 500},
        {"elastic-plastic, plastic", {3, 1000, 0.01, 5000, 0.33, 1e5}, 0.02, 1050},
        {"bi-linear gob over height factor 2, first slope", {4, 500, 0.1, 2000, 2, 0}, 0.1, 250},
        {"bi-linear gob over height factor 2, hardening", {4, 500, 0.1, 2000, 2, 0}, 0.4, 700},
        {"strain-hardening gob", {5, 100, 100100, 4000, 1, 0.33}, 0.01, 4 * (std::exp(0.25) - 1)},
        {"strain-hardening gob over height factor 2", {5, 100, 100100, 4000, 2, 0.33}, 0.02, 4 * (std::exp(0.25) - 1)},
        {"strain-hardening gob with equal moduli is linear", {5, 2000, 2000, 4000, 1, 0.33}, 0.01, 20},
        {"linear elastic gob over height factor 2", {6, 1000, 0, 2, 0, 0}, 0.1, 50},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MaterialStress(c.material, c.strain), c.stress, 1e-9 * std::fabs(c.stress)) << c.name;
}

TEST(LaminatedMaterials, StrainHardeningTangentReachesTheFinalModulusAtTheUpperLimit)
{
    // The slope of a (exp(b e / n) - 1) is (E0 + b stress) / n. With b = (Ef - E0) / limit it
    // becomes Ef / n at the limit stress, here 250000 / 1.5 = 166667.
    const LaminatedMaterial gob{5, 100, 250000, 4000, 1.5, 0.33};
    // Find the strain at the upper limit stress, then the slope there.
    double low = 0, high = 1;
    // Stress rises with strain, and the limit lies between the stresses at 0 and 1, so halving
    // keeps it enclosed. 200 halvings exceed what a double can resolve.
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (MaterialStress(gob, mid) < gob.p3 ? low : high) = mid;
    }
    const double strain = low, h = 1e-7;
    const double slope = (MaterialStress(gob, strain + h) - MaterialStress(gob, strain - h)) / (2 * h);
    EXPECT_NEAR(slope * gob.p4, gob.p2, gob.p2 * 1e-5);  // modulus over the compressible height
    EXPECT_NEAR((MaterialStress(gob, 1e-9) / 1e-9) * gob.p4, gob.p1, 1e-3);
}

TEST(LaminatedMaterials, OpenElementCarriesNothingUntilRoofMeetsFloor)
{
    EXPECT_EQ(OpenElementStress(0.5, 123, 3e6), 0);
    EXPECT_EQ(OpenElementStress(1.0, 123, 3e6), 0);
    // One call keeps 0.9 of the previous stress and adds a tenth of E (eps - 1): 90 + 150000 =
    // 150090.
    EXPECT_DOUBLE_EQ(OpenElementStress(1.5, 100, 3e6), 0.9 * 100 + 0.5 * 3e6 * 0.1);
    // Repeated at one closure it closes in on E (eps - 1).
    double stress = 0;
    // Each call leaves 0.9 of the remaining error, so the initial 200 shrinks to about 4e-12.
    for (int i = 0; i < 300; ++i)
        stress = OpenElementStress(1.2, stress, 1000);
    EXPECT_NEAR(stress, 200, 1e-9);
}

TEST(LaminatedMaterials, ElementCodesWithoutAStressLawAreFaults)
{
    LaminatedMaterialTable table{};
    table[0].type = 1;
    table[1].type = 7;
    EXPECT_EQ(CheckElementCode(0, table), StressFault::None);
    EXPECT_EQ(CheckElementCode(kOpenElementCode, table), StressFault::None);
    EXPECT_EQ(CheckElementCode(26, table), StressFault::CodeIsZeroDigit);
    EXPECT_EQ(CheckElementCode(28, table), StressFault::CodeAboveOpen);
    EXPECT_EQ(CheckElementCode(1, table), StressFault::UndefinedType);
    EXPECT_EQ(CheckElementCode(2, table), StressFault::UndefinedType);  // type 0, not defined
    EXPECT_STREQ(StressFaultText(StressFault::CodeIsZeroDigit),
                 "Material Code Out of Range in Element Stress Routine - ES1\n");
    EXPECT_STREQ(StressFaultText(StressFault::CodeAboveOpen),
                 "Material Code Out of Range in Element Stress Routine - ES2\n");
    EXPECT_STREQ(StressFaultText(StressFault::UndefinedType),
                 "Material Code Out of Range in Element Stress Routine - ES3\n");
}

TEST(LaminatedMaterials, TableHoldsCoalYieldZonesWeakestAtTheEdgeAndTheGob)
{
    const CoalAndGobProperties p{900, 300000, 1500, 84, 100, 1e5, 4000, 1.2};
    const double dx = 59.25925925925926;
    const LaminatedMaterialTable t = BuildMaterialTable(p, dx);
    EXPECT_EQ(t[0].type, 1);
    EXPECT_EQ(t[0].p1, 300000);
    EXPECT_EQ(t[0].p2, 0.33);
    // Edge material 'K' at half an element from the edge, 'B' at nine and a half.
    EXPECT_NEAR(t[10].p1, 900 * (0.64 + 2.16 * 0.5 * dx / 84), 1e-9);
    EXPECT_NEAR(t[1].p1, 900 * (0.64 + 2.16 * 9.5 * dx / 84), 1e-9);
    for (int m = 1; m <= 10; ++m) {
        const LaminatedMaterial& z = t[static_cast<std::size_t>(m)];
        EXPECT_EQ(z.type, 3);
        EXPECT_DOUBLE_EQ(z.p2, z.p1 / 300000);
        EXPECT_EQ(z.p3, 1500);
        EXPECT_EQ(z.p4, 0.33);
        EXPECT_EQ(z.p5, 300000);
        // Slot 1 is skipped because slot 0 before it is elastic coal. From there the strength
        // falls from about 13604.6 to 1261.7 in slot 10.
        if (m > 1) {
            EXPECT_LT(z.p1, t[static_cast<std::size_t>(m - 1)].p1);
        }
    }
    const LaminatedMaterial& gob = t[kGobMaterialSlot];
    EXPECT_EQ(gob.type, 5);
    EXPECT_EQ(gob.p1, 100);
    EXPECT_EQ(gob.p2, 1e5);
    EXPECT_EQ(gob.p3, 4000);
    EXPECT_EQ(gob.p4, 1.2);
    EXPECT_EQ(gob.p5, 0.33);
    // Slots past the last material keep type 0, which CheckElementCode reports as UndefinedType.
    for (std::size_t s = kLaminatedMaterials; s < t.size(); ++s)
        EXPECT_EQ(t[s].type, 0);
}

}  // namespace
}  // namespace quarvex
