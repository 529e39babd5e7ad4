#include "core/materials/GobPageFields.h"

#include "core/materials/WizardTexts.h"

#include <algorithm>

namespace quarvex {

std::optional<RealRefusal> CheckGobWidth(double value)
{
    if (value != 0)
        return std::nullopt;
    return RealRefusal{"The input for the Width Of Gob must be more than zero", 1};
}

std::optional<RealRefusal> CheckLoadOnGob(double value)
{
    // A refused load falls back to 80 percent of the overburden.
    constexpr double kResetPercent = 80;
    if (value == 0)
        return RealRefusal{"The input for the Overburden Load on Gob must be a Real", kResetPercent};
    if (value < 0 || value > 100)
        return RealRefusal{"The input for the Overburden Load on Gob must be between 0 and 100", kResetPercent};
    return std::nullopt;
}

std::optional<FieldRefusal> CheckGobSeamNumber(int value, int seamCount)
{
    if (value == 0)
        return FieldRefusal{"The input for the Seam Number must be an integer", kDefaultCaption, PromptIcon::None, 1};
    if (value < 1 || value > seamCount)
        return FieldRefusal{FormattedText("        Number of Seams Must be from 1 to %i", seamCount), kGobRangeCaption,
                            PromptIcon::None, 1};
    return std::nullopt;
}

std::optional<FieldRefusal> CheckGobNumber(int value, int largestGob)
{
    if (value == 0)
        return FieldRefusal{"The input for the Gob Number must be an integer", kDefaultCaption, PromptIcon::None, 1};
    if (value < 1 || value > largestGob)
        return FieldRefusal{FormattedText("Gob Number Should be between %i and %i ", 1, largestGob), kWizardCaption,
                            PromptIcon::Warning, 1};
    return std::nullopt;
}

GobCountChange ChangeGobMaterialsToDefine(Prompt& prompt, GobPage& page, int typed)
{
    const int coal = page.table.coalMaterialCount;
    const int gobs = page.table.gobCount;
    const int defined = page.table.definedMaterialCount;
    if (typed < 0)
        return GobCountChange::NotChanged;
    if (typed + coal > kMaxMaterials) {
        prompt.inform(kTooManyMaterials);
        return GobCountChange::Refused;
    }
    int& allowed = page.table.materialCount;
    if (allowed >= typed + coal) {
        page.largestGob = typed;
        return GobCountChange::Accepted;
    }

    allowed = std::max(allowed, coal);
    const std::string first = FormattedText(
        "A total of %i material models are presently allowed,  %i material models have already been defined, and  "
        "%i additional material models are required for this action.   --Continue?",
        allowed, defined, typed - gobs);
    if (prompt.ask(first, kWizardCaption) != PromptAnswer::Yes)
        return GobCountChange::Declined;
    const int raised = std::min(defined + typed - gobs, kMaxMaterials);
    const std::string second = FormattedText(
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from %i to %i.   --Continue?",
        allowed, raised);
    if (prompt.ask(second, kWizardCaption) != PromptAnswer::Yes)
        return GobCountChange::NotChanged;
    page.largestGob = typed;
    allowed = raised;
    return GobCountChange::Raised;
}

}  // namespace quarvex
