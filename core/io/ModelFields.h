#pragma once
// Every field of the model record by name, for whatever needs the whole
// record field by field: the batch tool's JSON form of a model, and
// comparisons of two models. Each walker calls f(name, field); per-seam
// arrays are given as the four entries of seams 1 to 4.

#include "core/model/ModelRecord.h"

#include <span>
#include <type_traits>

namespace quarvex {

template <class Array>
auto SeamsOf(Array& values)
{
    using Element = std::remove_reference_t<decltype(values[0])>;
    return std::span<Element, kMaxSeams>(values.data() + 1, kMaxSeams);
}

template <class Record, class F>
void ForEachEpSetField(Record& r, F&& f)
{
    f("epSeamNumber", r.epSeamNumber);
    f("epSetNumber", r.epSetNumber);
    f("epCoalModulus", r.epCoalModulus);
    f("epPlasticModulus", r.epPlasticModulus);
    f("epCoalStrength", r.epCoalStrength);
    f("epYieldZones", r.epYieldZones);
}

template <class Record, class F>
void ForEachSsSetField(Record& r, F&& f)
{
    f("ssSeamNumber", r.ssSeamNumber);
    f("ssSetNumber", r.ssSetNumber);
    f("ssCoalModulus", r.ssCoalModulus);
    f("ssResidualStrainFactor", r.ssResidualStrainFactor);
    f("ssParamA", r.ssParamA);
    f("ssParamB", r.ssParamB);
    f("ssStrengthDropPercent", r.ssStrengthDropPercent);
    f("ssPillarWidth", r.ssPillarWidth);
    f("ssPillarLength", r.ssPillarLength);
    f("ssCoalStrength", r.ssCoalStrength);
    f("ssYieldZones", r.ssYieldZones);
    f("ssMode", r.ssMode);
}

template <class Record, class F>
void ForEachGobField(Record& r, F&& f)
{
    f("gobSeamNumber", r.gobSeamNumber);
    f("gobMaterialsToDefine", r.gobMaterialsToDefine);
    f("gobNumber", r.gobNumber);
    f("gobCoalModulus", r.gobCoalModulus);
    f("gobCoalPlasticModulus", r.gobCoalPlasticModulus);
    f("gobCoalStrength", r.gobCoalStrength);
    f("gobWidth", r.gobWidth);
    f("gobUseSuggestedLoad", r.gobUseSuggestedLoad);
    f("gobLoad", r.gobLoad);
    f("gobInitialModulus", r.gobInitialModulus);
    f("gobUpperLimitStress", r.gobUpperLimitStress);
    f("gobHeightFactor", r.gobHeightFactor);
    f("gobFinalModulus", r.gobFinalModulus);
    f("gobSeamThickness", r.gobSeamThickness);
    f("gobSeamDepth", r.gobSeamDepth);
}

template <class Model, class F>
void ForEachModelField(Model& m, F&& f)
{
    f("projectTitle", m.projectTitle);
    f("seamCount", m.seamCount);
    f("unitSystem", m.unitSystem);
    f("materialCount", m.materialCount);
    f("stepCount", m.stepCount);
    f("offSeamEnabled", m.offSeamEnabled);
    f("faultEnabled", m.faultEnabled);
    f("lmsEnabled", m.lmsEnabled);
    f("fileFormatVersion", m.fileFormatVersion);
    f("rockModulus", m.rockModulus);
    f("rockPoissonsRatio", m.rockPoissonsRatio);
    f("laminationThickness", m.laminationThickness);
    f("verticalStressGradient", m.verticalStressGradient);
    f("laminationWizardKind", m.laminationWizardKind);
    f("abutSeamThickness", m.abutSeamThickness);
    f("abutSeamDepth", m.abutSeamDepth);
    f("abutSeamModulus", m.abutSeamModulus);
    f("abutGobWidth", m.abutGobWidth);
    f("abutCoalStrength", m.abutCoalStrength);
    f("abutSuggestedExtent", m.abutSuggestedExtent);
    f("abutLoadExtent", m.abutLoadExtent);
    f("abutLoadPortion", m.abutLoadPortion);
    f("abutCalculatedYieldZone", m.abutCalculatedYieldZone);
    f("abutYieldZoneWidth", m.abutYieldZoneWidth);
    f("abutLaminationThickness", m.abutLaminationThickness);
    f("abutUseSuggestedExtent", m.abutUseSuggestedExtent);
    f("abutUseCalculatedYieldZone", m.abutUseCalculatedYieldZone);
    f("abutUseSuggestedLoad", m.abutUseSuggestedLoad);
    f("abutSuggestedLoadPercent", m.abutSuggestedLoadPercent);
    f("abutLoadPercent", m.abutLoadPercent);
    f("abutWizardUsed", m.abutWizardUsed);
    f("abutmentAngle", m.abutmentAngle);
    f("calibrationMethod", m.calibrationMethod);
    f("calibOverburdenStress", m.calibOverburdenStress);
    f("calibPanelWidth", m.calibPanelWidth);
    f("calibPanelLength", m.calibPanelLength);
    f("calibHardRockPercent", m.calibHardRockPercent);
    f("calibSubsidenceFactor", m.calibSubsidenceFactor);
    f("calibLaminationThickness", m.calibLaminationThickness);
    f("calibInitialGobModulus", m.calibInitialGobModulus);
    f("calibGobStressLimit", m.calibGobStressLimit);
    f("calibGobHeightFactor", m.calibGobHeightFactor);
    f("calibFinalGobModulus", m.calibFinalGobModulus);
    f("calibSubsidexOffset", m.calibSubsidexOffset);
    f("calibOffsetPercent", m.calibOffsetPercent);
    f("calibVelnarOffset", m.calibVelnarOffset);
    f("calibMeasuredSubsidenceFactor", m.calibMeasuredSubsidenceFactor);
    f("calibMeasuredDrawAngle", m.calibMeasuredDrawAngle);
    f("materialType", m.materialType);
    f("materialParam", m.materialParam);
    f("elasticSecondIsPoisson", m.elasticSecondIsPoisson);
    f("coalMaterialCount", m.coalMaterialCount);
    f("gobCount", m.gobCount);
    f("definedMaterialCount", m.definedMaterialCount);
    f("materialSetCount", m.materialSetCount);
    f("materialSetFirst", m.materialSetFirst);
    f("materialSetLast", m.materialSetLast);
    f("materialSetEnd", m.materialSetEnd);
    f("epSet", m.epSet);
    f("ssSet", m.ssSet);
    f("gob", m.gob);
    f("coalWizardStrength", m.coalWizardStrength);
    f("coalWizardModulus", m.coalWizardModulus);
    f("coalWizardPoissonsRatio", m.coalWizardPoissonsRatio);
    f("coalWizardPlasticModulus", m.coalWizardPlasticModulus);
    f("coalWizardSetNumber", m.coalWizardSetNumber);
    f("wizardZonesPerSet", m.wizardZonesPerSet);
    f("softeningWizardDefaults", m.softeningWizardDefaults);
    f("gobWizardGobWidth", m.gobWizardGobWidth);
    f("gobWizardUseSuggestedLoad", m.gobWizardUseSuggestedLoad);
    f("gobWizardLoadFraction", m.gobWizardLoadFraction);
    f("gridColumns", m.gridColumns);
    f("gridRows", m.gridRows);
    f("elementWidth", m.elementWidth);
    f("previousGridColumns", m.previousGridColumns);
    f("previousGridRows", m.previousGridRows);
    f("gridResized", m.gridResized);
    f("seamOriginX", SeamsOf(m.seamOriginX));
    f("seamOriginY", SeamsOf(m.seamOriginY));
    f("seamDepth", SeamsOf(m.seamDepth));
    f("seamThickness", SeamsOf(m.seamThickness));
    f("boundaryNorth", m.boundaryNorth);
    f("boundaryEast", m.boundaryEast);
    f("boundarySouth", m.boundarySouth);
    f("boundaryWest", m.boundaryWest);
    f("overRelaxationFactor", m.overRelaxationFactor);
    f("convergenceLevel", m.convergenceLevel);
    f("maxIterations", m.maxIterations);
    f("initialStepNumber", m.initialStepNumber);
    f("freeSurfaceEffects", m.freeSurfaceEffects);
    f("energyCalculations", m.energyCalculations);
    f("multipleSeamSubsidence", m.multipleSeamSubsidence);
    f("safetyFactors", m.safetyFactors);
    f("topographyFile", m.topographyFile);
    f("roofBeamBending", m.roofBeamBending);
    f("offSeamOutputStress", m.offSeamOutputStress);
    f("offSeamOutputDisplacement", m.offSeamOutputDisplacement);
    f("offSeamOriginX", m.offSeamOriginX);
    f("offSeamOriginY", m.offSeamOriginY);
    f("offSeamOriginDepth", m.offSeamOriginDepth);
    f("offSeamBlockSize", m.offSeamBlockSize);
    f("offSeamZInterval", m.offSeamZInterval);
    f("offSeamPointsX", m.offSeamPointsX);
    f("offSeamPointsY", m.offSeamPointsY);
    f("offSeamPointsZ", m.offSeamPointsZ);
    f("offSeamPointsTotal", m.offSeamPointsTotal);
    f("faultStrike", m.faultStrike);
    f("faultGridIndex", m.faultGridIndex);
    f("faultGridIndexNext", m.faultGridIndexNext);
    f("faultStart", m.faultStart);
    f("faultEnd", m.faultEnd);
    f("lmsPillarCount", m.lmsPillarCount);
    f("lmsPillarX", m.lmsPillarX);
    f("lmsPillarY", m.lmsPillarY);
    f("inputFilePath", m.inputFilePath);
    f("inputFileName", m.inputFileName);
    f("projectFolder", m.projectFolder);
    f("welcomeText", m.welcomeText);
    f("hasFile", m.hasFile);
    f("gridDefined", m.gridDefined);
    f("projectParametersSet", m.projectParametersSet);
}

}  // namespace quarvex
