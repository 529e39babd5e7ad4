// The grid widget's selection by mouse and keyboard, its hover and context
// notifications and its title tips.
#include "gui/grid/CodeGridView.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace quarvex {

void CodeGridView::setSelection(const GridRect& rect)
{
    // Parts outside the grid are cut off. A rectangle left without cells becomes the default one,
    // so that two empty selections compare equal below and cause neither a repaint nor a signal.
    GridRect clipped = Intersect(rect, WholeGrid(gridRows(), gridColumns()));
    if (clipped.empty())
        clipped = {};
    if (clipped == selection_)
        return;
    const QRect before = viewportRectOf(selection_);
    selection_ = clipped;
    // A drag keeps its anchor, which lies inside the rectangle it spans. For a rectangle that
    // leaves the anchor out, the anchor goes to the top left and the current cell to the bottom
    // right, so that a later Shift click or Shift key extends from there.
    if (!clipped.empty() && (anchor_.x() < 1 || !clipped.contains(anchor_.x(), anchor_.y()))) {
        anchor_ = {clipped.firstRow, clipped.firstColumn};
        current_ = {clipped.lastRow, clipped.lastColumn};
    }
    // The old and the new outline, and the headers that mark the selected
    // rows and columns.
    const QRect body = bodyRect();
    viewport()->update(before.adjusted(-2, -2, 2, 2).intersected(body));
    viewport()->update(viewportRectOf(selection_).adjusted(-2, -2, 2, 2).intersected(body));
    viewport()->update(QRect(body.left(), 0, body.width(), body.top()));
    viewport()->update(QRect(0, body.top(), body.left(), body.height()));
    emit selectionChanged(selection_);
}

void CodeGridView::selectAll()
{
    if (cellSelection_)
        setSelection(WholeGrid(gridRows(), gridColumns()));
}

void CodeGridView::clearSelection()
{
    anchor_ = current_ = {-1, -1};
    setSelection({});
}

// Spans the selection from the anchor, which the caller has set, to the given cell and makes that
// cell current. In anchor_, current_ and the other cell points x is the row and y the column.
void CodeGridView::selectFromAnchorTo(int row, int column)
{
    const QPoint before = current_;
    current_ = {row, column};
    if (before.x() >= 1)
        updateCells({before.x(), before.x(), before.y(), before.y()});
    setSelection(SpanningRect(anchor_, current_));
    updateCells({row, row, column, column});
}

// Clamps the target into the grid: Up in row 1 asks for row 0 and stays in row 1. The anchor
// follows the cell unless the move extends from an anchor already set. The grid must have a row
// and a column, as std::clamp needs its bounds in order.
void CodeGridView::moveCurrent(int row, int column, bool extend)
{
    row = std::clamp(row, 1, gridRows());
    column = std::clamp(column, 1, gridColumns());
    if (!extend || anchor_.x() < 1)
        anchor_ = {row, column};
    selectFromAnchorTo(row, column);
    ensureVisible(row, column);
    emit currentCellMoved(row, column);
}

void CodeGridView::setCurrentCell(int row, int column) { moveCurrent(row, column, false); }

// Emits cellHovered on entering a cell. Headers and points outside leave hovered_ as it was, so a
// mouse that goes to a header and back to the same cell emits nothing new.
void CodeGridView::hoverAt(const QPoint& point)
{
    const QPoint cell = cellAt(point);
    if (cell.x() >= 1 && cell.y() >= 1 && cell != hovered_) {
        hovered_ = cell;
        emit cellHovered(cell.x(), cell.y());
    }
}

bool CodeGridView::navigate(QKeyEvent* event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int page = std::max(1, bodyRect().height() / std::max(1, cellSize()));
    // Without a current cell the count starts from row 1, column 1, so a first Right goes to
    // column 2.
    int row = current_.x() >= 1 ? current_.x() : 1;
    int column = current_.y() >= 1 ? current_.y() : 1;
    switch (key) {
    case Qt::Key_Left: column = control ? 1 : column - 1; break;
    case Qt::Key_Right: column = control ? gridColumns() : column + 1; break;
    case Qt::Key_Up: row = control ? 1 : row - 1; break;
    case Qt::Key_Down: row = control ? gridRows() : row + 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home:
        column = 1;
        if (control)
            row = 1;
        break;
    case Qt::Key_End:
        column = gridColumns();
        if (control)
            row = gridRows();
        break;
    default: return false;
    }
    // An empty grid would give std::clamp an upper bound of 0, below its lower bound of 1. The key
    // still counts as handled, so keyPressEvent does not emit it as typed.
    if (gridRows() == 0 || gridColumns() == 0)
        return true;
    if (!cellSelection_) {
        // Without cell selection the keys only move the view.
        ensureVisible(std::clamp(row, 1, gridRows()), std::clamp(column, 1, gridColumns()));
        // Remembered although nothing gets selected, so that the next key goes on from here. The
        // anchor stays and currentCellMoved is not emitted.
        current_ = {std::clamp(row, 1, gridRows()), std::clamp(column, 1, gridColumns())};
        return true;
    }
    moveCurrent(row, column, shift);
    return true;
}

void CodeGridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        holdSpace(true);
    if (!navigate(event))
        emit keyTyped(event);
    event->accept();
}

// Switching either way drops a stroke under way: with paintedCell_ at {-1, -1} moves and releases
// emit no tool signal until the next press on a cell.
void CodeGridView::setPainting(bool painting)
{
    painting_ = painting;
    paintedCell_ = {-1, -1};
}

// A point beyond the cells, or over a header, is taken as the nearest cell,
// so a rectangle or line may end outside the part of the grid in view.
QPoint CodeGridView::clampedCellAt(const QPoint& viewportPoint) const
{
    const QRect body = bodyRect();
    // The inner std::max keeps the bounds in order when the view is smaller than the headers and
    // the body's right or bottom edge lies before its left or top.
    const QPoint inside(std::clamp(viewportPoint.x(), body.left(), std::max(body.left(), body.right())),
                        std::clamp(viewportPoint.y(), body.top(), std::max(body.top(), body.bottom())));
    // The row and the column each on their own: a point right of a grid
    // narrower than the view keeps the row it is level with.
    int row = 0;
    int column = 0;
    if (fitted_) {
        // The scale is in pixels per cell, with no header or scroll offset: at 0.5 a y of 100
        // gives 200 + 1, row 201.
        const double scale = fitScale();
        row = static_cast<int>(inside.y() / scale) + 1;
        column = static_cast<int>(inside.x() / scale) + 1;
    } else {
        row = geometry_.rowAt(inside.y() + verticalScrollBar()->value());
        // Viewport x becomes the x that columnAt expects: with a header 30 wide and a scroll of
        // 40, a point at 50 lies 60 pixels into the cells, counted from the left edge of column 1.
        column = geometry_.columnAt(inside.x() - geometry_.headerWidth() + horizontalScrollBar()->value() +
                                    geometry_.columnLeft(1));
        // Past the last row or column of a grid smaller than the view.
        if (row < 0)
            row = gridRows();
        if (column < 0)
            column = gridColumns();
    }
    return {std::clamp(row, 1, gridRows()), std::clamp(column, 1, gridColumns())};
}

// A press serves one purpose, tried in this order: pan, paint tool, selection. A pan under way
// swallows presses of other buttons, and Space with the left button pans even while painting is
// on.
void CodeGridView::mousePressEvent(QMouseEvent* event)
{
    if (panButton_ != Qt::NoButton || startPan(event))
        return;
    if (painting_ && plane_) {
        if (event->button() != Qt::LeftButton)
            return;
        // A stroke has to start on a cell, hence cellAt; its moves and release use clampedCellAt
        // and may run past the grid. paintedCell_ is both the last cell reported and the mark that
        // a stroke is under way.
        const QPoint cell = cellAt(event->position().toPoint());
        if (cell.x() < 1 || cell.y() < 1)
            return;
        paintedCell_ = cell;
        emit toolPressed(cell.x(), cell.y());
        return;
    }
    if (event->button() != Qt::LeftButton || !cellSelection_ || !plane_)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    const int row = cell.x(), column = cell.y();
    if (row < 0)
        return;
    const bool extend = (event->modifiers() & Qt::ShiftModifier) && anchor_.x() >= 1;
    if (row == 0 && column == 0) {
        selectAll();
        return;
    }
    if (row == 0) {  // the header row selects whole columns
        drag_ = DragKind::Columns;
        if (!extend)
            anchor_ = {1, column};
        current_ = {gridRows(), column};
        // Only the anchor's column counts: with the anchor at row 5, column 3, a Shift click on
        // header 7 spans {1, 3} to {gridRows(), 7}. The anchor itself keeps row 5.
        setSelection(SpanningRect({1, anchor_.y()}, current_));
        return;
    }
    if (column == 0) {  // the header column selects whole rows
        drag_ = DragKind::Rows;
        if (!extend)
            anchor_ = {row, 1};
        current_ = {row, gridColumns()};
        setSelection(SpanningRect({anchor_.x(), 1}, current_));
        return;
    }
    drag_ = DragKind::Cells;
    if (!extend)
        anchor_ = {row, column};
    selectFromAnchorTo(row, column);
}

void CodeGridView::dragTo(const QPoint& point)
{
    // Beyond the edge of the cells the drag reaches the last cell in view.
    const QRect body = bodyRect();
    const QPoint inside(std::clamp(point.x(), body.left(), body.right()),
                        std::clamp(point.y(), body.top(), body.bottom()));
    const int x = inside.x() - geometry_.headerWidth() + horizontalScrollBar()->value() + geometry_.columnLeft(1);
    const int y = inside.y() + verticalScrollBar()->value();
    int column = geometry_.columnAt(x);
    int row = geometry_.rowAt(y);
    if (fitted_) {
        const QPoint cell = cellAt(inside);
        row = cell.x();
        column = cell.y();
    }
    // Past a grid smaller than the view: the last column or row.
    column = std::clamp(column < 0 ? gridColumns() : column, 1, gridColumns());
    row = std::clamp(row < 0 ? gridRows() : row, 1, gridRows());
    switch (drag_) {
    case DragKind::Cells: selectFromAnchorTo(row, column); break;
    case DragKind::Rows:
        current_ = {row, gridColumns()};
        setSelection(SpanningRect({anchor_.x(), 1}, current_));
        break;
    case DragKind::Columns:
        current_ = {gridRows(), column};
        setSelection(SpanningRect({1, anchor_.y()}, current_));
        break;
    case DragKind::None: break;
    }
}

// Runs on the timer while a drag is held outside the body, since a mouse at rest sends no moves.
// It scrolls first, so that dragTo then finds the cells just come into view at the edge. Whole
// rows scroll only up and down, whole columns only sideways.
void CodeGridView::autoScrollStep()
{
    const QRect body = bodyRect();
    const int step = std::max(1, cellSize());
    if (lastDragPoint_.x() < body.left() && drag_ != DragKind::Rows)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step);
    else if (lastDragPoint_.x() > body.right() && drag_ != DragKind::Rows)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step);
    if (lastDragPoint_.y() < body.top() && drag_ != DragKind::Columns)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - step);
    else if (lastDragPoint_.y() > body.bottom() && drag_ != DragKind::Columns)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
    dragTo(lastDragPoint_);
}

void CodeGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Set before the pan, whose scroll bar changes lead through scrollContentsBy to hoverAt with
    // this point.
    mousePoint_ = point;
    if (pan(event))
        return;
    if (painting_ && paintedCell_.x() >= 1) {
        const QPoint cell = clampedCellAt(point);
        if (cell != paintedCell_) {
            paintedCell_ = cell;
            emit toolMoved(cell.x(), cell.y());
        }
    }
    if (drag_ != DragKind::None && (event->buttons() & Qt::LeftButton)) {
        lastDragPoint_ = point;
        dragTo(point);
        // An active timer is left alone, because start() would begin its interval anew and a mouse
        // in motion could hold the scrolling back.
        if (bodyRect().contains(point))
            autoScroll_.stop();
        else if (!autoScroll_.isActive())
            autoScroll_.start();
    }
    mousePoint_ = point;
    hoverAt(point);
}

void CodeGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (endPan(event))
        return;
    if (painting_ && paintedCell_.x() >= 1 && event->button() == Qt::LeftButton) {
        const QPoint cell = clampedCellAt(event->position().toPoint());
        paintedCell_ = {-1, -1};
        emit toolReleased(cell.x(), cell.y());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_ = DragKind::None;
        autoScroll_.stop();
    }
}

void CodeGridView::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
    event->accept();
}

void CodeGridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (current_.x() >= 1)
        updateCells({current_.x(), current_.x(), current_.y(), current_.y()});
}

void CodeGridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    holdSpace(false);  // its release goes elsewhere now
    if (current_.x() >= 1)
        updateCells({current_.x(), current_.x(), current_.y(), current_.y()});
}

bool CodeGridView::viewportEvent(QEvent* event)
{
    // Tells scrollContentsBy that no cell lies under the mouse.
    if (event->type() == QEvent::Leave)
        mousePoint_ = {-1, -1};
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    // Title tips: the full text of a cell whose text is not shown whole.
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint cell = cellAt(help->pos());
    const int row = cell.x(), column = cell.y();
    // Stays false for the corner and outside the grid. codesFitCells answers for all cells at
    // once; a header also gets a tip when its fitted font is smaller than the chosen one.
    // QFontInfo gives the real pixel size, where QFont::pixelSize gives -1 for a font set in
    // points.
    bool hidden = false;
    if (row >= 1 && column >= 1)
        hidden = !codesFitCells();
    else if (row == 0 && column >= 1)
        hidden =
            !headerRowTextFits_ || QFontInfo(fittedHeaderRowFont_).pixelSize() < QFontInfo(headerRowFont_).pixelSize();
    else if (column == 0 && row >= 1)
        hidden = !headerColumnTextFits_ ||
                 QFontInfo(fittedHeaderColumnFont_).pixelSize() < QFontInfo(headerColumnFont_).pixelSize();
    if (titleTips_ && hidden)
        QToolTip::showText(help->globalPos(), cellText(row, column), viewport(), cellRect(row, column));
    else
        QToolTip::hideText();
    return true;
}

}  // namespace quarvex
