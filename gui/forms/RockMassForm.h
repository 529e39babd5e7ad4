#pragma once
// The rock-mass form: Poisson's ratio, elastic modulus, lamination
// thickness and vertical stress gradient of the laminated overburden, and
// the choice (stress or displacement) of the lamination-thickness wizard
// that its wizard button opens.

#include "gui/app/FormDialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace quarvex {


class RockMassForm : public FormDialog {
    Q_OBJECT
public:
    explicit RockMassForm(Prompt& prompt, QWidget* parent = nullptr);

    // The form's values: set before it opens, read after it ends.
    int unitSystem = 0;
    int laminationWizardKind = 0;  // 0 stress, 1 displacement
    double rockPoissonsRatio = 0.25;
    double rockModulus = 0;
    double laminationThickness = 0;
    double verticalStressGradient = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildValuesGroup();
    QWidget* buildWizardColumn();
    void showValues();

    bool checkPoissonsRatio();
    bool checkModulus();
    bool readAndCheckValues();
    void openWizard();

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
