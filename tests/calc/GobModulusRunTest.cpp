/*
 * Runs the gob modulus calculation from the page's inputs to its result, with a scripted prompt
 * answering the questions and recording the messages shown. RunGobModulus first checks the coal
 * materials, then asks whether to go on, then checks the gob width, and only after that runs the
 * 2-D model in the project folder. The tests stop it at each of these points, make the model fail,
 * and feed a found modulus back into a separate model to see that the gob carries the goal stress.
 * The last test checks the suggested gob load without running a model.
 */
#include "core/calc/GobModulusRun.h"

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

// Compared character by character with the recorded prompt, so the leading blank and the trailing
// padding are part of the expected text.
const std::string kQuestion =
    " This action will calculate the Final Gob Modulus which provides the desired Gob Stress for the given mine "
    "conditions using an idealized 2D model  ---  Continue?                             ";
const std::string kModelError =
    "Error in the Vel2D Gob Modulus Calculation Please Contact the Program Administrator - SH1a";

// The typical panel as the page holds it, in feet and psi.
GobModulusInputs TypicalPage(const std::string& folder)
{
    // These values give an overburden stress of 1000 × 1.1 = 1100 psi and, at 30 percent load, a
    // goal of 330 psi. Tests change single fields of this page, so the rest must stay a page the
    // model can solve.
    GobModulusInputs in;
    in.unitSystem = 1;
    in.projectFolder = folder;
    in.coalMaterialCount = 4;
    in.fields.rockModulus = 3e6;
    in.fields.rockPoissonsRatio = 0.25;
    in.fields.laminationThickness = 50;
    in.fields.verticalStressGradient = 1.1;
    in.fields.seamDepth = 1000;
    in.fields.seamThickness = 7;
    in.fields.coalModulus = 300000;
    in.fields.coalPlasticModulus = 0;
    in.fields.coalStrength = 900;
    in.fields.gobWidth = 800;
    in.fields.loadOnGob = 30;
    in.fields.gobInitialModulus = 100;
    in.fields.gobUpperLimitStress = 4000;
    in.fields.gobHeightFactor = 1;
    return in;
}

TEST(GobModulusRun, StopsBeforeTheModelWithTheirMessages)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(GobModulusInputs&);
        PromptAnswer answer;
        std::vector<std::string> texts;
    };
    // The expected texts also fix the order of the checks: without coal materials the question is
    // never asked, while a missing gob width is reported only after a Yes.
    const Case cases[] = {
        {"no coal materials",
         [](GobModulusInputs& in) { in.coalMaterialCount = 0; },
         PromptAnswer::Yes,
         {"    Please Define Coal Materials First    "}},
        {"the user declines",
         [](GobModulusInputs&) {},
         PromptAnswer::No,
         {kQuestion, "    Gob Material not defined!     "}},
        {"no gob width entered",
         [](GobModulusInputs& in) { in.fields.gobWidth = 1; },
         PromptAnswer::Yes,
         {kQuestion, "Please define the gob area width first."}},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps an output file of one case from being taken for that of
        // another.
        TempFolder folder;
        GobModulusInputs in = TypicalPage(folder.folder());
        c.change(in);
        ScriptedPrompt prompt(c.answer);
        const GobModulusRun r = RunGobModulus(in, prompt);
        EXPECT_EQ(prompt.texts(), c.texts) << c.name;
        EXPECT_FALSE(r.modelRan) << c.name;
        EXPECT_FALSE(r.modulusFound) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.file("Vel3Vel2D.out"))) << c.name;
    }
    // The folder can stay empty because the No ends the run before the model. Four coal materials
    // are defined, so the first record is the question itself.
    ScriptedPrompt prompt(PromptAnswer::No);
    RunGobModulus(TypicalPage(""), prompt);
    const PromptRecord& question = prompt.records().front();
    EXPECT_EQ(question.caption, "Quarvex4.0 Wizard");
    EXPECT_EQ(question.buttons, PromptButtons::YesNo);
    EXPECT_EQ(question.icon, PromptIcon::Question);
}

// Works in metres and megapascals: 300 × 0.025 gives 7.5 MPa of overburden, and 40 percent of it
// is the 3 MPa goal.
TEST(GobModulusRun, MegapascalPageGetsTheModulusBackInMegapascals)
{
    TempFolder folder;
    GobModulusInputs in;
    in.unitSystem = 3;
    in.projectFolder = folder.folder();
    in.coalMaterialCount = 1;
    in.fields.rockModulus = 20000;  // MPa
    in.fields.rockPoissonsRatio = 0.25;
    in.fields.laminationThickness = 15;
    in.fields.verticalStressGradient = 0.025;  // MPa/m
    in.fields.seamDepth = 300;
    in.fields.seamThickness = 2;
    in.fields.coalModulus = 2000;
    in.fields.coalStrength = 6;
    in.fields.gobWidth = 240;
    in.fields.loadOnGob = 40;
    in.fields.gobInitialModulus = 1;
    in.fields.gobUpperLimitStress = 25;
    in.fields.gobHeightFactor = 1;
    ScriptedPrompt prompt;
    const GobModulusRun r = RunGobModulus(in, prompt);
    ASSERT_TRUE(r.modulusFound);
    // The question is the only prompt: a run that succeeds shows no further message.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kQuestion});
    EXPECT_DOUBLE_EQ(r.overburdenStress, 7.5);
    EXPECT_DOUBLE_EQ(r.loadFraction, 0.4);
    EXPECT_DOUBLE_EQ(r.goalGobStress, 3);
    ASSERT_EQ(r.section.stress.size(), std::size_t(kLaminatedElements)) << "the run's section comes back";

    // The modulus shown, back in pascals, makes the model's gob carry the goal.
    LaminatedModel2D check(prompt);
    // The fields take the page's units, as the run did, but solveTrialModulus works in pascals,
    // hence the factor 1e6 on the modulus and the goal of 3e6 below. The fields must be set before
    // prepareRun, and the trial solved after it.
    check.unitCode = 3;
    check.rockModulus = in.fields.rockModulus;
    check.poissonsRatio = in.fields.rockPoissonsRatio;
    check.laminationThickness = in.fields.laminationThickness;
    check.stressGradient = in.fields.verticalStressGradient;
    check.seamDepth = in.fields.seamDepth;
    check.seamThickness = in.fields.seamThickness;
    check.overburdenStress = r.overburdenStress;
    check.coalStrength = in.fields.coalStrength;
    check.coalModulus = in.fields.coalModulus;
    check.gobWidth = in.fields.gobWidth;
    check.gobInitialModulus = in.fields.gobInitialModulus;
    check.gobUpperLimitStress = in.fields.gobUpperLimitStress;
    check.gobHeightFactor = in.fields.gobHeightFactor;
    check.reportFlag = false;
    ASSERT_EQ(check.prepareRun(), 0);
    double pascals = 0;
    ASSERT_EQ(check.solveTrialModulus(r.finalGobModulus * 1e6, pascals), kSeamConverged);
    check.finish(0);
    // The goal has to be met within 10 Pa in 3 MPa, so a modulus returned in the wrong unit cannot
    // pass.
    EXPECT_NEAR(pascals, 3e6, 10);
    EXPECT_GT(r.finalGobModulus, 1);
    EXPECT_LT(r.finalGobModulus, 1e5);
}

TEST(GobModulusRun, DisplacementMethodRunsTheModelButShowsTheCalibratedModulus)
{
    TempFolder folder;
    GobModulusInputs in = TypicalPage(folder.folder());
    // With this kind the result is the calibrated modulus given on the page. The model still runs
    // and writes its output file, but its own modulus is not the one returned.
    in.fields.laminationWizardKind = 1;
    in.calibFinalGobModulus = 123456;
    ScriptedPrompt prompt;
    const GobModulusRun r = RunGobModulus(in, prompt);
    EXPECT_TRUE(r.modelRan);
    // Codes of zero or more mean the model finished; the failures are negative.
    EXPECT_GE(r.modelCode, 0);
    EXPECT_TRUE(r.modulusFound);
    EXPECT_EQ(r.finalGobModulus, 123456);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Vel3Vel2D.out")));
}

TEST(GobModulusRun, AFailedModelRunIsReportedAndKeepsTheValuesRead)
{
    TempFolder folder;
    GobModulusInputs in = TypicalPage(folder.folder());
    in.fields.rockModulus = 0;  // the seam solution runs away at once
    ScriptedPrompt prompt;
    GobModulusRun r = RunGobModulus(in, prompt);
    EXPECT_EQ(r.modelCode, kHighEndFailed);
    EXPECT_FALSE(r.modulusFound);
    EXPECT_EQ((prompt.texts()), (std::vector<std::string>{kQuestion, kModelError}));
    // Overburden and goal are worked out from the page before the model runs, so they are filled
    // in even though no modulus was found.
    EXPECT_DOUBLE_EQ(r.overburdenStress, 1100);
    EXPECT_DOUBLE_EQ(r.goalGobStress, 330);

    // A gob too narrow for the model gets the model's own explanation only.
    in = TypicalPage(folder.folder());
    // A width of 1 counts as not entered and stops before the model; 1.2 passes that check and is
    // refused by the model itself.
    in.fields.gobWidth = 1.2;
    // Without this the texts of the failed run above would still be counted.
    prompt.clear();
    r = RunGobModulus(in, prompt);
    EXPECT_EQ(r.modelCode, kGobTooNarrow);
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_NE(prompt.texts()[1].find("- CG2\n"), std::string::npos);
}

TEST(GobModulusRun, SuggestedLoadSwitchesFormulaAtTwiceTheAbutmentWidth)
{
    const double depth = 1000;
    // With an angle of 21 degrees the abutment width H tan is about 383.9 ft at this depth.
    const double tanAngle = std::tan(21.0 / 180 * 3.141592653589793);
    // At the switch both formulas agree: W / (4 H tan) and 1 − H tan / W each give one half. At
    // four abutment widths the first would give 100 percent, so the 75 below shows that the second
    // has taken over.
    EXPECT_NEAR(SuggestedGobLoadPercent(2 * depth * tanAngle, depth), 50, 1e-6);
    EXPECT_NEAR(SuggestedGobLoadPercent(depth * tanAngle, depth), 25, 1e-6);      // triangle of load
    EXPECT_NEAR(SuggestedGobLoadPercent(4 * depth * tanAngle, depth), 75, 1e-6);  // all but the wedges
}

}  // namespace
}  // namespace quarvex
