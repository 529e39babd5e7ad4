#pragma once
// The two small dialogs of the grid transfers, which pick a seam number and
// a step number: Load From takes the seam to copy from, Save As the seam to
// store into. They differ only in their texts.

#include "gui/app/FormDialog.h"

class QLineEdit;

namespace quarvex {

class StepSpinner;

struct SeamStepDialogTexts {
    const char* caption;
    const char* stepLabel;
    const char* seamLabel;
};

class SeamStepDialog : public FormDialog {
    Q_OBJECT
public:
    // Starts at the given seam and step, within 1..seamCount and 1..stepCount.
    SeamStepDialog(Prompt& prompt, const SeamStepDialogTexts& texts, int seam, int step, int seamCount, int stepCount,
                   QWidget* parent = nullptr);

    // The numbers confirmed by OK.
    int seam() const { return seam_; }
    int step() const { return step_; }

private:
    void build(const SeamStepDialogTexts& texts);
    void stepEdited(const QString& text);
    void seamEdited(const QString& text);
    void confirm();

    int seam_;
    int step_;
    const int seamCount_;
    const int stepCount_;
    QLineEdit* stepField_ = nullptr;
    QLineEdit* seamField_ = nullptr;
    StepSpinner* stepSpinner_ = nullptr;
    StepSpinner* seamSpinner_ = nullptr;
};

}  // namespace quarvex
