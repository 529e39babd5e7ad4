#pragma once
// The width at which a line edit shows a text whole: the text itself, the
// edit's inner margins and the style's frame. A field sized by the text's
// width alone cuts the last digits of its widest number.

#include <QString>

class QLineEdit;

namespace quarvex {

int FieldWidthFor(const QLineEdit* field, const QString& text);

}  // namespace quarvex
