#pragma once
// Scroll bars that serve as spinners beside count and coordinate fields.
// The form decides what a move does to its value (steps of 1 or 10, the
// limits it clamps to, the field it rewrites); the bar then shows the value
// the form settled on. The jump to either end (Home / End) is ignored, as
// the end-of-scroll notification is.

#include <QScrollBar>

#include <functional>

namespace quarvex {

enum class ScrollMove { StepDown, StepUp, Drag };

// move gets the kind of move and, for a drag, the thumb position; it returns
// the position the bar is to show.
using ScrollHandler = std::function<int(ScrollMove move, int thumbPosition)>;

// A horizontal bar with a page of 1 that takes no focus: scrolling beside a
// field is not leaving it, so no field check runs in the middle of a scroll.
QScrollBar* MakeSpinnerBar(QWidget* parent);

void OnScroll(QScrollBar* bar, ScrollHandler handler);

// Sets the range; with disableWhenFixed the bar is shown disabled while it
// cannot move (a range of one position).
void SetScrollRange(QScrollBar* bar, int minimum, int maximum, bool disableWhenFixed = false);

}  // namespace quarvex
