/*
 * Turns form values into either an empty result, meaning accepted, or a refusal with the field,
 * the message and the reset text. Two entry points judge a field as it is left; CheckSeamGeometry
 * runs the OK checks in a fixed order and passes on the first refusal. The per-seam loops run from
 * 1 to SeamsInUse, so slot 0 of the arrays goes unread and a bad seam count cannot lead past the
 * last slot. The values are taken as const, so applying a reset is left to the caller.
 */
#include "core/model/SeamGeometryChecks.h"

#include "core/model/FileUnitRange.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <string>

namespace quarvex {
namespace {

// Indexed by the 1-based seam number, with an empty entry filling slot 0. SeamName does no bounds
// check and relies on its callers staying within SeamsInUse.
constexpr const char* kSeamNames[] = {"", "One", "Two", "Three", "Four"};

using SeamGeometryRefusal = FieldRefusal<SeamGeometryField>;

std::string SeamName(int seam) { return std::string("Seam ") + kSeamNames[seam]; }

// Accepts 250, refuses 255 because 255 % 10 is 5, and refuses 2010 as above the maximum.
FieldCheck<SeamGeometryField> CheckElementCount(SeamGeometryField field, int count, const char* notANumberMessage,
                                                const char* outOfRangeMessage)
{
    const std::string reset = std::to_string(kMinElements);
    // Zero is what text without digits reads as. It must be tested before the range, which it
    // would fail too, or the user would get the wrong message.
    if (count == 0)
        return SeamGeometryRefusal{field, notANumberMessage, reset};
    // Only whole tens are accepted, although the message names the range alone.
    if (count < kMinElements || count > kMaxElements || count % kElementStep != 0)
        return SeamGeometryRefusal{field, outOfRangeMessage, reset};
    return std::nullopt;
}

// Every seam in use must lie below the surface and have a thickness; the
// message names the seam, whichever seam the form shows.
FieldCheck<SeamGeometryField> CheckPositive(SeamGeometryField field, const SeamArray& values, const char* what,
                                            const SeamGeometryValues& geometry)
{
    // With a seam count of 2, slots 3 and 4 are not looked at and may hold anything.
    for (int seam = 1; seam <= SeamsInUse(geometry); ++seam) {
        // Written as a negation so that NaN, which compares false with everything, is refused too;
        // a plain <= 0 test would let it pass.
        if (!(values[seam] > 0))
            return SeamGeometryRefusal{field, "    " + SeamName(seam) + " " + what + " Must be Greater Than 0 !    ",
                                       ""};
        if (!FitsFileUnits(values[seam], geometry.unitSystem, Quantity::Length))
            return SeamGeometryRefusal{field, TooLargeForFile(SeamName(seam) + " " + what), ""};
    }
    return std::nullopt;
}

// An origin may lie anywhere, as long as the file can hold it.
FieldCheck<SeamGeometryField> CheckOrigins(const SeamGeometryValues& values)
{
    // Goes seam by seam, so a bad Y of seam 1 is reported before a bad X of seam 2.
    for (int seam = 1; seam <= SeamsInUse(values); ++seam) {
        if (!FitsFileUnits(values.seamOriginX[seam], values.unitSystem, Quantity::Length))
            return SeamGeometryRefusal{SeamGeometryField::SeamOriginX,
                                       TooLargeForFile(SeamName(seam) + " X coordinate of Grid Origin"), ""};
        if (!FitsFileUnits(values.seamOriginY[seam], values.unitSystem, Quantity::Length))
            return SeamGeometryRefusal{SeamGeometryField::SeamOriginY,
                                       TooLargeForFile(SeamName(seam) + " Y coordinate of Grid Origin"), ""};
    }
    return std::nullopt;
}

FieldCheck<SeamGeometryField> CheckElementWidth(const SeamGeometryValues& values)
{
    if (!(values.elementWidth > 0))
        return SeamGeometryRefusal{SeamGeometryField::ElementWidth, "   Element Width must be Greater Than 0 !   ", ""};
    if (!FitsFileUnits(values.elementWidth, values.unitSystem, Quantity::Length))
        return SeamGeometryRefusal{SeamGeometryField::ElementWidth, TooLargeForFile("Element Width"), ""};
    return std::nullopt;
}

}  // namespace

// A count of 0 becomes 1 and a count of 7 becomes kMaxSeams, so at least one seam is checked.
int SeamsInUse(const SeamGeometryValues& values) { return std::clamp(values.seamCount, 1, kMaxSeams); }

FieldCheck<SeamGeometryField> CheckSeamGeometryField(SeamGeometryField field, const SeamGeometryValues& values)
{
    switch (field) {
    case SeamGeometryField::GridColumns:
        return CheckElementCount(field, values.gridColumns,
                                 "The input for the Number of X Elements 'Columns' must be an integer",
                                 "Number of X Elements 'Columns' Must be between 10 to 2000");
    case SeamGeometryField::GridRows:
        return CheckElementCount(field, values.gridRows,
                                 "The input for the Number of Y Elements 'Rows' must be an integer",
                                 "Number of Y Elements 'Rows' Must be between 10 to 2000");
    default: return std::nullopt;
    }
}

FieldCheck<SeamGeometryField> CheckCurrentSeamNumber(int seam, const SeamGeometryValues& values)
{
    const int seams = SeamsInUse(values);
    // Tested ahead of the range for the same reason as in CheckElementCount: 0 means no number
    // could be read.
    if (seam == 0)
        return SeamGeometryRefusal{SeamGeometryField::CurrentSeam, "The input for the Seam Number must be an integer",
                                   "1"};
    if (seam < 1 || seam > seams)
        return SeamGeometryRefusal{SeamGeometryField::CurrentSeam,
                                   FormatInt("        Number of Seams Must be from 1 to %i", seams), "1",
                                   "Seam Geometry Dialog: Range Error"};
    return std::nullopt;
}

FieldCheck<SeamGeometryField> CheckSeamGeometry(const SeamGeometryValues& values)
{
    // The optional is true when it holds a refusal, so each step ends the chain at the first
    // problem. Because one quantity is checked for all seams before the next, a zero depth in seam
    // 2 is reported ahead of a zero thickness in seam 1.
    if (auto refusal = CheckPositive(SeamGeometryField::SeamDepth, values.seamDepth, "Depth", values))
        return refusal;
    if (auto refusal = CheckPositive(SeamGeometryField::SeamThickness, values.seamThickness, "Thickness", values))
        return refusal;
    if (auto refusal = CheckOrigins(values))
        return refusal;
    if (auto refusal = CheckElementWidth(values))
        return refusal;
    if (values.gridColumns <= 0)
        return SeamGeometryRefusal{SeamGeometryField::GridColumns,
                                   "   The number of elements must be Greater Than 0 !   ", ""};
    return std::nullopt;
}

}  // namespace quarvex
