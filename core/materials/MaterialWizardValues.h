#pragma once
// What the material wizard edits: the sheet (working table and set layout)
// and what each page starts from - the coal pages' copy of the model values
// their sets depend on and their set records, the gob page's records.
// Loaded from the model when the wizard opens; OK and Next Form store back
// the sheet, the set record of each set's page and the gob records.

#include "core/materials/GobPage.h"
#include "core/materials/WizardSheet.h"
#include "core/model/ModelRecord.h"

#include <array>

namespace quarvex {

struct MaterialWizardValues {
    WizardSheet sheet;
    // Both coal pages.
    CoalPage coalPage;
    int32_t seamCount = 1;
    SeamArray seamThickness{};
    int32_t wizardZonesPerSet = 4;
    // The elastic-plastic page.
    double coalWizardPlasticModulus = 0;
    std::array<EpSet, kMaxSets> epSet{};
    // The strain-softening page.
    std::array<double, 6> softeningWizardDefaults{4.0, 0, 0, 1.457, 1.2799, 0};
    std::array<SsSet, kMaxSets> ssSet{};
    // The gob page.
    GobPage gobPage;
};

MaterialWizardValues LoadMaterialWizard(const ModelRecord& model);

void StoreMaterialWizard(const MaterialWizardValues& values, ModelRecord& model);

}  // namespace quarvex
