/*
 * Runs one press of Calculate and copies back only as much of the input as the run got through.
 * CalculateOnGobPage refreshes the table counts, merges page settings and field values into one
 * input struct, and passes that struct, not the page, to the model. Three result flags then decide
 * separately what is kept: confirmed for rock, seam and coal, modelRan for the gob values,
 * modulusFound for the final modulus. Where a flag is not set, the page keeps its earlier values.
 */
#include "core/materials/GobPageCalculate.h"

namespace quarvex {
namespace {

// The unit system, folder, coal count and calibFinalGobModulus come from the page; the rest comes
// from the fields, because the page's own copies may still date from an earlier run.
GobCalculationInputs InputsOf(const GobPage& page, const GobFieldValues& f)
{
    GobCalculationInputs in;
    in.unitSystem = page.unitSystem;
    in.projectFolder = page.projectFolder;
    in.coalMaterialCount = page.table.coalMaterialCount;
    in.laminationWizardKind = f.laminationWizardKind;
    in.calibFinalGobModulus = page.calibFinalGobModulus;
    in.rockModulus = f.rockModulus;
    in.rockPoissonsRatio = f.rockPoissonsRatio;
    in.laminationThickness = f.laminationThickness;
    in.verticalStressGradient = f.verticalStressGradient;
    in.seamDepth = f.seamDepth;
    in.seamThickness = f.seamThickness;
    in.coalModulus = f.coalModulus;
    in.coalPlasticModulus = f.coalPlasticModulus;
    in.coalStrength = f.coalStrength;
    in.gobWidth = f.gobWidth;
    in.loadOnGob = f.loadOnGob;
    in.gobInitialModulus = f.gobInitialModulus;
    in.gobUpperLimitStress = f.gobUpperLimitStress;
    in.gobHeightFactor = f.gobHeightFactor;
    return in;
}

// The rock, seam and coal values are read once the user has agreed.
void KeepGeometryAndCoal(GobPage& page, const GobFieldValues& f)
{
    page.rockModulus = f.rockModulus;
    page.rockPoissonsRatio = f.rockPoissonsRatio;
    page.laminationThickness = f.laminationThickness;
    page.verticalStressGradient = f.verticalStressGradient;
    page.currentDepth = f.seamDepth;
    page.currentThickness = f.seamThickness;
    // Seam numbers index the arrays directly, so seam 3 uses element 3. A number out of range
    // leaves the arrays alone, though currentDepth and currentThickness are set regardless.
    if (page.currentSeam >= 1 && page.currentSeam <= kMaxSeams) {
        page.seamDepth[static_cast<std::size_t>(page.currentSeam)] = f.seamDepth;
        page.seamThickness[static_cast<std::size_t>(page.currentSeam)] = f.seamThickness;
    }
    page.coalModulus = f.coalModulus;
    page.coalPlasticModulus = f.coalPlasticModulus;
    page.coalStrength = f.coalStrength;
}

// The gob values are read once a width of gob has been entered; these are
// what Define Set writes into the material.
void KeepGobValues(GobPage& page, const GobFieldValues& f)
{
    page.gobWidth = f.gobWidth;
    page.loadOnGob = f.loadOnGob;
    page.gobInitialModulus = f.gobInitialModulus;
    page.gobUpperLimitStress = f.gobUpperLimitStress;
    page.gobHeightFactor = f.gobHeightFactor;
}

}  // namespace

GobCalculationResult CalculateOnGobPage(Prompt& prompt, GobPage& page, const GobFieldValues& fields)
{
    // Has to precede InputsOf, which copies coalMaterialCount out of this table.
    RecountTable(page.table);
    const GobCalculationResult result = CalculateGobPage(InputsOf(page, fields), prompt);
    if (result.confirmed)
        KeepGeometryAndCoal(page, fields);
    if (result.modelRan)
        KeepGobValues(page, fields);
    if (result.modulusFound)
        page.finalGobModulus = result.finalGobModulus;
    return result;
}

}  // namespace quarvex
