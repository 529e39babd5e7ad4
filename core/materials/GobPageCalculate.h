#pragma once
// Calculate on the gob page: the page recounts its table, hands what its
// fields show to the 2-D laminated model and keeps the values the run has
// read, and the final gob modulus when the run found one.

#include "core/calc/GobPageCalculation.h"
#include "core/materials/GobPage.h"

namespace quarvex {

// What the page's fields show when Calculate is pressed (field texts read
// with the leading-number parse).
struct GobFieldValues {
    double rockModulus = 0;
    double rockPoissonsRatio = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
    double seamDepth = 0;
    double seamThickness = 0;
    double coalModulus = 0;
    double coalPlasticModulus = 0;
    double coalStrength = 0;
    double gobWidth = 0;
    double loadOnGob = 0;  // percent
    double gobInitialModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;
    int laminationWizardKind = 0;  // the method radio checked on the page
};

GobCalculationResult CalculateOnGobPage(Prompt& prompt, GobPage& page, const GobFieldValues& fields);

}  // namespace quarvex
