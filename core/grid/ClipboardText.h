#pragma once
// The clipboard side of the grid editor. Copy puts the selection on the
// clipboard as plain text: rows top to bottom, the cells of a row separated
// by a tab, rows separated by CR LF, nothing after the last row. Paste reads
// any such text back: each line (ending at a line feed) fills one row, cells
// are separated by tabs or commas, each cell text loses its surrounding
// blanks and its first character is the cell's code; an empty cell text
// leaves its cell's code as it was.

#include "core/grid/GridCoordinates.h"

#include <string>
#include <string_view>

namespace quarvex {

std::string CopyText(const CharMatrix& plane, const GridRect& rect);

// Columns minus 1 and rows minus 1 of the range last copied: how far a
// paste is expected to reach from its first cell.
struct PasteSize {
    int columnSpan = 0;
    int rowSpan = 0;
    friend bool operator==(const PasteSize&, const PasteSize&) = default;
};

inline PasteSize PasteSizeOf(const GridRect& range) { return {range.columns() - 1, range.rows() - 1}; }

// Lines of a paste text and the number of cells of its widest line. A line
// feed that ends the text does not start another line.
struct PasteTextSize {
    int rows = 0;
    int columns = 0;
};
PasteTextSize MeasurePasteText(std::string_view text);

// The rectangle saved for Undo before a paste into the selection: the
// selection when its size matches the paste size, otherwise the paste size
// from the selection's first cell, clipped to the grid, except that a
// selection starting in the first row keeps its last row and one starting in
// the first column keeps its last column.
GridRect PasteSaveRect(const GridRect& selection, PasteSize size, int gridRows, int gridColumns);

// The cells a paste of a text of the given size at (row, column) writes:
// the text's extent clipped to the grid.
GridRect PastedRange(int row, int column, PasteTextSize size, int gridRows, int gridColumns);

// Writes the text's cells from (row, column); cells outside the plane are
// dropped.
void PasteTextInto(CharMatrix& plane, int row, int column, std::string_view text);

}  // namespace quarvex
