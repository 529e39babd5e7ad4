/*
 * Turns a finding into the English sentence the user reads, and its severity, rule and form into
 * fixed identifiers. FindingMessage switches on the rule, picks the fields that rule uses and
 * leaves positions, value names, units and bounds to the helpers in the unnamed namespace. Nothing
 * here checks the model or keeps state: whoever builds the finding must fill the fields its rule
 * reads, because the helpers print whatever they are given. The switches have no default label, so
 * a compiler that warns about unhandled enumerators points to the places a new rule, form or bound
 * must be added.
 */
#include "core/model/ModelFinding.h"

#include "core/model/ModelRecord.h"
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
    // A count of 0, the default of the field, also takes the single-cell wording, so a finding
    // that never set its count still names its place.
    if (f.cells <= 1)
        return "at " + Cell(p);
    return "in " + std::to_string(f.cells) + " cells of step " + std::to_string(p.step) + ", seam " +
           std::to_string(p.seam) + ", the first at column " + std::to_string(p.column) + ", row " +
           std::to_string(p.row);
}

// Printable ASCII is shown in quotes, the rest as hex, so that a blank or control character stays
// visible: 'b' gives "'b'", a space 0x20 and a tab 0x09.
std::string CodeText(char code)
{
    // Where char is signed, a byte such as 0xE9 would be negative and widen to 0xFFFFFFE9 in the
    // format below; the cast keeps it at two digits.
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
    // Every field but the two origins ends here, so another horizontal field would need its own
    // branch above.
    return "above the ground surface";
}

std::string FaultFieldName(const std::string& field)
{
    if (field == "faultGridIndex")
        return "grid index";
    if (field == "faultStart")
        return "start";
    // The fallback, not a test for "faultEnd": a further fault field would also be called "end".
    return "end";
}

// A value with its unit: "-5 psi/ft", "0.7".
std::string ValueText(double value, const std::string& unit)
{
    // Six significant digits keep 0.09375 as it is, while 20700000000 becomes 2.07e+10.
    const std::string number = FormatNumber("%.6g", value);
    return unit.empty() ? number : number + " " + unit;
}

// What a value out of range is, by its field.
std::string ValueName(const FindingPlace& p)
{
    // Used by the per-seam fields only; for a plain field the number is 0 and this text goes
    // unused.
    const std::string seam = std::to_string(p.number);
    if (p.field == "rockModulus")
        return "The elastic modulus of the rock mass";
    if (p.field == "rockPoissonsRatio")
        return "The Poisson's ratio of the rock mass";
    if (p.field == "verticalStressGradient")
        return "The vertical stress gradient";
    if (p.field == "laminationThickness")
        return "The lamination thickness";
    if (p.field == "elementWidth")
        return "The element width";
    if (p.field == "seamThickness")
        return "The thickness of seam " + seam;
    if (p.field == "seamDepth")
        return "The overburden depth of seam " + seam;
    if (p.field == "overRelaxationFactor")
        return "The over-relaxation factor";
    if (p.field == "convergenceLevel")
        return "The displacement convergence level";
    if (p.field == "maxIterations")
        return "The maximum number of iterations";
    if (p.field == "initialStepNumber")
        return "The initial step number";
    // A field without wording of its own appears under its record name, so a newly checked field
    // still gives a full sentence.
    return "The value of " + p.field;
}

// The lamination wizard's suggestion the thickness is judged by: the
// Stress method (abutment extent) gives a range, the Displacement method
// (calibration) one thickness.
std::string LaminationSuggestion(const ModelFinding& f)
{
    const auto number = [&](double v) { return FormatNumber("%.4g", v); };
    // The separating space belongs to the unit text, so a plain number gets no stray blank before
    // the comma.
    const std::string unit = f.unit.empty() ? "" : " " + f.unit;
    // For this rule f.other carries the lamination method, not a seam or set number. With the
    // Displacement method only f.high is read and f.low is ignored.
    if (f.other == kDisplacementLaminationMethod)
        return number(f.high) + unit +
               ", the thickness the Displacement method of the lamination thickness wizard suggests for this depth, "
               "panel width and calibration method";
    // Without a yield zone to thin it the wizard suggests one thickness.
    const std::string suggested = f.low == f.high ? number(f.high) + unit + ", the thickness"
                                                  : number(f.low) + " to " + number(f.high) + unit + ", the range";
    // With low 400, high 600 and unit "ft" the result begins "400 to 600 ft, the range the Stress
    // method"; with both at 600 it begins "600 ft, the thickness the Stress method".
    return suggested + " the Stress method of the lamination thickness wizard suggests for this depth and panel width";
}

// Words the range so that it reads on after "needs a value". Whether an end is included shows only
// in the wording: FromToBelow with 1 and 2 gives "from 1 to less than 2". Above ignores f.high,
// which may then stay unset.
std::string BoundsText(const ModelFinding& f)
{
    const std::string low = FormatNumber("%g", f.low);
    const std::string high = FormatNumber("%g", f.high);
    switch (f.bounds) {
    case ValueBounds::Above: return "above " + low;
    case ValueBounds::FromToBelow: return "from " + low + " to less than " + high;
    case ValueBounds::AboveAndBelow: return "above " + low + " and below " + high;
    case ValueBounds::FromTo: return "from " + low + " to " + high;
    }
    return {};
}

}  // namespace

// Builds the sentence from the fields the rule calls for; a rule outside the enumerators gives an
// empty string.
std::string FindingMessage(const ModelFinding& f)
{
    const FindingPlace& p = f.place;
    const std::string n = std::to_string(p.number);
    const std::string other = std::to_string(f.other);
    switch (f.rule) {
    case FindingRule::UnknownGridCode:
        return "Code " + CodeText(f.code) + " is neither '1' nor a defined material, " + Cells(f);
    case FindingRule::UndefinedMaterial: return "Material " + n + " is counted in the model but not defined";
    // The material count travels in f.value, a double. The cast to an integer makes it print as
    // "12"; std::to_string of the double would give "12.000000".
    case FindingRule::SetPastMaterialCount:
        return "Material set " + n + " runs to material " + other + ", past the " +
               std::to_string(static_cast<long long>(f.value)) + " materials of the model";
    case FindingRule::SetsOverlap: return "Material set " + n + " shares materials with set " + other;
    case FindingRule::GobRecordMismatch:
        return "Gob record " + n + " does not match a gob material (expected gob material " + other + ")";
    // The place names the later step, the one where coal is back, and the gob step is derived from
    // it: p.step 3 reads "Gob in step 2 is coal again in step 3".
    case FindingRule::GobTurnsCoal:
        return "Gob in step " + std::to_string(p.step - 1) + " is coal again in step " + std::to_string(p.step) + ", " +
               Cells(f);
    // Column and row are written out here instead of through Cells, because the statement covers
    // all seams and so has no single seam to name.
    case FindingRule::StiffnessPillarNotCoal:
        return "Local mine stiffness pillar " + n + " (column " + std::to_string(p.column) + ", row " +
               std::to_string(p.row) + ") is not coal in any seam of the last step";
    case FindingRule::StiffnessPillarOffGrid: return "Local mine stiffness pillar " + n + " lies outside the grid";
    // The lower limit 1 is fixed in the sentence; only the upper one comes from the finding, in
    // f.high.
    case FindingRule::FaultOutsideGrid:
        return "The fault's " + FaultFieldName(p.field) + " " + std::to_string(static_cast<long long>(f.value)) +
               " lies outside 1 to " + std::to_string(static_cast<long long>(f.high));
    case FindingRule::OffSeamPlaneOutside: return "The off-seam plane reaches " + OffSeamAxis(p.field);
    // p.number is the seam found too shallow, f.other the one that the numbering puts above it.
    // Swapping them would reverse the statement.
    case FindingRule::SeamDepthOrder:
        return "Seam " + n + " lies shallower than seam " + other + " above it in the numbering";
    case FindingRule::SeamsOverlap: return "Seam " + n + " overlaps seam " + other + " by its thickness";
    case FindingRule::LaminationThicknessFarOff:
        return "The lamination thickness " + ValueText(f.value, f.unit) + " lies far from " + LaminationSuggestion(f);
    case FindingRule::StepGridsUnreadable:
        return "The code grids of step " + std::to_string(p.step) + " could not be read whole";
    // Joins three helpers: field seamThickness, number 2, value -1, unit "ft" and bounds Above
    // with low 0 give "The thickness of seam 2 is -1 ft: the solver needs a value above 0".
    case FindingRule::ValueOutOfRange:
        return ValueName(p) + " is " + ValueText(f.value, f.unit) + ": the solver needs a value " + BoundsText(f);
    // The refusal arrives as finished wording and is only prefixed with the material number.
    case FindingRule::MaterialParameterOutOfRange: return "Material " + n + ": " + f.refusal;
    }
    return {};
}

const char* SeverityName(FindingSeverity severity) { return severity == FindingSeverity::Error ? "error" : "warning"; }

// These strings are output for other programs to match on, so they must stay as they are even if
// an enumerator is renamed.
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
    case FindingRule::ValueOutOfRange: return "value-out-of-range";
    case FindingRule::MaterialParameterOutOfRange: return "material-parameter-out-of-range";
    }
    return "";
}

const char* FormName(FindingForm form)
{
    switch (form) {
    // None shares the empty string with the fallback at the end, so a reader can take empty as "no
    // form to open".
    case FindingForm::None: return "";
    case FindingForm::SeamGeometry: return "seam-geometry";
    case FindingForm::RockMass: return "rock-mass";
    case FindingForm::MaterialEditor: return "material-editor";
    case FindingForm::MaterialWizard: return "material-wizard";
    case FindingForm::ProgramControls: return "program-controls";
    case FindingForm::OffSeamPlane: return "off-seam-plane";
    case FindingForm::FaultPlane: return "fault-plane";
    case FindingForm::LocalMineStiffness: return "local-mine-stiffness";
    case FindingForm::GridEditor: return "grid-editor";
    }
    return "";
}

}  // namespace quarvex
