#include "gui/grid/ReducedPlaneImage.h"

#include "gui/grid/CodeColours.h"

#include <QPainter>

#include <cstring>

namespace quarvex {

void ReducedPlaneImage::refresh(const CharMatrix& plane, int factor)
{
    if (!stale_ && factor == reduced_.factor())
        return;
    reduced_.reset(plane, factor);
    image_ = QImage(reduced_.columns(), reduced_.rows(), QImage::Format_Indexed8);
    image_.setColorTable(CodeColourTable());
    for (int row = 0; row < reduced_.rows(); ++row)
        std::memcpy(image_.scanLine(row), reduced_.rowCodes(row), static_cast<std::size_t>(reduced_.columns()));
    stale_ = false;
}

GridRect ReducedPlaneImage::update(const CharMatrix& plane, const GridRect& changed)
{
    if (stale_ || changed.empty())
        return {};
    reduced_.update(plane, changed);
    const GridRect blocks = reduced_.blocksOf(changed);
    if (blocks.empty())
        return {};
    for (int row = blocks.firstRow; row <= blocks.lastRow; ++row)
        std::memcpy(image_.scanLine(row) + blocks.firstColumn, reduced_.rowCodes(row) + blocks.firstColumn,
                    static_cast<std::size_t>(blocks.columns()));
    const int factor = reduced_.factor();
    return {blocks.firstRow * factor + 1, (blocks.lastRow + 1) * factor, blocks.firstColumn * factor + 1,
            (blocks.lastColumn + 1) * factor};
}

void ReducedPlaneImage::draw(QPainter& painter, const QRectF& target, int rows, int columns) const
{
    const double factor = reduced_.factor();
    painter.drawImage(target, image_, QRectF(0, 0, columns / factor, rows / factor));
}

}  // namespace quarvex
