#pragma once
// The fields of the calibration wizard and the checks made when the user
// leaves one of its input fields.

#include <optional>

namespace quarvex {

enum class CalibrationField {
    Depth,
    StressGradient,
    PoissonsRatio,
    OverburdenStress,
    PanelWidth,
    PanelLength,
    HardRockPercent,
    SubsidenceFactor,
    LaminationThickness,
    InitialGobModulus,
    GobStressLimit,
    GobHeightFactor,
    FinalGobModulus,
    SubsidexOffset,
    OffsetPercent,
    VelnarOffset,
    MeasuredSubsidenceFactor,
    MeasuredDrawAngle,
};
inline constexpr int kCalibrationFieldCount = 18;

struct CalibrationFieldRefusal {
    const char* message;
    double resetValue;
};

// The refusal of a value the field does not accept; empty when it is
// accepted or the field has no check.
std::optional<CalibrationFieldRefusal> CheckCalibrationField(CalibrationField field, double value);

}  // namespace quarvex
