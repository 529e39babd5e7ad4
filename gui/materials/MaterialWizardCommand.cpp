#include "core/materials/MaterialWizardValues.h"
#include "gui/app/FormCommand.h"
#include "gui/materials/MaterialSummaryWindow.h"
#include "gui/materials/MaterialWizard.h"

namespace quarvex {

// "Create using Material Wizard": the sheet and its pages start from the
// model's table, counts, set layout, set records and gob records; OK and
// Next Form hand back the sheet's state with the record of each set's page
// and the gob page's record of each gob material.
FormCommand MaterialWizardCommand()
{
    return BindForm<MaterialWizard>({
        .copyIn =
            [](const ModelRecord& m, MaterialWizard& f) {
                f.setValues(LoadMaterialWizard(m));
                // "Material Summary" shows the sheet's working table.
                f.showSummary = [&f](const MaterialTable& table) {
                    auto* summary = new MaterialSummaryWindow(table, &f);
                    summary->setAttribute(Qt::WA_DeleteOnClose);
                    summary->open();
                };
            },
        .copyBack = [](const MaterialWizard& f, int, ModelRecord& m) { StoreMaterialWizard(f.values(), m); },
    });
}

}  // namespace quarvex
