/*
 * Turns a gesture on the grid into the row spans whose codes would change, without writing to the
 * plane. The brush, and the line as a brush of size 1, collect overlapping squares along a walked
 * path, which are sorted and joined before the cells that already hold the code are cut out. A
 * rectangle has no overlaps and goes row by row straight to that last step. The fill gathers only
 * cells of the start cell's code, which differs from the new one, so its runs need nothing but
 * sorting.
 */
#include "core/grid/PaintTools.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quarvex {

namespace {

// Appends the cells of [first, last] of a row that do not hold the code yet.
void AddChangedCells(const CharMatrix& plane, int row, int first, int last, char code, CellSpans& out)
{
    const char* codes = GridRowCodes(plane, row);
    int column = first;
    // Skips cells that hold the code, then takes the run up to the next one that does. A row of A,
    // B, B, A, B painted with 'A' gives the spans 2-3 and 5-5.
    while (column <= last) {
        while (column <= last && codes[column - 1] == code)
            ++column;
        if (column > last)
            return;
        const int start = column;
        while (column <= last && codes[column - 1] != code)
            ++column;
        out.push_back({row, start, column - 1});
    }
}

// Sorts spans that may overlap, joins them and keeps the cells that change.
CellSpans ChangedCellsOf(const CharMatrix& plane, CellSpans covered, char code)
{
    std::sort(covered.begin(), covered.end(), [](const CellSpan& a, const CellSpan& b) {
        return a.row != b.row ? a.row < b.row : a.firstColumn < b.firstColumn;
    });
    CellSpans changed;
    std::size_t i = 0;
    while (i < covered.size()) {
        CellSpan joined = covered[i++];
        // The + 1 also joins spans that merely touch: 1-3 and 4-6 become 1-6. Without it they
        // could come out as two neighbouring spans, which CellSpans rules out. The sort before
        // this loop is what lets it look only at the next span.
        while (i < covered.size() && covered[i].row == joined.row && covered[i].firstColumn <= joined.lastColumn + 1) {
            // A later span may end inside the joined one, so the end must not move back: 1-9
            // followed by 2-4 stays 1-9.
            joined.lastColumn = std::max(joined.lastColumn, covered[i].lastColumn);
            ++i;
        }
        AddChangedCells(plane, joined.row, joined.firstColumn, joined.lastColumn, code, changed);
    }
    return changed;
}

// Bresenham's line: error tells which axis is due for a step. From row 1, column 1 to row 2,
// column 3 it starts at 2 - 1 = 1 and visits (1,1), (1,2) and (2,3). On an axis with no distance
// the step is set to -1 but is never taken.
template <class Visit>
void WalkLine(const GridCell& from, const GridCell& to, Visit visit)
{
    const int dr = std::abs(to.row - from.row);
    const int dc = std::abs(to.column - from.column);
    const int stepRow = from.row < to.row ? 1 : -1;
    const int stepColumn = from.column < to.column ? 1 : -1;
    int error = dc - dr;
    GridCell at = from;
    for (;;) {
        visit(at);
        if (at == to)
            return;
        // Both tests use the error from before either step, so one pass can move along both axes
        // and make a diagonal step.
        const int twice = 2 * error;
        if (twice > -dr) {
            error -= dr;
            at.column += stepColumn;
        }
        if (twice < dc) {
            error += dc;
            at.row += stepRow;
        }
    }
}

}  // namespace

GridRect BrushSquare(const GridCell& centre, int size, int gridRows, int gridColumns)
{
    // Sizes outside the brush limits are pulled to the nearest limit. Around row 10, size 3 covers
    // rows 9 to 11 and size 4 covers rows 8 to 11.
    size = std::clamp(size, kMinBrushSize, kMaxBrushSize);
    const int before = size / 2;
    const GridRect square{centre.row - before, centre.row - before + size - 1, centre.column - before,
                          centre.column - before + size - 1};
    return Intersect(square, WholeGrid(gridRows, gridColumns));
}

CellSpans BrushCells(const CharMatrix& plane, const GridCell& from, const GridCell& to, int size, char code)
{
    const int rows = PlaneRows(plane);
    const int columns = PlaneColumns(plane);
    CellSpans covered;
    WalkLine(from, to, [&](const GridCell& at) {
        const GridRect square = BrushSquare(at, size, rows, columns);
        // A stamp wholly off the grid adds nothing, but the walk goes on, since the line may still
        // enter the grid.
        if (square.empty())
            return;
        for (int row = square.firstRow; row <= square.lastRow; ++row)
            covered.push_back({row, square.firstColumn, square.lastColumn});
    });
    return ChangedCellsOf(plane, std::move(covered), code);
}

CellSpans RectangleCells(const CharMatrix& plane, const GridRect& rect, char code)
{
    const GridRect clipped = Intersect(rect, WholeGrid(PlaneRows(plane), PlaneColumns(plane)));
    CellSpans changed;
    if (clipped.empty())
        return changed;
    // Each row is visited once and in ascending order, so the result is sorted without a sort.
    for (int row = clipped.firstRow; row <= clipped.lastRow; ++row)
        AddChangedCells(plane, row, clipped.firstColumn, clipped.lastColumn, code, changed);
    return changed;
}

CellSpans LineCells(const CharMatrix& plane, const GridCell& from, const GridCell& to, char code)
{
    // At size 1 the square is the cell itself, and cells of the line outside the grid are dropped
    // by the same clipping.
    return BrushCells(plane, from, to, 1, code);
}

// Scan-line fill: each span found is widened to the whole run of the
// area's code in its row, and the rows above and below are searched along
// it for runs not yet taken.
CellSpans FloodFillCells(const CharMatrix& plane, const GridCell& start, char code)
{
    const int rows = PlaneRows(plane);
    const int columns = PlaneColumns(plane);
    CellSpans area;
    if (!WholeGrid(rows, columns).contains(start.row, start.column))
        return area;
    const char from = GridRowCodes(plane, start.row)[start.column - 1];
    if (from == code)
        return area;
    // The plane keeps its old codes during the fill, so these marks are the only record of what
    // was found. Without them two neighbouring rows would go on seeding each other without end.
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0);
    auto isTaken = [&](int row, int column) -> std::uint8_t& {
        return taken[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(column - 1)];
    };
    std::vector<GridCell> seeds{start};
    while (!seeds.empty()) {
        const GridCell seed = seeds.back();
        seeds.pop_back();
        // Several seeds can lie in the same run; the first one handled takes the whole run and the
        // others end here.
        if (isTaken(seed.row, seed.column))
            continue;
        const char* codes = GridRowCodes(plane, seed.row);
        int first = seed.column;
        int last = seed.column;
        // codes counts from 0, so codes[first - 2] is the cell left of first, and codes[last]
        // below is the cell right of last.
        while (first > 1 && codes[first - 2] == from)
            --first;
        while (last < columns && codes[last] == from)
            ++last;
        for (int column = first; column <= last; ++column)
            isTaken(seed.row, column) = 1;
        area.push_back({seed.row, first, last});
        for (const int row : {seed.row - 1, seed.row + 1}) {
            if (row < 1 || row > rows)
                continue;
            const char* next = GridRowCodes(plane, row);
            // Seeds only the first cell of each stretch. Under a run 2-6, a row that breaks the
            // area's code at column 4 alone gets seeds at 2 and 5. The cell at first is seeded
            // even if its run begins further left, because widening the seed finds that part.
            for (int column = first; column <= last; ++column)
                if (next[column - 1] == from && !isTaken(row, column) &&
                    (column == first || next[column - 2] != from || isTaken(row, column - 1)))
                    seeds.push_back({row, column});
        }
    }
    // Runs come off the stack in no useful order. Each was widened as far as it goes, so two runs
    // of one row cannot touch and no joining is needed.
    std::sort(area.begin(), area.end(), [](const CellSpan& a, const CellSpan& b) {
        return a.row != b.row ? a.row < b.row : a.firstColumn < b.firstColumn;
    });
    return area;
}

GridRect BoundsOf(const CellSpans& spans)
{
    GridRect bounds;
    for (const CellSpan& span : spans)
        bounds = BoundingUnion(bounds, GridRect{span.row, span.row, span.firstColumn, span.lastColumn});
    return bounds;
}

}  // namespace quarvex
