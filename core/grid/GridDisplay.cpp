/*
 * Computes what the editor displays around the codes: colours, zoom sizes and texts, and status
 * numbers. The zoom functions all build on CellSizeOfZoom, so the percentage and the stepping
 * follow its rounding.
 */
#include "core/grid/GridDisplay.h"

#include "core/grid/MessageText.h"
#include "core/model/ModelOperations.h"

#include <algorithm>
#include <cmath>

namespace quarvex {

Rgb CodeColour(char code)
{
    if (code == kOpenCode)
        return kOpenCodeColour;
    if (!IsGridCode(code))
        return kForeignCodeColour;
    return MaterialColour(MaterialIndexOfCode(code) + 1);
}

int CellSizeOfZoom(int position)
{
    const int p = std::clamp(position, kMinZoom, kMaxZoom);
    // Truncation goes toward zero, so the sizes are symmetric around position 10: 19 pixels at 9
    // and 21 at 11.
    return static_cast<int>(std::trunc((p - 10) * 1.5)) + 20;
}

std::string ZoomText(int position) { return ZoomTextOfCellSize(CellSizeOfZoom(position)); }

std::string ZoomTextOfCellSize(double pixels)
{
    const double percent = pixels / 0.35;
    // The limits sit where rounding would add a digit: 9.95 would read "10.0" with one decimal, so
    // it already prints as "10".
    if (percent >= 9.95)
        return MessageText("%.0f Percent", percent);
    return MessageText(percent >= 0.995 ? "%.1f Percent" : "%.2f Percent", percent);
}

std::optional<int> ZoomPositionFromCellSize(double pixels, int steps)
{
    if (steps == 0)
        return std::nullopt;
    int position = 0;
    if (steps > 0) {
        position = kMinZoom;
        // For 7 pixels this stops at position 2 (8 pixels), as position 1 is exactly 7. That
        // already is the first step, hence steps - 1 below.
        while (position <= kMaxZoom && CellSizeOfZoom(position) <= pixels)
            ++position;
        position += steps - 1;
    } else {
        position = kMaxZoom;
        while (position >= kMinZoom && CellSizeOfZoom(position) >= pixels)
            --position;
        position += steps + 1;
    }
    if (position < kMinZoom || position > kMaxZoom)
        return std::nullopt;
    return position;
}

SelectionStatus StatusOf(const GridRect& selection, int gridRows)
{
    // Rows swap ends: in a grid of 100 rows, grid rows 1 to 3 give from 98 to 100.
    return {selection.firstColumn, ModelRowOf(gridRows, selection.lastRow), selection.lastColumn,
            ModelRowOf(gridRows, selection.firstRow)};
}

std::string ColumnText(int column) { return MessageText("Col: %i", column); }
std::string RowText(int row) { return MessageText("Row: %i", row); }

}  // namespace quarvex
