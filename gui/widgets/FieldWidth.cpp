#include "gui/widgets/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>

namespace quarvex {
namespace {

// The edit keeps this much blank on each side of its text, inside the frame.
constexpr int kInnerMargin = 2;

}  // namespace

int FieldWidthFor(const QLineEdit* field, const QString& text)
{
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const QMargins margins = field->textMargins();
    // One pixel more for the cursor standing after the last digit.
    return field->fontMetrics().horizontalAdvance(text) + 2 * (frame + kInnerMargin) + margins.left() +
           margins.right() + 1;
}

}  // namespace quarvex
