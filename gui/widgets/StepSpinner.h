#pragma once
// The spinner beside a number field: a small horizontal scroll bar whose
// arrows, troughs and thumb only report what the user did. Its owner works
// out the new number (steps of 1, 2 or 10, its own range, a number tracked
// apart from the bar) and shows it with showPosition; whatever the bar would
// have done by itself, the thumb then shows the owner's number. The spinner
// never takes the focus, so using it does not count as leaving the field.
//
// A held arrow or trough repeats its step, as every scroll bar does. A step
// whose owner raises a box (a refusal, a save question) ends the press
// before the box opens (see core/prompt/RepeatingAction.h), so one press
// shows a box once and moves at most one step; a step reported while the
// owner is still busy with the last one is dropped.

#include "core/prompt/RepeatingAction.h"

#include <QScrollBar>

namespace quarvex {

// Wide enough for the thumb to show where a count lies in its range.
inline constexpr int kSpinnerWidth = 110;

enum class SpinStep {
    ArrowBack,     // left arrow
    ArrowForward,  // right arrow
    PageBack,      // left trough
    PageForward,   // right trough
    Drag,          // the thumb dragged to a position
    ToEnd,         // a jump to either end (the scroll bar's context menu)
};

// An arrow or a trough towards the start, or towards the end.
bool IsStepBack(SpinStep step);
bool IsStepForward(SpinStep step);

// The value an arrow or trough step of stepSize leads to from `from`, or the
// thumb position of a drag or jump, clamped to minimum..maximum. The step is
// taken in 64 bits: a value typed far out of range (up to the ends of int)
// never overflows. For owners whose value is their own, not the spinner's.
int SteppedValue(int from, SpinStep step, int thumbPosition, int minimum, int maximum, int stepSize = 1);

class StepSpinner : public QScrollBar, private RepeatingAction {
    Q_OBJECT
public:
    StepSpinner(int minimum, int maximum, QWidget* parent = nullptr);

    // Moves the thumb without reporting anything; positions outside the
    // range are pinned to its ends.
    void showPosition(int position);

    // With disableWhenFixed the spinner is shown disabled while it cannot
    // move (a range of one position).
    void setSpinRange(int minimum, int maximum, bool disableWhenFixed = false);

    // The value an arrow or trough step of the given sizes leads to from
    // the present position, or the thumb position of a drag or jump,
    // clamped to the range.
    int steppedValue(SpinStep step, int thumbPosition, int arrowStep = 1, int pageStep = 1) const;

signals:
    // thumbPosition: where the thumb was dragged (or jumped) to.
    void stepped(quarvex::SpinStep step, int thumbPosition);

private:
    void onAction(int action);
    void stopRepeating() override;

    bool stepping_ = false;
};

}  // namespace quarvex
