/*
 * Checks a calibration input against its allowed range and, when it falls outside, hands back the
 * message and the text to reset the field to. Each reset text lies inside its own field's range,
 * so a reset field passes the same check.
 */
#include "core/calc/CalibrationChecks.h"

namespace quarvex {
namespace {

FieldCheck<CalibrationField> Refusal(CalibrationField field, const char* message, const char* resetText)
{
    return FieldRefusal<CalibrationField>{field, message, resetText};
}

}  // namespace

FieldCheck<CalibrationField> CheckCalibrationField(CalibrationField field, double value)
{
    switch (field) {
    case CalibrationField::PanelWidth:
        // Width and length must be above zero because WidthLengthFactor divides by them.
        if (value <= 0)
            return Refusal(field, "The Panel Width input must be more than zero!", "1");
        break;
    case CalibrationField::PanelLength:
        if (value <= 0)
            return Refusal(field, "The Panel Length input must be more than zero!", "1");
        break;
    case CalibrationField::HardRockPercent:
        if (value < 0 || value > 100)
            return Refusal(field, "The Percent of Hard Rock input must be between 0 and 100!", "0");
        break;
    case CalibrationField::MeasuredSubsidenceFactor:
        // Both ends are accepted here, so a measured factor of exactly 1 passes, unlike a
        // regression result of 1.
        if (value < 0 || value > 1)
            return Refusal(field, "The Measured Subsidence Factor input must be between 0 and 1!", "0");
        break;
    case CalibrationField::MeasuredDrawAngle:
        if (value < 0 || value > 90)
            return Refusal(field, "The Measured Angle of Draw input must be between 0 and 90!", "0");
        break;
    default: break;
    }
    return std::nullopt;
}

}  // namespace quarvex
