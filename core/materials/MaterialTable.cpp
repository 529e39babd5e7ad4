/*
 * Copies the model's material data into working structures and recounts them. The two copy
 * functions take separate parts of the record, so either can be called alone. RecountTable works
 * only on the table it is given, so the model's own counts stay as they were.
 */
#include "core/materials/MaterialTable.h"

#include <algorithm>

namespace quarvex {

MaterialTable MaterialTableOf(const ModelRecord& model)
{
    MaterialTable table;
    table.materialType = model.materialType;
    table.materialParam = model.materialParam;
    table.materialCount = model.materialCount;
    table.coalMaterialCount = model.coalMaterialCount;
    table.gobCount = model.gobCount;
    table.definedMaterialCount = model.definedMaterialCount;
    return table;
}

SetLayout SetLayoutOf(const ModelRecord& model)
{
    SetLayout sets;
    sets.materialSetFirst = model.materialSetFirst;
    sets.materialSetLast = model.materialSetLast;
    sets.materialSetEnd = model.materialSetEnd;
    sets.materialSetCount = model.materialSetCount;
    return sets;
}

void RecountTable(MaterialTable& table)
{
    const int limit = std::clamp(table.materialCount, 0, kMaxMaterials);
    int index = 0;
    int coal = 0;
    for (; index < limit && IsCoalType(table.materialType[index]); ++index)
        coal += table.materialParam[index][0] != 0 ? 1 : 0;
    int gob = 0;
    // Continues at the index where the coal run stopped. A zero first parameter is skipped without
    // ending a run: coal, coal with 0, gob, coal gives 1 coal and 1 gob.
    for (; index < limit && IsGobType(table.materialType[index]); ++index)
        gob += table.materialParam[index][0] != 0 ? 1 : 0;
    table.coalMaterialCount = coal;
    table.gobCount = gob;
    table.definedMaterialCount = coal + gob;
}

}  // namespace quarvex
