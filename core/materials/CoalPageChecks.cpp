/*
 * Holds the gates a coal page passes before a set is generated. Each one shows its own message and
 * returns false on refusal, so a caller can chain them with && and the user sees one message at a
 * time.
 */
#include "core/materials/CoalPageChecks.h"

#include "core/materials/WizardTexts.h"

namespace quarvex {

bool CheckSetGeometry(Prompt& prompt, double thickness, double elementWidth, double coalModulus, CoalPageField& focus)
{
    // Written as !(x > 0) so that a NaN, for which every ordered comparison is false, is refused
    // too.
    if (!(thickness > 0)) {
        prompt.inform("Extraction Thickness should be > 0    ");
        return false;
    }
    if (!(elementWidth > 0)) {
        prompt.inform("Element Width should be > 0    ");
        return false;
    }
    if (!(coalModulus > 0)) {
        prompt.inform("Coal Modulus should be > 0    ");
        focus = CoalPageField::CoalModulus;
        return false;
    }
    return true;
}

bool CheckValuesFitFile(Prompt& prompt, std::span<const CoalPageValue> values, int unitSystem, CoalPageField& focus)
{
    const auto unwritable = FirstUnwritableValue(values, unitSystem);
    if (!unwritable)
        return true;
    // On success neither the prompt nor focus is touched.
    prompt.inform(unwritable->message);
    focus = unwritable->field;
    return false;
}

bool AgreesToMarkBieniawski(Prompt& prompt)
{
    // Any answer other than Yes, closing the question included, counts as a refusal.
    return prompt.ask("This action will automatically generate coal properties based on a Mark-Bieniawski pillar "
                      "strength and is used in conjunction with the automatic yield zone generation in the grid "
                      "editor,   --Continue?",
                      kWizardCaption) == PromptAnswer::Yes;
}

}  // namespace quarvex
