/*
 * Moves the calibration values between model and wizard. One table of member pairs serves both
 * directions, so a number added there is loaded and stored alike. Depth, stress gradient,
 * Poisson's ratio and unit system stay out of it because they are only read, and the method is
 * copied by hand because the table holds doubles.
 */
#include "core/calc/CalibrationValues.h"

#include "core/calc/WizardModelBinding.h"

namespace quarvex {
namespace {

using M = ModelRecord;

// The wizard's own fields: loaded when it opens, stored by OK.
constexpr ModelBinding<CalibrationValues, double> kCalibrationKeptNumbers[] = {
    {&CalibrationValues::overburdenStress, &M::calibOverburdenStress},
    {&CalibrationValues::panelWidth, &M::calibPanelWidth},
    {&CalibrationValues::panelLength, &M::calibPanelLength},
    {&CalibrationValues::hardRockPercent, &M::calibHardRockPercent},
    {&CalibrationValues::subsidenceFactor, &M::calibSubsidenceFactor},
    {&CalibrationValues::laminationThickness, &M::calibLaminationThickness},
    {&CalibrationValues::initialGobModulus, &M::calibInitialGobModulus},
    {&CalibrationValues::gobStressLimit, &M::calibGobStressLimit},
    {&CalibrationValues::gobHeightFactor, &M::calibGobHeightFactor},
    {&CalibrationValues::finalGobModulus, &M::calibFinalGobModulus},
    {&CalibrationValues::subsidexOffset, &M::calibSubsidexOffset},
    {&CalibrationValues::offsetPercent, &M::calibOffsetPercent},
    {&CalibrationValues::velnarOffset, &M::calibVelnarOffset},
    {&CalibrationValues::measuredSubsidenceFactor, &M::calibMeasuredSubsidenceFactor},
    {&CalibrationValues::measuredDrawAngle, &M::calibMeasuredDrawAngle},
};

}  // namespace

CalibrationValues LoadCalibration(const ModelRecord& model)
{
    CalibrationValues v;
    LoadBound<CalibrationValues, double>(model, kCalibrationKeptNumbers, v);
    v.unitSystem = model.unitSystem;
    v.method = model.calibrationMethod;
    // Taken afresh from seam 1 at each load, so a depth changed in the model reaches the wizard.
    v.depth = model.seamDepth[1];
    v.stressGradient = model.verticalStressGradient;
    v.poissonsRatio = model.rockPoissonsRatio;
    return v;
}

// Changes to the rock mass or seam cannot come from here. The wizard's own thickness is stored
// even when it is 0; the model's shared one is handled separately by the last call.
void StoreCalibration(const CalibrationValues& v, ModelRecord& model)
{
    StoreBound<CalibrationValues, double>(v, kCalibrationKeptNumbers, model);
    model.calibrationMethod = v.method;
    AdoptLaminationThickness(v.laminationThickness, model);
}

}  // namespace quarvex
