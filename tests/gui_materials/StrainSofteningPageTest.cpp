/*
 * Drives the wizard's strain-softening page in its three alternatives and compares the fields, the
 * plot and the materials written to the model. Alternative 1 uses default values, 2 calibrates
 * strength and parameters for a given pillar and strength drop, and 3 takes the strength as given
 * and works out the drop. A test picks the alternative before it types, as the choice rewrites
 * fields and decides which are enabled. Define Set then computes, fills in the derived fields,
 * asks its questions and writes the set to the sheet, from where endWith brings it to the model
 * record.
 */
#include "support/MaterialWizardDriver.h"

#include "core/calc/LaminatedMaterials.h"
#include "core/calc/PillarCurvePlot.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/PlotView.h"
#include "support/PlotMarkers.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

namespace quarvex {
namespace {

using namespace testing;

class StrainSofteningPageTest : public MaterialWizardTest {
protected:
    void openSofteningPage()
    {
        openWizard();
        wizard->tabs()->setCurrentIndex(1);
        // Confirms that tab 1 is the page the ss() helper returns, so a changed tab order shows up
        // here and not as odd failures later.
        ASSERT_EQ(wizard->tabs()->currentWidget(), &ss());
    }
};

TEST_F(StrainSofteningPageTest, DefaultValueGeneratesPeakAndResidualFromThePowerLaw)
{
    openSofteningPage();
    EXPECT_TRUE(ss().alternativeButton(1)->isChecked());
    EXPECT_EQ(ss().residualStrainFactorField()->text(), "4");
    EXPECT_EQ(ss().paramAField()->text(), "1.457");
    EXPECT_FALSE(ss().coalStrengthField()->isEnabled());
    Type(ss().zonesField(), "1");
    Press(ss().defineSetButton());
    ASSERT_EQ(prompt.texts().size(), 5u);
    // One zone gives 2 * 1 + 1 = 3 materials, hence the letters A to C.
    EXPECT_EQ(prompt.texts()[4], "3 Coal material models defined: A - C .");

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.materialType[1], 2);
    const auto& side = after.materialParam[1];  // side material of the only zone, at 2.5 ft
    // With strength 900 and seam thickness 7 the peak at 2.5 ft is 900 * (0.64 + 2.16 * 2.5 / 7) =
    // 1270.3.
    EXPECT_NEAR(side[0], 1270.3, 0.05);
    // The residual stress follows the power law with parameters A and B: 900 * 1.457 * (2.5 /
    // 7)^1.2799 = 351.06.
    EXPECT_NEAR(side[2], 351.06, 0.005);
    // The residual strain is the factor 4 times the peak strain: 4 * 1270.29 / 300000 = 0.016937,
    // within the tolerance.
    EXPECT_NEAR(side[3], 0.016938, 0.000001);
    EXPECT_DOUBLE_EQ(side[4], 0.33);
    EXPECT_EQ(after.ssSet[0].ssMode, 1);
    EXPECT_EQ(after.ssSet[0].ssYieldZones, 1);
    EXPECT_EQ(after.ssSet[0].ssCoalStrength, 900);
    EXPECT_EQ(after.epSet[0].epYieldZones, 0) << "a strain-softening set has no elastic-plastic record";
}

TEST_F(StrainSofteningPageTest, EachAlternativeEnablesItsBoxesAndPutsItsValues)
{
    struct Case {
        int mode;
        bool pillar, strength, drop;
        const char* pillarText;
    };
    // The page opens on alternative 1, so that one comes last to be reached by a real change. Its
    // turn also follows two alternatives that set the drop to 30, which it is then expected to
    // leave alone.
    const Case cases[] = {
        {2, true, false, true, "60"},
        {3, true, true, false, "60"},
        {1, false, false, false, "0"},
    };
    openSofteningPage();
    // A value other than 30, so the first case proves that choosing alternative 2 puts its own
    // drop in.
    ss().strengthDropField()->setText("12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Tick(ss().alternativeButton(c.mode));
        EXPECT_TRUE(ss().alternativeButton(c.mode)->isChecked());
        // What an alternative works out itself is closed for typing: the strength and parameters
        // in 2, the drop in 3, and the pillar, strength, parameters and drop in 1.
        EXPECT_EQ(ss().pillarWidthField()->isEnabled(), c.pillar);
        EXPECT_EQ(ss().pillarLengthField()->isEnabled(), c.pillar);
        EXPECT_EQ(ss().coalStrengthField()->isEnabled(), c.strength);
        EXPECT_EQ(ss().paramAField()->isEnabled(), c.strength);
        EXPECT_EQ(ss().paramBField()->isEnabled(), c.strength);
        EXPECT_EQ(ss().strengthDropField()->isEnabled(), c.drop);
        EXPECT_TRUE(ss().residualStrainFactorField()->isEnabled());
        EXPECT_TRUE(ss().coalModulusField()->isEnabled());
        EXPECT_EQ(ss().pillarWidthField()->text(), c.pillarText);
        EXPECT_EQ(ss().pillarLengthField()->text(), c.pillarText);
        EXPECT_EQ(ss().paramBField()->text(), "1.2799");
        EXPECT_EQ(ss().coalStrengthField()->text(), "900");
        EXPECT_EQ(ss().strengthDropField()->text(), "30") << "Default Value leaves the drop as it was";
    }
}

TEST_F(StrainSofteningPageTest, CalculatedValueShowsTheCalibratedStrengthAndParametersAndUsesThem)
{
    openSofteningPage();
    Tick(ss().alternativeButton(2));
    Type(ss().zonesField(), "4");
    Press(ss().defineSetButton());

    // Calibrated values are written with exactly six decimals, unlike the plain 900 of the start
    // value.
    const QRegularExpression sixDecimals("^-?\\d+\\.\\d{6}$");
    for (QLineEdit* field : {ss().coalStrengthField(), ss().paramAField(), ss().paramBField()})
        EXPECT_TRUE(sixDecimals.match(field->text()).hasMatch()) << field->text().toStdString();
    EXPECT_NE(ss().coalStrengthField()->text(), "900.000000");

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.ssSet[0].ssMode, 2);
    // Half a unit of the sixth decimal: the record may hold more digits than the field shows, but
    // must round to the same text.
    EXPECT_NEAR(after.ssSet[0].ssCoalStrength, ss().coalStrengthField()->text().toDouble(), 5e-7);
    EXPECT_NEAR(after.ssSet[0].ssParamA, ss().paramAField()->text().toDouble(), 5e-7);
    // Dividing by the strength leaves the pure width factor, whatever strength the calibration
    // found. The first side material lies at 17.5 ft, the middle of the fourth 5 ft zone, which
    // gives 5.4 + 0.64 = 6.04.
    EXPECT_NEAR(after.materialParam[1][0] / after.ssSet[0].ssCoalStrength, 2.16 * 17.5 / 7 + 0.64, 1e-9);
}

TEST_F(StrainSofteningPageTest, ThePlotShowsThePillarAndTheSetItWritesAlsoAfterACalibration)
{
    openSofteningPage();
    CollapsiblePlot* plot = ss().plot();
    Press(Child<QAbstractButton>(*plot, "plotToggle"));
    ASSERT_TRUE(plot->isExpanded());
    // Read through the view at each use, as typing and Define Set change the plot.
    const auto shown = [&]() -> const Plot& { return plot->view()->plot(); };
    const auto markerY = [&](const std::string& prefix) { return testing::MarkerNamed(shown(), prefix).y; };
    Tick(ss().alternativeButton(2));
    Type(ss().zonesField(), "4");
    EXPECT_EQ(shown().series.front().name, kPillarAverageSeries);
    // Four zones with two materials each make the 8 side curves.
    EXPECT_EQ(shown().series.size(), 1u + 1 + 8) << "the average, the core and two materials per zone";
    EXPECT_EQ(shown().series[1].colour, MaterialColour(1)) << "the core of set 1 is A";
    const double strengthBefore = markerY("Mark-Bieniawski Strength");
    Type(ss().pillarWidthField(), "80");
    EXPECT_GT(markerY("Mark-Bieniawski Strength"), strengthBefore) << "a wider pillar is stronger";
    // Back to the 60 ft pillar, so the peak compared before and after Define Set belongs to the
    // same pillar.
    Type(ss().pillarWidthField(), "60");

    const double peakBefore = markerY("Peak");
    Press(ss().defineSetButton());
    // Without a changed strength the next comparison of the peaks would prove nothing, so the test
    // stops here in that case.
    ASSERT_NE(ss().coalStrengthField()->text(), "900.000000");
    EXPECT_NE(markerY("Peak"), peakBefore) << "the calibrated pillar";
    const ModelRecord after = endWith(wizard->okButton());
    // The innermost side material is the one Define Set wrote, up to the
    // six decimals the calibrated fields show.
    const auto& k = after.materialParam[1];
    const LaminatedMaterial written{after.materialType[1], k[0], k[1], k[2], k[3], k[4]};
    const auto sideB = std::find_if(shown().series.begin(), shown().series.end(),
                                    [](const PlotSeries& s) { return s.name.rfind("Side B,", 0) == 0; });
    ASSERT_NE(sideB, shown().series.end());
    for (const PlotPoint& p : sideB->points)
        ASSERT_NEAR(p.y, MaterialStress(written, p.x), 1e-5 * k[0]) << p.x;
}

// The questions of "Define Set" are answered over the numbers they are about:
// the calibrated strength and parameters, the specified strength drop.
TEST_F(StrainSofteningPageTest, TheQuestionsOfDefineSetAreAskedOverTheValuesItUses)
{
    openSofteningPage();
    Tick(ss().alternativeButton(2));
    Type(ss().zonesField(), "4");
    std::vector<QStringList> shownAtQuestions;
    // Called while a question is open, so the texts noted are those the user would have before
    // them when answering.
    prompt.onQuestion = [this, &shownAtQuestions](const std::string&) {
        shownAtQuestions.push_back({ss().coalStrengthField()->text(), ss().paramAField()->text(),
                                    ss().paramBField()->text(), ss().strengthDropField()->text()});
    };
    Press(ss().defineSetButton());
    ASSERT_FALSE(shownAtQuestions.empty()) << "the Mark-Bieniawski question";
    // Read after Define Set has finished. If the fields were filled in only after the questions,
    // the lists noted above would still hold the old values.
    const QStringList calibrated = {ss().coalStrengthField()->text(), ss().paramAField()->text(),
                                    ss().paramBField()->text(), ss().strengthDropField()->text()};
    EXPECT_NE(calibrated[0], "900");
    for (const QStringList& shown : shownAtQuestions)
        EXPECT_EQ(shown.join(" ").toStdString(), calibrated.join(" ").toStdString());

    // Starts over for alternative 3, where the drop is the value worked out. The set defined above
    // can bring up further questions, so only the first is looked at.
    shownAtQuestions.clear();
    Tick(ss().alternativeButton(3));
    Press(ss().defineSetButton());
    ASSERT_FALSE(shownAtQuestions.empty());
    EXPECT_NE(shownAtQuestions.front()[3], "30") << "the drop of the specified values";
    EXPECT_EQ(shownAtQuestions.front()[3], ss().strengthDropField()->text());
    // The hook refers to the local list, which is gone when the test ends, so it must be taken out
    // before that.
    prompt.onQuestion = {};
}

TEST_F(StrainSofteningPageTest, SpecifiedValueShowsTheStrengthDropAndKeepsTheStrength)
{
    openSofteningPage();
    Tick(ss().alternativeButton(3));
    // A length of 40 below the width of 60 brings a message on leaving the field, but unlike a
    // refused value it is kept, and Define Set still goes through with it.
    Type(ss().pillarWidthField(), "60");
    Type(ss().pillarLengthField(), "40");
    prompt.clear();
    ClickInto(ss().coalModulusField());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Pillar Length Should be Greater Than Pillar Width"});
    EXPECT_EQ(ss().pillarLengthField()->text(), "40");

    Press(ss().defineSetButton());
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d{6}$").match(ss().strengthDropField()->text()).hasMatch())
        << ss().strengthDropField()->text().toStdString();
    // The strength is an input in this alternative, so it keeps its plain form, while the drop
    // beside it gets the six decimals of a computed value.
    EXPECT_EQ(ss().coalStrengthField()->text(), "900");
    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.ssSet[0].ssCoalStrength, 900);
    EXPECT_NEAR(after.ssSet[0].ssStrengthDropPercent, ss().strengthDropField()->text().toDouble(), 5e-7);
}

TEST_F(StrainSofteningPageTest, NegativeStrengthStopsWithTheFocusOnTheStrengthBox)
{
    openSofteningPage();
    Tick(ss().alternativeButton(3));
    Type(ss().coalStrengthField(), "-5");
    prompt.clear();
    Press(ss().defineSetButton());
    // The one text recorded: the set is given up before its questions, and the defined count stays
    // at 0.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Coal Strength should be Greater or Equal to 0    "});
    EXPECT_EQ(QApplication::focusWidget(), ss().coalStrengthField());
    EXPECT_EQ(ss().definedField()->text(), "0");
}

TEST_F(StrainSofteningPageTest, AParameterTheFileCannotHoldIsRefusedInItsBox)
{
    openSofteningPage();
    Tick(ss().alternativeButton(3));
    // 1e999 is beyond the range of a double, so it could not be written as a finite number. The
    // message names the parameter, and the focus goes to its box.
    Type(ss().paramBField(), "1e999");
    prompt.clear();
    Press(ss().defineSetButton());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Parameter B is too large for the input file"});
    EXPECT_EQ(QApplication::focusWidget(), ss().paramBField());
    EXPECT_EQ(ss().definedField()->text(), "0");
}

}  // namespace
}  // namespace quarvex
