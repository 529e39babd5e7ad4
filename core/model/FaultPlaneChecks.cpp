/*
 * Tests a fault value against a lower bound and a strike-dependent maximum, and returns either
 * nothing or a refusal carrying the message and the reset text. The whole-form check feeds the
 * held integers through the single-field check, so both give the same verdict and words. The
 * values are only read here; putting the reset text back is left to the caller.
 */
#include "core/model/FaultPlaneChecks.h"

#include "core/model/NumberText.h"

namespace quarvex {
namespace {

constexpr const char* kRangeCaption = "Fault Plane Error:";

struct FaultFieldTexts {
    const char* positive;
    const char* range;  // printf format of the maximum
};

FaultFieldTexts TextsOf(FaultPlaneField field)
{
    switch (field) {
    case FaultPlaneField::GridIndex:
        return {"The input for the Grid Index of the Fault must be a positive number",
                "The input for the Grid Index of the Fault must be between 1 to %i "};
    case FaultPlaneField::Start:
        return {"The input for the Starting Grid Coordinate of the Fault must be a positive number",
                "The input for the Starting Grid Coordinate of the Fault must be between 1 to %i "};
    case FaultPlaneField::End: break;
    }
    // End leaves the switch by its break and is answered here, so the function returns texts on
    // every path.
    return {"The input for the Ending Grid Coordinate of the Fault must be a positive number",
            "The input for the Ending Grid Coordinate of the Fault must be between 1 to %i "};
}

int MaximumOf(FaultPlaneField field, const FaultPlaneValues& values)
{
    // With strike 0 on a grid of 100 columns and 80 rows, the index may reach 79 and both ends
    // 101.
    return field == FaultPlaneField::GridIndex ? FaultIndexMaximum(values) : FaultCoordinateMaximum(values);
}

int HeldValue(FaultPlaneField field, const FaultPlaneValues& values)
{
    switch (field) {
    case FaultPlaneField::GridIndex: return values.faultGridIndex;
    case FaultPlaneField::Start: return values.faultStart;
    case FaultPlaneField::End: break;
    }
    return values.faultEnd;
}

}  // namespace

FieldCheck<FaultPlaneField> CheckFaultPlaneField(FaultPlaneField field, double typed, const FaultPlaneValues& values)
{
    const FaultFieldTexts texts = TextsOf(field);
    // Zero and negative input stops here with the default caption and no icon; only the range
    // refusal below sets its own.
    if (typed <= 0)
        return FieldRefusal<FaultPlaneField>{field, texts.positive, "1"};
    const int maximum = MaximumOf(field, values);
    if (typed > maximum)
        return FieldRefusal<FaultPlaneField>{field, FormatInt(texts.range, maximum), "1", kRangeCaption,
                                             PromptIcon::Error};
    return std::nullopt;
}

FieldCheck<FaultPlaneField> CheckFaultPlane(const FaultPlaneValues& values)
{
    // Stops at the first refusal, so the user is sent to one field at a time.
    for (FaultPlaneField field : {FaultPlaneField::GridIndex, FaultPlaneField::Start, FaultPlaneField::End})
        if (auto refusal = CheckFaultPlaneField(field, HeldValue(field, values), values))
            return refusal;
    return std::nullopt;
}

}  // namespace quarvex
