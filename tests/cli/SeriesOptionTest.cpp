/*
 * Runs the calculators with --series and checks the curves and markers they add against the
 * numbers they print. RunExample feeds a calculator the first example of its own help, so that
 * example has to be a complete, valid input. Marker and Points look up one marker or curve by name
 * in the returned JSON. Further tests cover a run in megapascals, a misspelt option and the help
 * text.
 */
#include "cli/CommandHelp.h"
#include "cli/Commands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace quarvex::cli {
namespace {

// The out member is null when the calculator printed nothing, which is how a refused call is told
// from one with a result.
struct SeriesRun {
    int code;
    nlohmann::json out;
    std::string err;
};

// The calculator run on the first example of its help, with the arguments.
SeriesRun RunExample(const char* calculator, const std::vector<std::string>& options)
{
    const CommandHelp* help = HelpOf(std::string("calc ") + calculator);
    std::istringstream in(help->examples.front());
    std::ostringstream out, err;
    std::vector<std::string> arguments = {"calc", calculator};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const int code = RunCli(arguments, in, out, err);
    return {code, out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str()), err.str()};
}

// A marker name carries its value after " = ", so the search is for the start of the name only;
// including " = " keeps a shorter name from matching a longer one that begins alike. The result
// refers into the series passed in, which has to outlive it.
const nlohmann::json& Marker(const nlohmann::json& series, const std::string& prefix)
{
    for (const auto& m : series["markers"])
        if (m["name"].get<std::string>().rfind(prefix + " = ", 0) == 0)
            return m;
    ADD_FAILURE() << "no marker " << prefix;
    // Static, so that the reference stays valid after the return; the failure is already recorded,
    // and the caller can still read x and y.
    static const nlohmann::json none = {{"x", 0}, {"y", 0}};
    return none;
}

// Takes the exact name of the curve, and like Marker returns a reference into its argument. An
// unknown name fails the test and gives an empty list.
const nlohmann::json& Points(const nlohmann::json& series, const std::string& name)
{
    for (const auto& s : series["series"])
        if (s["name"] == name)
            return s["points"];
    ADD_FAILURE() << "no series " << name;
    static const nlohmann::json none = nlohmann::json::array();
    return none;
}

TEST(SeriesOption, TheCurvesAgreeWithTheNumbersTheCalculatorPrints)
{
    {
        const SeriesRun plain = RunExample("lamination", {});
        ASSERT_EQ(plain.code, 0) << plain.err;
        EXPECT_FALSE(plain.out.contains("series"));
        const SeriesRun run = RunExample("lamination", {"--series"});
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& s = run.out["series"];
        EXPECT_EQ(s["xAxis"], "Distance from Panel Edge (ft)");
        EXPECT_EQ(s["yAxis"], "Vertical Stress (psi)");
        // The plot reads the fields as shown, in 15 digits.
        EXPECT_NEAR(Marker(s, "Suggested Extent")["x"].get<double>(), run.out["suggestedExtent"].get<double>(), 1e-9);
        // The first point of the abutment curve lies at the edge of the yield zone, so its
        // distance has to be the yield zone printed.
        EXPECT_NEAR(Points(s, "Abutment Stress").front()[0].get<double>(), run.out["calculatedYieldZone"].get<double>(),
                    1e-9);
        // The rest of the printed result is the same with or without the curve.
        nlohmann::json withoutSeries = run.out;
        withoutSeries.erase("series");
        EXPECT_EQ(withoutSeries, plain.out);
    }
    {
        const SeriesRun run = RunExample("calibration", {"--series"});
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& s = run.out["series"];
        EXPECT_EQ(s["xAxis"], "Lamination Thickness (ft)");
        // Compared exactly, unlike the lamination values above: the marker has to carry the very
        // numbers that are printed.
        EXPECT_EQ(Marker(s, "Solution")["x"], run.out["laminationThickness"]);
        EXPECT_EQ(Marker(s, "Solution")["y"], run.out["subsidenceFactorFromGeometry"]);
        EXPECT_EQ(Points(s, "Subsidence Factor").size(), 41u);
    }
    {
        const SeriesRun run = RunExample("pillar", {"--series"});
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& s = run.out["series"];
        EXPECT_EQ(s["yAxis"], "Average Stress (psi)");
        // One curve for the average and one for each ring.
        EXPECT_EQ(s["series"].size(), 1 + run.out["rings"].get<std::size_t>());
        EXPECT_EQ(Points(s, "Pillar Average").size(), 200u);
        EXPECT_EQ(Marker(s, "Mark-Bieniawski Strength")["kind"], "horizontal");
    }
}

TEST(SeriesOption, TheGobLawCarriesTheGoalStressAtTheModulusFound)
{
    const SeriesRun run = RunExample("gob-modulus", {"--series"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json& s = run.out["series"];
    EXPECT_EQ(s["yAxis"], "Gob Stress (psi)");
    EXPECT_EQ(Marker(s, "Goal Stress")["y"], 330);
    EXPECT_EQ(Marker(s, "Upper Limit Stress")["y"], 4000);
    const nlohmann::json& initial = Points(s, "Initial Modulus E0");
    ASSERT_EQ(initial.size(), 2u);
    // Stress over strain at the second point is the slope of the line from the origin, here the
    // initial modulus of 100 psi.
    EXPECT_NEAR(initial[1][1].get<double>() / initial[1][0].get<double>(), 100.0, 1e-9);
}

TEST(SeriesOption, TheGobPlotsOfAMegapascalRunAreInMegapascals)
{
    nlohmann::json in = nlohmann::json::parse(HelpOf("calc gob-modulus")->examples.front());
    // The values set here replace the example's with ones that suit megapascals and metres; keys
    // not named keep the example's values. They agree among themselves: 0.025 * 300 gives the
    // overburden stress of 7.5.
    in["unitSystem"] = 3;
    in["rockModulus"] = 20000;
    in["laminationThickness"] = 15;
    in["stressGradient"] = 0.025;
    in["seamDepth"] = 300;
    in["seamThickness"] = 2;
    in["overburdenStress"] = 7.5;
    in["coalStrength"] = 6;
    in["coalModulus"] = 2000;
    in["coalPlasticModulus"] = 0;
    in["gobWidth"] = 240;
    in["goalGobStress"] = 3;
    in["gobInitialModulus"] = 1;
    in["gobUpperLimitStress"] = 25;
    in["gobHeightFactor"] = 1;
    std::istringstream input(in.dump());
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"calc", "gob-modulus", "--series"}, input, out, err), 0) << err.str();
    const nlohmann::json run = nlohmann::json::parse(out.str());

    const nlohmann::json& law = run["series"];
    EXPECT_EQ(law["yAxis"], "Gob Stress (MPa)");
    EXPECT_EQ(Marker(law, "Goal Stress")["y"], 3);
    EXPECT_EQ(Marker(law, "Upper Limit Stress")["y"], 25);
    const nlohmann::json& initial = Points(law, "Initial Modulus E0");
    EXPECT_NEAR(initial[1][1].get<double>() / initial[1][0].get<double>(), 1.0, 1e-9) << "E0 of 1 MPa";
    const nlohmann::json& final = Points(law, "Final Modulus Ef");
    ASSERT_EQ(final.size(), 2u);
    // The slope is taken between the two points, so the line need not pass through the origin. The
    // factor 1e-6 brings the printed pascals to the megapascals of the plot, and the tolerance
    // then comes to one part in a thousand of the modulus.
    EXPECT_NEAR((final[1][1].get<double>() - final[0][1].get<double>()) /
                    (final[1][0].get<double>() - final[0][0].get<double>()),
                run["finalModulus"].get<double>() * 1e-6, 1e-9 * run["finalModulus"].get<double>())
        << "the modulus found, printed in pascals";

    // Besides "series" this calculator adds two more plots, each under a key of its own with its
    // own axes.
    const nlohmann::json& stress = run["sectionStress"];
    EXPECT_EQ(stress["xAxis"], "Distance Across the Section (m)");
    EXPECT_EQ(stress["yAxis"], "Vertical Stress (MPa)");
    EXPECT_EQ(Marker(stress, "Overburden Stress")["y"], 7.5);
    EXPECT_EQ(Points(stress, "Vertical Stress").size(), 400u);
    EXPECT_EQ(run["sectionClosure"]["yAxis"], "Seam Closure (m)");
}

TEST(SeriesOption, AnyOtherArgumentIsAUsageError)
{
    // "--serie" is the real option less its last letter: a shortened form has to be refused, not
    // completed.
    for (const char* calculator : {"lamination", "calibration", "pillar", "gob-modulus"}) {
        const SeriesRun run = RunExample(calculator, {"--serie"});
        EXPECT_EQ(run.code, 2) << calculator;
        EXPECT_TRUE(run.out.is_null()) << calculator;
        EXPECT_NE(run.err.find("unknown option '--serie'"), std::string::npos) << run.err;
    }
}

TEST(SeriesOption, TheHelpOfEachCalculatorDescribesIt)
{
    // The input stream stays empty, so the help has to be printed without reading a model from it.
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"calc", "pillar", "--help"}, in, out, err), 0);
    EXPECT_NE(out.str().find("< input.json [--series]"), std::string::npos);
    EXPECT_NE(out.str().find("with --series also \"series\""), std::string::npos);
}

}  // namespace
}  // namespace quarvex::cli
