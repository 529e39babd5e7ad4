#include "gui/widgets/ContentScrollArea.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace quarvex {
namespace {

// The most of the screen's free area the content may claim as its minimum
// before it scrolls: the rest is for the closing buttons, the window's
// margins and its title bar.
constexpr double kScreenShareWidth = 0.6;
constexpr double kScreenShareHeight = 0.55;

}  // namespace

ContentScrollArea::ContentScrollArea(QLayout* content, QWidget* parent) : ContentScrollArea(new QWidget(parent), parent)
{
    content->setContentsMargins(0, 0, 0, 0);
    widget()->setLayout(content);
}

ContentScrollArea::ContentScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Only the fields take the focus; Tab never stops at the area itself.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // The window's background shows through, as it did without the area.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusInView(now); });
}

QSize ContentScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
    if (scrollsAcross())
        hint.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return hint;
}

bool ContentScrollArea::scrollsAcross() const
{
    // Before it is shown the area has no width of its own yet.
    return isVisible() && widget()->minimumSizeHint().width() > viewport()->width();
}

void ContentScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Where the area's height follows its hint (a band above a grid), the
    // scroll bar's coming or going changes it.
    if (scrollsAcross() != scrolledAcross_) {
        scrolledAcross_ = !scrolledAcross_;
        updateGeometry();
    }
}

QSize ContentScrollArea::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const QSize whole = widget()->minimumSizeHint() + QSize(frame, frame);
    const QScreen* shown = screen();
    if (!shown)
        return whole;
    const QSize room = shown->availableGeometry().size();
    QSize least = whole.boundedTo(QSize(static_cast<int>(room.width() * kScreenShareWidth),
                                        static_cast<int>(room.height() * kScreenShareHeight)));
    // Where one direction scrolls, its bar takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (least.width() < whole.width())
        least.rheight() = std::min(least.height() + bar, whole.height() + bar);
    if (least.height() < whole.height())
        least.rwidth() = std::min(least.width() + bar, whole.width() + bar);
    return least;
}

bool ContentScrollArea::viewportEvent(QEvent* event)
{
    // A content without a layout of its own (a tab widget) asks for room
    // through the viewport when a page's captions change. The area passes
    // it on: the content is resized to its new minimum, and the window's
    // layout learns the area's new size hints.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    return QScrollArea::viewportEvent(event);
}

void ContentScrollArea::keepFocusInView(QWidget* focused)
{
    // A field given the focus by a click, a refused value or a mnemonic
    // comes into view as it does when tabbed to.
    if (focused && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused);
}

QBoxLayout* LayOutContentAndButtons(QWidget* window, QLayout* content, QLayout* buttons, ButtonRowDirection direction)
{
    return LayOutContentAndButtons(window, new ContentScrollArea(content, window), buttons, direction);
}

QBoxLayout* LayOutContentAndButtons(QWidget* window, ContentScrollArea* area, QLayout* buttons,
                                    ButtonRowDirection direction)
{
    QBoxLayout* layout = direction == ButtonRowDirection::Row ? static_cast<QBoxLayout*>(new QVBoxLayout(window))
                                                              : new QHBoxLayout(window);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    return layout;
}

}  // namespace quarvex
