#include "core/grid/GridSnapshot.h"

#include <cstring>

namespace quarvex {

GridSnapshot TakeSnapshot(const CharMatrix& plane, const GridRect& rect, int seam, int step)
{
    GridSnapshot snapshot{rect, seam, step, {}};
    if (rect.empty())
        return snapshot;
    const std::size_t width = static_cast<std::size_t>(rect.columns());
    snapshot.codes.resize(width * static_cast<std::size_t>(rect.rows()));
    char* out = snapshot.codes.data();
    for (int row = rect.firstRow; row <= rect.lastRow; ++row, out += width)
        std::memcpy(out, GridRowCodes(plane, row) + (rect.firstColumn - 1), width);
    return snapshot;
}

GridRect RestoreSnapshot(CharMatrix& plane, const GridSnapshot& snapshot)
{
    const GridRect& rect = snapshot.rect;
    if (rect.empty())
        return rect;
    const std::size_t width = static_cast<std::size_t>(rect.columns());
    const char* in = snapshot.codes.data();
    for (int row = rect.firstRow; row <= rect.lastRow; ++row, in += width)
        std::memcpy(GridRowCodes(plane, row) + (rect.firstColumn - 1), in, width);
    return rect;
}

}  // namespace quarvex
