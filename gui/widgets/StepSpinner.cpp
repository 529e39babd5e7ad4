#include "gui/widgets/StepSpinner.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace quarvex {
namespace {

std::optional<SpinStep> StepOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SpinStep::ArrowBack;
    case QAbstractSlider::SliderSingleStepAdd: return SpinStep::ArrowForward;
    case QAbstractSlider::SliderPageStepSub: return SpinStep::PageBack;
    case QAbstractSlider::SliderPageStepAdd: return SpinStep::PageForward;
    case QAbstractSlider::SliderMove: return SpinStep::Drag;
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum: return SpinStep::ToEnd;
    default: return std::nullopt;  // the end of a drag changes nothing
    }
}

}  // namespace

bool IsStepBack(SpinStep step) { return step == SpinStep::ArrowBack || step == SpinStep::PageBack; }

bool IsStepForward(SpinStep step) { return step == SpinStep::ArrowForward || step == SpinStep::PageForward; }

StepSpinner::StepSpinner(int minimum, int maximum, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::NoFocus);
    // Narrower, the two arrows leave no room for the thumb.
    setMinimumWidth(40);
    connect(this, &QAbstractSlider::actionTriggered, this, &StepSpinner::onAction);
}

void StepSpinner::showPosition(int position)
{
    const QSignalBlocker quiet(this);
    setValue(position);
    setSliderPosition(value());
}

void StepSpinner::setSpinRange(int minimum, int maximum, bool disableWhenFixed)
{
    maximum = std::max(minimum, maximum);
    setRange(minimum, maximum);
    if (disableWhenFixed)
        setEnabled(maximum > minimum);
}

int SteppedValue(int from, SpinStep step, int thumbPosition, int minimum, int maximum, int stepSize)
{
    std::int64_t next = thumbPosition;
    if (IsStepBack(step))
        next = std::int64_t{from} - stepSize;
    else if (IsStepForward(step))
        next = std::int64_t{from} + stepSize;
    return static_cast<int>(std::clamp<std::int64_t>(next, minimum, maximum));
}

int StepSpinner::steppedValue(SpinStep step, int thumbPosition, int arrowStep, int pageStep) const
{
    const bool page = step == SpinStep::PageBack || step == SpinStep::PageForward;
    return SteppedValue(value(), step, thumbPosition, minimum(), maximum(), page ? pageStep : arrowStep);
}

void StepSpinner::onAction(int action)
{
    // Qt has moved the thumb by its own rule but not yet the value. The
    // owner settles the value in its handler; the thumb is then put back
    // onto that value, which Qt keeps when it finishes the action. A step
    // that comes while the owner still works on the last one (from the
    // event loop of a box the owner has open) is not the user's.
    const std::optional<SpinStep> step = StepOf(action);
    if (step && !stepping_) {
        stepping_ = true;
        const RepeatingAction::Scope repeating(*this);
        emit stepped(*step, sliderPosition());
        stepping_ = false;
    }
    setSliderPosition(value());
}

void StepSpinner::stopRepeating()
{
    // The thumb goes back onto the value first: ending a drag would
    // otherwise take the thumb's position as a further move.
    setSliderPosition(value());
    setRepeatAction(SliderNoAction);
    // The box about to open takes the mouse release, so the bar is released
    // here; the real release, if it still comes, then finds nothing pressed.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

}  // namespace quarvex
