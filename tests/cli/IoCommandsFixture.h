#pragma once
// The input-file commands run in-process, with the private step folders
// made in a folder of the test's own (scratch), so that a test can see
// them go.

#include "cli/Commands.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace quarvex::cli::testing {

inline std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class IoCommandsTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> args)
    {
        std::istringstream in;
        std::ostringstream o, e;
        const int code = RunCli(args, in, o, e);
        err = e.str();
        output = o.str().empty() ? nlohmann::json() : nlohmann::json::parse(o.str());
        return code;
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : output["messages"])
            texts.push_back(m["text"]);
        return texts;
    }

    quarvex::testing::TempFolder scratch, work;
    quarvex::testing::TmpdirScope tmpdir{scratch.path()};
    nlohmann::json output;
    std::string err;
};

}  // namespace quarvex::cli::testing
