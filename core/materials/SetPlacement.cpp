/*
 * Works out which material slots a set takes and collects the user's consent before anything is
 * recorded. PlaceSet does the arithmetic, DecideSetPlacement turns it into a plan or into nothing,
 * and CommitSetPlan stores the plan in the page and the sheet. A No at a late question therefore
 * leaves the set layout and the material limit as they were; the page's counts may have been
 * refreshed by then.
 */
#include "core/materials/SetPlacement.h"

#include "core/materials/WizardTexts.h"

#include <algorithm>

namespace quarvex {
namespace {

bool AgreesToOverwrite(Prompt& prompt, const SetPlacement& placement)
{
    const std::string question = FormattedText(
        "The Set # %i or other material type have been defined before. Do you want to overwrite?", placement.setNumber);
    if (prompt.ask(question, kWizardCaption) != PromptAnswer::Yes) {
        prompt.inform("Set Material Model not Overwrited. Operation Canceled.");
        return false;
    }
    return true;
}

// Materials the set held before; a row whose last number is 0 holds none.
int OldSetSize(const SetLayout& sets, int setIndex)
{
    const double first = sets.materialSetFirst[static_cast<std::size_t>(setIndex)];
    const double last = sets.materialSetLast[static_cast<std::size_t>(setIndex)];
    if (last == 0)
        return 0;
    // Both ends belong to the set, hence the + 1: a row 10 to 18 held 9 materials. The clamp keeps
    // a reversed or oversized row from giving a negative or huge count.
    return static_cast<int>(std::clamp(last - first + 1, 0.0, double{kMaxMaterials}));
}

bool AgreesToRaiseCount(Prompt& prompt, int allowed, int defined, int required, int newCount)
{
    const std::string first = FormattedText(
        "A total of %i material models are presently allowed,  %i material models have already been defined, and  "
        "%i additional material models are required for this action.   --Continue?",
        allowed, defined, required);
    if (prompt.ask(first, kWizardCaption) != PromptAnswer::Yes)
        return false;
    const std::string second = FormattedText(
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from %i to %i.   --Continue?",
        allowed, newCount);
    return prompt.ask(second, kWizardCaption) == PromptAnswer::Yes;
}

bool RowIsKeptOrAgreed(Prompt& prompt, const SetLayout& sets, const SetPlacement& placement)
{
    const auto index = static_cast<std::size_t>(placement.setNumber - 1);
    const double first = sets.materialSetFirst[index];
    const double last = sets.materialSetLast[index];
    // An empty row or an unchanged range affects no other set. Shrinking set 2 from 4 to 3 zones
    // turns 10 to 18 into 10 to 16, so a set 3 written from 19 would no longer follow directly,
    // and the user is asked.
    if (last == 0 || (first == placement.first && last == placement.last))
        return true;
    if (prompt.ask("Set definition was changed and other material's sets could be affected--- Continue?",
                   kWizardCaption) == PromptAnswer::Yes)
        return true;
    prompt.inform(kCoalNotCreated);
    return false;
}

}  // namespace

SetPlacement PlaceSet(int zones, int setNumber, const std::array<int32_t, kMaxSets>& setEnd)
{
    SetPlacement placement;
    placement.setNumber = setNumber;
    placement.zones = zones;
    const auto index = static_cast<std::size_t>(setNumber - 1);
    placement.definedBefore = setEnd[index] != 0;
    const int previousEnd = setNumber == 1 ? 0 : setEnd[index - 1];
    // With set 1 ending at 9, a set 2 of 4 zones needs 9 materials: last is 18, base is 9 and
    // first is 10. Base is also the previous set's end, because slots count from 0 and material
    // numbers from 1.
    placement.last = previousEnd + placement.required();
    placement.base = placement.last - placement.required();
    placement.first = placement.base + 1;
    return placement;
}

std::optional<SetPlan> DecideSetPlacement(Prompt& prompt, CoalPage& page, const SetPlacement& placement)
{
    // Set ends add up while the capacity check counts defined materials, so
    // a set behind materials that do not count could end past the table.
    if (placement.base < 0 || placement.last > kMaxMaterials) {
        prompt.inform(kTooManyMaterials);
        return std::nullopt;
    }

    int defined = page.table.definedMaterialCount;
    // The range check above keeps base inside the table. A new set is also questioned when its
    // core slot is already taken, for instance by another kind of material.
    if (placement.definedBefore || page.table.materialType[static_cast<std::size_t>(placement.base)] != 0) {
        if (!AgreesToOverwrite(prompt, placement))
            return std::nullopt;
        RecountTable(page.table);
        // The set's old materials are about to be replaced, so they must not count twice. With 18
        // defined and 9 of them in this set, 9 remain to be added to the new requirement.
        defined = page.table.definedMaterialCount - OldSetSize(page.sets, placement.setNumber - 1);
    }

    const int required = placement.required();
    if (defined + required > kMaxMaterials) {
        prompt.inform(kTooManyMaterials);
        return std::nullopt;
    }

    SetPlan plan{placement, page.table.materialCount, false};
    // The count must also reach the set's own end, or materials written
    // beyond it would be left out of the model.
    const int needed = std::max(defined + required, placement.last);
    // Redefining a set of 9 at the start of a table with 18 defined needs max(9 + 9, 9) = 18, so
    // the sets behind it stay within the count.
    if (page.table.materialCount < needed) {
        if (!AgreesToRaiseCount(prompt, page.table.materialCount, defined, required, needed))
            return std::nullopt;
        plan.materialCount = needed;
        plan.materialCountRaised = true;
    }

    if (!RowIsKeptOrAgreed(prompt, page.sets, placement))
        return std::nullopt;
    return plan;
}

void CommitSetPlan(const SetPlan& plan, CoalPage& page, WizardSheet& sheet)
{
    const SetPlacement& placement = plan.placement;
    const auto index = static_cast<std::size_t>(placement.setNumber - 1);
    page.sets.materialSetEnd[index] = placement.last;
    page.sets.materialSetFirst[index] = placement.first;
    page.sets.materialSetLast[index] = placement.last;
    if (plan.materialCountRaised) {
        page.table.materialCount = plan.materialCount;
        // The sheet's limit is raised here, ahead of the final question in DefineCoalSet, so it
        // stays raised if that question is answered No.
        sheet.table.materialCount = plan.materialCount;
    }
}

}  // namespace quarvex
