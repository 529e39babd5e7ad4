/*
 * Copies the rock-mass fields one by one between a model record and the form's values, with no
 * range check in either direction, so whatever the values hold at store time goes into the model.
 */
#include "core/model/RockMassValues.h"

namespace quarvex {

RockMassValues LoadRockMass(const ModelRecord& model)
{
    RockMassValues values;
    values.unitSystem = model.unitSystem;
    values.laminationWizardKind = model.laminationWizardKind;
    values.rockPoissonsRatio = model.rockPoissonsRatio;
    values.rockModulus = model.rockModulus;
    values.laminationThickness = model.laminationThickness;
    values.verticalStressGradient = model.verticalStressGradient;
    return values;
}

// The unit system stays out, because the form only reads it.
void StoreRockMass(const RockMassValues& values, ModelRecord& model)
{
    model.laminationWizardKind = values.laminationWizardKind;
    model.rockPoissonsRatio = values.rockPoissonsRatio;
    model.rockModulus = values.rockModulus;
    model.laminationThickness = values.laminationThickness;
    model.verticalStressGradient = values.verticalStressGradient;
}

}  // namespace quarvex
