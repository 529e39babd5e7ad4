#pragma once
// A field with its spinner beside it, as the wizard pages show the current
// seam, the current set and the current gob number.

#include <functional>

class QLineEdit;
class QWidget;

namespace quarvex {

class StepSpinner;

QWidget* FieldWithBar(QWidget* parent, QLineEdit* field, StepSpinner* bar);

// The pages' spinner moves as a plain scroll bar does: an arrow one, a
// trough a page of ten, a drag to the thumb, clamped to its range. Each
// move to another number is shown and handed to moved.
StepSpinner* NewPageSpinner(QWidget* parent);
void FollowSpinner(StepSpinner* bar, std::function<void(int)> moved);

}  // namespace quarvex
