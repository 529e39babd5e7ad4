#pragma once
// The project-parameters form: project title, the numbers of seams,
// in-seam materials and mining steps, the unit system and the three option
// flags. It is the first form of the chain that enters a new model.

#include "core/model/ProjectParametersChecks.h"
#include "gui/app/FormDialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace quarvex {

class StepSpinner;
enum class SpinStep;

class ProjectParametersForm : public FormDialog {
    Q_OBJECT
public:
    explicit ProjectParametersForm(Prompt& prompt, QWidget* parent = nullptr);

    // Set before the form opens; read after it ends.
    void setValues(const ProjectParametersValues& values) { values_ = values; }
    const ProjectParametersValues& values() const { return values_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A count field with its spinner. The spinner tracks a position of its
    // own: it follows the count when the field is left with an accepted
    // value or the spinner is used, not while the user types.
    struct Count {
        ProjectParametersField id;
        QLineEdit* field = nullptr;
        StepSpinner* spinner = nullptr;
        int tracked = 1;
    };

    QWidget* buildGeneralGroup();
    QWidget* buildUnitsGroup();
    void addCountRow(QGridLayout* grid, int row, const char* label, const char* name, Count& count);
    void showValues();

    int& valueOf(const Count& count) { return values_.*CountMember(count.id); }
    QLineEdit* fieldOf(ProjectParametersField id) const;
    void countTyped(Count& count);
    bool checkCount(Count& count);
    void countSpun(Count& count, SpinStep step, int thumbPosition);

    bool transferFields();

    ProjectParametersValues values_;
    std::array<Count, 3> counts_;
    QLineEdit* titleField_ = nullptr;
    QButtonGroup* units_ = nullptr;
    QCheckBox* offSeamBox_ = nullptr;
    QCheckBox* faultBox_ = nullptr;
    QCheckBox* lmsBox_ = nullptr;
};

}  // namespace quarvex
