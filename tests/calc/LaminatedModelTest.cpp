/*
 * Runs the whole seam model and checks its search for the gob modulus whose average gob stress
 * equals a goal. The tests fill a LaminatedModel2D with a panel's inputs, call
 * calculateGobModulus, and then look at the returned count or code, finalGobModulus, the prompt's
 * messages and the report files. GobStressAt is a second route: it solves one chosen modulus on a
 * separate model, so that a found modulus can be checked and a goal can be placed exactly. Report
 * texts are compared literally, so a changed wording or number format in the model fails here.
 */
#include "core/calc/LaminatedModel2D.h"

#include "core/prompt/ScriptedPrompt.h"
#include "tests/calc/ReportLines.h"
#include "tests/calc/TypicalPanel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarvex {
namespace {

using testing::ReadWholeFile;
using testing::SetTypicalPanel;
using testing::TempFolder;

int CountOf(const std::string& text, const std::string& piece)
{
    // The next search starts one character after the last match, so overlapping matches count as
    // well: "aa" occurs twice in "aaa".
    int count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Average gob stress of one seam solution at the given modulus, on a fresh
// model of the same inputs.
double GobStressAt(double modulus, void (*setInputs)(LaminatedModel2D&))
{
    // Follows the order prepareRun, solveTrialModulus, finish. Failures are recorded with EXPECT
    // because ASSERT needs a function that returns void; after a failure the caller still gets a
    // stress, 0 unless the solver has written one.
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    setInputs(model);
    // Set after the inputs, so that setInputs cannot turn the reports on again.
    model.reportFlag = false;
    EXPECT_EQ(model.prepareRun(), 0);
    double stress = 0;
    EXPECT_EQ(model.solveTrialModulus(modulus, stress), kSeamConverged);
    model.finish(0);
    return stress;
}

// Gives SetTypicalPanel the one-argument form that GobStressAt takes as a function pointer.
void TypicalWithoutReports(LaminatedModel2D& model) { SetTypicalPanel(model, ""); }

// One search line of the .out report. The error can have either sign, so the tests compare its
// size.
struct SearchIteration {
    int number;
    double error;
};

std::vector<SearchIteration> SearchIterations(const std::string& report)
{
    std::vector<SearchIteration> found;
    // The pattern has to repeat the report's wording exactly, including the blank before the line
    // break. The captured texts arrive in the order of the placeholders, the number first and the
    // error second.
    const testing::ReportLines line("Iteration = {int}, Stress Error = {any} \n");
    for (const auto& fields : line.findAll(report))
        found.push_back({std::stoi(fields[0]), std::stod(fields[1])});
    return found;
}

// The opening of the report is compared literally, since it follows from the inputs alone. The
// search part depends on the path of convergence, so it is checked through counts and relations
// between its numbers, with fixed values just for the bracket.
TEST(LaminatedModel, TypicalRunFindsTheModulusThatCarriesTheGoalAndReportsEveryStep)
{
    TempFolder folder;
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    SetTypicalPanel(model, folder.folder());
    // A result of zero or more is the number of the last search iteration. ASSERT ends the test on
    // a failure code, because the checks below use the result as a count.
    const int iterations = model.calculateGobModulus();
    ASSERT_GE(iterations, 0);
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.err")), "");

    // The modulus found makes the gob carry the goal, within the search's tolerance.
    EXPECT_NEAR(GobStressAt(model.finalGobModulus, TypicalWithoutReports), 330, 0.01);

    const std::string out = ReadWholeFile(folder.file("Vel3Vel2D.out"));
    // The row holds 400 elements: 119 of west barrier, 1 open, 160 of gob, 1 open and 119 of east
    // barrier. A is elastic coal and B to K are the ten yield zones, with K next to the opening on
    // both sides, so the east barrier mirrors the west one.
    const std::string west = std::string(109, 'A') + "BCDEFGHIJK";
    const std::string east = "KJIHGFEDCB" + std::string(109, 'A');
    const std::string row = west + "1" + std::string(160, 'L') + "1" + east;
    std::string gobCodes;
    for (int i = 0; i < 160; ++i)
        gobCodes += "11";  // 'L' is material 11
    // Letters count from A = 0, so K prints as 10 and L as 11, while the open element '1' prints
    // as 27. The codes have no separators, which makes this line longer than the 400 characters of
    // the letter row.
    const std::string rowCodes =
        std::string(109, '0') + "12345678910" + "27" + gobCodes + "27" + "10987654321" + std::string(109, '0');
    // Each barrier becomes a 2, 117 ones and a 3, again 119 places. The 162 zeros cover the gob
    // together with its two open elements.
    const std::string pillars =
        "2" + std::string(117, '1') + "3" + std::string(162, '0') + "2" + std::string(117, '1') + "3";
    // The feet inputs appear in inches: 9600 over 162 gob elements is the element width 59.259259.
    // The barrier width stays unrounded at about 119.1 elements, of which 119 are used. Overburden
    // stress is 1.1 / 12 * 12000 = 1100, and lambda is 600 / sqrt(12 * (1 - 0.25 * 0.25)) =
    // 178.885. Material numbers start at 1, one above the codes: material 2 is code 1, the
    // innermost yield zone, with peak strain 13605 / 300000 = 0.04535.
    const std::string head = "Seam Character Codes with Yield Zones Applied\n" + row + "\n" +
                             "Seam Integer Codes with Yield Zones Applied\n" + rowCodes + "\n" +
                             "Pillar Integer Codes \nThe Integer Codes for Seam One\n" + pillars + "\n\n" +
                             "  GENERAL MODEL DATA (adjusted for units)\n\n"
                             "  Width of Elements      -- 59.259259\n"
                             "  Number of Elements     -- 400\n"
                             "  Seam Overburden        -- 12000.000000\n"
                             "  Seam Thickness         -- 84.000000\n\n"
                             "  GOB PARAMETERS (adjusted for units)\n\n"
                             "  Width of Gob               -- 9600.000000\n"
                             "  Number of Gob Elements     -- 162\n"
                             "  Width of Barrier           -- 7058.203737\n"
                             "  Number of Barrier ELements -- 119\n"
                             "  Number of Yield Zones      -- 10\n\n"
                             "  ROCK MASS PROPERTIES\n\n"
                             "  Modulus of Elasticity      - 3000000.000000\n"
                             "  Poisson's Ratio            - 0.250000\n"
                             "  Lamination Thickness       - 600.000000\n"
                             "  Lambda Value               - 178.885438\n"
                             "  Stress Gradient            - 0.091667\n"
                             "  Overburden Stress          - 1100.000000\n\n"
                             "  COAL AND YIELD ZONE PROPERTIES\n\n"
                             "  Coal Strength         - 900.000000\n"
                             "  Coal Elastic Modulus  - 300000.000000\n"
                             "  Coal Poisson's Ratio  - 0.330000\n"
                             "  Coal Plastic Modulus  - 0.000000\n\n"
                             "  IN_SEAM MATERIAL PROPERTIES \n"
                             "  The number of in-seam materials is: 12 \n\n"
                             "  Material Number     - 1\n"
                             "  Linear Elastic Coal\n"
                             "  Elastic Modulus     -        3e+05\n"
                             "  Poisson's Ratio     -         0.33\n\n"
                             "  Material Number     - 2\n"
                             "  Elastic-Plastic Coal\n"
                             "  Peak Stress         -        13605\n"
                             "  Peak Strain         -     0.045349\n"
                             "  Plastic Modulus     -            0\n"
                             "  Poissons Ratio      -         0.33\n\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_NE(out.find("  Material Number     - 12\n"
                       "  Strain Hardening Gob\n"
                       "  Initial Modulus at Zero Stress -          100\n"
                       "  Final Modulus at Peak Stress   -        1e+05\n"
                       "  Upper Limit Stress             -         4000\n"
                       "  Gob Height Factor              -            1\n"
                       "  Poissons Ratio                 -         0.33\n\n"
                       "  PROGRAM FLOW CONTROL PARAMETERS\n\n"
                       "  Over-Relaxation Factor              -- 1.650000\n"
                       "  Maximum No. of Iterations           -- 200000\n"
                       "  Displacement Convergence Criterion  -- 0.000001\n"
                       "  Stress Convergence Criterion        -- 0.001000\n\n"
                       "  BOUNDARY CONDITION VALUES\n\n"
                       "  The West Boundary Condition  -- 1\n"
                       "  The East Boundary Condition  -- 1\n\n"
                       "Starting iteration to calculate gob modulus\n\n"
                       "Calculating Seam Displacements \n\n"),
              std::string::npos);

    // The search: iteration 0 after the bracket, then one line set per
    // iteration up to the one returned, each solution closed by its count.
    const auto search = SearchIterations(out);
    ASSERT_EQ(static_cast<int>(search.size()), iterations + 1);
    for (int k = 0; k <= iterations; ++k)
        EXPECT_EQ(search[static_cast<std::size_t>(k)].number, k);
    EXPECT_LE(std::fabs(search.back().error), 0.001);
    // The first error has to exceed the limit, otherwise this run would not exercise the search.
    EXPECT_GT(std::fabs(search.front().error), 0.001);
    const int solutions = CountOf(out, "Calculating Seam Displacements \n\n");
    EXPECT_EQ(CountOf(out, " Iterations to Converge \n\n"), solutions);
    // Two solutions for the starting ends and one for each iteration are the minimum. Every
    // widening of the bracket needs a further solution, so the count is a lower bound.
    EXPECT_GE(solutions, 2 + iterations);
    EXPECT_EQ(CountOf(out, "low stress = "), iterations + 1);
    EXPECT_EQ(CountOf(out, ", test stress = "), iterations);
    // 24 is the length of the expected ending, its two line breaks included.
    EXPECT_EQ(out.substr(out.size() - 24), "Freeing Program Memory\n\n");
    // The goal lies below the stress of the first low modulus: the low end
    // shrank by factors of 1.2 and the old low end became the high end.
    EXPECT_NE(out.find("high modulus = 48225.3 \n\n"), std::string::npos);
    // From 1e5, four divisions by 1.2 give 48225.3 and a fifth gives 40187.8, the first low end
    // whose stress is not above the goal of 330.
    EXPECT_NE(out.find("low modulus = 40187.8, "), std::string::npos);
}

void TypicalInInchesWithoutReports(LaminatedModel2D& model)
{
    // A missing project folder is made for the reports; one below a file
    // cannot be.
    SetTypicalPanel(model, "/dev/null/reports/");
    // Lengths are the feet values times 12, such as 12000 in for 1000 ft, while the gradient is
    // per unit of length and is divided instead. It is written as 1.1 / 12 and not as a rounded
    // decimal, because both runs must end on the identical modulus.
    model.unitCode = 0;
    model.laminationThickness = 600;
    model.seamDepth = 12000;
    model.seamThickness = 84;
    model.gobWidth = 9600;
    model.stressGradient = 1.1 / 12;
}

TEST(LaminatedModel, FeetRunEqualsInchRunAndUnopenableReportsDoNotStopIt)
{
    // Each model has its own prompt, so that the message about the reports can be traced to the
    // inch run.
    ScriptedPrompt inchPrompt, feetPrompt;
    LaminatedModel2D inches(inchPrompt), feet(feetPrompt);
    TypicalInInchesWithoutReports(inches);
    TempFolder folder;
    SetTypicalPanel(feet, folder.folder());
    const int inchIterations = inches.calculateGobModulus();
    EXPECT_EQ(feet.calculateGobModulus(), inchIterations);
    EXPECT_GE(inchIterations, 0);
    // An exact comparison: it holds when the conversion from feet gives the same doubles as the
    // inch inputs, since a difference in the last digit would carry through the iteration.
    EXPECT_EQ(inches.finalGobModulus, feet.finalGobModulus);
    EXPECT_GT(inches.finalGobModulus, 0);
    // One message covers both report files, and the run still goes on to its result.
    EXPECT_EQ(inchPrompt.texts(), std::vector<std::string>{"Error in Opening the Vel3Vel2D Output Files - IDD1\n"});
    EXPECT_TRUE(feetPrompt.records().empty());
}

// Stresses, moduli and the stress gradient are scaled, while lengths are metres under both codes.
// The inputs agree with each other: 25000 Pa/m over 300 m is the overburden stress of 7.5e6 Pa.
void MetricPanel(LaminatedModel2D& model, int unitCode)
{
    const double stressUnit = unitCode == 3 ? 1e-6 : 1;  // inputs in MPa for code 3
    model.unitCode = unitCode;
    model.rockModulus = 20e9 * stressUnit;
    model.poissonsRatio = 0.25;
    model.laminationThickness = 15;
    model.stressGradient = 25000 * stressUnit;
    model.seamDepth = 300;
    model.seamThickness = 2;
    model.overburdenStress = 7.5e6 * stressUnit;
    model.coalStrength = 6e6 * stressUnit;
    model.coalModulus = 2e9 * stressUnit;
    model.coalPlasticModulus = 0;
    model.gobWidth = 240;
    model.goalGobStress = 2.5e6 * stressUnit;
    model.gobInitialModulus = 1e6 * stressUnit;
    model.gobUpperLimitStress = 25e6 * stressUnit;
    model.gobHeightFactor = 1;
}

TEST(LaminatedModel, MegapascalRunEqualsPascalRunAndReturnsPascals)
{
    TempFolder pascalFolder, megapascalFolder;
    ScriptedPrompt prompt;
    LaminatedModel2D pascals(prompt), megapascals(prompt);
    MetricPanel(pascals, 2);
    MetricPanel(megapascals, 3);
    pascals.folderPath = pascalFolder.folder();
    megapascals.folderPath = megapascalFolder.folder();
    const int iterations = pascals.calculateGobModulus();
    ASSERT_GE(iterations, 0);
    EXPECT_EQ(megapascals.calculateGobModulus(), iterations);
    EXPECT_EQ(megapascals.finalGobModulus, pascals.finalGobModulus);
    // The result is in pascals for code 3 too, so a caller that works in MPa has to divide it by
    // 1e6. A result left in MPa would be a million times smaller and fail this limit.
    EXPECT_GT(pascals.finalGobModulus, 1e7);  // pascals, not megapascals
    // The inputs are reported after their conversion to pascals, so the two files agree byte for
    // byte.
    EXPECT_EQ(ReadWholeFile(megapascalFolder.file("Vel3Vel2D.out")), ReadWholeFile(pascalFolder.file("Vel3Vel2D.out")));
    const std::string out = ReadWholeFile(pascalFolder.file("Vel3Vel2D.out"));
    EXPECT_NE(out.find("  Modulus of Elasticity      - 20000000000.000000\n"), std::string::npos);
    // Six decimals are printed, so a small limit shows as 0.000000 without being zero. The stress
    // limit is 0.001 psi in pascals: 0.001 * 6894.757.
    EXPECT_NE(out.find("  Displacement Convergence Criterion  -- 0.000000\n"
                       "  Stress Convergence Criterion        -- 6.894757\n"),
              std::string::npos);
}

TEST(LaminatedModel, GoalAboveTheFirstHighStressGrowsTheHighEnd)
{
    ScriptedPrompt prompt;
    TempFolder folder;
    LaminatedModel2D model(prompt);
    SetTypicalPanel(model, folder.folder());
    // The search starts with 1e6 as its high end. Stress rises with the modulus, so a goal 20
    // above the stress found here lies outside the first bracket.
    const double firstHighStress = GobStressAt(1e6, TypicalWithoutReports);
    model.goalGobStress = firstHighStress + 20;
    ASSERT_GE(model.calculateGobModulus(), 0);
    const std::string out = ReadWholeFile(folder.file("Vel3Vel2D.out"));
    // 1e6 moved to the low end once the high end had grown past it.
    const auto brackets =
        testing::ReportLines("low modulus = {any}, test modulus = {any}, high modulus = {any} \n\n").findAll(out);
    ASSERT_FALSE(brackets.empty());
    const std::vector<std::string>& first = brackets.front();
    const double low = std::stod(first[0]), high = std::stod(first[2]);
    EXPECT_GE(low, 1e6);
    EXPECT_NEAR(high / low, 1.2, 1e-5);
    // The logarithm to base 1.2 counts the growth steps and must be a whole number: a low end of
    // 1.2e6 gives 1, and 1.44e6 gives 2. The tolerance allows for the few digits the report
    // prints.
    EXPECT_NEAR(std::log(low / 1e6) / std::log(1.2), std::round(std::log(low / 1e6) / std::log(1.2)), 1e-4);
    EXPECT_GT(model.finalGobModulus, low);
    EXPECT_LT(model.finalGobModulus, high);
}

TEST(LaminatedModel, LowEndAlreadyOnTheGoalReturnsItWithoutAnotherSolution)
{
    ScriptedPrompt prompt;
    TempFolder folder;
    LaminatedModel2D model(prompt);
    SetTypicalPanel(model, folder.folder());
    // 1e5 is the first low end of the search. A separate model with the same inputs supplies its
    // stress, so the goal is met there before any trial.
    model.goalGobStress = GobStressAt(1e5, TypicalWithoutReports);
    EXPECT_EQ(model.calculateGobModulus(), 0);
    EXPECT_EQ(model.finalGobModulus, 1e5);
    // The two solutions are those of the high and the low end; a third would be a trial run after
    // the goal had been met.
    EXPECT_EQ(CountOf(ReadWholeFile(folder.file("Vel3Vel2D.out")), "Calculating Seam Displacements"), 2);
}

TEST(LaminatedModel, FailuresReturnTheirCodesAndStoreNoModulus)
{
    struct Case {
        const char* name;
        void (*change)(LaminatedModel2D&);
        int code;
        const char* errorReport;
    };
    // The first two rows depend on the high end being solved before the low end, and on the low
    // end needing more sweeps: 50 are too few for the high end, while 500 are enough for it but
    // not for the low end. The lambdas capture nothing, which lets them convert to the function
    // pointer in Case.
    const Case cases[] = {
        {"high end cannot converge", [](LaminatedModel2D& m) { m.maxSweeps = 50; }, kHighEndFailed,
         "Maximum Number of Iterations (50) Reached \n\n"},
        {"low end cannot converge", [](LaminatedModel2D& m) { m.maxSweeps = 500; }, kLowEndFailed,
         "Maximum Number of Iterations (500) Reached \n\n"},
        {"search iteration limit", [](LaminatedModel2D& m) { m.maxSearchIterations = 1; }, kSearchLimit,
         "Maximum Number of Iterations (1) Reached in Gob Modulus Calculation \n\n"},
        {"unit code out of range", [](LaminatedModel2D& m) { m.unitCode = 4; }, kUnitCodeOutOfRange,
         "Unit Code Out of Range in Grid Creation Routine - CG1\n"},
        {"goal no modulus goes below",
         [](LaminatedModel2D& m) {
             // Shrinking the low end does not bring the stress down to zero, so it is the
             // expansion limit that ends the search. A limit of 3 keeps the case short.
             m.goalGobStress = 0;
             m.maxBracketExpansions = 3;
         },
         kGoalBelowReach,
         "Maximum Number of Bracket Expansions (3) Reached in Gob Modulus Calculation: the Goal Gob Stress is "
         "below every Gob Stress Reached \n\n"},
        {"goal no modulus reaches",
         [](LaminatedModel2D& m) {
             // 5000 psi is far above the 1100 psi of overburden, and three growth steps of 1.2 do
             // not reach it.
             m.goalGobStress = 5000;
             m.maxBracketExpansions = 3;
         },
         kGoalAboveReach,
         "Maximum Number of Bracket Expansions (3) Reached in Gob Modulus Calculation: the Goal Gob Stress is "
         "above every Gob Stress Reached \n\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ScriptedPrompt prompt;
        LaminatedModel2D model(prompt);
        SetTypicalPanel(model, folder.folder());
        // Applied after the typical inputs, so that the case overrides one of them and the others
        // stay valid.
        c.change(model);
        EXPECT_EQ(model.calculateGobModulus(), c.code) << c.name;
        EXPECT_EQ(model.finalGobModulus, 0) << c.name;
        EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.err")), c.errorReport) << c.name;
        // The closing line belongs to a completed run, so a report without it marks a run that
        // broke off.
        EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.out")).find("Freeing Program Memory"), std::string::npos)
            << c.name;
    }
}

TEST(LaminatedModel, GobTooNarrowForOneElementIsRejectedBeforeTheRun)
{
    TempFolder folder;
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    SetTypicalPanel(model, folder.folder());
    model.gobWidth = 1;  // ft; one element needs about 1.47 ft at 1000 ft
    EXPECT_EQ(model.calculateGobModulus(), kGobTooNarrow);
    const std::string message =
        "The Width of Gob is too small for the 2-D gob model: it must be at least 1.4723 ft - CG2\n";
    // The prompt and the .err report get the same text. The .out report stays empty because the
    // width is checked before the input data are written.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{message});
    EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.err")), message);
    EXPECT_EQ(ReadWholeFile(folder.file("Vel3Vel2D.out")), "");
    EXPECT_EQ(model.finalGobModulus, 0);
}

TEST(LaminatedModel, FalsePositionInterpolatesAndKeepsTheModulusPositive)
{
    // Linear interpolation between the two ends: 1000 + (15 - 10) / (30 - 10) * 1000 = 1250. A
    // goal far below both stresses would extrapolate to a negative modulus; the third call returns
    // 100 instead, a tenth of the low end, so that the next trial still has a modulus above zero.
    EXPECT_DOUBLE_EQ(FalsePositionModulus(1000, 10, 2000, 30, 15), 1250);
    EXPECT_EQ(FalsePositionModulus(1000, 10, 2000, 30, 10), 1000);
    EXPECT_EQ(FalsePositionModulus(1000, 10, 2000, 11, 0), 100);    // would be -9000
    EXPECT_EQ(FalsePositionModulus(1000, 10, 2000, 10, 10), 1000);  // flat ends: no 0 / 0
}

}  // namespace
}  // namespace quarvex
