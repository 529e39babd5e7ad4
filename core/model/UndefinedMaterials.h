#pragma once
// Materials the model counts but has not defined. The input file holds one
// line per counted material, and the solver (like the reader) refuses a type
// outside 1 to 6, so a file with such a line cannot be run or reopened
// cleanly; the save commands warn before writing one.

#include "core/model/ModelRecord.h"

#include <vector>

namespace quarvex {

// Numbers (1-based) of the materials 1..materialCount whose type is not 1 to 6.
std::vector<int> UndefinedMaterials(const ModelRecord& model);

}  // namespace quarvex
