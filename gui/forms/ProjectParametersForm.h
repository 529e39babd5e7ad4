#pragma once
// The project-parameters form: project title, the numbers of seams,
// in-seam materials and mining steps, the unit system and the three option
// flags. It is the first form of the chain that enters a new model.

#include "gui/app/FormDialog.h"

#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace quarvex {

class StepSpinner;
enum class SpinStep;


class ProjectParametersForm : public FormDialog {
    Q_OBJECT
public:
    explicit ProjectParametersForm(Prompt& prompt, QWidget* parent = nullptr);

    // The form's values: set before it opens, read after it ends.
    std::string projectTitle;
    int seamCount = 1;
    int materialCount = 1;
    int stepCount = 1;
    int unitSystem = 0;
    int offSeamEnabled = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A count field with its spinner. The spinner tracks a position of its
    // own: it follows the count when the field is left with an accepted
    // value or the spinner is used, not while the user types.
    struct Count {
        int* value;
        int maximum;
        const char* notANumberMessage;
        const char* outOfRangeMessage;
        QLineEdit* field = nullptr;
        StepSpinner* spinner = nullptr;
        int tracked = 1;
    };

    QWidget* buildGeneralGroup();
    QWidget* buildUnitsGroup();
    void addCountRow(QGridLayout* grid, int row, const char* label, const char* name, Count& count);
    void showValues();

    void countTyped(Count& count);
    bool checkCount(Count& count);
    void countSpun(Count& count, SpinStep step, int thumbPosition);

    bool transferFields();

    std::array<Count, 3> counts_;
    QLineEdit* titleField_ = nullptr;
    QButtonGroup* units_ = nullptr;
    QCheckBox* offSeamBox_ = nullptr;
    QCheckBox* faultBox_ = nullptr;
    QCheckBox* lmsBox_ = nullptr;
};

}  // namespace quarvex
