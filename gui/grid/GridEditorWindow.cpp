// Opening the grid editor, showing the seam and the status fields, Save
// Grid and closing.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridDisplay.h"
#include "core/grid/GridEditorSession.h"
#include "core/materials/MaterialTable.h"
#include "gui/app/DisplayFlush.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/CodeColours.h"
#include "gui/grid/CodeGridView.h"
#include "gui/grid/CodeLegend.h"
#include "gui/grid/GridOverview.h"
#include "gui/widgets/StepSpinner.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace quarvex {
namespace {
// Should nothing be painted (the window covered), the wait cursor goes
// after this long.
constexpr int kLongestWaitForPaintMs = 2000;
}  // namespace

// Opening the largest plans takes a few hundred milliseconds on a busy
// machine: the wait cursor shows from the first moment until the editor's
// grid is on screen.
GridEditorWindow::GridEditorWindow(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    // Override cursors form a stack shared by the whole application, so each one set needs exactly
    // one restore. holdingWaitCursor_ records that this window still owes one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FlushDisplayConnection();
    holdingWaitCursor_ = true;
    // The timer must exist before anything can call releaseWaitCursor, which stops it without a
    // null check. It is not started here but in showEvent, so time spent before the window appears
    // does not count.
    waitCursorTimeout_ = new QTimer(this);
    waitCursorTimeout_->setSingleShot(true);
    waitCursorTimeout_->setInterval(kLongestWaitForPaintMs);
    connect(waitCursorTimeout_, &QTimer::timeout, this, &GridEditorWindow::releaseWaitCursor);
    buildWindow();
    // A scroll area paints on its viewport, so the filter goes there and not on the grid itself.
    // grid_ exists only after buildWindow.
    grid_->viewport()->installEventFilter(this);
    connectNavigation();
    watchKeys();

    // These signals can arrive before load has made a session, which is why showSelection and
    // showCellField check session_ first.
    connect(grid_, &CodeGridView::selectionChanged, this, &GridEditorWindow::showSelection);
    connect(grid_, &CodeGridView::cellHovered, this, &GridEditorWindow::showCellField);
    connect(grid_, &CodeGridView::cellHovered, this, &GridEditorWindow::outlineBrush);
    connect(grid_, &CodeGridView::currentCellMoved, this, &GridEditorWindow::showCellField);
    connect(grid_, &CodeGridView::contextMenuRequested, this, &GridEditorWindow::showContextMenu);
    connect(grid_, &CodeGridView::keyTyped, this, &GridEditorWindow::gridKeyTyped);
    connect(grid_, &CodeGridView::toolPressed, this, &GridEditorWindow::toolPressed);
    connect(grid_, &CodeGridView::toolMoved, this, &GridEditorWindow::toolMoved);
    connect(grid_, &CodeGridView::toolReleased, this, &GridEditorWindow::toolReleased);
    connect(grid_, &CodeGridView::zoomRequested, this, &GridEditorWindow::zoomBy);
    connect(grid_, &CodeGridView::fitScaleChanged, this, &GridEditorWindow::showZoomText);
    connectButton(yieldZoneButton_, [this] { applyYieldZone(); });
    connectButton(summaryButton_, [this] { showMaterialSummary(); });
    connectButton(findReplaceButton_, [this] { findAndReplace(); });
    for (QLineEdit* field : {findField_, replaceField_}) {
        connect(field, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { codeFieldEdited(field, text); });
        selectAllOnClick(field);
    }
    updateMenus();
}

// A window destroyed before its grid was painted would otherwise leave the whole application with
// the wait cursor.
GridEditorWindow::~GridEditorWindow() { releaseWaitCursor(); }

void GridEditorWindow::waitUntilPainted()
{
    // A cursor already held is kept, not stacked, so one release is enough after several calls. A
    // visible window gets a fresh time limit; for a hidden one showEvent starts it.
    if (!holdingWaitCursor_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        FlushDisplayConnection();
        holdingWaitCursor_ = true;
    }
    if (isVisible())
        waitCursorTimeout_->start();
}

void GridEditorWindow::releaseWaitCursor()
{
    // A second call does nothing. Without this check it would take away an override cursor that
    // someone else had set.
    if (!holdingWaitCursor_)
        return;
    holdingWaitCursor_ = false;
    waitCursorTimeout_->stop();
    QGuiApplication::restoreOverrideCursor();
}

void GridEditorWindow::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    if (holdingWaitCursor_)
        waitCursorTimeout_->start();
}

// Valid only after load, since there is no session before it.
const ModelRecord& GridEditorWindow::model() const { return session_->model(); }

void GridEditorWindow::load(const ModelRecord& model)
{
    // The session receives writeInputFile here, so setServices has to be called before load, as
    // GridEditorCommand does.
    session_ = std::make_unique<GridEditorSession>(model, editorPrompt_, services_.writeInputFile);
    {
        WaitCursor wait;
        session_->open();
    }
    // While this flag is set, seamEdited, stepEdited and setEdited return at once, so filling in
    // the window switches nothing and asks nothing.
    showingState_ = true;
    findField_->setText(QStringLiteral("A"));
    replaceField_->setText(QStringLiteral("A"));
    seamSpinner_->setRange(1, model.seamCount);
    stepSpinner_->setRange(1, model.stepCount);
    // With no material sets the range is 1 to 1 and not the reversed 1 to 0.
    setSpinner_->setRange(1, std::max(1, model.materialSetCount));
    // Without any set the set number could never be left: every number
    // would be refused, so there is nothing to choose.
    setField_->setEnabled(model.materialSetCount >= 1);
    setSpinner_->setEnabled(model.materialSetCount >= 1);
    zoomSpinner_->showPosition(kStartZoom);
    progressBar_->setValue(0);
    showingState_ = false;
    // Called after the flag is cleared because it sets and clears showingState_ itself. The set
    // number below is written without that guard, so a change of its text reaches setEdited, which
    // chooses set 1 in the session.
    showSeamStepFields();
    setField_->setText(QStringLiteral("1"));
    applyStartOptions();
    legend_->setMaterials(MaterialTableOf(session_->model()));
    grid_->setMinedCodes(MinedCodes(session_->model()));
    overview_->setMinedCodes(MinedCodes(session_->model()));
    // Comes last because it reads the zoom spinner's position and draws with the options and mined
    // codes set above.
    showSeam();
}

void GridEditorWindow::showSeam()
{
    WaitCursor wait;
    waitUntilPainted();
    // The grid and the overview get the address of the same working plane in the session, so both
    // show the same codes. A new session or another seam needs this call again.
    grid_->setPlane(&session_->workingPlane());
    applyBackgroundMap();
    overview_->setPlane(&session_->workingPlane());
    overview_->setVisibleCells(grid_->visibleCellRect());
    rowsField_->setText(QString::number(session_->gridRows()));
    columnsField_->setText(QString::number(session_->gridColumns()));
    applyZoom();
    refreshComparison();
    countCodes();
    refreshState();
}

// The zoom spinner's position counts only while the view is not fitted, so its handler calls
// setFitted(false) before coming here.
void GridEditorWindow::applyZoom()
{
    // The fitted view stays fitted across seams and steps.
    if (!grid_->fitted())
        grid_->setCellSize(CellSizeOfZoom(zoomSpinner_->value()));
    showZoomText();
}

void GridEditorWindow::refreshState()
{
    modifiedField_->setText(session_ && session_->modified() ? QStringLiteral("Yes") : QStringLiteral("No"));
    updateMenus();
}

void GridEditorWindow::repaintChanged(const GridRect& rect, bool longWork)
{
    // Cells out of view are not painted: nothing to wait for.
    if (longWork && !rect.empty() && (grid_->fitted() || !Intersect(rect, grid_->visibleCellRect()).empty()))
        waitUntilPainted();
    // An empty rect is allowed: the count is then skipped, but refreshState still brings the
    // modified field and the menus up to date.
    grid_->updateCells(rect);
    overview_->updateCells(rect);
    if (!rect.empty())
        countCodes(rect);
    refreshState();
}

void GridEditorWindow::showSelection(const GridRect& selection)
{
    // An empty selection leaves the last shown range in the fields.
    if (selection.empty() || !session_)
        return;
    const SelectionStatus status = StatusOf(selection, session_->gridRows());
    fromColumnField_->setText(QString::fromStdString(ColumnText(status.fromColumn)));
    fromRowField_->setText(QString::fromStdString(RowText(status.fromRow)));
    toColumnField_->setText(QString::fromStdString(ColumnText(status.toColumn)));
    toRowField_->setText(QString::fromStdString(RowText(status.toRow)));
    // The session must hear of the new selection before updateMenus asks it for the menu state.
    session_->selectionChanged();
    updateMenus();
}

void GridEditorWindow::showCellField(int row, int column)
{
    if (!session_)
        return;
    cellColumnField_->setText(QString::fromStdString(ColumnText(column)));
    // The grid's rows and the model's are numbered differently, so the row is converted before it
    // is shown. showCell uses the same function for the opposite direction.
    cellRowField_->setText(QString::fromStdString(RowText(ModelRowOf(session_->gridRows(), row))));
}

void GridEditorWindow::saveGrid()
{
    {
        WaitCursor wait;
        session_->saveGrid();
    }
    // Runs whatever came of the save: the modified field reads "Yes" for as long as the session
    // still reports changes.
    refreshState();
}

void GridEditorWindow::closeEditor()
{
    if (!session_) {
        // A window that was never loaded has nothing to ask about and ends with the plain closed
        // result.
        endWith(GridEditorSession::kClosedResult);
        return;
    }
    endWith(session_->close());
}

// A dialog sends Esc and its title bar's close button here, so they take the same path through the
// session's close as the Exit item.
void GridEditorWindow::reject() { closeEditor(); }

}  // namespace quarvex
