#include "gui/widgets/ScreenFit.h"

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
    // The frame the window manager adds. Until a window manager has framed
    // the window it is unknown; then a title bar's height is set aside.
    QMargins frameMargins() const
    {
        const QWindow* handle = window_->windowHandle();
        const QMargins margins = handle ? handle->frameMargins() : QMargins();
        if (!margins.isNull())
            return margins;
        const int title = window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
        return {0, title, 0, 0};
    }

    // Captions changed a moment ago have only asked for a new layout, and
    // the window's size hint is the old one until the layouts run: they run
    // now, innermost first, so that each passes its new size outwards.
    void settleLayouts()
    {
        const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
            if (QLayout* layout = (*widget)->layout())
                layout->activate();
        if (QLayout* layout = window_->layout())
            layout->activate();
    }

    // Sizes the window; with place, also pulls it wholly onto the screen.
    void fit(bool place)
    {
        QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen || window_->isMaximized() || window_->isFullScreen())
            return;
        settleLayouts();
        const QMargins frame = frameMargins();
        const QRect screenArea = UsableArea(*screen);
        const QRect area = screenArea.marginsRemoved(frame);
        const QSize size = window_->size().expandedTo(window_->sizeHint()).boundedTo(area.size());
        window_->resize(size.expandedTo(window_->minimumSize()));
        if (!place)
            return;
        // A window placed so that it sticks out past an edge is pulled back
        // onto the screen (its position is that of its frame).
        QRect placed(window_->pos(), window_->size().grownBy(frame));
        if (placed.right() > screenArea.right())
            placed.moveRight(screenArea.right());
        if (placed.bottom() > screenArea.bottom())
            placed.moveBottom(screenArea.bottom());
        placed.moveTopLeft({std::max(placed.left(), screenArea.left()), std::max(placed.top(), screenArea.top())});
        if (placed.topLeft() != window_->pos())
            window_->move(placed.topLeft());
    }

    QWidget* window_;
};

}  // namespace

void FitToScreen(QWidget* window) { new ScreenFit(window); }

}  // namespace quarvex
