// The document command of the rock-mass form. OK, Next Form and both
// wizard results take the values back, so that a lamination-thickness
// wizard works on the values just entered.

#include "gui/app/FormCommand.h"
#include "gui/forms/RockMassForm.h"

namespace quarvex {

FormCommand RockMassCommand()
{
    return BindForm<RockMassForm>({
        .make = {},
        .copyIn =
            [](const ModelRecord& m, RockMassForm& f) {
                f.unitSystem = m.unitSystem;
                f.laminationWizardKind = m.laminationWizardKind;
                f.rockPoissonsRatio = m.rockPoissonsRatio;
                f.rockModulus = m.rockModulus;
                f.laminationThickness = m.laminationThickness;
                f.verticalStressGradient = m.verticalStressGradient;
            },
        .copyBack =
            [](const RockMassForm& f, int, ModelRecord& m) {
                m.laminationWizardKind = f.laminationWizardKind;
                m.rockPoissonsRatio = f.rockPoissonsRatio;
                m.rockModulus = f.rockModulus;
                m.laminationThickness = f.laminationThickness;
                m.verticalStressGradient = f.verticalStressGradient;
            },
        .changedModel = {},
    });
}

}  // namespace quarvex
