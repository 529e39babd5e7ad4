#pragma once
// Grids written as rows of text, top row first, as the editor shows them.

#include "core/grid/GridCoordinates.h"
#include "core/model/ModelRecord.h"

#include <string>
#include <vector>

namespace quarvex::testing {

inline CharMatrix PlaneOf(const std::vector<std::string>& rows)
{
    const int gridRows = static_cast<int>(rows.size());
    const int gridColumns = static_cast<int>(rows.front().size());
    CharMatrix plane = MakeCharMatrix(1, gridColumns, 1, gridRows);
    for (int r = 1; r <= gridRows; ++r)
        rows[static_cast<std::size_t>(r - 1)].copy(GridRowCodes(plane, r), static_cast<std::size_t>(gridColumns));
    return plane;
}

inline std::vector<std::string> RowsOf(const CharMatrix& plane)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= PlaneRows(plane); ++r)
        rows.emplace_back(GridRowCodes(plane, r), static_cast<std::size_t>(PlaneColumns(plane)));
    return rows;
}

// Grid rectangles by first and last row, then first and last column.
inline GridRect Rect(int r1, int r2, int c1, int c2) { return {r1, r2, c1, c2}; }
inline GridRect Cell(int r, int c) { return {r, r, c, c}; }

// A model whose materials 1..coal are coal (type 1, first parameter 1).
inline ModelRecord CoalModel(int coal, int materialCount)
{
    ModelRecord model;
    model.materialCount = materialCount;
    for (int n = 0; n < coal; ++n) {
        model.materialType[static_cast<std::size_t>(n)] = 1;
        model.materialParam[static_cast<std::size_t>(n)][0] = 1.0;
    }
    return model;
}

}  // namespace quarvex::testing
