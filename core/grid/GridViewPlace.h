#pragma once
// Where the grid editor was looking: its zoom position (or the whole grid
// fitted into the window) and the cell at the top left of the view. The
// document keeps one per input file, so the editor reopens where the user
// left it; it is not part of the input file.

#include "core/grid/GridDisplay.h"

namespace quarvex {

struct GridViewPlace {
    bool fitted = false;
    int zoom = kStartZoom;
    // Grid row and column of the cell at the top left of the view.
    int topRow = 1;
    int leftColumn = 1;
    friend bool operator==(const GridViewPlace&, const GridViewPlace&) = default;
};

}  // namespace quarvex
