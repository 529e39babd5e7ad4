#pragma once
// The grid widget of the grid editor: shows one seam plane of codes as a
// grid of coloured cells under a header row of column numbers and beside a
// header column of model row numbers (gridRows at the top down to 1).
//
// It reads the plane it is given directly and keeps no per-cell objects:
// a paint covers only the exposed cells, a run of cells of one colour is
// one rectangle, and at small cell sizes the exposed cells become one 8-bit
// image, one pixel per cell, scaled up. After an edit the owner names the
// changed rectangle (updateCells) and only that part is repainted. The
// selection is one rectangle of grid cells.
//
// With painting on, the left button paints instead of selecting: a press,
// each move onto another cell and the release are reported as cells of
// the grid (clamped to it once the press was inside), and the owner paints.
//
// Fitted, the whole grid fills the view without headers or scroll bars;
// cells smaller than a pixel show the majority code of their block, from a
// reduced copy of the plane kept up to date by updateCells.
//
// Ctrl with the wheel asks the owner to zoom (zoomRequested); zoomAround
// changes the cell size keeping the cell under a point where it is.
//
// The middle button, or the left one with Space held, pans the cells.
//
// Keys: the arrows, page keys, Home and End move the current cell (with
// Shift they extend the selection); every other key is handed to the owner
// through keyTyped and then consumed, so no key of the grid edits a cell by
// itself.

#include "core/grid/GridCoordinates.h"
#include "core/grid/PaintTools.h"
#include "gui/grid/ReducedPlaneImage.h"
#include "gui/grid/GridGeometry.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPoint>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <array>

class QPainter;

namespace quarvex {

// The cells from a to b and all between, each given as (column, row).
inline GridRect SpanningRect(const QPoint& a, const QPoint& b)
{
    return {std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.y(), b.y())};
}

class CodeGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CodeGridView(QWidget* parent = nullptr);

    // The plane to show; not owned, and read again at every paint, so the
    // owner calls updateCells or updateAll after changing it. Null shows an
    // empty grid. The selection is cleared.
    void setPlane(const CharMatrix* plane);
    const CharMatrix* plane() const { return plane_; }
    int gridRows() const { return geometry_.rows(); }
    int gridColumns() const { return geometry_.columns(); }

    // A map image drawn over the cells at the given opacity (0 to 1), under
    // the grid lines, codes and selection, in every zoom and in the fitted
    // view; the cells stay paintable. imageToCells takes image pixels to
    // cell units (x columns from the left edge of column 1, y rows from the
    // top edge of grid row 1). A null image shows none.
    void setBackgroundMap(const QImage& image, const QTransform& imageToCells, double opacity);
    bool showsBackgroundMap() const { return !backgroundMap_.isNull(); }

    // Every column and row, headers included, becomes pixels square; the
    // cell at the top left of the view stays there.
    void setCellSize(int pixels);
    int cellSize() const { return geometry_.rowHeight(); }
    int columnWidth(int column) const { return geometry_.columnWidth(column); }
    // The whole grid in the view; setCellSize and zoomAround end it.
    void setFitted(bool fitted);
    bool fitted() const { return fitted_; }
    // Pixels per cell when fitted (below 1 on large grids); 0 without a grid.
    double fitScale() const;
    // The cell size becomes pixels (leaving the fitted view) and the cell
    // under the viewport point stays under it, as far as scrolling allows.
    void zoomAround(int pixels, const QPoint& viewportPoint);
    // The cell (row, column) at the top left of the cells in view, and
    // scrolling to put one there. Before the view is first shown the
    // scrolling waits for its size.
    QPoint topLeftCell() const;
    void scrollToTopLeft(int row, int column);
    // The cells in view (partly shown ones included), and scrolling that
    // puts a cell in the middle of the view as far as the grid allows.
    GridRect visibleCellRect() const;
    void centreOn(int row, int column);
    // Each column as wide as its widest text (header included).
    void sizeColumnsToContents();

    void updateCells(const GridRect& rect);
    void updateAll();

    // The selection in grid rows and columns; empty when there is none.
    const GridRect& selection() const { return selection_; }
    // Clipped to the grid; selectionChanged follows when it changed.
    void setSelection(const GridRect& rect);
    void selectAll();
    void clearSelection();

    // Another plane of the same size (the seam in the previous step) whose
    // differing cells are hatched over their colours (the fitted view
    // shades the blocks holding one); not owned, null for none.
    void setComparePlane(const CharMatrix* plane);
    // The codes that win a block of the fitted view (ReducedPlane).
    void setMinedCodes(const CodeSet& mined)
    {
        reduced_.setMinedCodes(mined);
        viewport()->update();
    }
    const CharMatrix* comparePlane() const { return comparePlane_; }

    // Cells outlined over the grid without changing them: what a line being
    // dragged would paint, or the brush under the pointer. Empty for none.
    void setOutlinedCells(const CellSpans& cells);
    const CellSpans& outlinedCells() const { return outlined_; }

    // The left button paints (toolPressed, toolMoved, toolReleased) rather
    // than selecting.
    void setPainting(bool painting);
    bool painting() const { return painting_; }

    // Options of the grid.
    void setCellSelectionEnabled(bool enabled);
    bool cellSelectionEnabled() const { return cellSelection_; }
    void setTitleTipsEnabled(bool enabled) { titleTips_ = enabled; }
    bool titleTipsEnabled() const { return titleTips_; }
    void setGridLines(bool horizontal, bool vertical);
    bool horizontalLines() const { return horizontalLines_; }
    bool verticalLines() const { return verticalLines_; }
    void setGridFont(const QFont& font);
    const QFont& gridFont() const { return gridFont_; }
    // Fonts of the fixed cells: the header row (optionally with its text
    // turned to run upwards), the header column and the corner cell.
    void setHeaderRowFont(const QFont& font, bool vertical);
    void setHeaderColumnFont(const QFont& font);
    const QFont& headerRowFont() const { return headerRowFont_; }
    // Every how many columns and rows the headers number (1, or 10, 100,
    // ... where a cell is too small for a readable number).
    int columnNumberStep() const { return columnNumberStep_; }
    int rowNumberStep() const { return rowNumberStep_; }
    bool headerRowVertical() const { return headerRowVertical_; }
    const QFont& headerColumnFont() const { return headerColumnFont_; }

    // Where a cell lies in the viewport (headers are row 0 and column 0),
    // and the cell at a viewport point ({-1, -1} outside the grid).
    QRect cellRect(int row, int column) const;
    QPoint cellAt(const QPoint& viewportPoint) const;
    // Scrolls so that the cell is in view.
    void ensureVisible(int row, int column);
    // The keyboard's current cell ({-1, -1} for none); setting it selects
    // that one cell and scrolls it into view, as the arrow keys do.
    QPoint currentCell() const { return current_; }
    void setCurrentCell(int row, int column);

    // The text a cell shows: its code, a column number or a model row number.
    QString cellText(int row, int column) const;

signals:
    void selectionChanged(const quarvex::GridRect& selection);
    // The mouse is over another cell of the grid (not a header), because
    // it moved or the cells scrolled under it.
    void cellHovered(int row, int column);
    // The keys moved the current cell.
    void currentCellMoved(int row, int column);
    void contextMenuRequested(const QPoint& globalPosition);
    // Painting with the left button, in grid rows and columns.
    void toolPressed(int row, int column);
    void toolMoved(int row, int column);
    void toolReleased(int row, int column);
    // Ctrl with the wheel: steps up (positive) or down, at a viewport point.
    void zoomRequested(int steps, const QPoint& viewportPoint);
    // The fitted view's scale changed with the view's size.
    void fitScaleChanged();
    // Other cells are in view: scrolled, zoomed, fitted or resized.
    void viewChanged();
    // A key the grid does not use itself; it is consumed after this.
    void keyTyped(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Painting (CodeGridPainting.cpp).
    struct VisibleCells {
        int firstRow = 1, lastRow = 0, firstColumn = 1, lastColumn = 0;
        bool empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
    };
    VisibleCells visibleCells(const QRect& viewportRect) const;
    bool drawsCellImage() const;
    void paintCells(QPainter& painter, const VisibleCells& cells) const;
    void paintBackgroundMap(QPainter& painter, const QTransform& cellsToViewport) const;
    void paintCellImage(QPainter& painter, const VisibleCells& cells) const;
    void paintCellRuns(QPainter& painter, const VisibleCells& cells) const;
    void paintGridLines(QPainter& painter, const VisibleCells& cells) const;
    void paintCodes(QPainter& painter, const VisibleCells& cells) const;
    void paintSelection(QPainter& painter) const;
    void paintHeaderText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                         bool vertical) const;
    void paintOutlined(QPainter& painter) const;
    void paintDifferences(QPainter& painter, const VisibleCells& cells) const;
    void paintHeaderRow(QPainter& painter, const QRect& exposed) const;
    void paintHeaderColumn(QPainter& painter, const QRect& exposed) const;
    void paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text, const QFont& font, bool vertical,
                         bool highlighted) const;
    bool codesFitCells() const;
    // The fitted view (CodeGridFitting.cpp).
    void paintFitted(QPainter& painter, const QRect& exposed);
    void refreshReduced();
    QRect fittedRectOf(const GridRect& rect) const;
    QPoint fittedCellAt(const QPoint& viewportPoint) const;
    void rebuildGlyphs();
    void fitHeaderFonts();

    // Geometry and scrolling.
    int columnX(int column) const;
    int rowY(int row) const;
    QRect bodyRect() const;
    QRect viewportRectOf(const GridRect& rect) const;
    void updateScrollBars();

    // Selection by mouse and keys (CodeGridSelection.cpp).
    void selectFromAnchorTo(int row, int column);
    void moveCurrent(int row, int column, bool extend);
    bool navigate(QKeyEvent* event);
    void dragTo(const QPoint& viewportPoint);
    void autoScrollStep();
    QPoint clampedCellAt(const QPoint& viewportPoint) const;
    void hoverAt(const QPoint& viewportPoint);

    // Panning (CodeGridPanning.cpp); each returns true when it took the event.
    bool startPan(const QMouseEvent* event);
    bool pan(const QMouseEvent* event);
    bool endPan(const QMouseEvent* event);
    void holdSpace(bool held);
    void showSpaceCursor();

    const CharMatrix* plane_ = nullptr;
    const CharMatrix* comparePlane_ = nullptr;
    CellSpans outlined_;
    GridGeometry geometry_;

    GridRect selection_;
    QPoint anchor_{-1, -1};   // (row, column) where the selection started
    QPoint current_{-1, -1};  // (row, column) of the current cell
    enum class DragKind { None, Cells, Rows, Columns } drag_ = DragKind::None;
    QPoint lastDragPoint_;
    QTimer autoScroll_;
    QPoint hovered_{-1, -1};
    QPoint mousePoint_{-1, -1};  // where the mouse is over the viewport, {-1, -1} away
    bool spaceHeld_ = false;
    Qt::MouseButton panButton_ = Qt::NoButton;  // the button dragging the cells
    QPoint panFrom_;
    QPoint panScroll_;  // scroll bar values when the pan began
    bool painting_ = false;
    QPoint paintedCell_{-1, -1};  // (row, column) last reported while the button is down

    bool cellSelection_ = true;
    bool titleTips_ = true;
    bool horizontalLines_ = true;
    bool verticalLines_ = true;

    QFont gridFont_;
    QFont headerRowFont_;
    QFont headerColumnFont_;
    bool headerRowVertical_ = false;
    // Header fonts shrunk so that the widest number fits its cell; empty
    // point size when no readable size fits.
    QFont fittedHeaderRowFont_;
    QFont fittedHeaderColumnFont_;
    bool headerRowTextFits_ = true;
    bool headerColumnTextFits_ = true;
    // 1 when every header cell has its number; 10, 100, ... when cells are
    // too small for one and only every step-th is numbered.
    int columnNumberStep_ = 1;
    int rowNumberStep_ = 1;
    // One pre-drawn code per character value, in the colour that reads on
    // the code's own background.
    std::array<QImage, 256> glyphs_;
    QImage backgroundMap_;
    QTransform backgroundMapToCells_;
    double backgroundMapOpacity_ = 0.5;
    QSize glyphSize_;

    bool fitted_ = false;
    // The plane reduced for the fitted view; stale after another plane is
    // set.
    ReducedPlaneImage reduced_;
    int wheelTurn_ = 0;  // eighths of a degree not yet turned into a step
    QPoint pendingTopLeft_{-1, -1};
};

}  // namespace quarvex
