// The document command "Edit In-Seam Materials Models": the editor gets the
// model's material table and unit system; only OK takes the edited table
// back.
#include "core/materials/MaterialFields.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"
#include "gui/materials/CmateditDlg.h"

namespace quarvex {

FormCommand MaterialEditorCommand()
{
    return BindForm<CmateditDlg>({
        .copyIn = [](const ModelRecord& model,
                     CmateditDlg& form) { form.setMaterials(model.unitSystem, MaterialTableOf(model)); },
        .copyBack =
            [](const CmateditDlg& form, int result, ModelRecord& model) {
                if (result == kFormOk)
                    ApplyEditedMaterials(form.materials(), model);
            },
        .changedModel = [](const CmateditDlg&, int result) { return result == kFormOk; },
    });
}

}  // namespace quarvex
