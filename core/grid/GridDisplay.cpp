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
    return static_cast<int>(std::trunc((p - 10) * 1.5)) + 20;
}

std::string ZoomText(int position) { return ZoomTextOfCellSize(CellSizeOfZoom(position)); }

std::string ZoomTextOfCellSize(double pixels) { return MessageText("%.0f Percent", pixels / 0.35); }

SelectionStatus StatusOf(const GridRect& selection, int gridRows)
{
    return {selection.firstColumn, ModelRowOf(gridRows, selection.lastRow), selection.lastColumn,
            ModelRowOf(gridRows, selection.firstRow)};
}

std::string ColumnText(int column) { return MessageText("Col: %i", column); }
std::string RowText(int row) { return MessageText("Row: %i", row); }

}  // namespace quarvex
