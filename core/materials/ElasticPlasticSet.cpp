/*
 * Turns the elastic-plastic page's inputs into a coal set. DefineElasticPlasticSet runs the
 * checks, passes DefineCoalSet a description of the materials, and keeps a record of the inputs
 * only if the set is published. That description includes a callback that works out a zone's slots
 * from its distance to the rib.
 */
#include "core/materials/ElasticPlasticSet.h"

#include "core/materials/CoalPageTexts.h"
#include "core/materials/PillarFormulas.h"
#include "core/materials/WizardTexts.h"
#include "core/model/OneBased.h"

namespace quarvex {
namespace {

bool PlasticModulusAccepted(Prompt& prompt, double plasticModulus, CoalPageField& focus)
{
    // A negative modulus is refused outright, a positive one needs a Yes, and zero passes without
    // a question.
    if (plasticModulus < 0) {
        prompt.inform(kNegativePlasticModulus);
        focus = CoalPageField::PlasticModulus;
        return false;
    }
    // Coal that hardens after yield is unusual; keep it only on request.
    if (plasticModulus > 0 &&
        prompt.ask(" It is highly suggested that the Plastic Modulus should be = 0. Do you want to keep the current "
                   "value? ",
                   kValueWarningCaption) != PromptAnswer::Yes) {
        focus = CoalPageField::PlasticModulus;
        return false;
    }
    return true;
}

}  // namespace

void ElasticPlasticZoneSlots(double distance, const ElasticPlasticInputs& in, double poissonsRatio,
                             MaterialSlots& slots)
{
    slots[0] = StressGradient(distance, in.thickness, in.coalStrength);
    // Uses the peak stress just stored, so slot 0 must be filled first: 3000 psi over a modulus of
    // 300000 psi gives a strain of 0.01. The modulus must not be zero, which CheckSetGeometry
    // ensures on the Define Set path.
    slots[1] = slots[0] / in.coalModulus;
    slots[2] = in.plasticModulus;
    slots[3] = poissonsRatio;
}

std::vector<CoalPageValue> TypedValuesOf(const ElasticPlasticInputs& in, int unitSystem)
{
    const ElasticPlasticLabels labels = ElasticPlasticLabelsOf(unitSystem);
    // The list order matters: the first value that does not fit the file is the one reported.
    return {
        {CoalPageField::Thickness, labels.thickness, in.thickness, Quantity::Length},
        {CoalPageField::CoalModulus, labels.coalModulus, in.coalModulus, Quantity::Stress},
        {CoalPageField::PlasticModulus, labels.plasticModulus, in.plasticModulus, Quantity::Stress},
        {CoalPageField::CoalStrength, labels.coalStrength, in.coalStrength, Quantity::Stress},
    };
}

SetMaterials ElasticPlasticMaterials(const ElasticPlasticInputs& in, double poissonsRatio)
{
    // The inputs are captured by value, so the callback does not depend on the caller's object
    // staying alive.
    return {in.coalModulus, poissonsRatio, 3, [in, poissonsRatio](double distance, MaterialSlots& slots) {
                ElasticPlasticZoneSlots(distance, in, poissonsRatio, slots);
            }};
}

CoalSetResult DefineElasticPlasticSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet,
                                      std::array<EpSet, kMaxSets>& records, const ElasticPlasticInputs& in)
{
    // Stored ahead of the checks, so the new count stays in page and sheet even when the set is
    // refused.
    page.sets.materialSetCount = in.numberOfSets;
    sheet.sets.materialSetCount = in.numberOfSets;
    RecountTable(page.table);

    CoalSetResult result;
    // The order puts plain refusals before questions, so the user is not asked to confirm values
    // that would be turned down anyway. On any failure the outcome keeps its initial value,
    // Refused.
    if (!CheckValuesFitFile(prompt, TypedValuesOf(in, page.unitSystem), page.unitSystem, result.focus) ||
        !CheckSetGeometry(prompt, in.thickness, page.elementWidth, in.coalModulus, result.focus) ||
        !PlasticModulusAccepted(prompt, in.plasticModulus, result.focus) || !AgreesToMarkBieniawski(prompt))
        return result;

    result.outcome =
        DefineCoalSet(prompt, page, sheet, in.setNumber, in.zones, ElasticPlasticMaterials(in, page.poissonsRatio));
    // Without publishing, the earlier record of this set stays as it was. The values follow the
    // member order of EpSet.
    if (result.outcome == SetOutcome::Published)
        OneBased(records, in.setNumber) = {in.seamNumber,     in.setNumber,    in.coalModulus,
                                           in.plasticModulus, in.coalStrength, in.zones};
    return result;
}

}  // namespace quarvex
