/*
 * Keeps an image of block codes and, when there is a plane to compare with, a second image of
 * shaded blocks laid over it. refresh() builds both in full and clears stale_; until then update()
 * does nothing. After that update() patches the blocks touched by a change in both images, and
 * draw() paints from them without reading the plane.
 */
#include "gui/grid/ReducedPlaneImage.h"

#include "core/grid/StepComparison.h"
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
    // Copied row by row because QImage pads its scan lines to four bytes, so the rows need not be
    // contiguous.
    for (int row = 0; row < reduced_.rows(); ++row)
        std::memcpy(image_.scanLine(row), reduced_.rowCodes(row), static_cast<std::size_t>(reduced_.columns()));
    differences_ = QImage();
    if (previous_) {
        differences_ = QImage(reduced_.columns(), reduced_.rows(), QImage::Format_ARGB32_Premultiplied);
        compareBlocks(plane, {0, reduced_.rows() - 1, 0, reduced_.columns() - 1});
    }
    stale_ = false;
}

// A differing block is veiled in half-transparent black, which darkens any
// code colour alike.
void ReducedPlaneImage::compareBlocks(const CharMatrix& plane, const GridRect& blocks)
{
    if (!previous_ || differences_.isNull())
        return;
    const int factor = reduced_.factor();
    const QRgb shade = qPremultiply(qRgba(0, 0, 0, 110));
    for (int row = blocks.firstRow; row <= blocks.lastRow; ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(differences_.scanLine(row));
        for (int column = blocks.firstColumn; column <= blocks.lastColumn; ++column) {
            // Blocks count from 0 and cells from 1: with a factor of 4, block row 2 covers cell
            // rows 9 to 12.
            const GridRect cells{row * factor + 1, (row + 1) * factor, column * factor + 1, (column + 1) * factor};
            pixels[column] = AnyCellDiffers(plane, *previous_, cells) ? shade : 0;
        }
    }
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
    compareBlocks(plane, blocks);
    const int factor = reduced_.factor();
    return {blocks.firstRow * factor + 1, (blocks.lastRow + 1) * factor, blocks.firstColumn * factor + 1,
            (blocks.lastColumn + 1) * factor};
}

void ReducedPlaneImage::draw(QPainter& painter, const QRectF& target, int rows, int columns) const
{
    // Held as a double so that the source can end inside a block: 10 columns at a factor of 4 take
    // 2.5 of the 3 pixels.
    const double factor = reduced_.factor();
    const QRectF source(0, 0, columns / factor, rows / factor);
    painter.drawImage(target, image_, source);
    if (!differences_.isNull())
        painter.drawImage(target, differences_, source);
}

}  // namespace quarvex
