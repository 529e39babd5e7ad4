#pragma once
// Pieces the batch commands share: reading the JSON object a calculator
// command takes on stdin, and listing the messages a run raised.

#include "cli/Commands.h"
#include "core/prompt/ScriptedPrompt.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

namespace quarvex::cli {

// The largest input a command takes on stdin: ample for a grid of 2000 x
// 2000 codes, yet bounded whatever is piped in.
inline constexpr std::size_t kMaxJsonInputBytes = std::size_t{64} << 20;

// Parses stdin as one JSON object; prints an error and returns empty when
// it is too large, not JSON (saying where the parse failed) or not an object.
std::optional<nlohmann::json> ReadJsonObject(CommandIo& io);

// Every message and question in order: {"text", "caption", "kind", "answer"}.
nlohmann::json MessagesJson(const ScriptedPrompt& prompt);

// How many questions were answered by --answer (a run that succeeds after
// answering Yes has passed over what the questions were about).
int QuestionsAnswered(const ScriptedPrompt& prompt);

// Prints the object on stdout, one line, and returns exitCode. A result
// holding a number that is not finite (which JSON cannot carry) is printed
// as {"error": ...} naming the first such value, and returns 1.
int PrintJson(CommandIo& io, const nlohmann::json& object, int exitCode = 0);

// The field of the input object, or nullptr when it is missing. Every field
// a command reads is looked up here.
const nlohmann::json* FindField(CommandIo& io, const nlohmann::json& input, const char* name);

// A required number field of the input object; prints an error and returns
// empty when it is missing or not a number.
std::optional<double> NumberField(CommandIo& io, const nlohmann::json& input, const char* name);

}  // namespace quarvex::cli
