/*
 * Carries a coal set from the page's fields to the shared wizard sheet. DefineCoalSet first
 * settles position and consent, then records the plan and writes the materials into the page's own
 * table, and asks one last question before Publish copies that table and the set layout to the
 * sheet. The order matters: the placement checks have to read the table as it was before the
 * write, and the sheet takes the new materials after the final Yes.
 */
#include "core/materials/SetDefinition.h"

#include "core/materials/WizardTexts.h"
#include "core/model/MaterialTypes.h"
#include "core/model/ModelOperations.h"

namespace quarvex {
namespace {

bool IsPlaceable(Prompt& prompt, const SetLayout& sets, int setNumber, int zones)
{
    if (setNumber < 1 || setNumber > kMaxSets || zones < 1 || zones > kMaxZonesPerSet)
        return false;
    // Set n starts right after the end of set n - 1, so that end must exist; for set 3 the test
    // reads index 1. Set 1 has no predecessor to check.
    if (setNumber > 1 && sets.materialSetEnd[static_cast<std::size_t>(setNumber - 2)] == 0) {
        prompt.inform(FormattedText("Please define the materials for set # %i ", setNumber - 1), kWizardCaption,
                      PromptIcon::Error);
        return false;
    }
    return true;
}

// The record keeps Poisson's ratio while the program runs; a table that
// holds shear moduli has them formed from the ratio here.
void PoissonToShear(MaterialTable& table)
{
    for (std::size_t i = 0; i < table.materialType.size(); ++i) {
        if (IsLinearElasticType(table.materialType[i])) {
            MaterialSlots& k = table.materialParam[i];
            k[1] = ShearModulusOf(k[0], k[1]);
        }
    }
}

void Publish(Prompt& prompt, CoalPage& page, WizardSheet& sheet, const SetPlacement& placement)
{
    if (page.elasticSecondIsPoisson == 0)
        PoissonToShear(page.table);
    prompt.inform(FormattedText("%i Coal material models defined: %c - %c .", placement.required(),
                                MaterialCodeOf(placement.first), MaterialCodeOf(placement.last)));
    // The counts are refreshed before the copy, so the sheet gets counts that belong to the table
    // it receives.
    RecountTable(page.table);
    sheet.table = page.table;
    sheet.sets = page.sets;
    sheet.lastSetNumber = placement.setNumber;
}

}  // namespace

std::string SetConfirmationQuestion(const MaterialTable& table, const SetPlacement& placement)
{
    return FormattedText("%i COAL material models and %i GOB material models are defined. This action will create %i "
                         "COAL material models from type %c to type %c ,   --Continue?",
                         table.coalMaterialCount, table.gobCount, placement.required(), MaterialCodeOf(placement.first),
                         MaterialCodeOf(placement.last));
}

SetOutcome DefineCoalSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet, int setNumber, int zones,
                         const SetMaterials& materials)
{
    if (!IsPlaceable(prompt, page.sets, setNumber, zones))
        return SetOutcome::Refused;
    const SetPlacement placement = PlaceSet(zones, setNumber, page.sets.materialSetEnd);
    const auto plan = DecideSetPlacement(prompt, page, placement);
    if (!plan)
        return SetOutcome::Refused;
    CommitSetPlan(*plan, page, sheet);
    WriteSet(page.table, placement.base, zones, page.elementWidth, materials);

    // WriteSet changes no counts, so the totals in this question are those of the last recount. A
    // No undoes nothing: the page keeps the written set until ActivateCoalPage loads the sheet's
    // state again.
    if (prompt.ask(SetConfirmationQuestion(page.table, placement), kConfirmCaption) != PromptAnswer::Yes) {
        prompt.inform(kCoalNotCreated);
        return SetOutcome::NotConfirmed;
    }
    Publish(prompt, page, sheet, placement);
    return SetOutcome::Published;
}

}  // namespace quarvex
