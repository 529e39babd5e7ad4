// Panning the grid widget: the middle button, or the left one while Space
// is held, drags the cells along with the mouse. Neither selects, paints
// nor types: Space stays a key that changes no cell.
#include "gui/grid/CodeGridView.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace quarvex {

bool CodeGridView::startPan(const QMouseEvent* event)
{
    const bool middle = event->button() == Qt::MiddleButton;
    const bool spaceDrag = spaceHeld_ && event->button() == Qt::LeftButton;
    if (!middle && !spaceDrag)
        return false;
    panButton_ = event->button();
    panFrom_ = event->position().toPoint();
    panScroll_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool CodeGridView::pan(const QMouseEvent* event)
{
    if (panButton_ == Qt::NoButton)
        return false;
    const QPoint moved = event->position().toPoint() - panFrom_;
    horizontalScrollBar()->setValue(panScroll_.x() - moved.x());
    verticalScrollBar()->setValue(panScroll_.y() - moved.y());
    return true;
}

bool CodeGridView::endPan(const QMouseEvent* event)
{
    if (panButton_ == Qt::NoButton || event->button() != panButton_)
        return panButton_ != Qt::NoButton;  // other buttons wait for the pan to end
    panButton_ = Qt::NoButton;
    showSpaceCursor();
    return true;
}

void CodeGridView::holdSpace(bool held)
{
    spaceHeld_ = held;
    if (panButton_ == Qt::NoButton)
        showSpaceCursor();
}

void CodeGridView::showSpaceCursor()
{
    if (spaceHeld_)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

void CodeGridView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        holdSpace(false);
    QAbstractScrollArea::keyReleaseEvent(event);
}

}  // namespace quarvex
