#include "core/model/SeamGeometryChecks.h"

#include "CheckVerdict.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace quarvex {
namespace {

using Field = SeamGeometryField;
using Refusal = FieldRefusal<Field>;

// Two seams in feet, every value the checks of OK accept.
SeamGeometryValues TwoSeams()
{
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
    const Refusal xRange{Field::GridColumns, "Number of X Elements 'Columns' Must be between 10 to 2000", "10"};
    const Refusal yRange{Field::GridRows, "Number of Y Elements 'Rows' Must be between 10 to 2000", "10"};
    struct Case {
        Field field;
        int count;  // as the leading digits read; 0 for text without digits
        FieldCheck<Field> verdict;
    };
    const Case cases[] = {
        {Field::GridColumns, 10, std::nullopt},
        {Field::GridColumns, 2000, std::nullopt},
        {Field::GridColumns, 1990, std::nullopt},
        {Field::GridColumns, 25, xRange},
        {Field::GridColumns, 2010, xRange},
        {Field::GridColumns, -20, xRange},
        {Field::GridColumns, 0,
         Refusal{Field::GridColumns, "The input for the Number of X Elements 'Columns' must be an integer", "10"}},
        {Field::GridRows, 30, std::nullopt},
        {Field::GridRows, 5, yRange},
        {Field::GridRows, 0,
         Refusal{Field::GridRows, "The input for the Number of Y Elements 'Rows' must be an integer", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.field == Field::GridColumns ? "columns " : "rows ") << c.count);
        // The other count is one its own check refuses.
        SeamGeometryValues values = TwoSeams();
        values.gridColumns = values.gridRows = 7;
        (c.field == Field::GridColumns ? values.gridColumns : values.gridRows) = c.count;
        ExpectVerdict(CheckSeamGeometryField(c.field, values), c.verdict);
    }
}

TEST(SeamGeometryChecks, FieldsWithoutALeaveCheckAcceptAnything)
{
    SeamGeometryValues values = TwoSeams();
    values.elementWidth = -1;
    values.seamDepth[1] = 0;
    for (Field field :
         {Field::ElementWidth, Field::SeamOriginX, Field::SeamOriginY, Field::SeamDepth, Field::SeamThickness})
        EXPECT_FALSE(CheckSeamGeometryField(field, values)) << static_cast<int>(field);
}

TEST(SeamGeometryChecks, TheCurrentSeamMustBeASeamInUse)
{
    const auto range = [](const char* message) {
        return Refusal{Field::CurrentSeam, message, "1", "Seam Geometry Dialog: Range Error"};
    };
    struct Case {
        int seamCount;
        int seam;
        FieldCheck<Field> verdict;
    };
    const Case cases[] = {
        {2, 2, std::nullopt},
        {2, 3, range("        Number of Seams Must be from 1 to 2")},
        {2, -1, range("        Number of Seams Must be from 1 to 2")},
        {2, 0, Refusal{Field::CurrentSeam, "The input for the Seam Number must be an integer", "1"}},
        // A seam count from a faulty file never leads outside the four slots.
        {7, 5, range("        Number of Seams Must be from 1 to 4")},
        {0, 2, range("        Number of Seams Must be from 1 to 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seam " << c.seam << " of " << c.seamCount);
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
        std::optional<Field> refused;
        std::string message;
    };
    const Case cases[] = {
        {"all valid", {}, std::nullopt, ""},
        {"seam 2 depth 0", [](auto& v) { v.seamDepth[2] = 0; }, Field::SeamDepth,
         "    Seam Two Depth Must be Greater Than 0 !    "},
        {"one seam of depth -5", [](auto& v) { v.seamCount = 1, v.seamDepth[1] = -5; }, Field::SeamDepth,
         "    Seam One Depth Must be Greater Than 0 !    "},
        {"depth before thickness", [](auto& v) { v.seamThickness[1] = 0, v.seamDepth[2] = 0; }, Field::SeamDepth,
         "    Seam Two Depth Must be Greater Than 0 !    "},
        {"seam 1 thickness 0", [](auto& v) { v.seamThickness[1] = 0; }, Field::SeamThickness,
         "    Seam One Thickness Must be Greater Than 0 !    "},
        {"seam 3 of three", [](auto& v) { v.seamCount = 3, v.seamDepth[3] = 900, v.seamThickness[3] = 0; },
         Field::SeamThickness, "    Seam Three Thickness Must be Greater Than 0 !    "},
        {"seam 4 of four",
         [](auto& v) {
             v.seamCount = 4, v.seamDepth = {1, 1, 1, 1, 0}, v.seamThickness = {0, 1, 1, 1, 1};
         },
         Field::SeamDepth, "    Seam Four Depth Must be Greater Than 0 !    "},
        {"an unused slot needs no depth or thickness", [](auto& v) { v.seamCount = 1, v.seamDepth[2] = 0; },
         std::nullopt, ""},
        {"depth the file cannot hold in feet", [](auto& v) { v.seamDepth[1] = 1e308; }, Field::SeamDepth,
         "Seam One Depth is too large for the input file"},
        {"the same depth in inches", [](auto& v) { v.unitSystem = 0, v.seamDepth[1] = 1e308; }, std::nullopt, ""},
        {"seam 1 too deep before seam 2 without depth",
         [](auto& v) {
             v.seamDepth = {1, 1e308, 0, 0, 0};
         },
         Field::SeamDepth, "Seam One Depth is too large for the input file"},
        {"infinite thickness of seam 2", [](auto& v) { v.seamThickness[2] = kInfinity; }, Field::SeamThickness,
         "Seam Two Thickness is too large for the input file"},
        {"origin X", [](auto& v) { v.seamOriginX[1] = -1e308; }, Field::SeamOriginX,
         "Seam One X coordinate of Grid Origin is too large for the input file"},
        {"origin Y of seam 2", [](auto& v) { v.seamOriginY[2] = kInfinity; }, Field::SeamOriginY,
         "Seam Two Y coordinate of Grid Origin is too large for the input file"},
        {"origin of an unused slot", [](auto& v) { v.seamOriginX[3] = kInfinity; }, std::nullopt, ""},
        {"origins before the width", [](auto& v) { v.seamOriginY[1] = kInfinity, v.elementWidth = 0; },
         Field::SeamOriginY, "Seam One Y coordinate of Grid Origin is too large for the input file"},
        {"no element width", [](auto& v) { v.elementWidth = 0; }, Field::ElementWidth,
         "   Element Width must be Greater Than 0 !   "},
        {"element width the file cannot hold", [](auto& v) { v.elementWidth = 1e308; }, Field::ElementWidth,
         "Element Width is too large for the input file"},
        {"the width before the elements", [](auto& v) { v.elementWidth = -1, v.gridColumns = 0; }, Field::ElementWidth,
         "   Element Width must be Greater Than 0 !   "},
        {"no columns", [](auto& v) { v.gridColumns = 0; }, Field::GridColumns,
         "   The number of elements must be Greater Than 0 !   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeamGeometryValues values = TwoSeams();
        if (c.change)
            c.change(values);
        const FieldCheck<Field> expected =
            c.refused ? FieldCheck<Field>(Refusal{*c.refused, c.message, ""}) : std::nullopt;
        ExpectVerdict(CheckSeamGeometry(values), expected);
    }
}

}  // namespace
}  // namespace quarvex
