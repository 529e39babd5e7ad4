#pragma once
// The checks the gob page makes when the user leaves its width, load, seam
// and gob number fields, and the rules for the number of gob materials to
// be defined, which may raise the number of materials the model allows.

#include "core/materials/CoalPageFields.h"
#include "core/materials/GobPage.h"
#include "core/materials/UnwritableValue.h"

#include <optional>
#include <vector>

namespace quarvex {

inline constexpr const char* kGobRangeCaption = "Gob Wizard: Range Error";

// The page's fields: the real-valued ones (for the refusal of a value the
// input file cannot hold) and the seam and gob numbers.
enum class GobPageField {
    RockModulus,
    RockPoissonsRatio,
    LaminationThickness,
    StressGradient,
    SeamThickness,
    SeamDepth,
    CoalModulus,
    PlasticModulus,
    CoalStrength,
    GobWidth,
    LoadOnGob,
    InitialModulus,
    UpperLimitStress,
    HeightFactor,
    FinalModulus,
    SeamNumber,
    GobNumber,
};

// value 0 stands for text that is not a number as well.
FieldCheck<GobPageField> CheckGobWidth(double value);
// The load on the gob is a percentage of the overburden stress: above 0 and
// at most 100.
FieldCheck<GobPageField> CheckLoadOnGob(double value);

// The seam and gob number fields; the refused field shows 1 afterwards.
FieldCheck<GobPageField> CheckGobSeamNumber(int value, int seamCount);
FieldCheck<GobPageField> CheckGobNumber(int value, int largestGob);

// What typing a number of gob materials to define did.
enum class GobCountChange {
    Refused,     // beyond 52 materials with the coal: nothing changed
    Accepted,    // largestGob is now the typed number
    Raised,      // as Accepted, and the number of materials allowed was raised
    Declined,    // the user kept the number of materials allowed: the field goes back to 1
    NotChanged,  // the user declined the raise itself: nothing changed
};

// The typed number n becomes the largest gob number when the coal
// materials and n gob materials fit into the materials allowed; otherwise
// the user is asked to raise the number allowed to take them.
GobCountChange ChangeGobMaterialsToDefine(Prompt& prompt, GobPage& page, int typed);

// What the page's fields show when Calculate is pressed (field texts read
// with the leading-number parse).
struct GobFieldValues {
    double rockModulus = 0;
    double rockPoissonsRatio = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;
    double seamDepth = 0;  // of the current seam
    double seamThickness = 0;
    double coalModulus = 0;
    double coalPlasticModulus = 0;
    double coalStrength = 0;
    double gobWidth = 0;   // exactly 1 means no width was entered
    double loadOnGob = 0;  // percent of the overburden stress
    double gobInitialModulus = 0;
    double gobUpperLimitStress = 0;
    double gobHeightFactor = 0;
    int laminationWizardKind = 0;  // the method radio checked on the page: 0 "Stress", 1 "Displacement"
};

using GobPageValue = TypedValue<GobPageField>;

// What Calculate reads, and what Define Set keeps in the gob record, with
// the page's labels in the unit system.
std::vector<GobPageValue> TypedValuesOf(const GobFieldValues& fields, int unitSystem);
std::vector<GobPageValue> TypedValuesOf(const GobRecord& record, int unitSystem);

}  // namespace quarvex
