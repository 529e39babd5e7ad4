/*
 * Runs the pillar and coal-set calculators in-process through RunCalc and checks the exit code,
 * the printed JSON and the error text together. Two builders return complete, valid inputs, and a
 * test changes a field or an argument to reach the case it wants. The exit codes separate three
 * outcomes: 0 with results, 1 when the calculator refuses or fails and says why in the JSON
 * "error" field, and 2 when the input itself is rejected on the error stream. Expected numbers are
 * pinned with tolerances, so a change in the formulas shows up here.
 */
#include "cli/Commands.h"
#include "tests/cli/CalcRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace quarvex::cli {
namespace {

// Returns a fresh object on each call, so a test can overwrite or add fields without affecting the
// others. It has no "calibrate" field; the calibration test adds it.
nlohmann::json SixtyFootPillar()
{
    return {{"width", 60.9},   {"length", 60},      {"height", 7.5},    {"elementSize", 5},
            {"zones", 4},      {"modulus", 300000}, {"strength", 900},  {"residualStrainFactor", 4},
            {"paramA", 1.457}, {"paramB", 1.2799},  {"targetDrop", 0.3}};
}

TEST(CalcPillar, DescribesTheRingsAndTheResponseOfTheTruncatedPillar)
{
    const CalcRun run = RunCalc("pillar", SixtyFootPillar());
    // Fatal on purpose: a rejected run leaves the output null, and the field lookups below would
    // then throw instead of showing the error text.
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.output["rings"], 11);
    // 60 / 5 gives a 12 x 12 grid. Each square ring is listed as its 4 corners and then its sides,
    // from the outside in: 4 + 40 = 44 for the 12 x 12 ring, 4 + 32 = 36 for the 10 x 10 one, down
    // to the 2 x 2 centre, which is 4 corners alone. That makes 11 entries adding up to 144
    // elements.
    EXPECT_EQ(run.output["ringElements"], nlohmann::json({4, 40, 4, 32, 4, 24, 4, 16, 4, 8, 4}));
    EXPECT_NEAR(run.output["ringDistances"][1].get<double>(), 2.5, 1e-12);
    EXPECT_NEAR(run.output["peak"].get<double>(), 2803.5815152273, 1e-7);
    EXPECT_NEAR(run.output["drop"].get<double>(), 0.1984021099294, 1e-10);
    // Matches 900 * (0.64 + 0.36 * 60 / 7) = 3353.142857, so the width 60.9 counts as 60 and the
    // height 7.5 as 7.
    EXPECT_NEAR(run.output["sigmaMB"].get<double>(), 3353.142857142857, 1e-9);
    EXPECT_FALSE(run.output.contains("paramA"));
}

TEST(CalcPillar, CalibrationAddsTheFittedValuesOrTheReasonItFailed)
{
    nlohmann::json input = SixtyFootPillar();
    input["calibrate"] = true;
    const CalcRun fitted = RunCalc("pillar", input);
    ASSERT_EQ(fitted.code, 0) << fitted.err;
    // Without calibration the drop is about 0.198 against a targetDrop of 0.3. The fit therefore
    // moves the strength up from 900 and paramA down from 1.457, and the output reports the fitted
    // values.
    EXPECT_NEAR(fitted.output["strength"].get<double>(), 1089.52, 1e-2);
    EXPECT_LT(fitted.output["paramA"].get<double>(), 1.457);

    // Elements of 20 leave just 3 x 3 of them in the pillar, and no peak is found. The failure
    // still prints JSON, with zero rings and the reason, and exits with 1 rather than 2.
    input["elementSize"] = 20;
    const CalcRun failed = RunCalc("pillar", input);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.output["rings"], 0);
    EXPECT_NE(failed.output["error"].get<std::string>().find("no peak stress"), std::string::npos);
}

TEST(CalcPillar, BadInputIsRefusedWithoutOutput)
{
    for (const auto& [field, value] : std::vector<std::pair<std::string, nlohmann::json>>{
             {"zones", 13}, {"zones", 2.5}, {"width", "60"}, {"unitSystem", 4}, {"calibrate", "yes"}}) {
        // Start from the valid input each time, so that the one replaced field is the sole cause
        // of the refusal and the error must name it.
        nlohmann::json input = SixtyFootPillar();
        input[field] = value;
        const CalcRun run = RunCalc("pillar", input);
        EXPECT_EQ(run.code, 2) << field;
        EXPECT_TRUE(run.output.is_null()) << field;
        EXPECT_NE(run.err.find(field), std::string::npos) << run.err;
    }
}

nlohmann::json CoalSet(const char* kind, int unitSystem, double elementWidth, double thickness, int zones)
{
    return {{"kind", kind},
            {"unitSystem", unitSystem},
            {"elementWidth", elementWidth},
            {"thickness", thickness},
            {"zones", zones},
            {"coalModulus", 300000},
            {"coalStrength", 900},
            {"poissonsRatio", 0.33},
            {"plasticModulus", 0},
            {"residualStrainFactor", 4},
            {"paramA", 1.457},
            {"paramB", 1.2799}};
}

TEST(CalcCoalSet, ElasticPlasticSetOfASevenFootSeam)
{
    const CalcRun run = RunCalc("coal-set", CoalSet("elastic-plastic", 1, 5, 7, 2));
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json& m = run.output["materials"];
    // Two zones with two materials each, plus the elastic core "A", make five. Fatal because the
    // loop below indexes up to m[4].
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0]["code"], "A");
    EXPECT_EQ(m[0]["type"], 1);
    EXPECT_EQ(m[0]["k"], nlohmann::json({300000.0, 0.33, 0.0, 0.0, 0.0}));
    // Each peak is 900 * (0.64 + 2.16 * x / 7), with x the depth into the rib in feet: 7.5 gives
    // 2658.857 and 2.5 gives 1270.286. The second and fourth values are lower, matching x = 6.667
    // and 1.667.
    const double peaks[] = {2658.857, 2427.429, 1270.286, 1038.857};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m[i]["type"], 3);
        EXPECT_NEAR(m[i]["k"][0].get<double>(), peaks[i - 1], 1e-3);
    }
    EXPECT_EQ(m[4]["code"], "E");
}

TEST(CalcCoalSet, StrainSofteningSetInInches)
{
    // 60 in and 84 in are the 5 ft and 7 ft of the test above, given in unit system 0.
    const CalcRun run = RunCalc("coal-set", CoalSet("strain-softening", 0, 60, 84, 1));
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json& side = run.output["materials"][1];
    EXPECT_EQ(side["type"], 2);
    EXPECT_NEAR(side["k"][2].get<double>(), 14.59, 1e-2);
    // The peak at half an element is 1270.286; divided by the modulus 300000 and multiplied by the
    // residualStrainFactor 4 it gives 0.016937, within the tolerance.
    EXPECT_NEAR(side["k"][3].get<double>(), 0.016938, 1e-6);
}

TEST(CalcCoalSet, PageRefusalsAndBadInput)
{
    const CalcRun thin = RunCalc("coal-set", CoalSet("elastic-plastic", 1, 5, 0, 2));
    EXPECT_EQ(thin.code, 1);
    // The comparison is exact, so the trailing blanks are part of the expected text.
    EXPECT_EQ(thin.output["error"], "Extraction Thickness should be > 0    ");
    nlohmann::json weak = CoalSet("strain-softening", 1, 5, 7, 2);
    weak["coalStrength"] = -1;
    EXPECT_EQ(RunCalc("coal-set", weak).output["error"], "Coal Strength should be Greater or Equal to 0    ");
    // An unknown kind or a zone count of 0 is rejected as bad input (2), unlike the thickness and
    // strength refusals above, which come back as a JSON error (1).
    EXPECT_EQ(RunCalc("coal-set", CoalSet("gob", 1, 5, 7, 2)).code, 2);
    EXPECT_EQ(RunCalc("coal-set", CoalSet("elastic-plastic", 1, 5, 7, 0)).code, 2);
}

// A seam too thin for the formulas gives infinite strengths, which JSON
// cannot carry: the run is an error, not a list of nulls.
TEST(CalcCoalSet, ResultThatIsNotFiniteIsAnError)
{
    // 5e-324 is the smallest positive double: it passes the "> 0" check on the thickness, yet
    // dividing by it overflows.
    const CalcRun run = RunCalc("coal-set", CoalSet("elastic-plastic", 1, 5, 5e-324, 2));
    EXPECT_EQ(run.code, 1);
    ASSERT_TRUE(run.output.contains("error")) << run.output.dump();
    EXPECT_NE(run.output["error"].get<std::string>().find("is not a finite number"), std::string::npos);
    EXPECT_FALSE(run.output.contains("materials"));
}

}  // namespace
}  // namespace quarvex::cli
