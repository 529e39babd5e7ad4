/*
 * Checks the range rules for the calibration inputs one value at a time, without a form. Each
 * table row gives a field and a number, with either the expected refusal or an empty message for
 * acceptance. The rows sit on or near the limits, which shows that zero is refused for panel sizes
 * but that the ends of the percent, factor and angle ranges are accepted.
 */
#include "core/calc/CalibrationChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

TEST(CalibrationChecks, RefuseValuesOutsideTheirRangeAndNameTheNumberToResetTo)
{
    struct Case {
        CalibrationField field;
        double value;
        const char* message;  // empty: accepted
        const char* resetText;
    };
    const Case cases[] = {
        {CalibrationField::PanelWidth, 0, "The Panel Width input must be more than zero!", "1"},
        {CalibrationField::PanelWidth, 0.001, "", ""},
        {CalibrationField::PanelLength, -5, "The Panel Length input must be more than zero!", "1"},
        {CalibrationField::PanelLength, 2000, "", ""},
        {CalibrationField::HardRockPercent, -0.1, "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {CalibrationField::HardRockPercent, 100.5, "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {CalibrationField::HardRockPercent, 0, "", ""},
        {CalibrationField::HardRockPercent, 100, "", ""},
        {CalibrationField::MeasuredSubsidenceFactor, 1.2,
         "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {CalibrationField::MeasuredSubsidenceFactor, -0.01,
         "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {CalibrationField::MeasuredSubsidenceFactor, 1, "", ""},
        {CalibrationField::MeasuredDrawAngle, 90.5, "The Measured Angle of Draw input must be between 0 and 90!", "0"},
        {CalibrationField::MeasuredDrawAngle, -1, "The Measured Angle of Draw input must be between 0 and 90!", "0"},
        {CalibrationField::MeasuredDrawAngle, 90, "", ""},
        {CalibrationField::GobHeightFactor, -3, "", ""},  // no check
    };
    for (const Case& c : cases) {
        // Adds the field number and value to a failure, since all rows share the same assertions.
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.field) << " <- " << c.value);
        const FieldCheck<CalibrationField> refusal = CheckCalibrationField(c.field, c.value);
        // Has to be an ASSERT: the refusal is dereferenced below, and a missing one would
        // otherwise slip through the continue.
        ASSERT_EQ(refusal.has_value(), *c.message != '\0');
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->message, c.message);
        // The reset text is itself an accepted value: 1 where zero is refused, 0 elsewhere.
        EXPECT_EQ(refusal->resetText, c.resetText);
        EXPECT_EQ(refusal->caption, kDefaultCaption);
    }
}

}  // namespace
}  // namespace quarvex
