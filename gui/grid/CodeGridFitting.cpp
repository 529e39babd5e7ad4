// The fitted view of the grid widget: the whole grid fills the view. At
// large plans a cell is smaller than a pixel, so the cells are drawn from a
// reduced copy of the plane in which each pixel stands for a block of cells
// and shows the code most of them hold; averaging colours instead would
// show colours no material has. The reduced copy is built once per plane
// and block size and then follows the changed rectangles, so neither a
// paint nor an edit scans the whole plane.
#include "gui/grid/CodeGridView.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace quarvex {

namespace {
constexpr double kEdgeTolerance = 1e-9;
}  // namespace

double CodeGridView::fitScale() const
{
    if (gridRows() == 0 || gridColumns() == 0)
        return 0.0;
    const QSize area = viewport()->size();
    return std::max(1e-3, std::min(static_cast<double>(area.width()) / gridColumns(),
                                   static_cast<double>(area.height()) / gridRows()));
}

void CodeGridView::setFitted(bool fitted)
{
    if (fitted == fitted_)
        return;
    fitted_ = fitted;
    pendingTopLeft_ = {-1, -1};
    updateScrollBars();
    viewport()->update();
    emit viewChanged();
}

QRect CodeGridView::fittedRectOf(const GridRect& rect) const
{
    if (rect.empty())
        return {};
    const double scale = fitScale();
    const int left = static_cast<int>(std::floor((rect.firstColumn - 1) * scale));
    const int top = static_cast<int>(std::floor((rect.firstRow - 1) * scale));
    // The scale is the view's size over the grid's, so the grid's far edge
    // lands on the view's edge up to rounding: a hair over must not count as
    // one more pixel, or the last cells would reach past the view.
    const int right = static_cast<int>(std::ceil(rect.lastColumn * scale - kEdgeTolerance));
    const int bottom = static_cast<int>(std::ceil(rect.lastRow * scale - kEdgeTolerance));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

QPoint CodeGridView::fittedCellAt(const QPoint& point) const
{
    const double scale = fitScale();
    if (scale <= 0.0 || point.x() < 0 || point.y() < 0)
        return {-1, -1};
    const int column = static_cast<int>(point.x() / scale) + 1;
    const int row = static_cast<int>(point.y() / scale) + 1;
    if (row > gridRows() || column > gridColumns())
        return {-1, -1};
    return {row, column};
}

void CodeGridView::refreshReduced()
{
    if (!plane_)
        return;
    // Each block no wider than a pixel, so no code of a block's majority
    // is lost to the scaling.
    reduced_.refresh(*plane_, std::max(1, static_cast<int>(std::ceil(1.0 / fitScale() - 1e-9))));
}

void CodeGridView::paintFitted(QPainter& painter, const QRect& exposed)
{
    const QColor outside = palette().color(QPalette::Window);
    if (!plane_ || gridRows() == 0 || gridColumns() == 0) {
        painter.fillRect(exposed, outside);
        return;
    }
    refreshReduced();
    const double scale = fitScale();
    const QRectF cells(0, 0, gridColumns() * scale, gridRows() * scale);
    const QRectF area(exposed);
    const double width = viewport()->width();
    const double height = viewport()->height();
    painter.fillRect(QRectF(cells.right(), 0, width, height).intersected(area), outside);
    painter.fillRect(QRectF(0, cells.bottom(), cells.right(), height).intersected(area), outside);
    reduced_.draw(painter, cells, gridRows(), gridColumns());
    if (showsBackgroundMap()) {
        painter.save();
        painter.setClipRect(cells);
        paintBackgroundMap(painter, QTransform::fromScale(scale, scale));
        painter.restore();
    }
    paintSelection(painter);
    paintOutlined(painter);
}

void CodeGridView::zoomAround(int pixels, const QPoint& point)
{
    // The point's place in cells (with the fraction within the cell), kept
    // across the change of size.
    double column = 0.0;
    double row = 0.0;
    if (fitted_) {
        const double scale = fitScale();
        column = point.x() / scale;
        row = point.y() / scale;
    } else {
        const int x = point.x() - geometry_.headerWidth() + horizontalScrollBar()->value();
        const int y = point.y() - geometry_.headerHeight() + verticalScrollBar()->value();
        const int over = geometry_.columnAt(x + geometry_.columnLeft(1));
        if (over >= 1)
            column = over - 1 +
                     static_cast<double>(x - (geometry_.columnLeft(over) - geometry_.columnLeft(1))) /
                         geometry_.columnWidth(over);
        else
            column = static_cast<double>(x) / std::max(1, cellSize());
        row = static_cast<double>(y) / std::max(1, cellSize());
    }
    fitted_ = false;
    pendingTopLeft_ = {-1, -1};
    geometry_.reset(gridRows(), gridColumns(), pixels);
    fitHeaderFonts();
    updateScrollBars();
    // Rounded down, the point stays inside the cell it was over.
    horizontalScrollBar()->setValue(static_cast<int>(std::floor(column * pixels)) -
                                    (point.x() - geometry_.headerWidth()));
    verticalScrollBar()->setValue(static_cast<int>(std::floor(row * pixels)) - (point.y() - geometry_.headerHeight()));
    viewport()->update();
    emit viewChanged();
}

QPoint CodeGridView::topLeftCell() const
{
    if (fitted_)
        return {1, 1};
    const int row = verticalScrollBar()->value() / std::max(1, cellSize()) + 1;
    const int column = std::max(1, geometry_.columnAt(horizontalScrollBar()->value() + geometry_.columnLeft(1)));
    return {std::min(row, std::max(1, gridRows())), std::min(column, std::max(1, gridColumns()))};
}

void CodeGridView::scrollToTopLeft(int row, int column)
{
    if (fitted_)
        return;
    if (!isVisible())
        pendingTopLeft_ = {row, column};
    verticalScrollBar()->setValue((row - 1) * cellSize());
    horizontalScrollBar()->setValue(geometry_.columnLeft(std::clamp(column, 1, std::max(1, gridColumns()))) -
                                    geometry_.columnLeft(1));
}

GridRect CodeGridView::visibleCellRect() const
{
    if (!plane_)
        return {};
    if (fitted_)
        return WholeGrid(gridRows(), gridColumns());
    const VisibleCells cells = visibleCells(bodyRect());
    if (cells.empty())
        return {};
    return {cells.firstRow, cells.lastRow, cells.firstColumn, cells.lastColumn};
}

void CodeGridView::centreOn(int row, int column)
{
    if (fitted_ || !plane_)
        return;
    const QRect body = bodyRect();
    const QRect cell = cellRect(row, column);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.center().x() - body.center().x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.center().y() - body.center().y());
}

void CodeGridView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The view has its size now, and with it the room to scroll.
    if (pendingTopLeft_.x() >= 1) {
        const QPoint cell = pendingTopLeft_;
        pendingTopLeft_ = {-1, -1};
        scrollToTopLeft(cell.x(), cell.y());
    }
}

void CodeGridView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A notch is 120 eighths of a degree; finer wheels add up to one.
        wheelTurn_ += event->angleDelta().y();
        const int steps = wheelTurn_ / 120;
        wheelTurn_ -= steps * 120;
        if (steps != 0)
            emit zoomRequested(steps, event->position().toPoint());
        event->accept();
        return;
    }
    if (fitted_) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

}  // namespace quarvex
