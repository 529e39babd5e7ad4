#pragma once
// Opens a window at a size its screen can show: when it is first shown it
// takes its preferred size (or the size the program gave it, if larger), cut
// to the screen's free area less the window frame, and is moved wholly onto
// that area. Later sizes are the user's. A window whose content cannot
// shrink that far needs a layout that can (see ContentScrollArea.h).

#include <QSize>

class QWidget;

namespace quarvex {

void FitToScreen(QWidget* window);

// Resizes a shown window to size, cut to its screen's free area less the
// window frame (and never below its minimum), and pulls it wholly onto
// that area.
void ResizeWithinScreen(QWidget* window, QSize size);
// Lets the window's layouts take in what has just been shown or hidden in
// it: its size hint and least size are then up to date.
void SettleWindowLayouts(QWidget* window);
// Resizes the window to its preferred size as ResizeWithinScreen does, once
// its layouts are settled; a window is never made smaller by it.
void GrowWithinScreen(QWidget* window);

}  // namespace quarvex
