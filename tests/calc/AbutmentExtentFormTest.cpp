/*
 * Drives the abutment extent form through typed text, box clicks and scripted prompt answers, then
 * compares field texts, enabled states, messages and focus requests. Most tests start from
 * FootPsiSeam, change a few inputs and pass them to openWith before touching the form. An edited
 * depth feeds the suggested extent and load share, which reach the input fields through ticked
 * boxes and then enter the thickness calculation. The prompt keeps its messages until cleared, so
 * tests that compare the whole list clear it between steps. The last two tests need no form: they
 * cover the exchange with the model and the unit labels.
 */
#include "WizardLogicFixture.h"

#include "core/calc/AbutmentExtentForm.h"
#include "core/calc/AbutmentExtentLabels.h"
#include "core/model/NumberText.h"
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

using AbutmentField = AbutmentExtentField;
using C = AbutmentExtentBox;

// A 6 ft seam at 1000 ft under a 600 ft gob, in feet and psi.
AbutmentExtentValues FootPsiSeam()
{
    AbutmentExtentValues v;
    v.unitSystem = 1;
    v.rockModulus = 3e6;
    v.poissonsRatio = 0.25;
    v.stressGradient = 1.1;
    v.seamModulus = 3e5;
    v.seamThickness = 6;
    v.seamDepth = 1000;
    v.gobWidth = 600;
    v.coalStrength = 900;
    // The stored inputs differ from what the boxes would supply, so a test can tell which source a
    // field shows: extent 150 against 5 √1000 ≈ 158.11, load share 0.5 against about 0.609, yield
    // zone 20 against 30.
    v.loadExtent = 150;
    v.loadShare = 0.5;
    v.trialThickness = 50;
    // A round number, not the solution for these inputs, which the formula tests put at about
    // 24.80. Opening has to show it as loaded, so a recalculation at that point would make the
    // opening test fail.
    v.calculatedYieldZone = 30;
    v.yieldZoneWidth = 20;
    v.useSuggestedExtent = 1;
    v.useSuggestedLoad = 0;
    v.useCalculatedYieldZone = 1;
    return v;
}

using AbutmentExtentFormTest = WizardLogicFixture<AbutmentExtentForm>;

TEST_F(AbutmentExtentFormTest, OpeningShowsTheSuggestionsThroughTheTickedBoxes)
{
    AbutmentExtentValues v = FootPsiSeam();
    // 400 ft gives an exact root, 5 × √400 = 100, so the extent can be compared as plain text.
    v.seamDepth = 400;
    v.useSuggestedLoad = 1;
    openWith(v);
    EXPECT_EQ(text(AbutmentField::SuggestedExtent), "100");
    EXPECT_EQ(text(AbutmentField::LoadExtent), "100");
    EXPECT_FALSE(enabled(AbutmentField::LoadExtent));
    // The depth to width ratio 400 / 600 is below 1.3, so the share is the ratio times tan 21°,
    // about 0.256.
    const double share = 400.0 / 600.0 * std::tan(21 * 3.1415926535 / 180);
    EXPECT_EQ(text(AbutmentField::SuggestedLoadShare), FullText(share));
    EXPECT_EQ(text(AbutmentField::LoadShare), FullText(share));
    EXPECT_FALSE(enabled(AbutmentField::LoadShare));
    EXPECT_EQ(text(AbutmentField::YieldZoneWidth), "30");
    EXPECT_FALSE(enabled(AbutmentField::YieldZoneWidth));
    for (AbutmentField shownOnly :
         {AbutmentField::RockModulus, AbutmentField::PoissonsRatio, AbutmentField::StressGradient,
          AbutmentField::LoadPortion, AbutmentField::CalculatedYieldZone})
        EXPECT_FALSE(enabled(shownOnly));
    // The result field is tested through its readOnly flag, unlike the display fields above, which
    // are disabled.
    EXPECT_TRUE(form().field(AbutmentField::LaminationThickness).readOnly);
    EXPECT_TRUE(prompt_.records().empty());
}

TEST_F(AbutmentExtentFormTest, UntickingABoxShowsTheStoredValueForEditing)
{
    openWith(FootPsiSeam());
    struct Case {
        C box;
        AbutmentField field;
        const char* stored;
    };
    for (const Case& c : {Case{C::UseSuggestedExtent, AbutmentField::LoadExtent, "150"},
                          Case{C::UseCalculatedYieldZone, AbutmentField::YieldZoneWidth, "20"}}) {
        // Unticking brings back the stored number instead of leaving the suggested one in the
        // field, and unlocks the field.
        form().click(c.box, false);
        EXPECT_FALSE(form().checked(c.box));
        EXPECT_EQ(text(c.field), c.stored);
        EXPECT_TRUE(enabled(c.field));
    }
    // The load box starts unticked, so it is tested in the other direction: ticking copies the
    // suggestion and locks the field.
    form().click(C::UseSuggestedLoad, true);
    EXPECT_EQ(text(AbutmentField::LoadShare), text(AbutmentField::SuggestedLoadShare));
    EXPECT_FALSE(enabled(AbutmentField::LoadShare));
}

TEST_F(AbutmentExtentFormTest, AnInvalidCalculatedYieldZoneIsReportedOnOpening)
{
    AbutmentExtentValues v = FootPsiSeam();
    // Zero is also what the yield zone solver returns when it finds no solution. With the box
    // ticked that value would be used, so opening reports it.
    v.calculatedYieldZone = 0;
    openWith(v);
    EXPECT_EQ(prompt_.texts(), std::vector<std::string>{kInvalidYieldZoneMessage});
}

TEST_F(AbutmentExtentFormTest, TypingTheDepthUpdatesTheSuggestionsDownTheChain)
{
    openWith(FootPsiSeam());
    // The text equals the loaded depth, yet the edit still recalculates. The ratio 1000 / 600 is
    // above 1.3, which selects the subcritical share, 1 − 600 / (4 × 1000 × tan 21°) ≈ 0.609.
    form().edit(AbutmentField::SeamDepth, "1000");
    EXPECT_EQ(text(AbutmentField::SuggestedExtent), "158.113883008");  // "%.12lg"
    EXPECT_EQ(text(AbutmentField::LoadExtent), "158.113883008419");    // full text of the value
    EXPECT_EQ(text(AbutmentField::SuggestedLoadShare),
              FullText(1 - 600 / (4 * 1000 * std::tan(21 * 3.1415926535 / 180))));
    // A ratio of exactly 1 moves to the other formula, where the share is simply tan 21°, about
    // 0.384.
    form().edit(AbutmentField::GobWidth, "1000");
    EXPECT_EQ(text(AbutmentField::SuggestedLoadShare), FullText(std::tan(21 * 3.1415926535 / 180)));
}

TEST_F(AbutmentExtentFormTest, ZeroDepthAndGobWidthAreRefusedAndReset)
{
    openWith(FootPsiSeam());
    // Text that is no number and a negative depth are handled like zero: one message, and the
    // field is reset to 1.
    for (const char* refused : {"0", "abc", "-40"}) {
        prompt_.clear();
        form().edit(AbutmentField::SeamDepth, refused);
        EXPECT_FALSE(form().leave(AbutmentField::SeamDepth)) << refused;
        EXPECT_EQ(prompt_.texts(), std::vector<std::string>{kZeroDepthMessage});
        EXPECT_EQ(text(AbutmentField::SeamDepth), "1");
        // The reset runs down the chain as well: a depth of 1 ft suggests 5 × √1 = 5.
        EXPECT_EQ(text(AbutmentField::SuggestedExtent), "5");
        EXPECT_EQ(form().takeFocusRequest(), AbutmentField::SeamDepth);
    }

    prompt_.clear();
    form().edit(AbutmentField::GobWidth, "0");
    EXPECT_FALSE(form().leave(AbutmentField::GobWidth));
    EXPECT_EQ(text(AbutmentField::GobWidth), "1");
    EXPECT_EQ(form().takeFocusRequest(), AbutmentField::GobWidth);
    // The reset value is itself valid, so a second attempt to leave succeeds and the user is not
    // trapped in the field.
    EXPECT_TRUE(form().leave(AbutmentField::GobWidth));

    // Typing an extent checks the gob width too.
    form().click(C::UseSuggestedExtent, false);
    form().edit(AbutmentField::GobWidth, "0");
    // Cleared after the gob width edit, so the message expected below can come only from typing
    // the extent.
    prompt_.clear();
    form().edit(AbutmentField::LoadExtent, "120");
    EXPECT_EQ(prompt_.texts(), std::vector<std::string>{kZeroGobWidthMessage});
    EXPECT_EQ(form().takeFocusRequest(), AbutmentField::GobWidth);
    // Taking a focus request consumes it; otherwise the focus would be pulled back again later.
    EXPECT_FALSE(form().takeFocusRequest().has_value());
}

TEST_F(AbutmentExtentFormTest, OneThicknessPassWithTheTypedYieldZone)
{
    AbutmentExtentValues v = FootPsiSeam();
    // With the typed yield zone there is nothing to iterate: a single pass runs and no question is
    // asked.
    v.useCalculatedYieldZone = 0;
    v.loadPortion = 0.5;  // shown only: the decay to 10 percent is fixed
    openWith(v);
    form().calculateThickness();
    EXPECT_EQ(form().thicknessPasses(), 1);
    // Lengths are in inches: 72 is the 6 ft seam, and 158.11 − 20 = 138.11 ft is the distance over
    // which the stress decays. The last division by 12 returns to feet, about 402.
    const double expected = 2 * 3e5 * std::sqrt(12 * 0.9375) / (3e6 * 72) *
                            std::pow((std::sqrt(1000.0) * 5 - 20) * 12 / std::log(0.1), 2) / 12;
    EXPECT_NEAR(form().values().laminationThickness, expected, 1e-9);
    EXPECT_EQ(text(AbutmentField::LaminationThickness), FullText(form().values().laminationThickness));
    // The result becomes the next trial thickness, which is what lets the automatic passes build
    // on one another.
    EXPECT_EQ(text(AbutmentField::TrialThickness), text(AbutmentField::LaminationThickness));
    EXPECT_TRUE(prompt_.records().empty());
}

TEST_F(AbutmentExtentFormTest, AutomaticPassesRunUntilTheThicknessSettles)
{
    openWith(FootPsiSeam());
    prompt_.script({PromptAnswer::Yes});
    form().calculateThickness();
    ASSERT_EQ(prompt_.records().size(), 1u);
    EXPECT_EQ(prompt_.records()[0].text, kAutomaticQuestion);
    EXPECT_EQ(prompt_.records()[0].caption, kAutomaticCaption);
    EXPECT_EQ(form().thicknessPasses(), 11);
    // The two results belong together: 158.11 − 11.09 ≈ 147.03 ft of decay length gives a
    // thickness of about 455.84 ft.
    EXPECT_NEAR(form().values().laminationThickness, 455.842385965, 1e-6);
    EXPECT_NEAR(form().values().calculatedYieldZone, 11.0874103918, 1e-7);
    EXPECT_EQ(text(AbutmentField::YieldZoneWidth), text(AbutmentField::CalculatedYieldZone));
    EXPECT_EQ(text(AbutmentField::TrialThickness), text(AbutmentField::LaminationThickness));

    // Running again from the settled thickness settles at once.
    form().calculateThickness();
    // The count restarts with each run; carried over, it would be 13 here.
    EXPECT_EQ(form().thicknessPasses(), 2);
}

TEST_F(AbutmentExtentFormTest, AutomaticPassesStopAfterFiftyOneWhenTheThicknessCycles)
{
    // The yield zone balance fails every third pass, so the thickness cycles.
    AbutmentExtentValues v = FootPsiSeam();
    v.rockModulus = 600000;
    v.seamModulus = 15000;
    v.seamDepth = 1500;
    v.gobWidth = 1000;
    v.coalStrength = 300;
    v.loadShare = 0.8;
    v.trialThickness = 10;
    openWith(v);
    form().calculateThickness();
    // The first pass is counted separately from the limit on further passes, hence the added 1.
    EXPECT_EQ(form().thicknessPasses(), 1 + kFurtherThicknessPasses);
    // Stopping at the limit still leaves a matching pair: 5 √1500 − 102.58 ≈ 91.07 ft of decay
    // length gives the 43.72 ft checked next.
    EXPECT_NEAR(form().values().calculatedYieldZone, 102.582, 1e-3);
    EXPECT_NEAR(form().values().laminationThickness, 43.7207, 1e-4);
    EXPECT_EQ(text(AbutmentField::LaminationThickness), FullText(form().values().laminationThickness));
}

TEST_F(AbutmentExtentFormTest, DecliningTheAutomaticCalculationUnticksItsBox)
{
    openWith(FootPsiSeam());
    prompt_.script({PromptAnswer::No});
    form().calculateThickness();
    EXPECT_EQ(prompt_.texts(), (std::vector<std::string>{kAutomaticQuestion, kAutomaticDisabledMessage}));
    // Declining cancels this calculation rather than running it with the typed yield zone; the
    // thickness stays at 0 and the user has to start it again.
    EXPECT_EQ(form().thicknessPasses(), 0);
    EXPECT_FALSE(form().checked(C::UseCalculatedYieldZone));
    EXPECT_EQ(text(AbutmentField::YieldZoneWidth), "20");
    EXPECT_TRUE(enabled(AbutmentField::YieldZoneWidth));
    EXPECT_EQ(text(AbutmentField::LaminationThickness), "0");
}

TEST_F(AbutmentExtentFormTest, OkReadsEveryFieldOrRefusesTextThatIsNotANumber)
{
    openWith(FootPsiSeam());
    // Two letters O in place of zeros: a leading digit does not make the text a number.
    form().edit(AbutmentField::CoalStrength, "9OO");
    EXPECT_FALSE(form().accept());
    EXPECT_EQ(prompt_.texts(), std::vector<std::string>{kEnterNumberMessage});
    EXPECT_EQ(form().takeFocusRequest(), AbutmentField::CoalStrength);

    // Blanks around a number are accepted.
    form().edit(AbutmentField::CoalStrength, " 950 ");
    form().edit(AbutmentField::SeamDepth, "1000");
    ASSERT_TRUE(form().accept());
    EXPECT_EQ(form().values().coalStrength, 950);
    // The extent shown in its field is what OK keeps.
    EXPECT_EQ(form().values().suggestedExtent, 158.113883008);
    EXPECT_EQ(form().values().loadExtent, 158.113883008419);
}

TEST(AbutmentExtentValues, LoadAndStoreWithTheModel)
{
    ModelRecord model;
    model.seamThickness[1] = 7;
    model.seamDepth[1] = 900;
    model.abutSeamThickness = 5;
    model.abutSeamDepth = 800;
    model.laminationThickness = 33;
    AbutmentExtentValues v = LoadAbutmentExtent(model);
    EXPECT_EQ(v.seamThickness, 7);  // seam 1 until the wizard has been used
    EXPECT_EQ(v.seamDepth, 900);
    EXPECT_EQ(v.trialThickness, 33);

    v.laminationThickness = 0;
    v.suggestedLoadShare = 0.3;
    StoreAbutmentExtent(v, model);
    EXPECT_EQ(model.abutWizardUsed, 1);
    // Zero means nothing was calculated, so it must not overwrite the 33 already in the model.
    EXPECT_EQ(model.laminationThickness, 33);        // no result: the thickness stays
    EXPECT_EQ(model.abutSuggestedLoadPercent, 0.8);  // not stored by the wizard

    model.abutSeamDepth = 800;
    // Now that the wizard counts as used, its own depth is loaded, although seam 1 was given 900.
    EXPECT_EQ(LoadAbutmentExtent(model).seamDepth, 800);
    v.laminationThickness = 41.5;
    StoreAbutmentExtent(v, model);
    EXPECT_EQ(model.laminationThickness, 41.5);
    EXPECT_EQ(model.abutLaminationThickness, 41.5);
}

TEST(AbutmentExtentLabels, NameTheUnitsOfEachSystem)
{
    EXPECT_EQ(AbutmentExtentLabelsFor(0).stressGradient, "Vertical Stress Gradient (psi/in)");
    EXPECT_EQ(AbutmentExtentLabelsFor(1).seamDepth, "Seam Depth (ft)");
    EXPECT_EQ(AbutmentExtentLabelsFor(2).coalStrength, "In-Situ Coal Strength (Pa)");
    EXPECT_EQ(AbutmentExtentLabelsFor(3).seamModulus, "Elastic Modulus (MPa)");
    EXPECT_EQ(AbutmentExtentLabelsFor(3).suggestedExtent, "Empirically Suggested Abutment Extent (m)");
}

}  // namespace
}  // namespace quarvex
