#pragma once
// The checks of the project-parameters form's three counts: the check made
// when the user leaves a count field and the checks of OK, with the
// messages they show.

#include "core/model/FieldRefusal.h"
#include "core/model/ProjectParametersValues.h"

namespace quarvex {

enum class ProjectParametersField {
    SeamCount,
    MaterialCount,
    StepCount,
};

// The counts in the order the form shows and checks them.
inline constexpr ProjectParametersField kProjectParametersCounts[] = {
    ProjectParametersField::SeamCount, ProjectParametersField::MaterialCount, ProjectParametersField::StepCount};

// The count a field edits, and the largest count it takes (the smallest is 1).
int ProjectParametersValues::*CountMember(ProjectParametersField field);
int CountMaximum(ProjectParametersField field);

// Leaving a count field: the count as its leading digits read (0 for text
// without digits) must lie from 1 to the maximum; a refused count is reset
// to "1".
FieldCheck<ProjectParametersField> CheckProjectParametersField(ProjectParametersField field,
                                                               const ProjectParametersValues& values);

// OK's range check of one count, made as soon as its text has read as a
// whole number (the reading itself is the form's), so that a count is
// reported before a later field is read. Nothing is reset.
FieldCheck<ProjectParametersField> CheckProjectParametersCount(ProjectParametersField field,
                                                               const ProjectParametersValues& values);

}  // namespace quarvex
