// The document command of the rock-mass form. OK, Next Form and both
// wizard results take the values back, so that a lamination-thickness
// wizard works on the values just entered.

#include "core/model/RockMassValues.h"
#include "gui/app/FormCommand.h"
#include "gui/forms/RockMassForm.h"

namespace quarvex {

FormCommand RockMassCommand()
{
    return BindForm<RockMassForm>({
        .make = {},
        .copyIn = [](const ModelRecord& m, RockMassForm& f) { f.setValues(LoadRockMass(m)); },
        .copyBack = [](const RockMassForm& f, int, ModelRecord& m) { StoreRockMass(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex
