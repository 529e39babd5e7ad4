/*
 * Judges single field values, negotiates the number of gob materials with the user, and lists page
 * values with their labels and quantities. The checks touch no state: they return nothing for an
 * accepted value, or a refusal that carries the field, the message and the text to fall back to.
 * ChangeGobMaterialsToDefine is the one function here that changes the page, and it may ask two
 * questions before it raises the material count. The TypedValuesOf overloads pair each real value
 * with its unit-dependent label, one for the typed fields and one for a stored record.
 */
#include "core/materials/GobPageFields.h"

#include "core/materials/GobPageTexts.h"
#include "core/materials/WizardTexts.h"

#include <algorithm>

namespace quarvex {

FieldCheck<GobPageField> CheckGobWidth(double value)
{
    if (value != 0)
        return std::nullopt;
    // The fallback text 1 is the very width that GobFieldValues takes to mean that no width was
    // entered.
    return FieldRefusal<GobPageField>{GobPageField::GobWidth, "The input for the Width Of Gob must be more than zero",
                                      "1"};
}

FieldCheck<GobPageField> CheckLoadOnGob(double value)
{
    // A refused load falls back to 80 percent of the overburden.
    constexpr const char* kResetPercent = "80";
    // Tested ahead of the range because zero also stands for text that did not parse, so it gets
    // the message about the kind of input.
    if (value == 0)
        return FieldRefusal<GobPageField>{GobPageField::LoadOnGob,
                                          "The input for the Overburden Load on Gob must be a Real", kResetPercent};
    // The upper end is included: 100 passes and 100.5 is refused.
    if (value < 0 || value > 100)
        return FieldRefusal<GobPageField>{GobPageField::LoadOnGob,
                                          "The input for the Overburden Load on Gob must be between 0 and 100",
                                          kResetPercent};
    return std::nullopt;
}

FieldCheck<GobPageField> CheckGobSeamNumber(int value, int seamCount)
{
    // Zero would fail the range test below as well; catching it first gives unparsed text its own
    // message and caption.
    if (value == 0)
        return FieldRefusal<GobPageField>{GobPageField::SeamNumber, "The input for the Seam Number must be an integer",
                                          "1", kDefaultCaption};
    // With 4 seams, both 5 and -1 end here, and the message names 4 as the upper end.
    if (value < 1 || value > seamCount)
        return FieldRefusal<GobPageField>{GobPageField::SeamNumber,
                                          FormattedText("        Number of Seams Must be from 1 to %i", seamCount), "1",
                                          kGobRangeCaption};
    return std::nullopt;
}

FieldCheck<GobPageField> CheckGobNumber(int value, int largestGob)
{
    if (value == 0)
        return FieldRefusal<GobPageField>{GobPageField::GobNumber, "The input for the Gob Number must be an integer",
                                          "1", kDefaultCaption};
    // The limit is the caller's largest gob number: with 3, the numbers 1 to 3 pass and 4 is
    // refused.
    if (value < 1 || value > largestGob)
        return FieldRefusal<GobPageField>{GobPageField::GobNumber,
                                          FormattedText("Gob Number Should be between %i and %i ", 1, largestGob), "1",
                                          kWizardCaption, PromptIcon::Warning};
    return std::nullopt;
}

GobCountChange ChangeGobMaterialsToDefine(Prompt& prompt, GobPage& page, int typed)
{
    const int coal = page.table.coalMaterialCount;
    const int gobs = page.table.gobCount;
    const int defined = page.table.definedMaterialCount;
    if (typed < 0)
        return GobCountChange::NotChanged;
    // The hard ceiling comes before any question, since no raise the user could agree to would
    // make room: 50 coal and 3 gob materials need 53 slots.
    if (typed + coal > kMaxMaterials) {
        prompt.inform(kTooManyMaterials);
        return GobCountChange::Refused;
    }
    // A reference, so assigning to allowed changes the page's own table.
    int& allowed = page.table.materialCount;
    // Coal and gob materials share one allowance. With 4 coal materials and 10 allowed, 6 gobs
    // just fit and no question is asked.
    if (allowed >= typed + coal) {
        page.largestGob = typed;
        return GobCountChange::Accepted;
    }

    allowed = std::max(allowed, coal);
    // The additional models are counted against the gobs already in the table: typing 5 with 2
    // present asks for 3 more.
    const std::string first = FormattedText(
        "A total of %i material models are presently allowed,  %i material models have already been defined, and  "
        "%i additional material models are required for this action.   --Continue?",
        allowed, defined, typed - gobs);
    // A no here and a no to the second question return different results, so the caller can tell
    // which one was turned down.
    if (prompt.ask(first, kWizardCaption) != PromptAnswer::Yes)
        return GobCountChange::Declined;
    // The gobs already defined are part of both defined and typed, so they are subtracted once.
    // With 4 coal and 2 gob materials, 6 defined, typing 5 gives 6 + 5 - 2 = 9, room for 4 coal
    // and 5 gob materials.
    const int raised = std::min(defined + typed - gobs, kMaxMaterials);
    const std::string second = FormattedText(
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from %i to %i.   --Continue?",
        allowed, raised);
    if (prompt.ask(second, kWizardCaption) != PromptAnswer::Yes)
        return GobCountChange::NotChanged;
    // The new gob limit and the raised allowance are written together, only after both questions
    // were answered with yes.
    page.largestGob = typed;
    allowed = raised;
    return GobCountChange::Raised;
}

namespace {

// These two labels carry no unit, so they are the same in every unit system and are not part of
// GobPageLabels.
constexpr const char* kLoadOnGobLabel = "% Overburden Load on Gob";
constexpr const char* kHeightFactorLabel = "Gob Height Factor";

}  // namespace

std::vector<GobPageValue> TypedValuesOf(const GobFieldValues& fields, int unitSystem)
{
    const GobPageLabels l = GobPageLabelsOf(unitSystem);
    // laminationWizardKind is left out because it is a choice between methods, not a real value
    // with a unit.
    return {
        {GobPageField::RockModulus, l.rockModulus, fields.rockModulus, Quantity::Stress},
        {GobPageField::RockPoissonsRatio, l.rockPoissonsRatio, fields.rockPoissonsRatio, Quantity::Ratio},
        {GobPageField::LaminationThickness, l.laminationThickness, fields.laminationThickness, Quantity::Length},
        {GobPageField::StressGradient, l.stressGradient, fields.verticalStressGradient, Quantity::StressGradient},
        {GobPageField::SeamThickness, l.seamThickness, fields.seamThickness, Quantity::Length},
        {GobPageField::SeamDepth, l.seamDepth, fields.seamDepth, Quantity::Length},
        {GobPageField::CoalModulus, l.coalModulus, fields.coalModulus, Quantity::Stress},
        {GobPageField::PlasticModulus, l.plasticModulus, fields.coalPlasticModulus, Quantity::Stress},
        {GobPageField::CoalStrength, l.coalStrength, fields.coalStrength, Quantity::Stress},
        {GobPageField::GobWidth, l.gobWidth, fields.gobWidth, Quantity::Length},
        {GobPageField::LoadOnGob, kLoadOnGobLabel, fields.loadOnGob, Quantity::Ratio},
        {GobPageField::InitialModulus, l.gobInitialModulus, fields.gobInitialModulus, Quantity::Stress},
        {GobPageField::UpperLimitStress, l.gobUpperLimitStress, fields.gobUpperLimitStress, Quantity::Stress},
        {GobPageField::HeightFactor, kHeightFactorLabel, fields.gobHeightFactor, Quantity::Ratio},
    };
}

std::vector<GobPageValue> TypedValuesOf(const GobRecord& record, int unitSystem)
{
    const GobPageLabels l = GobPageLabelsOf(unitSystem);
    // A record has no rock values to list, but it does have the final modulus, which the typed
    // fields lack because it is a result of the run.
    return {
        {GobPageField::SeamThickness, l.seamThickness, record.gobSeamThickness, Quantity::Length},
        {GobPageField::SeamDepth, l.seamDepth, record.gobSeamDepth, Quantity::Length},
        {GobPageField::CoalModulus, l.coalModulus, record.gobCoalModulus, Quantity::Stress},
        {GobPageField::PlasticModulus, l.plasticModulus, record.gobCoalPlasticModulus, Quantity::Stress},
        {GobPageField::CoalStrength, l.coalStrength, record.gobCoalStrength, Quantity::Stress},
        {GobPageField::GobWidth, l.gobWidth, record.gobWidth, Quantity::Length},
        {GobPageField::LoadOnGob, kLoadOnGobLabel, record.gobLoad, Quantity::Ratio},
        {GobPageField::InitialModulus, l.gobInitialModulus, record.gobInitialModulus, Quantity::Stress},
        {GobPageField::UpperLimitStress, l.gobUpperLimitStress, record.gobUpperLimitStress, Quantity::Stress},
        {GobPageField::HeightFactor, kHeightFactorLabel, record.gobHeightFactor, Quantity::Ratio},
        {GobPageField::FinalModulus, l.finalGobModulus, record.gobFinalModulus, Quantity::Stress},
    };
}

}  // namespace quarvex
