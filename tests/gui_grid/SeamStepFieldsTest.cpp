// The seam and step fields after a declined save question, a question that
// is re-entered while it is open, and Save As back to an earlier step.
#include "support/GridEditorDriver.h"

#include <QPushButton>

namespace quarvex::testing {
namespace {

using SeamStepFieldsInEditor = GridEditorTest;

TEST_F(SeamStepFieldsInEditor, NoToTheStepQuestionShowsTheStoredCodes)
{
    Open();
    Select(1, 1, 1, 2);
    Key(Qt::Key_B, Qt::ShiftModifier);
    prompt.script({PromptAnswer::No});
    Type(Field("stepField"), "9");  // asked first, then names no step
    EXPECT_EQ(prompt.texts(), (Texts{kStepQuestion}));
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_EQ(Grid().cellText(1, 1), "A") << "the screen shows what a save would write";
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

// A prompt whose box lets something else happen while it is open, as the
// event loop of a real box does.
class ReenteringPrompt : public ScriptedPrompt {
public:
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override
    {
        const PromptAnswer answer = ScriptedPrompt::ask(text, caption, buttons, icon);
        if (whileOpen) {
            auto again = std::exchange(whileOpen, {});
            again();
        }
        return answer;
    }
    std::function<void()> whileOpen;
};

TEST_F(SeamStepFieldsInEditor, AStepChangeAsksOnceWhileItsQuestionIsOpen)
{
    ReenteringPrompt reentering;
    reentering.setDefaultAnswer(PromptAnswer::No);
    editor = std::make_unique<GridEditorWindow>(reentering);
    GridEditorWindow::Services services;
    services.writeInputFile = [](ModelRecord&, Prompt&) { return true; };
    editor->setServices(std::move(services));
    editor->load(SmallModel());
    editor->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get(), kWindowWaitMs));
    Select(1, 1, 1, 1);
    Key(Qt::Key_B, Qt::ShiftModifier);

    // While the question is open the field's text changes once more (the
    // field's signal firing again from the box's event loop): that is no
    // new change with a question of its own, and the field then names the
    // step shown.
    reentering.whileOpen = [this] { Field("stepField")->setText("3"); };
    Field("stepField")->setText("2");
    EXPECT_EQ(reentering.texts(), (Texts{kStepQuestion}));
    EXPECT_EQ(editor->session().currentStep(), 2);
    EXPECT_EQ(FieldText("stepField"), "2");
    editor->hide();
    editor.reset();
}

TEST_F(SeamStepFieldsInEditor, SaveAsToAnEarlierStepEndsOnThatStep)
{
    Open();
    Type(Field("stepField"), "3");
    Type(Field("seamField"), "2");
    ASSERT_EQ(editor->session().currentStep(), 3);
    answerDialog = [](QDialog& dialog) {
        Type(Child<QLineEdit>(dialog, "stepField"), "1");
        Type(Child<QLineEdit>(dialog, "seamField"), "1");
        Click(dialog, "OK");
    };
    Trigger("saveAsAction");
    EXPECT_EQ(editor->session().currentStep(), 1);
    EXPECT_EQ(editor->session().currentSeam(), 1);
    EXPECT_EQ(FieldText("stepField"), "1");
    EXPECT_EQ(FieldText("seamField"), "1");
    EXPECT_EQ(Spinner("stepSpinner")->value(), 1);
    EXPECT_TRUE(prompt.texts().empty());
}

}  // namespace
}  // namespace quarvex::testing
