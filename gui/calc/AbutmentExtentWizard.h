#pragma once
// The lamination thickness wizard (abutment-extent method): estimates the
// lamination thickness of the overburden from the extent of the abutment
// load beside a panel and the width of the yield zone. The behaviour lives
// in AbutmentExtentForm; this dialog shows its fields and hands it the
// user's typing, leaving, ticking and Calculate presses.

#include "core/calc/AbutmentExtentForm.h"
#include "core/calc/AbutmentExtentLabels.h"
#include "gui/calc/LaminationWizardDialog.h"

#include <array>

class QCheckBox;

namespace quarvex {

class AbutmentExtentWizard : public LaminationWizardDialog<AbutmentExtentForm, AbutmentExtentLabels> {
    Q_OBJECT
public:
    explicit AbutmentExtentWizard(Prompt& prompt, QWidget* parent = nullptr);

protected:
    void mirrorControls() override;

private:
    QCheckBox* addCheckBox(AbutmentExtentBox box, const char* name, QGridLayout* grid, int row, int column);
    QWidget* buildResultRow();

    QCheckBox* box(AbutmentExtentBox id) const { return boxes_[static_cast<std::size_t>(id)]; }

    std::array<QCheckBox*, 3> boxes_{};
};

}  // namespace quarvex
