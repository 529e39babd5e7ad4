#pragma once
// Unit-dependent label texts of the lamination thickness wizard.

#include <string>

namespace quarvex {

struct AbutmentExtentLabels {
    std::string rockModulus;
    std::string poissonsRatio;
    std::string stressGradient;
    std::string seamModulus;
    std::string seamThickness;
    std::string seamDepth;
    std::string gobWidth;
    std::string coalStrength;
    std::string suggestedExtent;
    std::string loadExtent;
    std::string loadPortion;
    std::string trialThickness;
    std::string calculatedYieldZone;
    std::string yieldZoneWidth;
    std::string laminationThickness;
};

// Labels for unit system 0 to 3 (other codes get those of 0).
AbutmentExtentLabels AbutmentExtentLabelsFor(int unitSystem);

}  // namespace quarvex
