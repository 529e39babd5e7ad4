/*
 * Drives the local mine stiffness form, which edits up to five pillar positions through a single
 * pair of coordinate fields. The current pillar number selects the pair that the fields show and
 * change, so a test picks the pillar before it types a coordinate. Leaving a field runs that
 * field's check, while the scroll bars move within their ranges and show no box. OK and Finish
 * check the pillars in use as well, including those not on display, and the tests compare the
 * stored arrays to see that other pairs were left alone.
 */
#include "core/prompt/ScriptedPrompt.h"
#include "gui/forms/LocalMineStiffnessForm.h"
#include "FormRefusal.h"

#include <memory>

namespace quarvex {
namespace {

using namespace testing;

// The caption of the box that asks for an unplaced pillar's coordinates; the other refusals of a
// pillar number carry captions of their own.
constexpr const char* kExpectedPillarCaption = "VLN Preprocessor Wizard";

// The prompt stands before the form so that it is built first and outlives it. The accessors look
// the controls up by name on each call.
struct OpenStiffnessForm {
    ScriptedPrompt prompt;
    LocalMineStiffnessForm form{prompt};

    QLineEdit* count() const { return Field(form, "lmsPillarCount"); }
    QLineEdit* pillar() const { return Field(form, "currentPillar"); }
    QLineEdit* x() const { return Field(form, "lmsPillarX"); }
    QLineEdit* y() const { return Field(form, "lmsPillarY"); }
    QScrollBar* pillarBar() const { return Bar(form, "currentPillarBar"); }
    QScrollBar* xBar() const { return Bar(form, "lmsPillarXBar"); }
    // What the user sees: the current pillar and its pair.
    std::vector<QString> shown() const { return {pillar()->text(), x()->text(), y()->text()}; }
};

// Three pillars on a grid of 100 columns and 50 rows: pillar 1 at (5, 6),
// pillar 2 not yet placed, pillar 3 at (7, 8); pillar 4 holds an old pair.
std::unique_ptr<OpenStiffnessForm> OpenedStiffnessForm(const std::function<void(LocalMineStiffnessValues&)>& setUp = {})
{
    auto opened = std::make_unique<OpenStiffnessForm>();
    // The arrays count from zero, so pillar 2 is element 1. An unplaced pillar holds the pair (1,
    // 1), and element 3 keeps (9, 9) although the count of 3 leaves pillar 4 out of use.
    LocalMineStiffnessValues values{3, {5, 1, 7, 9, 1}, {6, 1, 8, 9, 1}, 100, 50};
    if (setUp)
        setUp(values);
    opened->form.setValues(values);
    OpenAndActivate(opened->form);
    return opened;
}

TEST(LocalMineStiffnessFormTest, OpensOnPillarOneWithTheScrollRangesOfTheModel)
{
    auto opened = OpenedStiffnessForm();
    EXPECT_EQ(opened->count()->text(), "3");
    EXPECT_EQ(opened->shown(), (std::vector<QString>{"1", "5", "6"}));
    EXPECT_EQ(opened->pillarBar()->minimum(), 1);
    EXPECT_EQ(opened->pillarBar()->maximum(), 3);
    EXPECT_TRUE(opened->pillarBar()->isEnabled());
    // The coordinates end at the grid's own size, 100 columns for X and 50 rows for Y.
    EXPECT_EQ(opened->xBar()->maximum(), 100);
    EXPECT_EQ(opened->xBar()->value(), 5);
    EXPECT_EQ(Bar(opened->form, "lmsPillarYBar")->maximum(), 50);
    EXPECT_EQ(NextFormButton(opened->form)->text(), "Finish");
    EXPECT_TRUE(NextFormButton(opened->form)->isDefault());

    // A count of 1 gives the pillar bar the range 1 to 1.
    auto single = OpenedStiffnessForm([](LocalMineStiffnessValues& v) {
        v.lmsPillarCount = 1;
        v.lmsPillarX[0] = 0;
    });
    EXPECT_FALSE(single->pillarBar()->isEnabled()) << "a bar that cannot move is shown disabled";
    EXPECT_EQ(single->x()->text(), "") << "a value of 0 or less leaves its field empty";
}

TEST(LocalMineStiffnessFormTest, TheNumberOfPillarsIsOneToFiveAndSetsTheRangeOfTheCurrentPillar)
{
    struct Case {
        const char* typed;
        std::vector<std::string> prompts;
        const char* textAfter;
        int barMaximum;
    };
    // A count of 6 is refused with a box, while text that is no number goes back to 1 silently.
    // The bar's maximum follows the count that is left after the reset.
    const Case cases[] = {
        {"5", {}, "5", 5},
        {"6", {"The input for the Number of Pillars must be an integer and between 1 to 5."}, "1", 1},
        {"x", {}, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto opened = OpenedStiffnessForm();
        TypeAndLeave(opened->count(), c.typed);
        EXPECT_EQ(opened->prompt.texts(), c.prompts);
        EXPECT_EQ(opened->count()->text(), c.textAfter);
        EXPECT_EQ(opened->pillarBar()->maximum(), c.barMaximum);
        // A text that changed on leaving was refused, so the focus is expected to stay just in
        // those cases: "5" remains "5" and lets it go, "6" becomes "1" and keeps it.
        EXPECT_EQ(FocusWidget() == opened->count(), QString(c.typed) != c.textAfter);
        EXPECT_EQ(opened->pillar()->text(), "1") << "the current pillar is not changed here";
    }
}

TEST(LocalMineStiffnessFormTest, ThePillarTypedMustBeInRangeAndFollowAPlacedPillar)
{
    struct Case {
        const char* typed;
        std::string message;  // empty: accepted
        std::string caption;
        std::vector<QString> shownAfter;
    };
    // Pillar 2 may be chosen while it is unplaced, because pillar 1 before it is placed. Pillar 3
    // is refused since pillar 2 still holds (1, 1), and the form moves to pillar 2 so that it can
    // be filled in. Pillar 4 fails on the count of 3 even though it has a pair, and the form falls
    // back to pillar 1, as it does for 0.
    const Case cases[] = {
        {"2", "", "", {"2", "1", "1"}},
        {"3", "Please define the element coordinates for Pillar # 2 ", kExpectedPillarCaption, {"2", "1", "1"}},
        {"4", "Number of Pillars must be between 1 to 3 ", "Local Mine Stiffness Dialog Error:", {"1", "5", "6"}},
        {"0", "The input for the Current Pillar Number must be an integer", "Quarvex4.0.1", {"1", "5", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto opened = OpenedStiffnessForm();
        TypeAndLeave(opened->pillar(), c.typed);
        EXPECT_EQ(opened->shown(), c.shownAfter);
        EXPECT_EQ(opened->pillarBar()->value(), c.shownAfter[0].toInt());
        if (c.message.empty()) {
            EXPECT_TRUE(opened->prompt.records().empty());
            continue;
        }
        ASSERT_EQ(opened->prompt.records().size(), 1u);
        EXPECT_EQ(opened->prompt.records()[0].text, c.message);
        EXPECT_EQ(opened->prompt.records()[0].caption, c.caption);
        EXPECT_EQ(FocusWidget(), opened->pillar());
        // The box with the default caption has no icon; the other two refusals show the error
        // icon.
        EXPECT_EQ(opened->prompt.records()[0].icon,
                  c.caption == kDefaultCaption ? PromptIcon::None : PromptIcon::Error);
        EXPECT_EQ(opened->form.values().lmsPillarX, (std::array<int, 5>{5, 1, 7, 9, 1})) << "no pair was touched";
    }
}

// Two steps lead from pillar 1 over the unplaced pillar 2 to pillar 3, a move that typing 3 would
// refuse. The third step stops at the count, so the old pair of pillar 4 does not come up.
TEST(LocalMineStiffnessFormTest, TheScrollBarWalksThroughThePillarsWithoutTheirChecks)
{
    auto opened = OpenedStiffnessForm();
    Spin(opened->pillarBar(), QAbstractSlider::SliderSingleStepAdd);
    Spin(opened->pillarBar(), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(opened->shown(), (std::vector<QString>{"3", "7", "8"}));
    Spin(opened->pillarBar(), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(opened->shown()[0], "3");
    opened->pillarBar()->setSliderPosition(1);
    EXPECT_EQ(opened->shown(), (std::vector<QString>{"1", "5", "6"}));
    EXPECT_TRUE(opened->prompt.records().empty());
    EXPECT_EQ(opened->form.values().lmsPillarX, (std::array<int, 5>{5, 1, 7, 9, 1}));
}

TEST(LocalMineStiffnessFormTest, CoordinatesAreCheckedAgainstTheGridAndStoredInTheCurrentPillar)
{
    struct Case {
        const char* field;
        const char* typed;
        std::string message;  // empty: accepted
        const char* textAfter;
        int storedInPillar2;
    };
    // The text 12.7 stays in the field, but the whole part 12 is stored. 101 and 51 are each one
    // past the grid's edge, and a refused value leaves 1 both in the field and in the array.
    const Case cases[] = {
        {"lmsPillarX", "12.7", "", "12.7", 12},
        {"lmsPillarX", "101", "X Coordinate of The Element in Current Pillar Must be between 1 to 100 ", "1", 1},
        {"lmsPillarX", "0", "The input for the X Coordinate of one Element in Current Pillar Number must be an integer",
         "1", 1},
        {"lmsPillarY", "51", "Y Coordinate of The Element in Current Pillar Must be between 1 to 50 ", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        auto opened = OpenedStiffnessForm();
        // Pillar 2 is chosen first so that the values land in element 1, where a write to pillar 1
        // by mistake would show.
        TypeAndLeave(opened->pillar(), "2");
        QLineEdit* field = Field(opened->form, c.field);
        TypeAndLeave(field, c.typed);
        const bool isX = field == opened->x();
        EXPECT_EQ(field->text(), c.textAfter);
        const LocalMineStiffnessValues& v = opened->form.values();
        EXPECT_EQ((isX ? v.lmsPillarX : v.lmsPillarY)[1], c.storedInPillar2);
        EXPECT_EQ(v.lmsPillarX[0], 5) << "pillar 1 keeps its pair";
        if (c.message.empty()) {
            EXPECT_TRUE(opened->prompt.records().empty());
            EXPECT_EQ(Bar(opened->form, QString(c.field) + "Bar")->value(), c.storedInPillar2);
            continue;
        }
        ASSERT_EQ(opened->prompt.records().size(), 1u);
        EXPECT_EQ(opened->prompt.records()[0].text, c.message);
        EXPECT_EQ(FocusWidget(), field);
    }
}

TEST(LocalMineStiffnessFormTest, CoordinateScrollBarsStartFromTheTextAndStayOnTheGrid)
{
    auto opened = OpenedStiffnessForm();
    // The bar stood at 5 when 30 was typed. The step gives 31 and not 6, so it counts from the
    // text.
    Type(opened->x(), "30");
    Spin(opened->xBar(), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(opened->x()->text(), "31");
    EXPECT_EQ(opened->form.values().lmsPillarX[0], 31);
    opened->xBar()->setSliderPosition(100);
    Spin(opened->xBar(), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(opened->x()->text(), "100");
    // A page down from -8 is lifted to the lowest coordinate, 1, without the box that leaving the
    // field would bring.
    Type(opened->x(), "-8");
    Spin(opened->xBar(), QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(opened->x()->text(), "1");
    EXPECT_TRUE(opened->prompt.records().empty());
}

TEST(LocalMineStiffnessFormTest, OkFinishAndEnterStoreTheCountAndAllFivePairs)
{
    struct Case {
        const char* how;
        int result;
    };
    for (const Case c : {Case{"OK", kFormOk}, Case{"Finish", kFormNextForm}, Case{"Enter", kFormNextForm}}) {
        SCOPED_TRACE(c.how);
        auto opened = OpenedStiffnessForm();
        auto& f = opened->form;
        TypeAndLeave(opened->pillar(), "2");
        TypeAndLeave(opened->x(), "40");
        Type(opened->y(), "41");
        // The count drops to 2 after the coordinates are entered. Pillar 3 falls out of use, yet
        // its pair (7, 8) must come through unchanged.
        TypeAndLeave(opened->count(), "2");
        // Finish is the form's default button, so the Return key in a field has to end with the
        // same result.
        if (std::string(c.how) == "Enter")
            QTest::keyClick(opened->count(), Qt::Key_Return);
        else
            Click(f, c.how);
        EXPECT_TRUE(opened->prompt.records().empty());
        EXPECT_EQ(f.result(), c.result);
        EXPECT_EQ(f.values().lmsPillarCount, 2);
        EXPECT_EQ(f.values().lmsPillarX, (std::array<int, 5>{5, 40, 7, 9, 1})) << "pillar 3 keeps its pair";
        EXPECT_EQ(f.values().lmsPillarY, (std::array<int, 5>{6, 41, 8, 9, 1}));
    }
}

TEST(LocalMineStiffnessFormTest, OkAndFinishStayOpenWhileAFieldIsNoWholeNumberOrAPillarLiesOffTheGrid)
{
    for (const char* button : {"OK", "Finish"}) {
        SCOPED_TRACE(button);
        // The grid has shrunk to 50 columns since pillar 3 was placed at 70.
        auto opened = OpenedStiffnessForm([](LocalMineStiffnessValues& v) {
            // Only the grid and pillar 3 are changed. The form opens on pillar 1, so the bad X is
            // out of sight until a button is pressed.
            v.gridColumns = 50;
            v.lmsPillarX[2] = 70;
        });
        auto& f = opened->form;
        TypeAndLeave(opened->y(), "4.5");
        ExpectRefusedOnClick(f, opened->prompt, Button(f, button), "Please enter an integer.", opened->y());
        // Pillar 1 gets its Y back, otherwise the next press would stop at 4.5 again and not reach
        // pillar 3.
        Type(opened->y(), "6");

        ExpectRefusedOnClick(f, opened->prompt, Button(f, button),
                             "X Coordinate of The Element in Current Pillar Must be between 1 to 50 ", opened->x());
        EXPECT_EQ(opened->shown(), (std::vector<QString>{"3", "1", "8"})) << "pillar 3 is shown, its X reset";

        opened->prompt.clear();
        // The reset X of 1 fits the grid, so the second press closes the form and stores it.
        // Pillar 2 at (1, 1) does not hold it back.
        Click(f, button);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.values().lmsPillarX, (std::array<int, 5>{5, 1, 1, 9, 1}));
    }
}

TEST(LocalMineStiffnessFormTest, HelpAndCancelEndWithoutATransfer)
{
    for (const auto& [button, result] : {std::pair{"Help", kFormHelp}, std::pair{"Cancel", kFormCancel}}) {
        auto opened = OpenedStiffnessForm();
        // A count of 2.5 is no whole number, so a button that read the fields would have something
        // to refuse.
        Type(opened->count(), "2.5");
        Click(opened->form, button);
        EXPECT_EQ(opened->form.result(), result);
        EXPECT_TRUE(opened->prompt.records().empty());
    }
}

}  // namespace
}  // namespace quarvex
