/*
 * Checks how the fault plane form judges, corrects and hands back a fault's index, start and end
 * as a user types, scrolls and clicks. The tests take a fresh form from Opened, act on it through
 * the FormDriver helpers, then read the form's public members, the text of its fields and the
 * positions of its bars. Messages land in the ScriptedPrompt kept beside the form, so an empty
 * record list means nothing was refused. The strike decides which grid dimension limits which
 * field, so a value that was accepted can fall out of range when the strike changes.
 */
#include "core/prompt/ScriptedPrompt.h"
#include "gui/forms/FaultPlaneForm.h"
#include "tests/gui_forms_options/FormDriver.h"

#include <QRadioButton>

#include <memory>

namespace quarvex {
namespace {

using namespace test;

// The prompt is declared before the form because members are built in order and destroyed in
// reverse: the form is constructed with the prompt and must be gone before it. The form is a
// QDialog, which can be neither copied nor moved, so the pair lives on the heap.
struct OpenForm {
    ScriptedPrompt prompt;
    FaultPlaneForm form{prompt};
};

// A grid of 100 columns and 80 rows, as the model would give it.
std::unique_ptr<OpenForm> Opened(const std::function<void(FaultPlaneForm&)>& setUp = {})
{
    auto opened = std::make_unique<OpenForm>();
    // The grid size and the caller's values go in before the form opens, since the opening fills
    // the fields and sets the bar limits from them.
    opened->form.gridColumns = 100;
    opened->form.gridRows = 80;
    if (setUp)
        setUp(opened->form);
    OpenAndActivate(opened->form);
    return opened;
}

std::string RangeMessage(const char* what, int maximum)
{
    // Tests compare the whole text, so the space at the end counts.
    return "The input for the " + std::string(what) + " must be between 1 to " + std::to_string(maximum) + " ";
}

// With the strike along X the index runs to rows - 1 = 79, which leaves room for its companion at
// index + 1, and start and end run to columns + 1 = 101, the number of nodes. Along Y the
// dimensions swap: 100 - 1 = 99 and 80 + 1 = 81.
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
    // The cases sit on both sides of each limit. The 101.5 is refused as above 101, so the range
    // is checked on the number as typed, not on its whole part.
    const Case cases[] = {
        {false, "faultGridIndex", "79", ""},
        {false, "faultGridIndex", "80", RangeMessage(index, 79)},
        {false, "faultStart", "101", ""},
        {false, "faultStart", "102", RangeMessage(start, 101)},
        {false, "faultEnd", "101.5", RangeMessage(end, 101)},
        {true, "faultGridIndex", "99", ""},
        {true, "faultGridIndex", "100", RangeMessage(index, 99)},
        {true, "faultStart", "81", ""},
        {true, "faultStart", "82", RangeMessage(start, 81)},
        {true, "faultEnd", "82", RangeMessage(end, 81)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parallelToY ? "Y " : "X ") + c.field + " " + c.typed);
        auto opened = Opened();
        auto& f = opened->form;
        if (c.parallelToY)
            QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        EXPECT_EQ(f.faultStrike, c.parallelToY ? 1 : 0);
        // The bars take the new limits on the click itself, before any field is edited.
        EXPECT_EQ(Bar(f, "faultGridIndexBar")->maximum(), c.parallelToY ? 99 : 79);
        EXPECT_EQ(Bar(f, "faultEndBar")->maximum(), c.parallelToY ? 81 : 101);

        QLineEdit* field = Field(f, c.field);
        TypeAndLeave(field, c.typed);
        if (c.message.empty()) {
            EXPECT_TRUE(opened->prompt.records().empty());
            EXPECT_EQ(field->text(), c.typed);
            // A bar carries its field's object name with "Bar" added, which lets one table drive
            // both.
            EXPECT_EQ(Bar(f, QString(c.field) + "Bar")->value(), std::atoi(c.typed));
        } else {
            // A fatal check, because the next line indexes the records.
            ASSERT_EQ(opened->prompt.records().size(), 1u);
            const auto& record = opened->prompt.records()[0];
            EXPECT_EQ(record.text, c.message);
            EXPECT_EQ(record.caption, "Fault Plane Error:");
            EXPECT_EQ(record.icon, PromptIcon::Error);
            // A refused value is replaced by 1 and the focus comes back, although Tab had already
            // left the field.
            EXPECT_EQ(field->text(), "1");
            EXPECT_EQ(FocusWidget(), field);
        }
    }
}

// Zero, a negative number and text that is no number all get the same kind of message. Its caption
// differs from the one on the range messages.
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
        // Starting from 30 and 31 tells the outcomes apart: a refused index becomes 1 and pulls
        // its companion to 2, while a refused start or end leaves the companion at 31.
        auto opened = Opened([](FaultPlaneForm& f) { f.faultGridIndex = 30, f.faultGridIndexNext = 31; });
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
        EXPECT_EQ(f.faultGridIndexNext, index ? 2 : 31);
    }
}

TEST(FaultPlaneFormTest, TheCompanionFollowsTheIndexAsTypedAndIsShownOnceTheIndexIsConfirmed)
{
    auto opened = Opened();
    auto& f = opened->form;
    // Typing alone updates both members, with 12.9 cut to 12 and the companion at 13, while the
    // companion's field keeps its old text until the index is left.
    TypeInto(Field(f, "faultGridIndex"), "12.9");
    EXPECT_EQ(f.faultGridIndex, 12);
    EXPECT_EQ(f.faultGridIndexNext, 13);
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "2");

    Leave(Field(f, "faultGridIndex"));
    // Leaving a field with a fraction in it raises no message; whole numbers are demanded only by
    // the closing buttons.
    EXPECT_TRUE(opened->prompt.records().empty());
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "13");
    EXPECT_EQ(Bar(f, "faultGridIndexBar")->value(), 12);
}

TEST(FaultPlaneFormTest, ScrollBarsStepByOneWithinTheLimitsOfTheStrike)
{
    // 101 is the highest start for this strike, so the step up below has nowhere to go.
    auto opened = Opened([](FaultPlaneForm& f) { f.faultStart = 101; });
    auto& f = opened->form;
    Drag(Bar(f, "faultGridIndexBar"), 7);
    EXPECT_EQ(Field(f, "faultGridIndex")->text(), "7");
    EXPECT_EQ(Field(f, "faultGridIndexNext")->text(), "8");
    EXPECT_EQ(f.faultGridIndexNext, 8);

    StepUp(Bar(f, "faultStartBar"));
    EXPECT_EQ(f.faultStart, 101);
    // StepDown sends a page step rather than a single step, so going from 101 to 100 shows that
    // the page step is one too.
    StepDown(Bar(f, "faultStartBar"));
    EXPECT_EQ(Field(f, "faultStart")->text(), "100");
    StepDown(Bar(f, "faultEndBar"));
    EXPECT_EQ(Field(f, "faultEnd")->text(), "1");
    EXPECT_TRUE(opened->prompt.records().empty());
}

TEST(FaultPlaneFormTest, OpensWithThePositiveValuesAndTheStrikeAndNamesItsLastButtonByTheNextForm)
{
    for (int lms = 0; lms < 2; ++lms) {
        auto opened = Opened([lms](FaultPlaneForm& f) {
            f.lmsEnabled = lms;
            f.faultStrike = 1;
            // Each field is judged by its own value: the index of 0 and the end of -2 show as
            // blank, while the companion of 1 is shown even though its index is not.
            f.faultGridIndex = 0;
            f.faultGridIndexNext = 1;
            f.faultStart = 5;
            f.faultEnd = -2;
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

// Both buttons store the same values and differ only in the result code. The end is typed but not
// left with Tab, so the button must also take the field still being edited.
TEST(FaultPlaneFormTest, OkAndFinishTakeTheWholeNumbersAndEndWithTheirResults)
{
    for (const auto& [button, result] : {std::pair{"OK", kFormOk}, std::pair{"Finish", kFormNextForm}}) {
        SCOPED_TRACE(button);
        auto opened = Opened();
        auto& f = opened->form;
        QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        TypeInto(Field(f, "faultGridIndex"), "44");
        TypeInto(Field(f, "faultStart"), "3");
        TypeInto(Field(f, "faultEnd"), "60");
        Click(Button(f, button));
        EXPECT_TRUE(opened->prompt.records().empty());
        EXPECT_EQ(f.result(), result);
        EXPECT_EQ(f.faultStrike, 1);
        EXPECT_EQ(f.faultGridIndex, 44);
        EXPECT_EQ(f.faultGridIndexNext, 45);
        EXPECT_EQ(f.faultStart, 3);
        EXPECT_EQ(f.faultEnd, 60);
    }
}

TEST(FaultPlaneFormTest, OkAndFinishStayOpenOnAFractionOrAValueTheNewStrikePutsOffTheGrid)
{
    for (const char* button : {"OK", "Finish"}) {
        SCOPED_TRACE(button);
        auto opened = Opened();
        auto& f = opened->form;
        // 7.5 passes when the field is left, and the button then refuses it, so the integer
        // message is the only one recorded.
        TypeAndLeave(Field(f, "faultEnd"), "7.5");
        Click(Button(f, button));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(opened->prompt.texts(), std::vector<std::string>{"Please enter an integer."});
        EXPECT_EQ(FocusWidget(), Field(f, "faultEnd"));
        TypeInto(Field(f, "faultEnd"), "7");

        // 95 fits the 101 columns' nodes, not the 81 rows' nodes of the other strike.
        TypeAndLeave(Field(f, "faultStart"), "95");
        QTest::mouseClick(Child<QRadioButton>(f, "parallelToY"), Qt::LeftButton);
        // Drops the integer message, so that the texts compared next come from this click alone.
        opened->prompt.clear();
        Click(Button(f, button));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(opened->prompt.texts(),
                  std::vector<std::string>{RangeMessage("Starting Grid Coordinate of the Fault", 81)});
        EXPECT_EQ(Field(f, "faultStart")->text(), "1");
        EXPECT_EQ(FocusWidget(), Field(f, "faultStart"));

        // The refusal has set the start to 1, which fits either strike, so a second click closes
        // the form with 1 and 7.
        opened->prompt.clear();
        Click(Button(f, button));
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.faultStart, 1);
        EXPECT_EQ(f.faultEnd, 7);
    }
}

}  // namespace
}  // namespace quarvex
