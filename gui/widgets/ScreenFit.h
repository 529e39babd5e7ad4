#pragma once
// Opens a window at a size its screen can show: when it is first shown it
// takes its preferred size (or the size the program gave it, if larger), cut
// to the screen's free area less the window frame, and is moved wholly onto
// that area. Later sizes are the user's. A window whose content cannot
// shrink that far needs a layout that can (see ContentScrollArea.h).

class QWidget;

namespace quarvex {

void FitToScreen(QWidget* window);

}  // namespace quarvex
