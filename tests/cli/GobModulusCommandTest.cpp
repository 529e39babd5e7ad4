/*
 * Drives "calc gob-modulus" in-process with JSON input and checks how it solves a typical panel
 * and how it refuses others. Each test alters a copy of one valid panel and reads back the exit
 * code, the parsed output and the error text. Bad input exits with 2 and explains itself on the
 * error stream, while a panel the model turns down exits with 1 and reports a negative "code" with
 * a message in the JSON. The successful run also writes a log into a folder named by the input,
 * for which the test uses a temporary one.
 */
#include "cli/Commands.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace quarvex::cli {
namespace {

// In unit system 1 the lengths are in feet and the stresses in psi. "folder" is optional and left
// out; the typical-panel test supplies it.
nlohmann::json TypicalPanel()
{
    return {
        {"unitSystem", 1},       {"rockModulus", 3e6},       {"poissonsRatio", 0.25},       {"laminationThickness", 50},
        {"stressGradient", 1.1}, {"seamDepth", 1000},        {"seamThickness", 7},          {"overburdenStress", 1100},
        {"coalStrength", 900},   {"coalModulus", 300000},    {"coalPlasticModulus", 0},     {"gobWidth", 800},
        {"goalGobStress", 330},  {"gobInitialModulus", 100}, {"gobUpperLimitStress", 4000}, {"gobHeightFactor", 1}};
}

// Both out parameters are overwritten on each call, so a test can reuse them for several runs.
// Output is null when the command printed nothing, which is how a refusal of the input is told
// from a result that reports an error.
int RunGobModulusWith(const nlohmann::json& input, nlohmann::json& output, std::string& err)
{
    std::istringstream in(input.dump());
    std::ostringstream out, e;
    const int code = RunCli({"calc", "gob-modulus"}, in, out, e);
    err = e.str();
    output = out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str());
    return code;
}

// Without overburden there is nothing to search for: refused before the
// model runs, not after its search gives up.
TEST(GobModulusCommand, SeamWithoutDepthIsRefusedAtOnce)
{
    // Zero and below are input errors, with exit code 2 and no JSON. A positive depth that is
    // merely out of range, such as 0.001, goes the other way in the next test: exit code 1 and a
    // result with code -8.
    for (const double depth : {0.0, -10.0}) {
        nlohmann::json input = TypicalPanel();
        input["seamDepth"] = depth;
        nlohmann::json output;
        std::string err;
        EXPECT_EQ(RunGobModulusWith(input, output, err), 2) << depth;
        EXPECT_TRUE(output.is_null()) << output.dump();
        EXPECT_NE(err.find("\"seamDepth\" must be above 0"), std::string::npos) << err;
    }
}

// A depth or a gob width the row cannot be laid out for is refused before
// any solution, with its true reason (not after a search that gives up,
// and not "too small" for a width that is too large).
TEST(GobModulusCommand, OutOfRangeDepthOrWidthIsRefusedAtOnceWithItsReason)
{
    // Compared in full, including the final line break.
    const std::string depthRange = "The Seam Depth must be from 10 to 20000 ft for the 2-D gob model - CG2\n";
    const struct {
        const char* field;
        double value;
        std::string message;
    } cases[] = {
        {"seamDepth", 0.001, depthRange},
        {"seamDepth", 1e-308, depthRange},
        {"seamDepth", 1e308, depthRange},
        {"seamDepth", 25000, depthRange},
        {"gobWidth", 1e308,
         "The Width of Gob is too large for the 2-D gob model: it must be at most 234097 ft - CG2\n"},
        {"gobWidth", 240000,
         "The Width of Gob is too large for the 2-D gob model: it must be at most 234097 ft - CG2\n"},
    };
    // The values lie both near the limits and at the ends of the double range; 1e308 ft, for
    // instance, is no longer finite once converted to inches. They must get the same answer as an
    // ordinary excess such as 25000 or 240000.
    for (const auto& c : cases) {
        nlohmann::json input = TypicalPanel();
        input[c.field] = c.value;
        nlohmann::json output;
        std::string err;
        EXPECT_EQ(RunGobModulusWith(input, output, err), 1) << c.field << " " << c.value;
        EXPECT_EQ(output["code"], -8) << c.field << " " << c.value;
        ASSERT_EQ(output["messages"].size(), 1u) << c.field << " " << c.value;
        EXPECT_EQ(output["messages"][0]["text"], c.message) << c.field << " " << c.value;
    }
    // The limits themselves are inside.
    nlohmann::json input = TypicalPanel();
    // Just under the 234097 ft limit. The exit code is ignored because the claim is narrow: the
    // width is not refused with -8 and the row still has room for at least one barrier element,
    // whatever the solution then does.
    input["gobWidth"] = 234000;
    nlohmann::json output;
    std::string err;
    RunGobModulusWith(input, output, err);
    EXPECT_NE(output["code"], -8);
    EXPECT_GE(output["barrierElements"], 1);
}

TEST(GobModulusCommand, TypicalPanelPrintsTheModulusAndTheRowLayout)
{
    quarvex::testing::TempFolder folder;
    nlohmann::json input = TypicalPanel();
    input["folder"] = folder.path().string();  // the separator is added
    nlohmann::json output;
    std::string err;
    ASSERT_EQ(RunGobModulusWith(input, output, err), 0) << err;
    EXPECT_GE(output["code"].get<int>(), 0);
    // A band rather than a fixed number, since the modulus comes from a search; the row layout
    // below is exact.
    EXPECT_GT(output["finalModulus"].get<double>(), 30000);
    EXPECT_LT(output["finalModulus"].get<double>(), 60000);
    EXPECT_EQ(output["gobElements"], 162);
    EXPECT_EQ(output["barrierElements"], 119);
    // The gob width of 800 ft is 9600 in, shared equally by the 162 gob elements: about 59.26 in
    // each. The output is in inches although the input was in feet.
    EXPECT_DOUBLE_EQ(output["elementWidth"].get<double>(), 9600.0 / 162);  // inches
    EXPECT_TRUE(output["messages"].empty());
    // Finding this text in the log shows that the file was written inside the given folder,
    // although the path was passed without a trailing separator.
    EXPECT_NE(quarvex::testing::ReadWholeFile(folder.file("Vel3Vel2D.out")).find("Freeing Program Memory"),
              std::string::npos);
}

TEST(GobModulusCommand, RejectedGobAndBadInputs)
{
    nlohmann::json input = TypicalPanel();
    // Positive and below the upper limit, but too narrow a gob for the model: it has its own code,
    // -4, and the modulus is reported as 0 rather than left out.
    input["gobWidth"] = 1;
    nlohmann::json output;
    std::string err;
    EXPECT_EQ(RunGobModulusWith(input, output, err), 1);
    EXPECT_EQ(output["code"], -4);
    EXPECT_EQ(output["finalModulus"], 0.0);
    ASSERT_EQ(output["messages"].size(), 1u);
    EXPECT_NE(output["messages"][0]["text"].get<std::string>().find("- CG2"), std::string::npos);

    // Rebuilt before each case so that the previous fault does not carry over and cause the
    // refusal instead.
    input = TypicalPanel();
    input.erase("coalModulus");
    EXPECT_EQ(RunGobModulusWith(input, output, err), 2);
    EXPECT_NE(err.find("\"coalModulus\""), std::string::npos);

    input = TypicalPanel();
    input["unitSystem"] = 4;
    EXPECT_EQ(RunGobModulusWith(input, output, err), 2);
    EXPECT_NE(err.find("unitSystem"), std::string::npos);

    input = TypicalPanel();
    // A folder has to be a string; a number is refused as bad input, like a missing field or an
    // unknown unit system.
    input["folder"] = 7;
    EXPECT_EQ(RunGobModulusWith(input, output, err), 2);
}

}  // namespace
}  // namespace quarvex::cli
