#include "gui/forms/HatchedPanel.h"

#include <QPainter>

namespace quarvex {

HatchedPanel::HatchedPanel(const QString& text, const HatchedPanelLook& look, QSize size, QWidget* parent)
    : QWidget(parent), text_(text), look_(look)
{
    setFixedSize(size);
}

void HatchedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, look_.background);
    painter.fillRect(box, QBrush(look_.hatch, Qt::CrossPattern));
    painter.setPen(Qt::black);
    painter.drawRect(box);

    // The text sits on a small white plate so that it stays readable over
    // the hatch, whatever its colour.
    const QRect textBox = painter.fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextSingleLine, text_);
    painter.fillRect(textBox.adjusted(-3, 0, 3, 0), Qt::white);
    painter.setPen(look_.text);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace quarvex
