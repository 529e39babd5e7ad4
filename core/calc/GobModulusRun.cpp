/*
 * Works out the final gob modulus by a 2-D model run and records how far the run got. The run
 * itself takes plain input values and returns at the first check that fails, setting its
 * confirmed, modelRan and modulusFound flags in that order on the way. The page version reads
 * those flags afterwards to decide which field values to copy into the page, so a declined run
 * leaves the page's values as they were apart from the recounted table.
 */
#include "core/calc/GobModulusRun.h"

#include "core/calc/LaminatedModel2D.h"
#include "core/calc/PlotSeries.h"
#include "core/calc/UnitText.h"

#include <cmath>

namespace quarvex {
namespace {

constexpr const char* kCalculateQuestion =
    " This action will calculate the Final Gob Modulus which provides the desired Gob Stress for the given mine "
    "conditions using an idealized 2D model  ---  Continue?                             ";

// The coal check comes first so that the user is not asked to agree to a run that cannot start.
// Each refusal shows its own message, so the caller just returns.
bool Confirmed(const GobModulusInputs& in, Prompt& prompt)
{
    if (in.coalMaterialCount == 0) {
        prompt.inform("    Please Define Coal Materials First    ");
        return false;
    }
    if (prompt.ask(kCalculateQuestion, "Quarvex4.0 Wizard", PromptButtons::YesNo, PromptIcon::Question) !=
        PromptAnswer::Yes) {
        prompt.inform("    Gob Material not defined!     ");
        return false;
    }
    return true;
}

void PassRockAndCoal(const GobModulusInputs& in, LaminatedModel2D& model, GobModulusRun& result)
{
    model.unitCode = in.unitSystem;
    model.folderPath = in.projectFolder;
    model.rockModulus = in.fields.rockModulus;
    model.poissonsRatio = in.fields.rockPoissonsRatio;
    model.laminationThickness = in.fields.laminationThickness;
    model.stressGradient = in.fields.verticalStressGradient;
    model.seamDepth = in.fields.seamDepth;
    model.seamThickness = in.fields.seamThickness;
    model.coalModulus = in.fields.coalModulus;
    model.coalPlasticModulus = in.fields.coalPlasticModulus;
    model.coalStrength = in.fields.coalStrength;
    // Kept in the result as well as the model, so the caller has it even when the run stops later.
    result.overburdenStress = in.fields.seamDepth * in.fields.verticalStressGradient;
    model.overburdenStress = result.overburdenStress;
}

}  // namespace

GobModulusRun RunGobModulus(const GobModulusInputs& in, Prompt& prompt)
{
    GobModulusRun result;
    if (!Confirmed(in, prompt))
        return result;
    // Set before the width check: the rock, seam and coal values are kept even when the run stops
    // there.
    result.confirmed = true;

    LaminatedModel2D model(prompt);
    PassRockAndCoal(in, model, result);
    // A width of exactly 1 counts as not yet entered. Returning here leaves modelRan false, so the
    // gob fields are not copied to the page.
    if (in.fields.gobWidth == 1) {
        prompt.inform("Please define the gob area width first.");
        return result;
    }
    model.gobWidth = in.fields.gobWidth;
    result.loadFraction = in.fields.loadOnGob * 0.01;
    result.goalGobStress = GoalGobStress(in.fields.loadOnGob, in.fields.seamDepth, in.fields.verticalStressGradient);
    model.goalGobStress = result.goalGobStress;
    model.gobInitialModulus = in.fields.gobInitialModulus;
    model.gobUpperLimitStress = in.fields.gobUpperLimitStress;
    model.gobHeightFactor = in.fields.gobHeightFactor;

    // Set before the call, so it means the model was started, not that it succeeded; the gob
    // values are kept after a failure too.
    result.modelRan = true;
    result.modelCode = model.calculateGobModulus();
    if (result.modelCode < 0) {
        // A gob or a depth the model cannot lay out has been explained to the user already.
        if (result.modelCode != kGobTooNarrow && result.modelCode != kInputOutOfRange)
            prompt.inform("Error in the Vel2D Gob Modulus Calculation Please Contact the Program Administrator - SH1a");
        return result;
    }
    result.section = model.section;
    double modulus = StressInGivenUnits(model.finalGobModulus, in.unitSystem);
    // Recorded before the displacement method can replace the modulus, so that the note can still
    // quote what the run found.
    result.runGobModulus = modulus;
    // A zero modulus counts as none found; modulusFound stays false and the page keeps its earlier
    // final modulus.
    if (modulus == 0) {
        prompt.inform("    Material model not defined    ");
        return result;
    }
    // The displacement method keeps the modulus its calibration found; the
    // model run above only confirms that the page's inputs are sound.
    if (in.fields.laminationWizardKind == 1)
        modulus = in.calibFinalGobModulus;
    result.modulusFound = true;
    result.finalGobModulus = modulus;
    return result;
}

std::string StoredGobModulusNote(int laminationWizardKind, double runGobModulus, int unitSystem)
{
    if (laminationWizardKind != 1)
        return runGobModulus > 0 ? "Define Set stores this modulus, found by the 2-D run."
                                 : "Define Set stores the modulus Calculate finds with the 2-D model.";
    // Written as a negation so that a modulus that is not a number also counts as no run.
    if (!(runGobModulus > 0))
        return "Displacement method: Calculate takes the calibration wizard's modulus, which Define Set stores.";
    return "Displacement method: Define Set stores the calibration wizard's modulus; the 2-D run found " +
           PlotNumber(runGobModulus) + " " + StressUnitText(unitSystem) + ".";
}

double GoalGobStress(double loadOnGobPercent, double seamDepth, double stressGradient)
{
    // A load of 20 percent at depth 1000 with gradient 1.1 gives 0.2 × 1100 = 220.
    return (loadOnGobPercent * 0.01) * (seamDepth * stressGradient);
}

double SuggestedGobLoadPercent(double gobWidth, double seamDepth)
{
    // The factor is 21/180, which turns 21 degrees into radians; the tangent is about 0.384. At
    // depth 1000 the two cases meet at a width of about 768, where both give 50 percent. A width
    // of 400 gives 100 / 384, about 26 percent, and a width of 1000 gives 616 / 1000, about 62
    // percent.
    const double tanAngle = std::tan(0.11666666666666667 * 3.1415926535);
    const double fraction = gobWidth <= 2 * seamDepth * tanAngle ? (gobWidth / 4) / (tanAngle * seamDepth)
                                                                 : (gobWidth - tanAngle * seamDepth) / gobWidth;
    return fraction * 100;
}

namespace {

GobModulusInputs InputsOf(const GobPage& page, const GobFieldValues& fields)
{
    // The values are matched by position, so their order must follow the members of
    // GobModulusInputs.
    return {page.unitSystem, page.projectFolder, page.table.coalMaterialCount, page.calibFinalGobModulus, fields};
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
    // Seams are numbered from 1. A seam number out of range skips the per-seam tables, while the
    // current depth and thickness above are still updated.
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

GobModulusRun RunGobModulusOnPage(Prompt& prompt, GobPage& page, const GobFieldValues& fields)
{
    // Must come before the inputs are gathered, because the coal count they carry decides whether
    // the run may start.
    RecountTable(page.table);
    const GobModulusRun result = RunGobModulus(InputsOf(page, fields), prompt);
    if (result.confirmed)
        KeepGeometryAndCoal(page, fields);
    if (result.modelRan)
        KeepGobValues(page, fields);
    if (result.modulusFound)
        page.finalGobModulus = result.finalGobModulus;
    return result;
}

}  // namespace quarvex
