#pragma once
// What the model check reports: one finding per fault it sees, each with a
// severity, the rule that found it, and where the user mends it - a field of
// a form, or a cell of a step grid. The words are built at the edge from
// the finding (FindingMessage), so the batch tool and the window say the
// same thing.

#include <cstdint>
#include <string>

namespace quarvex {

// Error: the solver cannot run the model. Warning: it runs, but the model
// very likely is not what its author meant.
enum class FindingSeverity { Error, Warning };

enum class FindingRule {
    UnknownGridCode,              // a grid code that is neither '1' nor a defined material
    UndefinedMaterial,            // a material slot up to materialCount without a type
    SetPastMaterialCount,         // a wizard set that runs past materialCount
    SetsOverlap,                  // two wizard sets share materials
    GobRecordMismatch,            // a gob record whose number does not name a gob material
    GobTurnsCoal,                 // gob in one step, coal again in the next
    StiffnessPillarNotCoal,       // a local-mine-stiffness pillar whose element is not coal at the end
    StiffnessPillarOffGrid,       // a local-mine-stiffness pillar outside the grid
    FaultOutsideGrid,             // the fault line leaves the grid
    OffSeamPlaneOutside,          // the off-seam plane lies outside the model
    SeamDepthOrder,               // seams not numbered downwards
    SeamsOverlap,                 // two seams overlap by their thickness
    LaminationThicknessFarOff,    // far outside the lamination wizard's range
    StepGridsUnreadable,          // the code grids of a step could not be read whole
    ValueOutOfRange,              // a rock-mass, geometry or control value the solver needs in bounds
    MaterialParameterOutOfRange,  // a material parameter outside the valid range of its type
};

// The forms a finding can lead to.
enum class FindingForm {
    None,
    SeamGeometry,
    RockMass,
    MaterialEditor,
    MaterialWizard,
    ProgramControls,
    OffSeamPlane,
    FaultPlane,
    LocalMineStiffness,
    GridEditor,
};

// Where the fault is mended. For a form: the model field (by its record
// name) and, for per-seam, per-material, per-set and per-pillar fields, the
// number of the seam, material, set or pillar (0 for a plain field). For a
// grid: the step, seam, column and row of the first cell found. For a
// material parameter also its slot k0..k4 (-1 for any other place).
struct FindingPlace {
    FindingForm form = FindingForm::None;
    std::string field;
    int number = 0;
    int step = 0, seam = 0, column = 0, row = 0;
    int slot = -1;

    friend bool operator==(const FindingPlace&, const FindingPlace&) = default;
};

// The range a value out of range misses, as its message words it.
enum class ValueBounds {
    Above,          // above low
    FromToBelow,    // from low to less than high
    AboveAndBelow,  // above low and below high
    FromTo,         // from low to high
};

struct ModelFinding {
    FindingSeverity severity = FindingSeverity::Error;
    FindingRule rule = FindingRule::UnknownGridCode;
    FindingPlace place;
    // What the message names beyond the place: a second number (the other
    // set or seam, the material a gob record should name, the lamination
    // method the model uses), the code character, how many cells share the
    // fault, a value out of range or the lamination thickness with the
    // wizard's range, and the unit of these values ("ft", "MPa"; empty for
    // a plain number).
    int other = 0;
    char code = 0;
    std::int64_t cells = 0;
    double value = 0, low = 0, high = 0;
    ValueBounds bounds = ValueBounds::Above;
    std::string unit;
    // A material parameter's refusal in the material editor's own words.
    std::string refusal;
};

// The sentence the user reads for a finding.
std::string FindingMessage(const ModelFinding& finding);

// Stable names for the batch tool's JSON ("error", "unknown-grid-code",
// "seam-geometry", ...).
const char* SeverityName(FindingSeverity severity);
const char* RuleName(FindingRule rule);
const char* FormName(FindingForm form);

}  // namespace quarvex
