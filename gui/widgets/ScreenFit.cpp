#include "gui/widgets/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

// The screen's free area in the window's pixels. At a fractional scale
// (125 %, 150 %) that area is rounded to whole pixels, possibly up: 1024
// pixels at 150 % are 682.7, given as 683, and a window 683 wide would be
// 1025 pixels on the screen. One pixel less keeps it inside.
QRect UsableArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -1, -1);
}

// The frame the window manager adds. Until a window manager has framed the
// window it is unknown; then a title bar's height is set aside.
QMargins FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    if (!margins.isNull())
        return margins;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {0, title, 0, 0};
}

QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Sizes the window within the screen; with place, also pulls it wholly onto
// the screen (a window placed so that it sticks out past an edge is pulled
// back; its position is that of its frame).
void SizeWithin(QWidget& window, const QScreen& screen, QSize size, bool place)
{
    const QMargins frame = FrameMargins(window);
    const QRect screenArea = UsableArea(screen);
    const QRect area = screenArea.marginsRemoved(frame);
    window.resize(size.boundedTo(area.size()).expandedTo(window.minimumSize()));
    if (!place)
        return;
    QRect placed(window.pos(), window.size().grownBy(frame));
    if (placed.right() > screenArea.right())
        placed.moveRight(screenArea.right());
    if (placed.bottom() > screenArea.bottom())
        placed.moveBottom(screenArea.bottom());
    placed.moveTopLeft({std::max(placed.left(), screenArea.left()), std::max(placed.top(), screenArea.top())});
    if (placed.topLeft() != window.pos())
        window.move(placed.topLeft());
}

// Captions changed or widgets shown a moment ago have only asked for a new
// layout, and the window's size hint is the old one until the layouts run:
// they run now, innermost first, so that each passes its new size outwards.
void SettleLayouts(QWidget& window)
{
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        if (QLayout* layout = (*widget)->layout())
            layout->activate();
    if (QLayout* layout = window.layout())
        layout->activate();
}

// Watches the window's first show; it is its child, so it goes with it.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is put on the screen (and
        // before a dialog centres itself over its parent), so the size set
        // here is the one it appears with. A form fills in its captions on
        // this event, which may widen it: it is sized once before, so that a
        // dialog centres itself at about its size, and once after.
        if (watched != window_ || event->type() != QEvent::Show || event->spontaneous())
            return false;
        window_->removeEventFilter(this);
        if (window_->testAttribute(Qt::WA_Resized))
            given_ = window_->size();
        fit(false);
        static_cast<QObject*>(window_)->event(event);
        fit(true);
        // What the form shows on opening may still be settling through
        // posted layout requests; once they have run, it is sized again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                fit(true);
                deleteLater();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    // Sizes the window; with place, also pulls it wholly onto the screen.
    // Each pass sizes it anew from the size the program gave it and its
    // preferred size, not from the size an earlier pass gave it: a layout
    // measured while the window was still at a passing size (columns
    // stacked at a width it never keeps) may ask for less once settled.
    void fit(bool place)
    {
        const QScreen* screen = ScreenOf(*window_);
        if (!screen || window_->isMaximized() || window_->isFullScreen())
            return;
        SettleLayouts(*window_);
        // A window without a preferred size keeps the one it has.
        const QSize hint = window_->sizeHint();
        SizeWithin(*window_, *screen, hint.isValid() ? given_.expandedTo(hint) : window_->size(), place);
    }

    QWidget* window_;
    QSize given_{0, 0};  // the size the program gave the window before it was shown
};

}  // namespace

void FitToScreen(QWidget* window) { new ScreenFit(window); }

void ResizeWithinScreen(QWidget* window, QSize size)
{
    const QScreen* screen = ScreenOf(*window);
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    SizeWithin(*window, *screen, size, true);
}

void SettleWindowLayouts(QWidget* window)
{
    // A widget just shown or hidden asks for room through a chain of posted
    // layout requests (its page, a tab widget, a scroll area, the window),
    // one hop each; they run now.
    for (int hop = 0; hop < 6; ++hop)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    SettleLayouts(*window);
}

void GrowWithinScreen(QWidget* window)
{
    SettleWindowLayouts(window);
    ResizeWithinScreen(window, window->size().expandedTo(window->sizeHint()));
}

}  // namespace quarvex
