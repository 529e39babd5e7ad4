/*
 * Checks the yield-zones command from JSON text to exit code, first in process through string
 * streams and last as a child process. Exit 0 comes with a grid and messages, even when the zoning
 * itself stopped. Exit 2 means the input was refused: nothing goes to the output stream and the
 * reason goes to the error stream.
 */
#include "cli/Commands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quarvex::cli {
namespace {

int RunYieldZonesWith(const std::string& input, std::string& out, std::string& err)
{
    std::istringstream in(input);
    std::ostringstream o, e;
    const int code = RunCli({"calc", "yield-zones"}, in, o, e);
    out = o.str();
    err = e.str();
    return code;
}

TEST(YieldZonesCommand, PeelsAPillarAndListsTheQuestion)
{
    const nlohmann::json input = {
        {"grid", {"1111111", "1AAAAA1", "1AAAAA1", "1AAAAA1", "1111111"}},
        {"materialType", {1, 1, 1, 1, 1, 4}},
        {"materialK0", {1, 1, 1, 1, 1, 1}},
        {"materialCount", 6},
        {"first", 1},
        {"last", 5},
    };
    std::string out, err;
    // Parsing throws on text that is not JSON, so a failed run has to end the test here.
    ASSERT_EQ(RunYieldZonesWith(input.dump(), out, err), 0) << err;
    const nlohmann::json result = nlohmann::json::parse(out);
    // Five codes make one core and two zones of two codes each: 1 + 2 x 2. The outer ring of the 3
    // by 5 pillar takes D along its sides and E at its corners. The 1 by 3 strip left inside
    // becomes C throughout, so no cell keeps the core code A.
    EXPECT_EQ(result["grid"], (nlohmann::json{"1111111", "1EDDDE1", "1DCCCD1", "1EDDDE1", "1111111"}));
    ASSERT_EQ(result["messages"].size(), 1u);
    EXPECT_EQ(result["messages"][0]["text"],
              "Current number of COAL models suffice for 1 core and 2 zones in the range A - E,  --Continue?");
    EXPECT_EQ(result["messages"][0]["answer"], "yes");
}

TEST(YieldZonesCommand, SetEndingBeforeItsCoreIsRefused)
{
    const nlohmann::json input = {
        {"grid", {"1A1"}}, {"materialType", {1, 1, 1}}, {"materialK0", {1, 1, 1}}, {"materialCount", 3}, {"first", 3},
        {"last", 1}};
    std::string out, err;
    EXPECT_EQ(RunYieldZonesWith(input.dump(), out, err), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("\"first\" must not be above \"last\""), std::string::npos) << err;
}

TEST(YieldZonesCommand, StoppedRunReturnsTheGridUnchanged)
{
    // One material for a range of three stops the zoning but is not refused, so the exit code
    // stays 0.
    const nlohmann::json input = {{"grid", {"1A1"}},    {"materialType", {1}}, {"materialK0", {1}},
                                  {"materialCount", 1}, {"first", 1},          {"last", 3}};
    std::string out, err;
    ASSERT_EQ(RunYieldZonesWith(input.dump(), out, err), 0);
    const nlohmann::json result = nlohmann::json::parse(out);
    EXPECT_EQ(result["grid"], (nlohmann::json{"1A1"}));
    EXPECT_EQ(result["messages"][0]["text"], " Insufficient Coal Material Models for Yield Zone Generation ");
}

TEST(YieldZonesCommand, RefusesMalformedInput)
{
    // The range 1 to 3 with one material is accepted in the test above, so it is not what gets
    // these inputs refused.
    const char* inputs[] = {
        "[]",
        R"({"grid": [], "materialCount": 1, "first": 1, "last": 3})",
        R"({"grid": ["AA", "A"], "materialCount": 1, "first": 1, "last": 3})",
        R"({"grid": ["AA", 7], "materialCount": 1, "first": 1, "last": 3})",
        R"({"grid": ["AA"], "first": 1, "last": 3})",
        R"({"grid": ["AA"], "materialCount": 1, "first": 1, "last": 3, "materialType": ["x"]})",
        (R"({"grid": ["AA"], "materialCount": 1, "first": 1, "last": 3, "materialK0": [)"
         "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}"),
    };
    for (const char* input : inputs) {
        std::string out, err;
        EXPECT_EQ(RunYieldZonesWith(input, out, err), 2) << input;
        EXPECT_TRUE(out.empty()) << input;
        EXPECT_FALSE(err.empty()) << input;
    }
}

TEST(YieldZonesCommand, BinaryReadsStdinAndWritesStdout)
{
    const std::string inputPath = ::testing::TempDir() + "yield-zones-input.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // shell opens it.
    std::ofstream(inputPath) << R"({"grid": ["111", "1A1", "111"], "materialType": [1, 1, 1], )"
                                R"("materialK0": [1, 1, 1], "materialCount": 3, "first": 1, "last": 3})";
    const std::string command = std::string(QUARVEX_CLI_BINARY) + " calc yield-zones < " + inputPath;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    // Reading to the end before pclose lets the child finish writing and exit normally.
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(nlohmann::json::parse(out)["grid"], (nlohmann::json{"111", "1C1", "111"}));
    std::remove(inputPath.c_str());
}

}  // namespace
}  // namespace quarvex::cli
