#pragma once
// The checks of the off-seam plane form: each field when the user leaves
// it, and the point total when the form ends with OK or Next Form / Finish.

#include "core/materials/WizardTexts.h"
#include "core/model/FieldRefusal.h"
#include "core/model/OffSeamPlaneValues.h"

#include <string>
#include <string_view>

namespace quarvex {

// Points along each axis: 1 to this many.
inline constexpr int kMaxOffSeamPoints = 2000;

enum class OffSeamPlaneField { OriginX, OriginY, OriginDepth, BlockSize, ZInterval, PointsX, PointsY, PointsZ };

// Leaving a field. typed is the field's text as the user left it: an
// origin of 0 must be typed as "0", so only the text tells a zero from
// text that is not a number.
FieldCheck<OffSeamPlaneField> CheckOffSeamPlaneField(OffSeamPlaneField field, const OffSeamPlaneValues& values,
                                                     std::string_view typed);

// An accepted z interval is confirmed by a question every time: its sign
// decides whether the planes go up or down from the origin. No resets the
// interval to kZIntervalReset.
std::string ZIntervalQuestion(double zInterval);
inline constexpr const char* kZIntervalQuestionCaption = kWizardCaption;
inline constexpr const char* kZIntervalReset = "1";

// OK and Next Form / Finish: the total must fit the file's integer.
FieldCheck<OffSeamPlaneField> CheckOffSeamPlane(const OffSeamPlaneValues& values);

}  // namespace quarvex
