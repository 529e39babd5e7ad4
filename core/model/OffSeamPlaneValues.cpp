/*
 * Copies the off-seam plane between the model and the form's own set of values, so that edits
 * reach the model only when they are stored, and multiplies the three point counts for the total
 * check.
 */
#include "core/model/OffSeamPlaneValues.h"

namespace quarvex {

OffSeamPlaneValues LoadOffSeamPlane(const ModelRecord& model)
{
    // Every member is overwritten below, so the struct's defaults never show through; a member
    // added without a line here would show its default instead of the model's value.
    OffSeamPlaneValues v;
    v.offSeamOutputStress = model.offSeamOutputStress;
    v.offSeamOutputDisplacement = model.offSeamOutputDisplacement;
    v.offSeamOriginX = model.offSeamOriginX;
    v.offSeamOriginY = model.offSeamOriginY;
    v.offSeamOriginDepth = model.offSeamOriginDepth;
    v.offSeamBlockSize = model.offSeamBlockSize;
    v.offSeamZInterval = model.offSeamZInterval;
    v.offSeamPointsX = model.offSeamPointsX;
    v.offSeamPointsY = model.offSeamPointsY;
    v.offSeamPointsZ = model.offSeamPointsZ;
    v.offSeamPointsTotal = model.offSeamPointsTotal;
    v.unitSystem = model.unitSystem;
    v.faultEnabled = model.faultEnabled;
    v.lmsEnabled = model.lmsEnabled;
    return v;
}

void StoreOffSeamPlane(const OffSeamPlaneValues& v, ModelRecord& model)
{
    model.offSeamOutputStress = v.offSeamOutputStress;
    model.offSeamOutputDisplacement = v.offSeamOutputDisplacement;
    model.offSeamOriginX = v.offSeamOriginX;
    model.offSeamOriginY = v.offSeamOriginY;
    model.offSeamOriginDepth = v.offSeamOriginDepth;
    model.offSeamBlockSize = v.offSeamBlockSize;
    model.offSeamZInterval = v.offSeamZInterval;
    model.offSeamPointsX = v.offSeamPointsX;
    model.offSeamPointsY = v.offSeamPointsY;
    model.offSeamPointsZ = v.offSeamPointsZ;
    // The total is copied as given, not worked out from the counts, so a caller that changes a
    // count must update the total before storing.
    model.offSeamPointsTotal = v.offSeamPointsTotal;
}

std::int64_t OffSeamPointProduct(const OffSeamPlaneValues& v)
{
    // The first factor is widened before multiplying, which makes both products 64-bit; 2000 *
    // 2000 * 2000 = 8000000000 would not fit an int.
    return std::int64_t{v.offSeamPointsX} * v.offSeamPointsY * v.offSeamPointsZ;
}

}  // namespace quarvex
