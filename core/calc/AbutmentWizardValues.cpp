/*
 * Copies the abutment wizard's values out of the model record and back. Loading also takes context
 * that storing never writes back: unit system, abutment angle, rock mass data and the trial
 * thickness. A thickness stored here becomes the trial value at the next load.
 */
#include "core/calc/AbutmentWizardValues.h"

namespace quarvex {

AbutmentWizardValues LoadAbutmentWizard(const ModelRecord& model)
{
    const bool used = model.abutWizardUsed != 0;
    AbutmentWizardValues v;
    v.unitSystem = model.unitSystem;
    v.abutmentAngle = model.abutmentAngle;
    v.rockModulus = model.rockModulus;
    v.poissonsRatio = model.rockPoissonsRatio;
    v.stressGradient = model.verticalStressGradient;
    v.seamModulus = model.abutSeamModulus;
    // Index 1 is seam 1. With abutWizardUsed at 0 the wizard's own thickness and depth are
    // ignored, whatever they hold.
    v.seamThickness = used ? model.abutSeamThickness : model.seamThickness[1];
    v.seamDepth = used ? model.abutSeamDepth : model.seamDepth[1];
    v.gobWidth = model.abutGobWidth;
    v.coalStrength = model.abutCoalStrength;
    v.suggestedExtent = model.abutSuggestedExtent;
    v.useSuggestedExtent = model.abutUseSuggestedExtent;
    v.loadExtent = model.abutLoadExtent;
    v.loadPortion = model.abutLoadPortion;
    v.suggestedLoadShare = model.abutSuggestedLoadPercent;
    v.useSuggestedLoad = model.abutUseSuggestedLoad;
    v.loadShare = model.abutLoadPercent;
    // The trial starts from the model's current thickness, while the result below is the wizard's
    // own last one; the two can differ.
    v.trialThickness = model.laminationThickness;
    v.calculatedYieldZone = model.abutCalculatedYieldZone;
    v.useCalculatedYieldZone = model.abutUseCalculatedYieldZone;
    v.yieldZoneWidth = model.abutYieldZoneWidth;
    v.laminationThickness = model.abutLaminationThickness;
    return v;
}

void StoreAbutmentWizard(const AbutmentWizardValues& v, ModelRecord& model)
{
    model.abutSeamModulus = v.seamModulus;
    model.abutSeamThickness = v.seamThickness;
    model.abutSeamDepth = v.seamDepth;
    model.abutGobWidth = v.gobWidth;
    model.abutCoalStrength = v.coalStrength;
    model.abutSuggestedExtent = v.suggestedExtent;
    model.abutUseSuggestedExtent = v.useSuggestedExtent;
    model.abutLoadExtent = v.loadExtent;
    model.abutLoadPortion = v.loadPortion;
    // Copied unscaled: despite the name, the model field holds a fraction.
    model.abutLoadPercent = v.loadShare;
    model.abutCalculatedYieldZone = v.calculatedYieldZone;
    model.abutUseCalculatedYieldZone = v.useCalculatedYieldZone;
    model.abutYieldZoneWidth = v.yieldZoneWidth;
    model.abutLaminationThickness = v.laminationThickness;
    // Without this flag the next load would replace the stored seam thickness and depth with those
    // of seam 1.
    model.abutWizardUsed = 1;
    if (v.laminationThickness > 0)
        model.laminationThickness = v.laminationThickness;
}

}  // namespace quarvex
