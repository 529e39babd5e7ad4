#pragma once
// Picks the seam and step into which Save As stores the grid shown.

#include "gui/grid/SeamStepDialog.h"

namespace quarvex {

class GridSaveAsDialog : public SeamStepDialog {
    Q_OBJECT
public:
    GridSaveAsDialog(Prompt& prompt, int seam, int step, int seamCount, int stepCount, QWidget* parent = nullptr)
        : SeamStepDialog(
              prompt,
              {"Select Seam Number and Step Number to Save", "Saving to Step Number:", "Saving to Seam Number:"}, seam,
              step, seamCount, stepCount, parent)
    {
    }
};

}  // namespace quarvex
