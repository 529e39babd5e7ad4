#pragma once
// How a finding of the model check leads to the place where it is mended:
// the command that opens its form or the grid editor, and, once that window
// is built and holds the model's values, the field or cell to show.

#include "core/model/ModelFinding.h"

class QDialog;

namespace quarvex {

// The command number of the finding's form (0 for none).
int CommandOfFindingForm(FindingForm form);

// Shows the place in the window the command built, once the window is on
// the screen: the seam or pillar the field belongs to, then the field
// focused with its text selected; in the grid editor the step, the seam and
// the cell, selected.
void PlaceFinding(QDialog& window, const FindingPlace& place);

}  // namespace quarvex
