// The document command of the project form: the project's title, counts,
// unit system and option flags go in and, on OK or Next Form, come back.
// The chain applies the unit defaults at the first confirmation.

#include "core/model/ProjectParametersValues.h"
#include "gui/app/FormCommand.h"
#include "gui/forms/ProjectParametersForm.h"

namespace quarvex {

FormCommand ProjectParametersCommand()
{
    return BindForm<ProjectParametersForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, ProjectParametersForm& f) { f.setValues(LoadProjectParameters(m)); },
        .copyBack =
            [](const ProjectParametersForm& f, int, ModelRecord& m) {
                if (StoreProjectParameters(f.values(), m) == UnitConversionResult::NotFinite)
                    f.prompt().inform(kConversionNotFinite);
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
