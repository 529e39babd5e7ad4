/*
 * Moves the calibration wizard's values out of the model record and back into it. The two
 * directions are not symmetric: unit system, seam depth, stress gradient and Poisson's ratio are
 * read for the wizard, but storing leaves them alone, so a change to them in the wizard's values
 * does not reach the model this way.
 */
#include "core/calc/CalibrationWizardValues.h"

namespace quarvex {

CalibrationWizardValues LoadCalibrationWizard(const ModelRecord& model)
{
    CalibrationWizardValues v;
    v.unitSystem = model.unitSystem;
    v.method = model.calibrationMethod;
    // The index is fixed, so a model with several seams still hands over the depth of entry 1.
    v.depth = model.seamDepth[1];
    v.stressGradient = model.verticalStressGradient;
    v.poissonsRatio = model.rockPoissonsRatio;
    v.overburdenStress = model.calibOverburdenStress;
    v.panelWidth = model.calibPanelWidth;
    v.panelLength = model.calibPanelLength;
    v.hardRockPercent = model.calibHardRockPercent;
    v.subsidenceFactor = model.calibSubsidenceFactor;
    v.laminationThickness = model.calibLaminationThickness;
    v.initialGobModulus = model.calibInitialGobModulus;
    v.gobStressLimit = model.calibGobStressLimit;
    v.gobHeightFactor = model.calibGobHeightFactor;
    v.finalGobModulus = model.calibFinalGobModulus;
    v.subsidexOffset = model.calibSubsidexOffset;
    v.offsetPercent = model.calibOffsetPercent;
    v.velnarOffset = model.calibVelnarOffset;
    v.measuredSubsidenceFactor = model.calibMeasuredSubsidenceFactor;
    v.measuredDrawAngle = model.calibMeasuredDrawAngle;
    return v;
}

void StoreCalibrationWizard(const CalibrationWizardValues& v, ModelRecord& model)
{
    model.calibrationMethod = v.method;
    model.calibOverburdenStress = v.overburdenStress;
    model.calibPanelWidth = v.panelWidth;
    model.calibPanelLength = v.panelLength;
    model.calibHardRockPercent = v.hardRockPercent;
    model.calibSubsidenceFactor = v.subsidenceFactor;
    model.calibLaminationThickness = v.laminationThickness;
    model.calibInitialGobModulus = v.initialGobModulus;
    model.calibGobStressLimit = v.gobStressLimit;
    model.calibGobHeightFactor = v.gobHeightFactor;
    model.calibFinalGobModulus = v.finalGobModulus;
    model.calibSubsidexOffset = v.subsidexOffset;
    model.calibOffsetPercent = v.offsetPercent;
    model.calibVelnarOffset = v.velnarOffset;
    model.calibMeasuredSubsidenceFactor = v.measuredSubsidenceFactor;
    model.calibMeasuredDrawAngle = v.measuredDrawAngle;
    // The wizard's own thickness above takes whatever value it is given, but the thickness outside
    // the calibration values is replaced only by a positive one. With 50 in the model, storing 25
    // changes it to 25, while storing 0 keeps the 50.
    if (v.laminationThickness > 0)
        model.laminationThickness = v.laminationThickness;
}

}  // namespace quarvex
