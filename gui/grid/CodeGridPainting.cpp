// Painting of the grid widget. Only the exposed cells are drawn: their
// colours as runs of one colour (or, at small cell sizes, as one image with
// the grid lines rendered in), the grid lines, the codes where
// the cells are large enough to read them, the selection and the headers.
#include "gui/grid/CodeGridView.h"

#include "core/grid/StepComparison.h"

#include "gui/grid/CodeColours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <optional>

namespace quarvex {
namespace {

// Up to this cell size no code can be read in a cell, and the cells are
// drawn as one image.
constexpr int kLargestImageCell = 11;
// Header numbers are drawn down to this pixel size, not below.
constexpr int kSmallestHeaderPixels = 6;

const QColor kGridLineColour(192, 192, 192);

// The font at the largest pixel size, not above its own, at which the text
// fits into width by height; empty when even the smallest does not.
std::optional<QFont> FittedFont(const QFont& font, const QString& text, int width, int height)
{
    QFont fitted = font;
    for (int pixels = QFontInfo(font).pixelSize(); pixels >= kSmallestHeaderPixels; --pixels) {
        fitted.setPixelSize(pixels);
        const QFontMetrics metrics(fitted);
        if (metrics.horizontalAdvance(text) <= width && metrics.tightBoundingRect(text).height() <= height)
            return fitted;
    }
    return std::nullopt;
}

// The widest number of as many digits as the given one.
QString WidestNumber(int number) { return QString(QString::number(number).size(), QLatin1Char('0')); }

// Cells at least this large number every header cell in a font fitted to
// it; smaller ones make the header row and column as large as a number in
// the headers' own font, which numbers every 10th (100th, ...) cell.
constexpr int kReadableHeaderCell = 12;

// The smallest step (1, 10, 100, ...) whose cells give a label room.
int LabelStep(int cellPixels, int labelPixels)
{
    int step = 1;
    while (step < 100000 && step * std::max(1, cellPixels) < labelPixels)
        step *= 10;
    return step;
}

}  // namespace

void CodeGridView::rebuildGlyphs()
{
    // All glyphs share one box and one baseline, so every code sits at the
    // same height; each is centred across the box. The box holds the ink of
    // the characters that name materials (and the digits): a rarer
    // character with taller ink is cut to it rather than keeping the codes
    // from showing in smaller cells.
    const QFontMetrics metrics(gridFont_);
    QRect box;
    for (char c = 'A'; c <= 'Z'; ++c)
        box = box.united(metrics.tightBoundingRect(QString(QChar(c))))
                  .united(metrics.tightBoundingRect(QString(QChar(c - 'A' + 'a'))));
    for (char c = '0'; c <= '9'; ++c)
        box = box.united(metrics.tightBoundingRect(QString(QChar(c))));
    glyphSize_ = box.size();
    const qreal ratio = devicePixelRatioF();
    for (int value = 0; value < 256; ++value) {
        QImage& glyph = glyphs_[static_cast<std::size_t>(value)];
        glyph = {};
        if (value < 33 || (value >= 127 && value <= 160) || box.isEmpty())
            continue;
        const QString text{QChar(value)};
        const QRect ink = metrics.tightBoundingRect(text);
        glyph = QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        glyph.setDevicePixelRatio(ratio);
        glyph.fill(Qt::transparent);
        QPainter painter(&glyph);
        painter.setFont(gridFont_);
        painter.setPen(TextColourOn(CodeColourTable()[value]));
        painter.drawText(QPointF((box.width() - ink.width()) / 2.0 - ink.left(), -box.top()), text);
    }
}

bool CodeGridView::codesFitCells() const
{
    if (glyphSize_.isEmpty() || cellSize() <= kLargestImageCell)
        return false;
    const int narrowest = geometry_.uniformColumns() ? cellSize() : glyphSize_.width() + 2;
    return glyphSize_.height() + 2 <= cellSize() && glyphSize_.width() + 2 <= narrowest;
}

void CodeGridView::fitHeaderFonts()
{
    const QFontMetrics rowMetrics(headerRowFont_);
    const QFontMetrics columnMetrics(headerColumnFont_);
    const QString widestRow = WidestNumber(std::max(1, gridRows()));
    const QString widestColumnNumber = WidestNumber(std::max(1, gridColumns()));
    columnNumberStep_ = rowNumberStep_ = 1;
    if (cellSize() < kReadableHeaderCell) {
        const int across =
            headerRowVertical_ ? rowMetrics.height() + 2 : rowMetrics.horizontalAdvance(widestColumnNumber) + 6;
        geometry_.setHeaderSize(columnMetrics.horizontalAdvance(widestRow) + 6,
                                headerRowVertical_ ? rowMetrics.horizontalAdvance(widestColumnNumber) + 6
                                                   : rowMetrics.height() + 4);
        if (geometry_.uniformColumns())
            columnNumberStep_ = LabelStep(cellSize(), across);
        rowNumberStep_ = LabelStep(cellSize(), columnMetrics.height() + 2);
        headerRowTextFits_ = headerColumnTextFits_ = false;
        return;
    }
    geometry_.setHeaderSize(0, 0);
    const int room = cellSize() - 2;
    constexpr int kUnlimited = 1 << 20;
    // Column numbers. Square cells give a number the same room across as
    // along, turned or not. Columns sized to their contents already have
    // room for their number across (or for the font's height, turned); only
    // the row height limits the number then.
    const QString widestColumn = WidestNumber(std::max(1, gridColumns()));
    std::optional<QFont> rowFont;
    if (geometry_.uniformColumns())
        rowFont = FittedFont(headerRowFont_, widestColumn, room, room);
    else if (headerRowVertical_)
        rowFont = FittedFont(headerRowFont_, widestColumn, room, kUnlimited);
    else
        rowFont = FittedFont(headerRowFont_, QStringLiteral("0"), kUnlimited, room);
    headerRowTextFits_ = rowFont.has_value();
    if (rowFont)
        fittedHeaderRowFont_ = *rowFont;
    // Row numbers, in the header column.
    const auto columnFont =
        FittedFont(headerColumnFont_, WidestNumber(std::max(1, gridRows())), geometry_.headerWidth() - 2, room);
    headerColumnTextFits_ = columnFont.has_value();
    if (columnFont)
        fittedHeaderColumnFont_ = *columnFont;
}

CodeGridView::VisibleCells CodeGridView::visibleCells(const QRect& area) const
{
    VisibleCells cells;
    if (!plane_ || area.isEmpty())
        return cells;
    const QRect body = area.intersected(bodyRect());
    if (body.isEmpty())
        return cells;
    const int offsetX = horizontalScrollBar()->value() + geometry_.columnLeft(1) - geometry_.headerWidth();
    const int offsetY = verticalScrollBar()->value();
    const int firstColumn = geometry_.columnAt(body.left() + offsetX);
    const int firstRow = geometry_.rowAt(body.top() + offsetY);
    if (firstColumn < 0 || firstRow < 0)
        return cells;  // the area lies beyond the last column or row
    const int lastColumn = geometry_.columnAt(body.right() + offsetX);
    const int lastRow = geometry_.rowAt(body.bottom() + offsetY);
    cells.firstColumn = std::max(1, firstColumn);
    cells.lastColumn = lastColumn < 0 ? gridColumns() : lastColumn;
    cells.firstRow = std::max(1, firstRow);
    cells.lastRow = lastRow < 0 ? gridRows() : lastRow;
    return cells;
}

void CodeGridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    if (fitted_) {
        paintFitted(painter, exposed);
        return;
    }
    const QRect body = bodyRect();

    // What lies beyond the last column and row.
    const int gridRight = columnX(gridColumns()) + geometry_.columnWidth(gridColumns());
    const int gridBottom = rowY(gridRows()) + geometry_.rowHeight();
    const QColor outside = palette().color(QPalette::Window);
    painter.fillRect(QRect(QPoint(gridRight, 0), exposed.bottomRight()).intersected(exposed), outside);
    painter.fillRect(QRect(QPoint(0, gridBottom), exposed.bottomRight()).intersected(exposed), outside);

    const VisibleCells cells = visibleCells(exposed);
    if (!cells.empty()) {
        painter.save();
        painter.setClipRect(body.intersected(exposed));
        paintCells(painter, cells);
        if (showsBackgroundMap()) {
            const double across = columnX(gridColumns()) + geometry_.columnWidth(gridColumns()) - columnX(1);
            paintBackgroundMap(painter,
                               QTransform(across / gridColumns(), 0, 0, geometry_.rowHeight(), columnX(1), rowY(1)));
        }
        paintGridLines(painter, cells);
        paintCodes(painter, cells);
        paintDifferences(painter, cells);
        paintSelection(painter);
        paintOutlined(painter);
        painter.restore();
    }
    paintHeaderRow(painter, exposed);
    paintHeaderColumn(painter, exposed);
    const QRect corner(0, 0, geometry_.headerWidth(), geometry_.headerHeight());
    if (corner.intersects(exposed))
        paintHeaderCell(painter, corner, {}, headerColumnFont_, false, false);
}

bool CodeGridView::drawsCellImage() const { return geometry_.uniformColumns() && cellSize() <= kLargestImageCell; }

void CodeGridView::paintCells(QPainter& painter, const VisibleCells& cells) const
{
    if (drawsCellImage())
        paintCellImage(painter, cells);
    else
        paintCellRuns(painter, cells);
}

void CodeGridView::paintCellImage(QPainter& painter, const VisibleCells& cells) const
{
    // At small cell sizes the cells and their grid lines are rendered straight
    // into an image of the screen's size and blitted unscaled: each grid row's
    // first pixel row is built from the codes and copied to the cell's other
    // pixel rows. Scaling an image of one pixel per cell instead costs several
    // times more once a maximised window shows over a hundred thousand cells.
    const int size = cellSize();
    const int columns = cells.lastColumn - cells.firstColumn + 1;
    const int rows = cells.lastRow - cells.firstRow + 1;
    QImage image(columns * size, rows * size, QImage::Format_RGB32);
    const QList<QRgb>& colours = CodeColourTable();
    const QRgb line = kGridLineColour.rgb();
    const auto rowBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
    for (int row = 0; row < rows; ++row) {
        const auto* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(*plane_, cells.firstRow + row)) +
                            (cells.firstColumn - 1);
        auto* first = reinterpret_cast<QRgb*>(image.scanLine(row * size));
        QRgb* pixel = first;
        for (int column = 0; column < columns; ++column, pixel += size) {
            std::fill_n(pixel, size, colours[codes[column]]);
            if (verticalLines_)
                pixel[size - 1] = line;
        }
        for (int y = 1; y < size; ++y)
            std::memcpy(image.scanLine(row * size + y), first, rowBytes);
        if (horizontalLines_)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(row * size + size - 1)), image.width(), line);
    }
    painter.drawImage(QPoint(columnX(cells.firstColumn), rowY(cells.firstRow)), image);
}

void CodeGridView::paintCellRuns(QPainter& painter, const VisibleCells& cells) const
{
    const QList<QRgb>& colours = CodeColourTable();
    const int height = geometry_.rowHeight();
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const unsigned char* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(*plane_, row));
        const int y = rowY(row);
        int column = cells.firstColumn;
        while (column <= cells.lastColumn) {
            const QRgb colour = colours[codes[column - 1]];
            int end = column;
            while (end < cells.lastColumn && colours[codes[end]] == colour)
                ++end;
            const int left = columnX(column);
            const int right = columnX(end) + geometry_.columnWidth(end);
            painter.fillRect(QRect(left, y, right - left, height), QColor::fromRgb(colour));
            column = end + 1;
        }
    }
}

void CodeGridView::paintGridLines(QPainter& painter, const VisibleCells& cells) const
{
    if ((!horizontalLines_ && !verticalLines_) || drawsCellImage())
        return;  // the cell image carries its own lines
    // Each cell's line runs along its right and bottom edges.
    const int top = rowY(cells.firstRow);
    const int bottom = rowY(cells.lastRow) + geometry_.rowHeight() - 1;
    const int left = columnX(cells.firstColumn);
    const int right = columnX(cells.lastColumn) + geometry_.columnWidth(cells.lastColumn) - 1;
    QVarLengthArray<QLine, 512> lines;
    if (verticalLines_)
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const int x = columnX(column) + geometry_.columnWidth(column) - 1;
            lines.append(QLine(x, top, x, bottom));
        }
    if (horizontalLines_)
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            const int y = rowY(row) + geometry_.rowHeight() - 1;
            lines.append(QLine(left, y, right, y));
        }
    painter.setPen(QPen(kGridLineColour, 0));
    painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
}

void CodeGridView::paintCodes(QPainter& painter, const VisibleCells& cells) const
{
    if (!codesFitCells())
        return;
    const int height = geometry_.rowHeight();
    const int top = (height - glyphSize_.height()) / 2;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const unsigned char* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(*plane_, row));
        const int y = rowY(row) + top;
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const QImage& glyph = glyphs_[codes[column - 1]];
            if (glyph.isNull())
                continue;
            const int x = columnX(column) + (geometry_.columnWidth(column) - glyphSize_.width()) / 2;
            painter.drawImage(QPoint(x, y), glyph);
        }
    }
}

void CodeGridView::setComparePlane(const CharMatrix* plane)
{
    comparePlane_ = plane && plane_ && plane->size() == plane_->size() ? plane : nullptr;
    reduced_.setComparePlane(comparePlane_);
    viewport()->update();
}

// Only the cells in view are compared, one run of differing cells of a row
// at a time.
void CodeGridView::paintDifferences(QPainter& painter, const VisibleCells& cells) const
{
    if (!comparePlane_ || !plane_)
        return;
    const CellSpans differing = DifferingCells(
        *plane_, *comparePlane_, GridRect{cells.firstRow, cells.lastRow, cells.firstColumn, cells.lastColumn});
    if (differing.empty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    for (const CellSpan& span : differing) {
        const QRect first = cellRect(span.row, span.firstColumn);
        const QRect last = cellRect(span.row, span.lastColumn);
        painter.drawRect(first.united(last));
    }
    painter.restore();
}

void CodeGridView::setOutlinedCells(const CellSpans& cells)
{
    if (cells == outlined_)
        return;
    // Only the cells outlined before and now are drawn again.
    const auto repaint = [this](const CellSpans& spans) {
        if (!spans.empty())
            viewport()->update(viewportRectOf(BoundsOf(spans)).adjusted(-2, -2, 2, 2));
    };
    repaint(outlined_);
    outlined_ = cells;
    repaint(outlined_);
}

// A dark veil over the cells, the codes still readable beneath, and a
// dashed edge around a square (the brush).
void CodeGridView::paintOutlined(QPainter& painter) const
{
    if (outlined_.empty())
        return;
    painter.save();
    const QColor veil(0, 0, 0, 80);
    for (const CellSpan& span : outlined_)
        painter.fillRect(viewportRectOf({span.row, span.row, span.firstColumn, span.lastColumn}), veil);
    const GridRect bounds = BoundsOf(outlined_);
    const bool square =
        std::all_of(outlined_.begin(), outlined_.end(),
                    [&bounds](const CellSpan& span) {
                        return span.firstColumn == bounds.firstColumn && span.lastColumn == bounds.lastColumn;
                    }) &&
        static_cast<int>(outlined_.size()) == bounds.rows();
    if (square) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewportRectOf(bounds).adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void CodeGridView::paintSelection(QPainter& painter) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    if (!selection_.empty()) {
        // The cells keep their colours under a light veil, so the codes of
        // a selection can still be told apart.
        const QRect area = viewportRectOf(selection_);
        QColor veil = highlight;
        veil.setAlpha(70);
        painter.fillRect(area, veil);
        painter.setPen(QPen(highlight, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
    if (hasFocus() && current_.x() >= 1 && current_.y() >= 1) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cellRect(current_.x(), current_.y()).adjusted(0, 0, -2, -2));
    }
}

void CodeGridView::paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                                   bool vertical, bool highlighted) const
{
    const QPalette& colours = palette();
    painter.fillRect(rect, highlighted ? colours.color(QPalette::Mid) : colours.color(QPalette::Button));
    painter.setPen(QPen(colours.color(QPalette::Dark), 0));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    paintHeaderText(painter, rect, text, font, vertical);
}

void CodeGridView::paintHeaderText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                                   bool vertical) const
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    if (!vertical) {
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }
    // Text turned a quarter turn to the left, running upwards.
    painter.save();
    painter.translate(rect.center() + QPointF(0.5, 0.5));
    painter.rotate(-90);
    painter.drawText(QRectF(-rect.height() / 2.0, -rect.width() / 2.0, rect.height(), rect.width()), Qt::AlignCenter,
                     text);
    painter.restore();
}

void CodeGridView::paintHeaderRow(QPainter& painter, const QRect& exposed) const
{
    const QRect strip =
        QRect(geometry_.headerWidth(), 0, viewport()->width(), geometry_.headerHeight()).intersected(exposed);
    if (strip.isEmpty() || gridColumns() == 0)
        return;
    const VisibleCells cells = visibleCells(QRect(strip.left(), bodyRect().top(), strip.width(), 1));
    painter.save();
    painter.setClipRect(strip);
    const bool everyCell = columnNumberStep_ == 1;
    for (int column = cells.firstColumn; column <= cells.lastColumn && !cells.empty(); ++column) {
        const bool selected =
            !selection_.empty() && column >= selection_.firstColumn && column <= selection_.lastColumn;
        paintHeaderCell(painter, cellRect(0, column),
                        everyCell && headerRowTextFits_ ? QString::number(column) : QString(), fittedHeaderRowFont_,
                        headerRowVertical_, selected);
    }
    // Every step-th column numbered in the header's own font, centred on
    // its column over the cells beside it (a number just outside the strip
    // may reach into it).
    const int step = columnNumberStep_;
    for (int column = (std::max(1, cells.firstColumn - step) + step - 1) / step * step;
         !everyCell && !cells.empty() && column <= std::min(gridColumns(), cells.lastColumn + step); column += step) {
        const QRect cell = cellRect(0, column);
        const int width = step * cellSize();
        paintHeaderText(painter, QRect(cell.center().x() - width / 2, cell.top(), width, cell.height()),
                        QString::number(column), headerRowFont_, headerRowVertical_);
    }
    painter.restore();
}

void CodeGridView::paintHeaderColumn(QPainter& painter, const QRect& exposed) const
{
    const QRect strip =
        QRect(0, geometry_.headerHeight(), geometry_.headerWidth(), viewport()->height()).intersected(exposed);
    if (strip.isEmpty() || gridRows() == 0)
        return;
    const VisibleCells cells = visibleCells(QRect(bodyRect().left(), strip.top(), 1, strip.height()));
    painter.save();
    painter.setClipRect(strip);
    const bool everyCell = rowNumberStep_ == 1;
    for (int row = cells.firstRow; row <= cells.lastRow && !cells.empty(); ++row) {
        const bool selected = !selection_.empty() && row >= selection_.firstRow && row <= selection_.lastRow;
        paintHeaderCell(painter, cellRect(row, 0),
                        everyCell && headerColumnTextFits_ ? QString::number(ModelRowOf(gridRows(), row)) : QString(),
                        fittedHeaderColumnFont_, false, selected);
    }
    // The model rows that are multiples of the step, as on a map's edge.
    const int step = rowNumberStep_;
    for (int row = std::max(1, cells.firstRow - step);
         !everyCell && !cells.empty() && row <= std::min(gridRows(), cells.lastRow + step); ++row) {
        const int number = ModelRowOf(gridRows(), row);
        if (number % step != 0)
            continue;
        const QRect cell = cellRect(row, 0);
        const int height = step * cellSize();
        paintHeaderText(painter, QRect(cell.left(), cell.center().y() - height / 2, cell.width(), height),
                        QString::number(number), headerColumnFont_, false);
    }
    painter.restore();
}

}  // namespace quarvex
