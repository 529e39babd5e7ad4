#include "core/calc/CalibrationValues.h"

#include "core/calc/WizardModelBinding.h"

namespace quarvex {
namespace {

using V = CalibrationValues;
using M = ModelRecord;

// The wizard's own fields: loaded when it opens, stored by OK.
constexpr ModelBinding<V, double> kKeptNumbers[] = {
    {&V::overburdenStress, &M::calibOverburdenStress},
    {&V::panelWidth, &M::calibPanelWidth},
    {&V::panelLength, &M::calibPanelLength},
    {&V::hardRockPercent, &M::calibHardRockPercent},
    {&V::subsidenceFactor, &M::calibSubsidenceFactor},
    {&V::laminationThickness, &M::calibLaminationThickness},
    {&V::initialGobModulus, &M::calibInitialGobModulus},
    {&V::gobStressLimit, &M::calibGobStressLimit},
    {&V::gobHeightFactor, &M::calibGobHeightFactor},
    {&V::finalGobModulus, &M::calibFinalGobModulus},
    {&V::subsidexOffset, &M::calibSubsidexOffset},
    {&V::offsetPercent, &M::calibOffsetPercent},
    {&V::velnarOffset, &M::calibVelnarOffset},
    {&V::measuredSubsidenceFactor, &M::calibMeasuredSubsidenceFactor},
    {&V::measuredDrawAngle, &M::calibMeasuredDrawAngle},
};

}  // namespace

CalibrationValues LoadCalibration(const ModelRecord& model)
{
    CalibrationValues v;
    LoadBound<V, double>(model, kKeptNumbers, v);
    v.unitSystem = model.unitSystem;
    v.method = model.calibrationMethod;
    v.depth = model.seamDepth[1];
    v.stressGradient = model.verticalStressGradient;
    v.poissonsRatio = model.rockPoissonsRatio;
    return v;
}

void StoreCalibration(const CalibrationValues& v, ModelRecord& model)
{
    StoreBound<V, double>(v, kKeptNumbers, model);
    model.calibrationMethod = v.method;
    AdoptLaminationThickness(v.laminationThickness, model);
}

}  // namespace quarvex
