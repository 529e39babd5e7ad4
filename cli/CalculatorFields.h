#pragma once
// Reading the input object of the calculator commands: the numbers they
// compute with, codes from a small range (unit system, method) and yes/no
// flags. Each reader prints an error for a missing or unfit field.

#include "cli/Commands.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <utility>

namespace quarvex::cli {

// Every named number into its place; false when any is missing (each one
// missing is reported).
bool ReadNumberFields(CommandIo& io, const nlohmann::json& input,
                      std::initializer_list<std::pair<const char*, double*>> fields);

// A required whole number from first to last.
std::optional<int> ChoiceField(CommandIo& io, const nlohmann::json& input, const char* name, int first, int last);

// A required flag: true/false, or a number (non-zero is true).
std::optional<bool> FlagField(CommandIo& io, const nlohmann::json& input, const char* name);

}  // namespace quarvex::cli
