/*
 * Checks the gob page's calculation from the values on the page to the modulus shown, with a
 * scripted prompt answering and recording the boxes. The runs follow the order of the calculation:
 * coal materials, the question, the gob width, then the 2D model, which leaves Vel3Vel2D.out in
 * the project folder. One test feeds the modulus back into the model to see that it carries the
 * goal stress, and others cover the displacement method, failed runs and the suggested load. Each
 * test that reaches the model gives it a temporary folder of its own.
 */
#include "core/calc/GobPageCalculation.h"

#include "core/calc/LaminatedModel2D.h"
#include "core/prompt/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace quarvex {
namespace {

using testing::TempFolder;

// Compared as a whole, so the leading space and the run of spaces at the end count too.
const std::string kQuestion =
    " This action will calculate the Final Gob Modulus which provides the desired Gob Stress for the given mine "
    "conditions using an idealized 2D model  ---  Continue?                             ";
const std::string kModelError =
    "Error in the Vel2D Gob Modulus Calculation Please Contact the Program Administrator - SH1a";

// The typical panel as the page holds it, in feet and psi.
GobCalculationInputs TypicalPage(const std::string& folder)
{
    // These values give an overburden stress of 1.1 x 1000 = 1100 psi and, with 30 percent of the
    // load on the gob, a goal of 330 psi; the failure test relies on both numbers.
    GobCalculationInputs in;
    in.unitSystem = 1;
    in.projectFolder = folder;
    in.coalMaterialCount = 4;
    in.rockModulus = 3e6;
    in.rockPoissonsRatio = 0.25;
    in.laminationThickness = 50;
    in.verticalStressGradient = 1.1;
    in.seamDepth = 1000;
    in.seamThickness = 7;
    in.coalModulus = 300000;
    in.coalPlasticModulus = 0;
    in.coalStrength = 900;
    in.gobWidth = 800;
    in.loadOnGob = 30;
    in.gobInitialModulus = 100;
    in.gobUpperLimitStress = 4000;
    in.gobHeightFactor = 1;
    return in;
}

// The expected texts also fix the order of the checks: missing coal materials stop the run before
// the question is asked, a missing gob width only after it is answered with yes.
TEST(GobPageCalculation, StopsBeforeTheModelWithTheirMessages)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(GobCalculationInputs&);
        PromptAnswer answer;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"no coal materials", [](GobCalculationInputs& in) { in.coalMaterialCount = 0; }, PromptAnswer::Yes,
         {"    Please Define Coal Materials First    "}},
        {"the user declines", [](GobCalculationInputs&) {}, PromptAnswer::No,
         {kQuestion, "    Gob Material not defined!     "}},
        {"no gob width entered", [](GobCalculationInputs& in) { in.gobWidth = 1; }, PromptAnswer::Yes,
         {kQuestion, "Please define the gob area width first."}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so an output file found below can only come from that case.
        TempFolder folder;
        GobCalculationInputs in = TypicalPage(folder.folder());
        c.change(in);
        ScriptedPrompt prompt(c.answer);
        const GobCalculationResult r = CalculateGobPage(in, prompt);
        EXPECT_EQ(prompt.texts(), c.texts) << c.name;
        EXPECT_FALSE(r.modelRan) << c.name;
        EXPECT_FALSE(r.modulusFound) << c.name;
        // The model's output file must be absent, which shows that the run stopped before the
        // model and did not merely report so.
        EXPECT_FALSE(std::filesystem::exists(folder.file("Vel3Vel2D.out"))) << c.name;
    }
    // Looks at the question's box itself rather than its text. Answering no ends the run before
    // the model, so the empty project folder does no harm.
    ScriptedPrompt prompt(PromptAnswer::No);
    CalculateGobPage(TypicalPage(""), prompt);
    const PromptRecord& question = prompt.records().front();
    EXPECT_EQ(question.caption, "Quarvex4.0 Wizard");
    EXPECT_EQ(question.buttons, PromptButtons::YesNo);
    EXPECT_EQ(question.icon, PromptIcon::Question);
}

// The goal stress is 0.025 x 300 = 7.5 MPa of overburden times 40 / 100, which is 3 MPa.
TEST(GobPageCalculation, MegapascalPageGetsTheModulusBackInMegapascals)
{
    TempFolder folder;
    GobCalculationInputs in;
    in.unitSystem = 3;
    in.projectFolder = folder.folder();
    in.coalMaterialCount = 1;
    in.rockModulus = 20000;  // MPa
    in.rockPoissonsRatio = 0.25;
    in.laminationThickness = 15;
    in.verticalStressGradient = 0.025;  // MPa/m
    in.seamDepth = 300;
    in.seamThickness = 2;
    in.coalModulus = 2000;
    in.coalStrength = 6;
    in.gobWidth = 240;
    in.loadOnGob = 40;
    in.gobInitialModulus = 1;
    in.gobUpperLimitStress = 25;
    in.gobHeightFactor = 1;
    ScriptedPrompt prompt;
    const GobCalculationResult r = CalculateGobPage(in, prompt);
    ASSERT_TRUE(r.modulusFound);
    // The question must be the only box, so a successful run shows no error or notice.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kQuestion});
    EXPECT_DOUBLE_EQ(r.overburdenStress, 7.5);
    EXPECT_DOUBLE_EQ(r.loadFraction, 0.4);
    EXPECT_DOUBLE_EQ(r.goalGobStress, 3);

    // The modulus shown, back in pascals, makes the model's gob carry the goal.
    LaminatedModel2D check(prompt);
    // The second model must get the same inputs as the page's run, or its gob would carry another
    // stress for the same modulus.
    check.unitCode = 3;
    check.rockModulus = in.rockModulus;
    check.poissonsRatio = in.rockPoissonsRatio;
    check.laminationThickness = in.laminationThickness;
    check.stressGradient = in.verticalStressGradient;
    check.seamDepth = in.seamDepth;
    check.seamThickness = in.seamThickness;
    check.overburdenStress = r.overburdenStress;
    check.coalStrength = in.coalStrength;
    check.coalModulus = in.coalModulus;
    check.gobWidth = in.gobWidth;
    check.gobInitialModulus = in.gobInitialModulus;
    check.gobUpperLimitStress = in.gobUpperLimitStress;
    check.gobHeightFactor = in.gobHeightFactor;
    // With the report off, the check does not need an output file.
    check.reportFlag = false;
    // The model has to be prepared before a trial modulus is solved, and finished afterwards.
    ASSERT_EQ(check.PrepareRun(), 0);
    double pascals = 0;
    // The factor 1e6 turns the page's megapascals into pascals; the gob stress for that modulus
    // comes back in the second argument.
    ASSERT_EQ(check.SolveTrialModulus(r.finalGobModulus * 1e6, pascals), kSeamConverged);
    check.Finish(0);
    // The goal of 3 MPa is 3e6 Pa, met here to within 10 Pa.
    EXPECT_NEAR(pascals, 3e6, 10);
    // The modulus must lie above the initial 1 MPa. One left in pascals would then exceed 1e6 and
    // break the upper bound.
    EXPECT_GT(r.finalGobModulus, 1);
    EXPECT_LT(r.finalGobModulus, 1e5);
}

// With laminationWizardKind at 1 the calibrated modulus is passed through untouched, hence the
// exact comparison, while the output file shows that the model ran all the same.
TEST(GobPageCalculation, DisplacementMethodRunsTheModelButShowsTheCalibratedModulus)
{
    TempFolder folder;
    GobCalculationInputs in = TypicalPage(folder.folder());
    in.laminationWizardKind = 1;
    in.calibFinalGobModulus = 123456;
    ScriptedPrompt prompt;
    const GobCalculationResult r = CalculateGobPage(in, prompt);
    EXPECT_TRUE(r.modelRan);
    EXPECT_GE(r.modelCode, 0);
    EXPECT_TRUE(r.modulusFound);
    EXPECT_EQ(r.finalGobModulus, 123456);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Vel3Vel2D.out")));
}

TEST(GobPageCalculation, AFailedModelRunIsReportedAndKeepsTheValuesRead)
{
    TempFolder folder;
    GobCalculationInputs in = TypicalPage(folder.folder());
    in.rockModulus = 0;  // the seam solution runs away at once
    ScriptedPrompt prompt;
    GobCalculationResult r = CalculateGobPage(in, prompt);
    EXPECT_EQ(r.modelCode, kHighEndFailed);
    EXPECT_FALSE(r.modulusFound);
    EXPECT_EQ((prompt.texts()), (std::vector<std::string>{kQuestion, kModelError}));
    // Both stresses are worked out from the page, 1.1 x 1000 and 30 percent of that, so they
    // survive the model's failure.
    EXPECT_DOUBLE_EQ(r.overburdenStress, 1100);
    EXPECT_DOUBLE_EQ(r.goalGobStress, 330);

    // A gob too narrow for the model gets the model's own explanation only.
    in = TypicalPage(folder.folder());
    // Just above the width of 1 that counts as not entered, so this page passes that check and is
    // turned down by the model itself.
    in.gobWidth = 1.2;
    // Drops the boxes of the first run, so the count below covers the second run alone.
    prompt.clear();
    r = CalculateGobPage(in, prompt);
    EXPECT_EQ(r.modelCode, kGobTooNarrow);
    // Two boxes are the question and the model's explanation, leaving no room for the general
    // error; the assertion also guards the index on the next line.
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_NE(prompt.texts()[1].find("- CG2\n"), std::string::npos);
}

// The changeover lies at 2 x 1000 x tan 21°, about 768, where both formulas give 50 percent. The
// other two widths tell them apart: at half that width the wedge formula would give 0 instead of
// 25, and at twice that width the triangle formula would give 100 instead of 75.
TEST(GobPageCalculation, SuggestedLoadSwitchesFormulaAtTwiceTheAbutmentWidth)
{
    const double depth = 1000;
    const double tanAngle = std::tan(21.0 / 180 * 3.141592653589793);
    EXPECT_NEAR(SuggestedGobLoadPercent(2 * depth * tanAngle, depth), 50, 1e-6);
    EXPECT_NEAR(SuggestedGobLoadPercent(depth * tanAngle, depth), 25, 1e-6);  // triangle of load
    EXPECT_NEAR(SuggestedGobLoadPercent(4 * depth * tanAngle, depth), 75, 1e-6);  // all but the wedges
}

}  // namespace
}  // namespace quarvex
