/*
 * Drives the wizard's gob page from typed fields through Calculate and Define Set to the model
 * record. Calculate runs a 2-D model for the final gob modulus, and Define Set stores a gob as a
 * material of type 5 together with a GobRecord of its inputs. The fixture's model is read when the
 * wizard opens, so a test changes it before openGobPage. After that the tests read the widgets
 * through c(), the numbers behind them through page(), and the stored result through the record
 * from endWith. Messages and questions are recorded by prompt, which also supplies the answers.
 */
#include "support/MaterialWizardDriver.h"

#include "core/calc/GobLawPlot.h"
#include "core/calc/GobModulusRun.h"
#include "core/calc/GobSectionPlot.h"
#include "core/model/NumberText.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/PlotView.h"
#include "support/TempFolder.h"
#include "support/PlotMarkers.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <filesystem>

namespace quarvex {
namespace {

using namespace testing;

using Texts = std::vector<std::string>;

// Calculate asks this before it runs. The tests compare the whole text, so the double blanks and
// the long tail of blanks are part of it.
constexpr const char* kQuestion =
    " This action will calculate the Final Gob Modulus which provides the desired Gob Stress for the given mine "
    "conditions using an idealized 2D model  ---  Continue?                             ";

// The typical panel in feet and psi: two seams, four coal materials, room
// for six materials.
class GobPageTest : public MaterialWizardTest {
protected:
    // The values must be in the model before the wizard opens, so tests that need other ones
    // overwrite them first and call openGobPage afterwards.
    void SetUp() override
    {
        model.seamCount = 2;
        // Seams are counted from 1 in these arrays, while materials below are counted from 0.
        model.seamDepth[1] = 1000;
        model.seamThickness[1] = 7;
        model.seamDepth[2] = 1234.56;
        model.seamThickness[2] = 5.4321;
        model.rockModulus = 3e6;
        model.rockPoissonsRatio = 0.25;
        model.laminationThickness = 50;
        model.verticalStressGradient = 1.1;
        // Six slots with four of them coal leave slots 4 and 5 for gobs. Two gobs therefore fit
        // without a question, and a third needs the count raised.
        model.materialCount = 6;
        for (int i = 0; i < 4; ++i) {
            model.materialType[i] = 1;
            model.materialParam[i] = {300000, 0.33, 0, 0, 0};
        }
        // These counts must agree with the four coal types set above, as the page places gob g in
        // slot 4 + g - 1 after them.
        model.coalMaterialCount = 4;
        model.definedMaterialCount = 4;
        // The 2-D run writes its output file to the project folder, so the tests give it a
        // temporary one.
        model.projectFolder = folder.folder();
    }
    void openGobPage()
    {
        openWizard();
        wizard->tabs()->setCurrentIndex(2);
    }
    // The widgets, for what the user sees and types.
    const GobPageControls& c() { return wizard->gobPage().controls(); }
    // The numbers the page holds behind the widgets. They can differ from the shown text, which
    // may be rounded.
    GobPage& page() { return wizard->gobPage().page; }
    // Width 800 ft and 30 % on the gob, typed with the suggestion switched off.
    void enterTypicalGob()
    {
        // Tick clicks the box, which is on when the page opens, so the click switches the
        // suggestion off. It has to come first because the load field is disabled while the
        // suggestion is on.
        Tick(c().useSuggested);
        Type(c().gobWidth, "800");
        Type(c().loadOnGob, "30");
        // Moving the focus away makes the load field take its value, as it would when the user
        // goes on.
        ClickInto(c().coalModulus);
    }

    testing::TempFolder folder;
};

TEST_F(GobPageTest, OpensWithTheUnitLabelsStartValuesAndTheSuggestedLoad)
{
    openGobPage();
    const GobPageUnitLabels& labels = wizard->gobPage().unitLabels();
    EXPECT_EQ(labels.laminationThickness->text(), "Lamination (Layer ) Thickness ( ft )");
    EXPECT_EQ(labels.stressGradient->text(), "Vertical Stress Gradient ( psi/ft )");
    EXPECT_EQ(labels.finalModulus->text(), "Final Modulus for Gob ( psi )");
    EXPECT_TRUE(c().stressRadio->isChecked());
    EXPECT_EQ(c().rockModulus->text(), "3000000");
    EXPECT_FALSE(c().rockModulus->isEnabled());
    EXPECT_EQ(c().seamDepth->text(), "1000");
    // Moduli of the page open in a short form, 3e+05 for 300000, unlike the rock modulus above,
    // which is written out.
    EXPECT_EQ(c().coalModulus->text(), "3e+05");
    EXPECT_EQ(c().heightFactor->text(), "           1");
    EXPECT_EQ(c().definedCount->text(), "4");

    // No width entered yet: the suggestion of a 1 ft gob fills the load field.
    const QString suggested = QString::fromStdString(FormatNumber("%.6lg", SuggestedGobLoadPercent(1, 1000)));
    EXPECT_EQ(c().suggestedLoad->text(), suggested);
    EXPECT_TRUE(c().useSuggested->isChecked());
    EXPECT_EQ(c().loadOnGob->text(), suggested);
    EXPECT_FALSE(c().loadOnGob->isEnabled());

    // Switching the suggestion off only frees the field: the load stays at the suggestion for 1
    // ft, even when the width typed next changes the suggestion shown beside it.
    Tick(c().useSuggested);
    EXPECT_TRUE(c().loadOnGob->isEnabled());
    Type(c().gobWidth, "800");
    EXPECT_EQ(c().suggestedLoad->text().toStdString(), FormatNumber("%.6lg", SuggestedGobLoadPercent(800, 1000)));
    EXPECT_EQ(c().loadOnGob->text(), QString::fromStdString(FormatNumber("%.6lg", SuggestedGobLoadPercent(1, 1000))))
        << "the field keeps the load the page holds";
}

TEST_F(GobPageTest, OpensOnGobRecordOneShownInFullWhenTheSheetHoldsItsMaterial)
{
    // Slot 4 is the first after the coals and so the place of gob 1. Both the material here and
    // the record below are set, and they agree: 120, 45678.9, 3500 and 1.5 are the initial
    // modulus, final modulus, upper limit stress and height factor.
    model.materialType[4] = 5;
    model.materialParam[4] = {120, 45678.9, 3500, 1.5, 0.33};
    model.gobCount = 1;
    model.definedMaterialCount = 5;
    GobRecord& record = model.gob[0];
    record.gobSeamNumber = 2;
    record.gobMaterialsToDefine = 2;
    record.gobNumber = 1;
    record.gobCoalModulus = 310000;
    record.gobCoalStrength = 950;
    record.gobWidth = 750.5;
    // With 0 the stored load of 42.5 is the user's own, so it must not be replaced by a suggestion
    // and its field must be open for typing.
    record.gobUseSuggestedLoad = 0;
    record.gobLoad = 42.5;
    record.gobInitialModulus = 120;
    record.gobUpperLimitStress = 3500;
    record.gobHeightFactor = 1.5;
    record.gobFinalModulus = 45678.9;
    record.gobSeamThickness = 5.4321;
    record.gobSeamDepth = 1234.56;
    openGobPage();

    EXPECT_EQ(c().gobsToDefine->text(), "  2");
    EXPECT_EQ(c().gobBar->maximum(), 2);
    EXPECT_EQ(c().seam->text(), "2");
    // The record's seam number moves the spinner too; otherwise the next step would start from
    // seam 1.
    EXPECT_EQ(c().seamBar->value(), 2);
    // In full: a rounded height factor or depth would reach the next Calculate.
    EXPECT_EQ(c().heightFactor->text(), "1.5");
    EXPECT_EQ(c().seamDepth->text(), "1234.56");
    EXPECT_EQ(c().seamThickness->text(), "5.4321");
    EXPECT_EQ(c().finalModulus->text(), "45678.9");
    EXPECT_EQ(c().gobWidth->text(), "750.5");
    EXPECT_FALSE(c().useSuggested->isChecked());
    EXPECT_TRUE(c().loadOnGob->isEnabled());
    EXPECT_EQ(c().loadOnGob->text(), "42.5");
    EXPECT_EQ(c().definedCount->text(), "5");
}

TEST_F(GobPageTest, CalculateShowsTheFinalModulusAndDefineSetTakesItIntoTheModel)
{
    openGobPage();
    enterTypicalGob();
    Press(c().calculate);
    EXPECT_EQ(prompt.texts(), Texts{kQuestion});
    // A busy cursor left behind would stay over the whole application, so none may remain after
    // the run.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Vel3Vel2D.out")));
    const double modulus = page().finalGobModulus;
    // The initial modulus is 100, and the modulus found has to lie above it.
    EXPECT_GT(modulus, 100);
    // FullText is used so that the field loses no digits that Define Set would later read back.
    EXPECT_EQ(c().finalModulus->text().toStdString(), FullText(modulus));

    Type(c().initialModulus, "999");  // after Calculate: reaches the record only
    prompt.clear();
    Press(c().defineSet);
    EXPECT_EQ(prompt.texts(), Texts{"Definition of the GOB material model # 1 has been successful."});
    EXPECT_EQ(c().definedCount->text(), "5");

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.materialType[4], 5);
    // The slots hold initial modulus, final modulus, upper limit stress, height factor and 0.33.
    // The first is still 100, the value at Calculate, and the 999 typed later is found in the gob
    // record below.
    EXPECT_EQ(after.materialParam[4], (MaterialSlots{100, modulus, 4000, 1, 0.33}));
    EXPECT_EQ(after.gobCount, 1);
    EXPECT_EQ(after.definedMaterialCount, 5);
    EXPECT_EQ(after.gob[0].gobWidth, 800);
    EXPECT_EQ(after.gob[0].gobLoad, 30);
    EXPECT_EQ(after.gob[0].gobUseSuggestedLoad, 0);
    EXPECT_EQ(after.gob[0].gobInitialModulus, 999);
    // The record takes its modulus from the text of the field, so the expected value goes through
    // the same text and back, while the material slot above has the number of the run itself.
    EXPECT_EQ(after.gob[0].gobFinalModulus, LeadingReal(FullText(modulus))) << "as the field shows it";
    EXPECT_EQ(after.gob[0].gobSeamDepth, 1000);
}

TEST_F(GobPageTest, ThePlotDrawsTheFieldsLawAndAfterCalculateTheRunsSection)
{
    openGobPage();
    CollapsiblePlot* plot = wizard->gobPage().plot();
    EXPECT_FALSE(plot->isExpanded());
    Press(Child<QAbstractButton>(*plot, "plotToggle"));
    ASSERT_TRUE(plot->isExpanded());
    // Fetched anew at each use, because typing, choosing and Calculate change the plot on show.
    const auto shown = [&]() -> const Plot& { return plot->view()->plot(); };
    const auto markerY = [&](const std::string& prefix) { return testing::MarkerNamed(shown(), prefix).y; };
    EXPECT_EQ(shown().yAxis, "Gob Stress (psi)");
    EXPECT_DOUBLE_EQ(markerY("Upper Limit Stress"), 4000);

    enterTypicalGob();
    // 30 % of 1000 ft at 1.1 psi/ft is 330 psi.
    EXPECT_DOUBLE_EQ(markerY("Goal Stress"), 0.3 * 1000 * 1.1) << "30 % of the overburden stress";
    Type(c().upperLimitStress, "3000");
    EXPECT_DOUBLE_EQ(markerY("Upper Limit Stress"), 3000);
    Type(c().finalModulus, "50000");
    // The 50000 and 3000 are the values just typed, and 330 is the goal stress from above; the
    // rest are the page's start values.
    GobLawInputs law{1, 100, 50000, 3000, 1, 330};
    const PlotPoint far = shown().series.front().points.back();
    EXPECT_DOUBLE_EQ(far.y, GobLawStress(law, far.x)) << "the law of the typed moduli";

    Press(c().calculate);
    ASSERT_GT(page().finalGobModulus, 100);
    EXPECT_EQ(shown().series.front().name, kSectionStressSeries) << "the run's section is shown first";
    EXPECT_EQ(shown().xAxis, "Distance Across the Section (ft)");
    EXPECT_DOUBLE_EQ(markerY("Goal Stress"), 330);
    auto* choice = Child<QComboBox>(*plot, "plotChoice");
    EXPECT_FALSE(choice->isHidden());
    // Entry 0 is the law and entry 2 the closure across the section. The stress across the section
    // was on show right after the run.
    choice->setCurrentIndex(2);
    EXPECT_EQ(shown().series.front().name, kSectionClosureSeries);
    EXPECT_EQ(shown().yAxis, "Seam Closure (ft)");
    choice->setCurrentIndex(0);
    // Calculate has replaced the typed 50000, so the expected curve needs the new modulus while
    // the other inputs stay.
    law.finalModulus = page().finalGobModulus;
    const PlotPoint end = shown().series.front().points.back();
    EXPECT_NEAR(end.y, GobLawStress(law, end.x), 1e-6 * end.y) << "the law with the modulus found";

    // Another gob's fields are not the run's: its section goes.
    Type(c().gobsToDefine, "2");
    Type(c().gob, "2");
    EXPECT_TRUE(choice->isHidden()) << "the law alone is left to choose";
    EXPECT_EQ(shown().series.front().name, kGobLawSeries);
}

// The displacement method stores the calibration wizard's modulus while the
// 2-D run finds its own: each plot names the modulus it is drawn with, and
// the page says which one Define Set stores.
TEST_F(GobPageTest, DisplacementMethodShowsTheCalibrationWizardsModulus)
{
    // These two values make the page open on the displacement method with 123456 as the modulus to
    // store.
    model.laminationWizardKind = 1;
    model.calibFinalGobModulus = 123456;
    openGobPage();
    EXPECT_TRUE(c().displacementRadio->isChecked());
    CollapsiblePlot* plot = wizard->gobPage().plot();
    plot->setExpanded(true);
    enterTypicalGob();
    Press(c().calculate);
    EXPECT_EQ(prompt.texts(), Texts{kQuestion});
    EXPECT_EQ(c().finalModulus->text(), "123456");

    // Kept as a reference, so the checks after a change of the choice read the note of the plot
    // then on show.
    const Plot& shown = plot->view()->plot();
    // Skips the five characters of "Ef = " and reads the number after them. LeadingReal stops at
    // the unit, so the rest of the note does no harm.
    const double run = LeadingReal(shown.note.substr(shown.note.find("Ef = ") + 5));
    EXPECT_GT(run, 100);
    EXPECT_NE(run, 123456) << "the run finds a modulus of its own";
    // The label is built again from the number read, so the same wording can be looked for in the
    // notes of the section plots.
    const std::string runText = MarkerLabel("Ef", run, "psi");
    EXPECT_NE(shown.note.find("2-D run with final gob modulus " + runText), std::string::npos) << shown.note;
    auto* choice = Child<QComboBox>(*plot, "plotChoice");
    choice->setCurrentIndex(2);
    EXPECT_NE(shown.note.find(runText), std::string::npos) << "closure: " << shown.note;
    choice->setCurrentIndex(0);
    EXPECT_NE(shown.note.find("Ef = 123456 psi"), std::string::npos) << "law: " << shown.note;
    const QString stored = c().storedModulus->text();
    EXPECT_TRUE(stored.contains("stores the calibration wizard's modulus")) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QString::fromStdString(PlotNumber(run) + " psi"))) << stored.toStdString();
    // The chart shows the note under its title.
    EXPECT_TRUE(plot->view()->chart()->title().contains("Ef = 123456 psi"));

    // The sentence follows the chosen method at once, without another run.
    c().stressRadio->setChecked(true);
    EXPECT_TRUE(c().storedModulus->text().contains("found by the 2-D run")) << c().storedModulus->text().toStdString();
}

TEST_F(GobPageTest, CalculateStopsWithTheirMessagesAndLeavesTheModulus)
{
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool widthEntered;
        Texts texts;
    };
    // Both cases show the question first, so a missing width is noticed only after the user has
    // agreed. A refusal ends with its own message.
    const Case cases[] = {
        {"declined", PromptAnswer::No, true, {kQuestion, "    Gob Material not defined!     "}},
        {"no width", PromptAnswer::Yes, false, {kQuestion, "Please define the gob area width first."}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        openGobPage();
        if (cs.widthEntered)
            enterTypicalGob();
        // Drops whatever entering the fields may have recorded, so only the messages of Calculate
        // are compared.
        prompt.clear();
        prompt.setDefaultAnswer(cs.answer);
        Press(c().calculate);
        EXPECT_EQ(prompt.texts(), cs.texts);
        // The start value in its opening form: a run that did not take place must not touch the
        // field.
        EXPECT_EQ(c().finalModulus->text(), "3e+05");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The next round opens the wizard again and needs a page with its start values.
        wizard->close();
    }
}

TEST_F(GobPageTest, DefineSetAsksBeforeOverwritingAGobMaterial)
{
    openGobPage();
    Press(c().defineSet);
    ASSERT_EQ(prompt.texts(), Texts{"Definition of the GOB material model # 1 has been successful."});
    prompt.clear();
    // One answer for the one question. The message that follows it needs no choice.
    prompt.script({PromptAnswer::No});
    Press(c().defineSet);
    EXPECT_EQ(prompt.texts(), (Texts{"The GOB material model # 1 is already defined. Do you want to overwrite?",
                                     "Material Model not Overwrited. Operation Canceled."}));
    EXPECT_EQ(prompt.records()[0].caption, "VLN Preprocessor Wizard");

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.materialParam[4], (MaterialSlots{100, 300000, 4000, 1, 0.33})) << "the start values";
}

TEST_F(GobPageTest, LeavingAFieldWithARefusedValueReportsAndResetsIt)
{
    struct Case {
        QLineEdit* GobPageControls::*field;
        const char* typed;
        std::string message;
        std::string caption;
        const char* textAfter;
    };
    // The cases share one open page, so a later case starts from what the earlier one was reset
    // to. The load goes back to 80 after 150 and again after the text x. Gob number 2 is out of
    // range because one gob is to be defined, and seam 3 because the model has two seams.
    const Case cases[] = {
        {&GobPageControls::gobWidth, "0", "The input for the Width Of Gob must be more than zero", "Quarvex4.0.1", "1"},
        {&GobPageControls::loadOnGob, "150", "The input for the Overburden Load on Gob must be between 0 and 100",
         "Quarvex4.0.1", "80"},
        {&GobPageControls::loadOnGob, "x", "The input for the Overburden Load on Gob must be a Real", "Quarvex4.0.1",
         "80"},
        {&GobPageControls::gob, "2", "Gob Number Should be between 1 and 1 ", "VLN Preprocessor Wizard", "1"},
        {&GobPageControls::gob, "0", "The input for the Gob Number must be an integer", "Quarvex4.0.1", "1"},
        {&GobPageControls::seam, "3", "        Number of Seams Must be from 1 to 2", "Gob Wizard: Range Error", "1"},
    };
    openGobPage();
    // The load field takes typing only with the suggestion off.
    Tick(c().useSuggested);
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.message);
        QLineEdit* field = c().*cs.field;
        Type(field, cs.typed);
        // Cleared after the typing, so that the one record left is the message for leaving the
        // field.
        prompt.clear();
        ClickInto(c().coalModulus);
        ASSERT_EQ(prompt.records().size(), 1u);
        EXPECT_EQ(prompt.records()[0].text, cs.message);
        EXPECT_EQ(prompt.records()[0].caption, cs.caption);
        EXPECT_EQ(field->text(), cs.textAfter);
        // The focus returns to the refused field so the user can correct it there.
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The range message writes the depth back padded to 18 characters, unlike the plain 1000 shown
    // at the start.
    EXPECT_EQ(c().seamDepth->text(), "              1000") << "seam 1 again after the range message";
    EXPECT_EQ(page().loadOnGob, 80);
}

TEST_F(GobPageTest, SeamSpinnerShowsTheSeamRoundedAndATypedSeamShowsItsOwnGeometry)
{
    openGobPage();
    Spin(c().seamBar, QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(c().seam->text(), "2");
    // Stepping with the arrow rounds 1234.56 to 1235 and 5.4321 to 5.43.
    EXPECT_EQ(c().seamDepth->text(), "1235");
    EXPECT_EQ(c().seamThickness->text(), "5.43");
    EXPECT_EQ(page().seamDepth[2], 1235) << "the shown depth is the seam's depth from now on";
    EXPECT_EQ(page().seamDepth[1], 1000);
    // The suggestion is worked out with the rounded 1235, the depth the page now holds, and with
    // the 1 ft that stands for no width.
    EXPECT_EQ(c().suggestedLoad->text().toStdString(), FormatNumber("%.6lg", SuggestedGobLoadPercent(1, 1235)));

    Type(c().seam, "1");
    EXPECT_EQ(c().seamDepth->text(), "1000");
    EXPECT_EQ(c().seamThickness->text(), "7");
    EXPECT_EQ(c().seamBar->value(), 1);
}

TEST_F(GobPageTest, EachGobNumberHasItsOwnMaterialAndRecord)
{
    openGobPage();
    // Raises the spinner's limit to 2. Four coals and two gobs just fill the six slots, so no
    // question comes up.
    Type(c().gobsToDefine, "2");
    EXPECT_EQ(c().gobBar->maximum(), 2);
    enterTypicalGob();
    Press(c().defineSet);

    Spin(c().gobBar, QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(c().gob->text(), "2");
    // Only the fields on show change. Gob 1 is kept in its record, which is why it can be shown
    // again below.
    EXPECT_EQ(c().gobWidth->text(), "1") << "a new gob starts without a width";
    EXPECT_EQ(c().finalModulus->text(), "300000");
    Type(c().gobWidth, "600");
    prompt.clear();
    Press(c().defineSet);
    EXPECT_EQ(prompt.texts(), Texts{"Definition of the GOB material model # 2 has been successful."});

    Spin(c().gobBar, QScrollBar::SliderSingleStepSub);
    EXPECT_EQ(c().gobWidth->text(), "800") << "gob 1 shows its record";
    EXPECT_EQ(c().loadOnGob->text(), "30");
    EXPECT_FALSE(c().useSuggested->isChecked());

    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.gobCount, 2);
    EXPECT_EQ(after.materialCount, 6);
    EXPECT_EQ(after.gob[1].gobWidth, 600);
    EXPECT_EQ(after.gob[1].gobNumber, 2);
    // Gob 2 goes to slot 4 + 2 - 1 = 5, the last of the six, so the material count stays as it
    // was.
    EXPECT_EQ(after.materialType[5], 5);
}

TEST_F(GobPageTest, MoreGobMaterialsThanAllowedRaiseTheCountWhenTheUserAgrees)
{
    openGobPage();
    // The answers are used in order: the first to going on, the second to raising the total.
    prompt.script({PromptAnswer::Yes, PromptAnswer::Yes});
    // Four coals and three gobs need seven materials where six are allowed, hence the raise to 7.
    // The check comes with the typing, before the field is left.
    Type(c().gobsToDefine, "3");
    EXPECT_EQ(prompt.texts(),
              (Texts{"A total of 6 material models are presently allowed,  4 material models have already been "
                     "defined, and  3 additional material models are required for this action.   --Continue?",
                     "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 6 to 7.   "
                     "--Continue?"}));
    EXPECT_EQ(c().gobBar->maximum(), 3);
    // Gobs need not be defined in order: gob 3 is stored in slot 4 + 3 - 1 = 6 while 1 and 2 are
    // still open, and the gob count becomes 3.
    Type(c().gob, "3");
    Press(c().defineSet);
    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.materialCount, 7);
    EXPECT_EQ(after.materialType[6], 5);
    EXPECT_EQ(after.gobCount, 3);
}

TEST_F(GobPageTest, DecliningTheRaiseSetsTheNumberBackToOne)
{
    openGobPage();
    prompt.setDefaultAnswer(PromptAnswer::No);
    Type(c().gobsToDefine, "5");
    // After a No to the first question the second, about raising the total, is not asked.
    EXPECT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(c().gobsToDefine->text(), "1");
    EXPECT_EQ(c().gobBar->maximum(), 1);

    prompt.clear();
    // 4 + 49 = 53 materials, more than raising the count can provide, so a plain message replaces
    // the offer.
    c().gobsToDefine->setText("49");  // with four coal materials
    EXPECT_EQ(prompt.texts().back(),
              "The total number of defined In-Seam material in Quarvex4.0 should be less than 52");
}

TEST_F(GobPageTest, ValuesTheFileCannotHoldStopCalculateAndDefineSetInTheirBox)
{
    // 1e308 ft of gob width is written as about 1.2e309 in.
    openGobPage();
    enterTypicalGob();
    // The width is a valid number above zero and passes on leaving its field. Converted to inches
    // it exceeds the largest double, about 1.8e308.
    Type(c().gobWidth, "1e308");
    ClickInto(c().coalModulus);
    prompt.clear();
    Press(c().calculate);
    // The only text recorded, so the check comes before the question whether to continue.
    EXPECT_EQ(prompt.texts(), Texts{"Width of Gob Area ( ft ) is too large for the input file"});
    EXPECT_EQ(QApplication::focusWidget(), c().gobWidth);

    // The width is put right first; otherwise its message would come again in place of the one for
    // the modulus.
    Type(c().gobWidth, "800");
    Type(c().finalModulus, "1e999");
    prompt.clear();
    Press(c().defineSet);
    EXPECT_EQ(prompt.texts(), Texts{"Final Modulus for Gob ( psi ) is too large for the input file"});
    EXPECT_EQ(QApplication::focusWidget(), c().finalModulus);
    const ModelRecord after = endWith(wizard->okButton());
    EXPECT_EQ(after.materialType[4], 0) << "no gob material was defined";
}

}  // namespace
}  // namespace quarvex
