/*
 * Drives the lamination thickness wizard through its real form and checks fields, prompts, plot
 * and the values stored on OK. Each test adjusts the model, calls open() to fill the form from it,
 * then types, ticks and presses as a user would. The depth and gob width feed the suggestions;
 * ticked boxes pass suggestions or calculated values on to the fields in use; the calculation
 * reads those fields and writes the thickness back. The model takes the results through
 * okIntoModel(), so changes to the model have to be made before the form is opened.
 */
#include "WizardDriver.h"

#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/PlotView.h"

#include "core/calc/AbutmentExtentForm.h"
#include "core/model/NumberText.h"
#include "support/PlotMarkers.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex {
namespace {

using namespace wizard;

// A 6 ft seam at 400 ft under a 600 ft gob, in feet and psi; the extent and
// the yield zone come from their boxes, the load share is typed.
ModelRecord FootPsiAbutmentModel()
{
    ModelRecord m = FootPsiDefaults();
    m.rockModulus = 3e6;
    m.rockPoissonsRatio = 0.25;
    m.verticalStressGradient = 1.1;
    m.seamThickness[1] = 6;
    m.seamDepth[1] = 400;
    m.abutSeamModulus = 3e5;
    m.abutGobWidth = 600;
    m.abutCoalStrength = 900;
    // Stored values differ from the suggested ones on purpose of the checks: 150 here against 5 x
    // sqrt(400) = 100, and a typed yield zone of 20 against a calculated 30. A field showing the
    // wrong source is thus noticed.
    m.abutLoadExtent = 150;
    m.abutUseSuggestedExtent = 1;
    m.abutLoadPercent = 0.5;
    m.abutUseSuggestedLoad = 0;
    m.laminationThickness = 50;
    m.abutCalculatedYieldZone = 30;
    m.abutUseCalculatedYieldZone = 1;
    m.abutYieldZoneWidth = 20;
    return m;
}

// About 0.3839. The load shares are compared as text, so a different number of digits for pi here
// could change the last digits expected.
double Tan21() { return std::tan(21 * 3.1415926535 / 180); }

// The constructor only supplies the model; no form exists until a test calls open().
class AbutmentExtentWizardTest : public WizardTest<command::kAbutmentExtentWizard> {
protected:
    AbutmentExtentWizardTest() : WizardTest(FootPsiAbutmentModel()) {}
    QCheckBox* box(const char* name) { return Child<QCheckBox>(form(), name); }
};

TEST_F(AbutmentExtentWizardTest, OpensOnTheModelWithTheTickedBoxesShowingTheirSuggestions)
{
    open();
    EXPECT_EQ(form().windowTitle(), "Lamination Thickness Wizard");
    EXPECT_EQ(text("seamThickness"), "6") << "seam 1 until the wizard has been used";
    EXPECT_EQ(text("seamDepth"), "400");
    EXPECT_EQ(text("trialThickness"), "50");
    EXPECT_EQ(text("suggestedExtent"), "100") << "5 x sqrt(400 ft)";
    EXPECT_EQ(text("loadExtent"), "100");
    // 400 / 600 x 0.3839, about 0.256. The box is not ticked, so this is only displayed and the
    // load share keeps its stored 0.5.
    EXPECT_EQ(text("suggestedLoadShare"), QString::fromStdString(FullText(400.0 / 600 * Tan21())));
    EXPECT_EQ(text("loadShare"), "0.5");
    EXPECT_EQ(text("yieldZoneWidth"), "30");
    EXPECT_TRUE(box("useSuggestedExtent")->isChecked());
    EXPECT_FALSE(box("useSuggestedLoad")->isChecked());
    EXPECT_TRUE(box("useCalculatedYieldZone")->isChecked());

    // loadExtent and yieldZoneWidth belong here only because their boxes are ticked; loadShare is
    // among the inputs below because its box is not.
    for (const char* shownOnly : {"rockModulus", "poissonsRatio", "stressGradient", "suggestedExtent", "loadExtent",
                                  "loadPortion", "suggestedLoadShare", "calculatedYieldZone", "yieldZoneWidth"})
        EXPECT_FALSE(field(shownOnly)->isEnabled()) << shownOnly;
    for (const char* input :
         {"seamModulus", "seamThickness", "seamDepth", "gobWidth", "coalStrength", "loadShare", "trialThickness"})
        EXPECT_TRUE(field(input)->isEnabled() && !field(input)->isReadOnly()) << input;
    EXPECT_TRUE(field("laminationThickness")->isReadOnly());
    EXPECT_TRUE(prompt.records().empty());
    // Closes the first form, so that the next open() builds one from the changed model.
    wizard_.reset();

    // Once used, the wizard starts from its own seam.
    model.abutWizardUsed = 1;
    // From here on the wizard's own seam fields count, not seamThickness[1] and seamDepth[1]. A
    // depth of 900 ft suggests 5 x 30 = 150 ft.
    model.abutSeamThickness = 2.5;
    model.abutSeamDepth = 900;
    open();
    EXPECT_EQ(text("seamThickness"), "2.5");
    EXPECT_EQ(text("seamDepth"), "900");
    EXPECT_EQ(text("suggestedExtent"), "150");
}

TEST_F(AbutmentExtentWizardTest, LabelsNameTheUnitsOfTheModel)
{
    // Every label beside its own field, in feet and psi.
    expectLabels(1, {
                        {"rockModulus", "Elastic Modulus (psi)"},
                        {"poissonsRatio", "Poisson's Ratio"},
                        {"stressGradient", "Vertical Stress Gradient (psi/ft)"},
                        {"seamModulus", "Elastic Modulus (psi)"},
                        {"seamThickness", "Seam Thickness (ft)"},
                        {"seamDepth", "Seam Depth (ft)"},
                        {"gobWidth", "Width of Gob (ft)"},
                        {"coalStrength", "In-Situ Coal Strength (psi)"},
                        {"suggestedExtent", "Empirically Suggested Abutment Extent (ft)"},
                        {"loadExtent", "Extent of Abutment Load (ft)"},
                        {"loadPortion", "Portion of Load Within Given Extent"},
                        {"suggestedLoadShare", "Suggested Percentage of the Overburden Load"},
                        {"loadShare", "Percentage of the Overburden Load"},
                        {"trialThickness", "Trial Lamination Thickness (ft)"},
                        {"calculatedYieldZone", "Calculated Yield Zone (ft)"},
                        {"yieldZoneWidth", "Width of Yield Zone (ft)"},
                        {"laminationThickness", "Lamination Thickness (ft)"},
                    });

    // One modulus, one gradient and one length are enough to show the units of the other systems:
    // 0 is inches and psi, 2 metres and Pa, 3 metres and MPa.
    expectLabels(0, {{"seamModulus", "Elastic Modulus (psi)"},
                     {"stressGradient", "Vertical Stress Gradient (psi/in)"},
                     {"seamDepth", "Seam Depth (in)"}});
    expectLabels(2, {{"seamModulus", "Elastic Modulus (Pa)"},
                     {"stressGradient", "Vertical Stress Gradient (Pa/m)"},
                     {"seamDepth", "Seam Depth (m)"}});
    expectLabels(3, {{"seamModulus", "Elastic Modulus (MPa)"},
                     {"stressGradient", "Vertical Stress Gradient (MPa/m)"},
                     {"seamDepth", "Seam Depth (m)"}});
}

TEST_F(AbutmentExtentWizardTest, TypingTheDepthAndGobWidthUpdatesTheSuggestions)
{
    open();
    Type(field("seamDepth"), "1000");
    EXPECT_EQ(text("suggestedExtent"), "158.113883008");  // "%.12lg"
    // The suggestion is displayed with 12 significant digits, but the extent is not copied from
    // that shortened text: it shows 15.
    EXPECT_EQ(text("loadExtent"), "158.113883008419") << "the ticked box follows with the full value";
    // For a gob of 600 ft at 1000 ft depth this gives about 0.609. The wider gob of 1000 ft below
    // uses depth / width x tan 21 instead, about 0.384. The two expressions meet at 0.5, where the
    // width is 2 x depth x tan 21, here some 768 ft.
    EXPECT_EQ(text("suggestedLoadShare"), QString::fromStdString(FullText(1 - 600 / (4 * 1000 * Tan21()))));
    Type(field("gobWidth"), "1000");
    EXPECT_EQ(text("suggestedLoadShare"), QString::fromStdString(FullText(Tan21())));
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(AbutmentExtentWizardTest, LeavingAZeroDepthOrGobWidthResetsItToOneAndKeepsTheFocus)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // Text without a number and an empty field are treated like zero, and negative values are
    // refused as well. The limit is zero, not the replacement value: 0.5 is accepted although a
    // refused entry becomes 1.
    const Case cases[] = {
        {"seamDepth", "0", kZeroDepthMessage},
        {"seamDepth", "deep", kZeroDepthMessage},
        {"seamDepth", "-40", kZeroDepthMessage},
        {"seamDepth", "250", ""},
        {"gobWidth", "0", kZeroGobWidthMessage},
        {"gobWidth", "", kZeroGobWidthMessage},
        {"gobWidth", "0.5", ""},
    };
    open();
    for (const Case& c : cases) {
        expectLeave(c.field, c.typed, c.message, "1");
        // This compares pointers, which works because the table holds the constant itself. A copy
        // of the text in the table would skip the check below.
        if (c.message == kZeroDepthMessage) {
            // 5 x sqrt(1) = 5.
            EXPECT_EQ(text("suggestedExtent"), "5") << "the reset depth of 1 ft goes on to the suggestion";
        }
    }
}

TEST_F(AbutmentExtentWizardTest, AZeroGobWidthIsReportedAtOpeningWithTheFocusOnIt)
{
    // The zero comes from the model, not from typing, so the check has to run while the form
    // opens.
    model.abutGobWidth = 0;
    open();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kZeroGobWidthMessage});
    EXPECT_EQ(text("gobWidth"), "1");
    EXPECT_TRUE(HasFocus(field("gobWidth")));
}

TEST_F(AbutmentExtentWizardTest, EachBoxSwitchesItsFieldBetweenTheSuggestionAndTheStoredValue)
{
    struct Case {
        const char* box;
        const char* field;
        const char* source;  // the field shown while ticked
        const char* stored;
    };
    // The stored texts are the values set in FootPsiAbutmentModel and have to change along with
    // them.
    const Case cases[] = {
        {"useSuggestedExtent", "loadExtent", "suggestedExtent", "150"},
        {"useSuggestedLoad", "loadShare", "suggestedLoadShare", "0.5"},
        {"useCalculatedYieldZone", "yieldZoneWidth", "calculatedYieldZone", "20"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Two clicks show both states whichever one the box starts in, and leave it as it was for
        // the next case. The extent, ticked at first, goes to 150 and back to 100; the load share,
        // unticked, goes to its suggestion and back to 0.5.
        for (int click = 0; click < 2; ++click) {
            Tick(box(c.box));
            const bool ticked = box(c.box)->isChecked();
            EXPECT_EQ(text(c.field), ticked ? text(c.source) : c.stored);
            EXPECT_EQ(field(c.field)->isEnabled(), !ticked);
        }
    }
}

TEST_F(AbutmentExtentWizardTest, CalculateSolvesTheYieldZoneFromTheFieldsAndReportsAFailure)
{
    // Set before open(), which copies the depth into the form.
    model.seamDepth[1] = 1000;
    open();
    press("calculateYieldZone");
    EXPECT_NEAR(LeadingReal(text("calculatedYieldZone").toStdString()), 24.8011712268, 1e-8);
    EXPECT_EQ(text("yieldZoneWidth"), text("calculatedYieldZone")) << "the ticked box takes the result";
    EXPECT_TRUE(prompt.records().empty());

    // A narrow gob beside strong coal under softer rock: the balance has no
    // settled solution.
    wizard_.reset();
    // The rock modulus is a disabled field of the form, so it can be changed only through the
    // model. The other values are typed.
    model.rockModulus = 1e6;
    open();
    Type(field("seamModulus"), "1e5");
    Type(field("seamThickness"), "8");
    Type(field("gobWidth"), "300");
    Type(field("trialThickness"), "10");
    press("calculateYieldZone");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kInvalidYieldZoneMessage});
    // A failed solution replaces the earlier width with 0 instead of leaving a stale number on
    // show.
    EXPECT_EQ(text("calculatedYieldZone"), "0");
}

TEST_F(AbutmentExtentWizardTest, CalculateWithTheTypedYieldZoneRunsOneThicknessPass)
{
    // With the box unticked the typed 20 ft is used, and the calculation runs without asking the
    // question of the automatic mode.
    model.abutUseCalculatedYieldZone = 0;
    model.abutLoadPortion = 0.5;  // shown only: the decay to 10 percent is fixed
    model.seamDepth[1] = 1000;
    open();
    QAbstractButton* calculate = Child<QAbstractButton>(form(), "calculateThickness");
    Press(calculate);
    // 2 Es sqrt(12 (1 - nu^2)) / (E hs) ((D - wy) / ln 0.1)^2 in inches, back to feet.
    const double expected = 2 * 3e5 * std::sqrt(12 * 0.9375) / (3e6 * 72) *
                            std::pow((std::sqrt(1000.0) * 5 - 20) * 12 / std::log(0.1), 2) / 12;
    // About 402 ft. In the formula 72 is the 6 ft seam in inches and 0.9375 is 1 - 0.25 squared;
    // the negative logarithm does no harm because the quotient is squared.
    EXPECT_NEAR(LeadingReal(text("laminationThickness").toStdString()), expected, 1e-9);
    // The result also becomes the trial value, so a further press would start from it.
    EXPECT_EQ(text("trialThickness"), text("laminationThickness"));

    // With the extent equal to the yield zone there is no decay length.
    Tick(box("useSuggestedExtent"));
    TypeAndLeave(field("loadExtent"), "20");
    Press(calculate);
    // D - wy is 20 - 20 = 0, so the thickness is 0, and no message is shown for it.
    EXPECT_EQ(text("laminationThickness"), "0");
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AbutmentExtentWizardTest, AutomaticCalculationAsksThenIteratesOrUnticksItsBox)
{
    model.seamDepth[1] = 1000;
    open();
    QAbstractButton* calculate = Child<QAbstractButton>(form(), "calculateThickness");

    // The question comes up during Press, so the answer has to be queued first.
    prompt.script({PromptAnswer::No});
    Press(calculate);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{kAutomaticQuestion, kAutomaticDisabledMessage}));
    EXPECT_EQ(prompt.records()[0].caption, kAutomaticCaption);
    EXPECT_FALSE(box("useCalculatedYieldZone")->isChecked());
    // Unticking brings back the stored width, and the calculation ends there: the thickness stays
    // at 0.
    EXPECT_EQ(text("yieldZoneWidth"), "20");
    EXPECT_TRUE(field("yieldZoneWidth")->isEnabled());
    EXPECT_EQ(text("laminationThickness"), "0");

    // The refusal unticked the box; without ticking it again the next press would run the single
    // pass and ask nothing.
    Tick(box("useCalculatedYieldZone"));
    prompt.clear();
    prompt.script({PromptAnswer::Yes});
    Press(calculate);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kAutomaticQuestion});
    // The two results agree with each other: a yield zone of 11.087 ft put into the formula of the
    // single pass test gives 455.84 ft.
    EXPECT_NEAR(LeadingReal(text("laminationThickness").toStdString()), 455.842385965, 1e-6);
    EXPECT_NEAR(LeadingReal(text("calculatedYieldZone").toStdString()), 11.0874103918, 1e-7);
    EXPECT_EQ(text("yieldZoneWidth"), text("calculatedYieldZone"));
    EXPECT_EQ(text("trialThickness"), text("laminationThickness"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor ends with the calculation";
}

TEST_F(AbutmentExtentWizardTest, ALeftPressSelectsTheWholeTextOfEachInput)
{
    // Unticked boxes enable the extent and the yield zone width, which would otherwise be
    // disabled.
    model.abutUseSuggestedExtent = 0;
    model.abutUseCalculatedYieldZone = 0;
    open();
    expectLeftPressSelectsAll({"seamModulus", "seamThickness", "seamDepth", "gobWidth", "coalStrength", "loadExtent",
                               "loadShare", "yieldZoneWidth"});
}

TEST_F(AbutmentExtentWizardTest, OkRefusesTextThatIsNotANumberThenStoresTheWizardIntoTheModel)
{
    model.seamDepth[1] = 1000;
    open();
    // The letters O follow a 9, so reading only the leading number would accept this as 9. The
    // whole text has to be a number.
    expectOkRefuses("coalStrength", "9OO");

    Type(field("coalStrength"), "950");
    // Calculated while the box is still ticked; the next step unticks it. The thickness then comes
    // from the typed width, and the calculated one is only stored alongside.
    press("calculateYieldZone");
    Tick(box("useCalculatedYieldZone"));  // thickness from the typed width of 20 ft
    press("calculateThickness");
    const double thickness = LeadingReal(text("laminationThickness").toStdString());
    // The checks on the stored thickness need a positive value, since a thickness of 0 does not
    // replace the model's own.
    ASSERT_GT(thickness, 0);
    okIntoModel();
    EXPECT_EQ(model.abutCoalStrength, 950);
    EXPECT_EQ(model.abutSeamDepth, 1000);
    EXPECT_EQ(model.abutSeamThickness, 6);
    // OK stores what the fields show, so the suggestion comes back with 12 digits and the extent
    // in use with 15.
    EXPECT_EQ(model.abutSuggestedExtent, 158.113883008) << "as shown, to 12 digits";
    EXPECT_EQ(model.abutLoadExtent, 158.113883008419);
    EXPECT_EQ(model.abutUseCalculatedYieldZone, 0);
    EXPECT_EQ(model.abutYieldZoneWidth, 20);
    EXPECT_GT(model.abutCalculatedYieldZone, 0);
    EXPECT_EQ(model.abutLaminationThickness, thickness);
    EXPECT_EQ(model.laminationThickness, thickness);
    EXPECT_EQ(model.abutWizardUsed, 1);
}

TEST_F(AbutmentExtentWizardTest, OkWithoutAThicknessKeepsTheModelsLaminationThickness)
{
    open();
    okIntoModel();
    // The wizard's own result is stored even when it is 0, but the model's 50 stays in force. The
    // wizard counts as used all the same, so its next opening starts from its own seam values.
    EXPECT_EQ(model.abutLaminationThickness, 0);
    EXPECT_EQ(model.laminationThickness, 50);
    EXPECT_EQ(model.abutWizardUsed, 1);
}

}  // namespace
}  // namespace quarvex

namespace quarvex {
namespace {

using namespace wizard;

TEST_F(AbutmentExtentWizardTest, ThePlotShowsTheExtentAndYieldZoneInUseAndRedrawsAfterCalculate)
{
    open();
    auto* plot = Child<CollapsiblePlot>(form(), "collapsiblePlot");
    // The plot starts collapsed and is opened by its toggle.
    Press(Child<QAbstractButton>(form(), "plotToggle"));
    ASSERT_TRUE(plot->isExpanded());
    // Looks the marker up again on each call, because the plot changes as fields are edited.
    const auto markerX = [&](const std::string& prefix) {
        return testing::MarkerNamed(plot->view()->plot(), prefix).x;
    };
    EXPECT_EQ(plot->view()->plot().xAxis, "Distance from Panel Edge (ft)");
    EXPECT_DOUBLE_EQ(markerX("Suggested Extent"), 100);
    EXPECT_DOUBLE_EQ(markerX("Yield Zone"), 30) << "the calculated width, its box ticked";
    Type(field("seamDepth"), "900");
    EXPECT_DOUBLE_EQ(markerX("Suggested Extent"), 150) << "5 x sqrt(900 ft)";

    Tick(box("useCalculatedYieldZone"));  // the typed width of 20 ft
    EXPECT_DOUBLE_EQ(markerX("Yield Zone"), 20);
    // A copy, not a reference: the view's plot is redrawn by the calculation and the old curve is
    // needed for comparison.
    const Plot before = plot->view()->plot();
    press("calculateThickness");
    // The new thickness decays the load to a tenth between the yield zone
    // and the extent.
    const PlotSeries& after = plot->view()->plot().series.front();
    EXPECT_NE(after.points[1].y, before.series.front().points[1].y);
    // 1.1 psi/ft x 900 ft = 990 psi, the stress without the gob. It is subtracted so that only the
    // abutment load is compared.
    const double overburden = 1.1 * 900;
    const double atYieldZone = after.points.front().y - overburden;
    double atExtent = 0;
    // Ends with the last point at or before the extent of 150 ft, which relies on the points being
    // in order of distance.
    for (const PlotPoint& p : after.points)
        if (p.x <= 150)
            atExtent = p.y - overburden;
    // The tolerance allows for a last point that lies a little short of 150 ft, where the load is
    // slightly above a tenth.
    EXPECT_NEAR(atExtent / atYieldZone, 0.1, 0.01);
}

}  // namespace
}  // namespace quarvex
