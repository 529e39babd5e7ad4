#include "core/model/ProjectParametersChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarvex {
namespace {

using Field = ProjectParametersField;

// The other two counts hold values their own checks would refuse, so a
// check that looked at the wrong count would show.
ProjectParametersValues WithOnly(Field field, int count)
{
    ProjectParametersValues values;
    values.seamCount = values.materialCount = values.stepCount = 99;
    values.*CountMember(field) = count;
    return values;
}

TEST(ProjectParametersChecks, LeavingACountRefusesNoNumberAndCountsOutsideItsRangeAndResetsToOne)
{
    const std::string seamsRange = "Number of Seam Must be from 1 to 4";
    const std::string materialsRange = "Number of Materials Must be either 1 or 52";
    const std::string stepsRange = "Number of Steps Must be between 1 and 20";
    struct Case {
        Field field;
        int count;  // as the leading digits read; 0 for text without digits
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {Field::SeamCount, 1, ""},
        {Field::SeamCount, 4, ""},
        {Field::SeamCount, 5, seamsRange},
        {Field::SeamCount, -3, seamsRange},
        {Field::SeamCount, 0, "The input for the Seam Number must be an integer"},
        // Every count from 1 to 52, whatever the message says.
        {Field::MaterialCount, 30, ""},
        {Field::MaterialCount, 52, ""},
        {Field::MaterialCount, 53, materialsRange},
        {Field::MaterialCount, 0, "The input for the Materials Number must be an integer"},
        {Field::StepCount, 20, ""},
        {Field::StepCount, 21, stepsRange},
        {Field::StepCount, -1, stepsRange},
        {Field::StepCount, 0, "The input for the Number of Steps must be an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << static_cast<int>(c.field) << " = " << c.count);
        const auto refusal = CheckProjectParametersField(c.field, WithOnly(c.field, c.count));
        if (c.message.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->resetText, "1");
        EXPECT_EQ(refusal->caption, kDefaultCaption);
    }
}

// OK checks the counts in the order of the form; a count copied in from a
// faulty file is refused with the range it must lie in, and nothing is reset.
TEST(ProjectParametersChecks, OkRefusesTheFirstCountOutsideItsRange)
{
    struct Case {
        int seams, materials, steps;
        std::optional<Field> refused;
        std::string message;
    };
    const Case cases[] = {
        {1, 1, 1, std::nullopt, ""},
        {4, 52, 20, std::nullopt, ""},
        {2, 30, 25, Field::StepCount, "Please enter an integer between 1 and 20."},
        {6, 30, 25, Field::SeamCount, "Please enter an integer between 1 and 4."},
        {2, 0, 25, Field::MaterialCount, "Please enter an integer between 1 and 52."},
        {0, 1, 1, Field::SeamCount, "Please enter an integer between 1 and 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seams << " seams, " << c.materials << " materials, " << c.steps
                                        << " steps");
        ProjectParametersValues values;
        values.seamCount = c.seams;
        values.materialCount = c.materials;
        values.stepCount = c.steps;
        const auto refusal = CheckProjectParameters(values);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, *c.refused);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->resetText, "");
        EXPECT_EQ(refusal->caption, kDefaultCaption);
        EXPECT_EQ(CheckProjectParametersCount(*c.refused, values)->message, c.message);
    }
}

}  // namespace
}  // namespace quarvex
