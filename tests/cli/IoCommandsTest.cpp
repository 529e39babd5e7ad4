/*
 * Runs the check, save, convert and grid commands in-process through RunCli and compares the JSON
 * they print, their exit codes and the files they leave. The input and output files of a test go
 * to the work folder, while scratch is expected to be empty again once a command has ended. Each
 * run replaces output and err, so a test that compares two runs copies the first result before it
 * starts the second. A refused file ends with 1 and wrong arguments with 2. The last test starts
 * the built program through a pipe instead.
 */
#include "IoCommandsFixture.h"

#include "core/io/UnitConversion.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace quarvex::cli {
namespace {

using nlohmann::json;
using quarvex::testing::ReadWholeFile;
using quarvex::testing::TempFolder;
using quarvex::testing::WriteWholeFile;
namespace fs = std::filesystem;

std::string Fixture() { return std::string(QUARVEX_FIXTURES_DIR) + "/io/full_v4.inp"; }

using testing::FilesIn;
using testing::IoCommandsTest;

TEST_F(IoCommandsTest, CheckPrintsTheModelAndTouchesNoFolder)
{
    // Copying the fixture into work lets the path fields be compared exactly, and a file left
    // beside the input would show up in the listing below.
    WriteWholeFile(work.file("in.inp"), ReadWholeFile(Fixture()));
    ASSERT_EQ(run({"check", work.file("in.inp")}), 0);
    EXPECT_EQ(output["result"], 0);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"The Input File was Successfully Read"}));
    const json& m = output["model"];
    EXPECT_EQ(m["projectTitle"], "Panel 7, north district");
    // A braced list becomes a JSON array unless every element is a pair that starts with a string;
    // the expected message in the next test is such a case and becomes an object.
    EXPECT_EQ(m["seamDepth"], json({500.0, 650.5, 1.0, 1.0}));
    EXPECT_EQ(m["materialType"].size(), 52u);
    EXPECT_EQ(m["materialParam"].size(), 52u);
    EXPECT_EQ(m["materialParam"][0], json({3e6, 0.25, 0.0, 0.0, 0.0}));
    EXPECT_EQ(m["materialSetFirst"].size(), 10u);
    EXPECT_EQ(m["epSet"][0]["epSetNumber"], 2);
    EXPECT_EQ(m["ssSet"][1]["ssStrengthDropPercent"], 20.0);
    EXPECT_EQ(m["gob"].size(), 52u);
    EXPECT_EQ(m["gob"][0]["gobFinalModulus"], 850.5);
    EXPECT_EQ(m["lmsPillarX"], json({3, 7, 1, 1, 1}));
    EXPECT_EQ(m["offSeamOutputDisplacement"], 1);
    EXPECT_EQ(m["hasFile"], 1);
    EXPECT_EQ(m["inputFilePath"], work.file("in.inp"));
    EXPECT_EQ(m["projectFolder"], work.folder());
    EXPECT_EQ(FilesIn(work.path()), (std::vector<std::string>{"in.inp"}));
    EXPECT_TRUE(FilesIn(scratch.path()).empty()) << "the private step folder is removed";
}

TEST_F(IoCommandsTest, CheckListsQuestionsWithTheirAnswers)
{
    std::string text = ReadWholeFile(Fixture());
    // With its last 30 characters cut off, the file ends inside the fine mesh codes, by the
    // message at seam 2, row 3, column 5, so the reader has to ask whether to go on.
    WriteWholeFile(work.file("short.inp"), text.substr(0, text.size() - 30));
    ASSERT_EQ(run({"check", work.file("short.inp"), "--answer", "no"}), 1);
    EXPECT_EQ(output["result"], 2);
    ASSERT_EQ(output["messages"].size(), 2u);
    EXPECT_EQ(output["messages"][0],
              json({{"text", "Error reading the fine mesh codes for Seam # 2,Row # 3, and Col # 5? Do you want to "
                             "continue?"},
                    {"caption", "Quarvex4.0 Preprocessor"},
                    {"kind", "ask"},
                    {"answer", "no"}}));
    EXPECT_EQ(output["messages"][1]["text"], "The Input File has not the Correct Format - OF1a");

    // Without --answer the question is answered yes: the same file then ends with 0 and three
    // messages, where no gave 1 and two messages.
    ASSERT_EQ(run({"check", work.file("short.inp")}), 0);
    EXPECT_EQ(output["messages"][0]["answer"], "yes");
    EXPECT_EQ(output["messages"].size(), 3u);

    // A file that cannot be opened gives result 1, where the refusal above gave 2; the exit code
    // is 1 for both.
    EXPECT_EQ(run({"check", work.file("none.inp")}), 1);
    EXPECT_EQ(output["result"], 1);
    EXPECT_EQ(messageTexts().front(), "Error in Opening Input File - RI1a\n");
}

TEST_F(IoCommandsTest, SaveWritesAFileThatChecksToTheSameModel)
{
    ASSERT_EQ(run({"save", Fixture(), work.file("out.inp")}), 0);
    EXPECT_EQ(output["saved"], true);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"The Input File was Successfully Read"}));
    EXPECT_EQ(FilesIn(work.path()), (std::vector<std::string>{"out.inp"})) << "step files removed at the end";
    EXPECT_TRUE(FilesIn(scratch.path()).empty());

    ASSERT_EQ(run({"check", Fixture()}), 0);
    json original = output["model"];
    ASSERT_EQ(run({"check", work.file("out.inp")}), 0);
    json saved = output["model"];
    // These keys depend on which file was read, so they differ between the two runs; the rest of
    // the model has to be equal. The comma makes both erasures one statement, the body of the
    // loop.
    for (const char* name : {"inputFilePath", "inputFileName", "projectFolder"})
        original.erase(name), saved.erase(name);
    EXPECT_EQ(original, saved);
}

TEST_F(IoCommandsTest, ConvertRescalesAndSaves)
{
    ASSERT_EQ(run({"convert", Fixture(), "--units", "2", work.file("metric.inp")}), 0);
    EXPECT_EQ(output["fromUnitSystem"], 0);
    EXPECT_EQ(output["unitSystem"], 2);
    ASSERT_EQ(run({"check", work.file("metric.inp")}), 0);
    EXPECT_EQ(output["model"]["unitSystem"], 2);
    // 10 in times 0.0254 is 0.254 m.
    EXPECT_NEAR(output["model"]["elementWidth"].get<double>(), 0.254, 1e-9);
    EXPECT_EQ(output["model"]["convergenceLevel"], 1e-6);
    // The coal sets follow: 3e6 psi and 480 in of the file's sets.
    const json& model = output["model"];
    // The value has been through a written text file: 3e6 * 6894.757293 is about 2.07e10, and 1e5
    // allows it about five parts in a million.
    EXPECT_NEAR(model["epSet"][0]["epCoalModulus"].get<double>(), 3e6 * 6894.757293, 1e5);
    EXPECT_NEAR(model["ssSet"][1]["ssPillarWidth"].get<double>(), 480 * 0.0254, 1e-4);
    EXPECT_EQ(model["ssSet"][1]["ssYieldZones"], 1);

    // metric.inp is in unit system 2 already, so this conversion is refused and writes nothing.
    // The options may stand before or after the output path.
    EXPECT_EQ(run({"convert", work.file("metric.inp"), work.file("again.inp"), "--units", "2"}), 1);
    EXPECT_EQ(output["saved"], false);
    EXPECT_EQ(messageTexts().back(), "No conversion needed!");
    EXPECT_FALSE(fs::exists(work.file("again.inp")));
}

TEST_F(IoCommandsTest, ConvertRefusesAResultTheFileCannotHold)
{
    // A rock modulus of 1e305 psi is about 6.9e308 Pa, beyond any double.
    std::string text = ReadWholeFile(Fixture());
    const std::string modulus = "        0.25,      3e+06,";
    // The match has to open the second line. If the text were not found at all, npos would be
    // compared with a position it cannot equal, so the test stops here too.
    ASSERT_EQ(text.find(modulus), text.find('\n') + 1);
    // Both strings are 25 characters long, so whatever follows on the line keeps its column.
    text.replace(text.find(modulus), modulus.size(), "        0.25,     1e+305,");
    WriteWholeFile(work.file("huge.inp"), text);

    EXPECT_EQ(run({"convert", work.file("huge.inp"), "--units", "2", work.file("metric.inp")}), 1);
    EXPECT_EQ(output["saved"], false);
    // After the refusal the unit system reported is still that of the source file.
    EXPECT_EQ(output["unitSystem"], 0);
    EXPECT_EQ(messageTexts().back(), kConversionNotFinite);
    EXPECT_FALSE(fs::exists(work.file("metric.inp")));
}

TEST_F(IoCommandsTest, GridPrintsTheTopRowFirst)
{
    ASSERT_EQ(run({"grid", Fixture(), "--step", "2", "--seam", "2"}), 0);
    EXPECT_EQ(output["columns"], 10);
    EXPECT_EQ(output["rows"], 10);
    ASSERT_EQ(output["grid"].size(), 10u);
    // A grid printed bottom row first would swap these two rows.
    EXPECT_EQ(output["grid"][0], "KLMNOPQRST");
    EXPECT_EQ(output["grid"][9], "TUVWXYZabc");
    EXPECT_EQ(run({"grid", Fixture(), "--step", "3", "--seam", "1"}), 2);
    EXPECT_NE(err.find("steps 1 to 2"), std::string::npos);
}

TEST_F(IoCommandsTest, BadArgumentsAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {"check"},
        {"check", "a.inp", "b.inp"},
        {"check", "a.inp", "--answer", "maybe"},
        {"check", "a.inp", "--frob"},
        {"save", "a.inp"},
        {"convert", "a.inp", "b.inp"},
        {"convert", "a.inp", "b.inp", "--units", "4"},
        {"convert", "a.inp", "b.inp", "--units", "x"},
        {"grid", "a.inp", "--step", "1"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << args[0] << " " << args.size();
        EXPECT_FALSE(err.empty());
    }
}

TEST(IoCommandsBinary, CheckRunsFromTheCommandLine)
{
    const std::string command = std::string(QUARVEX_CLI_BINARY) + " check '" + Fixture() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    // pclose waits for the program and returns a wait status, from which the exit code still has
    // to be taken.
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
    EXPECT_EQ(json::parse(text)["model"]["stepCount"], 2);
}

}  // namespace
}  // namespace quarvex::cli
