#pragma once
// The model record as JSON: every field under its own name, in model units.
// Per-seam arrays hold seams 1 to 4; the set and gob records are objects.

#include "core/model/ModelRecord.h"

#include <nlohmann/json.hpp>

namespace quarvex::cli {

nlohmann::json ModelToJson(const ModelRecord& model);

}  // namespace quarvex::cli
