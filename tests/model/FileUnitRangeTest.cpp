/*
 * Pins the factors that scale a value for the file in each unit system, and the test whether the
 * scaled value is still finite. FitsFileUnits has to agree with FileUnitFactor at the edge of the
 * double range, where a finite input can overflow once multiplied.
 */
#include "core/model/FileUnitRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarvex {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

TEST(FileUnitRange, ScalesAsTheFileDoes)
{
    EXPECT_EQ(FileUnitFactor(1, Quantity::Length), 12);
    // The comparison is exact, so the factor has to be the quotient 1.0 / 12 and not a rounded
    // decimal.
    EXPECT_EQ(FileUnitFactor(1, Quantity::StressGradient), 1.0 / 12);
    EXPECT_EQ(FileUnitFactor(3, Quantity::Stress), 1e6);
    EXPECT_EQ(FileUnitFactor(3, Quantity::StressGradient), 1e6);
    for (int unitSystem : {0, 2, 7})
        for (Quantity q : {Quantity::Ratio, Quantity::Length, Quantity::Stress, Quantity::StressGradient})
            EXPECT_EQ(FileUnitFactor(unitSystem, q), 1) << unitSystem;
    EXPECT_EQ(FileUnitFactor(1, Quantity::Stress), 1);
    EXPECT_EQ(FileUnitFactor(3, Quantity::Length), 1);
}

TEST(FileUnitRange, RefusesWhatIsNotFiniteInTheFile)
{
    struct Case {
        double value;
        int unitSystem;
        Quantity quantity;
        bool fits;
    };
    // The largest double is about 1.8e308. So 1e308 * 12 overflows, 1e303 * 1e6 = 1e309 does too,
    // and 1e302 * 1e6 = 1e308 still fits. Infinity and NaN are refused even where the factor is 1.
    const Case cases[] = {
        {1e308, 1, Quantity::Length, false},  // the seam depth that came back as -inf
        {1e308, 0, Quantity::Length, true},
        {-1e308, 1, Quantity::Length, false},
        {1e303, 3, Quantity::Stress, false},
        {1e302, 3, Quantity::Stress, true},
        {1e303, 3, Quantity::Length, true},
        {kLargest, 1, Quantity::StressGradient, true},  // divided on the way out
        {kLargest, 3, Quantity::StressGradient, false},
        {kLargest, 2, Quantity::Stress, true},
        {kInfinity, 0, Quantity::Ratio, false},
        {-kInfinity, 2, Quantity::Length, false},
        {std::nan(""), 0, Quantity::Ratio, false},
        {0, 3, Quantity::Stress, true},
        {-12.5, 1, Quantity::Length, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsFileUnits(c.value, c.unitSystem, c.quantity), c.fits)
            << c.value << " in unit system " << c.unitSystem;
}

}  // namespace
}  // namespace quarvex
