#pragma once
// Unit-dependent label texts of the calibration wizard.

#include <string>

namespace quarvex {

struct CalibrationLabels {
    std::string depth;
    std::string stressGradient;
    std::string overburdenStress;
    std::string panelWidth;
    std::string panelLength;
    std::string hardRockPercent;
    std::string laminationThickness;
    std::string initialGobModulus;
    std::string gobStressLimit;
    std::string finalGobModulus;
    std::string subsidexOffset;
    std::string offsetPercent;
    std::string velnarOffset;
    std::string drawAngle;
};

// Labels for unit system 0 to 3 (other codes get those of 0).
CalibrationLabels CalibrationLabelsFor(int unitSystem);

}  // namespace quarvex
