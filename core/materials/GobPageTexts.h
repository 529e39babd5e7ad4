#pragma once
// Unit-dependent labels and start values of the strain-hardening gob page.
// The start values are the usual coal and gob of a psi model (300000 psi
// coal modulus, 900 psi strength, 100 psi initial gob modulus, 4000 psi
// upper limit stress) converted at 6894.75729 Pa per psi.

namespace quarvex {

struct GobPageLabels {
    const char* rockModulus;
    const char* rockPoissonsRatio;
    const char* laminationThickness;
    const char* stressGradient;
    const char* seamThickness;
    const char* seamDepth;
    const char* coalModulus;
    const char* plasticModulus;
    const char* coalStrength;
    const char* gobWidth;
    const char* gobInitialModulus;
    const char* gobUpperLimitStress;
    const char* finalGobModulus;
};

GobPageLabels GobPageLabelsOf(int unitSystem);

struct GobUnitDefaults {
    double coalModulus;
    double coalStrength;
    double gobInitialModulus;
    double finalGobModulus;
    double gobUpperLimitStress;
};

GobUnitDefaults GobUnitDefaultsOf(int unitSystem);

}  // namespace quarvex
