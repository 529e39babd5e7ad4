#pragma once
// The in-seam material editor: shows one material of a working copy of the
// material table at a time, chosen with a scroll bar or by its number, lets
// the user pick its type and edit its parameters, and checks a material with
// the rules of its type whenever the user leaves it or confirms the form.
// The working copy goes back to the model only on OK (the document
// command's binding does that).

#include "core/materials/MaterialEditorValues.h"
#include "gui/app/FormDialog.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvex {

class StepSpinner;
enum class SpinStep;

class MaterialEditorDialog : public FormDialog {
    Q_OBJECT
public:
    explicit MaterialEditorDialog(Prompt& prompt, QWidget* parent = nullptr);

    // Takes the table to edit and the unit system of its labels and limits,
    // and shows material 1.
    void setValues(const MaterialEditorValues& values);
    // The edited table; after the form has ended.
    const MaterialEditorValues& values() const { return values_; }
    int currentMaterial() const { return current_; }
    // 1..6; empty while an undefined material is shown untouched.
    std::optional<int> currentType() const { return currentType_; }
    int colourIndex() const { return colourIndex_; }

    QLineEdit* numberBox() const { return numberBox_; }
    QLabel* countLabel() const { return countLabel_; }
    StepSpinner* scrollBar() const { return scrollBar_; }
    QLineEdit* codeBox() const { return codeBox_; }
    QLabel* swatch() const { return swatch_; }
    QRadioButton* typeRadio(int type) const { return typeRadios_.at(static_cast<std::size_t>(type - 1)); }
    QLineEdit* field(int slot) const { return fields_.at(static_cast<std::size_t>(slot)); }
    QLabel* fieldLabel(int slot) const { return fieldLabels_.at(static_cast<std::size_t>(slot)); }
    QLineEdit* initialModulusBox() const { return initialModulusBox_; }
    QLabel* initialModulusLabel() const { return initialModulusLabel_; }
    QPushButton* summaryButton() const { return summaryButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* helpButton() const { return helpButton_; }

    // The finding's material; then the parameter's field for a value out
    // of range, the type for an undefined material (what it lacks).
    void showFinding(const FindingPlace& place) override;

private:
    // Layout (MaterialEditorDialogLayout.cpp).
    void buildControls();
    QWidget* buildNumberRow();
    QWidget* buildTypeGroup();
    QWidget* buildPropertiesGroup();
    QLayout* buildButtonRow();
    void connectControls();

    void showMaterial(int number);
    void selectType(int type);
    void colourTypeCaptions();
    void showInitialModulus(double value);
    void refreshInitialModulus();
    void paintSwatch();

    std::array<std::string, 5> fieldTexts() const;
    bool checkCurrent();
    void storeCurrent();
    bool moveTo(int number);

    void onSpun(SpinStep step, int thumbPosition);
    void onNumberTextChanged(const QString& text);
    bool onNumberBoxLeft();
    void onFieldEdited();
    void onFirstFieldsLeft();
    void openSummary();
    void ok();

    MaterialEditorValues values_;
    int current_ = 1;
    std::optional<int> currentType_;
    double initialModulusShown_ = 0;
    int colourIndex_ = 0;

    QLineEdit* numberBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    StepSpinner* scrollBar_ = nullptr;
    QLineEdit* codeBox_ = nullptr;
    QLabel* swatch_ = nullptr;
    std::array<QRadioButton*, 6> typeRadios_{};
    std::array<QLineEdit*, 5> fields_{};
    std::array<QLabel*, 5> fieldLabels_{};
    QLineEdit* initialModulusBox_ = nullptr;
    QLabel* initialModulusLabel_ = nullptr;
    QPushButton* summaryButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace quarvex
