#pragma once
// The calibration wizard: estimates the lamination thickness of the
// overburden and the final modulus of a strain-hardening gob from surface
// subsidence experience, by one of three calibration methods. The behaviour
// lives in CalibrationForm; this dialog shows its fields and groups and
// hands it the user's method choice, typing, leaving and Calculate presses.

#include "core/calc/CalibrationForm.h"
#include "core/calc/CalibrationWizardValues.h"
#include "gui/app/FormDialog.h"

#include <array>
#include <initializer_list>
#include <optional>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvex {

class CalibrationWizard : public FormDialog {
    Q_OBJECT
public:
    explicit CalibrationWizard(Prompt& prompt, QWidget* parent = nullptr);

    // Set before the dialog opens; after OK, the values the user confirmed.
    CalibrationWizardValues values;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildMethodGroup();
    QGroupBox* buildGroup(const char* title, std::initializer_list<CalibrationField> ids);
    QPushButton* addCalculateButton(QGroupBox* group, int row, const char* name);
    QLayout* buildButtons();
    void addField(CalibrationField id, QGridLayout* grid, int row);

    void openLogic();
    void setUnitLabels();
    void mirror();
    void ok();

    QLineEdit* field(CalibrationField id) const { return fields_[static_cast<std::size_t>(id)]; }

    std::optional<CalibrationForm> logic_;
    std::array<QLineEdit*, kCalibrationFieldCount> fields_{};
    std::array<QLabel*, kCalibrationFieldCount> labels_{};
    QButtonGroup* methods_ = nullptr;
    QGroupBox* offsetGroup_ = nullptr;
    QGroupBox* measuredGroup_ = nullptr;
};

}  // namespace quarvex
