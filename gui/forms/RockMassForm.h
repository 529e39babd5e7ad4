#pragma once
// The rock-mass form: Poisson's ratio, elastic modulus, lamination
// thickness and vertical stress gradient of the laminated overburden, and
// the choice (stress or displacement) of the lamination-thickness wizard
// that its wizard button opens.

#include "core/model/RockMassChecks.h"
#include "gui/app/FormDialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace quarvex {

class RockMassForm : public FormDialog {
    Q_OBJECT
public:
    explicit RockMassForm(Prompt& prompt, QWidget* parent = nullptr);

    // Set before the form opens; read after it ends.
    void setValues(const RockMassValues& values) { values_ = values; }
    const RockMassValues& values() const { return values_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildValuesGroup();
    QWidget* buildWizardColumn();
    void showValues();

    QLineEdit* fieldOf(RockMassField id) const;
    bool readAndCheckValues();
    void openWizard();

    RockMassValues values_;

    QLineEdit* poissonField_ = nullptr;
    QLineEdit* modulusField_ = nullptr;
    QLineEdit* thicknessField_ = nullptr;
    QLineEdit* gradientField_ = nullptr;
    QLabel* modulusLabel_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QLabel* gradientLabel_ = nullptr;
    QButtonGroup* wizardKind_ = nullptr;
};

}  // namespace quarvex
