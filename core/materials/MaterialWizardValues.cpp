/*
 * Moves the wizard's values out of the model record and back, but not symmetrically: seam data,
 * zones per set and the page defaults are only read.
 */
#include "core/materials/MaterialWizardValues.h"

namespace quarvex {

MaterialWizardValues LoadMaterialWizard(const ModelRecord& model)
{
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {.sheet = OpenWizardSheet(model),
            .coalPage = CoalPageOf(model),
            .seamCount = model.seamCount,
            .seamThickness = model.seamThickness,
            .wizardZonesPerSet = model.wizardZonesPerSet,
            .coalWizardPlasticModulus = model.coalWizardPlasticModulus,
            .epSet = model.epSet,
            .softeningWizardDefaults = model.softeningWizardDefaults,
            .ssSet = model.ssSet,
            .gobPage = GobPageOf(model)};
}

void StoreMaterialWizard(const MaterialWizardValues& values, ModelRecord& model)
{
    ApplyWizardSheet(values.sheet, values.epSet, values.ssSet, model);
    ApplyGobRecords(values.gobPage.gob, model);
}

}  // namespace quarvex
