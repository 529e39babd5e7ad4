#pragma once
// The values the off-seam plane form works on, and how they travel between
// the form and the model: loaded when the form opens, stored back when it
// ends with OK or Next Form / Finish.

#include "core/model/ModelRecord.h"

#include <cstdint>

namespace quarvex {

struct OffSeamPlaneValues {
    uint8_t offSeamOutputStress = 0;
    uint8_t offSeamOutputDisplacement = 0;
    double offSeamOriginX = 0;
    double offSeamOriginY = 0;
    double offSeamOriginDepth = 0;
    double offSeamBlockSize = 1.0;
    double offSeamZInterval = 1.0;
    int offSeamPointsX = 1;
    int offSeamPointsY = 1;
    int offSeamPointsZ = 1;
    int offSeamPointsTotal = 1;

    // Read only: the units of the labels and the optional forms that follow.
    int unitSystem = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

    friend bool operator==(const OffSeamPlaneValues&, const OffSeamPlaneValues&) = default;
};

OffSeamPlaneValues LoadOffSeamPlane(const ModelRecord& model);

// Stores the plane; the unit system and the option flags are not the
// form's to change.
void StoreOffSeamPlane(const OffSeamPlaneValues& values, ModelRecord& model);

// The number of points the three counts describe, in 64 bits: three counts
// of up to 2000 overflow an int.
std::int64_t OffSeamPointProduct(const OffSeamPlaneValues& values);

}  // namespace quarvex
