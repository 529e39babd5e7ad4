/*
 * Tests the calibration wizard through its own widgets, typing into fields, ticking methods and
 * pressing buttons, then reading back the shown text or the stored model. The fixture hands a
 * prepared model to the shared wizard driver, and a test that wants other starting values changes
 * that model before it calls open(). The results are linked: panel, rock and measured inputs set
 * the subsidence factor, and the calculate buttons work from the fields as displayed, rounding
 * included. Expected strings therefore depend on the number format as well as on the formulas.
 * Steps within a test build on each other, so their order matters.
 */
#include "WizardDriver.h"

#include "core/calc/CalibrationFormulas.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/PlotView.h"

#include "core/calc/FinalGobModulus.h"
#include "core/model/NumberText.h"

#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace wizard;

// An 800 by 2000 ft panel at 1000 ft under 60 percent hard rock, in feet and psi.
ModelRecord FootPsiCalibrationModel()
{
    // The later assignments override the defaults, so the expected results rest on the values
    // given here. The overburden stress, for example, is 1.1 psi/ft times 1000 ft, or 1100 psi.
    ModelRecord m = FootPsiDefaults();
    m.seamDepth[1] = 1000;
    m.verticalStressGradient = 1.1;
    m.rockPoissonsRatio = 0.25;
    m.calibrationMethod = 0;
    m.calibPanelWidth = 800;
    m.calibPanelLength = 2000;
    m.calibHardRockPercent = 60;
    m.calibInitialGobModulus = 500;
    m.calibGobStressLimit = 3000;
    m.calibGobHeightFactor = 1.75;
    // 12345 and the 77 below are no calculation's result, so a test can tell a stored value that
    // was merely shown from one the wizard worked out.
    m.calibFinalGobModulus = 12345;
    m.calibLaminationThickness = 77;
    // Differs from the 77 above on purpose: the model's own thickness and the wizard's stored one
    // are separate fields, and on opening the wizard must show 77, not 50.
    m.laminationThickness = 50;
    return m;
}

// Object names of the fields that only display values. They must be disabled on opening under the
// stored methods tried, while the panel and gob inputs are enabled.
const char* const kOutputs[] = {
    "depth",           "stressGradient", "poissonsRatio", "overburdenStress", "subsidenceFactor", "laminationThickness",
    "finalGobModulus", "subsidexOffset", "offsetPercent", "velnarOffset"};

class CalibrationWizardTest : public WizardTest<command::kCalibrationWizard> {
protected:
    CalibrationWizardTest() : WizardTest(FootPsiCalibrationModel()) {}
    // Gives null if the button with this caption is not a radio button, so the captions must be
    // those of the three methods.
    QRadioButton* method(const char* caption) { return qobject_cast<QRadioButton*>(Button(form(), caption)); }
    // Group boxes are found by their visible title. An unknown title throws with its name, so a
    // renamed group shows up as a clear failure instead of a null pointer.
    QGroupBox* group(const char* title)
    {
        for (auto* box : form().findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        throw std::runtime_error(std::string("no group ") + title);
    }
};

// Methods 0 and 2 must open with the same results and the same enabled fields. Even with method 2
// stored and its button checked, the measured group starts disabled; it is ticking the button that
// enables it, as the test of the methods shows.
TEST_F(CalibrationWizardTest, OpeningComputesTheDepthResultsAndKeepsMeasuredDataOffWhateverTheMethod)
{
    for (int stored : {0, 2}) {
        SCOPED_TRACE(stored);
        model.calibrationMethod = stored;
        open();
        EXPECT_EQ(form().windowTitle(), "Lamination Thickness Wizard");
        EXPECT_TRUE(method(stored == 0 ? "Panel With Offset" : "Measured Data")->isChecked());
        EXPECT_EQ(text("overburdenStress"), "1100");
        EXPECT_EQ(text("subsidenceFactor"), "0.53");  // "%.2lg" of the factor from depth
        EXPECT_EQ(text("subsidexOffset"), "181");     // "%.4lg"
        EXPECT_EQ(text("offsetPercent"), "0.66");     // "%.2lg"
        EXPECT_EQ(text("velnarOffset"), "119");       // "%.3lg"
        EXPECT_EQ(text("laminationThickness"), "77");
        EXPECT_EQ(text("finalGobModulus"), "12345");
        for (const char* output : kOutputs)
            EXPECT_FALSE(field(output)->isEnabled()) << output;
        for (const char* input :
             {"panelWidth", "panelLength", "hardRockPercent", "initialGobModulus", "gobStressLimit", "gobHeightFactor"})
            EXPECT_TRUE(field(input)->isEnabled()) << input;
        EXPECT_FALSE(group("Measured Data")->isEnabled());
        EXPECT_FALSE(field("measuredSubsidenceFactor")->isEnabled());
        EXPECT_TRUE(group("Panel Offset Distance")->isEnabled());
        EXPECT_TRUE(prompt.records().empty());
        // Destroys this round's wizard so that the next open() starts from the changed model.
        wizard_.reset();
    }

    model.calibrationMethod = 7;  // not a method: no radio button chosen
    open();
    for (const char* caption : {"Panel With Offset", "Panel Without Offset", "Measured Data"})
        EXPECT_FALSE(method(caption)->isChecked()) << caption;
}

// Unit system 1 is checked in full, the others by three labels that cover length, stress and the
// two combined. The systems are 0 for in and psi, 1 for ft and psi, 2 for m and Pa, and 3 for m
// and MPa.
TEST_F(CalibrationWizardTest, LabelsNameTheUnitsOfTheModel)
{
    expectLabels(1, {
                        {"depth", "Overburden Depth (ft)"},
                        {"stressGradient", "Vertical Stress Gradient (psi/ft)"},
                        {"poissonsRatio", "Poisson's Ratio of Rock Mass"},
                        {"overburdenStress", "Overburden Stress (psi)"},
                        {"panelWidth", "Panel Width (ft)"},
                        {"panelLength", "Panel Length (ft)"},
                        {"hardRockPercent", "Percent of Hard Rock (%)"},
                        {"subsidenceFactor", "Subsidence Factor"},
                        {"laminationThickness", "Lamination Thickness (ft)"},
                        {"initialGobModulus", "Initial Gob Modulus (psi)"},
                        {"gobStressLimit", "Upper Limit Stress for Gob (psi)"},
                        {"gobHeightFactor", "Gob Height Factor"},
                        {"finalGobModulus", "Final Modulus for Gob (psi)"},
                        {"subsidexOffset", "Offset Distance in SUBSIDEX (ft)"},
                        {"offsetPercent", "Percent of Recommand Offset Distance (%)"},
                        {"velnarOffset", "Offset Distance in Velnar (ft)"},
                        {"measuredSubsidenceFactor", "Measured Subsidence Factor"},
                        {"measuredDrawAngle", "Measured Angle of Draw (\u00b0)"},
                    });

    expectLabels(0, {{"depth", "Overburden Depth (in)"},
                     {"finalGobModulus", "Final Modulus for Gob (psi)"},
                     {"stressGradient", "Vertical Stress Gradient (psi/in)"}});
    expectLabels(2, {{"depth", "Overburden Depth (m)"},
                     {"finalGobModulus", "Final Modulus for Gob (Pa)"},
                     {"stressGradient", "Vertical Stress Gradient (Pa/m)"}});
    expectLabels(3, {{"depth", "Overburden Depth (m)"},
                     {"finalGobModulus", "Final Modulus for Gob (MPa)"},
                     {"stressGradient", "Vertical Stress Gradient (MPa/m)"}});
}

// Follows one wizard through all three methods. Without offset clears the offsets and the
// thickness but keeps the final modulus; measured data brings the offsets back and clears the
// modulus instead.
TEST_F(CalibrationWizardTest, EachMethodSetsItsGroupsAndClearsWhatItDoesNotUse)
{
    open();
    Tick(method("Panel Without Offset"));
    for (const char* cleared : {"subsidexOffset", "offsetPercent", "velnarOffset", "laminationThickness"})
        EXPECT_EQ(text(cleared), "0") << cleared;
    EXPECT_EQ(text("finalGobModulus"), "12345");
    EXPECT_FALSE(group("Panel Offset Distance")->isEnabled());
    EXPECT_FALSE(group("Measured Data")->isEnabled());

    Tick(method("Measured Data"));
    EXPECT_EQ(text("subsidexOffset"), "181");
    EXPECT_EQ(text("finalGobModulus"), "0");
    EXPECT_TRUE(group("Panel Offset Distance")->isEnabled());
    EXPECT_FALSE(field("subsidexOffset")->isEnabled()) << "the offsets stay outputs";
    EXPECT_TRUE(group("Measured Data")->isEnabled());
    for (const char* input : {"measuredSubsidenceFactor", "measuredDrawAngle"})
        EXPECT_TRUE(field(input)->isEnabled()) << input;

    // 800 is the width already stored, so the 0.36 does not come from a new width: after an edit
    // with 60 percent hard rock the factor follows the panel geometry.
    Type(field("panelWidth"), "800");
    EXPECT_EQ(text("subsidenceFactor"), "0.36");
    Tick(method("Panel With Offset"));
    EXPECT_EQ(text("subsidenceFactor"), "0.53") << "back to the factor from depth";
    EXPECT_TRUE(group("Panel Offset Distance")->isEnabled());
    EXPECT_FALSE(group("Measured Data")->isEnabled());
    EXPECT_TRUE(prompt.records().empty());
}

// The cases run in order on one wizard. Hard rock at 49 percent switches to the factor from depth,
// 0.53, and 60 switches back to the geometry, 0.36, which the panel length case after it relies
// on.
TEST_F(CalibrationWizardTest, PanelAndMeasuredInputsRecomputeTheSubsidenceFactor)
{
    open();
    Tick(method("Measured Data"));
    struct Case {
        const char* field;
        const char* typed;
        const char* factor;
    };
    for (const Case& c : {Case{"panelWidth", "800", "0.36"}, Case{"hardRockPercent", "49", "0.53"},
                          Case{"hardRockPercent", "60", "0.36"}, Case{"panelLength", "2000", "0.36"},
                          Case{"measuredSubsidenceFactor", "0.5", "0.612"}}) {
        SCOPED_TRACE(::testing::Message() << c.field << " <- " << c.typed);
        Type(field(c.field), c.typed);
        EXPECT_EQ(text("subsidenceFactor"), c.factor);
    }
}

// Limits of the percentage, factor and angle belong to the range, so 100, 1 and 90 are accepted,
// while a panel size of 0 is refused. Text that is no number, such as "wide", gets the same
// message as 0. The gob height factor has no range here and keeps -3.
TEST_F(CalibrationWizardTest, LeavingAFieldOutOfItsRangeResetsItAndKeepsTheFocus)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // empty: accepted
        // The text the field holds after a refusal; blank in the accepted cases.
        const char* reset;
    };
    const Case cases[] = {
        {"panelWidth", "0", "The Panel Width input must be more than zero!", "1"},
        {"panelWidth", "wide", "The Panel Width input must be more than zero!", "1"},
        {"panelLength", "-5", "The Panel Length input must be more than zero!", "1"},
        {"hardRockPercent", "100.5", "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {"hardRockPercent", "100", "", ""},
        {"measuredSubsidenceFactor", "1.2", "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {"measuredSubsidenceFactor", "1", "", ""},
        {"measuredDrawAngle", "-1", "The Measured Angle of Draw input must be between 0 and 90!", "0"},
        {"measuredDrawAngle", "90", "", ""},
        {"gobHeightFactor", "-3", "", ""},
    };
    open();
    Tick(method("Measured Data"));
    for (const Case& c : cases)
        expectLeave(c.field, c.typed, c.message, c.reset);
}

// The same button serves both methods. Ticking measured data brings the draw angle into play, so
// the angle is typed before the second press.
TEST_F(CalibrationWizardTest, CalculateShowsTheThicknessOfTheChosenMethod)
{
    open();
    press("calculateThickness");
    EXPECT_EQ(text("laminationThickness"), "19.97") << "about 20 ft at 1000 ft, \"%.4lg\"";
    Tick(method("Measured Data"));
    Type(field("measuredDrawAngle"), "30");
    press("calculateThickness");
    EXPECT_EQ(text("laminationThickness"), "88.97");
}

TEST_F(CalibrationWizardTest, CalculateFindsTheFinalModulusOrSaysThereIsNone)
{
    open();
    press("calculateFinalModulus");
    // The factor is read as shown (0.53), not as computed.
    const std::optional<double> modulus = CalibratedFinalGobModulus({1, 0.53, 500, 1100, 3000, 1.75});
    ASSERT_TRUE(modulus.has_value());
    EXPECT_EQ(text("finalGobModulus"), QString::fromStdString(FormatNumber("%.7lg", *modulus)));
    EXPECT_TRUE(prompt.records().empty());

    // A gob that already carries more than the overburden at 5000 psi.
    Type(field("initialGobModulus"), "50000");
    press("calculateFinalModulus");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kNoFinalGobModulusMessage});
    EXPECT_EQ(text("finalGobModulus"), "0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor ends with the calculation";
}

TEST_F(CalibrationWizardTest, ALeftPressSelectsTheWholeTextOfEachInput)
{
    open();
    Tick(method("Measured Data"));
    expectLeftPressSelectsAll({"hardRockPercent", "panelWidth", "panelLength", "initialGobModulus", "gobStressLimit",
                               "gobHeightFactor", "measuredSubsidenceFactor", "measuredDrawAngle"});
}

// The refused OK leaves the wizard open, so the same one is corrected and accepted. The stored
// numbers are compared exactly because they are read from the displayed text: 19.97 is stored, not
// the longer result behind it.
TEST_F(CalibrationWizardTest, OkRefusesTextThatIsNotANumberThenStoresTheWizardIntoTheModel)
{
    open();
    expectOkRefuses("gobHeightFactor", "x");

    Type(field("gobHeightFactor"), "2");
    press("calculateThickness");
    okIntoModel();
    EXPECT_EQ(model.calibGobHeightFactor, 2);
    EXPECT_EQ(model.calibSubsidenceFactor, 0.53) << "as shown";
    EXPECT_EQ(model.calibOverburdenStress, 1100);
    EXPECT_EQ(model.calibSubsidexOffset, 181);
    EXPECT_EQ(model.calibLaminationThickness, 19.97);
    EXPECT_EQ(model.laminationThickness, 19.97);
    EXPECT_EQ(model.abutWizardUsed, 0);

    // Without offset the thickness is cleared, and the model keeps its own.
    model.laminationThickness = 50;
    open();
    Tick(method("Panel Without Offset"));
    okIntoModel();
    EXPECT_EQ(model.calibrationMethod, 1);
    EXPECT_EQ(model.calibLaminationThickness, 0);
    EXPECT_EQ(model.laminationThickness, 50);
}

}  // namespace
}  // namespace quarvex

namespace quarvex {
namespace {

using namespace wizard;

// The first marker of this plot is the solution. The result refers into the plot passed in, so
// callers read its x or y within the same expression.
const PlotMarker& SolutionOf(const Plot& plot)
{
    EXPECT_FALSE(plot.markers.empty());
    return plot.markers.front();
}

// Marker heights are compared to 1e-12 because the plot uses the unrounded factor, not the two
// digits in the field. The thickness is compared with the field's text, where four digits can be
// off by 0.005 for a value like 19.97, hence the tolerance of 0.01.
TEST_F(CalibrationWizardTest, ThePlotFollowsTheTypedPanelAndTheCalculatedThickness)
{
    open();
    auto* plot = Child<CollapsiblePlot>(form(), "collapsiblePlot");
    EXPECT_FALSE(plot->isExpanded()) << "folded away, the wizard keeps its size";
    EXPECT_TRUE(plot->view()->plot().series.empty()) << "nothing is computed while folded";
    Press(Child<QAbstractButton>(form(), "plotToggle"));
    ASSERT_TRUE(plot->isExpanded());
    EXPECT_EQ(plot->view()->plot().xAxis, "Lamination Thickness (ft)");

    Type(field("hardRockPercent"), "49");  // the depth regression
    EXPECT_NEAR(SolutionOf(plot->view()->plot()).y, SubsidenceFactorFromDepth(1000, 1), 1e-12);
    Type(field("hardRockPercent"), "60");
    EXPECT_NEAR(SolutionOf(plot->view()->plot()).y, SubsidenceFactorFromGeometry(1000, 800, 2000, 60, 1), 1e-12);
    press("calculateThickness");
    EXPECT_NEAR(SolutionOf(plot->view()->plot()).x, text("laminationThickness").toDouble(), 0.01);
}

}  // namespace
}  // namespace quarvex
