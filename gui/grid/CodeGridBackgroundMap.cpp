// The map image over the grid's cells, to trace a plan over: drawn after
// the cells and before the grid lines, codes and selection, at the
// opacity the user chose.
#include "gui/grid/CodeGridView.h"

#include <QPainter>

namespace quarvex {

void CodeGridView::setBackgroundMap(const QImage& image, const QTransform& imageToCells, double opacity)
{
    backgroundMap_ = image;
    backgroundMapToCells_ = imageToCells;
    backgroundMapOpacity_ = std::clamp(opacity, 0.0, 1.0);
    viewport()->update();
}

void CodeGridView::paintBackgroundMap(QPainter& painter, const QTransform& cellsToViewport) const
{
    painter.save();
    painter.setOpacity(backgroundMapOpacity_);
    painter.setTransform(backgroundMapToCells_ * cellsToViewport, true);
    painter.drawImage(QPointF(0, 0), backgroundMap_);
    painter.restore();
}

}  // namespace quarvex
