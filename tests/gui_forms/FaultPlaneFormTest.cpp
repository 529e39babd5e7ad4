/*
 * Drives the fault plane form as a user would, through its fields, scroll bars and buttons, and
 * checks the texts shown, the values kept and the boxes recorded. The tests get a fresh form from
 * OpenedFaultForm, which hands over the values before it opens the window. Typing updates the
 * values, leaving a field runs its check, and OK or Finish checks the fields once more before the
 * form closes. The strike decides which side of the grid limits the index and which limits the
 * start and end, so it has to be set before a limit is tested.
 */
#include "core/prompt/ScriptedPrompt.h"
#include "gui/forms/FaultPlaneForm.h"
#include "FormRefusal.h"

#include <QRadioButton>

#include <memory>

namespace quarvex {
namespace {

using namespace testing;

// The prompt is declared before the form because members are built in that order: the form
// receives a finished prompt, and the prompt is destroyed after the form.
struct OpenFaultForm {
    ScriptedPrompt prompt;
    FaultPlaneForm form{prompt};
};

// A grid of 100 columns and 80 rows, as the model would give it.
std::unique_ptr<OpenFaultForm> OpenedFaultForm(const std::function<void(FaultPlaneValues&)>& setUp = {})
{
    // The pair lives on the heap so that the prompt and the form keep their addresses when the
    // helper returns them.
    auto opened = std::make_unique<OpenFaultForm>();
    FaultPlaneValues values{.gridColumns = 100, .gridRows = 80};
    // The test's changes go in before setValues, so the form opens with them instead of meeting
    // them later.
    if (setUp)
        setUp(values);
    opened->form.setValues(values);
    OpenAndActivate(opened->form);
    return opened;
}

// Builds the expected range text, for example "... must be between 1 to 79 " for a maximum of 79.
// The space at the end belongs to the text, since the comparison is exact.
std::string RangeMessage(const char* what, int maximum)
{
    return "The input for the " + std::string(what) + " must be between 1 to " + std::to_string(maximum) + " ";
}

// The limits themselves are the core checks'; here the bars follow the
// strike, and a value left reaches the check as the real its text reads.
TEST(FaultPlaneFormTest, TheLimitsOfIndexStartAndEndFollowTheStrike)
{
    struct Case {
        bool parallelToY;
        const char* field;
        const char* typed;
        std::string message;  // empty: accepted
    };
    const char* index = "Grid Index of the Fault";
    const char* start = "Starting Grid Coordinate of the Fault";
    const char* end = "Ending Grid Coordinate of the Fault";
    // The limits come from the grid of 100 by 80. With strike 0 the index ends at 80 - 1 = 79 and
    // the start and end at 100 + 1 = 101; with strike 1 they end at 99 and 81. The value 101.5 is
    // refused although its whole part would fit, which shows that the fraction counts in the
    // check.
    const Case cases[] = {
        {false, "faultGridIndex", "79", ""},
        {false, "faultGridIndex", "80", RangeMessage(index, 79)},
        {false, "faultEnd", "101.5", RangeMessage(end, 101)},
        {true, "faultGridIndex", "99", ""},
        {true, "faultStart", "82", RangeMessage(start, 81)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parallelToY ? "Y " : "X ") + c.field + " " + c.typed);
        auto opened = OpenedFaultForm();
        auto& f = opened->form;
        // The click comes before the bars are read and the value is typed, because it moves the
        // limits both depend on.
        if (c.parallelToY)
            QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        EXPECT_EQ(f.values().faultStrike, c.parallelToY ? 1 : 0);
        EXPECT_EQ(Bar(f, "faultGridIndexBar")->maximum(), c.parallelToY ? 99 : 79);
        EXPECT_EQ(Bar(f, "faultEndBar")->maximum(), c.parallelToY ? 81 : 101);

        QLineEdit* field = Field(f, c.field);
        TypeAndLeave(field, c.typed);
        if (c.message.empty()) {
            EXPECT_TRUE(opened->prompt.records().empty());
            EXPECT_EQ(field->text(), c.typed);
            // The bar is found by adding "Bar" to the field's name, and it has to follow an
            // accepted value.
            EXPECT_EQ(Bar(f, QString(c.field) + "Bar")->value(), std::atoi(c.typed));
        } else {
            // An assertion that ends the test is needed here, as reading record 0 of an empty list
            // would be undefined.
            ASSERT_EQ(opened->prompt.records().size(), 1u);
            const auto& record = opened->prompt.records()[0];
            EXPECT_EQ(record.text, c.message);
            EXPECT_EQ(record.caption, "Fault Plane Error:");
            EXPECT_EQ(record.icon, PromptIcon::Error);
            EXPECT_EQ(field->text(), "1");
            EXPECT_EQ(FocusWidget(), field);
        }
    }
}

// The companion is the index plus one. A refused index goes back to 1 and pulls the companion to
// 2, while a refused start or end leaves it alone.
TEST(FaultPlaneFormTest, AValueOfZeroOrLessIsResetToOneAndTheIndexCompanionFollows)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"faultGridIndex", "0", "The input for the Grid Index of the Fault must be a positive number"},
        {"faultStart", "-5", "The input for the Starting Grid Coordinate of the Fault must be a positive number"},
        {"faultEnd", "abc", "The input for the Ending Grid Coordinate of the Fault must be a positive number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The pair 30 and 31 differs from the reset pair 1 and 2, so a companion that moved can be
        // told from one that did not.
        auto opened = OpenedFaultForm([](FaultPlaneValues& v) { v.faultGridIndex = 30, v.faultGridIndexNext = 31; });
        auto& f = opened->form;
        QLineEdit* field = Field(f, c.field);
        TypeAndLeave(field, c.typed);
        ASSERT_EQ(opened->prompt.records().size(), 1u);
        EXPECT_EQ(opened->prompt.records()[0].text, c.message);
        EXPECT_EQ(opened->prompt.records()[0].caption, "Quarvex4.0.1");
        EXPECT_EQ(field->text(), "1");
        EXPECT_EQ(FocusWidget(), field);
        const bool index = field == Field(f, "faultGridIndex");
        EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), index ? "2" : "31");
        EXPECT_EQ(f.values().faultGridIndexNext, index ? 2 : 31);
    }
}

TEST(FaultPlaneFormTest, TheCompanionFollowsTheIndexAsTypedAndIsShownOnceTheIndexIsConfirmed)
{
    auto opened = OpenedFaultForm();
    auto& f = opened->form;
    // The text is typed but the field is not left yet: the values already hold 12, the whole part
    // of 12.9, and 13, while the companion's field still shows the old 2.
    Type(Field(f, "faultGridIndex"), "12.9");
    EXPECT_EQ(f.values().faultGridIndex, 12);
    EXPECT_EQ(f.values().faultGridIndexNext, 13);
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "2");

    Leave(Field(f, "faultGridIndex"));
    EXPECT_TRUE(opened->prompt.records().empty());
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "13");
    EXPECT_EQ(Bar(f, "faultGridIndexBar")->value(), 12);
}

TEST(FaultPlaneFormTest, ScrollBarsStepByOneWithinTheLimitsOfTheStrike)
{
    // 101 is the highest start for strike 0 on 100 columns, so the step up below has nowhere to
    // go.
    auto opened = OpenedFaultForm([](FaultPlaneValues& v) { v.faultStart = 101; });
    auto& f = opened->form;
    Bar(f, "faultGridIndexBar")->setSliderPosition(7);
    EXPECT_EQ(Field(f, "faultGridIndex")->text(), "7");
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "8");
    EXPECT_EQ(f.values().faultGridIndexNext, 8);

    Spin(Bar(f, "faultStartBar"), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.values().faultStart, 101);
    // A page is as small as an arrow step here: 101 goes to 100.
    Spin(Bar(f, "faultStartBar"), QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Field(f, "faultStart")->text(), "100");
    Spin(Bar(f, "faultEndBar"), QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Field(f, "faultEnd")->text(), "1");
    EXPECT_TRUE(opened->prompt.records().empty());
}

// Index 0 and end -2 open as empty fields, while the positive companion 1 is shown although its
// index is blank. Strike 1 is already in force on opening, so the start's bar ends at 80 + 1 = 81.
TEST(FaultPlaneFormTest, OpensWithThePositiveValuesAndTheStrikeAndNamesItsLastButtonByTheNextForm)
{
    for (int lms = 0; lms < 2; ++lms) {
        auto opened = OpenedFaultForm([lms](FaultPlaneValues& v) {
            v.lmsEnabled = lms;
            v.faultStrike = 1;
            v.faultGridIndex = 0;
            v.faultGridIndexNext = 1;
            v.faultStart = 5;
            v.faultEnd = -2;
        });
        auto& f = opened->form;
        EXPECT_EQ(NextFormButton(f)->text(), lms ? "Next Form" : "Finish");
        EXPECT_TRUE(Child<QRadioButton>(f, "parallelToY")->isChecked());
        EXPECT_EQ(Field(f, "faultGridIndex")->text(), "");
        EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "1");
        EXPECT_EQ(Field(f, "faultStart")->text(), "5");
        EXPECT_EQ(Field(f, "faultEnd")->text(), "");
        EXPECT_EQ(Bar(f, "faultStartBar")->value(), 5);
        EXPECT_EQ(Bar(f, "faultStartBar")->maximum(), 81);
    }
}

TEST(FaultPlaneFormTest, OkAndFinishTakeTheWholeNumbersAndEndWithTheirResults)
{
    for (const auto& [button, result] : {std::pair{"OK", kFormOk}, std::pair{"Finish", kFormNextForm}}) {
        SCOPED_TRACE(button);
        auto opened = OpenedFaultForm();
        auto& f = opened->form;
        QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        Type(Field(f, "faultGridIndex"), "44");
        Type(Field(f, "faultStart"), "3");
        Type(Field(f, "faultEnd"), "60");
        Click(f, button);
        EXPECT_TRUE(opened->prompt.records().empty());
        // The companion 45 was not typed; it comes from the index 44.
        EXPECT_EQ(f.result(), result);
        // Strike, index, its companion, start, end; the grid as given.
        EXPECT_EQ(f.values(), (FaultPlaneValues{1, 44, 45, 3, 60, 100, 80, 0}));
    }
}

TEST(FaultPlaneFormTest, OkAndFinishStayOpenOnAFractionOrAValueTheNewStrikePutsOffTheGrid)
{
    for (const char* button : {"OK", "Finish"}) {
        SCOPED_TRACE(button);
        auto opened = OpenedFaultForm();
        auto& f = opened->form;
        // 7.5 lies within 1 to 101 and so survives leaving the field; the demand for a whole
        // number comes with the button.
        TypeAndLeave(Field(f, "faultEnd"), "7.5");
        ExpectRefusedOnClick(f, opened->prompt, Button(f, button), "Please enter an integer.", Field(f, "faultEnd"));
        Type(Field(f, "faultEnd"), "7");

        // 95 fits the 101 columns' nodes, not the 81 rows' nodes of the other strike.
        TypeAndLeave(Field(f, "faultStart"), "95");
        QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        ExpectRefusedOnClick(f, opened->prompt, Button(f, button),
                             RangeMessage("Starting Grid Coordinate of the Fault", 81), Field(f, "faultStart"));
        EXPECT_EQ(opened->prompt.records()[0].icon, PromptIcon::Error);
        EXPECT_EQ(Field(f, "faultStart")->text(), "1");

        opened->prompt.clear();
        // The refusal has already put the start back to 1, so the same button now closes the form
        // without further typing.
        Click(f, button);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.values().faultStart, 1);
        EXPECT_EQ(f.values().faultEnd, 7);
    }
}

}  // namespace
}  // namespace quarvex
