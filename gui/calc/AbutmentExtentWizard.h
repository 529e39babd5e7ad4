#pragma once
// The lamination thickness wizard (abutment-extent method): estimates the
// lamination thickness of the overburden from the extent of the abutment
// load beside a panel and the width of the yield zone. The behaviour lives
// in LaminationThicknessForm; this dialog shows its fields and hands it the
// user's typing, leaving, ticking and Calculate presses.

#include "core/calc/AbutmentWizardValues.h"
#include "core/calc/LaminationThicknessForm.h"
#include "gui/app/FormDialog.h"

#include <array>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace quarvex {

class AbutmentExtentWizard : public FormDialog {
    Q_OBJECT
public:
    explicit AbutmentExtentWizard(Prompt& prompt, QWidget* parent = nullptr);

    // Set before the dialog opens; after OK, the values the user confirmed.
    AbutmentWizardValues values;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildGroup(const char* title, std::initializer_list<AbutmentField> ids);
    QCheckBox* addCheckBox(AbutmentCheck box, const char* name, QGridLayout* grid, int row, int column);
    QWidget* buildResultRow();
    QLayout* buildButtons();
    QLineEdit* addField(AbutmentField id, QGridLayout* grid, int row);

    void openLogic();
    void setUnitLabels();
    void mirror();
    void ok();

    QLineEdit* field(AbutmentField id) const { return fields_[static_cast<std::size_t>(id)]; }
    QCheckBox* box(AbutmentCheck id) const { return boxes_[static_cast<std::size_t>(id)]; }

    std::optional<LaminationThicknessForm> logic_;
    std::array<QLineEdit*, kAbutmentFieldCount> fields_{};
    std::array<QLabel*, kAbutmentFieldCount> labels_{};
    std::array<QCheckBox*, 3> boxes_{};
};

}  // namespace quarvex
