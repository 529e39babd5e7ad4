#include "gui/app/WelcomeView.h"

#include "gui/app/Document.h"

#include <QPainter>
#include <QPrinter>

namespace quarvex {
namespace {

// The picture is stretched as the part (-50, 0, 600, 350) of itself: a
// white margin of 50 of its pixels at either side and 50 below it.
constexpr double kSourceLeft = -50, kSourceWidth = 600, kSourceHeight = 350;

QRectF PictureTarget(const QRect& area, const QSize& picture)
{
    const double sx = area.width() / kSourceWidth;
    const double sy = area.height() / kSourceHeight;
    return QRectF(area.left() - kSourceLeft * sx, area.top(), picture.width() * sx, picture.height() * sy);
}

}  // namespace

WelcomeView::WelcomeView(const Document& document, QImage background, QWidget* parent)
    : QWidget(parent), document_(document), background_(std::move(background))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

QString WelcomeView::welcomeText() const { return QString::fromStdString(document_.model().welcomeText); }

void WelcomeView::paint(QPainter& painter, const QRect& area, const QImage& background, const QString& welcome)
{
    painter.fillRect(area, Qt::white);
    if (!background.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(PictureTarget(area, background.size()), background);
    }
    const int baseline = area.top() + static_cast<int>(area.height() * 5.5 / 6);
    const int width = painter.fontMetrics().horizontalAdvance(welcome);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(area.left() + area.width() / 2 - width / 2, baseline), welcome);
}

void WelcomeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), background_, welcomeText());
}

void WelcomeView::resizeEvent(QResizeEvent* event)
{
    // The whole picture is stretched anew, so the whole area is repainted.
    QWidget::resizeEvent(event);
    update();
}

void WelcomeView::print(QPrinter& printer) const
{
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // The page shows the view as the screen does, at the width of the page
    // and in the proportions of the stretched picture, not pulled to the
    // height of the paper.
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSize area = QSize(600, 350).scaled(page, Qt::KeepAspectRatio);
    paint(painter, QRect(QPoint((page.width() - area.width()) / 2, 0), area), background_, welcomeText());
}

}  // namespace quarvex
