#include "gui/grid/SpinnerBar.h"

#include <QSignalBlocker>

#include <algorithm>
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
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum: return SpinStep::Drag;
    default: return std::nullopt;  // the end of a drag changes nothing
    }
}

}  // namespace

SpinnerBar::SpinnerBar(int minimum, int maximum, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, &SpinnerBar::onAction);
}

void SpinnerBar::showPosition(int position)
{
    const QSignalBlocker quiet(this);
    setValue(position);
    setSliderPosition(value());
}

int SpinnerBar::steppedValue(SpinStep step, int thumbPosition, int arrowStep, int pageStep) const
{
    int next = value();
    switch (step) {
    case SpinStep::ArrowBack: next -= arrowStep; break;
    case SpinStep::ArrowForward: next += arrowStep; break;
    case SpinStep::PageBack: next -= pageStep; break;
    case SpinStep::PageForward: next += pageStep; break;
    case SpinStep::Drag: next = thumbPosition; break;
    }
    return std::clamp(next, minimum(), maximum());
}

void SpinnerBar::onAction(int action)
{
    // Qt has moved the slider by its own rule but not yet the value. The
    // owner settles the value in its handler; the slider is then put back
    // onto that value, which Qt keeps when it finishes the action.
    if (const auto step = StepOf(action))
        emit spun(*step, sliderPosition());
    setSliderPosition(value());
}

}  // namespace quarvex
