#pragma once
// The values the calibration wizard works on, and how they travel between
// the wizard and the model: loaded when the wizard opens, stored back only
// when it ends with OK.

#include "core/model/ModelRecord.h"

namespace quarvex {

struct CalibrationValues {
    int unitSystem = 0;
    int method = 0;  // a CalibrationMethod

    // Overburden, shown but not edited here.
    double depth = 1.0;
    double stressGradient = 0;
    double poissonsRatio = 0.25;
    double overburdenStress = 1.0;

    // Panel and subsidence.
    double panelWidth = 1.0;
    double panelLength = 1.0;
    double hardRockPercent = 0;
    double subsidenceFactor = 0;
    double laminationThickness = 0;

    // Gob.
    double initialGobModulus = 0;
    double gobStressLimit = 0;
    double gobHeightFactor = 1.0;
    double finalGobModulus = 0;

    // Panel offset distance.
    double subsidexOffset = 0;
    double offsetPercent = 0;  // a fraction of the SUBSIDEX offset
    double velnarOffset = 0;

    // Measured data.
    double measuredSubsidenceFactor = 0;
    double measuredDrawAngle = 0;  // degrees
};

// The depth comes from seam 1, gradient and Poisson's ratio from the rock mass.
CalibrationValues LoadCalibration(const ModelRecord& model);

// What OK stores: the wizard's own fields, and the thickness into
// laminationThickness when there is one (above 0).
void StoreCalibration(const CalibrationValues& values, ModelRecord& model);

}  // namespace quarvex
