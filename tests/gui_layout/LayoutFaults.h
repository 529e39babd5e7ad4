#pragma once
// What a user of a small or scaled screen would miss in a shown window: the
// window larger than the screen's free area or partly off it, a control
// lying outside the window or outside the box it sits in (a control inside a
// scroll area is reachable by scrolling and counts as inside), a control
// squeezed to nothing or below its layout's minimum (where captions start to
// overlap), and a caption or number wider than the widget that shows it (or,
// wrapped, taller). Each fault is one line naming the widget.

#include "gui/forms/WrappingButton.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <cmath>
#include <string>
#include <vector>

namespace quarvex::testing {

namespace layout_detail {

inline std::string Describe(const QWidget* widget)
{
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        text += " '" + widget->objectName().toStdString() + "'";
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        caption = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        caption = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        caption = group->title();
    else if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        caption = field->text();
    if (!caption.isEmpty())
        text += " \"" + caption.left(60).toStdString() + "\"";
    return text;
}

inline std::string SizeText(QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); }

// Caption as drawn: "&" marks a mnemonic and is not shown, "&&" is one "&".
inline QString Drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Widgets whose inner parts Qt itself places (a tab bar's scroll arrows,
// a spin box's editor, a tool bar's extension): only the outer widget is
// the user's control.
inline bool InsideCompositeControl(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QTabBar*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QComboBox*>(up) || qobject_cast<const QToolBar*>(up) ||
            qobject_cast<const QMenuBar*>(up) || qobject_cast<const QLineEdit*>(up))
            return true;
    return false;
}

inline bool IsScrollViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// Where the widget is cut off by a parent before the window or a scroll
// area's viewport: the first parent whose rectangle does not hold it.
inline const QWidget* ClippingParent(const QWidget* widget, const QWidget* window)
{
    QRect rect = widget->geometry();
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (IsScrollViewport(up))
            return nullptr;
        if (!up->rect().contains(rect))
            return up;
        if (up == window)
            return nullptr;
        rect.translate(up->pos());
    }
    return nullptr;
}

// The room a caption needs inside its widget, where it is shown on one line.
inline int TextRoomShortfall(const QWidget* widget)
{
    if (const auto* wrapping = qobject_cast<const WrappingButton*>(widget)) {
        const QSize needed = wrapping->sizeHint();
        return std::max(needed.width() - wrapping->width(), needed.height() - wrapping->height());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return 0;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) - label->height();
        const QSize needed = label->minimumSizeHint();
        return std::max(needed.width() - label->width(), needed.height() - label->height());
    }
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
        const auto* box = static_cast<const QAbstractButton*>(widget);
        const QSize needed = box->sizeHint();
        return std::max(needed.width() - box->width(), needed.height() - box->height());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return 0;
        // The text, icon and the style's margins; not the style's smallest
        // button width, which a narrower button may well undercut.
        const QStyle* style = button->style();
        int width = button->fontMetrics().horizontalAdvance(Drawn(button->text()));
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        width += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int height = button->fontMetrics().height();
        return std::max(width - button->width(), height - button->height());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return 0;
        return group->fontMetrics().horizontalAdvance(Drawn(group->title())) + 16 - group->width();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        if (field->text().isEmpty() || field->echoMode() != QLineEdit::Normal)
            return 0;
        const int frame =
            field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
        const QMargins margins = field->textMargins();
        const int room = field->width() - 2 * frame - 4 - margins.left() - margins.right();
        return field->fontMetrics().horizontalAdvance(field->text()) - room;
    }
    return 0;
}

inline bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

}  // namespace layout_detail

// Everything about the shown window that a user of its screen could not see
// or reach; empty when it fits.
inline std::vector<std::string> LayoutFaults(const QWidget& window)
{
    using namespace layout_detail;
    std::vector<std::string> faults;
    const std::string name = "\"" + window.windowTitle().toStdString() + "\": ";
    // At a fractional scale the free area is rounded to whole pixels,
    // possibly up by a fraction (1024 pixels at 150 % are given as 683): a
    // window as wide as that would stick out by a pixel on the screen.
    const qreal ratio = window.screen()->devicePixelRatio();
    const QRect area = window.screen()->availableGeometry();
    const QRect screen = ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -1, -1);
    const QRect frame = window.frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        faults.push_back(name + "the window is " + SizeText(frame.size()) + ", the screen " + SizeText(screen.size()));
    else if (!screen.contains(frame))
        faults.push_back(name + "the window lies partly off the screen");

    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->window() != &window ||
            InsideCompositeControl(widget, &window))
            continue;
        if (widget->width() <= 0 || widget->height() <= 0) {
            if (IsControl(widget))
                faults.push_back(name + Describe(widget) + " is squeezed to nothing");
            continue;
        }
        if (IsControl(widget))
            if (const QWidget* clip = ClippingParent(widget, &window))
                faults.push_back(name + Describe(widget) + " lies outside " + Describe(clip));
        if (widget->layout() && !IsScrollViewport(widget)) {
            const QSize least = widget->layout()->totalMinimumSize();
            if (widget->width() < least.width() || widget->height() < least.height())
                faults.push_back(name + Describe(widget) + " is " + SizeText(widget->size()) + ", its layout needs " +
                                 SizeText(least));
        }
        if (const int shortfall = TextRoomShortfall(widget); shortfall > 0)
            faults.push_back(name + "the text of " + Describe(widget) + " needs " + std::to_string(shortfall) +
                             " more pixels");
    }
    return faults;
}

// A form whose fields and buttons are not all in view across its width as
// it opens: its content scrolls sideways, which hides a column (a button,
// a result) behind the scroll bar. Scrolling down a long form is fine;
// scrolling across is not. Empty when no content area of the window needs
// a sideways scroll.
inline std::vector<std::string> SidewaysScrolls(const QWidget& window)
{
    std::vector<std::string> faults;
    for (const ContentScrollArea* area : window.findChildren<ContentScrollArea*>())
        if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
            faults.push_back("\"" + window.windowTitle().toStdString() + "\": the content needs " +
                             std::to_string(area->horizontalScrollBar()->maximum()) +
                             " more pixels across and scrolls sideways");
    return faults;
}

}  // namespace quarvex::testing
