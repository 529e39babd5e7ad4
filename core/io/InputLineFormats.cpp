#include "core/io/InputLineFormats.h"

#include "core/io/RecordCapacity.h"
#include "core/io/TextFormat.h"

namespace quarvex {

std::string TitleLine(const ModelRecord& m)
{
    // A line break inside the title would split the line and shift every
    // line after it.
    std::string title = m.projectTitle;
    std::erase_if(title, [](char c) { return c == '\r' || c == '\n'; });
    return title + "\n";
}

std::string HostLine(const ModelRecord& m)
{
    return Format("%12g, %12g, %12g, %3i, %3i, %3i\n", m.rockPoissonsRatio, m.rockModulus, m.laminationThickness,
                  HeldSeams(m), m.unitSystem, m.fileFormatVersion);
}

std::string LaminationLine(const ModelRecord& m)
{
    return Format("%12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %3i, %3i, %12lf,  %3i, "
                  "%3i, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf, %12lf,%12lf, %12lf, %12lf, %12lf, %12lf, "
                  "%12lf, %12lf\n",
                  m.abutSeamThickness, m.abutSeamModulus, m.abutGobWidth, m.abutCoalStrength, m.abutSuggestedExtent,
                  m.abutLoadExtent, m.abutLoadPortion, m.abutCalculatedYieldZone, m.abutYieldZoneWidth,
                  m.abutLaminationThickness, m.abutUseSuggestedExtent, m.abutUseCalculatedYieldZone, m.abutSeamDepth,
                  m.laminationWizardKind, m.calibrationMethod, m.calibOverburdenStress, m.calibPanelWidth,
                  m.calibPanelLength, m.calibHardRockPercent, m.calibSubsidenceFactor, m.calibLaminationThickness,
                  m.calibInitialGobModulus, m.calibGobStressLimit, m.calibGobHeightFactor, m.calibFinalGobModulus,
                  m.calibSubsidexOffset, m.calibOffsetPercent, m.calibVelnarOffset, m.calibMeasuredSubsidenceFactor,
                  m.calibMeasuredDrawAngle);
}

std::string CountsLine(const ModelRecord& m)
{
    return Format("%3i, %3i, %3i\n", HeldMaterials(m), HeldSets(m), HeldGobs(m));
}

std::string MaterialLine(const ModelRecord& m, int n)
{
    const auto& k = m.materialParam[n];
    return Format("%3i, %12.5g, %12.5g, %12.5g, %12.5g, %12g\n", m.materialType[n], k[0], k[1], k[2], k[3], k[4]);
}

std::string SetLineA(const ModelRecord& m, int s)
{
    return Format("%12g, %12g \n", m.materialSetFirst[s], m.materialSetLast[s]);
}

std::string SetLineB(const ModelRecord& m, int s)
{
    switch (SetRecordKind(m, s)) {
    case 3: {
        const EpSet& r = m.epSet[s];
        return Format("%12d, %12d, %12d, %12g, %12g, %12g, %12d\n", 3, r.epSeamNumber, r.epSetNumber, r.epCoalModulus,
                      r.epPlasticModulus, r.epCoalStrength, r.epYieldZones);
    }
    case 2: {
        const SsSet& r = m.ssSet[s];
        // A and B of a calculated set are fitted to the strength drop; three
        // digits would change the drop the set gives once read back. They and
        // the drop keep every digit they need (three at least, as they were
        // always written).
        return Format("%12d, %12d, %12d, %12d, %12g, %12g, %12g, %12g, %12g, ", 2, r.ssMode, r.ssSeamNumber,
                      r.ssSetNumber, r.ssPillarWidth, r.ssPillarLength, r.ssCoalModulus, r.ssCoalStrength,
                      r.ssResidualStrainFactor) +
               ExactReal(12, 3, r.ssParamA) + ", " + ExactReal(12, 3, r.ssParamB) + ", " +
               ExactReal(12, 3, r.ssStrengthDropPercent) + "\n";
    }
    default: return "\n";
    }
}

std::string GobLine(const ModelRecord& m, int g)
{
    const GobRecord& r = m.gob[g];
    return Format("%12d, %12d, %12d, %12g, %12g, %12g, %12g, %12.5g, %12g, %12g, %12g, %12g, %12g, %12g, %12g\n", 5,
                  r.gobMaterialsToDefine, r.gobNumber, r.gobSeamThickness, r.gobSeamDepth, r.gobWidth,
                  r.gobUseSuggestedLoad, r.gobLoad, r.gobInitialModulus, r.gobUpperLimitStress, r.gobHeightFactor,
                  r.gobFinalModulus, r.gobCoalModulus, r.gobCoalPlasticModulus, r.gobCoalStrength);
}

std::string GeometryLine(const ModelRecord& m)
{
    return Format("%12g, %3i, %3i, %12g\n", m.elementWidth, m.gridColumns, m.gridRows, m.verticalStressGradient);
}

std::string SeamLine(const ModelRecord& m, int i)
{
    return Format("%18.12g, %18.12g, %18.12g, %18.12g\n", m.seamOriginX[i], m.seamOriginY[i], -m.seamDepth[i],
                  m.seamThickness[i]);
}

std::string ControlLine(const ModelRecord& m)
{
    return Format("%12g, %12g, %7i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i\n", m.overRelaxationFactor,
                  m.convergenceLevel, m.maxIterations, m.initialStepNumber, HeldSteps(m), m.freeSurfaceEffects,
                  m.offSeamEnabled, m.topographyFile, m.safetyFactors, m.multipleSeamSubsidence, m.energyCalculations,
                  m.faultEnabled, m.roofBeamBending, m.lmsEnabled);
}

std::string BoundaryLine(const ModelRecord& m)
{
    return Format("%3i, %3i, %3i, %3i\n", m.boundaryNorth, m.boundaryEast, m.boundarySouth, m.boundaryWest);
}

std::string OffSeamLine(const ModelRecord& m)
{
    return Format("%3i, %3i, %12lf, %12lf, %12lf, %12lf, %12lf, %4i, %4i, %4i, %12i\n", m.offSeamOutputDisplacement,
                  m.offSeamOutputStress, m.offSeamOriginX, m.offSeamOriginY, -m.offSeamOriginDepth, m.offSeamBlockSize,
                  m.offSeamZInterval, m.offSeamPointsX, m.offSeamPointsY, m.offSeamPointsZ, m.offSeamPointsTotal);
}

std::string FaultLine(const ModelRecord& m)
{
    return Format("%3i, %i, %i, %i, %i\n", m.faultStrike, m.faultGridIndex, m.faultGridIndexNext, m.faultStart,
                  m.faultEnd);
}

std::string PillarLine(const ModelRecord& m)
{
    std::string line = Format("%3i,", HeldPillars(m));
    for (int p = 0; p < HeldPillars(m); ++p)
        line += Format("%4i, %4i,", m.lmsPillarX[p], m.lmsPillarY[p]);
    return line + "\n";
}

std::string GeometryBlock(const ModelRecord& m)
{
    std::string text = GeometryLine(m);
    for (int i = 1; i <= HeldSeams(m); ++i)
        text += SeamLine(m, i);
    text += ControlLine(m);
    text += BoundaryLine(m);
    if (m.offSeamEnabled == 1)
        text += OffSeamLine(m);
    if (m.faultEnabled == 1)
        text += FaultLine(m);
    if (m.lmsEnabled == 1)
        text += PillarLine(m);
    return text;
}

std::string MaterialBlock(const ModelRecord& m)
{
    std::string text;
    for (int n = 0; n < HeldMaterials(m); ++n)
        text += MaterialLine(m, n);
    for (int s = 0; s < HeldSets(m); ++s)
        text += SetLineA(m, s) + SetLineB(m, s);
    for (int g = 0; g < HeldGobs(m); ++g)
        text += GobLine(m, g);
    return text;
}

}  // namespace quarvex
