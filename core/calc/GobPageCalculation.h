#pragma once
// What the strain-hardening gob page does on Calculate: it confirms with the
// user, hands its current values to a 2-D laminated model, runs it and turns
// the result into the final gob modulus it shows. The page itself only reads
// its fields into GobCalculationInputs and shows the result.

#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

struct GobCalculationInputs {
    int unitSystem = 0;
    std::string projectFolder;  // where the model's reports go
    int coalMaterialCount = 0;  // of the page's working table, freshly counted
    int laminationWizardKind = 0;  // 0 "Stress", 1 "Displacement"
    double calibFinalGobModulus = 0;

    // The field values, in the page's unit system.
    double rockModulus = 0;
    double rockPoissonsRatio = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
    double seamDepth = 0;  // of the current seam
    double seamThickness = 0;
    double coalModulus = 0;
    double coalPlasticModulus = 0;
    double coalStrength = 0;
    double gobWidth = 1;  // exactly 1 means no width was entered
    double loadOnGob = 0;  // percent of the overburden stress
    double gobInitialModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;
};

struct GobCalculationResult {
    bool confirmed = false;  // past the coal check and the user's Yes: the field values were read
    bool modelRan = false;
    int modelCode = 0;           // CalculateGobModulus's result when the model ran
    bool modulusFound = false;   // finalGobModulus holds a new value to show
    double finalGobModulus = 0;  // in the page's units; what the modulus field shows
    // Values the page keeps once they have been read, also after a failure.
    double overburdenStress = 0;  // depth times gradient
    double loadFraction = 0;      // the page's load on gob from now on
    double goalGobStress = 0;
};

GobCalculationResult CalculateGobPage(const GobCalculationInputs& inputs, Prompt& prompt);

// Suggested percentage of the overburden load that a gob of width W under
// depth H carries, with a 21-degree abutment angle: a subcritical panel
// (W <= 2 H tan 21) carries a triangle of load, a wider one all but the two
// abutment wedges.
double SuggestedGobLoadPercent(double gobWidth, double seamDepth);

}  // namespace quarvex
