#pragma once
// Unit-dependent labels and start values of the two coal pages, and the
// boxes each alternative of the strain-softening page sets.

#include <array>
#include <optional>
#include <string>

namespace quarvex {

struct ElasticPlasticLabels {
    const char* thickness;
    const char* elementWidth;
    const char* coalModulus;
    const char* plasticModulus;
    const char* coalStrength;
};

struct StrainSofteningLabels {
    const char* thickness;
    const char* elementWidth;
    const char* coalModulus;
    const char* pillarWidth;
    const char* pillarLength;
    const char* coalStrength;
};

ElasticPlasticLabels ElasticPlasticLabelsOf(int unitSystem);
StrainSofteningLabels StrainSofteningLabelsOf(int unitSystem);

// Coal modulus and strength both pages start from (and the strain-softening
// alternatives put back), as the boxes show them.
struct CoalUnitValues {
    const char* coalModulus;
    const char* coalStrength;
    const char* pillarSize;  // width and length of the strain-softening page
};
CoalUnitValues CoalUnitValuesOf(int unitSystem);

// What clicking an alternative radio of the strain-softening page does.
struct SofteningAlternative {
    bool pillarEnabled;    // width and length boxes
    bool strengthEnabled;  // coal strength, Parameter A, Parameter B
    bool dropEnabled;      // strength drop percentage
    std::string pillarWidth, pillarLength;
    std::string residualStrainFactor, paramA, paramB;
    std::optional<std::string> strengthDrop;  // empty: the box is left as it is
    std::string coalModulus, coalStrength;
};
// mode 1 "Default Value", 2 "Calculated Value", 3 "Specified Value".
SofteningAlternative SofteningAlternativeOf(int mode, int unitSystem);

}  // namespace quarvex
