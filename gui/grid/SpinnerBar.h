#pragma once
// A small horizontal scroll bar serving as the spinner beside a number
// field of the grid editor and its dialogs. The bar only reports what the
// user did (an arrow, a trough, a drag); the owner works out the new value,
// clamps it and shows it with showPosition. It never takes the focus, so
// using it does not count as leaving the field beside it.

#include <QScrollBar>

namespace quarvex {

enum class SpinStep {
    ArrowBack,     // left arrow
    ArrowForward,  // right arrow
    PageBack,      // left trough
    PageForward,   // right trough
    Drag,          // the thumb dragged to a position
};

class SpinnerBar : public QScrollBar {
    Q_OBJECT
public:
    SpinnerBar(int minimum, int maximum, QWidget* parent = nullptr);

    // Moves the thumb without reporting anything.
    void showPosition(int position);

    // The value an arrow or trough step of the given sizes leads to from
    // the present position, or the thumb position of a drag, clamped to
    // the bar's range.
    int steppedValue(SpinStep step, int thumbPosition, int arrowStep, int pageStep) const;

signals:
    void spun(quarvex::SpinStep step, int thumbPosition);

private:
    void onAction(int action);
};

}  // namespace quarvex
