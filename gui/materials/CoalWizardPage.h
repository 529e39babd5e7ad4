#pragma once
// What the two coal pages of the material wizard share: the seam and its
// thickness, the coal modulus and strength, the number of sets, the current
// set with its Base Code, the zones per set and the counts, with their
// scroll bars, range checks and the way a chosen set is shown. Each page
// adds its own fields and its "Define Set".

#include "core/calc/CoalSetPlot.h"
#include "core/materials/CoalPageFields.h"
#include "core/materials/CoalPageChecks.h"
#include "core/materials/WizardSheet.h"

#include <QWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvex {

class CollapsiblePlot;
class MaterialWizard;
class StepSpinner;

class CoalWizardPage : public QWidget {
    Q_OBJECT
public:
    CoalWizardPage(MaterialWizard& sheet, QWidget* parent = nullptr);

    // Model values the page works with (copied in by the document command).
    CoalPage page;
    int32_t seamCount = 1;
    SeamArray seamThickness{};
    int32_t wizardZonesPerSet = 4;

    // Runs once before the page is first shown: labels, start values, the
    // first set's record.
    virtual void openPage() = 0;
    // The page becomes the current tab: it takes the sheet's state.
    void activate();

    QLineEdit* seamField() const { return seamField_; }
    StepSpinner* seamBar() const { return seamBar_; }
    QLineEdit* thicknessField() const { return thicknessField_; }
    QLineEdit* elementWidthField() const { return elementWidthField_; }
    QLineEdit* coalModulusField() const { return coalModulusField_; }
    QLineEdit* coalStrengthField() const { return coalStrengthField_; }
    QLineEdit* setsField() const { return setsField_; }
    QLineEdit* setField() const { return setField_; }
    StepSpinner* setBar() const { return setBar_; }
    QLineEdit* zonesField() const { return zonesField_; }
    QLineEdit* baseCodeField() const { return baseCodeField_; }
    QLineEdit* requiredField() const { return requiredField_; }
    QLineEdit* definedField() const { return definedField_; }
    QPushButton* defineSetButton() const { return defineSetButton_; }
    CollapsiblePlot* plot() const { return plot_; }

    int currentSeam() const { return currentSeam_; }
    int numberOfSets() const { return numberOfSets_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    MaterialWizard& sheet() const { return sheet_; }
    Prompt& prompt() const;

    // The second coal property (plastic modulus or residual strain factor)
    // of the page's boxes and of a set's record.
    virtual QLineEdit* secondPropertyField() const = 0;
    virtual SetShown recordShown(int setNumber) const = 0;
    // The box of a field a refusal names; null for one the page lacks. The
    // pages with boxes of their own add them.
    virtual QLineEdit* fieldOf(CoalPageField field) const;
    // The page's set as a plot, from what its fields show now.
    virtual Plot currentPlot() const = 0;
    // Where the current set's materials go in the table.
    CoalSetPlace setPlace() const;
    // The plot is redrawn whenever one of these fields changes.
    void redrawPlotOnChange(std::initializer_list<QLineEdit*> fields);

    // Opening steps both pages share once their labels are set.
    void openCommon(const char* thicknessLabel, const char* elementWidthLabel, const char* coalModulusLabel,
                    const char* coalStrengthLabel);
    void showSet(const SetShown& shown);
    void showSeam(int seam);
    void showDefinedCount();
    // The field to return to after a refused "Define Set".
    void focusAfterRefusal(CoalPageField field);
    // "Define Set" places only a set the page can hold: a set beyond the
    // number of sets would never reach the model.
    bool acceptsSetNumber(int setNumber, int numberOfSets);

    QFormLayout* geometryRows_;
    QFormLayout* propertyRows_;
    QFormLayout* zoneRows_;
    QGroupBox* propertyGroup_;
    QGroupBox* zoneGroup_;
    QLabel* thicknessLabel_;
    QLabel* elementWidthLabel_;
    QLabel* coalModulusLabel_;
    QLabel* coalStrengthLabel_;
    QLineEdit* coalModulusField_;
    QLineEdit* coalStrengthField_;
    QLineEdit* seamField_;
    QLineEdit* setsField_;
    QLineEdit* setField_;
    QLineEdit* zonesField_;
    QLineEdit* thicknessField_;
    QPushButton* defineSetButton_;
    CollapsiblePlot* plot_;
    int zones_ = 4;

private:
    void buildFields();
    void connectFields();
    bool refuse(QLineEdit* field, const FieldRefusal<CoalPageField>& refusal);
    bool leaveNumberOfSets();
    bool leaveZones();
    bool leaveSeam();
    bool leaveCurrentSet();
    void onSetTextChanged();
    void showBaseCode(int setNumber);
    void showZones(int zones);

    MaterialWizard& sheet_;
    StepSpinner* seamBar_;
    StepSpinner* setBar_;
    QLineEdit* elementWidthField_;
    QLineEdit* baseCodeField_;
    QLineEdit* requiredField_;
    QLineEdit* definedField_;
    int currentSeam_ = 1;
    int numberOfSets_ = 1;
    bool choosingSet_ = false;
};

}  // namespace quarvex
