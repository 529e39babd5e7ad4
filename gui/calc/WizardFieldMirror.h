#pragma once
// The wizards keep their fields in toolkit-free form logic; a dialog shows
// that logic's view of each field on its line edits after every event.

#include "core/calc/WizardField.h"

class QLineEdit;

namespace quarvex {

// Shows the field's text, enabled state and read-only state on the edit.
// The text is only replaced when it differs, so the caret of a field the
// user is typing in stays where it is. Setting the text this way does not
// count as the user's typing (textEdited is not emitted).
void MirrorField(QLineEdit* edit, const WizardField& field);

}  // namespace quarvex
