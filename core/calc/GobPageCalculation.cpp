/*
 * Carries one Calculate request from the user's consent to a modulus in page units, and records in
 * the result how far it got. Each stage can end the calculation early by returning the same result
 * object, so its flags and stresses tell the caller which stages were passed. The model lives for
 * one call and receives copies of the inputs, which it converts to its own units. The overburden
 * and goal stresses kept in the result therefore stay in page units, and only the modulus has to
 * be converted back.
 */
#include "core/calc/GobPageCalculation.h"

#include "core/calc/LaminatedModel2D.h"

#include <cmath>

namespace quarvex {
namespace {

constexpr const char* kCalculateQuestion =
    " This action will calculate the Final Gob Modulus which provides the desired Gob Stress for the given mine "
    "conditions using an idealized 2D model  ---  Continue?                             ";

bool Confirmed(const GobCalculationInputs& in, Prompt& prompt)
{
    // Tested before the question, so a user without coal materials gets only the notice and is not
    // asked to confirm.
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

void PassRockAndCoal(const GobCalculationInputs& in, LaminatedModel2D& model, GobCalculationResult& result)
{
    model.unitCode = in.unitSystem;
    model.folderPath = in.projectFolder;
    model.rockModulus = in.rockModulus;
    model.poissonsRatio = in.rockPoissonsRatio;
    model.laminationThickness = in.laminationThickness;
    model.stressGradient = in.verticalStressGradient;
    model.seamDepth = in.seamDepth;
    model.seamThickness = in.seamThickness;
    model.coalModulus = in.coalModulus;
    model.coalPlasticModulus = in.coalPlasticModulus;
    model.coalStrength = in.coalStrength;
    // Computed in page units and stored in the result at once, so the page has it even if a later
    // stage stops. A depth of 1000 ft at 1.1 psi per foot gives 1100 psi.
    result.overburdenStress = in.seamDepth * in.verticalStressGradient;
    model.overburdenStress = result.overburdenStress;
}

}  // namespace

GobCalculationResult CalculateGobPage(const GobCalculationInputs& in, Prompt& prompt)
{
    GobCalculationResult result;
    if (!Confirmed(in, prompt))
        return result;
    result.confirmed = true;

    LaminatedModel2D model(prompt);
    PassRockAndCoal(in, model, result);
    // The exact comparison works because 1 is the field's default, not a measured value. By now
    // the result is confirmed and holds the overburden stress, while loadFraction and
    // goalGobStress are still 0.
    if (in.gobWidth == 1) {
        prompt.inform("Please define the gob area width first.");
        return result;
    }
    model.gobWidth = in.gobWidth;
    // Percent becomes a fraction here: 25 gives 0.25, and with 1100 psi of overburden the goal is
    // 275 psi.
    result.loadFraction = in.loadOnGob * 0.01;
    result.goalGobStress = result.loadFraction * result.overburdenStress;
    model.goalGobStress = result.goalGobStress;
    model.gobInitialModulus = in.gobInitialModulus;
    model.gobUpperLimitStress = in.gobUpperLimitStress;
    model.gobHeightFactor = in.gobHeightFactor;

    // Set ahead of the call, so a failed run still counts as run and modelCode then gives the
    // reason.
    result.modelRan = true;
    result.modelCode = model.CalculateGobModulus();
    if (result.modelCode < 0) {
        // A gob too narrow for the model has been explained to the user already.
        if (result.modelCode != kGobTooNarrow)
            prompt.inform("Error in the Vel2D Gob Modulus Calculation Please Contact the Program Administrator - SH1a");
        return result;
    }
    // With unit system 3 the model worked in pascals, so its modulus goes back to megapascals; the
    // other systems need no factor.
    double modulus = model.finalGobModulus * (in.unitSystem == 3 ? 0.000001 : 1);
    if (modulus == 0) {
        prompt.inform("    Material model not defined    ");
        return result;
    }
    // The displacement method keeps the modulus its calibration found; the
    // model run above only confirms that the page's inputs are sound.
    if (in.laminationWizardKind == 1)
        modulus = in.calibFinalGobModulus;
    result.modulusFound = true;
    result.finalGobModulus = modulus;
    return result;
}

double SuggestedGobLoadPercent(double gobWidth, double seamDepth)
{
    const double tanAngle = std::tan(0.11666666666666667 * 3.1415926535);
    // At a depth of 1000 the tangent is about 0.384 and the limit width about 768. A width of 400
    // gives 100 / 384, about 26 percent, and a width of 1000 gives 616 / 1000, about 62 percent.
    // Both branches give one half at the limit, so the suggestion has no jump there.
    const double fraction = gobWidth <= 2 * seamDepth * tanAngle ? (gobWidth / 4) / (tanAngle * seamDepth)
                                                                 : (gobWidth - tanAngle * seamDepth) / gobWidth;
    return fraction * 100;
}

}  // namespace quarvex
