// The seam-and-step dialogs of Load From and Save As.
#include "support/GuiWait.h"
#include "support/GridEditorDriver.h"

#include "gui/grid/GridLoadFromDialog.h"

#include <QPushButton>

namespace quarvex::testing {
namespace {

class SeamStepDialogTest : public ::testing::Test {
protected:
    // A model of 2 seams and 5 steps, opened at seam 1 of step 2.
    void Open()
    {
        // Replaces any dialog from an earlier call, so a test can call this again to start with
        // fresh fields.
        dialog = std::make_unique<GridLoadFromDialog>(prompt, 1, 2, 2, 5);
        dialog->open();
        // The focus and key checks need a window that is both shown and active. A failed ASSERT
        // here leaves only this function, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWindowWaitMs));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), kWindowWaitMs));
    }
    QLineEdit* StepField() const { return Child<QLineEdit>(*dialog, "stepField"); }
    QLineEdit* SeamField() const { return Child<QLineEdit>(*dialog, "seamField"); }
    StepSpinner* StepBar() const { return Child<StepSpinner>(*dialog, "stepSpinner"); }
    // The qualified name is needed: this member hides the free function of the same name.
    void Click(const QString& caption) const { testing::Click(*dialog, caption); }

    // Declared before the dialog, which is built with it, so that it is destroyed after the
    // dialog.
    ScriptedPrompt prompt;
    std::unique_ptr<GridLoadFromDialog> dialog;
};

TEST_F(SeamStepDialogTest, FieldsStartAtTheCurrentSeamAndStepAndFollowTheirSpinners)
{
    Open();
    EXPECT_EQ(StepField()->text(), "2");
    EXPECT_EQ(SeamField()->text(), "1");
    EXPECT_EQ(StepBar()->value(), 2);
    Spin(StepBar(), QAbstractSlider::SliderPageStepSub);
    Spin(StepBar(), QAbstractSlider::SliderSingleStepSub);  // clamped at 1
    EXPECT_EQ(StepField()->text(), "1");
    StepBar()->setSliderPosition(4);
    EXPECT_EQ(StepField()->text(), "4");
    // Moving the spinner leaves the keyboard focus in its field.
    EXPECT_TRUE(StepField()->hasFocus());
}

TEST_F(SeamStepDialogTest, TypedNumbersAboveTheCountsAreNotTaken)
{
    Open();
    Type(StepField(), "25");
    EXPECT_EQ(prompt.texts(), (Texts{"Step Number Must be betwen 1 and 20"}));
    EXPECT_EQ(StepBar()->value(), 2);
    Type(StepField(), "3");
    EXPECT_EQ(StepBar()->value(), 3);
    Type(SeamField(), "7");  // silently ignored
    EXPECT_EQ(Child<StepSpinner>(*dialog, "seamSpinner")->value(), 1);
    // Still only the message about step 25, so the refused seam 7 added none.
    EXPECT_EQ(prompt.texts().size(), 1u);
}

TEST_F(SeamStepDialogTest, OkTakesWholeNumbersWithinTheCountsOnly)
{
    struct Case {
        const char* seam;
        const char* step;
        Texts messages;
        bool closed;
    };
    // "3.5" is a number but not a whole one, and seam 7 is above the two seams; both keep the
    // dialog open. Only seam 2 with step 4 is within both counts and closes it.
    const Case cases[] = {
        {"x", "3", {"The input for the Seam Number must be an integer"}, false},
        {"2", "3.5", {"The input for the Step Number must be an integer"}, false},
        {"7", "3", {"Seam Number Must be betwen 1 and 2"}, false},
        {"2", "4", {}, true},
    };
    for (const Case& c : cases) {
        prompt.clear();
        Open();
        Type(SeamField(), c.seam);
        Type(StepField(), c.step);
        // Typing a number out of range can itself report a message, as step 25 does in the test
        // above. Clearing here leaves only what OK reports.
        prompt.clear();
        Click("OK");
        EXPECT_EQ(prompt.texts(), c.messages);
        EXPECT_EQ(dialog->isVisible(), !c.closed);
        if (c.closed) {
            EXPECT_EQ(dialog->result(), kFormOk);
            EXPECT_EQ(dialog->seam(), 2);
            EXPECT_EQ(dialog->step(), 4);
        }
    }
    // The last case closed its dialog, so a new one is needed. Escape must leave it open, while
    // Cancel ends it with its own result.
    Open();
    QTest::keyClick(StepField(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    Click("Cancel");
    EXPECT_EQ(dialog->result(), kFormCancel);
}

}  // namespace
}  // namespace quarvex::testing
