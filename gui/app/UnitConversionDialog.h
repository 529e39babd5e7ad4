#pragma once
// The File Units Conversion form: names the model's unit system and lets
// the user choose the system to convert to and whether the converted model
// goes to a new file or over the current one. The conversion itself is the
// document command's work.

#include "gui/app/FormDialog.h"

#include <array>

class QLabel;
class QRadioButton;

namespace quarvex {

class UnitConversionDialog : public FormDialog {
    Q_OBJECT
public:
    explicit UnitConversionDialog(Prompt& prompt, QWidget* parent = nullptr);

    // Sets the current (and, at first, the target) unit system, 0 to 3.
    void setCurrentUnitSystem(int unitSystem);

    int currentUnitSystem() const { return currentUnitSystem_; }
    int targetUnitSystem() const { return targetUnitSystem_; }
    // 1: Save As a new file, 0: overwrite the current one.
    int keepOldFile() const { return keepOldFile_; }

    QRadioButton* targetButton(int unitSystem) const { return targetButtons_.at(unitSystem); }
    QRadioButton* keepButton() const { return keepButton_; }
    QRadioButton* overwriteButton() const { return overwriteButton_; }
    QLabel* currentUnitsText() const { return currentUnitsText_; }

private:
    void ok();

    int currentUnitSystem_ = 0;
    int targetUnitSystem_ = 0;
    int keepOldFile_ = 1;
    std::array<QRadioButton*, 4> targetButtons_{};
    QRadioButton* keepButton_ = nullptr;
    QRadioButton* overwriteButton_ = nullptr;
    QLabel* currentUnitsText_ = nullptr;
};

}  // namespace quarvex
