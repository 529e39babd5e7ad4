/*
 * Checks the rules for the off-seam plane form at its two moments: leaving one field, and pressing
 * OK on the whole form. WithValue builds the form's values with one field set, and the field check
 * receives both that number and the typed text, because the number alone cannot tell "0" from
 * "abc". A refusal names the field, the message and the text the field is reset to. The OK check
 * looks at the total number of grid points, which no single field can show.
 */
#include "core/model/OffSeamPlaneChecks.h"
#include "tests/model/RefusalExpectations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

// The values with the field's value as its text reads (the leading-number
// parse: "abc" and "0.0" read as 0).
OffSeamPlaneValues WithValue(OffSeamPlaneField field, double value, int unitSystem)
{
    OffSeamPlaneValues v;
    v.unitSystem = unitSystem;
    switch (field) {
    case OffSeamPlaneField::OriginX: v.offSeamOriginX = value; break;
    case OffSeamPlaneField::OriginY: v.offSeamOriginY = value; break;
    case OffSeamPlaneField::OriginDepth: v.offSeamOriginDepth = value; break;
    case OffSeamPlaneField::BlockSize: v.offSeamBlockSize = value; break;
    case OffSeamPlaneField::ZInterval: v.offSeamZInterval = value; break;
    // The three point counts are integers, so the cast drops any fraction; the value must fit an
    // int, as the table's counts do.
    case OffSeamPlaneField::PointsX: v.offSeamPointsX = static_cast<int>(value); break;
    case OffSeamPlaneField::PointsY: v.offSeamPointsY = static_cast<int>(value); break;
    case OffSeamPlaneField::PointsZ: v.offSeamPointsZ = static_cast<int>(value); break;
    }
    return v;
}

TEST(OffSeamPlaneChecks, LeavingAFieldChecksItsValue)
{
    struct Case {
        OffSeamPlaneField field;
        const char* typed;
        double value;
        int unitSystem;
        std::string message;  // empty: accepted
        const char* reset;
    };
    const std::string blockSize = "The input for the Grid Block Size must be a positive number";
    const std::string originX = "The input for the X Coordinate of Grid Origin must be a number";
    const std::string depth = "The input for the Depth of Grid Origin must be a number >= 0";
    // For the origin fields a value of 0 passes only when the text is exactly "0": "0.0", "x" and
    // an empty text all read as 0 and are refused. Block size and interval refuse 0 however it is
    // typed. A point count of 0 gets the message about integers, while -3 and 2001 get the one
    // about the range. The overflow rows depend on the unit: 1e308 feet times 12 is beyond the
    // largest double, yet the same number passes in unit system 0.
    const Case cases[] = {
        {OffSeamPlaneField::BlockSize, "2.5", 2.5, 0, "", ""},
        {OffSeamPlaneField::BlockSize, "0", 0, 0, blockSize, "1"},
        {OffSeamPlaneField::BlockSize, "-4", -4, 0, blockSize, "1"},
        {OffSeamPlaneField::BlockSize, "abc", 0, 0, blockSize, "1"},
        {OffSeamPlaneField::ZInterval, "0", 0, 0, "The input for the Interval in Z Axis must be a non-zero number",
         "1"},
        {OffSeamPlaneField::ZInterval, "-25", -25, 0, "", ""},
        {OffSeamPlaneField::OriginX, "0", 0, 0, "", ""},
        {OffSeamPlaneField::OriginX, "-7.5", -7.5, 0, "", ""},
        {OffSeamPlaneField::OriginX, "0.0", 0, 0, originX, "0"},
        {OffSeamPlaneField::OriginX, "x", 0, 0, originX, "0"},
        {OffSeamPlaneField::OriginY, "", 0, 0, "The input for the Y Coordinate of Grid Origin must be a number", "0"},
        {OffSeamPlaneField::OriginDepth, "0", 0, 0, "", ""},
        {OffSeamPlaneField::OriginDepth, "350", 350, 0, "", ""},
        {OffSeamPlaneField::OriginDepth, "-1", -1, 0, depth, "0"},
        {OffSeamPlaneField::OriginDepth, "0.0", 0, 0, depth, "0"},
        {OffSeamPlaneField::PointsX, "1", 1, 0, "", ""},
        {OffSeamPlaneField::PointsX, "2000", 2000, 0, "", ""},
        {OffSeamPlaneField::PointsX, "0", 0, 0, "The input for the Number of Grid Points in X axis must be an integer",
         "1"},
        {OffSeamPlaneField::PointsY, "many", 0, 0,
         "The input for the Number of Grid Points in Y axis must be an integer", "1"},
        {OffSeamPlaneField::PointsZ, "2001", 2001, 0, "Number of Grid Points in Z axis Must be between 1 to 2000", "1"},
        {OffSeamPlaneField::PointsX, "-3", -3, 0, "Number of Grid Points in X axis Must be between 1 to 2000", "1"},
        // Lengths that overflow on their way to the file (feet are written
        // as inches) are refused first, with the field's own reset text.
        {OffSeamPlaneField::BlockSize, "1e308", 1e308, 1, "Grid Block Size is too large for the input file", "1"},
        {OffSeamPlaneField::BlockSize, "1e308", 1e308, 0, "", ""},
        {OffSeamPlaneField::OriginX, "1e308", 1e308, 1, "X coordinate of Grid Origin is too large for the input file",
         "0"},
        {OffSeamPlaneField::OriginY, "1e999", HUGE_VAL, 0,
         "Y coordinate of Grid Origin is too large for the input file", "0"},
        {OffSeamPlaneField::OriginDepth, "1e308", 1e308, 3, "", ""},
        {OffSeamPlaneField::OriginDepth, "1e308", 1e308, 1, "Depth of Grid Origin is too large for the input file",
         "0"},
        {OffSeamPlaneField::ZInterval, "-1e308", -1e308, 1, "Interval in Z Axis is too large for the input file", "1"},
    };
    for (const Case& c : cases) {
        // The rows share one loop, so the trace names the field number, typed text and unit system
        // of the row that failed.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.field)) + " '" + c.typed + "' unit " +
                     std::to_string(c.unitSystem));
        // An empty message in the row stands for acceptance, and the reset text is then empty as
        // well.
        test::ExpectVerdict(CheckOffSeamPlaneField(c.field, WithValue(c.field, c.value, c.unitSystem), c.typed),
                            c.field, {c.message, c.reset});
    }
}

TEST(OffSeamPlaneChecks, TheZIntervalQuestionFollowsItsSign)
{
    // The wording is compared character for character, including the double space before "will"
    // and the plural that only this text uses.
    const std::string upwards =
        "The input positive number for Interval in Z Axis means the Off-Seam Planes  will be generated upwards from "
        "the specified origin.   --Continue?";
    const std::string downwards =
        "The input negative number for Interval in Z Axis means the Off-Seam Plane  will be generated downwards from "
        "the specified origin.   --Continue?";
    EXPECT_EQ(ZIntervalQuestion(1), upwards);
    // Only the sign matters, so even a tiny positive interval asks the upwards question.
    EXPECT_EQ(ZIntervalQuestion(1e-9), upwards);
    EXPECT_EQ(ZIntervalQuestion(-25), downwards);
    EXPECT_STREQ(kZIntervalQuestionCaption, "VLN Preprocessor Wizard");
}

// The file holds the total as a 32-bit integer.
TEST(OffSeamPlaneChecks, OkRefusesATotalBeyondTheFilesInteger)
{
    // 2000 times 2000 times 536 is 2,144,000,000, which still fits a signed 32-bit integer; with
    // 537 it is 2,148,000,000, just above 2,147,483,647. The product therefore has to be formed in
    // a wider type than int before it is compared.
    OffSeamPlaneValues v{.offSeamPointsX = 2000, .offSeamPointsY = 2000, .offSeamPointsZ = 536};
    // A check that converts to false means that nothing was refused.
    EXPECT_FALSE(CheckOffSeamPlane(v));
    v.offSeamPointsZ = 537;
    // The refusal is placed on the Z count although all three counts make up the total, and the
    // empty reset text means no replacement is offered.
    test::ExpectVerdict(CheckOffSeamPlane(v), OffSeamPlaneField::PointsZ,
                        {"The Total Number of Grid Points must not be above 2147483647", ""});
}

}  // namespace
}  // namespace quarvex
