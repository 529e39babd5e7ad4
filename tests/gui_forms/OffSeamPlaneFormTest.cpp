/*
 * Drives the off-seam plane form: opening it with given values, leaving fields, moving the
 * spinners and confirming. The point counts of the three axes feed one total, which the form works
 * out itself and shows in a disabled field. A check may refuse a value with a box or, for the z
 * interval, ask a question, so the prompt gets its answer before the form is opened. Confirming
 * reads the fields together and adds the checks that leaving one field does not make, such as that
 * for whole numbers and for the size of the total.
 */
#include "core/prompt/ScriptedPrompt.h"
#include "gui/forms/OffSeamPlaneForm.h"
#include "FormRefusal.h"

#include <QCheckBox>
#include <QLabel>

#include <climits>
#include <memory>

namespace quarvex {
namespace {

using namespace testing;

// The texts are compared character by character, so the double and triple spaces in these two
// questions have to stay.
constexpr const char* kUpwards =
    "The input positive number for Interval in Z Axis means the Off-Seam Planes  will be generated upwards from "
    "the specified origin.   --Continue?";
constexpr const char* kDownwards =
    "The input negative number for Interval in Z Axis means the Off-Seam Plane  will be generated downwards from "
    "the specified origin.   --Continue?";

// The answer is fixed when the prompt is built, and the prompt is built before the form that is
// given it.
struct OpenOffSeamForm {
    explicit OpenOffSeamForm(PromptAnswer answer = PromptAnswer::Yes) : prompt(answer) {}
    ScriptedPrompt prompt;
    OffSeamPlaneForm form{prompt};
};

// Without values the form opens with the defaults of OffSeamPlaneValues, and several cases below
// count on these.
std::unique_ptr<OpenOffSeamForm> OpenedOffSeamForm(PromptAnswer answer = PromptAnswer::Yes,
                                                   const OffSeamPlaneValues& values = {})
{
    auto opened = std::make_unique<OpenOffSeamForm>(answer);
    opened->form.setValues(values);
    OpenAndActivate(opened->form);
    return opened;
}

// Collects the texts of the labels at any depth below the form, so that a test can look for a
// label by its wording without knowing its name.
std::vector<QString> LabelTexts(const QWidget& form)
{
    std::vector<QString> texts;
    for (QLabel* label : form.findChildren<QLabel*>())
        texts.push_back(label->text());
    return texts;
}

TEST(OffSeamPlaneFormTest, OpensWithUnitLabelsValuesTotalAndSpinnerPositions)
{
    // The rows are indexed by unit system: inches, feet, and metres for both 2 and 3. The spaces
    // inside the brackets differ between labels and are part of the match.
    const std::vector<std::vector<QString>> labels = {
        {"Grid Block Size in X and Y Axis ( in )", "Intervals in Z Axis ( in )", "X coordinate of Grid Origin ( in )",
         "Y coordinate of Grid Origin ( in )", "Depth of Grid Origin ( in )"},
        {"Grid Block Size in X and Y Axis (ft)", "Intervals in Z Axis ( ft )", "X coordinate of Grid Origin ( ft )",
         "Y coordinate of Grid Origin ( ft )", "Depth of Grid Origin ( ft )"},
        {"Grid Block Size in X and Y Axis (m)", "Intervals in Z Axis ( m )", "X coordinate of Grid Origin ( m )",
         "Y coordinate of Grid Origin ( m )", "Depth of Grid Origin ( m )"},
        {"Grid Block Size in X and Y Axis (m)", "Intervals in Z Axis ( m )", "X coordinate of Grid Origin ( m )",
         "Y coordinate of Grid Origin ( m )", "Depth of Grid Origin ( m )"},
    };
    for (int unitSystem = 0; unitSystem < 4; ++unitSystem) {
        SCOPED_TRACE(unitSystem);
        auto opened = OpenedOffSeamForm(PromptAnswer::Yes, {.offSeamOutputDisplacement = 1,
                                                            .offSeamOriginX = -12.5,
                                                            .offSeamZInterval = -3,
                                                            .offSeamPointsX = 20,
                                                            .offSeamPointsY = 30,
                                                            .offSeamPointsZ = 4,
                                                            .offSeamPointsTotal = 7,  // a stale total is not shown
                                                            .unitSystem = unitSystem});
        const auto& f = opened->form;
        const auto shown = LabelTexts(f);
        for (const QString& label : labels[static_cast<std::size_t>(unitSystem)])
            EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << label.toStdString();
        EXPECT_EQ(Field(f, "offSeamOriginX")->text(), "-12.5");
        EXPECT_EQ(Field(f, "offSeamZInterval")->text(), "-3");
        // The total is worked out from the counts, 20 * 30 * 4 = 2400, in place of the 7 that was
        // handed in.
        EXPECT_EQ(Field(f, "offSeamPointsTotal")->text(), "2400");
        EXPECT_FALSE(Field(f, "offSeamPointsTotal")->isEnabled());
        EXPECT_EQ(Bar(f, "offSeamPointsYBar")->value(), 30);
        EXPECT_EQ(Bar(f, "offSeamPointsYBar")->minimum(), 1);
        EXPECT_EQ(Bar(f, "offSeamPointsYBar")->maximum(), 2000);
        // Displacement is the one output switched on above, so the other boxes have to be clear.
        for (QCheckBox* box : f.findChildren<QCheckBox*>())
            EXPECT_EQ(box->isChecked(), box->text() == "Displacement");
        EXPECT_TRUE(opened->prompt.records().empty());
    }
}

TEST(OffSeamPlaneFormTest, NextFormOnlyWhenTheFaultOrTheLocalMineStiffnessFormFollows)
{
    // The two lowest bits of the counter are the two flags: 1 is the fault alone, 2 the stiffness
    // alone, 3 both. Only 0 leaves no form to follow.
    for (int flags = 0; flags < 4; ++flags) {
        auto opened = OpenedOffSeamForm(PromptAnswer::Yes, {.faultEnabled = flags & 1, .lmsEnabled = flags >> 1});
        EXPECT_EQ(NextFormButton(opened->form)->text(), flags ? "Next Form" : "Finish") << flags;
    }
}

// The rules and their messages are the core checks'; here each kind of
// field once: the value or the text it was left with reaches the check, a
// refusal shows one box, resets the text and keeps the focus, and the z
// interval's question decides whether its value stays.
TEST(OffSeamPlaneFormTest, LeavingAFieldRunsItsCheck)
{
    struct Case {
        const char* field;
        const char* typed;
        PromptAnswer answer;  // to the z-interval question
        std::vector<std::string> prompts;
        const char* textAfter;
    };
    const auto yes = PromptAnswer::Yes, no = PromptAnswer::No;
    // The origin accepts the text "0" but refuses "0.0", so the check looks at the text and not
    // just at the number. The z interval asks even when 1 is typed again, and the answer no to 25
    // puts it back to 1. 2001 is one above the highest count.
    const Case cases[] = {
        {"offSeamBlockSize", "2.5", yes, {}, "2.5"},
        {"offSeamBlockSize", "0", yes, {"The input for the Grid Block Size must be a positive number"}, "1"},
        {"offSeamZInterval", "0", yes, {"The input for the Interval in Z Axis must be a non-zero number"}, "1"},
        {"offSeamZInterval", "1", yes, {kUpwards}, "1"},
        {"offSeamZInterval", "25", no, {kUpwards}, "1"},
        {"offSeamZInterval", "-25", yes, {kDownwards}, "-25"},
        {"offSeamOriginX", "0", yes, {}, "0"},
        {"offSeamOriginX", "0.0", yes, {"The input for the X Coordinate of Grid Origin must be a number"}, "0"},
        {"offSeamOriginY", "", yes, {"The input for the Y Coordinate of Grid Origin must be a number"}, "0"},
        {"offSeamOriginDepth", "0.0", yes, {"The input for the Depth of Grid Origin must be a number >= 0"}, "0"},
        {"offSeamPointsZ", "2001", yes, {"Number of Grid Points in Z axis Must be between 1 to 2000"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        auto opened = OpenedOffSeamForm(c.answer);
        QLineEdit* field = Field(opened->form, c.field);
        TypeAndLeave(field, c.typed);
        const auto& records = opened->prompt.records();
        EXPECT_EQ(opened->prompt.texts(), c.prompts);
        // The caption and the Yes and No buttons are compared for the question alone; plain
        // refusals are judged by their text.
        if (!records.empty() && records[0].kind == PromptRecord::Kind::Ask) {
            EXPECT_EQ(records[0].caption, "VLN Preprocessor Wizard");
            EXPECT_EQ(records[0].buttons, PromptButtons::YesNo);
        }
        EXPECT_EQ(field->text(), c.textAfter);
        // A value is kept if no box came up or if the box was the question and the answer was yes.
        // The answer alone is not enough, because the refused cases carry yes as well.
        const bool kept = c.prompts.empty() || (c.answer == yes && records[0].kind == PromptRecord::Kind::Ask);
        EXPECT_EQ(FocusWidget() == field, !kept) << "the focus goes back only to a refused field";
    }
}

TEST(OffSeamPlaneFormTest, TheTotalFollowsTheCountsWhetherTypedResetOrScrolled)
{
    auto opened = OpenedOffSeamForm();
    auto& f = opened->form;
    QLineEdit* total = Field(f, "offSeamPointsTotal");
    // The other counts start at 1, so 20 and 30 give 20 * 30 * 1 = 600.
    TypeAndLeave(Field(f, "offSeamPointsX"), "20");
    TypeAndLeave(Field(f, "offSeamPointsY"), "30");
    EXPECT_EQ(total->text(), "600");
    EXPECT_EQ(Bar(f, "offSeamPointsYBar")->value(), 30);

    // The refused 2001 becomes 1, and the total has to follow the reset: 20 * 1 * 1 = 20.
    TypeAndLeave(Field(f, "offSeamPointsY"), "2001");
    EXPECT_EQ(total->text(), "20");
    EXPECT_EQ(Bar(f, "offSeamPointsYBar")->value(), 1);

    // One step takes z from 1 to 11, since the spinner moves in tens, which makes 20 * 1 * 11 =
    // 220.
    Spin(Bar(f, "offSeamPointsZBar"), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Field(f, "offSeamPointsZ")->text(), "11");
    EXPECT_EQ(total->text(), "220");
    EXPECT_EQ(f.values().offSeamPointsTotal, 220);
}

TEST(OffSeamPlaneFormTest, SpinnersMoveInTensAndStayWithinTenTo2000)
{
    struct Case {
        int count;
        std::function<void(QScrollBar*)> move;
        int after;
    };
    // An arrow click steps by one, a click in the trough by a page.
    const auto stepUp = [](QScrollBar* b) { Spin(b, QAbstractSlider::SliderSingleStepAdd); };
    const auto pageDown = [](QScrollBar* b) { Spin(b, QAbstractSlider::SliderPageStepSub); };
    // Arrow and page both move by ten and the result is held between 10 and 2000: 15 - 10 gives
    // 10, 1995 + 10 gives 2000. A count of 1 is raised to 10 even by a move down, although the bar
    // itself begins at 1. A drag to 700 is taken as it is, and the jump to the maximum changes
    // nothing.
    const Case cases[] = {
        {50, stepUp, 60},
        {50, pageDown, 40},
        {15, pageDown, 10},
        {1, pageDown, 10},
        {1995, stepUp, 2000},
        {50, [](QScrollBar* b) { b->setSliderPosition(700); }, 700},
        {50, [](QScrollBar* b) { b->setSliderPosition(3); }, 10},
        {50, [](QScrollBar* b) { Spin(b, QAbstractSlider::SliderToMaximum); }, 50},
        // Text far beyond any count reads as the int limits; a step from
        // there must not overflow.
        {INT_MIN, pageDown, 10},
        {INT_MAX, stepUp, 2000},
    };
    for (const Case& c : cases) {
        // The count is handed over as a value and not typed, so no check has trimmed it before the
        // spinner moves.
        auto opened = OpenedOffSeamForm(PromptAnswer::Yes, {.offSeamPointsX = c.count});
        QScrollBar* bar = Bar(opened->form, "offSeamPointsXBar");
        c.move(bar);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(opened->form.values().offSeamPointsX, c.after);
        EXPECT_EQ(Field(opened->form, "offSeamPointsX")->text(), QString::number(c.after));
        EXPECT_EQ(bar->value(), c.after);
    }
}

TEST(OffSeamPlaneFormTest, OkAndNextFormReadEveryFieldAndEndWithTheirResults)
{
    for (const auto& [button, result] : {std::pair{"OK", kFormOk}, std::pair{"Next Form", kFormNextForm}}) {
        SCOPED_TRACE(button);
        // The stiffness flag is set so that the last button reads "Next Form", the name used to
        // click it.
        auto opened = OpenedOffSeamForm(PromptAnswer::Yes, {.lmsEnabled = 1});
        auto& f = opened->form;
        for (QCheckBox* box : f.findChildren<QCheckBox*>())
            if (box->text() == "Stress")
                box->click();
        Type(Field(f, "offSeamOriginX"), "100");
        Type(Field(f, "offSeamOriginY"), "-250.5");
        Type(Field(f, "offSeamOriginDepth"), "800");
        Type(Field(f, "offSeamBlockSize"), "12");
        Type(Field(f, "offSeamZInterval"), "-20");
        Type(Field(f, "offSeamPointsX"), "40");
        Type(Field(f, "offSeamPointsY"), "50");
        Type(Field(f, "offSeamPointsZ"), "3");
        Click(f, button);

        // The negative interval brings its question once, and the answer yes lets the form close.
        EXPECT_EQ(opened->prompt.texts(), (std::vector<std::string>{kDownwards}));
        EXPECT_EQ(f.result(), result);
        // Stress, displacement, origin x, y, depth, block size, z interval,
        // points x, y, z, total; the unit system and flags as given.
        EXPECT_EQ(f.values(), (OffSeamPlaneValues{1, 0, 100, -250.5, 800, 12, -20, 40, 50, 3, 6000, 0, 0, 1}));
    }
}

TEST(OffSeamPlaneFormTest, OkAndNextFormStayOpenOnATextThatIsNotANumberOrATotalBeyondAnInt)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* focused;
    };
    // "5 m" and "12.5" stay in their fields on leaving and are refused by the button. In the third
    // case each count is allowed by itself, but 2000 * 2000 * 2000 is 8000000000, above the
    // largest int, and the focus goes to the z count and not to the field that was edited.
    const Case cases[] = {
        {"offSeamOriginY", "5 m", "Please enter a number.", "offSeamOriginY"},
        {"offSeamPointsY", "12.5", "Please enter an integer.", "offSeamPointsY"},
        {"offSeamPointsX", "2000", "The Total Number of Grid Points must not be above 2147483647", "offSeamPointsZ"},
    };
    for (const char* button : {"OK", "Next Form"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + " " + c.field);
            // The fault flag gives the last button the text "Next Form". With x still at 1 the
            // total is 4000000, so it is the typed 2000 that takes it over the limit.
            auto opened = OpenedOffSeamForm(PromptAnswer::Yes,
                                            {.offSeamPointsY = 2000, .offSeamPointsZ = 2000, .faultEnabled = 1});
            auto& f = opened->form;
            TypeAndLeave(Field(f, c.field), c.typed);
            // The focus is parked in a field that none of the cases name, so finding it in the
            // expected one proves that the refusal moved it.
            Field(f, "offSeamOriginX")->setFocus();
            ExpectRefusedOnClick(f, opened->prompt, Button(f, button), c.message, Field(f, c.focused));
        }
    }
}

// Lengths that overflow on their way to the file (feet are written as
// inches) are refused when the field is left: the check gets the unit system.
TEST(OffSeamPlaneFormTest, ALengthTheFileCannotHoldIsRefusedOnLeaving)
{
    auto feet = OpenedOffSeamForm(PromptAnswer::Yes, {.unitSystem = 1});
    QLineEdit* field = Field(feet->form, "offSeamBlockSize");
    // Twelve inches to the foot turn 1e308 into 1.2e309, beyond the largest double of about
    // 1.8e308.
    TypeAndLeave(field, "1e308");
    EXPECT_EQ(feet->prompt.texts(), std::vector<std::string>{"Grid Block Size is too large for the input file"});
    EXPECT_EQ(field->text(), "1");
    EXPECT_EQ(FocusWidget(), field);

    // In inches the same number needs no conversion and still fits, so it raises no box.
    auto inches = OpenedOffSeamForm(PromptAnswer::Yes, {.unitSystem = 0});
    TypeAndLeave(Field(inches->form, "offSeamBlockSize"), "1e308");
    EXPECT_TRUE(inches->prompt.texts().empty());
}

}  // namespace
}  // namespace quarvex
