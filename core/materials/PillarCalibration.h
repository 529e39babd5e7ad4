#pragma once
// The two calibrations of the ring model used by the strain-softening coal
// page: first the residual power law is tuned until the pillar loses the
// requested fraction of its strength, then the coal strength is tuned until
// the pillar's peak equals its Mark-Bieniawski strength.
//
// Both are fixed-step searches that need not converge (a target drop of
// 100 %, a pillar without rings, a target the step size skips over), so
// each is capped and reports why it stopped; a failed calibration leaves
// the model as it was.

#include "core/materials/PillarRingModel.h"

#include <string>

namespace quarvex {

inline constexpr int kResidualCalibrationCap = 100000;
inline constexpr int kStrengthCalibrationCap = 1000;

struct CalibrationOutcome {
    bool converged = false;
    int iterations = 0;   // model evaluations after the first
    std::string message;  // why it failed; empty on success
};

// Scales paramA and paramB together by 0.9999 or 1.0001 per iteration until
// the strength drop lies within 0.0001 of targetDrop. It gives up early when
// the drop has stopped coming closer to the target.
CalibrationOutcome CalibrateResidual(PillarRingModel& model, int maxIterations = kResidualCalibrationCap);

// Repeats strength <- sigmaMB / peak * strength until the peak lies within
// 1e-7 of the Mark-Bieniawski strength.
CalibrationOutcome CalibrateStrength(PillarRingModel& model, int maxIterations = kStrengthCalibrationCap);

// Residual calibration, then strength calibration with its paramA and
// paramB; stops at the first failure and then leaves the model unchanged.
CalibrationOutcome CalibratePillar(PillarRingModel& model, int residualCap = kResidualCalibrationCap,
                                   int strengthCap = kStrengthCalibrationCap);

}  // namespace quarvex
