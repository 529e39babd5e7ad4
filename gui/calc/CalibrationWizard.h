#pragma once
// The calibration wizard: estimates the lamination thickness of the
// overburden and the final modulus of a strain-hardening gob from surface
// subsidence experience, by one of three calibration methods. The behaviour
// lives in CalibrationForm; this dialog shows its fields and groups and
// hands it the user's method choice, typing, leaving and Calculate presses.

#include "core/calc/CalibrationForm.h"
#include "core/calc/CalibrationLabels.h"
#include "gui/calc/LaminationWizardDialog.h"

class QButtonGroup;
class QPushButton;

namespace quarvex {

class CalibrationWizard : public LaminationWizardDialog<CalibrationForm, CalibrationLabels> {
    Q_OBJECT
public:
    explicit CalibrationWizard(Prompt& prompt, QWidget* parent = nullptr);

protected:
    void mirrorControls() override;

private:
    QGroupBox* buildMethodGroup();
    QPushButton* addCalculateButton(QGroupBox* group, int row, const char* name);

    QButtonGroup* methods_ = nullptr;
    QGroupBox* offsetGroup_ = nullptr;
    QGroupBox* measuredGroup_ = nullptr;
};

}  // namespace quarvex
