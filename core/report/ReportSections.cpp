/*
 * Turns a model record into the form sections, material table, material plots and wizard results
 * of the report. The form sections load a struct of values and pair its members, as text, with
 * captions. The material table and plots read the record's own arrays, through OneBased for
 * materials, sets and gobs, while seam arrays are indexed by the seam number itself. Counts from
 * the record are clamped to the array limits before a loop runs over them. The functions keep no
 * state between calls, and the wizard results are appended to lists the caller owns.
 */
#include "core/report/ReportSections.h"

#include "core/calc/AbutmentDecayPlot.h"
#include "core/calc/AbutmentExtentLabels.h"
#include "core/calc/CalibrationLabels.h"
#include "core/calc/CoalSetPlot.h"
#include "core/calc/GobLawPlot.h"
#include "core/calc/GobModulusRun.h"
#include "core/calc/SubsidencePlot.h"
#include "core/materials/CoalPageFields.h"
#include "core/materials/ElasticPlasticSet.h"
#include "core/materials/MaterialFields.h"
#include "core/materials/MaterialSummary.h"
#include "core/materials/StrainSofteningSet.h"
#include "core/model/FaultPlaneValues.h"
#include "core/model/FormCaptions.h"
#include "core/model/LocalMineStiffnessValues.h"
#include "core/model/ModelOperations.h"
#include "core/model/NumberText.h"
#include "core/model/OffSeamPlaneValues.h"
#include "core/model/OneBased.h"
#include "core/model/ProgramControlsValues.h"
#include "core/model/ProjectParametersValues.h"
#include "core/model/RockMassValues.h"
#include "core/model/SeamGeometryValues.h"

#include <algorithm>

namespace quarvex {
namespace {

std::string ReportReal(double value) { return FullText(value); }
std::string ReportWhole(std::int64_t value) { return std::to_string(value); }

// A number as a form writes it with a printf format, without its padding.
std::string ReportFormatted(const char* format, double value)
{
    // Only leading spaces are cut: "   12.50" becomes "12.50". A text of nothing but spaces is
    // returned as it is, since substr with npos as its start would throw.
    const std::string text = FormatNumber(format, value);
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

// The braces fill ReportSection in declaration order, title and then fields, and each field as
// caption and value. The section functions below rely on the same order, so reordering the members
// of either struct would mix up the texts without a compile error.
ReportSection ProjectSection(const ModelRecord& model)
{
    const ProjectParametersValues v = LoadProjectParameters(model);
    return {caption::kProjectParametersTitle,
            {{caption::kProjectTitle, v.projectTitle},
             {caption::kSeamCount, ReportWhole(v.seamCount)},
             {caption::kMaterialCount, ReportWhole(v.materialCount)},
             {caption::kStepCount, ReportWhole(v.stepCount)},
             {caption::kOffSeamEnabled, ReportSwitchText(v.offSeamEnabled)},
             {caption::kFaultEnabled, ReportSwitchText(v.faultEnabled)},
             {caption::kLmsEnabled, ReportSwitchText(v.lmsEnabled)},
             {caption::kCurrentUnits, caption::UnitSystemName(v.unitSystem)}}};
}

void AddSeamGeometrySections(const ModelRecord& model, std::vector<ReportSection>& sections)
{
    const SeamGeometryValues v = LoadSeamGeometry(model);
    const int units = v.unitSystem;
    // Any value other than 0 picks the second choice, so an unexpected number cannot index past
    // the two texts.
    const auto boundary = [](int value) { return std::string(caption::kBoundaryChoices[value != 0 ? 1 : 0]); };
    // The point count widens its first factor to 64 bits, because the product of two int values
    // can overflow: 50000 x 50000 is 2500000000, above the 32-bit limit of 2147483647.
    sections.push_back(
        {std::string(caption::kSeamGeometryTitle) + " - " + caption::kSeamGeometry,
         {{caption::ElementWidth(units), ReportFormatted(caption::kSeamNumberFormat, v.elementWidth)},
          {caption::kGridColumns, ReportWhole(v.gridColumns)},
          {caption::kGridRows, ReportWhole(v.gridRows)},
          {caption::kGridPoints, ReportWhole(static_cast<std::int64_t>(v.gridColumns) * v.gridRows)},
          {std::string(caption::kSeamBoundaries) + " - " + caption::kNorth, boundary(v.boundaryNorth)},
          {std::string(caption::kSeamBoundaries) + " - " + caption::kWest, boundary(v.boundaryWest)},
          {std::string(caption::kSeamBoundaries) + " - " + caption::kEast, boundary(v.boundaryEast)},
          {std::string(caption::kSeamBoundaries) + " - " + caption::kSouth, boundary(v.boundarySouth)}}});
    // A seam count of 0 or less gives no seam sections, and one above kMaxSeams stops there, so
    // that the arrays are not read past their last seam.
    for (int seam = 1; seam <= std::clamp(v.seamCount, 0, kMaxSeams); ++seam)
        sections.push_back(
            {std::string(caption::kSeamLocation) + " - " + caption::kCurrentSeam + " " + ReportWhole(seam),
             {{caption::kSeamOriginX,
               ReportFormatted(caption::kSeamNumberFormat, v.seamOriginX[static_cast<std::size_t>(seam)])},
              {caption::kSeamOriginY,
               ReportFormatted(caption::kSeamNumberFormat, v.seamOriginY[static_cast<std::size_t>(seam)])},
              {caption::SeamDepth(units),
               ReportFormatted(caption::kSeamNumberFormat, v.seamDepth[static_cast<std::size_t>(seam)])},
              {caption::SeamThickness(units),
               ReportFormatted(caption::kSeamNumberFormat, v.seamThickness[static_cast<std::size_t>(seam)])}}});
}

ReportSection RockMassSection(const ModelRecord& model)
{
    // The unit system picks the captions; the values are printed as loaded, with no conversion
    // here. The stress gradient alone goes through a printf format, the other three through
    // FullText.
    const RockMassValues v = LoadRockMass(model);
    return {caption::kRockMassTitle,
            {{caption::kPoissonsRatio, ReportReal(v.rockPoissonsRatio)},
             {caption::RockModulus(v.unitSystem), ReportReal(v.rockModulus)},
             {caption::LaminationThickness(v.unitSystem), ReportReal(v.laminationThickness)},
             {caption::VerticalStressGradient(v.unitSystem),
              ReportFormatted(caption::kStressGradientFormat, v.verticalStressGradient)}}};
}

ReportSection ProgramControlsSection(const ModelRecord& model)
{
    const ProgramControlsValues v = LoadProgramControls(model);
    return {caption::kProgramControlsTitle,
            {{caption::kOverRelaxationFactor, ReportReal(v.overRelaxationFactor)},
             {caption::ConvergenceLevel(v.unitSystem), ReportReal(v.convergenceLevel)},
             {caption::kMaxIterations, ReportWhole(v.maxIterations)},
             {caption::kInitialStepNumber, ReportWhole(v.initialStepNumber)},
             {caption::kFreeSurfaceEffects, ReportSwitchText(v.freeSurfaceEffects)},
             {caption::kTopographyFile, ReportSwitchText(v.topographyFile)},
             {caption::kSafetyFactors, ReportSwitchText(v.safetyFactors)},
             {caption::kMultipleSeamSubsidence, ReportSwitchText(v.multipleSeamSubsidence)},
             {caption::kEnergyCalculations, ReportSwitchText(v.energyCalculations)},
             {caption::kRoofBeamBending, ReportSwitchText(v.roofBeamBending)}}};
}

ReportSection OffSeamPlaneSection(const ModelRecord& model)
{
    // The grid type is two independent switches, so both, one or neither can read Yes. The total
    // is printed as loaded and not worked out here from the X, Y and Z counts.
    const OffSeamPlaneValues v = LoadOffSeamPlane(model);
    const int units = v.unitSystem;
    return {caption::kOffSeamPlaneTitle,
            {{std::string(caption::kOffSeamGridType) + " - " + caption::kOffSeamStress,
              ReportSwitchText(v.offSeamOutputStress)},
             {std::string(caption::kOffSeamGridType) + " - " + caption::kOffSeamDisplacement,
              ReportSwitchText(v.offSeamOutputDisplacement)},
             {caption::OffSeamOriginX(units), ReportReal(v.offSeamOriginX)},
             {caption::OffSeamOriginY(units), ReportReal(v.offSeamOriginY)},
             {caption::OffSeamOriginDepth(units), ReportReal(v.offSeamOriginDepth)},
             {caption::OffSeamBlockSize(units), ReportReal(v.offSeamBlockSize)},
             {caption::OffSeamZInterval(units), ReportReal(v.offSeamZInterval)},
             {caption::OffSeamPoints("X"), ReportWhole(v.offSeamPointsX)},
             {caption::OffSeamPoints("Y"), ReportWhole(v.offSeamPointsY)},
             {caption::OffSeamPoints("Z"), ReportWhole(v.offSeamPointsZ)},
             {caption::kOffSeamPointsTotal, ReportWhole(v.offSeamPointsTotal)}}};
}

ReportSection FaultPlaneSection(const ModelRecord& model)
{
    // The strike is folded to 0 or 1 before it indexes kFaultStrikes, so a value such as 5 selects
    // the second text.
    const FaultPlaneValues v = LoadFaultPlane(model);
    return {caption::kFaultPlaneTitle,
            {{caption::kFaultStrike, caption::kFaultStrikes[v.faultStrike != 0 ? 1 : 0]},
             {caption::kFaultGridIndex, ReportWhole(v.faultGridIndex)},
             {caption::kFaultStart, ReportWhole(v.faultStart)},
             {caption::kFaultEnd, ReportWhole(v.faultEnd)}}};
}

ReportSection LocalMineStiffnessSection(const ModelRecord& model)
{
    const LocalMineStiffnessValues v = LoadLocalMineStiffness(model);
    // The count row prints the number as loaded, while the loop below is clamped to kMaxPillars.
    // For a larger count the section therefore lists fewer pillars than its first row states.
    ReportSection section{caption::kLocalMineStiffnessTitle, {{caption::kPillarCount, ReportWhole(v.lmsPillarCount)}}};
    for (int pillar = 1; pillar <= std::clamp(v.lmsPillarCount, 0, kMaxPillars); ++pillar) {
        const std::string prefix = std::string(caption::kCurrentPillar) + " " + ReportWhole(pillar) + " - ";
        section.fields.push_back({prefix + caption::kPillarX, ReportWhole(OneBased(v.lmsPillarX, pillar))});
        section.fields.push_back({prefix + caption::kPillarY, ReportWhole(OneBased(v.lmsPillarY, pillar))});
    }
    return section;
}

// The extraction thickness the coal page shows for the set's seam (seam
// arrays are indexed by seam number).
double SeamThicknessOf(const ModelRecord& model, int seam)
{
    // A seam number above kMaxSeams reads the thickness of the last seam instead of running past
    // the array. The callers have already turned away numbers below 1.
    return model.seamThickness[static_cast<std::size_t>(std::clamp(seam, 1, kMaxSeams))];
}

// The set's plot from its wizard record: the zone materials the page would
// write from it, at the model's element width.
std::optional<Plot> CoalSetPlotOf(const ModelRecord& model, int set)
{
    const int core = SetCoreNumber(set, model.materialSetEnd);
    const int end = OneBased(model.materialSetEnd, set);
    // The reads below depend on this test: core + 1 is at most end, and end lies within both the
    // model's materials and the arrays, so core + 1 is a valid material number. A set with no
    // material after its core has no plot.
    if (core < 1 || end <= core || end > std::min(model.materialCount, kMaxMaterials))
        return std::nullopt;
    // The materials after the core count two to a zone. With core 1 and end 9 this is (9 - 1) / 2
    // = 4 zones; the integer division drops an odd one left over.
    const int zones = (end - core) / 2;
    const CoalSetPlace place{core, zones, model.elementWidth, model.unitSystem};
    // The material right after the core, not the core itself, decides which wizard record
    // describes the set.
    const int zoneType = OneBased(model.materialType, core + 1);
    Plot plot;
    if (zoneType == 2) {
        const SsSet& record = OneBased(model.ssSet, set);
        // Without a seam number and a positive coal modulus there is nothing to compute the zone
        // materials from, so the set gets no plot.
        if (record.ssSeamNumber < 1 || record.ssCoalModulus <= 0)
            return std::nullopt;
        StrainSofteningInputs in;
        in.seamNumber = record.ssSeamNumber;
        in.thickness = SeamThicknessOf(model, record.ssSeamNumber);
        in.pillarWidth = record.ssPillarWidth;
        in.pillarLength = record.ssPillarLength;
        in.coalModulus = record.ssCoalModulus;
        in.coalStrength = record.ssCoalStrength;
        in.residualStrainFactor = record.ssResidualStrainFactor;
        in.paramA = record.ssParamA;
        in.paramB = record.ssParamB;
        in.strengthDropPercent = record.ssStrengthDropPercent;
        // The stored mode is cast only when it is 1, 2 or 3; a record with 0 or another number
        // falls back to DefaultValue.
        in.mode = record.ssMode >= 1 && record.ssMode <= 3 ? static_cast<SofteningMode>(record.ssMode)
                                                           : SofteningMode::DefaultValue;
        in.setNumber = set;
        in.zones = zones;
        plot = CoalSetPlot(StrainSofteningMaterials(in, model.coalWizardPoissonsRatio, model.unitSystem), place,
                           PillarModelOf(in, model.elementWidth, model.unitSystem));
    } else if (zoneType == 3) {
        // ssSet and epSet are both indexed by the set number, so a set can have values in either;
        // zoneType settles which of them is used.
        const EpSet& record = OneBased(model.epSet, set);
        if (record.epSeamNumber < 1 || record.epCoalModulus <= 0)
            return std::nullopt;
        ElasticPlasticInputs in;
        in.seamNumber = record.epSeamNumber;
        in.thickness = SeamThicknessOf(model, record.epSeamNumber);
        in.coalModulus = record.epCoalModulus;
        in.plasticModulus = record.epPlasticModulus;
        in.coalStrength = record.epCoalStrength;
        in.setNumber = set;
        in.zones = zones;
        plot = CoalSetPlot(ElasticPlasticMaterials(in, model.coalWizardPoissonsRatio), place);
    } else {
        return std::nullopt;
    }
    plot.title = "Coal Set " + ReportWhole(set) + ": " + plot.title;
    return plot;
}

}  // namespace

const char* ReportSwitchText(int value) { return value != 0 ? "Yes" : "No"; }

std::vector<ReportSection> ReportFormSections(const ModelRecord& model)
{
    // The project, seam, rock mass and program control sections are there for every model. The
    // three that follow depend on their switch in the record, so values left behind in a form that
    // is switched off do not reach the report.
    std::vector<ReportSection> sections{ProjectSection(model)};
    AddSeamGeometrySections(model, sections);
    sections.push_back(RockMassSection(model));
    sections.push_back(ProgramControlsSection(model));
    if (model.offSeamEnabled != 0)
        sections.push_back(OffSeamPlaneSection(model));
    if (model.faultEnabled != 0)
        sections.push_back(FaultPlaneSection(model));
    if (model.lmsEnabled != 0)
        sections.push_back(LocalMineStiffnessSection(model));
    return sections;
}

// Spreads a material over as many rows as its type has parameter slots. Code, number and title
// stand in the first of them only, so a material with 3 slots gives one full row and two that
// start with blanks.
ReportTable ReportMaterialTable(const ModelRecord& model)
{
    ReportTable table;
    table.title = "In-Seam Material Models";
    table.header = {"CHAR", "#", "Model Type", "Parameter", "Value"};
    const int count = std::clamp(model.materialCount, 0, kMaxMaterials);
    for (int number = 1; number <= count; ++number) {
        const int type = OneBased(model.materialType, number);
        const auto& slots = OneBased(model.materialParam, number);
        const std::string code(1, MaterialCodeOf(number));
        const std::string title = type >= 1 && type <= 6 ? MaterialTypeTitle(type) : SummaryTypeName(type);
        const auto labels = FieldLabels(type, model.unitSystem);
        const int fields = FieldSlotCount(type);
        // The slot loop below would leave out a type without parameters altogether, so it gets its
        // single row here, with parameter and value empty.
        if (fields == 0) {
            table.rows.push_back({code, ReportWhole(number), title, "", ""});
            table.firstCellColours.push_back(MaterialColour(number));
            continue;
        }
        for (int slot = 0; slot < fields; ++slot) {
            const bool first = slot == 0;
            table.rows.push_back({first ? code : "", first ? ReportWhole(number) : "", first ? title : "",
                                  labels[static_cast<std::size_t>(slot)],
                                  ReportReal(slots[static_cast<std::size_t>(slot)])});
            // Pushed along with each row, because firstCellColours has to keep one entry per row;
            // nullopt leaves the follow-on rows uncoloured. The explicit optional gives both arms
            // of the conditional a common type.
            table.firstCellColours.push_back(first ? std::optional<Rgb>(MaterialColour(number)) : std::nullopt);
        }
    }
    return table;
}

std::vector<Plot> ReportMaterialPlots(const ModelRecord& model)
{
    std::vector<Plot> plots;
    // Sets for which CoalSetPlotOf returns nothing are passed over, so a plot's position does not
    // tell its set number; the title does.
    for (int set = 1; set <= std::clamp(model.materialSetCount, 0, kMaxSets); ++set)
        if (auto plot = CoalSetPlotOf(model, set))
            plots.push_back(std::move(*plot));
    for (int number = 1; number <= std::clamp(model.gobCount, 0, kMaxMaterials); ++number) {
        const GobRecord& gob = OneBased(model.gob, number);
        // A gob with either modulus at 0 or below is skipped. The numbers of the later gobs do not
        // shift, because the title uses the loop's own number.
        if (gob.gobInitialModulus <= 0 || gob.gobFinalModulus <= 0)
            continue;
        GobLawInputs law;
        law.unitSystem = model.unitSystem;
        law.initialModulus = gob.gobInitialModulus;
        law.finalModulus = gob.gobFinalModulus;
        law.upperLimitStress = gob.gobUpperLimitStress;
        law.heightFactor = gob.gobHeightFactor;
        // The goal stress is worked out from the gob's load and seam depth with the model's stress
        // gradient, so a change of the gradient also changes this plot.
        law.goalStress = GoalGobStress(gob.gobLoad, gob.gobSeamDepth, model.verticalStressGradient);
        Plot plot = GobLawPlot(law);
        // number is the gob's place in the list and gobNumber its material: the second gob with
        // gobNumber 7 is titled "Gob 2 (material 7): " followed by the title GobLawPlot gave it.
        plot.title = "Gob " + ReportWhole(number) + " (material " + ReportWhole(gob.gobNumber) + "): " + plot.title;
        plots.push_back(std::move(plot));
    }
    return plots;
}

// Each wizard adds its section and its plot together or adds neither, so a model that used no
// wizard leaves both lists as they were.
void AddReportWizardResults(const ModelRecord& model, std::vector<ReportSection>& sections, std::vector<Plot>& plots)
{
    if (model.abutWizardUsed != 0) {
        // The rows and the plot are made from the same loaded values, so the two agree.
        const AbutmentExtentValues v = LoadAbutmentExtent(model);
        const AbutmentExtentLabels l = AbutmentExtentLabelsFor(v.unitSystem);
        sections.push_back({"Lamination Thickness Wizard",
                            {{l.seamModulus, ReportReal(v.seamModulus)},
                             {l.seamThickness, ReportReal(v.seamThickness)},
                             {l.seamDepth, ReportReal(v.seamDepth)},
                             {l.gobWidth, ReportReal(v.gobWidth)},
                             {l.coalStrength, ReportReal(v.coalStrength)},
                             {l.suggestedExtent, ReportReal(v.suggestedExtent)},
                             {l.loadExtent, ReportReal(v.loadExtent)},
                             {l.loadPortion, ReportReal(v.loadPortion)},
                             {l.calculatedYieldZone, ReportReal(v.calculatedYieldZone)},
                             {l.yieldZoneWidth, ReportReal(v.yieldZoneWidth)},
                             {l.laminationThickness, ReportReal(v.laminationThickness)}}});
        plots.push_back(AbutmentDecayPlot(v));
    }
    // No flag is tested here, unlike for the wizard above: a positive lamination thickness or
    // final gob modulus is taken as the sign that there are results. One of them is enough, so the
    // other may be printed as 0.
    if (model.calibLaminationThickness > 0 || model.calibFinalGobModulus > 0) {
        const CalibrationValues v = LoadCalibration(model);
        const CalibrationLabels l = CalibrationLabelsFor(v.unitSystem);
        sections.push_back({"Calibration Wizard",
                            {{l.depth, ReportReal(v.depth)},
                             {l.overburdenStress, ReportReal(v.overburdenStress)},
                             {l.panelWidth, ReportReal(v.panelWidth)},
                             {l.panelLength, ReportReal(v.panelLength)},
                             {l.hardRockPercent, ReportReal(v.hardRockPercent)},
                             {kSubsidenceSeries, ReportReal(v.subsidenceFactor)},
                             {l.laminationThickness, ReportReal(v.laminationThickness)},
                             {l.initialGobModulus, ReportReal(v.initialGobModulus)},
                             {l.gobStressLimit, ReportReal(v.gobStressLimit)},
                             {l.finalGobModulus, ReportReal(v.finalGobModulus)},
                             {l.subsidexOffset, ReportReal(v.subsidexOffset)},
                             {l.offsetPercent, ReportReal(v.offsetPercent)},
                             {l.velnarOffset, ReportReal(v.velnarOffset)}}});
        plots.push_back(SubsidencePlot(v));
    }
}

}  // namespace quarvex
