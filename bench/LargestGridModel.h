#pragma once
// The largest model the grid editor takes: 4 seams of 2000 x 2000 codes in
// one step, all 52 materials coal (so that every letter may be typed), and
// set 1 of core 'A' with 12 zones up to 'Y'. Its step files live in folder.

#include "core/model/ModelRecord.h"

#include <string>

namespace quarvex::bench {

inline constexpr int kLargestGridSize = 2000;

inline ModelRecord LargestGridModel(const std::string& folder)
{
    ModelRecord model;
    model.stepFolder = folder;
    model.projectTitle = "BENCH";
    model.seamCount = 4;
    model.stepCount = 1;
    model.gridColumns = kLargestGridSize;
    model.gridRows = kLargestGridSize;
    model.materialCount = kMaxMaterials;
    for (std::size_t i = 0; i < kMaxMaterials; ++i) {
        model.materialType[i] = 1;
        model.materialParam[i][0] = 1.0;
    }
    model.materialSetCount = 1;
    model.materialSetFirst[0] = 1;
    model.materialSetLast[0] = 25;
    return model;
}

}  // namespace quarvex::bench
