#pragma once
// Program control parameters: the solver's over-relaxation factor,
// displacement convergence level, iteration limit and initial step, and six
// solution options. Any number is accepted; OK and Finish only insist that
// each field reads as a number (the integers as whole numbers). The last
// button reads "Next Form" while an optional form (off-seam plane, fault
// plane, local mine stiffness) follows, "Finish" otherwise.

#include "gui/app/FormDialog.h"

#include <vector>

class QCheckBox;
class QLabel;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace quarvex {


class ProgramControlsForm : public FormDialog {
    Q_OBJECT
public:
    explicit ProgramControlsForm(Prompt& prompt, QWidget* parent = nullptr);

    double overRelaxationFactor = 1.65;
    double convergenceLevel = 0;
    int maxIterations = 20000;
    int initialStepNumber = 1;
    int freeSurfaceEffects = 0;
    int energyCalculations = 0;
    int multipleSeamSubsidence = 0;
    int safetyFactors = 1;
    int topographyFile = 0;
    int roofBeamBending = 0;

    // Read only: the unit of the convergence level and whether optional
    // forms follow.
    int unitSystem = 0;
    int offSeamEnabled = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Option {
        QCheckBox* box;
        int* value;
    };

    QWidget* makeControlOptions();
    QWidget* makeSolutionOptions();
    QLayout* makeButtons();
    void showValues();
    // OK's transfer: false when a field does not read as a number.
    bool transferFields();

    QLabel* convergenceLabel_;
    QLineEdit* relaxationField_ = nullptr;
    QLineEdit* convergenceField_ = nullptr;
    QLineEdit* iterationsField_ = nullptr;
    QLineEdit* initialStepField_ = nullptr;
    std::vector<Option> options_;
    QPushButton* nextFormButton_ = nullptr;
};

}  // namespace quarvex
