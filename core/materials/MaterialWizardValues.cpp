#include "core/materials/MaterialWizardValues.h"

namespace quarvex {

MaterialWizardValues LoadMaterialWizard(const ModelRecord& model)
{
    MaterialWizardValues values;
    values.sheet = OpenWizardSheet(model);
    values.coalPage = CoalPageOf(model);
    values.seamCount = model.seamCount;
    values.seamThickness = model.seamThickness;
    values.wizardZonesPerSet = model.wizardZonesPerSet;
    values.coalWizardPlasticModulus = model.coalWizardPlasticModulus;
    values.epSet = model.epSet;
    values.softeningWizardDefaults = model.softeningWizardDefaults;
    values.ssSet = model.ssSet;
    values.gobPage = GobPageOf(model);
    return values;
}

void StoreMaterialWizard(const MaterialWizardValues& values, ModelRecord& model)
{
    ApplyWizardSheet(values.sheet, values.epSet, values.ssSet, model);
    ApplyGobRecords(values.gobPage.gob, model);
}

}  // namespace quarvex
