#include "core/model/ProjectParametersChecks.h"

#include "CheckVerdict.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using Field = ProjectParametersField;
using Refusal = FieldRefusal<Field>;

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
    const Refusal seamsRange{Field::SeamCount, "Number of Seam Must be from 1 to 4", "1"};
    const Refusal materialsRange{Field::MaterialCount, "Number of Materials Must be either 1 or 52", "1"};
    const Refusal stepsRange{Field::StepCount, "Number of Steps Must be between 1 and 20", "1"};
    struct Case {
        Field field;
        int count;  // as the leading digits read; 0 for text without digits
        FieldCheck<Field> verdict;
    };
    const Case cases[] = {
        {Field::SeamCount, 1, std::nullopt},
        {Field::SeamCount, 4, std::nullopt},
        {Field::SeamCount, 5, seamsRange},
        {Field::SeamCount, -3, seamsRange},
        {Field::SeamCount, 0, Refusal{Field::SeamCount, "The input for the Seam Number must be an integer", "1"}},
        // Every count from 1 to 52, whatever the message says.
        {Field::MaterialCount, 30, std::nullopt},
        {Field::MaterialCount, 52, std::nullopt},
        {Field::MaterialCount, 53, materialsRange},
        {Field::MaterialCount, 0,
         Refusal{Field::MaterialCount, "The input for the Materials Number must be an integer", "1"}},
        {Field::StepCount, 20, std::nullopt},
        {Field::StepCount, 21, stepsRange},
        {Field::StepCount, -1, stepsRange},
        {Field::StepCount, 0, Refusal{Field::StepCount, "The input for the Number of Steps must be an integer", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << static_cast<int>(c.field) << " = " << c.count);
        ExpectVerdict(CheckProjectParametersField(c.field, WithOnly(c.field, c.count)), c.verdict);
    }
}

// OK checks the counts in the order of the form; a count copied in from a
// faulty file is refused with the range it must lie in, and nothing is reset.
TEST(ProjectParametersChecks, OkRefusesTheFirstCountOutsideItsRange)
{
    const Refusal seams{Field::SeamCount, "Please enter an integer between 1 and 4.", ""};
    const Refusal steps{Field::StepCount, "Please enter an integer between 1 and 20.", ""};
    struct Case {
        int seams, materials, steps;
        FieldCheck<Field> verdict;
    };
    const Case cases[] = {
        {1, 1, 1, std::nullopt},
        {4, 52, 20, std::nullopt},
        {2, 30, 25, steps},
        {6, 30, 25, seams},
        {0, 1, 1, seams},
        {2, 0, 25, Refusal{Field::MaterialCount, "Please enter an integer between 1 and 52.", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seams << " seams, " << c.materials << " materials, " << c.steps
                                        << " steps");
        ProjectParametersValues values;
        values.seamCount = c.seams;
        values.materialCount = c.materials;
        values.stepCount = c.steps;
        ExpectVerdict(CheckProjectParameters(values), c.verdict);
        if (c.verdict)
            ExpectVerdict(CheckProjectParametersCount(c.verdict->field, values), c.verdict);
    }
}

}  // namespace
}  // namespace quarvex
