// Load From, Save As and Load Text File as the window runs them: the
// seam-and-step dialogs, the file dialog, and showing the result.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/GridLoadFromDialog.h"
#include "gui/grid/GridSaveAsDialog.h"

namespace quarvex {

int GridEditorWindow::runDialog(QDialog& dialog)
{
    return services_.runDialog ? services_.runDialog(dialog) : dialog.exec();
}

void GridEditorWindow::loadFrom()
{
    const ModelRecord& model = session_->model();
    GridLoadFromDialog dialog(editorPrompt_, session_->currentSeam(), session_->currentStep(), model.seamCount,
                              model.stepCount, this);
    if (runDialog(dialog) != kFormOk)
        return;
    bool loaded = false;
    {
        WaitCursor wait;
        loaded = session_->loadFrom(dialog.seam(), dialog.step());
    }
    if (loaded)
        showSeam();
}

void GridEditorWindow::saveAs()
{
    const ModelRecord& model = session_->model();
    GridSaveAsDialog dialog(editorPrompt_, session_->currentSeam(), session_->currentStep(), model.seamCount,
                            model.stepCount, this);
    if (runDialog(dialog) != kFormOk)
        return;
    {
        WaitCursor wait;
        session_->saveAs(dialog.seam(), dialog.step());
    }
    // On success the editor now shows the target step and seam; on failure
    // the codes may still have been read again.
    showSeamStepFields();
    showSeam();
}

void GridEditorWindow::loadTextFile()
{
    const std::string path = services_.chooseTextFile ? services_.chooseTextFile()
                                                      : QtFileDialogs(this).chooseFileToOpen(kTextFileFilter, ".inp");
    if (path.empty())
        return;
    bool loaded = false;
    {
        WaitCursor wait;
        loaded = session_->loadTextFile(path);
    }
    if (loaded)
        showSeam();
}

}  // namespace quarvex
