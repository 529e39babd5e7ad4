/*
 * Compares two planes code by code inside a rectangle clipped to the grid, either collecting the
 * differing cells as row spans or stopping at the first row that differs. Rows and columns are
 * one-based and inclusive, so a column is read at index column - 1. Both planes must have one
 * size, as the clipping looks only at the shown one.
 */
#include "core/grid/StepComparison.h"

#include <cassert>
#include <cstring>

namespace quarvex {

CellSpans DifferingCells(const CharMatrix& shown, const CharMatrix& previous, const GridRect& within)
{
    assert(shown.size() == previous.size());
    CellSpans differing;
    const GridRect rect = Intersect(within, WholeGrid(PlaneRows(shown), PlaneColumns(shown)));
    if (rect.empty())
        return differing;
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        const char* now = GridRowCodes(shown, row);
        const char* before = GridRowCodes(previous, row);
        int column = rect.firstColumn;
        while (column <= rect.lastColumn) {
            while (column <= rect.lastColumn && now[column - 1] == before[column - 1])
                ++column;
            if (column > rect.lastColumn)
                break;
            const int first = column;
            while (column <= rect.lastColumn && now[column - 1] != before[column - 1])
                ++column;
            // The scan has stopped one past the run: differences at columns 3, 4 and 7 give the
            // spans 3..4 and 7..7.
            differing.push_back({row, first, column - 1});
        }
    }
    return differing;
}

bool AnyCellDiffers(const CharMatrix& shown, const CharMatrix& previous, const GridRect& within)
{
    assert(shown.size() == previous.size());
    const GridRect rect = Intersect(within, WholeGrid(PlaneRows(shown), PlaneColumns(shown)));
    for (int row = rect.firstRow; !rect.empty() && row <= rect.lastRow; ++row)
        if (std::memcmp(GridRowCodes(shown, row) + rect.firstColumn - 1,
                        GridRowCodes(previous, row) + rect.firstColumn - 1,
                        static_cast<std::size_t>(rect.columns())) != 0)
            return true;
    return false;
}

}  // namespace quarvex
