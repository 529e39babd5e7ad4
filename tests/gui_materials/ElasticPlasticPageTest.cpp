/*
 * Drives the elastic-plastic page through its widgets and checks three results: the field texts,
 * the messages recorded in prompt, and the model record handed back when the wizard ends.
 * openWizard fills the page from the fixture's model, so a test that changes the model must reopen
 * the wizard to see it. prompt keeps the messages in the order they were shown and goes on
 * collecting until clear() is called, which is why several tests clear it just before the action
 * they count.
 */
#include "support/MaterialWizardDriver.h"

#include "core/io/UnitConversion.h"

#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/PlotView.h"

#include <QScrollBar>

namespace quarvex {
namespace {

using namespace testing;

using ElasticPlasticPageTest = MaterialWizardTest;

// Pins the chain behind the define button: three questions, the creation question and a closing
// notice, then the whole set read back from the record after OK. Nothing is scripted, so the
// questions rely on the prompt's default answer to go on.
TEST_F(ElasticPlasticPageTest, DefineSetAsksItsQuestionsInOrderAndTheSetReachesTheModelOnOk)
{
    openWizard();
    EXPECT_EQ(ep().thicknessField()->text(), "7");
    EXPECT_EQ(ep().coalModulusField()->text(), "300000");
    EXPECT_EQ(ep().coalStrengthField()->text(), "900");
    EXPECT_EQ(ep().zonesField()->text(), "2");
    // One set needs a core material plus two for each zone: 1 + 2 * 2 = 5.
    EXPECT_EQ(ep().requiredField()->text(), "5");
    EXPECT_EQ(ep().baseCodeField()->text(), "A");

    Press(ep().defineSetButton());

    // Compared as a whole list, so a swapped question, an extra box or a changed blank inside a
    // text fails here.
    const std::vector<std::string> expected = {
        "This action will automatically generate coal properties based on a Mark-Bieniawski pillar strength and is "
        "used in conjunction with the automatic yield zone generation in the grid editor,   --Continue?",
        "A total of 1 material models are presently allowed,  0 material models have already been defined, and  5 "
        "additional material models are required for this action.   --Continue?",
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 1 to 5.   --Continue?",
        "0 COAL material models and 0 GOB material models are defined. This action will create 5 COAL material "
        "models from type A to type E ,   --Continue?",
        "5 Coal material models defined: A - E .",
    };
    EXPECT_EQ(prompt.texts(), expected);
    EXPECT_EQ(ep().definedField()->text(), "5");

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(wizard->result(), kFormOk);
    EXPECT_EQ(after.materialCount, 5);
    EXPECT_EQ(after.definedMaterialCount, 5);
    // The set bounds hold material numbers counted from 1, while the arrays are indexed from 0:
    // materials 1 to 5 sit at indexes 0 to 4.
    EXPECT_EQ(after.materialSetEnd[0], 5);
    EXPECT_EQ(after.materialSetFirst[0], 1);
    EXPECT_EQ(after.materialSetLast[0], 5);
    EXPECT_EQ(after.materialType[0], 1);
    EXPECT_DOUBLE_EQ(after.materialParam[0][0], 300000);
    EXPECT_DOUBLE_EQ(after.materialParam[0][1], 0.33);
    // The values fit the Mark-Bieniawski stress gradient 900 * (0.64 + 2.16 * d / 7), with d =
    // 7.5, 6.67, 2.5 and 1.67 for B to E. For D that is 576 + 694.3 = 1270.3.
    const double peaks[] = {2658.9, 2427.4, 1270.3, 1038.9};  // B, C, D, E
    for (std::size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.materialType[i], 3);
        EXPECT_NEAR(after.materialParam[i][0], peaks[i - 1], 0.05);
        // Peak strain is peak stress over the coal modulus, about 2658.9 / 300000 = 0.00886 for B.
        // It is compared with the stored peak, not the rounded one above, so the tight comparison
        // holds.
        EXPECT_DOUBLE_EQ(after.materialParam[i][1], after.materialParam[i][0] / 300000);
        EXPECT_EQ(after.materialParam[i][2], 0);
        EXPECT_DOUBLE_EQ(after.materialParam[i][3], 0.33);
    }
    EXPECT_EQ(after.epSet[0].epSeamNumber, 1);
    EXPECT_EQ(after.epSet[0].epSetNumber, 1);
    EXPECT_EQ(after.epSet[0].epCoalStrength, 900);
    EXPECT_EQ(after.epSet[0].epYieldZones, 2);
}

// A model converted to metres and megapascals (Project Parameters or File
// Conversions) shows its set in the new units, as the material table.
TEST_F(ElasticPlasticPageTest, AConvertedModelShowsItsSetInTheNewUnits)
{
    openWizard();
    Press(ep().defineSetButton());
    ModelRecord converted = endWith(wizard->okButton());
    // Unit system 3 is metres and megapascals. Without a successful conversion the later checks
    // would compare the old psi values, so the test stops here.
    ASSERT_EQ(ConvertModelUnits(converted, 3), UnitConversionResult::Converted);
    model = converted;
    wizard->close();
    // The old form goes before the wizard is opened again, so the page read below is one filled
    // from the converted record.
    opened.reset();
    openWizard();
    // 300000 psi becomes about 2068.43 MPa, 900 psi about 6.205 MPa and 7 ft 2.1336 m.
    EXPECT_NEAR(ep().coalModulusField()->text().toDouble(), 300000 * 0.006894759086775369, 1e-6);
    EXPECT_NEAR(ep().coalStrengthField()->text().toDouble(), 900 * 0.006894759086775369, 1e-9);
    EXPECT_NEAR(ep().thicknessField()->text().toDouble(), 7 * 0.3048, 1e-9);
}

TEST_F(ElasticPlasticPageTest, ThePlotDrawsTheSetsMaterialsInTheirColoursAndFollowsTheFields)
{
    openWizard();
    CollapsiblePlot* plot = ep().plot();
    EXPECT_FALSE(plot->isExpanded());
    Press(Child<QAbstractButton>(*plot, "plotToggle"));
    // Fetches the plot again at each call, so the checks after typing see the curves as redrawn
    // for the new field values.
    const auto shown = [&]() -> const Plot& { return plot->view()->plot(); };
    EXPECT_EQ(shown().yAxis, "Stress (psi)");
    ASSERT_EQ(shown().series.size(), 1u + 2 * 2) << "the core and two materials for each of 2 zones";
    EXPECT_EQ(shown().series[0].colour, MaterialColour(1));
    // rfind with position 0 can match at the start alone, so this is a prefix test that leaves the
    // rest of the name free. With 2 zones the side material at the rib is number 2 * 2 = 4, letter
    // D, hence MaterialColour(4).
    EXPECT_EQ(shown().series[1].name.rfind("Side D, ", 0), 0u) << "the zone at the rib first";
    EXPECT_EQ(shown().series[1].colour, MaterialColour(4));

    // Past its peak a zone material follows the plastic modulus.
    const auto lastSlope = [&] {
        // The slope of the last segment, taken from the final two points. It needs at least two
        // points with different x values.
        const std::vector<PlotPoint>& p = shown().series[1].points;
        return (p.back().y - p[p.size() - 2].y) / (p.back().x - p[p.size() - 2].x);
    };
    Type(ep().plasticModulusField(), "2000");
    EXPECT_NEAR(lastSlope(), 2000, 1e-6);
    Type(ep().zonesField(), "3");
    EXPECT_EQ(shown().series.size(), 1u + 2 * 3);
    // A third zone adds two materials, so the side material at the rib moves from number 4 (D) to
    // 2 * 3 = 6 (F).
    EXPECT_EQ(shown().series[1].name.rfind("Side F, ", 0), 0u);
}

TEST_F(ElasticPlasticPageTest, RefusedQuestionsAndChecksLeaveTheModelAsItWas)
{
    // One way to stop the define action: the values typed, the scripted answers, the one message
    // expected and the field that should get the focus. A null focus means that the focus is not
    // checked.
    struct Case {
        const char* name;
        const char* seam;
        const char* plasticModulus;
        std::vector<PromptAnswer> answers;
        std::string firstText;
        QLineEdit* (ElasticPlasticCoalPage::*focus)() const;
    };
    // The last two cases type a plastic modulus of 0, because a positive one such as 500 brings up
    // its own question and would hide the message under test.
    const Case cases[] = {
        {"plastic modulus warning answered No",
         "1",
         "500",
         {PromptAnswer::No},
         " It is highly suggested that the Plastic Modulus should be = 0. Do you want to keep the current value? ",
         &ElasticPlasticCoalPage::plasticModulusField},
        {"negative plastic modulus",
         "1",
         "-1",
         {},
         "Plastic Modulus should be Greater or Equal to 0    ",
         &ElasticPlasticCoalPage::plasticModulusField},
        {"seam without thickness", "2", "0", {}, "Extraction Thickness should be > 0    ", nullptr},
        {"Mark-Bieniawski question answered No",
         "1",
         "0",
         {PromptAnswer::No},
         "This action will automatically generate coal properties based on a Mark-Bieniawski pillar strength and "
         "is used in conjunction with the automatic yield zone generation in the grid editor,   --Continue?",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWizard();
        Type(ep().seamField(), c.seam);
        Type(ep().plasticModulusField(), c.plasticModulus);
        // Cleared after the typing, so that the count below covers the button press alone.
        prompt.clear();
        for (PromptAnswer answer : c.answers)
            prompt.script({answer});
        Press(ep().defineSetButton());

        // Exactly one text proves that the refusal ends the chain and no later question follows.
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_EQ(prompt.texts()[0], c.firstText);
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), (ep().*c.focus)());
        }
        EXPECT_EQ(ep().definedField()->text(), "0");
        // OK is still pressed after the refusal. The zone count stays 0 in the record although the
        // page showed zones, so the typed fields reach the model through the define action and not
        // through OK.
        const ModelRecord after = endWith(wizard->okButton());
        EXPECT_EQ(after.materialType, model.materialType);
        EXPECT_EQ(after.materialCount, 1);
        EXPECT_EQ(after.epSet[0].epYieldZones, 0);
    }
}

TEST_F(ElasticPlasticPageTest, LeavingABoxWithAValueOutOfRangeReportsAndResetsIt)
{
    struct Case {
        QLineEdit* (CoalWizardPage::*field)() const;
        const char* typed;
        std::string message;
        std::string caption;
        const char* textAfter;
    };
    // A value past a limit is not simply clamped: 13 zones become 12, the nearest limit, but seam
    // 3 of 2 goes back to 1. Text that is no integer has its own message and caption.
    const Case cases[] = {
        {&CoalWizardPage::setsField, "0", "        Value 0 is outside of input range.\n        Input range is: 1-10",
         "VLN Preprocessor Wizard", "1"},
        {&CoalWizardPage::zonesField, "13", "        Value 13 is outside of input range.\n        Input range is: 1-12",
         "Material Models Parameters: Range Error", "12"},
        {&CoalWizardPage::seamField, "3", "        Number of Seams Must be from 1 to 2", "Coal Wizard: Range Error",
         "1"},
        {&CoalWizardPage::setField, "4", "        Value 4 outside input range.\n        Input range is: 1-1",
         "Coal Wizard: Range Error", "1"},
        {&CoalWizardPage::seamField, "x", "The input for the Seam Number must be an integer", "Quarvex4.0.1", "1"},
    };
    // One wizard serves all the cases, so a field reset by one case keeps its value for the next
    // and for the checks after the loop.
    openWizard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QLineEdit* field = (ep().*c.field)();
        Type(field, c.typed);
        prompt.clear();
        // The range check runs when the box loses the focus, so another field is clicked. The
        // focus must then come back to the refused box.
        ClickInto(ep().coalModulusField());
        ASSERT_EQ(prompt.records().size(), 1u);
        EXPECT_EQ(prompt.records()[0].text, c.message);
        EXPECT_EQ(prompt.records()[0].caption, c.caption);
        EXPECT_EQ(field->text(), c.textAfter);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The zones were reset to 12 and the sets to 1, which gives 1 * (1 + 2 * 12) = 25 materials.
    EXPECT_EQ(ep().requiredField()->text(), "25");
    EXPECT_EQ(ep().thicknessField()->text(), "                 7");
}

TEST_F(ElasticPlasticPageTest, ChoosingASetAfterAnUndefinedOneFallsBackToTheFirstThatCanBeShown)
{
    openWizard();
    // 5 lies within the range 1-10, so leaving the box raises no message and the set bar is
    // widened to 5.
    Type(ep().setsField(), "5");
    ClickInto(ep().zonesField());
    ASSERT_TRUE(prompt.texts().empty());
    EXPECT_EQ(ep().setBar()->maximum(), 5);

    // Typing is enough here, without leaving the box. Set 3 falls back because set 2 is undefined,
    // then set 2 because set 1 is, which gives the messages for 2 and 1 in that order; set 1 can
    // be shown undefined.
    Type(ep().setField(), "3");
    const std::vector<std::string> expected = {"Please define the materials for set # 2 ",
                                               "Please define the materials for set # 1 "};
    EXPECT_EQ(prompt.texts(), expected);
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Error);
    EXPECT_EQ(ep().setField()->text(), "1");
    EXPECT_EQ(ep().setBar()->value(), 1);
}

TEST_F(ElasticPlasticPageTest, SeamScrollBarMovesTheSeamWithinItsRange)
{
    openWizard();
    Spin(ep().seamBar(), QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(ep().seamField()->text(), "2");
    // Seam 2 has no thickness in this model, which is also what the refused case "seam without
    // thickness" relies on.
    EXPECT_EQ(ep().thicknessField()->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), ep().seamField());
    Spin(ep().seamBar(), QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(ep().seamField()->text(), "2") << "clamped to the seam count";
    Spin(ep().seamBar(), QScrollBar::SliderSingleStepSub);
    EXPECT_EQ(ep().thicknessField()->text(), "7");
}

TEST_F(ElasticPlasticPageTest, AModulusTheFileCannotHoldIsRefusedInItsBox)
{
    // 1e999 reads as infinity.
    openWizard();
    Type(ep().coalModulusField(), "1e999");
    prompt.clear();
    Press(ep().defineSetButton());
    // The single message shows that the size of the value is checked before the first question of
    // the define action is asked.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Coal Modulus ( psi ) is too large for the input file"});
    EXPECT_EQ(QApplication::focusWidget(), ep().coalModulusField());
    EXPECT_EQ(ep().definedField()->text(), "0");
}

}  // namespace
}  // namespace quarvex
