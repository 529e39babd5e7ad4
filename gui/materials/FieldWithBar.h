#pragma once
// A field with its spinner bar beside it, as the wizard pages show the
// current seam and the current gob number.

class QLineEdit;
class QScrollBar;
class QWidget;

namespace quarvex {

QWidget* FieldWithBar(QWidget* parent, QLineEdit* field, QScrollBar* bar);

}  // namespace quarvex
