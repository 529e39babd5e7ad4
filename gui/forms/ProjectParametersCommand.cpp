// The document command of the project form: the project's title, counts,
// unit system and option flags go in and, on OK or Next Form, come back.
// The chain applies the unit defaults at the first confirmation.

#include "gui/app/FormCommand.h"
#include "gui/forms/ProjectParametersForm.h"

namespace quarvex {

FormCommand ProjectParametersCommand()
{
    return BindForm<ProjectParametersForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, ProjectParametersForm& f) {
                f.projectTitle = m.projectTitle;
                f.seamCount = m.seamCount;
                f.materialCount = m.materialCount;
                f.stepCount = m.stepCount;
                f.unitSystem = m.unitSystem;
                f.offSeamEnabled = m.offSeamEnabled;
                f.faultEnabled = m.faultEnabled;
                f.lmsEnabled = m.lmsEnabled;
            },
        .copyBack =
            [](const ProjectParametersForm& f, int, ModelRecord& m) {
                m.unitSystem = f.unitSystem;
                m.offSeamEnabled = f.offSeamEnabled;
                m.faultEnabled = f.faultEnabled;
                m.lmsEnabled = f.lmsEnabled;
                m.projectTitle = f.projectTitle;
                m.seamCount = f.seamCount;
                m.materialCount = f.materialCount;
                m.stepCount = f.stepCount;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
