#include "core/materials/GobSet.h"

#include "core/materials/WizardTexts.h"
#include "core/model/OneBased.h"

#include <algorithm>

namespace quarvex {
namespace {

constexpr int kStrainHardeningGob = 5;

// A gob material goes only into an empty slot or over another gob
// material, and only with the user's consent in the second case.
bool SlotTakesGob(Prompt& prompt, const GobPage& page, int slot)
{
    const int gobNumber = page.currentGob;
    if (page.currentGob < 1 || slot < 0 || slot >= kMaxMaterials) {
        prompt.inform(kTooManyMaterials);
        return false;
    }
    const int type = page.table.materialType[static_cast<std::size_t>(slot)];
    if (IsCoalType(type)) {
        // Coal counted short (a coal material without a first parameter)
        // would put the gob onto coal; the coal material is kept.
        prompt.inform(FormattedText("Material model # %i is a COAL material model; the GOB material model # %i "
                                    "cannot be defined there. Operation Canceled.",
                                    slot + 1, gobNumber),
                      kWizardCaption, PromptIcon::Error);
        return false;
    }
    if (type == 0)
        return true;
    const std::string question =
        FormattedText("The GOB material model # %i is already defined. Do you want to overwrite?", gobNumber);
    if (prompt.ask(question, kWizardCaption) != PromptAnswer::Yes) {
        prompt.inform("Material Model not Overwrited. Operation Canceled.");
        return false;
    }
    return true;
}

void WriteGobMaterial(GobPage& page, int slot)
{
    const auto index = static_cast<std::size_t>(slot);
    page.table.materialType[index] = kStrainHardeningGob;
    page.table.materialParam[index] = {page.gobInitialModulus, page.finalGobModulus, page.gobUpperLimitStress,
                                       page.gobHeightFactor, kGobPoissonsRatio};
}

// The counts after a gob material was written: the coal run as counted,
// and gob materials up to the current gob number at least, so that
// redefining an earlier gob number leaves the later ones in the model.
void CountAfterWriting(GobPage& page, int slot)
{
    MaterialTable& table = page.table;
    table.materialCount = std::max(table.materialCount, slot + 1);
    RecountTable(table);
    table.gobCount = std::max(table.gobCount, page.currentGob);
    table.definedMaterialCount = table.coalMaterialCount + table.gobCount;
    table.materialCount = std::clamp(table.materialCount, table.definedMaterialCount, kMaxMaterials);
}

void Publish(const GobPage& page, WizardSheet& sheet)
{
    sheet.table = page.table;
    sheet.sets.materialSetFirst = page.sets.materialSetFirst;
    sheet.sets.materialSetLast = page.sets.materialSetLast;
}

}  // namespace

GobSetOutcome DefineGobSet(Prompt& prompt, GobPage& page, WizardSheet& sheet, const GobRecord& record)
{
    const int slot = GobSlotOf(page, page.currentGob);
    if (!SlotTakesGob(prompt, page, slot))
        return GobSetOutcome::Refused;
    WriteGobMaterial(page, slot);
    prompt.inform(FormattedText("Definition of the GOB material model # %i has been successful.", page.currentGob),
                  kWizardCaption, PromptIcon::Warning);
    OneBased(page.gob, page.currentGob) = record;
    CountAfterWriting(page, slot);
    Publish(page, sheet);
    return GobSetOutcome::Defined;
}

}  // namespace quarvex
