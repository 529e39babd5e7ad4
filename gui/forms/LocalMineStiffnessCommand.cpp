/*
 * Connects the form to the model record in both directions: LoadLocalMineStiffness supplies what
 * it shows, and StoreLocalMineStiffness writes back what values() holds.
 */
#include "gui/app/FormCommand.h"
#include "gui/forms/LocalMineStiffnessForm.h"

namespace quarvex {

FormCommand LocalMineStiffnessCommand()
{
    return BindForm<LocalMineStiffnessForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, LocalMineStiffnessForm& f) { f.setValues(LoadLocalMineStiffness(m)); },
        .copyBack = [](const LocalMineStiffnessForm& f, int,
                       ModelRecord& m) { StoreLocalMineStiffness(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
