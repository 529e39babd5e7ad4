/*
 * Adds a plastic modulus box to the shared coal page and defines elastic-plastic sets from what
 * the boxes show. The plot and Define Set both go through readInputs, so they work from the same
 * numbers. Define Set hands the page, the sheet and epSet to the calculation, and the base page
 * reads epSet back through recordShown when it shows a set.
 */
#include "gui/materials/ElasticPlasticCoalPage.h"

#include "core/materials/CoalPageTexts.h"
#include "core/materials/ElasticPlasticSet.h"
#include "core/model/OneBased.h"
#include "gui/app/NumberFields.h"
#include "gui/app/WaitCursor.h"
#include "gui/materials/MaterialWizard.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarvex {

ElasticPlasticCoalPage::ElasticPlasticCoalPage(MaterialWizard& sheet, QWidget* parent) : CoalWizardPage(sheet, parent)
{
    plasticModulusLabel_ = new QLabel(this);
    plasticModulusField_ = new QLineEdit(this);
    // Row 1 lies between the coal modulus in row 0 and the strength, which moves down to row 2.
    propertyRows_->insertRow(1, plasticModulusLabel_, plasticModulusField_);
    sheet.selectPageFieldOnClick(plasticModulusField_);
    // The box is created after the shared ones, so without these two calls Tab would not reach it
    // between its neighbours.
    setTabOrder(coalModulusField_, plasticModulusField_);
    setTabOrder(plasticModulusField_, coalStrengthField_);
    sheet.connectPageButton(defineSetButton_, [this] { defineSet(); });
    redrawPlotOnChange({plasticModulusField_});
}

Plot ElasticPlasticCoalPage::currentPlot() const
{
    // Uses the boxes as they stand, defined or not, and leaves epSet untouched.
    return CoalSetPlot(ElasticPlasticMaterials(readInputs(), page.poissonsRatio), setPlace());
}

SetShown ElasticPlasticCoalPage::recordShown(int setNumber) const { return ShownOf(OneBased(epSet, setNumber)); }

void ElasticPlasticCoalPage::openPage()
{
    const ElasticPlasticLabels labels = ElasticPlasticLabelsOf(page.unitSystem);
    plasticModulusLabel_->setText(labels.plasticModulus);
    // The page starts from the usual coal of the unit system, not from the
    // model's last wizard values.
    const CoalUnitValues start = CoalUnitValuesOf(page.unitSystem);
    coalModulusField_->setText(start.coalModulus);
    coalStrengthField_->setText(start.coalStrength);
    ShowReal(plasticModulusField_, coalWizardPlasticModulus);
    // Comes after the start values because it may replace them with the record of set 1.
    openCommon(labels.thickness, labels.elementWidth, labels.coalModulus, labels.coalStrength);
}

ElasticPlasticInputs ElasticPlasticCoalPage::readInputs() const
{
    // Nothing is checked here; defineSet tests the set number before it uses the result.
    ElasticPlasticInputs in;
    in.seamNumber = ReadInt(seamField_);
    in.thickness = ReadReal(thicknessField_);
    in.coalModulus = ReadReal(coalModulusField_);
    in.plasticModulus = ReadReal(plasticModulusField_);
    in.coalStrength = ReadReal(coalStrengthField_);
    in.numberOfSets = ReadInt(setsField_);
    in.setNumber = ReadInt(setField_);
    in.zones = ReadInt(zonesField_);
    return in;
}

void ElasticPlasticCoalPage::defineSet()
{
    const ElasticPlasticInputs in = readInputs();
    if (!acceptsSetNumber(in.setNumber, in.numberOfSets))
        return;
    // Created after the check, so a refused set number never brings up the wait cursor.
    const WaitCursor busy;
    const CoalSetResult result = DefineElasticPlasticSet(prompt(), page, sheet().sheet, epSet, in);
    if (result.outcome == SetOutcome::Published)
        showDefinedCount();
    // Runs whatever the outcome; a result that names no box of this page leaves the focus alone.
    focusAfterRefusal(result.focus);
}

}  // namespace quarvex
