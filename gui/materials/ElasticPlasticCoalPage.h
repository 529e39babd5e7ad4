#pragma once
// The elastic-plastic coal page of the material wizard: a linear-elastic
// core and elastic-plastic zone materials whose peak stress follows the
// pillar-strength stress gradient.

#include "core/materials/ElasticPlasticSet.h"
#include "gui/materials/CoalWizardPage.h"

#include <array>

namespace quarvex {

class ElasticPlasticCoalPage : public CoalWizardPage {
    Q_OBJECT
public:
    explicit ElasticPlasticCoalPage(MaterialWizard& sheet, QWidget* parent = nullptr);

    // Model values beside the shared ones.
    double coalWizardPlasticModulus = 0;
    std::array<EpSet, kMaxSets> epSet{};

    void openPage() override;
    void defineSet();

    QLineEdit* plasticModulusField() const { return plasticModulusField_; }

protected:
    QLineEdit* secondPropertyField() const override { return plasticModulusField_; }
    SetShown recordShown(int setNumber) const override;
    Plot currentPlot() const override;

private:
    ElasticPlasticInputs readInputs() const;

    QLabel* plasticModulusLabel_;
    QLineEdit* plasticModulusField_;
};

}  // namespace quarvex
