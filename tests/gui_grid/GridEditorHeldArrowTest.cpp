// The seam and step arrows held with an unsaved edit: the save question
// comes once and the editor moves one seam or one step.
#include "support/GridEditorDriver.h"
#include "support/HoldArrow.h"

namespace quarvex::testing {
namespace {

class HeldArrow : public GridEditorTest {
protected:
    void OpenEdited()
    {
        ModelRecord model = SmallModel();
        model.seamCount = 4;
        model.stepCount = 5;
        Open(model);
        Select(1, 1, 1, 1);
        Key(Qt::Key_B, Qt::ShiftModifier);
        ASSERT_EQ(FieldText("modifiedField"), "Yes");
        prompt.setDefaultAnswer(PromptAnswer::No);
    }
};

TEST_F(HeldArrow, SeamArrowAsksOnceAndMovesOneSeam)
{
    OpenEdited();
    HoldArrow(Spinner("seamSpinner"), true);
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the current Seam changes ? "}));
    EXPECT_EQ(editor->session().currentSeam(), 2);
    EXPECT_EQ(FieldText("seamField"), "2");
    EXPECT_EQ(Spinner("seamSpinner")->value(), 2);
}

TEST_F(HeldArrow, StepArrowAsksOnceAndMovesOneStep)
{
    OpenEdited();
    HoldArrow(Spinner("stepSpinner"), true);
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the current Step changes ? "}));
    EXPECT_EQ(editor->session().currentStep(), 2);
    EXPECT_EQ(FieldText("stepField"), "2");
    EXPECT_EQ(Spinner("stepSpinner")->value(), 2);
}

}  // namespace
}  // namespace quarvex::testing
