// The document command "Edit In-Seam Materials Models": the editor gets the
// model's material table and unit system; only OK takes the edited table
// back.
#include "core/materials/MaterialEditorValues.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"
#include "gui/materials/MaterialEditorDialog.h"

namespace quarvex {

FormCommand MaterialEditorCommand()
{
    return BindForm<MaterialEditorDialog>({
        .copyIn = [](const ModelRecord& model,
                     MaterialEditorDialog& form) { form.setValues(LoadMaterialEditor(model)); },
        .copyBack =
            [](const MaterialEditorDialog& form, int result, ModelRecord& model) {
                if (result == kFormOk)
                    StoreMaterialEditor(form.values(), model);
            },
        .changedModel = [](const MaterialEditorDialog&, int result) { return result == kFormOk; },
    });
}

}  // namespace quarvex
