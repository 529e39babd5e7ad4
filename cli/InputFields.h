#pragma once
// Checked fields of a calculator command's input object, beyond the plain
// number of NumberField: finite reals, whole numbers in a range, and
// optional flags. Each prints its error and returns empty on a bad value.

#include "cli/Commands.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace quarvex::cli {

std::optional<double> FiniteField(CommandIo& io, const nlohmann::json& input, const char* name);

// A whole number from low to high; when fallback is given the field may be missing.
std::optional<int> IntegerField(CommandIo& io, const nlohmann::json& input, const char* name, int low, int high,
                                std::optional<int> fallback = std::nullopt);

// A true/false field that may be missing (then false).
std::optional<bool> FlagField(CommandIo& io, const nlohmann::json& input, const char* name);

}  // namespace quarvex::cli
