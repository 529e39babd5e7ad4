#pragma once
// What the in-seam material editor edits: the model's material table and
// the unit system its labels and limits follow. Loaded from the model when
// the editor opens; only OK stores it back.

#include "core/materials/MaterialTable.h"
#include "core/model/ModelRecord.h"

namespace quarvex {

struct MaterialEditorValues {
    int unitSystem = 0;
    MaterialTable table;
};

MaterialEditorValues LoadMaterialEditor(const ModelRecord& model);

// The edited types and parameters (ApplyEditedMaterials).
void StoreMaterialEditor(const MaterialEditorValues& values, ModelRecord& model);

}  // namespace quarvex
