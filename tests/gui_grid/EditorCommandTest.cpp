// The grid editor as the document's Edit Grids command runs it.
#include "support/GridEditorDriver.h"

#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"

namespace quarvex::testing {
namespace {

using GridEditorCommand = GridEditorTest;

// Runs the command as the document does: it copies the model into a session, works the session's
// window through its own actions, then hands the closing result back to the model. Saving goes
// through the context's callback, so the test counts calls there.
TEST_F(GridEditorCommand, SavesThroughTheDocumentAndGivesBackDefinedGrids)
{
    const FormCommand command = ProgramFormCommands().at(command::kEditGrids);
    int saves = 0;
    const FormContext context{nullptr, prompt, [&saves] {
                                  ++saves;
                                  return true;
                              }};
    ModelRecord model = SmallModel();
    std::unique_ptr<FormSession> session = command(model, context);
    ASSERT_TRUE(session);
    auto& window = dynamic_cast<GridEditorWindow&>(session->dialog());
    EXPECT_EQ(StepText(2), "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");  // opened on copy-in
    window.open();
    Child<QAction>(window, "saveGridAction")->trigger();
    EXPECT_EQ(saves, 1);
    window.reject();
    EXPECT_EQ(window.result(), kGridEditorClosed);
    session->copyBack(window.result(), model);
    EXPECT_EQ(model.gridDefined, 1);
    EXPECT_FALSE(session->changedModel(kGridEditorClosed));  // nothing left to save

    // A model with too many columns gives a null session, so callers must test the pointer before
    // they use the dialog.
    model.gridColumns = 2001;
    EXPECT_FALSE(command(model, context));
}

}  // namespace
}  // namespace quarvex::testing
