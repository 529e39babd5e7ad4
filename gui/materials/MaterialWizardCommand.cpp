#include "gui/app/FormCommand.h"
#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/MaterialSummaryWindow.h"
#include "core/materials/GobPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/materials/MaterialWizard.h"

namespace quarvex {
namespace {

void CopyInto(const ModelRecord& m, CoalWizardPage& page)
{
    page.page = CoalPageOf(m);
    page.seamCount = m.seamCount;
    page.seamThickness = m.seamThickness;
    page.wizardZonesPerSet = m.wizardZonesPerSet;
}

}  // namespace

// "Create using Material Wizard": the sheet and its pages start from the
// model's table, counts, set layout, set records and gob records; OK and
// Next Form hand back the sheet's state with the record of each set's page
// and the gob page's record of each gob material.
FormCommand MaterialWizardCommand()
{
    return BindForm<MaterialWizard>({
        .copyIn =
            [](const ModelRecord& m, MaterialWizard& f) {
                f.sheet = OpenWizardSheet(m);
                CopyInto(m, f.elasticPlasticPage());
                f.elasticPlasticPage().coalWizardPlasticModulus = m.coalWizardPlasticModulus;
                f.elasticPlasticPage().epSet = m.epSet;
                CopyInto(m, f.strainSofteningPage());
                f.strainSofteningPage().softeningWizardDefaults = m.softeningWizardDefaults;
                f.strainSofteningPage().ssSet = m.ssSet;
                f.gobPage().page = GobPageOf(m);
                // "Material Summary" shows the sheet's working table.
                f.showSummary = [&f](const MaterialTable& table) {
                    auto* summary = new MaterialSummaryWindow(table, &f);
                    summary->setAttribute(Qt::WA_DeleteOnClose);
                    summary->open();
                };
            },
        .copyBack =
            [](const MaterialWizard& f, int, ModelRecord& m) {
                ApplyWizardSheet(f.sheet, f.elasticPlasticPage().epSet, f.strainSofteningPage().ssSet, m);
                ApplyGobRecords(f.gobPage().page.gob, m);
            },
    });
}

}  // namespace quarvex
