#pragma once
// Program control parameters: the solver's over-relaxation factor,
// displacement convergence level, iteration limit and initial step, and six
// solution options. Any number is accepted; OK and Finish only insist that
// each field reads as a number (the integers as whole numbers). The last
// button reads "Next Form" while an optional form (off-seam plane, fault
// plane, local mine stiffness) follows, "Finish" otherwise.

#include "core/model/ProgramControlsValues.h"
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

    // The values shown from now on; before the form opens.
    void setValues(const ProgramControlsValues& values) { values_ = values; }
    // The values as edited; after the form has ended.
    const ProgramControlsValues& values() const { return values_; }

protected:
    // The values are shown when the form opens.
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
    ProgramControlsValues values_;
    std::vector<Option> options_;
    QPushButton* nextFormButton_ = nullptr;
};

}  // namespace quarvex
