/*
 * Judges the off-seam plane form's values and returns either nothing, for an accepted value, or a
 * refusal that carries the field, the message and the text to put back. CheckOffSeamPlaneField
 * picks the check for one field; a length must first fit the file's units and then meet its own
 * sign or zero rule, while a count has only a range to meet. CheckOffSeamPlane looks at the three
 * counts together, which the single-field checks cannot do. Nothing here changes the values, so
 * acting on a refusal is left to the caller.
 */
#include "core/model/OffSeamPlaneChecks.h"

#include "core/model/FileUnitRange.h"

#include <cstdint>
#include <limits>

namespace quarvex {
namespace {

using OffSeamPlaneRefusal = FieldRefusal<OffSeamPlaneField>;

// Every length field is refused first when the file could not hold it
// (feet are written as inches), with the field's own reset text.
FieldCheck<OffSeamPlaneField> UnlessFits(OffSeamPlaneField field, double value, int unitSystem, const char* what,
                                         const char* resetText)
{
    // An empty result means the value fits, so callers go on to their own rule only then. A value
    // that breaks both rules is therefore reported as too large for the file.
    if (FitsFileUnits(value, unitSystem, Quantity::Length))
        return std::nullopt;
    return OffSeamPlaneRefusal{field, TooLargeForFile(what), resetText};
}

FieldCheck<OffSeamPlaneField> CheckBlockSize(const OffSeamPlaneValues& v)
{
    constexpr auto field = OffSeamPlaneField::BlockSize;
    if (auto refusal = UnlessFits(field, v.offSeamBlockSize, v.unitSystem, "Grid Block Size", "1"))
        return refusal;
    // Zero is refused along with negative sizes; text without a number reads as 0 and so ends here
    // too.
    if (v.offSeamBlockSize > 0)
        return std::nullopt;
    return OffSeamPlaneRefusal{field, "The input for the Grid Block Size must be a positive number", "1"};
}

FieldCheck<OffSeamPlaneField> CheckZInterval(const OffSeamPlaneValues& v)
{
    constexpr auto field = OffSeamPlaneField::ZInterval;
    if (auto refusal = UnlessFits(field, v.offSeamZInterval, v.unitSystem, "Interval in Z Axis", kZIntervalReset))
        return refusal;
    // Only zero is refused, because a negative interval is a valid choice of direction: -5 passes
    // here and ZIntervalQuestion then asks about it.
    if (v.offSeamZInterval != 0)
        return std::nullopt;
    return OffSeamPlaneRefusal{field, "The input for the Interval in Z Axis must be a non-zero number",
                               kZIntervalReset};
}

FieldCheck<OffSeamPlaneField> CheckOrigin(OffSeamPlaneField field, double value, int unitSystem, std::string_view typed)
{
    const bool isX = field == OffSeamPlaneField::OriginX;
    if (auto refusal = UnlessFits(field, value, unitSystem,
                                  isX ? "X coordinate of Grid Origin" : "Y coordinate of Grid Origin", "0"))
        return refusal;
    // A value of 0 is ambiguous, so the text decides: "0" passes, "abc" reads as 0 and is refused,
    // and so is "0.0", since the comparison is exact. Negative coordinates such as -250 pass.
    if (typed == "0" || value != 0)
        return std::nullopt;
    return OffSeamPlaneRefusal{field,
                               isX ? "The input for the X Coordinate of Grid Origin must be a number"
                                   : "The input for the Y Coordinate of Grid Origin must be a number",
                               "0"};
}

FieldCheck<OffSeamPlaneField> CheckDepth(const OffSeamPlaneValues& v, std::string_view typed)
{
    constexpr auto field = OffSeamPlaneField::OriginDepth;
    if (auto refusal = UnlessFits(field, v.offSeamOriginDepth, v.unitSystem, "Depth of Grid Origin", "0"))
        return refusal;
    // The same exact "0" test as for the origin coordinates, but any other depth must be positive:
    // 12.5 passes and -3 is refused.
    if (typed == "0" || v.offSeamOriginDepth > 0)
        return std::nullopt;
    return OffSeamPlaneRefusal{field, "The input for the Depth of Grid Origin must be a number >= 0", "0"};
}

FieldCheck<OffSeamPlaneField> CheckCount(OffSeamPlaneField field, int count, const char* axis)
{
    // Zero gets its own message because text without digits also reads as 0, so it must be tested
    // before the range check below would catch it.
    if (count == 0)
        return OffSeamPlaneRefusal{
            field, std::string("The input for the Number of Grid Points in ") + axis + " axis must be an integer", "1"};
    // Reached with a non-zero count: -3 and 2001 are refused, 1 and 2000 pass.
    if (count < 1 || count > kMaxOffSeamPoints)
        return OffSeamPlaneRefusal{
            field, std::string("Number of Grid Points in ") + axis + " axis Must be between 1 to 2000", "1"};
    return std::nullopt;
}

}  // namespace

FieldCheck<OffSeamPlaneField> CheckOffSeamPlaneField(OffSeamPlaneField field, const OffSeamPlaneValues& v,
                                                     std::string_view typed)
{
    switch (field) {
    case OffSeamPlaneField::OriginX: return CheckOrigin(field, v.offSeamOriginX, v.unitSystem, typed);
    case OffSeamPlaneField::OriginY: return CheckOrigin(field, v.offSeamOriginY, v.unitSystem, typed);
    case OffSeamPlaneField::OriginDepth: return CheckDepth(v, typed);
    case OffSeamPlaneField::BlockSize: return CheckBlockSize(v);
    case OffSeamPlaneField::ZInterval: return CheckZInterval(v);
    case OffSeamPlaneField::PointsX: return CheckCount(field, v.offSeamPointsX, "X");
    case OffSeamPlaneField::PointsY: return CheckCount(field, v.offSeamPointsY, "Y");
    case OffSeamPlaneField::PointsZ: return CheckCount(field, v.offSeamPointsZ, "Z");
    }
    // Each of the eight enumerators returns above, so only a value outside the enumeration gets
    // here, and it is accepted.
    return std::nullopt;
}

std::string ZIntervalQuestion(double zInterval)
{
    // Zero would get the downward text, so the interval should have passed CheckZInterval before
    // the question is built.
    if (zInterval > 0)
        return "The input positive number for Interval in Z Axis means the Off-Seam Planes  will be generated "
               "upwards from the specified origin.   --Continue?";
    return "The input negative number for Interval in Z Axis means the Off-Seam Plane  will be generated downwards "
           "from the specified origin.   --Continue?";
}

// The file holds the total as a 32-bit integer; the plane written must hold
// as many points as it describes.
FieldCheck<OffSeamPlaneField> CheckOffSeamPlane(const OffSeamPlaneValues& v)
{
    // Counts that pass one by one can still fail together: 1290 points on each axis give
    // 2146689000 and pass, 1291 on each give 2151685171 and are refused. The refusal names
    // PointsZ, whichever count is the large one.
    if (OffSeamPointProduct(v) <= std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return OffSeamPlaneRefusal{OffSeamPlaneField::PointsZ,
                               "The Total Number of Grid Points must not be above 2147483647", ""};
}

}  // namespace quarvex
