#pragma once
// The strain-softening coal page of the material wizard: a linear-elastic
// core and strain-softening zone materials with a peak stress from the
// pillar-strength stress gradient and a residual stress from the residual
// power law. Three alternatives decide where the coal strength and the
// power-law parameters come from.

#include "core/materials/StrainSofteningSet.h"
#include "core/model/OneBased.h"
#include "gui/materials/CoalWizardPage.h"

#include <array>

class QRadioButton;

namespace quarvex {

class StrainSofteningCoalPage : public CoalWizardPage {
    Q_OBJECT
public:
    explicit StrainSofteningCoalPage(MaterialWizard& sheet, QWidget* parent = nullptr);

    // Model values beside the shared ones: F, W, L, A, B, D.
    std::array<double, 6> softeningWizardDefaults{4.0, 0, 0, 1.457, 1.2799, 0};
    std::array<SsSet, kMaxSets> ssSet{};

    void openPage() override;
    void defineSet();
    // Clicking an alternative: 1 "Default Value", 2 "Calculated Value",
    // 3 "Specified Value".
    void chooseAlternative(int mode);
    SofteningMode mode() const { return mode_; }

    QLineEdit* pillarWidthField() const { return pillarWidthField_; }
    QLineEdit* pillarLengthField() const { return pillarLengthField_; }
    QLineEdit* residualStrainFactorField() const { return residualStrainFactorField_; }
    QLineEdit* paramAField() const { return paramAField_; }
    QLineEdit* paramBField() const { return paramBField_; }
    QLineEdit* strengthDropField() const { return strengthDropField_; }
    QRadioButton* alternativeButton(int mode) const { return OneBased(alternatives_, mode); }

protected:
    QLineEdit* secondPropertyField() const override { return residualStrainFactorField_; }
    QLineEdit* fieldOf(CoalPageField field) const override;
    SetShown recordShown(int setNumber) const override;
    Plot currentPlot() const override;

private:
    void buildOwnFields();
    void enableFor(SofteningMode mode);
    StrainSofteningInputs readInputs() const;
    void showCalibration(const StrainSofteningInputs& before, const StrainSofteningInputs& after);

    QLabel* pillarWidthLabel_;
    QLabel* pillarLengthLabel_;
    QLineEdit* pillarWidthField_;
    QLineEdit* pillarLengthField_;
    QLineEdit* residualStrainFactorField_;
    QLineEdit* paramAField_;
    QLineEdit* paramBField_;
    QLineEdit* strengthDropField_;
    std::array<QRadioButton*, 3> alternatives_{};
    SofteningMode mode_ = SofteningMode::DefaultValue;
};

}  // namespace quarvex
