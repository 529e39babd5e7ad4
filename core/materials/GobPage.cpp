/*
 * Moves the gob page's state between the model, the wizard sheet and the page. GobPageOf fills a
 * page from the model, OpenGobPage then replaces its coal and gob start values and sets the gob
 * number limits, and ActivateGobPage takes over the sheet's table. Gob numbers start at 1 and
 * slots at 0, and the slot of a gob depends on the page's coal material count, so that count must
 * be current before a gob is looked up.
 */
#include "core/materials/GobPage.h"

#include "core/materials/GobPageTexts.h"

#include <algorithm>

namespace quarvex {
namespace {

// The largest gob number the page lets the user choose when it opens: the
// free slots after the coal materials when the page may use more slots
// than the sheet holds, otherwise the number of gob materials to define.
int LargestGobAtOpening(const GobPage& page, int sheetMaterialCount)
{
    // With 20 slots allowed, 15 in the sheet and 12 coal materials, the limit is 8. The lower
    // bound of 1 keeps a gob number available when coal fills all the slots.
    const int allowed = page.table.materialCount;
    if (allowed > sheetMaterialCount)
        return std::max(1, allowed - page.table.coalMaterialCount);
    return page.gobMaterialsToDefine;
}

}  // namespace

GobPage GobPageOf(const ModelRecord& model)
{
    GobPage page;
    page.unitSystem = model.unitSystem;
    page.seamCount = model.seamCount;
    page.rockModulus = model.rockModulus;
    page.rockPoissonsRatio = model.rockPoissonsRatio;
    page.laminationThickness = model.laminationThickness;
    page.verticalStressGradient = model.verticalStressGradient;
    page.laminationWizardKind = model.laminationWizardKind;
    page.calibFinalGobModulus = model.calibFinalGobModulus;
    page.projectFolder = model.projectFolder;
    page.seamDepth = model.seamDepth;
    page.seamThickness = model.seamThickness;
    page.table = MaterialTableOf(model);
    page.sets = SetLayoutOf(model);
    page.gob = model.gob;
    page.gobWidth = model.gobWizardGobWidth;
    page.useSuggestedLoad = model.gobWizardUseSuggestedLoad != 0 ? 1 : 0;
    // A fraction of 0.5 becomes 50 percent.
    page.loadOnGob = model.gobWizardLoadFraction * 100;
    return page;
}

bool OpenGobPage(GobPage& page, const WizardSheet& sheet)
{
    const GobUnitDefaults start = GobUnitDefaultsOf(page.unitSystem);
    page.coalModulus = start.coalModulus;
    page.coalStrength = start.coalStrength;
    page.gobInitialModulus = start.gobInitialModulus;
    page.finalGobModulus = start.finalGobModulus;
    page.gobUpperLimitStress = start.gobUpperLimitStress;

    // Only these two counts are taken, and before the limit is worked out. The page's
    // materialCount must remain its own, because LargestGobAtOpening compares it with the sheet's.
    page.table.definedMaterialCount = sheet.table.definedMaterialCount;
    page.table.coalMaterialCount = sheet.table.coalMaterialCount;
    page.currentSeam = 1;
    // Seams are numbered from 1, so entry 0 is not used here.
    page.currentDepth = page.seamDepth[1];
    page.currentThickness = page.seamThickness[1];
    page.currentGob = 1;
    page.largestGob = LargestGobAtOpening(page, sheet.table.materialCount);

    // A gob count alone is not enough: the positive final modulus in the first record tells that
    // the page's own record exists.
    const bool madeHere = sheet.table.gobCount > 0 && page.gob[0].gobFinalModulus > 0;
    if (madeHere) {
        // Every gob material already in the sheet stays within reach.
        page.gobMaterialsToDefine = std::max(page.gob[0].gobMaterialsToDefine, sheet.table.gobCount);
        page.largestGob = page.gobMaterialsToDefine;
    }
    return madeHere;
}

void ActivateGobPage(GobPage& page, const WizardSheet& sheet)
{
    // The whole table is replaced, materialCount included, while the page's field values and gob
    // records stay.
    page.table = sheet.table;
    page.sets = sheet.sets;
}

// With 12 coal materials in slots 0 to 11, gob 1 gets slot 12.
int GobSlotOf(const GobPage& page, int gobNumber) { return page.table.coalMaterialCount + gobNumber - 1; }

GobReload ReloadGob(GobPage& page, int gobNumber)
{
    const int slot = GobSlotOf(page, gobNumber);
    // Must come before the table is indexed, since a gob number may lead past its end.
    if (slot < 0 || slot >= kMaxMaterials)
        return GobReload::Nothing;
    const int type = page.table.materialType[static_cast<std::size_t>(slot)];
    if (type == 0) {
        page.gobWidth = 1;
        page.finalGobModulus = GobUnitDefaultsOf(page.unitSystem).finalGobModulus;
        return GobReload::NewGob;
    }
    // Nothing on the page changes for a saved gob; showing its record is left to the caller.
    return IsGobType(type) ? GobReload::SavedGob : GobReload::Nothing;
}

void ApplyGobRecords(const std::array<GobRecord, kMaxMaterials>& records, ModelRecord& model)
{
    // The clamp keeps the copy inside both arrays. Model records beyond the count are left as they
    // are.
    const int count = std::clamp(model.gobCount, 0, kMaxMaterials);
    std::copy_n(records.begin(), count, model.gob.begin());
}

}  // namespace quarvex
