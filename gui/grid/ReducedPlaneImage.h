#pragma once
// A seam reduced to one pixel per block of cells (each block's mined or
// majority code, see ReducedPlane) as an 8-bit image in the code colours:
// what the fitted grid and the overview draw when the whole seam is
// smaller than its cells. Both views keep it up to date from the
// rectangles the editor reports as changed, so a paint never rescans the
// seam. With the previous step to compare with, the blocks holding a cell
// that differs from it are shaded over their colour.

#include "core/grid/GridCoordinates.h"
#include "core/grid/ReducedPlane.h"

#include <QImage>

class QPainter;
class QRectF;

namespace quarvex {

class ReducedPlaneImage {
public:
    // The next refresh rebuilds the whole image (another plane was set, or
    // the plane changed as a whole).
    void invalidate() { stale_ = true; }
    void setMinedCodes(const CodeSet& mined)
    {
        reduced_.setMinedCodes(mined);
        stale_ = true;
    }
    // The same seam of the previous step (not owned, of the plane's size),
    // or null for no comparison.
    void setComparePlane(const CharMatrix* previous)
    {
        previous_ = previous;
        stale_ = true;
    }
    // Rebuilds the image when it is stale or the block size changed.
    void refresh(const CharMatrix& plane, int factor);
    // Reduces again the blocks that hold a changed cell and returns the
    // cells those blocks cover (1-based grid rows and columns), which is
    // what a view must repaint; empty while the image is stale.
    GridRect update(const CharMatrix& plane, const GridRect& changed);

    int factor() const { return reduced_.factor(); }
    // Draws the grid of rows by columns cells into target. The source ends
    // inside the last blocks where the grid does not fill them, so every
    // cell keeps the same size on screen.
    void draw(QPainter& painter, const QRectF& target, int rows, int columns) const;

private:
    void compareBlocks(const CharMatrix& plane, const GridRect& blocks);

    ReducedPlane reduced_;
    QImage image_;  // the pixel values are the block codes
    const CharMatrix* previous_ = nullptr;
    QImage differences_;  // shaded where a block differs from the previous step
    bool stale_ = true;
};

}  // namespace quarvex
