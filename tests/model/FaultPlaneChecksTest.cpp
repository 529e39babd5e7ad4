/*
 * Pins the limits that CheckFaultPlaneField puts on the grid index, start and end of a fault, and
 * the order in which CheckFaultPlane goes through them. The expected messages come from two
 * helpers and three field names, so a change of wording is made in one place. The first test feeds
 * single typed values under both strikes; the second changes a record that passed and reads the
 * first refusal returned.
 */
#include "core/model/FaultPlaneChecks.h"
#include "tests/model/RefusalExpectations.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

std::string RangeMessage(const char* what, int maximum)
{
    // The blank after the number belongs to the expected text, and the messages are compared for
    // equality.
    return "The input for the " + std::string(what) + " must be between 1 to " + std::to_string(maximum) + " ";
}

std::string PositiveMessage(const char* what)
{
    return "The input for the " + std::string(what) + " must be a positive number";
}

constexpr const char* kIndex = "Grid Index of the Fault";
constexpr const char* kStart = "Starting Grid Coordinate of the Fault";
constexpr const char* kEnd = "Ending Grid Coordinate of the Fault";

// A grid of 100 columns and 80 rows: the limits of the index, the start and
// the end follow the strike.
TEST(FaultPlaneChecks, LeavingAFieldChecksItAgainstTheLimitsOfTheStrike)
{
    struct Case {
        int strike;
        FaultPlaneField field;
        double typed;
        std::string message;  // empty: accepted
    };
    // With strike 0 the index stops at rows - 1 = 79, start and end at columns + 1 = 101. With
    // strike 1 the index stops at columns - 1 = 99, start and end at rows + 1 = 81.
    const Case cases[] = {
        {0, FaultPlaneField::GridIndex, 1, ""},
        {0, FaultPlaneField::GridIndex, 79, ""},
        {0, FaultPlaneField::GridIndex, 80, RangeMessage(kIndex, 79)},
        {0, FaultPlaneField::Start, 101, ""},
        {0, FaultPlaneField::Start, 102, RangeMessage(kStart, 101)},
        {0, FaultPlaneField::End, 101.5, RangeMessage(kEnd, 101)},
        {1, FaultPlaneField::GridIndex, 99, ""},
        {1, FaultPlaneField::GridIndex, 100, RangeMessage(kIndex, 99)},
        {1, FaultPlaneField::Start, 81, ""},
        {1, FaultPlaneField::Start, 82, RangeMessage(kStart, 81)},
        {1, FaultPlaneField::End, 82, RangeMessage(kEnd, 81)},
        {0, FaultPlaneField::GridIndex, 0, PositiveMessage(kIndex)},
        {0, FaultPlaneField::Start, -5, PositiveMessage(kStart)},
        {1, FaultPlaneField::End, 0, PositiveMessage(kEnd)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strike) + " " + std::to_string(static_cast<int>(c.field)) + " " +
                     std::to_string(c.typed));
        const FaultPlaneValues values{.faultStrike = c.strike, .gridColumns = 100, .gridRows = 80};
        // Values of 0 and below expect the default caption and icon; those too large have their
        // own. Both reset the field to 1.
        const bool range = c.typed > 0;
        const auto expected = c.message.empty() ? test::ExpectedRefusal{}
                              : range ? test::ExpectedRefusal{c.message, "1", "Fault Plane Error:", PromptIcon::Error}
                                      : test::ExpectedRefusal{c.message, "1"};
        test::ExpectVerdict(CheckFaultPlaneField(c.field, c.typed, values), c.field, expected);
    }
}

// A change of strike after a value was checked may put it off the grid.
TEST(FaultPlaneChecks, OkChecksIndexStartAndEndInThatOrder)
{
    FaultPlaneValues v{.faultGridIndex = 79, .faultStart = 95, .faultEnd = 101, .gridColumns = 100, .gridRows = 80};
    EXPECT_FALSE(CheckFaultPlane(v));

    // Start and end may now reach only 81, so 95 and 101 are both off; start is the one reported
    // because it is checked first.
    v.faultStrike = 1;
    auto refusal = CheckFaultPlane(v);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, FaultPlaneField::Start);
    EXPECT_EQ(refusal->message, RangeMessage(kStart, 81));

    // Start is still off the grid, so a refusal of the index shows that the index is checked
    // before it.
    v.faultGridIndex = 0;
    refusal = CheckFaultPlane(v);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, FaultPlaneField::GridIndex);
    EXPECT_EQ(refusal->message, PositiveMessage(kIndex));
}

}  // namespace
}  // namespace quarvex
