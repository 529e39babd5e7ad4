// The views of the whole plan as the window runs them: the View menu, zoom
// by steps anchored at a point (Ctrl with the wheel at the mouse, the keys
// at the middle of the view), the whole grid fitted into the window, and
// the place of the view kept for the next opening, Go to Cell, and the
// legend dock with the cell count of each code on the seam in view, and the
// overview dock of the whole seam.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridDisplay.h"
#include "core/grid/GridEditorSession.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/GoToCellDialog.h"
#include "gui/grid/CodeGridView.h"
#include "gui/grid/CodeLegend.h"
#include "gui/grid/GridOverview.h"
#include "gui/widgets/StepSpinner.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>

namespace quarvex {

void GridEditorWindow::buildViewMenu(QMenuBar* menuBar)
{
    QMenu* view = menuBar->addMenu(QStringLiteral("&View"));
    viewMenu_ = view;
    const auto middle = [this] { return grid_->viewport()->rect().center(); };
    actions_.zoomIn = view->addAction(QStringLiteral("Zoom &In\tCtrl++"));
    actions_.zoomIn->setObjectName("zoomInAction");
    connect(actions_.zoomIn, &QAction::triggered, this, [this, middle] { zoomBy(1, middle()); });
    actions_.zoomOut = view->addAction(QStringLiteral("Zoom &Out\tCtrl+-"));
    actions_.zoomOut->setObjectName("zoomOutAction");
    connect(actions_.zoomOut, &QAction::triggered, this, [this, middle] { zoomBy(-1, middle()); });
    actions_.fitGrid = view->addAction(QStringLiteral("&Whole Grid\tCtrl+0"));
    actions_.fitGrid->setObjectName("fitGridAction");
    connect(actions_.fitGrid, &QAction::triggered, this, &GridEditorWindow::fitWholeGrid);
    view->addSeparator();
    actions_.goToCell = view->addAction(QStringLiteral("&Go to Cell...\tCtrl+G"));
    actions_.goToCell->setObjectName("goToCellAction");
    connect(actions_.goToCell, &QAction::triggered, this, &GridEditorWindow::goToCell);
    view->addSeparator();
    QAction* backgroundMap = view->addAction(QStringLiteral("Background Map..."));
    backgroundMap->setObjectName("backgroundMapAction");
    connect(backgroundMap, &QAction::triggered, this, &GridEditorWindow::chooseBackgroundMap);
    // The groups of the band besides Seam / Step; on a low screen they
    // start folded away, leaving the room to the grid.
    actions_.bandDetails = view->addAction(QStringLiteral("Band &Details"));
    actions_.bandDetails->setObjectName("bandDetailsAction");
    actions_.bandDetails->setCheckable(true);
}

void GridEditorWindow::zoomBy(int steps, const QPoint& viewportPoint)
{
    if (!session_ || steps == 0)
        return;
    const double fitted = grid_->fitScale();
    int position = 0;
    if (grid_->fitted()) {
        if (steps < 0)
            return;  // the whole grid is as far out as the view goes
        // From the first position whose cells are larger than the fitted ones.
        const std::optional<int> larger = ZoomPositionFromCellSize(fitted, 1);
        if (!larger)
            return;  // a small grid: the fitted cells are the largest
        position = std::min(kMaxZoom, *larger + steps - 1);
    } else {
        position = zoomSpinner_->value() + steps;
        if (position < kMinZoom && zoomSpinner_->value() > kMinZoom) {
            position = kMinZoom;  // the smallest cells first
        } else if (position < kMinZoom) {
            // Farther out than the smallest cells shows the whole grid, if
            // that is farther out at all.
            if (fitted < CellSizeOfZoom(kMinZoom))
                fitWholeGrid();
            return;
        }
        position = std::min(position, kMaxZoom);
        if (position == zoomSpinner_->value())
            return;
    }
    WaitCursor wait;
    zoomSpinner_->showPosition(position);
    grid_->zoomAround(CellSizeOfZoom(position), viewportPoint);
    showZoomText();
}

void GridEditorWindow::fitWholeGrid()
{
    if (!session_)
        return;
    grid_->setFitted(true);
    showZoomText();
}

void GridEditorWindow::showZoomText()
{
    zoomField_->setText(QString::fromStdString(grid_->fitted() ? ZoomTextOfCellSize(grid_->fitScale())
                                                               : ZoomText(zoomSpinner_->value())));
}

void GridEditorWindow::goToCell()
{
    if (!session_)
        return;
    // The dialog starts at the current cell, or at the top left one.
    const int rows = session_->gridRows();
    const QPoint current = grid_->currentCell();
    const ModelCell start =
        current.x() >= 1 ? ModelCell{current.y(), ModelRowOf(rows, current.x())} : ModelCell{1, rows};
    GoToCellDialog dialog(editorPrompt_, start, session_->gridColumns(), rows, this);
    if (runDialog(dialog) != kFormOk)
        return;
    const ModelCell cell = dialog.cell();
    // The cell goes to the middle of the view, where the eye looks for it.
    grid_->setCurrentCell(ModelRowOf(rows, cell.row), cell.column);
    grid_->centreOn(ModelRowOf(rows, cell.row), cell.column);
    grid_->setFocus(Qt::OtherFocusReason);
}

namespace {
// The screen size (logical pixels) below which the docks start closed:
// beside the grid they take about 300 pixels of its width.
constexpr int kDocksShownScreenHeight = 700;
constexpr int kDocksShownScreenWidth = 1200;

// Puts widget (named name) in a closable, movable dock named name + "Dock"
// on the right of the view area.
QDockWidget* AddRightDock(QMainWindow* viewArea, const QString& title, const QString& name, QWidget* widget)
{
    widget->setObjectName(name);
    auto* dock = new QDockWidget(title, viewArea);
    dock->setObjectName(name + "Dock");
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock->setWidget(widget);
    viewArea->addDockWidget(Qt::RightDockWidgetArea, dock);
    return dock;
}
}  // namespace

void GridEditorWindow::buildDocks(QMainWindow* viewArea)
{
    legend_ = new CodeLegend;
    QDockWidget* legendDock = AddRightDock(viewArea, QStringLiteral("Legend"), QStringLiteral("legend"), legend_);
    connect(legend_, &CodeLegend::codeChosen, this,
            [this](char code) { paintField_->setText(QString(QChar::fromLatin1(code))); });

    overview_ = new GridOverview;
    QDockWidget* overviewDock =
        AddRightDock(viewArea, QStringLiteral("Overview"), QStringLiteral("overview"), overview_);
    // The docks ask for more room than a small or scaled screen leaves
    // beside and below the band: there the editor opens without them, the
    // grid keeping the room, and the View menu shows them.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && (screen->availableGeometry().height() < kDocksShownScreenHeight ||
                   screen->availableGeometry().width() < kDocksShownScreenWidth)) {
        legendDock->hide();
        overviewDock->hide();
    }
    connect(overview_, &GridOverview::moveRequested, grid_, &CodeGridView::centreOn);
    connect(grid_, &CodeGridView::viewChanged, this, [this] { overview_->setVisibleCells(grid_->visibleCellRect()); });

    viewMenu_->addSeparator();
    QAction* showLegend = legendDock->toggleViewAction();
    showLegend->setObjectName("legendAction");
    viewMenu_->addAction(showLegend);
    QAction* showOverview = overviewDock->toggleViewAction();
    showOverview->setObjectName("overviewAction");
    viewMenu_->addAction(showOverview);
}

void GridEditorWindow::countCodes()
{
    counts_.reset(session_->workingPlane());
    legend_->showCounts(counts_);
}

void GridEditorWindow::countCodes(const GridRect& changed)
{
    counts_.update(session_->workingPlane(), changed);
    legend_->showCounts(counts_);
}

GridViewPlace GridEditorWindow::viewPlace() const
{
    const QPoint topLeft = grid_->topLeftCell();
    return {grid_->fitted(), zoomSpinner_->value(), topLeft.x(), topLeft.y()};
}

void GridEditorWindow::showPlace(const GridViewPlace& place)
{
    if (!session_)
        return;
    zoomSpinner_->showPosition(std::clamp(place.zoom, kMinZoom, kMaxZoom));
    grid_->setFitted(place.fitted);
    if (!place.fitted) {
        grid_->setCellSize(CellSizeOfZoom(zoomSpinner_->value()));
        grid_->scrollToTopLeft(std::clamp(place.topRow, 1, session_->gridRows()),
                               std::clamp(place.leftColumn, 1, session_->gridColumns()));
    }
    showZoomText();
}

}  // namespace quarvex
