/*
 * Draws a whole plane scaled to fit the widget, with a frame around the cells visible in the main
 * view, and turns a left click or drag into a request to move that view. Painting goes through a
 * reduced picture in blocks of cells, brought up to date just before it is drawn. The planes are
 * held by pointer and must outlive their use here.
 */
#include "gui/grid/GridOverview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarvex {

GridOverview::GridOverview(QWidget* parent) : QWidget(parent)
{
    // Qt then leaves the background unerased, so paintEvent has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(80, 80);
}

void GridOverview::setPlane(const CharMatrix* plane)
{
    plane_ = plane;
    reduced_.invalidate();
    update();
}

void GridOverview::setComparePlane(const CharMatrix* previous)
{
    // A plane of another size is ignored, so setPlane has to come before this call.
    reduced_.setComparePlane(previous && plane_ && previous->size() == plane_->size() ? previous : nullptr);
    update();
}

void GridOverview::setMinedCodes(const CodeSet& mined)
{
    reduced_.setMinedCodes(mined);
    update();
}

double GridOverview::scale() const
{
    if (rows() == 0 || columns() == 0)
        return 0.0;
    // The floor of 1e-3 keeps the scale above zero for refresh, which divides by it.
    return std::max(1e-3, std::min(static_cast<double>(width()) / columns(), static_cast<double>(height()) / rows()));
}

void GridOverview::refresh()
{
    // A block no larger than a pixel of the overview.
    const int factor = std::max(1, static_cast<int>(std::ceil(1.0 / scale() - 1e-9)));
    reduced_.refresh(*plane_, factor);
}

void GridOverview::updateCells(const GridRect& rect)
{
    if (!plane_)
        return;
    const GridRect blocks = reduced_.update(*plane_, rect);
    if (!blocks.empty())
        update(rectOf(blocks).adjusted(-1, -1, 1, 1));
}

void GridOverview::setVisibleCells(const GridRect& rect)
{
    if (rect == visible_)
        return;
    // The frame is drawn around the cells, two pixels wide.
    update(rectOf(visible_).adjusted(-2, -2, 2, 2));
    visible_ = rect;
    update(rectOf(visible_).adjusted(-2, -2, 2, 2));
}

QRect GridOverview::rectOf(const GridRect& cells) const
{
    if (cells.empty() || !plane_)
        return {};
    const double s = scale();
    // Rounds outwards so that partly covered pixels count: columns 3 to 5 at scale 0.375 give
    // pixels 0 to 2.
    const int left = static_cast<int>(std::floor((cells.firstColumn - 1) * s));
    const int top = static_cast<int>(std::floor((cells.firstRow - 1) * s));
    const int right = static_cast<int>(std::ceil(cells.lastColumn * s));
    const int bottom = static_cast<int>(std::ceil(cells.lastRow * s));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

QPoint GridOverview::cellAt(const QPoint& point) const
{
    const double s = scale();
    if (s <= 0.0)
        return {-1, -1};
    // Returns the row in x and the column in y. Clamping lets a drag beyond the widget's edge stay
    // on the outermost cell.
    return {std::clamp(static_cast<int>(point.y() / s) + 1, 1, rows()),
            std::clamp(static_cast<int>(point.x() / s) + 1, 1, columns())};
}

void GridOverview::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!plane_ || rows() == 0 || columns() == 0)
        return;
    refresh();
    const double s = scale();
    reduced_.draw(painter, QRectF(0, 0, columns() * s, rows() * s), rows(), columns());
    if (!visible_.empty()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rectOf(visible_).adjusted(1, 1, -1, -1));
    }
}

void GridOverview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !plane_)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    emit moveRequested(cell.x(), cell.y());
}

void GridOverview::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !plane_)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    emit moveRequested(cell.x(), cell.y());
}

void GridOverview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

}  // namespace quarvex
