#include "gui/forms/ScrollSpinner.h"

#include <optional>

namespace quarvex {
namespace {

std::optional<SpinMove> MoveOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: return SpinMove::Back;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd: return SpinMove::Forward;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum: return SpinMove::Drag;
    default: return std::nullopt;  // the end of a drag changes nothing
    }
}

}  // namespace

ScrollSpinner::ScrollSpinner(int minimum, int maximum, int step, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(step);
    setPageStep(step);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollSpinner::onAction);
}

void ScrollSpinner::onAction(int action)
{
    // Qt has moved the slider position by its own rule but not yet the
    // value; the handlers of spun() set the value they want, and the slider
    // position is put back onto it so that Qt keeps the form's choice.
    if (const auto move = MoveOf(action))
        emit spun(*move, sliderPosition());
    setSliderPosition(value());
}

}  // namespace quarvex
