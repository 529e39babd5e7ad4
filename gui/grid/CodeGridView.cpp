// The grid widget: the plane, cell sizes, scrolling, options and the parts
// to repaint after a change.
#include "gui/grid/CodeGridView.h"

#include "gui/grid/CodeColours.h"

#include <QScrollBar>

#include <algorithm>

namespace quarvex {
namespace {

// Space left and right of the widest text when columns are sized to it.
constexpr int kCellTextMargin = 3;

}  // namespace

CodeGridView::CodeGridView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and cellHovered would not follow
    // a free mouse.
    viewport()->setMouseTracking(true);
    // Every pixel is painted, the parts beyond the grid included.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    autoScroll_.setInterval(40);
    connect(&autoScroll_, &QTimer::timeout, this, &CodeGridView::autoScrollStep);
    gridFont_ = font();
    gridFont_.setPointSize(8);
    headerRowFont_ = headerColumnFont_ = gridFont_;
    // No grid yet, but a cell size of 20, which setPlane carries over to the first plane through
    // cellSize().
    geometry_.reset(0, 0, 20);
    rebuildGlyphs();
    fitHeaderFonts();
}

// Keeps only the pointer, so the matrix must live until another plane or null is set; null gives a
// grid of 0 rows and columns. Codes changed in place have to be reported through updateCells or
// updateAll, which also bring the reduction for the fitted view up to date.
void CodeGridView::setPlane(const CharMatrix* plane)
{
    const int rows = plane ? PlaneRows(*plane) : 0;
    const int columns = plane ? PlaneColumns(*plane) : 0;
    plane_ = plane;
    reduced_.invalidate();
    // Another seam of the same grid keeps the selection and the view.
    if (rows != geometry_.rows() || columns != geometry_.columns()) {
        geometry_.reset(rows, columns, cellSize());
        // Assigned directly and not through setSelection, so no selectionChanged goes out.
        selection_ = {};
        anchor_ = current_ = hovered_ = {-1, -1};
        updateScrollBars();
        fitHeaderFonts();
    }
    viewport()->update();
}

void CodeGridView::setCellSize(int pixels)
{
    // The cell at the top left of the view stays there.
    const int topRow = verticalScrollBar()->value() / std::max(1, cellSize());
    const int leftColumn = std::max(1, geometry_.columnAt(horizontalScrollBar()->value() + geometry_.columnLeft(1)));
    fitted_ = false;
    geometry_.reset(gridRows(), gridColumns(), pixels);
    // The new ranges have to be set before the values, which the scroll bars would otherwise cut
    // to the old ranges.
    updateScrollBars();
    verticalScrollBar()->setValue(topRow * pixels);
    horizontalScrollBar()->setValue((leftColumn - 1) * pixels);
    fitHeaderFonts();
    viewport()->update();
    emit viewChanged();
}

void CodeGridView::sizeColumnsToContents()
{
    if (!plane_)
        return;
    const QFontMetrics codeMetrics(gridFont_);
    // Each of the 256 codes is measured once, so that the pass over all cells only looks widths
    // up.
    std::array<int, 256> advance{};
    for (int value = 0; value < 256; ++value)
        advance[static_cast<std::size_t>(value)] = codeMetrics.horizontalAdvance(QChar(value));

    const int columns = gridColumns();
    // Index 0 is the header column, so grid columns index the widths directly.
    std::vector<int> widths(static_cast<std::size_t>(columns) + 1, 0);
    for (int row = 1; row <= gridRows(); ++row) {
        // Read as unsigned, since a code above 127 could otherwise be a negative index into the
        // table.
        const unsigned char* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(*plane_, row));
        for (int column = 1; column <= columns; ++column)
            widths[static_cast<std::size_t>(column)] =
                std::max(widths[static_cast<std::size_t>(column)], advance[codes[column - 1]]);
    }
    const QFontMetrics numberMetrics(headerRowFont_);
    for (int column = 1; column <= columns; ++column) {
        const int header =
            headerRowVertical_ ? numberMetrics.height() : numberMetrics.horizontalAdvance(QString::number(column));
        auto& width = widths[static_cast<std::size_t>(column)];
        // The wider of codes and header number, with the margin on both sides: 9 and 14 pixels
        // give 14 + 6 = 20.
        width = std::max(width, header) + 2 * kCellTextMargin;
    }
    widths[0] = QFontMetrics(headerColumnFont_).horizontalAdvance(QString::number(gridRows())) + 2 * kCellTextMargin;
    geometry_.setColumnWidths(widths);
    updateScrollBars();
    fitHeaderFonts();
    viewport()->update();
}

void CodeGridView::updateAll()
{
    reduced_.invalidate();
    viewport()->update();
}

void CodeGridView::updateCells(const GridRect& rect)
{
    if (rect.empty())
        return;
    // The reduction is kept in step even while the view is not fitted, so that it does not show
    // old codes once it is.
    const GridRect blocks = plane_ ? reduced_.update(*plane_, rect) : GridRect{};
    if (fitted_) {
        // A block on screen shows cells beyond the rectangle too; with the
        // reduction still to be built the next paint draws it all.
        if (blocks.empty())
            viewport()->update();
        else
            viewport()->update(fittedRectOf(blocks).adjusted(-1, -1, 1, 1));
        return;
    }
    viewport()->update(viewportRectOf(rect).intersected(bodyRect()));
}

void CodeGridView::setCellSelectionEnabled(bool enabled)
{
    cellSelection_ = enabled;
    clearSelection();
}

void CodeGridView::setGridLines(bool horizontal, bool vertical)
{
    horizontalLines_ = horizontal;
    verticalLines_ = vertical;
    viewport()->update();
}

void CodeGridView::setGridFont(const QFont& font)
{
    gridFont_ = font;
    rebuildGlyphs();
    viewport()->update();
}

void CodeGridView::setHeaderRowFont(const QFont& font, bool vertical)
{
    headerRowFont_ = font;
    headerRowVertical_ = vertical;
    fitHeaderFonts();
    viewport()->update();
}

void CodeGridView::setHeaderColumnFont(const QFont& font)
{
    headerColumnFont_ = font;
    fitHeaderFonts();
    viewport()->update();
}

QString CodeGridView::cellText(int row, int column) const
{
    if (row < 0 || column < 0 || row > gridRows() || column > gridColumns() || (row == 0 && column == 0))
        return {};
    if (row == 0)
        return QString::number(column);
    if (column == 0)
        return QString::number(ModelRowOf(gridRows(), row));
    if (!plane_)
        return {};
    return QString(QChar::fromLatin1(GridRowCodes(*plane_, row)[column - 1]));
}

// Geometry: viewport x of a column's left edge and y of a row's top edge.
// The header column and row stay put; the cells scroll under them.
int CodeGridView::columnX(int column) const
{
    if (column == 0)
        return 0;
    // With a header 30 wide, columns of 20 and a scroll of 50, column 4 starts at 30 + 60 - 50 =
    // 40. A column scrolled away gets an x left of the body.
    return geometry_.headerWidth() + geometry_.columnLeft(column) - geometry_.columnLeft(1) -
           horizontalScrollBar()->value();
}

int CodeGridView::rowY(int row) const
{
    if (row == 0)
        return 0;
    // Nothing is added for the header row, unlike the header width in columnX: the tops from
    // rowTop are already viewport positions at scroll 0, and cellAt passes rowAt the same kind of
    // y.
    return geometry_.rowTop(row) - verticalScrollBar()->value();
}

// The part that scrolls. The fitted view has no headers, so there it is the whole viewport. In a
// view smaller than the headers the rectangle is not valid, its right or bottom edge lying before
// the left or top.
QRect CodeGridView::bodyRect() const
{
    const QRect all = viewport()->rect();
    if (fitted_)
        return all;
    return QRect(QPoint(geometry_.headerWidth(), geometry_.headerHeight()), all.bottomRight());
}

QRect CodeGridView::cellRect(int row, int column) const
{
    if (fitted_)
        return row >= 1 && column >= 1 ? fittedRectOf({row, row, column, column}) : QRect();
    return QRect(columnX(column), rowY(row), geometry_.columnWidth(column),
                 row == 0 ? geometry_.headerHeight() : geometry_.rowHeight());
}

// Not clipped: the result may reach beyond the viewport or under the headers, so callers intersect
// it with the body. Rows share one height and can be multiplied; columns may differ, so the right
// edge comes from the last one.
QRect CodeGridView::viewportRectOf(const GridRect& rect) const
{
    if (rect.empty())
        return {};
    if (fitted_)
        return fittedRectOf(rect);
    const int left = columnX(rect.firstColumn);
    const int right = columnX(rect.lastColumn) + geometry_.columnWidth(rect.lastColumn);
    return QRect(left, rowY(rect.firstRow), right - left, rect.rows() * geometry_.rowHeight());
}

// Returns the row in x and the column in y, with 0 for a header. Both have to be found: a point
// level with row 3 but right of the last column gives {-1, -1}, where clampedCellAt would keep row
// 3.
QPoint CodeGridView::cellAt(const QPoint& point) const
{
    if (fitted_)
        return fittedCellAt(point);
    int column = -1;
    if (point.x() >= 0 && point.x() < geometry_.headerWidth())
        column = 0;
    else if (point.x() >= geometry_.headerWidth())
        column = geometry_.columnAt(point.x() - geometry_.headerWidth() + horizontalScrollBar()->value() +
                                    geometry_.columnLeft(1));
    int row = -1;
    if (point.y() >= 0 && point.y() < geometry_.headerHeight())
        row = 0;
    else if (point.y() >= geometry_.headerHeight())
        row = geometry_.rowAt(point.y() + verticalScrollBar()->value());
    if (row < 0 || column < 0)
        return {-1, -1};
    return {row, column};
}

void CodeGridView::ensureVisible(int row, int column)
{
    if (fitted_)
        return;  // every cell is in view
    const QRect body = bodyRect();
    const QRect cell = cellRect(row, column);
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // Scrolls just as far as needed. The std::min matters for a cell wider than the body: it stops
    // once the left edge reaches the body's left, so the start of the cell stays in view. The rows
    // below follow the same rule.
    if (cell.left() < body.left())
        horizontal->setValue(horizontal->value() - (body.left() - cell.left()));
    else if (cell.right() > body.right())
        horizontal->setValue(horizontal->value() + std::min(cell.right() - body.right(), cell.left() - body.left()));
    if (cell.top() < body.top())
        vertical->setValue(vertical->value() - (body.top() - cell.top()));
    else if (cell.bottom() > body.bottom())
        vertical->setValue(vertical->value() + std::min(cell.bottom() - body.bottom(), cell.top() - body.top()));
}

void CodeGridView::updateScrollBars()
{
    const QSize area = viewport()->size();
    const int width = std::max(0, area.width() - geometry_.headerWidth());
    const int height = std::max(0, area.height() - geometry_.headerHeight());
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    if (fitted_) {
        horizontal->setRange(0, 0);
        vertical->setRange(0, 0);
        return;
    }
    // Cells 2000 pixels wide in a viewport of 830 with a header of 30 leave 800 in view and a
    // range of 0 to 1200. Cells that fit give a range of 0.
    horizontal->setRange(0, std::max(0, geometry_.bodyWidth() - width));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(std::max(1, cellSize()));
    vertical->setRange(0, std::max(0, geometry_.bodyHeight() - height));
    vertical->setPageStep(height);
    vertical->setSingleStep(std::max(1, cellSize()));
}

void CodeGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    if (fitted_)
        emit fitScaleChanged();
    emit viewChanged();
}

void CodeGridView::scrollContentsBy(int dx, int dy)
{
    // The cells move under the fixed headers: shift what is on screen and
    // paint only the strip that comes into view, plus the header beside it.
    const QRect body = bodyRect();
    // Only the body is shifted, so the header along the direction of scrolling has to be
    // repainted: column numbers for dx, row numbers for dy.
    viewport()->scroll(dx, dy, body);
    if (dx != 0)
        viewport()->update(QRect(body.left(), 0, body.width(), geometry_.headerHeight()));
    if (dy != 0)
        viewport()->update(QRect(0, body.top(), geometry_.headerWidth(), body.height()));
    // Other cells now lie under a mouse that did not move.
    if (mousePoint_.x() >= 0)
        hoverAt(mousePoint_);
    emit viewChanged();
}

}  // namespace quarvex
