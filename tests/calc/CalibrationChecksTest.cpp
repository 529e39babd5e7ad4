#include "core/calc/CalibrationChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

using F = CalibrationField;

TEST(CalibrationChecks, RefuseValuesOutsideTheirRangeAndNameTheNumberToResetTo)
{
    struct Case {
        F field;
        double value;
        const char* message;  // empty: accepted
        const char* resetText;
    };
    const Case cases[] = {
        {F::PanelWidth, 0, "The Panel Width input must be more than zero!", "1"},
        {F::PanelWidth, 0.001, "", ""},
        {F::PanelLength, -5, "The Panel Length input must be more than zero!", "1"},
        {F::PanelLength, 2000, "", ""},
        {F::HardRockPercent, -0.1, "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {F::HardRockPercent, 100.5, "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {F::HardRockPercent, 0, "", ""},
        {F::HardRockPercent, 100, "", ""},
        {F::MeasuredSubsidenceFactor, 1.2, "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {F::MeasuredSubsidenceFactor, -0.01, "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {F::MeasuredSubsidenceFactor, 1, "", ""},
        {F::MeasuredDrawAngle, 90.5, "The Measured Angle of Draw input must be between 0 and 90!", "0"},
        {F::MeasuredDrawAngle, -1, "The Measured Angle of Draw input must be between 0 and 90!", "0"},
        {F::MeasuredDrawAngle, 90, "", ""},
        {F::GobHeightFactor, -3, "", ""},  // no check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " <- " << c.value);
        const FieldCheck<CalibrationField> refusal = CheckCalibrationField(c.field, c.value);
        ASSERT_EQ(refusal.has_value(), *c.message != '\0');
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->resetText, c.resetText);
        EXPECT_EQ(refusal->caption, kDefaultCaption);
    }
}

}  // namespace
}  // namespace quarvex
