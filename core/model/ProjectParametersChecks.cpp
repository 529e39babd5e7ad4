/*
 * Checks the three project counts against one table that holds, for each field, the member it
 * edits, its maximum and its two messages. Both checks and the two accessors go through RuleOf, so
 * the limit a caller asks for is the limit that is enforced. The leave check tells zero from other
 * bad counts and supplies a reset text; the check for OK has one message for both.
 */
#include "core/model/ProjectParametersChecks.h"

#include <string>

namespace quarvex {
namespace {

struct CountRule {
    // A pointer to member lets one piece of code read whichever count the field stands for,
    // through values.*member.
    int ProjectParametersValues::*member;
    int maximum;
    const char* notANumberMessage;
    const char* outOfRangeMessage;
};

const CountRule& RuleOf(ProjectParametersField field)
{
    // The rows must stay in the order of the enumerators, because the field's number is the index.
    // A new enumerator needs a row at the same place, or the lookup runs past the end.
    static const CountRule rules[] = {
        {&ProjectParametersValues::seamCount, kMaxSeams, "The input for the Seam Number must be an integer",
         "Number of Seam Must be from 1 to 4"},
        // Every count from 1 to 52 is accepted, whatever the message says.
        {&ProjectParametersValues::materialCount, kMaxMaterials,
         "The input for the Materials Number must be an integer", "Number of Materials Must be either 1 or 52"},
        {&ProjectParametersValues::stepCount, kMaxSteps, "The input for the Number of Steps must be an integer",
         "Number of Steps Must be between 1 and 20"},
    };
    return rules[static_cast<int>(field)];
}

}  // namespace

int ProjectParametersValues::*CountMember(ProjectParametersField field) { return RuleOf(field).member; }

int CountMaximum(ProjectParametersField field) { return RuleOf(field).maximum; }

FieldCheck<ProjectParametersField> CheckProjectParametersField(ProjectParametersField field,
                                                               const ProjectParametersValues& values)
{
    const CountRule& rule = RuleOf(field);
    const int count = values.*rule.member;
    // Text without digits has read as 0, so zero gets the message about integers; this test must
    // come before the range test, which would also refuse it.
    if (count == 0)
        return FieldRefusal<ProjectParametersField>{field, rule.notANumberMessage, "1"};
    if (count < 1 || count > rule.maximum)
        return FieldRefusal<ProjectParametersField>{field, rule.outOfRangeMessage, "1"};
    return std::nullopt;
}

FieldCheck<ProjectParametersField> CheckProjectParametersCount(ProjectParametersField field,
                                                               const ProjectParametersValues& values)
{
    // A count copied in from a model may never have been checked.
    const CountRule& rule = RuleOf(field);
    const int count = values.*rule.member;
    // Zero, negative and too large counts all share the message below, which is built from the
    // rule's own maximum.
    if (count >= 1 && count <= rule.maximum)
        return std::nullopt;
    return FieldRefusal<ProjectParametersField>{
        field, "Please enter an integer between 1 and " + std::to_string(rule.maximum) + ".", ""};
}

}  // namespace quarvex
