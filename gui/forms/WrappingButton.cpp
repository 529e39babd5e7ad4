/*
 * Sizes and paints a push button whose caption can take several lines. Measuring and painting
 * share the same text flags, so the caption is measured under the rules it is drawn with.
 */
#include "gui/forms/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace quarvex {
namespace {

constexpr int kButtonTextMargin = 8;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

// The caption wraps at its longest word, so every word keeps a line of its
// own width at most.
QRect WrappingButton::wrappedTextRect() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& word : text().split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // Centring sets the text midway down the 10000 pixel high area, so only the size of the result
    // is useful, not its position.
    return metrics.boundingRect(QRect(0, 0, widest, 10000), kTextFlags, text());
}

QSize WrappingButton::sizeHint() const
{
    const QSize textSize = wrappedTextRect().size();
    // Adds 32 pixels each way; painting takes off 16, the rest is slack.
    return textSize + QSize(4 * kButtonTextMargin, 4 * kButtonTextMargin);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With its text left in, the style would draw the caption too, beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textRect =
        rect().adjusted(kButtonTextMargin, kButtonTextMargin, -kButtonTextMargin, -kButtonTextMargin);
    painter.drawItemText(textRect, kTextFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace quarvex
