/*
 * Runs the strain-softening page's set definition from typed values to the stored record.
 * DefineStrainSofteningSet checks the inputs, lets the chosen mode adjust them through the pillar
 * ring model, shows them to the page and then hands DefineCoalSet a material description built
 * from them. The inputs are changed in place, so the mode step has to come before the values are
 * shown, before the zone materials are built and before the record is taken. A failed check, a
 * failed calibration or a refused question ends the run early.
 */
#include "core/materials/StrainSofteningSet.h"

#include "core/materials/CoalPageTexts.h"
#include "core/materials/PillarCalibration.h"
#include "core/materials/PillarFormulas.h"
#include "core/model/OneBased.h"

namespace quarvex {
namespace {

bool StrengthAccepted(Prompt& prompt, double strength, CoalPageField& focus)
{
    if (strength < 0) {
        prompt.inform(kNegativeCoalStrength);
        focus = CoalPageField::CoalStrength;
        return false;
    }
    return true;
}

// "Calculated Value": the residual law is fitted to the requested strength
// drop, then the strength to the pillar's Mark-Bieniawski strength.
bool Calibrated(Prompt& prompt, StrainSofteningInputs& in, double elementWidth, int unitSystem)
{
    PillarRingModel model = PillarModelOf(in, elementWidth, unitSystem);
    const CalibrationOutcome outcome = CalibratePillar(model);
    if (!outcome.converged) {
        prompt.inform(outcome.message, kDefaultCaption, PromptIcon::Error);
        return false;
    }
    // Just the three fitted values go back. The model's lengths are truncated copies, and the
    // typed ones must stay as entered because the zone materials are computed from them. After a
    // failed calibration the inputs are untouched.
    in.coalStrength = model.strength;
    in.paramA = model.paramA;
    in.paramB = model.paramB;
    return true;
}

void ShowSpecifiedDrop(StrainSofteningInputs& in, double elementWidth, int unitSystem)
{
    // The model gives the drop as a fraction, so 0.3 is shown as 30. A pillar curve without a peak
    // gives 0.
    in.strengthDropPercent = 100 * PillarModelOf(in, elementWidth, unitSystem).response().drop;
}

SsSet RecordOf(const StrainSofteningInputs& in)
{
    SsSet record;
    record.ssSeamNumber = in.seamNumber;
    record.ssSetNumber = in.setNumber;
    record.ssCoalModulus = in.coalModulus;
    record.ssResidualStrainFactor = in.residualStrainFactor;
    record.ssParamA = in.paramA;
    record.ssParamB = in.paramB;
    record.ssStrengthDropPercent = in.strengthDropPercent;
    record.ssPillarWidth = in.pillarWidth;
    record.ssPillarLength = in.pillarLength;
    record.ssCoalStrength = in.coalStrength;
    record.ssYieldZones = in.zones;
    record.ssMode = static_cast<int32_t>(in.mode);
    return record;
}

}  // namespace

void StrainSofteningZoneSlots(double distance, const StrainSofteningInputs& in, double poissonsRatio, int unitSystem,
                              MaterialSlots& slots)
{
    // The slots build on each other: the peak strain needs the peak stress, and the residual
    // strain needs the peak strain. With a modulus of 300000, a peak stress of 900 gives a peak
    // strain of 0.003, and a residual strain factor of 4 makes the residual strain 0.012.
    slots[0] = StressGradient(distance, in.thickness, in.coalStrength);
    slots[1] = slots[0] / in.coalModulus;
    slots[2] = ResidualStress(distance, in.thickness, in.coalStrength, in.paramA, in.paramB, unitSystem);
    slots[3] = slots[1] * in.residualStrainFactor;
    slots[4] = poissonsRatio;
}

SetMaterials StrainSofteningMaterials(const StrainSofteningInputs& in, double poissonsRatio, int unitSystem)
{
    // The function holds its own copy of the inputs, so it stays valid after the caller's
    // variables are gone, but it does not see later changes to them. It must be made after
    // calibration, or the zones would get the old strength and parameters.
    return {in.coalModulus, poissonsRatio, 2, [in, poissonsRatio, unitSystem](double distance, MaterialSlots& slots) {
                StrainSofteningZoneSlots(distance, in, poissonsRatio, unitSystem, slots);
            }};
}

PillarRingModel PillarModelOf(const StrainSofteningInputs& in, double elementWidth, int unitSystem)
{
    PillarRingModel model;
    // The ring model works in whole units: a width of 60.7 becomes 60 and a thickness of 5.5
    // becomes 5. The zone slots use the untruncated thickness and element width, so model and
    // table can differ slightly.
    model.width = TruncatedLength(in.pillarWidth);
    model.length = TruncatedLength(in.pillarLength);
    model.height = TruncatedLength(in.thickness);
    model.elementSize = TruncatedLength(elementWidth);
    model.zones = in.zones;
    model.modulus = in.coalModulus;
    model.strength = in.coalStrength;
    model.residualStrainFactor = in.residualStrainFactor;
    model.paramA = in.paramA;
    model.paramB = in.paramB;
    // The page holds a percentage while the model compares fractions, so 30 becomes 0.3;
    // ShowSpecifiedDrop does the reverse.
    model.targetDrop = in.strengthDropPercent / 100;
    model.unitSystem = unitSystem;
    return model;
}

std::vector<CoalPageValue> TypedValuesOf(const StrainSofteningInputs& in, int unitSystem)
{
    const StrainSofteningLabels labels = StrainSofteningLabelsOf(unitSystem);
    return {
        {CoalPageField::Thickness, labels.thickness, in.thickness, Quantity::Length},
        {CoalPageField::PillarWidth, labels.pillarWidth, in.pillarWidth, Quantity::Length},
        {CoalPageField::PillarLength, labels.pillarLength, in.pillarLength, Quantity::Length},
        {CoalPageField::CoalModulus, labels.coalModulus, in.coalModulus, Quantity::Stress},
        {CoalPageField::CoalStrength, labels.coalStrength, in.coalStrength, Quantity::Stress},
        {CoalPageField::ResidualStrainFactor, "Residual Strain Factor", in.residualStrainFactor, Quantity::Ratio},
        {CoalPageField::ParamA, "Parameter A", in.paramA, Quantity::Ratio},
        {CoalPageField::ParamB, "Parameter B", in.paramB, Quantity::Ratio},
        {CoalPageField::StrengthDrop, "Strength Drop Percentage(%)", in.strengthDropPercent, Quantity::Ratio},
    };
}

CoalSetResult DefineStrainSofteningSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet,
                                       std::array<SsSet, kMaxSets>& records, StrainSofteningInputs& in,
                                       const std::function<void(const StrainSofteningInputs&)>& showValues)
{
    // The number of sets goes to both copies before the checks, so it is kept even if the set is
    // refused later.
    page.sets.materialSetCount = in.numberOfSets;
    sheet.sets.materialSetCount = in.numberOfSets;
    // DecideSetPlacement starts from the page's defined count, which must match the table by then.
    RecountTable(page.table);

    CoalSetResult result;
    // The checks stop at the first failure, so the user sees one message and the focus goes to
    // that field. Values the file cannot hold are caught before they enter a calculation.
    if (!CheckValuesFitFile(prompt, TypedValuesOf(in, page.unitSystem), page.unitSystem, result.focus) ||
        !CheckSetGeometry(prompt, in.thickness, page.elementWidth, in.coalModulus, result.focus) ||
        !StrengthAccepted(prompt, in.coalStrength, result.focus))
        return result;
    if (in.mode == SofteningMode::CalculatedValue && !Calibrated(prompt, in, page.elementWidth, page.unitSystem))
        return result;
    if (in.mode == SofteningMode::SpecifiedValue)
        ShowSpecifiedDrop(in, page.elementWidth, page.unitSystem);
    if (showValues)
        showValues(in);
    if (!AgreesToMarkBieniawski(prompt))
        return result;

    result.outcome = DefineCoalSet(prompt, page, sheet, in.setNumber, in.zones,
                                   StrainSofteningMaterials(in, page.poissonsRatio, page.unitSystem));
    // The record is stored after publication alone, so it describes a set the sheet really holds.
    // It is taken from the adjusted inputs and therefore carries calibrated values or the computed
    // drop.
    if (result.outcome == SetOutcome::Published)
        OneBased(records, in.setNumber) = RecordOf(in);
    return result;
}

}  // namespace quarvex
