/*
 * Moves the wizard's state between the model, the shared sheet and the coal pages by copying whole
 * tables and set layouts. Each page edits its own copy, so unpublished work is dropped when
 * ActivateCoalPage loads the sheet again. ApplyWizardSheet is the one step here that writes to the
 * model.
 */
#include "core/materials/WizardSheet.h"

#include <algorithm>
#include <cmath>

namespace quarvex {

WizardSheet OpenWizardSheet(const ModelRecord& model) { return {MaterialTableOf(model), SetLayoutOf(model), 0}; }

CoalPage CoalPageOf(const ModelRecord& model)
{
    CoalPage page;
    page.table = MaterialTableOf(model);
    page.sets = SetLayoutOf(model);
    page.unitSystem = model.unitSystem;
    page.elementWidth = model.elementWidth;
    page.poissonsRatio = model.coalWizardPoissonsRatio;
    page.elasticSecondIsPoisson = model.elasticSecondIsPoisson;
    return page;
}

int ActivateCoalPage(CoalPage& page, const WizardSheet& sheet)
{
    page.table = sheet.table;
    page.sets = sheet.sets;
    // A fresh sheet has 0 as its last set, so the page opens on set 1; after set 2 is published it
    // moves on to set 3.
    return sheet.lastSetNumber + 1;
}

void ApplyWizardSheet(const WizardSheet& sheet, const std::array<EpSet, kMaxSets>& epSets,
                      const std::array<SsSet, kMaxSets>& ssSets, ModelRecord& model)
{
    model.materialType = sheet.table.materialType;
    model.materialParam = sheet.table.materialParam;
    model.materialCount = sheet.table.materialCount;
    model.coalMaterialCount = sheet.table.coalMaterialCount;
    model.gobCount = sheet.table.gobCount;
    model.definedMaterialCount = sheet.table.definedMaterialCount;
    model.materialSetFirst = sheet.sets.materialSetFirst;
    model.materialSetLast = sheet.sets.materialSetLast;
    model.materialSetCount = sheet.sets.materialSetCount;

    // The clamp keeps the loop inside the fixed arrays if the count is negative or too large. Sets
    // beyond the count keep the end and records the model already had.
    const int sets = std::clamp(sheet.sets.materialSetCount, 0, kMaxSets);
    for (int s = 0; s < sets; ++s) {
        model.materialSetEnd[s] = sheet.sets.materialSetEnd[s];
        // The set's first number, read as a 0-based index, is its first
        // zone material; a row that points outside the table names no set.
        const double first = std::trunc(sheet.sets.materialSetFirst[s]);
        if (!(first >= 0 && first < kMaxMaterials))
            continue;
        // Both pages have a record for the same set number, and the zone type picks the one that
        // matches the table. With another type neither record is copied.
        const int zoneType = sheet.table.materialType[static_cast<std::size_t>(first)];
        if (zoneType == 3)
            model.epSet[s] = epSets[s];
        else if (zoneType == 2)
            model.ssSet[s] = ssSets[s];
    }
}

}  // namespace quarvex
