// Grid > Import Mine Plan... as the window runs it: the drawing is chosen
// and read, the dialog sets the rules up with its preview, and the plan is
// worked out under a progress dialog that can cancel it (nothing changes
// then) before the session applies it.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/PlanImportDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace quarvex {

// The drawing is opened once and serves both the dialog's preview runs and the final computation,
// so it is a local declared ahead of the dialog and outlives it. Each stage that fails or is given
// up returns before applyPlanImport is reached.
void GridEditorWindow::importMinePlan()
{
    // A brush stroke still open is closed first, so that none is under way while the plan is
    // computed and applied.
    session_->endStroke();
    const std::string path = services_.choosePlanFile ? services_.choosePlanFile()
                                                      : QtFileDialogs(this).chooseFileToOpen(kPlanFileFilter, ".dxf");
    if (path.empty())
        return;
    PlanDrawingOpen opened = PlanDrawingOpen::NotFound;
    PlanDrawing drawing;
    {
        // The inner block ends the wait cursor before a message about an unreadable drawing can
        // come up.
        WaitCursor wait;
        std::tie(opened, drawing) = PlanDrawing::open(path);
    }
    if (opened != PlanDrawingOpen::Opened) {
        prompt().inform(PlanDrawingOpenMessage(opened, path), PlanImportDialog::kCaption, PromptIcon::Warning);
        return;
    }

    PlanImportDialog::Context context;
    context.model = session_->model();
    context.seam = session_->currentSeam();
    context.step = session_->currentStep();
    // The dialog gets the address of the session's plane, so that plane must stay in place while
    // the dialog lives.
    context.plane = &session_->workingPlane();
    // Captures the drawing by reference: the callback must not be kept beyond this function.
    context.compute = [this, &drawing](const PlanRules& rules, const PlanImportScope& scope) {
        WaitCursor wait;
        return session_->computePlanImport(drawing, rules, scope);
    };
    context.chooseRulesToLoad = [this] {
        return QtFileDialogs(this).chooseFileToOpen(PlanImportDialog::kRulesFileFilter, ".json");
    };
    context.chooseRulesToSave = [this] {
        return QtFileDialogs(this).chooseFileToSave("rules.json", PlanImportDialog::kRulesFileFilter, ".json");
    };
    PlanImportDialog dialog(prompt(), std::move(context), drawing, path, this);
    if (runDialog(dialog) != kFormOk)
        return;
    // Even an accepted dialog may yield no rules, so the optional is tested before it is
    // dereferenced below.
    const auto rules = dialog.rules();
    if (!rules)
        return;

    PlanImportScope scope;
    scope.defaultSeams = {session_->currentSeam()};
    QProgressDialog progress(QStringLiteral("Painting the grids from the mine plan..."), QStringLiteral("Cancel"), 0,
                             100, this);
    progress.setWindowTitle(QString::fromLatin1(PlanImportDialog::kCaption));
    progress.setWindowModality(Qt::WindowModal);
    // The callback runs inside the computation. Handling events there lets a click on Cancel
    // arrive, and returning false asks the computation to stop. Window modality keeps the user
    // from editing this window's grid meanwhile.
    const PlanImportOutcome outcome = session_->computePlanImport(drawing, *rules, scope, [&progress](int percent) {
        progress.setValue(percent);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.reset();
    // A cancelled run ends without a message, since the user asked for it; any other status but
    // Done is explained.
    if (outcome.status == PlanImportStatus::Cancelled)
        return;
    if (outcome.status != PlanImportStatus::Done) {
        prompt().inform(PlanImportMessage(outcome, *rules, session_->model()), PlanImportDialog::kCaption,
                        PromptIcon::Warning);
        return;
    }
    bool applied = false;
    {
        WaitCursor wait;
        applied = session_->applyPlanImport(outcome);
    }
    // The seam is shown again whether or not the plan was applied; only the report depends on
    // success.
    showSeam();
    if (applied)
        prompt().inform(PlanImportReport(outcome), PlanImportDialog::kCaption, PromptIcon::Information);
}

}  // namespace quarvex
