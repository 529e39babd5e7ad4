#pragma once
// The overview of the grid editor: the whole seam in a small dock with the
// cells in view of the grid as a rectangle. A press or drag asks for the
// view to be centred on the cell under the mouse (moveRequested).
//
// The seam is drawn from its own reduced plane, one pixel per block of
// cells, which follows the rectangles the editor reports as changed, so
// neither a paint nor an edit scans the whole seam.

#include "core/grid/GridCoordinates.h"
#include "gui/grid/ReducedPlaneImage.h"

#include <QWidget>

namespace quarvex {

class GridOverview : public QWidget {
    Q_OBJECT
public:
    explicit GridOverview(QWidget* parent = nullptr);

    // The plane shown (not owned); the owner reports changes through
    // updateCells.
    void setPlane(const CharMatrix* plane);
    void updateCells(const GridRect& rect);
    // The same seam of the previous step (not owned), whose differing
    // blocks are shaded; null for none.
    void setComparePlane(const CharMatrix* previous);
    // The codes that win a block (ReducedPlane).
    void setMinedCodes(const CodeSet& mined);
    // The cells the grid shows, drawn as a rectangle.
    void setVisibleCells(const GridRect& rect);
    const GridRect& visibleCells() const { return visible_; }

    // Where cells lie in the widget and the cell at a point (clamped to
    // the grid).
    QRect rectOf(const GridRect& cells) const;
    QPoint cellAt(const QPoint& point) const;

    QSize sizeHint() const override { return {220, 220}; }

signals:
    void moveRequested(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rows() const { return plane_ ? PlaneRows(*plane_) : 0; }
    int columns() const { return plane_ ? PlaneColumns(*plane_) : 0; }
    double scale() const;
    void refresh();

    const CharMatrix* plane_ = nullptr;
    ReducedPlaneImage reduced_;
    GridRect visible_;
};

}  // namespace quarvex
