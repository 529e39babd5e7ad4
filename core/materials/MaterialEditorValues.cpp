/*
 * Copies the unit system and material table out of the model for editing, and hands only the table
 * back.
 */
#include "core/materials/MaterialEditorValues.h"

#include "core/materials/MaterialFields.h"

namespace quarvex {

MaterialEditorValues LoadMaterialEditor(const ModelRecord& model) { return {model.unitSystem, MaterialTableOf(model)}; }

void StoreMaterialEditor(const MaterialEditorValues& values, ModelRecord& model)
{
    ApplyEditedMaterials(values.table, model);
}

}  // namespace quarvex
