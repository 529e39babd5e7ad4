#pragma once
// The fields of the calibration wizard and the checks made when the user
// leaves one of its input fields.

#include "core/model/FieldRefusal.h"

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
    MeasuredDrawAngle,  // the last: the count follows from it
};
inline constexpr int kCalibrationFieldCount = static_cast<int>(CalibrationField::MeasuredDrawAngle) + 1;

// The refusal of a value the field does not accept; empty when it is
// accepted or the field has no check. The reset text is the number the
// field goes back to.
FieldCheck<CalibrationField> CheckCalibrationField(CalibrationField field, double value);

}  // namespace quarvex
