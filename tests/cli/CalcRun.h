#pragma once
// Runs one "quarvex-cli calc <calculator>" in-process on a JSON input and
// keeps what it printed: the exit code, the JSON result (null when nothing
// was printed) and the error stream.

#include "cli/Commands.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace quarvex::cli {

struct CalcRun {
    int code;
    nlohmann::json output;
    std::string err;
};

inline CalcRun RunCalc(const char* calculator, const nlohmann::json& input)
{
    std::istringstream in(input.dump());
    std::ostringstream out, err;
    const int code = RunCli({"calc", calculator}, in, out, err);
    const std::string text = out.str();
    return {code, text.empty() ? nlohmann::json() : nlohmann::json::parse(text), err.str()};
}

}  // namespace quarvex::cli
