/*
 * Holds the seam geometry form to three checks: CheckSeamGeometryField for a field being left,
 * CheckCurrentSeamNumber for the seam chosen to be shown, and CheckSeamGeometry for the whole form
 * on OK. The tests start from TwoSeams, change the values under test and compare the verdict with
 * an expected FieldCheck. Since OK reports just its first failure, several rows spoil two values
 * at once to fix which one wins.
 */
#include "core/model/SeamGeometryChecks.h"

#include "CheckVerdict.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace quarvex {
namespace {

using SeamGeometryRefusal = FieldRefusal<SeamGeometryField>;

// Two seams in feet, every value the checks of OK accept.
SeamGeometryValues TwoSeams()
{
    // The seam number is the index, so seam 1 is at [1] and slot 0 belongs to no seam. Slots 3 and
    // 4 stay 0 because seamCount is 2; a test that raises the count has to fill them. Grid size
    // and element width keep their defaults, which OK must accept for the "all valid" row to hold.
    SeamGeometryValues values;
    values.unitSystem = 1;
    values.seamCount = 2;
    values.seamOriginX = {0, 10, 20, 0, 0};
    values.seamOriginY = {0, 11, 21, 0, 0};
    values.seamDepth = {1, 1500, 1650.5, 0, 0};
    values.seamThickness = {0, 6, 7.25, 0, 0};
    return values;
}

TEST(SeamGeometryChecks, LeavingAnElementCountAcceptsOnlyWholeTensFrom10To2000AndResetsTo10)
{
    const SeamGeometryRefusal xRange{SeamGeometryField::GridColumns,
                                     "Number of X Elements 'Columns' Must be between 10 to 2000", "10"};
    const SeamGeometryRefusal yRange{SeamGeometryField::GridRows,
                                     "Number of Y Elements 'Rows' Must be between 10 to 2000", "10"};
    struct Case {
        SeamGeometryField field;
        int count;  // as the leading digits read; 0 for text without digits
        FieldCheck<SeamGeometryField> verdict;
    };
    // 25 lies between the limits but is no multiple of ten, and it gets the same range message as
    // 2010. A 0 is reported as not being an integer, because text without digits also reads as 0
    // and the check cannot tell the two apart.
    const Case cases[] = {
        {SeamGeometryField::GridColumns, 10, std::nullopt},
        {SeamGeometryField::GridColumns, 2000, std::nullopt},
        {SeamGeometryField::GridColumns, 1990, std::nullopt},
        {SeamGeometryField::GridColumns, 25, xRange},
        {SeamGeometryField::GridColumns, 2010, xRange},
        {SeamGeometryField::GridColumns, -20, xRange},
        {SeamGeometryField::GridColumns, 0,
         SeamGeometryRefusal{SeamGeometryField::GridColumns,
                             "The input for the Number of X Elements 'Columns' must be an integer", "10"}},
        {SeamGeometryField::GridRows, 30, std::nullopt},
        {SeamGeometryField::GridRows, 5, yRange},
        {SeamGeometryField::GridRows, 0,
         SeamGeometryRefusal{SeamGeometryField::GridRows,
                             "The input for the Number of Y Elements 'Rows' must be an integer", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.field == SeamGeometryField::GridColumns ? "columns " : "rows ") << c.count);
        // The other count is one its own check refuses.
        SeamGeometryValues values = TwoSeams();
        // 7 is below 10 and no multiple of ten. Both counts get it first, then the conditional on
        // the next line picks the one under test and overwrites it.
        values.gridColumns = values.gridRows = 7;
        (c.field == SeamGeometryField::GridColumns ? values.gridColumns : values.gridRows) = c.count;
        ExpectVerdict(CheckSeamGeometryField(c.field, values), c.verdict);
    }
}

TEST(SeamGeometryChecks, FieldsWithoutALeaveCheckAcceptAnything)
{
    // OK refuses both of these values, a width of -1 and a depth of 0 for seam 1. Leaving the
    // fields does not, so such values can stay in the form until it is confirmed.
    SeamGeometryValues values = TwoSeams();
    values.elementWidth = -1;
    values.seamDepth[1] = 0;
    for (SeamGeometryField field :
         {SeamGeometryField::ElementWidth, SeamGeometryField::SeamOriginX, SeamGeometryField::SeamOriginY,
          SeamGeometryField::SeamDepth, SeamGeometryField::SeamThickness})
        EXPECT_FALSE(CheckSeamGeometryField(field, values)) << static_cast<int>(field);
}

TEST(SeamGeometryChecks, TheCurrentSeamMustBeASeamInUse)
{
    // A range refusal has its own caption, while the refusal of 0 in the table keeps the default
    // one. Both put back seam 1.
    const auto range = [](const char* message) {
        return SeamGeometryRefusal{SeamGeometryField::CurrentSeam, message, "1", "Seam Geometry Dialog: Range Error"};
    };
    struct Case {
        int seamCount;
        int seam;
        FieldCheck<SeamGeometryField> verdict;
    };
    // The upper limit, also the one named in the message, is the seam count held between 1 and 4:
    // a count of 7 gives 4 and a count of 0 gives 1. Without that, seam 5 of 7 would index past
    // the five slots, whose last index is 4.
    const Case cases[] = {
        {2, 2, std::nullopt},
        {2, 3, range("        Number of Seams Must be from 1 to 2")},
        {2, -1, range("        Number of Seams Must be from 1 to 2")},
        {2, 0,
         SeamGeometryRefusal{SeamGeometryField::CurrentSeam, "The input for the Seam Number must be an integer", "1"}},
        // A seam count from a faulty file never leads outside the four slots.
        {7, 5, range("        Number of Seams Must be from 1 to 4")},
        {0, 2, range("        Number of Seams Must be from 1 to 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seam " << c.seam << " of " << c.seamCount);
        SeamGeometryValues values = TwoSeams();
        values.seamCount = c.seamCount;
        ExpectVerdict(CheckCurrentSeamNumber(c.seam, values), c.verdict);
    }
}

// OK checks the depth of every seam in use, then every thickness, then the
// origins, then the element width, then the elements in X. A seam's value
// must be above 0 and one the file can hold (1e308 ft overflows in inches).
TEST(SeamGeometryChecks, OkReportsTheFirstFailureInTheOrderOfTheForm)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(SeamGeometryValues&)> change;
        std::optional<SeamGeometryField> refused;
        std::string message;
    };
    // The checks run quantity by quantity, not seam by seam: with thickness 0 in seam 1 and depth
    // 0 in seam 2, the depth of seam 2 is reported. Slots above the seam count are skipped, so an
    // infinite origin in slot 3 of a two-seam model passes. For origins the size counts regardless
    // of sign, which is why -1e308 is too large.
    const Case cases[] = {
        {"all valid", {}, std::nullopt, ""},
        {"seam 2 depth 0", [](auto& v) { v.seamDepth[2] = 0; }, SeamGeometryField::SeamDepth,
         "    Seam Two Depth Must be Greater Than 0 !    "},
        {"one seam of depth -5", [](auto& v) { v.seamCount = 1, v.seamDepth[1] = -5; }, SeamGeometryField::SeamDepth,
         "    Seam One Depth Must be Greater Than 0 !    "},
        {"depth before thickness", [](auto& v) { v.seamThickness[1] = 0, v.seamDepth[2] = 0; },
         SeamGeometryField::SeamDepth, "    Seam Two Depth Must be Greater Than 0 !    "},
        {"seam 1 thickness 0", [](auto& v) { v.seamThickness[1] = 0; }, SeamGeometryField::SeamThickness,
         "    Seam One Thickness Must be Greater Than 0 !    "},
        {"seam 3 of three", [](auto& v) { v.seamCount = 3, v.seamDepth[3] = 900, v.seamThickness[3] = 0; },
         SeamGeometryField::SeamThickness, "    Seam Three Thickness Must be Greater Than 0 !    "},
        {"seam 4 of four",
         [](auto& v) {
             // The last entry of seamDepth is seam 4, the one without a depth; the leading 1 is
             // slot 0 and has no bearing on the result.
             v.seamCount = 4, v.seamDepth = {1, 1, 1, 1, 0}, v.seamThickness = {0, 1, 1, 1, 1};
         },
         SeamGeometryField::SeamDepth, "    Seam Four Depth Must be Greater Than 0 !    "},
        {"an unused slot needs no depth or thickness", [](auto& v) { v.seamCount = 1, v.seamDepth[2] = 0; },
         std::nullopt, ""},
        {"depth the file cannot hold in feet", [](auto& v) { v.seamDepth[1] = 1e308; }, SeamGeometryField::SeamDepth,
         "Seam One Depth is too large for the input file"},
        {"the same depth in inches", [](auto& v) { v.unitSystem = 0, v.seamDepth[1] = 1e308; }, std::nullopt, ""},
        {"seam 1 too deep before seam 2 without depth",
         [](auto& v) {
             // Within the depths, a seam gets both its tests before the next seam is looked at.
             // The overflow of seam 1 is therefore reported although seam 2 has a depth of 0,
             // which a separate pass for zeros would have found first.
             v.seamDepth = {1, 1e308, 0, 0, 0};
         },
         SeamGeometryField::SeamDepth, "Seam One Depth is too large for the input file"},
        {"infinite thickness of seam 2", [](auto& v) { v.seamThickness[2] = kInfinity; },
         SeamGeometryField::SeamThickness, "Seam Two Thickness is too large for the input file"},
        {"origin X", [](auto& v) { v.seamOriginX[1] = -1e308; }, SeamGeometryField::SeamOriginX,
         "Seam One X coordinate of Grid Origin is too large for the input file"},
        {"origin Y of seam 2", [](auto& v) { v.seamOriginY[2] = kInfinity; }, SeamGeometryField::SeamOriginY,
         "Seam Two Y coordinate of Grid Origin is too large for the input file"},
        {"origin of an unused slot", [](auto& v) { v.seamOriginX[3] = kInfinity; }, std::nullopt, ""},
        {"origins before the width", [](auto& v) { v.seamOriginY[1] = kInfinity, v.elementWidth = 0; },
         SeamGeometryField::SeamOriginY, "Seam One Y coordinate of Grid Origin is too large for the input file"},
        {"no element width", [](auto& v) { v.elementWidth = 0; }, SeamGeometryField::ElementWidth,
         "   Element Width must be Greater Than 0 !   "},
        {"element width the file cannot hold", [](auto& v) { v.elementWidth = 1e308; }, SeamGeometryField::ElementWidth,
         "Element Width is too large for the input file"},
        {"the width before the elements", [](auto& v) { v.elementWidth = -1, v.gridColumns = 0; },
         SeamGeometryField::ElementWidth, "   Element Width must be Greater Than 0 !   "},
        {"no columns", [](auto& v) { v.gridColumns = 0; }, SeamGeometryField::GridColumns,
         "   The number of elements must be Greater Than 0 !   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeamGeometryValues values = TwoSeams();
        // The "all valid" row has an empty function, and calling an empty std::function throws
        // std::bad_function_call.
        if (c.change)
            c.change(values);
        // As the reset text is empty, a refusal on OK names the field and the reason but offers no
        // replacement value.
        const FieldCheck<SeamGeometryField> expected =
            c.refused ? FieldCheck<SeamGeometryField>(SeamGeometryRefusal{*c.refused, c.message, ""}) : std::nullopt;
        ExpectVerdict(CheckSeamGeometry(values), expected);
    }
}

}  // namespace
}  // namespace quarvex
