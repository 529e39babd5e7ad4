#pragma once
// Picks the seam and step whose grid Load From copies into the seam shown.

#include "gui/grid/SeamStepDialog.h"

namespace quarvex {

class GridLoadFromDialog : public SeamStepDialog {
    Q_OBJECT
public:
    GridLoadFromDialog(Prompt& prompt, int seam, int step, int seamCount, int stepCount, QWidget* parent = nullptr)
        : SeamStepDialog(
              prompt, {"Select Seam Number and Step Number", "Loading From Step Number:", "Loading From Seam Number:"},
              seam, step, seamCount, stepCount, parent)
    {
    }
};

}  // namespace quarvex
