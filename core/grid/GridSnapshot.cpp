/*
 * Copies a rectangle of the plane into one packed block of codes and later compares that block
 * with the same cells of the plane. Rows follow each other without gaps, so grid row r starts at
 * (r - firstRow) * width in both functions, and one cannot change that layout without the other.
 */
#include "core/grid/GridSnapshot.h"

#include <cstring>

namespace quarvex {

GridSnapshot TakeSnapshot(const CharMatrix& plane, const GridRect& rect)
{
    GridSnapshot snapshot{rect, {}};
    if (rect.empty())
        return snapshot;
    const std::size_t width = static_cast<std::size_t>(rect.columns());
    snapshot.codes.resize(width * static_cast<std::size_t>(rect.rows()));
    char* out = snapshot.codes.data();
    for (int row = rect.firstRow; row <= rect.lastRow; ++row, out += width)
        std::memcpy(out, GridRowCodes(plane, row) + (rect.firstColumn - 1), width);
    return snapshot;
}

ChangeRuns ChangesSince(const GridSnapshot& before, const CharMatrix& plane)
{
    const GridRect& rect = before.rect;
    ChangeRunWriter writer;
    if (rect.empty())
        return writer.finish();
    const std::size_t width = static_cast<std::size_t>(rect.columns());
    // Storage order runs from the bottom grid row up.
    for (int row = rect.lastRow; row >= rect.firstRow; --row) {
        const char* old = before.codes.data() + static_cast<std::size_t>(row - rect.firstRow) * width;
        // Walking up from the last row hands the writer its offsets in ascending storage order.
        writer.addCompared(CellOffset(plane, row, rect.firstColumn), old,
                           GridRowCodes(plane, row) + (rect.firstColumn - 1), width);
    }
    return writer.finish();
}

}  // namespace quarvex
