// The geometry rules of the model check: the seams, the fault line, the
// local-mine-stiffness pillars and the off-seam plane against the grid, and
// the lamination thickness against the lamination wizard's suggestion.
#include "core/calc/AbutmentExtentFormulas.h"
#include "core/calc/AbutmentExtentValues.h"
#include "core/calc/CalibrationFormulas.h"
#include "core/calc/CalibrationValues.h"
#include "core/io/RecordCapacity.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelCheck.h"
#include "core/model/OneBased.h"

#include <algorithm>
#include <cmath>

namespace quarvex {

namespace {

ModelFinding FormFinding(FindingSeverity severity, FindingRule rule, FindingForm form, const char* field,
                         int number = 0)
{
    ModelFinding f;
    f.severity = severity;
    f.rule = rule;
    f.place = {.form = form, .field = field, .number = number};
    return f;
}

// Two seams share the same plan area when their grids, of one size, overlap.
bool SeamsShareArea(const ModelRecord& m, int a, int b)
{
    const double width = m.gridColumns * m.elementWidth;
    const double height = m.gridRows * m.elementWidth;
    return std::abs(m.seamOriginX[a] - m.seamOriginX[b]) < width &&
           std::abs(m.seamOriginY[a] - m.seamOriginY[b]) < height;
}

// The element size and each seam's thickness and depth enter the solver's
// influence coefficients and its overburden load; none can be 0 or below
// (written so that a value that is not a number fails too).
void CheckSizes(const ModelRecord& m, std::vector<ModelFinding>& findings)
{
    const std::string length = UnitSymbol(Quantity::Length, m.unitSystem);
    if (!(m.elementWidth > 0))
        findings.push_back(ValueOutOfRangeFinding(FindingForm::SeamGeometry, "elementWidth", 0, m.elementWidth, length,
                                                  ValueBounds::Above, 0));
    for (int s = 1; s <= HeldSeams(m); ++s) {
        if (!(m.seamDepth[s] > 0))
            findings.push_back(ValueOutOfRangeFinding(FindingForm::SeamGeometry, "seamDepth", s, m.seamDepth[s], length,
                                                      ValueBounds::Above, 0));
        if (!(m.seamThickness[s] > 0))
            findings.push_back(ValueOutOfRangeFinding(FindingForm::SeamGeometry, "seamThickness", s, m.seamThickness[s],
                                                      length, ValueBounds::Above, 0));
    }
}

void CheckSeams(const ModelRecord& m, std::vector<ModelFinding>& findings)
{
    const int seams = HeldSeams(m);
    // Seams are numbered from the top down; a deeper seam numbered first is
    // almost always two depths typed into the wrong seams.
    for (int s = 2; s <= seams; ++s)
        if (m.seamDepth[s] < m.seamDepth[s - 1]) {
            ModelFinding f = FormFinding(FindingSeverity::Warning, FindingRule::SeamDepthOrder,
                                         FindingForm::SeamGeometry, "seamDepth", s);
            f.other = s - 1;
            findings.push_back(f);
        }
    // Each seam is a plane at its depth, open by its thickness about it: two
    // seams over the same area closer than half their thicknesses together
    // (or at one depth) would share rock that cannot be in both.
    for (int s = 2; s <= seams; ++s)
        for (int above = 1; above < s; ++above) {
            const double gap = std::abs(m.seamDepth[s] - m.seamDepth[above]);
            const double reach = (m.seamThickness[s] + m.seamThickness[above]) / 2;
            if ((gap < reach || gap == 0) && SeamsShareArea(m, s, above)) {
                ModelFinding f = FormFinding(FindingSeverity::Error, FindingRule::SeamsOverlap,
                                             FindingForm::SeamGeometry, "seamDepth", s);
                f.other = above;
                findings.push_back(f);
            }
        }
}

void CheckFault(const ModelRecord& m, std::vector<ModelFinding>& findings)
{
    if (m.faultEnabled == 0)
        return;
    // The fault runs on a grid line between two element rows (strike 0) or
    // columns (strike 1), between two node positions along it.
    const bool alongX = m.faultStrike == 0;
    const int indexLimit = (alongX ? m.gridRows : m.gridColumns) - 1;
    const int nodeLimit = (alongX ? m.gridColumns : m.gridRows) + 1;
    const struct {
        const char* field;
        int value;
        int limit;
    } fields[] = {
        {"faultGridIndex", m.faultGridIndex, indexLimit},
        {"faultStart", m.faultStart, nodeLimit},
        {"faultEnd", m.faultEnd, nodeLimit},
    };
    for (const auto& field : fields)
        if (field.value < 1 || field.value > field.limit) {
            ModelFinding f = FormFinding(FindingSeverity::Error, FindingRule::FaultOutsideGrid, FindingForm::FaultPlane,
                                         field.field);
            f.value = field.value;
            f.high = field.limit;
            findings.push_back(f);
        }
}

void CheckPillarsOnGrid(const ModelRecord& m, std::vector<ModelFinding>& findings)
{
    if (m.lmsEnabled == 0)
        return;
    for (int p = 1; p <= HeldPillars(m); ++p) {
        const int x = OneBased(m.lmsPillarX, p);
        const int y = OneBased(m.lmsPillarY, p);
        if (x < 1 || x > m.gridColumns)
            findings.push_back(FormFinding(FindingSeverity::Error, FindingRule::StiffnessPillarOffGrid,
                                           FindingForm::LocalMineStiffness, "lmsPillarX", p));
        else if (y < 1 || y > m.gridRows)
            findings.push_back(FormFinding(FindingSeverity::Error, FindingRule::StiffnessPillarOffGrid,
                                           FindingForm::LocalMineStiffness, "lmsPillarY", p));
    }
}

void CheckOffSeamPlane(const ModelRecord& m, std::vector<ModelFinding>& findings)
{
    if (m.offSeamEnabled == 0)
        return;
    // The model reaches over the seam grids together; the plane's points
    // run from its origin over (points - 1) blocks, and its planes from the
    // origin depth upwards for a positive interval.
    const int seams = std::max(HeldSeams(m), 1);
    double left = m.seamOriginX[1], right = left, bottom = m.seamOriginY[1], top = bottom;
    for (int s = 1; s <= seams; ++s) {
        left = std::min(left, m.seamOriginX[s]);
        right = std::max(right, m.seamOriginX[s] + m.gridColumns * m.elementWidth);
        bottom = std::min(bottom, m.seamOriginY[s]);
        top = std::max(top, m.seamOriginY[s] + m.gridRows * m.elementWidth);
    }
    const auto spans = [](double origin, int points, double step, double lo, double hi) {
        const double end = origin + (points - 1) * step;
        return std::min(origin, end) >= lo && std::max(origin, end) <= hi;
    };
    const double shallowest = m.offSeamOriginDepth - std::max(m.offSeamPointsZ - 1, 0) * m.offSeamZInterval;
    const double deepest = m.offSeamOriginDepth;
    const struct {
        const char* field;
        bool inside;
    } axes[] = {
        {"offSeamOriginX", spans(m.offSeamOriginX, m.offSeamPointsX, m.offSeamBlockSize, left, right)},
        {"offSeamOriginY", spans(m.offSeamOriginY, m.offSeamPointsY, m.offSeamBlockSize, bottom, top)},
        {"offSeamOriginDepth", std::min(shallowest, deepest) >= 0},
    };
    for (const auto& axis : axes)
        if (!axis.inside)
            findings.push_back(FormFinding(FindingSeverity::Warning, FindingRule::OffSeamPlaneOutside,
                                           FindingForm::OffSeamPlane, axis.field));
}

}  // namespace

std::vector<ModelFinding> CheckGeometry(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    CheckSizes(model, findings);
    CheckSeams(model, findings);
    CheckFault(model, findings);
    CheckPillarsOnGrid(model, findings);
    CheckOffSeamPlane(model, findings);
    return findings;
}

namespace {

struct SuggestedThickness {
    double low = 0, high = 0;  // equal for a single thickness; 0: nothing to suggest
};

// The Stress method's suggestion as the wizard would open on this model:
// the empirical abutment extent for the depth, and no yield zone (the
// thickest suggestion) or the yield zone its load balance gives for the
// panel width (the thinnest).
SuggestedThickness StressMethodThickness(const ModelRecord& model)
{
    const AbutmentExtentValues v = LoadAbutmentExtent(model);
    if (!(v.seamThickness > 0 && v.seamDepth > 0))
        return {};
    AbutmentThicknessInputs thickness{.unitSystem = v.unitSystem,
                                      .rockModulus = v.rockModulus,
                                      .poissonsRatio = v.poissonsRatio,
                                      .seamModulus = v.seamModulus,
                                      .seamThickness = v.seamThickness,
                                      .abutmentExtent = SuggestedAbutmentExtent(v.seamDepth, v.unitSystem),
                                      .yieldZoneWidth = 0};
    const double high = LaminationThicknessFromAbutment(thickness);
    if (!(high > 0) || !std::isfinite(high))
        return {};
    const double yieldZone =
        CalculatedYieldZone({.unitSystem = v.unitSystem,
                             .rockModulus = v.rockModulus,
                             .poissonsRatio = v.poissonsRatio,
                             .seamModulus = v.seamModulus,
                             .seamThickness = v.seamThickness,
                             .seamDepth = v.seamDepth,
                             .gobWidth = v.gobWidth,
                             .coalStrength = v.coalStrength,
                             .loadShare = SuggestedLoadShare(v.seamDepth, v.gobWidth, v.abutmentAngle),
                             .trialThickness = high,
                             .stressGradient = v.stressGradient});
    thickness.yieldZoneWidth = std::clamp(yieldZone, 0.0, thickness.abutmentExtent);
    return {LaminationThicknessFromAbutment(thickness), high};
}

// The Displacement method's thickness as the calibration wizard computes
// it from its stored method, panel width and measured data. Until the
// wizard has given a thickness its panel is a placeholder, and a
// suggestion from it would flag any thickness.
SuggestedThickness DisplacementMethodThickness(const ModelRecord& model)
{
    const CalibrationValues v = LoadCalibration(model);
    if (!(model.calibLaminationThickness > 0 && v.depth > 0 && v.panelWidth > 0))
        return {};
    const double t = CalibratedLaminationThickness({.unitSystem = v.unitSystem,
                                                    .method = v.method,
                                                    .depth = v.depth,
                                                    .panelWidth = v.panelWidth,
                                                    .poissonsRatio = v.poissonsRatio,
                                                    .drawAngle = v.measuredDrawAngle});
    if (!(t > 0) || !std::isfinite(t))
        return {};
    return {t, t};
}

}  // namespace

std::vector<ModelFinding> CheckLaminationThickness(const ModelRecord& model)
{
    // A rock mass out of range is reported by its own rules; a suggestion
    // worked out from it would say nothing more.
    if (!CheckRockMassValues(model).empty())
        return {};
    const double t = model.laminationThickness;
    const bool displacement = model.laminationWizardKind == kDisplacementLaminationMethod;
    const SuggestedThickness s = displacement ? DisplacementMethodThickness(model) : StressMethodThickness(model);
    if (!(s.high > 0))
        return {};  // the wizard has nothing to suggest for this model
    if (t >= s.low / kLaminationFarOffFactor && t <= s.high * kLaminationFarOffFactor)
        return {};
    ModelFinding f = FormFinding(FindingSeverity::Warning, FindingRule::LaminationThicknessFarOff,
                                 FindingForm::RockMass, "laminationThickness");
    f.value = t;
    f.low = s.low;
    f.high = s.high;
    f.unit = UnitSymbol(Quantity::Length, model.unitSystem);
    f.other = displacement ? kDisplacementLaminationMethod : kStressLaminationMethod;
    return {f};
}

}  // namespace quarvex
