/*
 * Pins the checks of the local mine stiffness form: the number of pillars, the pillar chosen, and
 * the grid coordinates of one element in each pillar. The single-field checks are fed typed values
 * against a record of three pillars, and the last test runs the OK check, which goes over the same
 * rules for the stored values. A pair left at (1, 1) counts as not yet placed.
 */
#include "core/model/LocalMineStiffnessChecks.h"
#include "tests/model/RefusalExpectations.h"

#include <gtest/gtest.h>

#include <climits>

namespace quarvex {
namespace {

// Caption of the coordinate range refusals and of the one for an unplaced pillar; a pillar number
// out of range has a caption of its own.
constexpr const char* kExpectedPillarCaption = "VLN Preprocessor Wizard";

// Three pillars on a grid of 100 columns and 50 rows: pillar 1 at (5, 6),
// pillar 2 not yet placed, pillar 3 at (7, 8); pillar 4 holds an old pair.
LocalMineStiffnessValues ThreePillars() { return {3, {5, 1, 7, 9, 1}, {6, 1, 8, 9, 1}, 100, 50}; }

using test::ExpectVerdict;
using Expected = test::ExpectedRefusal;

TEST(LocalMineStiffnessChecks, TheNumberOfPillarsIsOneToFiveAndNoNumberIsResetWithoutABox)
{
    // An empty pair of braces means accepted. An empty message with the reset text 1 is still a
    // refusal: the field goes back to 1 but the user is told nothing.
    const std::pair<int, Expected> cases[] = {
        {1, {}},
        {5, {}},
        {6, {"The input for the Number of Pillars must be an integer and between 1 to 5.", "1"}},
        {0, {"", "1"}},
        {-2, {"", "1"}},
    };
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        auto values = ThreePillars();
        values.lmsPillarCount = count;
        ExpectVerdict(CheckPillarCount(values), LocalMineStiffnessField::PillarCount, expected);
    }
}

TEST(LocalMineStiffnessChecks, ThePillarChosenMustBeInUseAndFollowAPlacedPillar)
{
    const std::string range = "Number of Pillars must be between 1 to 3 ";
    const char* rangeCaption = "Local Mine Stiffness Dialog Error:";
    // Pillar 2 may be chosen because pillar 1 is placed at (5, 6). Pillar 3 may not, since pillar
    // 2 is still at (1, 1), and the reset text sends the user to 2. Pillar 4 is past the count of
    // 3. A 0 gets the message for no integer, whereas -1 gets the range message.
    const std::pair<int, Expected> cases[] = {
        {1, {}},
        {2, {}},
        {3, {"Please define the element coordinates for Pillar # 2 ", "2", kExpectedPillarCaption, PromptIcon::Error}},
        {4, {range, "1", rangeCaption, PromptIcon::Error}},
        {-1, {range, "1", rangeCaption, PromptIcon::Error}},
        {0, {"The input for the Current Pillar Number must be an integer", "1"}},
    };
    for (const auto& [pillar, expected] : cases) {
        SCOPED_TRACE(pillar);
        ExpectVerdict(CheckCurrentPillar(pillar, ThreePillars()), LocalMineStiffnessField::CurrentPillar, expected);
    }
    // A count beyond five from a damaged model names itself but never lets a
    // pillar beyond the five pairs through.
    auto damaged = ThreePillars();
    damaged.lmsPillarCount = 9;
    // Pair 5 no longer looks unplaced, so the refusal of pillar 6 comes from the limit of five
    // pairs and not from the pillar before it.
    damaged.lmsPillarX = {5, 6, 7, 8, 9};
    ExpectVerdict(CheckCurrentPillar(6, damaged), LocalMineStiffnessField::CurrentPillar,
                  {"Number of Pillars must be between 1 to 9 ", "1", rangeCaption, PromptIcon::Error});
    // Pillar 5 is the last of the five pairs and follows pillar 4, placed at (8, 9).
    EXPECT_FALSE(CheckCurrentPillar(5, damaged));
}

TEST(LocalMineStiffnessChecks, CoordinatesAreWholeNumbersOnTheGrid)
{
    struct Case {
        LocalMineStiffnessField axis;
        const char* typed;
        Expected expected;
    };
    const auto xRange = Expected{"X Coordinate of The Element in Current Pillar Must be between 1 to 100 ", "1",
                                 kExpectedPillarCaption, PromptIcon::Error};
    const auto yRange = Expected{"Y Coordinate of The Element in Current Pillar Must be between 1 to 50 ", "1",
                                 kExpectedPillarCaption, PromptIcon::Error};
    // The typed text is read as a real and cut to its whole part, so "12.7" passes as 12 and "1e3"
    // is refused as 1000. A whole part of 0, from "0" or from empty text, gets the message for no
    // integer; -4 gets the range message.
    const Case cases[] = {
        {LocalMineStiffnessField::PillarX, "100", {}},
        {LocalMineStiffnessField::PillarX, "12.7", {}},
        {LocalMineStiffnessField::PillarX, "1", {}},
        {LocalMineStiffnessField::PillarX, "101", xRange},
        {LocalMineStiffnessField::PillarX, "1e3", xRange},  // the whole part of the real, not the leading integer 1
        {LocalMineStiffnessField::PillarX, "99999999999999", xRange},
        {LocalMineStiffnessField::PillarX,
         "0",
         {"The input for the X Coordinate of one Element in Current Pillar Number must be an integer", "1"}},
        {LocalMineStiffnessField::PillarY, "50", {}},
        {LocalMineStiffnessField::PillarY, "51", yRange},
        {LocalMineStiffnessField::PillarY, "-4", yRange},
        {LocalMineStiffnessField::PillarY,
         "",
         {"The input for the Y Coordinate of one Element in Current Pillar Number must be an integer", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.axis == LocalMineStiffnessField::PillarX ? "X '" : "Y '") + c.typed + "'");
        ExpectVerdict(CheckPillarCoordinate(c.axis, c.typed, ThreePillars()), c.axis, c.expected);
    }
    EXPECT_EQ(PillarCoordinateOf("12.7"), 12);
    EXPECT_EQ(PillarCoordinateOf("1e3"), 1000);
    // A value below the int range is held at its lower end; converting such a double directly is
    // undefined in C++.
    EXPECT_EQ(PillarCoordinateOf("-1e300"), INT_MIN);
    EXPECT_EQ(PillarCoordinateOf("x"), 0);
}

// The grid may have shrunk since a pair was entered, or the pair belongs to
// a pillar not shown since the form opened: OK finds it.
TEST(LocalMineStiffnessChecks, OkChecksTheCountThenEveryPairInUse)
{
    auto values = ThreePillars();
    // Pillar 2 at (1, 1) passes here: OK asks only whether a pair lies on the grid, not whether it
    // was placed.
    EXPECT_FALSE(CheckLocalMineStiffness(values));
    // The result is the number of the first pillar off the grid, counted from 1, so 0 can stand
    // for none.
    EXPECT_EQ(PillarOffTheGrid(values), 0);

    values.lmsPillarX[3] = 500;  // pillar 4 is not in use
    EXPECT_FALSE(CheckLocalMineStiffness(values));

    // Pillar 1 with x = 5 still fits 6 columns; pillar 3 with x = 7 doesn't.
    values.gridColumns = 6;
    EXPECT_EQ(PillarOffTheGrid(values), 3);
    ExpectVerdict(CheckLocalMineStiffness(values), LocalMineStiffnessField::PillarX,
                  {"X Coordinate of The Element in Current Pillar Must be between 1 to 6 ", "1", kExpectedPillarCaption,
                   PromptIcon::Error});

    values.lmsPillarY[0] = 0;  // shown as "0", which is no whole number to the field's check
    // Pillar 3 is still off the grid, but the lowest number is returned.
    EXPECT_EQ(PillarOffTheGrid(values), 1);
    ExpectVerdict(CheckLocalMineStiffness(values), LocalMineStiffnessField::PillarY,
                  {"The input for the Y Coordinate of one Element in Current Pillar Number must be an integer", "1"});

    values.lmsPillarCount = 0;
    ExpectVerdict(CheckLocalMineStiffness(values), LocalMineStiffnessField::PillarCount, {"", "1"});
    // Pillar 1 still has y = 0, so getting the message about the count shows that the count is
    // checked before the pairs.
    values.lmsPillarCount = 6;
    EXPECT_EQ(CheckLocalMineStiffness(values)->message,
              "The input for the Number of Pillars must be an integer and between 1 to 5.");
}

}  // namespace
}  // namespace quarvex
