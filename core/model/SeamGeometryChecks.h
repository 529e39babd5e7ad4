#pragma once
// The checks of the seam-geometry form: the checks made when the user
// leaves an element count or the current seam number, and the checks of OK,
// with the messages they show.

#include "core/model/FieldRefusal.h"
#include "core/model/SeamGeometryValues.h"

namespace quarvex {

enum class SeamGeometryField {
    ElementWidth,
    GridColumns,
    GridRows,
    CurrentSeam,
    SeamOriginX,
    SeamOriginY,
    SeamDepth,
    SeamThickness,
};

// The smallest and largest number of elements along an axis, and the step
// of the counts (only whole tens are accepted).
inline constexpr int kMinElements = 10;
inline constexpr int kMaxElements = 2000;
inline constexpr int kElementStep = 10;

// The seams the form shows and checks: a seam count outside 1 to 4 (from a
// faulty file) must not lead outside the four seam slots.
int SeamsInUse(const SeamGeometryValues& values);

// Leaving an element count (GridColumns, GridRows; the count as its leading
// digits read, 0 for text without digits): whole tens from 10 to 2000. A
// refused count is reset to "10". The other fields have no leave check.
FieldCheck<SeamGeometryField> CheckSeamGeometryField(SeamGeometryField field, const SeamGeometryValues& values);

// Leaving the current seam field with the number it reads as: 1 to the
// seams in use. A refused number is reset to "1".
FieldCheck<SeamGeometryField> CheckCurrentSeamNumber(int seam, const SeamGeometryValues& values);

// The checks of OK: the depth of every seam in use, then the thickness of
// every seam, then the origins, then the element width, then the number of
// elements in X. Nothing is reset.
FieldCheck<SeamGeometryField> CheckSeamGeometry(const SeamGeometryValues& values);

}  // namespace quarvex
