/*
 * Checks the limits on the seam, material and step counts at two moments, leaving a field and
 * pressing OK. Both tests run a table in which WithOnly puts one count into the form's values and
 * the matching check returns either nothing or a refusal. The ranges are the same at both moments,
 * 1 to 4, 1 to 52 and 1 to 20, but the messages and the reset text differ.
 */
#include "core/model/ProjectParametersChecks.h"

#include "CheckVerdict.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using ProjectParametersRefusal = FieldRefusal<ProjectParametersField>;

// The other two counts hold values their own checks would refuse, so a
// check that looked at the wrong count would show.
ProjectParametersValues WithOnly(ProjectParametersField field, int count)
{
    ProjectParametersValues values;
    // 99 lies above all three maximums, so it is wrong for whichever count is not under test. The
    // chosen count must be written after this line, or it would be overwritten.
    values.seamCount = values.materialCount = values.stepCount = 99;
    // CountMember gives a pointer to the member that belongs to the field, which lets one helper
    // serve all three counts.
    values.*CountMember(field) = count;
    return values;
}

TEST(ProjectParametersChecks, LeavingACountRefusesNoNumberAndCountsOutsideItsRangeAndResetsToOne)
{
    const ProjectParametersRefusal seamsRange{ProjectParametersField::SeamCount, "Number of Seam Must be from 1 to 4",
                                              "1"};
    const ProjectParametersRefusal materialsRange{ProjectParametersField::MaterialCount,
                                                  "Number of Materials Must be either 1 or 52", "1"};
    const ProjectParametersRefusal stepsRange{ProjectParametersField::StepCount,
                                              "Number of Steps Must be between 1 and 20", "1"};
    struct Case {
        ProjectParametersField field;
        int count;  // as the leading digits read; 0 for text without digits
        FieldCheck<ProjectParametersField> verdict;
    };
    // A count of 0 has its own message because text without digits also reads as 0, so the check
    // takes it to mean that no number was entered. Negative counts such as -3 did read as numbers
    // and get the range message.
    const Case cases[] = {
        {ProjectParametersField::SeamCount, 1, std::nullopt},
        {ProjectParametersField::SeamCount, 4, std::nullopt},
        {ProjectParametersField::SeamCount, 5, seamsRange},
        {ProjectParametersField::SeamCount, -3, seamsRange},
        {ProjectParametersField::SeamCount, 0,
         ProjectParametersRefusal{ProjectParametersField::SeamCount, "The input for the Seam Number must be an integer",
                                  "1"}},
        // Every count from 1 to 52, whatever the message says.
        {ProjectParametersField::MaterialCount, 30, std::nullopt},
        {ProjectParametersField::MaterialCount, 52, std::nullopt},
        {ProjectParametersField::MaterialCount, 53, materialsRange},
        {ProjectParametersField::MaterialCount, 0,
         ProjectParametersRefusal{ProjectParametersField::MaterialCount,
                                  "The input for the Materials Number must be an integer", "1"}},
        {ProjectParametersField::StepCount, 20, std::nullopt},
        {ProjectParametersField::StepCount, 21, stepsRange},
        {ProjectParametersField::StepCount, -1, stepsRange},
        {ProjectParametersField::StepCount, 0,
         ProjectParametersRefusal{ProjectParametersField::StepCount,
                                  "The input for the Number of Steps must be an integer", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << static_cast<int>(c.field) << " = " << c.count);
        ExpectVerdict(CheckProjectParametersField(c.field, WithOnly(c.field, c.count)), c.verdict);
    }
}

// OK checks each count once its text has read as a whole number; a count
// copied in from a faulty file is refused with the range it must lie in, and
// nothing is reset.
TEST(ProjectParametersChecks, OkRefusesACountOutsideItsRangeWithoutReset)
{
    using Field = ProjectParametersField;
    // Builds the expected refusal from the field's maximum, so 4 gives "Please enter an integer
    // between 1 and 4." The empty last member means that the field's text is not replaced.
    const auto refusal = [](Field field, int maximum) {
        return ProjectParametersRefusal{field, "Please enter an integer between 1 and " + std::to_string(maximum) + ".",
                                        ""};
    };
    struct Case {
        Field field;
        int count;
        FieldCheck<Field> verdict;
    };
    // Unlike on leaving a field, 0 gets the same range message as 6 or 25 here, since the text has
    // already been read as a number by this point.
    const Case cases[] = {
        {Field::SeamCount, 1, std::nullopt},
        {Field::SeamCount, 4, std::nullopt},
        {Field::SeamCount, 0, refusal(Field::SeamCount, 4)},
        {Field::SeamCount, 6, refusal(Field::SeamCount, 4)},
        {Field::MaterialCount, 52, std::nullopt},
        {Field::MaterialCount, 0, refusal(Field::MaterialCount, 52)},
        {Field::StepCount, 20, std::nullopt},
        {Field::StepCount, 25, refusal(Field::StepCount, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << static_cast<int>(c.field) << " = " << c.count);
        ExpectVerdict(CheckProjectParametersCount(c.field, WithOnly(c.field, c.count)), c.verdict);
    }
}

}  // namespace
}  // namespace quarvex
