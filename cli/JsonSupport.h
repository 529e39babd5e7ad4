#pragma once
// Pieces the batch commands share: reading the JSON object a calculator
// command takes on stdin, and listing the messages a run raised.

#include "cli/Commands.h"
#include "core/prompt/ScriptedPrompt.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace quarvex::cli {

// Parses stdin as one JSON object; prints an error and returns empty when
// it is not one.
std::optional<nlohmann::json> ReadJsonObject(CommandIo& io);

// Every message and question in order: {"text", "caption", "kind", "answer"}.
nlohmann::json MessagesJson(const ScriptedPrompt& prompt);

// Prints the object on stdout, one line, and returns exitCode.
int PrintJson(CommandIo& io, const nlohmann::json& object, int exitCode = 0);

// A required number field of the input object; prints an error and returns
// empty when it is missing or not a number.
std::optional<double> NumberField(CommandIo& io, const nlohmann::json& input, const char* name);

}  // namespace quarvex::cli
