#pragma once
// Presses an arrow of a scroll bar with the mouse, keeps it down for longer
// than the bar's auto-repeat delay and lets go: what a user does who rests
// a moment on a spinner's arrow. A step that raises a box must show it once
// and move once, however long the button stays down.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace quarvex {

// Longer than the 500 ms after which a held arrow starts repeating, and
// long enough for several of its 50 ms repeats.
inline constexpr int kArrowHoldMs = 900;

inline QPoint ArrowCentre(QScrollBar* bar, bool forward)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const auto arrow = forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}

inline void HoldArrow(QScrollBar* bar, bool forward, int holdMs = kArrowHoldMs)
{
    const QPoint arrow = ArrowCentre(bar, forward);
    QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
    QTest::qWait(holdMs);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
}

}  // namespace quarvex
