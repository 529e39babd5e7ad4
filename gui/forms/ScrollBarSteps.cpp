#include "gui/forms/ScrollBarSteps.h"

#include <algorithm>
#include <optional>

namespace quarvex {
namespace {

std::optional<ScrollMove> MoveOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: return ScrollMove::StepDown;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd: return ScrollMove::StepUp;
    case QAbstractSlider::SliderMove: return ScrollMove::Drag;
    default: return std::nullopt;
    }
}

}  // namespace

QScrollBar* MakeSpinnerBar(QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setMinimumWidth(40);
    return bar;
}

void OnScroll(QScrollBar* bar, ScrollHandler handler)
{
    // actionTriggered comes with the proposed slider position already set
    // and the value not yet changed, so the form can put the position where
    // its own rules say; the bar then takes that as its value.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, handler = std::move(handler)](int action) {
        const auto move = MoveOf(action);
        bar->setSliderPosition(move ? handler(*move, bar->sliderPosition()) : bar->value());
    });
}

void SetScrollRange(QScrollBar* bar, int minimum, int maximum, bool disableWhenFixed)
{
    maximum = std::max(minimum, maximum);
    bar->setRange(minimum, maximum);
    if (disableWhenFixed)
        bar->setEnabled(maximum > minimum);
}

}  // namespace quarvex
