// The seam, step and set fields of the grid editor with their spinners,
// and the zoom spinner. A seam or step is switched at every change of its
// field's text that names one; the number is checked when the field is left.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "core/grid/GridDisplay.h"
#include "core/grid/SeamStepFields.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/CodeGridView.h"
#include "gui/widgets/StepSpinner.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <utility>

namespace quarvex {

void GridEditorWindow::connectNavigation()
{
    connect(seamField_, &QLineEdit::textChanged, this, &GridEditorWindow::seamEdited);
    connect(stepField_, &QLineEdit::textChanged, this, &GridEditorWindow::stepEdited);
    connect(setField_, &QLineEdit::textChanged, this, &GridEditorWindow::setEdited);
    checkOnLeave(seamField_, [this] { return seamLeft(); });
    checkOnLeave(stepField_, [this] { return stepLeft(); });
    checkOnLeave(setField_, [this] { return setLeft(); });
    selectAllOnClick(seamField_);
    selectAllOnClick(stepField_);

    // Each number spinner writes its new value into its field, which then
    // switches as if the number had been typed.
    const auto spinInto = [this](StepSpinner* spinner, QLineEdit* field) {
        connect(spinner, &StepSpinner::stepped, this, [spinner, field](SpinStep step, int thumb) {
            field->setText(QString::number(spinner->steppedValue(step, thumb, 1, 1)));
        });
    };
    spinInto(stepSpinner_, stepField_);
    spinInto(setSpinner_, setField_);
    spinInto(seamSpinner_, seamField_);
    // The seam spinner also applies the zoom again.
    connect(seamSpinner_, &StepSpinner::stepped, this, [this] {
        if (session_)
            applyZoom();
    });
    connect(zoomSpinner_, &StepSpinner::stepped, this, [this](SpinStep step, int thumb) {
        int position = zoomSpinner_->steppedValue(step, thumb, 1, 2);
        if (grid_->fitted() && (step == SpinStep::ArrowBack || step == SpinStep::ArrowForward ||
                                step == SpinStep::PageBack || step == SpinStep::PageForward)) {
            // The arrows step from the fitted cells, not from the position
            // the spinner kept from before.
            const int steps = step == SpinStep::ArrowForward  ? 1
                              : step == SpinStep::PageForward ? 2
                              : step == SpinStep::ArrowBack   ? -1
                                                              : -2;
            const auto stepped = ZoomPositionFromCellSize(grid_->fitScale(), steps);
            if (!stepped)
                return;  // nothing farther out or in than the fitted cells
            position = *stepped;
        }
        zoomSpinner_->showPosition(position);
        WaitCursor wait;
        grid_->setFitted(false);
        applyZoom();
    });
}

void GridEditorWindow::showCell(int step, int seam, int column, int row)
{
    if (!session_)
        return;
    if (step != session_->currentStep())
        stepField_->setText(QString::number(step));
    if (seam != session_->currentSeam())
        seamField_->setText(QString::number(seam));
    if (column < 1 || column > session_->gridColumns() || row < 1 || row > session_->gridRows())
        return;
    const int gridRow = ModelRowOf(session_->gridRows(), row);
    grid_->setSelection({gridRow, gridRow, column, column});
    grid_->ensureVisible(gridRow, column);
    grid_->setFocus(Qt::OtherFocusReason);
}

void GridEditorWindow::showSeamStepFields()
{
    showingState_ = true;
    stepField_->setText(QString::number(session_->currentStep()));
    seamField_->setText(QString::number(session_->currentSeam()));
    stepSpinner_->showPosition(session_->currentStep());
    seamSpinner_->showPosition(session_->currentSeam());
    showingState_ = false;
}

// While a switch is under way its save question may be open, and the
// question's event loop can deliver the field's change again (a spinner
// step, the field's own signal): that is the same change, not a new one
// with a question of its own. The fields are shown again once the switch
// is done, so that they name what is shown.
bool GridEditorWindow::switchUnderWay()
{
    if (switching_)
        changedWhileSwitching_ = true;
    return switching_;
}

void GridEditorWindow::finishSwitch()
{
    if (std::exchange(changedWhileSwitching_, false))
        showSeamStepFields();
}

void GridEditorWindow::seamEdited(const QString& text)
{
    if (showingState_ || !session_ || switchUnderWay())
        return;
    const QScopedValueRollback switching(switching_, true);
    const int seam = FieldNumber(text.toStdString());
    if (seam >= 1 && seam <= session_->model().seamCount) {
        seamSpinner_->showPosition(seam);
        session_->switchSeam(seam);
        showSeam();
    }
    seamField_->setFocus(Qt::OtherFocusReason);
    finishSwitch();
}

void GridEditorWindow::stepEdited(const QString& text)
{
    if (showingState_ || !session_ || switchUnderWay())
        return;
    const QScopedValueRollback switching(switching_, true);
    const int step = FieldNumber(text.toStdString());
    // The save question comes first, whatever the number; declined edits
    // leave the screen even when the number names no step.
    const bool asked = session_->modified();
    if (session_->switchStep(step)) {
        stepSpinner_->showPosition(step);
        showSeam();
        stepField_->setFocus(Qt::OtherFocusReason);
    } else if (asked) {
        showSeam();
    }
    refreshState();
    finishSwitch();
}

void GridEditorWindow::setEdited(const QString& text)
{
    if (showingState_ || !session_)
        return;
    const int set = FieldNumber(text.toStdString());
    if (session_->chooseSet(set))
        setSpinner_->showPosition(set);
}

// A refused number is replaced by 1, which switches to seam or step 1.
bool GridEditorWindow::seamLeft()
{
    if (!session_ || switching_ ||
        CheckSeamFieldOnLeave(seamField_->text().toStdString(), session_->model().seamCount, editorPrompt_))
        return true;
    seamField_->setText(QStringLiteral("1"));
    seamSpinner_->showPosition(1);
    return false;
}

bool GridEditorWindow::stepLeft()
{
    if (!session_ || switching_ ||
        CheckStepFieldOnLeave(stepField_->text().toStdString(), session_->model().stepCount, editorPrompt_))
        return true;
    stepField_->setText(QStringLiteral("1"));
    stepSpinner_->showPosition(1);
    return false;
}

bool GridEditorWindow::setLeft()
{
    if (!session_ ||
        CheckSetFieldOnLeave(setField_->text().toStdString(), session_->model().materialSetCount, editorPrompt_))
        return true;
    setField_->setText(QStringLiteral("1"));
    setSpinner_->showPosition(1);
    return false;
}

}  // namespace quarvex
