#pragma once
// A horizontal scroll bar serving as the spinner of a count field. The form,
// not the scroll bar, decides what a step means (steps of 1 or 10, a
// position tracked apart from the bar, clamping to a range narrower than
// the bar's), so the bar only reports what the user did and then shows the
// position the form settled on. It never takes the focus, so using it does
// not count as leaving the count field.

#include <QScrollBar>

namespace quarvex {

// Wide enough for the thumb to show where the count lies in its range.
inline constexpr int kSpinnerWidth = 110;

enum class SpinMove {
    Back,     // left arrow or left trough
    Forward,  // right arrow or right trough
    Drag,     // the thumb dragged (or put) to a position
};

class ScrollSpinner : public QScrollBar {
    Q_OBJECT
public:
    // step: how far an arrow or a trough click moves the thumb on screen.
    ScrollSpinner(int minimum, int maximum, int step, QWidget* parent = nullptr);

    // Moves the thumb without reporting a step; positions outside the range
    // are pinned to its ends.
    void showPosition(int position) { setValue(position); }

signals:
    // thumbPosition is where the thumb was dragged to (for Drag).
    void spun(quarvex::SpinMove move, int thumbPosition);

private:
    void onAction(int action);
};

}  // namespace quarvex
