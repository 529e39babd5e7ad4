/*
 * Drives the project parameters form through its command, either in a chain run with a UserHost
 * playing the user, or held open with OpenedForm to look at single fields. A count is checked
 * loosely on leaving its field, where a refused one goes back to 1, and strictly on OK or Next
 * Form, where a refusal keeps the form open. projectParametersSet decides what OK does with the
 * unit system: the first confirmation loads its defaults, a later change asks whether to convert.
 * Answers are scripted before the chain runs, and the prompt's texts are read afterwards.
 */
#include "support/FormChainDriver.h"
#include "core/io/UnitConversion.h"
#include "core/model/ModelOperations.h"
#include "gui/app/CommandIds.h"
#include "gui/forms/ProjectParametersForm.h"
#include "gui/widgets/StepSpinner.h"

#include <QCheckBox>
#include <QRadioButton>

namespace quarvex {
namespace {

using namespace testing;
using namespace command;

class ProjectParametersFormTest : public ::testing::Test {
protected:
    // Starts from the unit defaults with projectParametersSet still 0, so a test that needs a
    // confirmed model sets that mark itself.
    ProjectParametersFormTest() { ApplyUnitDefaults(model); }

    ModelRecord model;
    ScriptedPrompt prompt;
};

TEST_F(ProjectParametersFormTest, OpensWithTheModelValuesAndOkTakesBackEveryChange)
{
    model.projectTitle = "Panel 7";
    model.seamCount = 2;
    model.materialCount = 30;
    model.stepCount = 5;
    model.unitSystem = 2;
    model.offSeamEnabled = 1;
    model.lmsEnabled = 1;
    // Marks the model as confirmed before, so the unit change from 2 to 1 brings up the question
    // instead of loading defaults.
    model.projectParametersSet = 1;

    UserHost host({{kProjectParameters, [](QDialog& form) {
                        EXPECT_EQ(form.windowTitle(), "General  Model Information");
                        EXPECT_EQ(Field(form, "projectTitle")->text(), "Panel 7");
                        EXPECT_EQ(Field(form, "seamCount")->text(), "2");
                        EXPECT_EQ(Field(form, "materialCount")->text(), "30");
                        EXPECT_EQ(Field(form, "stepCount")->text(), "5");
                        EXPECT_TRUE(Child<QRadioButton>(form, "unitSystem2")->isChecked());
                        EXPECT_TRUE(Child<QCheckBox>(form, "offSeamEnabled")->isChecked());
                        EXPECT_FALSE(Child<QCheckBox>(form, "faultEnabled")->isChecked());
                        EXPECT_TRUE(Child<QCheckBox>(form, "lmsEnabled")->isChecked());

                        TypeAndLeave(Field(form, "projectTitle"), "North Main");
                        TypeAndLeave(Field(form, "seamCount"), "3");
                        TypeAndLeave(Field(form, "materialCount"), "12");
                        TypeAndLeave(Field(form, "stepCount"), "20");
                        Tick(Child<QRadioButton>(form, "unitSystem1"));
                        // This box opened ticked, so the click turns off-seam off, while the next
                        // one turns fault on; lms is left alone.
                        Tick(Child<QCheckBox>(form, "offSeamEnabled"));
                        Tick(Child<QCheckBox>(form, "faultEnabled"));
                        Click(form, "OK");
                    }}});
    // The answer has to be waiting before the chain runs, since the question comes up while OK is
    // handled inside RunChain.
    prompt.script({PromptAnswer::No});
    EXPECT_EQ(RunChain(model, prompt, kProjectParameters, host, {kProjectParameters, kSeamGeometry, kRockMass}),
              kFormOk);

    // The unit question is the one box shown: none of the new counts 3, 12 and 20 was refused on
    // leaving its field.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{UnitChangeQuestion(1)});
    EXPECT_EQ(model.projectTitle, "North Main");
    EXPECT_EQ(model.seamCount, 3);
    EXPECT_EQ(model.materialCount, 12);
    EXPECT_EQ(model.stepCount, 20);
    EXPECT_EQ(model.unitSystem, 1);
    EXPECT_EQ(model.offSeamEnabled, 0);
    EXPECT_EQ(model.faultEnabled, 1);
    EXPECT_EQ(model.lmsEnabled, 1);
    EXPECT_EQ(model.rockModulus, 3000000) << "a model that was confirmed before gets no defaults";
}

TEST_F(ProjectParametersFormTest, CancelAndHelpLeaveTheModelAsItWas)
{
    for (const char* button : {"Cancel", "Help"}) {
        SCOPED_TRACE(button);
        ModelRecord before = model;
        UserHost host({{kProjectParameters, [button](QDialog& form) {
                            TypeAndLeave(Field(form, "projectTitle"), "Changed");
                            TypeAndLeave(Field(form, "seamCount"), "4");
                            TypeAndLeave(Field(form, "stepCount"), "9");
                            Tick(Child<QRadioButton>(form, "unitSystem3"));
                            Tick(Child<QCheckBox>(form, "lmsEnabled"));
                            Click(form, button);
                        }}});
        const int result =
            RunChain(model, prompt, kProjectParameters, host, {kProjectParameters, kSeamGeometry, kRockMass});

        EXPECT_EQ(result, std::string(button) == "Help" ? kFormHelp : kFormCancel);
        EXPECT_EQ(host.helpOpened, result == kFormHelp ? 1 : 0);
        EXPECT_EQ(model.projectTitle, before.projectTitle);
        EXPECT_EQ(model.seamCount, before.seamCount);
        EXPECT_EQ(model.stepCount, before.stepCount);
        EXPECT_EQ(model.unitSystem, before.unitSystem);
        EXPECT_EQ(model.lmsEnabled, before.lmsEnabled);
        // The model still counts as unconfirmed, so the next OK would be the first one and load
        // the unit defaults.
        EXPECT_EQ(model.projectParametersSet, 0);
        EXPECT_EQ(host.formsOpened.size(), 1u);
    }
}

// Each count field is wired to its own rule (the rules themselves are
// tested in core): a refused count shows one box, goes back to 1 in the
// field and in the form's values, and keeps the focus.
TEST_F(ProjectParametersFormTest, LeavingACountFieldRunsItsOwnCheckAndResetsARefusedCountToOne)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // 4 and 52 are the highest seam and material counts, and 21 is one step too many. x1 and the
    // empty text do not begin with a digit and get the integer message instead of the range one.
    const Case cases[] = {
        {"seamCount", "4", ""},
        {"seamCount", "-3", "Number of Seam Must be from 1 to 4"},
        {"materialCount", "52", ""},
        {"materialCount", "x1", "The input for the Materials Number must be an integer"},
        {"stepCount", "21", "Number of Steps Must be between 1 and 20"},
        {"stepCount", "", "The input for the Number of Steps must be an integer"},
    };
    // One form serves all cases, so values carry over: seamCount is 4 from the first case when -3
    // is typed, which makes the reset to 1 a visible change.
    OpenedForm opened(kProjectParameters, model, prompt);
    auto& form = dynamic_cast<ProjectParametersForm&>(opened.form());
    // Reads the form's own values while it is still open, to show that they follow the field
    // without waiting for OK.
    const auto valueOf = [&form](const std::string& field) {
        const ProjectParametersValues& values = form.values();
        return field == "seamCount"       ? values.seamCount
               : field == "materialCount" ? values.materialCount
                                          : values.stepCount;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.typed + "'");
        prompt.clear();
        QLineEdit* field = Field(form, c.field);
        TypeAndLeave(field, c.typed);

        const bool refused = *c.message != '\0';
        if (refused) {
            EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(prompt.records()[0].caption, kDefaultCaption);
            EXPECT_EQ(field->text(), "1");
            EXPECT_EQ(valueOf(c.field), 1);
            EXPECT_EQ(QApplication::focusWidget(), field);
        } else {
            EXPECT_TRUE(prompt.texts().empty());
            EXPECT_EQ(field->text(), c.typed);
            EXPECT_EQ(valueOf(c.field), std::atoi(c.typed));
            EXPECT_NE(QApplication::focusWidget(), field);
        }
    }
}

TEST_F(ProjectParametersFormTest, SpinnersStepByOneWithinTheirRanges)
{
    using A = QAbstractSlider;
    struct Case {
        const char* spinner;
        int start;
        A::SliderAction action;
        int dragTo;  // for a drag
        const char* field;
        const char* expected;
    };
    // A page step moves by one like a single step (7 to 8, 2 to 1), and a step past an end stays
    // there: 20, 1, 4 and 52 remain as they were.
    const Case cases[] = {
        {"stepCountSpinner", 20, A::SliderSingleStepAdd, 0, "stepCount", "20"},
        {"stepCountSpinner", 1, A::SliderSingleStepSub, 0, "stepCount", "1"},
        {"stepCountSpinner", 7, A::SliderPageStepAdd, 0, "stepCount", "8"},
        {"seamCountSpinner", 2, A::SliderPageStepSub, 0, "seamCount", "1"},
        {"seamCountSpinner", 4, A::SliderSingleStepAdd, 0, "seamCount", "4"},
        {"seamCountSpinner", 1, A::SliderMove, 3, "seamCount", "3"},
        {"materialCountSpinner", 51, A::SliderSingleStepAdd, 0, "materialCount", "52"},
        {"materialCountSpinner", 52, A::SliderPageStepAdd, 0, "materialCount", "52"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spinner) + " from " + std::to_string(c.start));
        // One start value goes into all three counts, so 51 also lands in seams and steps; the
        // checks below look at the spun count alone.
        model.seamCount = model.materialCount = model.stepCount = c.start;
        OpenedForm opened(kProjectParameters, model, prompt);
        if (c.action == A::SliderMove)
            DragThumb(opened.form(), c.spinner, c.dragTo);
        else
            Spin(opened.form(), c.spinner, c.action);
        EXPECT_EQ(Field(opened.form(), c.field)->text(), c.expected);
        EXPECT_EQ(Child<StepSpinner>(opened.form(), c.spinner)->value(), std::atoi(c.expected));
    }
}

// The spinner steps from the count it last settled on, not from a count
// still being typed: a typed 7 seams is pinned to 4 on the spinner, and the
// right arrow then gives 3 (from 2), not 5 or 4.
TEST_F(ProjectParametersFormTest, TheSpinnerStepsFromItsTrackedPositionNotFromTextBeingTyped)
{
    model.seamCount = 2;
    OpenedForm opened(kProjectParameters, model, prompt);
    auto& form = dynamic_cast<ProjectParametersForm&>(opened.form());
    // Typed but not left, so the check on leaving has not run and 7 stands in the values although
    // the limit is 4.
    Type(Field(form, "seamCount"), "7");
    EXPECT_EQ(form.values().seamCount, 7);
    EXPECT_EQ(Child<StepSpinner>(form, "seamCountSpinner")->value(), 4);

    Spin(form, "seamCountSpinner", QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Field(form, "seamCount")->text(), "3");
    EXPECT_EQ(form.values().seamCount, 3);
    // Had the arrow taken the focus, the field would have been left with a refusable 7 in it; that
    // no box appeared, checked next, fits with the focus staying here.
    EXPECT_EQ(QApplication::focusWidget(), Field(form, "seamCount")) << "the spinner takes no focus";
    EXPECT_TRUE(prompt.texts().empty());
}

// OK and Next Form both transfer strictly: a count must be a whole number
// (read here) inside its range (checked in core). A refused transfer keeps
// the form open with the focus in the field, whichever of the two buttons
// was pressed.
TEST_F(ProjectParametersFormTest, OkAndNextFormKeepTheFormOpenWhenACountIsNotAWholeNumberInRange)
{
    struct Case {
        const char* what;
        // Changes the starting model; empty where the bad count is typed instead.
        std::function<void(ModelRecord&)> model;
        const char* field;
        const char* typed;  // typed and left (accepted by the leading-digits check)
        const char* message;
    };
    // 3abc and 12.5 pass on leaving because they begin with 3 and 12, both in range, and are
    // refused at the transfer. The 25 steps come from the model with nothing typed, so no check on
    // leaving has seen them; they are a whole number but above 20, hence the message that names
    // the range.
    const Case cases[] = {
        {"digits then text", {}, "seamCount", "3abc", "Please enter an integer."},
        {"a fraction", {}, "materialCount", "12.5", "Please enter an integer."},
        {"steps from a faulty file", [](ModelRecord& m) { m.stepCount = 25; }, "stepCount", nullptr,
         "Please enter an integer between 1 and 20."},
    };
    for (const Case& c : cases) {
        for (const char* button : {"OK", "Next Form"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + button);
            // A copy for each try keeps the 25 steps out of the fixture's model.
            ModelRecord start = model;
            if (c.model)
                c.model(start);
            // Cleared before the typing, so the single message expected below also proves that
            // leaving the field raised none.
            prompt.clear();
            OpenedForm opened(kProjectParameters, start, prompt);
            if (c.typed)
                TypeAndLeave(Field(opened.form(), c.field), c.typed);
            // Takes the focus away from the count, so finding it there after the click shows that
            // the refusal moved it.
            Field(opened.form(), "projectTitle")->setFocus();

            Click(opened.form(), button);
            EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(opened.isOpen());
            EXPECT_EQ(QApplication::focusWidget(), Field(opened.form(), c.field));
        }
    }
}

// The first confirmation of a new model loads the defaults of the unit
// system just chosen; a later change of unit system only relabels.
TEST_F(ProjectParametersFormTest, TheFirstOkAppliesTheUnitDefaultsOfTheChosenSystemOnce)
{
    const auto chooseUnits = [](const char* radio) {
        return [radio](QDialog& form) {
            Tick(Child<QRadioButton>(form, radio));
            Click(form, "OK");
        };
    };
    // No answer is scripted for this run, where the first OK loads the defaults of system 3. The
    // second run finds projectParametersSet at 1, so its change to system 0 asks and needs an
    // answer.
    UserHost first({{kProjectParameters, chooseUnits("unitSystem3")}});
    RunChain(model, prompt, kProjectParameters, first, {kProjectParameters, kSeamGeometry, kRockMass});
    EXPECT_EQ(model.unitSystem, 3);
    EXPECT_EQ(model.projectParametersSet, 1);
    EXPECT_EQ(model.rockModulus, 20700);
    EXPECT_EQ(model.verticalStressGradient, 0.025448);

    UserHost second({{kProjectParameters, chooseUnits("unitSystem0")}});
    prompt.script({PromptAnswer::No});
    RunChain(model, prompt, kProjectParameters, second, {kProjectParameters, kSeamGeometry, kRockMass});
    EXPECT_EQ(model.unitSystem, 0);
    EXPECT_EQ(model.rockModulus, 20700) << "no defaults the second time, and No only relabels";
}

TEST_F(ProjectParametersFormTest, ChangingTheUnitsOfAConfirmedModelAsksYesConvertsNoRelabelsCancelStaysInTheForm)
{
    model.unitSystem = 1;
    model.projectParametersSet = 1;
    model.rockModulus = 3e6;
    // The figure expected after Yes comes from the core conversion itself, run on a copy, so the
    // test checks that the form converts in the same way. ASSERT ends the test if that conversion
    // fails, as the comparison would then mean nothing.
    ModelRecord converted = model;
    ASSERT_EQ(ConvertModelUnits(converted, 3), UnitConversionResult::Converted);

    struct Case {
        PromptAnswer answer;
        bool formStaysOpen;
        int unitSystem;
        double rockModulus;
    };
    // Going from system 1 to 3 with a modulus of 3e6, Yes changes both, No changes the system and
    // leaves 3e6, and Cancel changes neither.
    for (const Case c : {Case{PromptAnswer::Yes, false, 3, converted.rockModulus},
                         Case{PromptAnswer::No, false, 3, 3e6}, Case{PromptAnswer::Cancel, true, 1, 3e6}}) {
        // Each answer starts from the same confirmed model; after a Yes or No the system would
        // already be 3, and choosing 3 again would be no change to ask about.
        ModelRecord edited = model;
        ScriptedPrompt asked;
        asked.script({c.answer});
        bool stillOpen = false;
        UserHost host({{kProjectParameters, [&](QDialog& form) {
                            Tick(Child<QRadioButton>(form, "unitSystem3"));
                            Click(form, "OK");
                            // The question has been answered by the time Click returns, so
                            // visibility tells whether the form accepted the OK.
                            stillOpen = form.isVisible();
                            // After a Cancel answer the form is still waiting, and this move has
                            // to close it for the chain to end.
                            if (stillOpen)
                                Click(form, "Cancel");
                        }}});
        RunChain(edited, asked, kProjectParameters, host, {kProjectParameters, kSeamGeometry, kRockMass});
        EXPECT_EQ(asked.texts(), std::vector<std::string>{UnitChangeQuestion(3)});
        EXPECT_EQ(stillOpen, c.formStaysOpen);
        EXPECT_EQ(edited.unitSystem, c.unitSystem);
        EXPECT_EQ(edited.rockModulus, c.rockModulus);
    }
}

TEST_F(ProjectParametersFormTest, AnUnknownUnitSystemChecksNoUnitButtonAndIsKeptUntilOneIsChosen)
{
    // 7 matches none of the four buttons. The model is marked as confirmed, so OK is not the first
    // confirmation that loads unit defaults, and with no button chosen the 7 must come back as it
    // was.
    model.unitSystem = 7;
    model.projectParametersSet = 1;
    UserHost host({{kProjectParameters, [](QDialog& form) {
                        for (const char* radio : {"unitSystem0", "unitSystem1", "unitSystem2", "unitSystem3"})
                            EXPECT_FALSE(Child<QRadioButton>(form, radio)->isChecked()) << radio;
                        Click(form, "OK");
                    }}});
    RunChain(model, prompt, kProjectParameters, host, {kProjectParameters, kSeamGeometry, kRockMass});
    EXPECT_EQ(model.unitSystem, 7);
}

}  // namespace
}  // namespace quarvex
