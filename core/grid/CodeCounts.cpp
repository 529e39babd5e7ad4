/*
 * Keeps per-row counts and plane totals of each code in step. Both reset and update go through
 * countRow, which swaps one row's share of the totals for a fresh count. A reset must come first,
 * as it sizes the row table that update indexes.
 */
#include "core/grid/CodeCounts.h"

namespace quarvex {

static_assert(kMaxGridSize <= 0xFFFF, "a row's count of one code must fit its counter");

void CodeCounts::reset(const CharMatrix& plane)
{
    // Index 0 stays unused, since grid rows count from 1.
    rows_.assign(static_cast<std::size_t>(PlaneRows(plane)) + 1, RowCounts{});
    totals_ = {};
    for (int row = 1; row <= PlaneRows(plane); ++row)
        countRow(plane, row);
}

void CodeCounts::update(const CharMatrix& plane, const GridRect& changed)
{
    const GridRect rect = Intersect(changed, WholeGrid(PlaneRows(plane), PlaneColumns(plane)));
    for (int row = rect.firstRow; row <= rect.lastRow && !rect.empty(); ++row)
        countRow(plane, row);
}

void CodeCounts::countRow(const CharMatrix& plane, int row)
{
    RowCounts& counts = rows_[static_cast<std::size_t>(row)];
    // The old counts leave the totals before they are cleared: a row going from 5 to 3 cells of
    // 'A' moves that total by -5, then +3.
    for (std::size_t code = 0; code < counts.size(); ++code)
        totals_[code] -= counts[code];
    counts = {};
    const auto* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(plane, row));
    for (int column = 0; column < PlaneColumns(plane); ++column)
        ++counts[codes[column]];
    for (std::size_t code = 0; code < counts.size(); ++code)
        totals_[code] += counts[code];
}

}  // namespace quarvex
