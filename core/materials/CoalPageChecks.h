#pragma once
// Checks and questions both coal pages apply to what "Define Set" reads
// before a set is placed, and the field the form returns the focus to.

#include "core/materials/SetDefinition.h"
#include "core/materials/UnwritableValue.h"

namespace quarvex {

inline constexpr const char* kNegativePlasticModulus = "Plastic Modulus should be Greater or Equal to 0    ";
inline constexpr const char* kNegativeCoalStrength = "Coal Strength should be Greater or Equal to 0    ";

enum class CoalPageField {
    None,
    CoalModulus,
    PlasticModulus,
    CoalStrength,
    Thickness,
    PillarWidth,
    PillarLength,
    ResidualStrainFactor,
    ParamA,
    ParamB,
    StrengthDrop,
    NumberOfSets,
    ZonesPerSet,
    SeamNumber,
    CurrentSet,
};

using CoalPageValue = TypedValue<CoalPageField>;

struct CoalSetResult {
    SetOutcome outcome = SetOutcome::Refused;
    CoalPageField focus = CoalPageField::None;  // the field to return to after a refusal
};

// Extraction thickness and element width must be positive, and so must the
// coal modulus (every zone material's peak strain is divided by it). The
// first failure is reported; returns false then.
bool CheckSetGeometry(Prompt& prompt, double thickness, double elementWidth, double coalModulus, CoalPageField& focus);

// The first of the page's values the input file cannot hold is refused: its
// message is shown and focus names its field; returns false then.
bool CheckValuesFitFile(Prompt& prompt, std::span<const CoalPageValue> values, int unitSystem, CoalPageField& focus);

// The question both pages ask before generating a set; true on Yes.
bool AgreesToMarkBieniawski(Prompt& prompt);

}  // namespace quarvex
