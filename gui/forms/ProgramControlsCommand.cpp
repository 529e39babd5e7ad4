/*
 * Ties the program controls form to the model record: copyIn loads the form's values from the
 * record, copyBack stores the edited ones.
 */
#include "gui/app/FormCommand.h"
#include "gui/forms/ProgramControlsForm.h"

namespace quarvex {

FormCommand ProgramControlsCommand()
{
    return BindForm<ProgramControlsForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, ProgramControlsForm& f) { f.setValues(LoadProgramControls(m)); },
        .copyBack = [](const ProgramControlsForm& f, int, ModelRecord& m) { StoreProgramControls(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
