#pragma once
// What the grid editor shows besides the codes themselves: the colour of a
// code, the cell size and percentage of a zoom position, and the model
// numbers of the status fields.

#include "core/grid/GridCoordinates.h"
#include "core/model/MaterialPalette.h"

#include <optional>
#include <string>

namespace quarvex {

inline constexpr Rgb kOpenCodeColour{250, 250, 250};
// Codes that are neither a letter nor '1' can arrive through a paste or a
// text import; a neutral grey marks them as naming no material.
inline constexpr Rgb kForeignCodeColour{128, 128, 128};
// Seen only where a cell has no colour of its own.
inline constexpr Rgb kDefaultCellBackground{255, 255, 224};

Rgb CodeColour(char code);

inline constexpr int kMinZoom = 0;
inline constexpr int kMaxZoom = 20;
inline constexpr int kStartZoom = 10;

// Cell size in pixels: trunc((p - 10) * 1.5) + 20 for the position clamped
// to 0..20, so 5, 20 and 35 pixels at 0, 10 and 20.
int CellSizeOfZoom(int position);
// The "Zoom:" field: the cell size / 0.35 as "%.0f Percent".
std::string ZoomText(int position);
// The same for any cell size, fractions of a pixel included (the whole
// grid fitted into the window): below 10 Percent with one decimal, below
// 1 Percent with two, so a large fitted grid does not read "0 Percent".
std::string ZoomTextOfCellSize(double pixels);
// The zoom position steps (+ larger, - smaller cells) away from cells of
// the given size that need not be a position's (the fitted grid): +1 is
// the first position with larger cells, -1 the last with smaller ones.
// Empty when there is no such position.
std::optional<int> ZoomPositionFromCellSize(double pixels, int steps);

// The "From:" and "To:" fields of a selection in model numbers: the top
// of the selection is its highest model row.
struct SelectionStatus {
    int fromColumn, fromRow, toColumn, toRow;
};
SelectionStatus StatusOf(const GridRect& selection, int gridRows);
std::string ColumnText(int column);  // "Col: %i"
std::string RowText(int row);        // "Row: %i"

}  // namespace quarvex
