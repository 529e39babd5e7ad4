/*
 * Runs the lamination and calibration calculators on JSON input and checks their numbers, messages
 * and exit codes. Seam() and Panel() each give a complete input that is accepted as it stands; a
 * test copies one, changes or removes a few keys and passes it to RunCalc. A zero depth or width
 * is reset and told in the messages, with exit code 0, while a missing key or an unfit unit system
 * or method ends with 2. Expected values are written as formulas where these are short and as
 * plain numbers elsewhere.
 */
#include "cli/Commands.h"
#include "tests/cli/CalcRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace quarvex::cli {
namespace {

// A 6 ft seam at 1000 ft under a 600 ft gob, in feet and psi.
nlohmann::json Seam()
{
    return {{"unitSystem", 1},      {"rockModulus", 3e6},    {"poissonsRatio", 0.25},      {"stressGradient", 1.1},
            {"seamModulus", 3e5},   {"seamThickness", 6},    {"seamDepth", 1000},          {"gobWidth", 600},
            {"coalStrength", 900},  {"abutmentExtent", 150}, {"useSuggestedExtent", true}, {"loadShare", 0.5},
            {"trialThickness", 50}, {"yieldZoneWidth", 20},  {"automatic", true},          {"abutmentAngle", 21}};
}

// Keeps the order of the messages, so a comparison with a list also checks which one came first.
std::vector<std::string> Texts(const nlohmann::json& messages)
{
    std::vector<std::string> texts;
    for (const auto& m : messages)
        texts.push_back(m["text"]);
    return texts;
}

TEST(LaminationCommand, AutomaticIterationWithTheCalculatedYieldZone)
{
    const CalcRun run = RunCalc("lamination", Seam());
    ASSERT_EQ(run.code, 0) << run.err;
    // This equals 5 * sqrt(1000), with the seam depth of 1000 ft under the root.
    EXPECT_NEAR(run.output["suggestedExtent"].get<double>(), 158.113883008, 1e-8);
    // Works out to about 0.609. The shortened pi matters: a full one would move the result by
    // about 1.2e-11, more than the tolerance of 1e-12, so the calculator has to use the same
    // digits.
    EXPECT_NEAR(run.output["suggestedLoadShare"].get<double>(), 1 - 600 / (4000 * std::tan(21 * 3.1415926535 / 180)),
                1e-12);
    EXPECT_NEAR(run.output["calculatedYieldZone"].get<double>(), 11.0874103918, 1e-7);
    // The formula of the next test gives this thickness too, with the extent 158.11 and the yield
    // zone 11.09 in place of 150 and 20: the iteration has settled on values that agree with each
    // other.
    EXPECT_NEAR(run.output["laminationThickness"].get<double>(), 455.842385965, 1e-6);
    // The count is exact, so a change to the starting thickness or to the stopping rule of the
    // iteration can show here first.
    EXPECT_EQ(run.output["passes"], 11);
    EXPECT_EQ(
        Texts(run.output["messages"]),
        std::vector<std::string>{"This action will generate the yield zone calculation automatically --Continue?"});
}

TEST(LaminationCommand, OnePassWithTheTypedExtentAndYieldZone)
{
    nlohmann::json input = Seam();
    input["automatic"] = false;
    input["useSuggestedExtent"] = false;
    const CalcRun run = RunCalc("lamination", input);
    ASSERT_EQ(run.code, 0) << run.err;
    // 0.9375 is 1 - 0.25 squared, 72 is the 6 ft seam in inches, and (150 - 20) * 12 is 1560 in.
    // Squaring removes the negative sign of log(0.1), and the last division turns inches back into
    // feet: about 356.4 ft.
    const double thickness =
        2 * 3e5 * std::sqrt(12 * 0.9375) / (3e6 * 72) * std::pow((150 - 20) * 12 / std::log(0.1), 2) / 12;
    EXPECT_NEAR(run.output["laminationThickness"].get<double>(), thickness, 1e-9);
    EXPECT_EQ(run.output["passes"], 1);
    // The yield zone from the trial thickness is still calculated and shown.
    EXPECT_NEAR(run.output["calculatedYieldZone"].get<double>(), 24.8011712268, 1e-8);
    EXPECT_TRUE(run.output["messages"].empty());
}

TEST(LaminationCommand, ZeroDepthIsRefusedAsInTheWizard)
{
    nlohmann::json input = Seam();
    input["seamDepth"] = 0;
    // With the automatic iteration off, its question is not asked, which leaves just the two
    // messages expected below.
    input["automatic"] = false;
    const CalcRun run = RunCalc("lamination", input);
    ASSERT_EQ(run.code, 0) << run.err;
    // At the reset depth of 1 ft there is no load to balance: no yield zone either.
    EXPECT_EQ(Texts(run.output["messages"]),
              (std::vector<std::string>{"The Depth of Seam input must be more than zero",
                                        "    Invalid result please Check the input parameters    "}));
    // The suggested extent follows the reset depth: 5 * sqrt(1) is 5.
    EXPECT_DOUBLE_EQ(run.output["suggestedExtent"].get<double>(), 5);
}

nlohmann::json Panel()
{
    return {{"unitSystem", 1},
            {"method", 0},
            {"depth", 1000},
            {"stressGradient", 1.1},
            {"poissonsRatio", 0.25},
            {"panelWidth", 800},
            {"panelLength", 2000},
            {"hardRockPercent", 60},
            {"measuredSubsidenceFactor", 0.5},
            {"drawAngle", 30},
            {"subsidenceFactor", 0.5},
            {"initialGobModulus", 500},
            {"gobStressLimit", 3000},
            {"gobHeightFactor", 0.5 / 0.3}};
}

TEST(CalibrationCommand, EveryResultOfThePanel)
{
    const CalcRun run = RunCalc("calibration", Panel());
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json& o = run.output;
    // 1000 ft times 1.1 psi per foot.
    EXPECT_DOUBLE_EQ(o["overburdenStress"].get<double>(), 1100);
    EXPECT_NEAR(o["subsidenceFactorFromDepth"].get<double>(), 0.525148521057, 1e-11);
    EXPECT_NEAR(o["subsidenceFactorFromGeometry"].get<double>(), 0.360011126656, 1e-11);
    EXPECT_NEAR(o["subsidenceFactorFromMeasured"].get<double>(), 0.5 * std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(o["subsidexOffset"].get<double>(), 180.971177977, 1e-8);
    // This is the ratio of the two offsets around it, 118.681 / 180.971 = 0.6558: a fraction, not
    // a number out of 100.
    EXPECT_NEAR(o["offsetPercent"].get<double>(), 0.655800843733, 1e-11);
    EXPECT_NEAR(o["velnarOffset"].get<double>(), 118.681051209, 1e-8);
    EXPECT_NEAR(o["laminationThickness"].get<double>(), 19.9672622088, 1e-9);
    EXPECT_NEAR(o["finalGobModulus"].get<double>(), 32460.4, 1e-6);
    EXPECT_TRUE(o["messages"].empty());
}

TEST(CalibrationCommand, MethodWithoutOffsetRangeChecksAndNoFittingModulus)
{
    nlohmann::json input = Panel();
    input["method"] = 1;
    input["panelWidth"] = 0;
    // Panel() starts from 500 and arrives at a final modulus of 32460.4; a start of 50000 is
    // already above that, and no final modulus is found.
    input["initialGobModulus"] = 50000;
    const CalcRun run = RunCalc("calibration", input);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json& o = run.output;
    EXPECT_EQ(o["subsidexOffset"], 0);
    EXPECT_EQ(o["velnarOffset"], 0);
    // The key stays in the output with a null value, so a reader has to test for null before
    // taking a number.
    EXPECT_TRUE(o["finalGobModulus"].is_null());
    const std::vector<std::string> texts = Texts(o["messages"]);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "The Panel Width input must be more than zero!");
    EXPECT_NE(texts[1].find("No final modulus"), std::string::npos);
    // The width reset to 1 ft is far below 1.2 H: the narrow-panel regression
    // gives a huge thickness, not the one-foot floor of an empty panel.
    EXPECT_GT(o["laminationThickness"].get<double>(), 1000);
}

TEST(CalculatorCommands, RefuseIncompleteOrUnfitInput)
{
    nlohmann::json noDepth = Panel();
    noDepth.erase("depth");
    CalcRun run = RunCalc("calibration", noDepth);
    EXPECT_EQ(run.code, 2);
    // The quotes are part of the search, so the error has to name the key itself and not merely
    // use the word.
    EXPECT_NE(run.err.find("\"depth\""), std::string::npos);

    nlohmann::json badUnits = Seam();
    badUnits["unitSystem"] = 4;
    run = RunCalc("lamination", badUnits);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("\"unitSystem\""), std::string::npos);

    nlohmann::json badMethod = Panel();
    // The method has to be a whole number; 1.5 is refused and not cut down to 1.
    badMethod["method"] = 1.5;
    EXPECT_EQ(RunCalc("calibration", badMethod).code, 2);
}

}  // namespace
}  // namespace quarvex::cli
