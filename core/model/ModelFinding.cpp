#include "core/model/ModelFinding.h"

#include "core/model/NumberText.h"

#include <cstdio>
#include <string>

namespace quarvex {

namespace {

std::string Cell(const FindingPlace& p)
{
    return "step " + std::to_string(p.step) + ", seam " + std::to_string(p.seam) + ", column " +
           std::to_string(p.column) + ", row " + std::to_string(p.row);
}

// "at step 2, seam 1, column 5, row 7" or, for more than one cell,
// "in 12 cells of step 2, seam 1, the first at column 5, row 7".
std::string Cells(const ModelFinding& f)
{
    const FindingPlace& p = f.place;
    if (f.cells <= 1)
        return "at " + Cell(p);
    return "in " + std::to_string(f.cells) + " cells of step " + std::to_string(p.step) + ", seam " +
           std::to_string(p.seam) + ", the first at column " + std::to_string(p.column) + ", row " +
           std::to_string(p.row);
}

std::string CodeText(char code)
{
    const auto c = static_cast<unsigned char>(code);
    if (c > ' ' && c < 0x7f)
        return std::string("'") + code + "'";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

std::string OffSeamAxis(const std::string& field)
{
    if (field == "offSeamOriginX")
        return "along X beyond the seam grids";
    if (field == "offSeamOriginY")
        return "along Y beyond the seam grids";
    return "above the ground surface";
}

std::string FaultFieldName(const std::string& field)
{
    if (field == "faultGridIndex")
        return "grid index";
    if (field == "faultStart")
        return "start";
    return "end";
}

}  // namespace

std::string FindingMessage(const ModelFinding& f)
{
    const FindingPlace& p = f.place;
    const std::string n = std::to_string(p.number);
    const std::string other = std::to_string(f.other);
    switch (f.rule) {
    case FindingRule::UnknownGridCode:
        return "Code " + CodeText(f.code) + " is neither '1' nor a defined material, " + Cells(f);
    case FindingRule::UndefinedMaterial: return "Material " + n + " is counted in the model but not defined";
    case FindingRule::SetPastMaterialCount:
        return "Material set " + n + " runs to material " + other + ", past the " +
               std::to_string(static_cast<long long>(f.value)) + " materials of the model";
    case FindingRule::SetsOverlap: return "Material set " + n + " shares materials with set " + other;
    case FindingRule::GobRecordMismatch:
        return "Gob record " + n + " does not match a gob material (expected gob material " + other + ")";
    case FindingRule::GobTurnsCoal:
        return "Gob in step " + std::to_string(p.step - 1) + " is coal again in step " + std::to_string(p.step) + ", " +
               Cells(f);
    case FindingRule::StiffnessPillarNotCoal:
        return "Local mine stiffness pillar " + n + " (column " + std::to_string(p.column) + ", row " +
               std::to_string(p.row) + ") is not coal in any seam of the last step";
    case FindingRule::StiffnessPillarOffGrid: return "Local mine stiffness pillar " + n + " lies outside the grid";
    case FindingRule::FaultOutsideGrid:
        return "The fault's " + FaultFieldName(p.field) + " " + std::to_string(static_cast<long long>(f.value)) +
               " lies outside 1 to " + std::to_string(static_cast<long long>(f.high));
    case FindingRule::OffSeamPlaneOutside: return "The off-seam plane reaches " + OffSeamAxis(p.field);
    case FindingRule::SeamDepthOrder:
        return "Seam " + n + " lies shallower than seam " + other + " above it in the numbering";
    case FindingRule::SeamsOverlap: return "Seam " + n + " overlaps seam " + other + " by its thickness";
    case FindingRule::LaminationThicknessFarOff: {
        // Without a yield zone to thin it the wizard suggests one thickness.
        const std::string suggested =
            f.low == f.high ? "the thickness " + FormatNumber("%.4g", f.high)
                            : "the range " + FormatNumber("%.4g", f.low) + " to " + FormatNumber("%.4g", f.high);
        return "The lamination thickness " + FormatNumber("%.4g", f.value) + " lies far from " + suggested +
               " the lamination thickness wizard suggests for this depth and panel width";
    }
    case FindingRule::StepGridsUnreadable:
        return "The code grids of step " + std::to_string(p.step) + " could not be read whole";
    }
    return {};
}

const char* SeverityName(FindingSeverity severity) { return severity == FindingSeverity::Error ? "error" : "warning"; }

const char* RuleName(FindingRule rule)
{
    switch (rule) {
    case FindingRule::UnknownGridCode: return "unknown-grid-code";
    case FindingRule::UndefinedMaterial: return "undefined-material";
    case FindingRule::SetPastMaterialCount: return "set-past-material-count";
    case FindingRule::SetsOverlap: return "sets-overlap";
    case FindingRule::GobRecordMismatch: return "gob-record-mismatch";
    case FindingRule::GobTurnsCoal: return "gob-turns-coal";
    case FindingRule::StiffnessPillarNotCoal: return "stiffness-pillar-not-coal";
    case FindingRule::StiffnessPillarOffGrid: return "stiffness-pillar-off-grid";
    case FindingRule::FaultOutsideGrid: return "fault-outside-grid";
    case FindingRule::OffSeamPlaneOutside: return "off-seam-plane-outside";
    case FindingRule::SeamDepthOrder: return "seam-depth-order";
    case FindingRule::SeamsOverlap: return "seams-overlap";
    case FindingRule::LaminationThicknessFarOff: return "lamination-thickness-far-off";
    case FindingRule::StepGridsUnreadable: return "step-grids-unreadable";
    }
    return "";
}

const char* FormName(FindingForm form)
{
    switch (form) {
    case FindingForm::None: return "";
    case FindingForm::SeamGeometry: return "seam-geometry";
    case FindingForm::RockMass: return "rock-mass";
    case FindingForm::MaterialEditor: return "material-editor";
    case FindingForm::MaterialWizard: return "material-wizard";
    case FindingForm::OffSeamPlane: return "off-seam-plane";
    case FindingForm::FaultPlane: return "fault-plane";
    case FindingForm::LocalMineStiffness: return "local-mine-stiffness";
    case FindingForm::GridEditor: return "grid-editor";
    }
    return "";
}

}  // namespace quarvex
