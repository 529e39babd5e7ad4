/*
 * Runs one wizard page that turns the user's text boxes into a strain-softening coal set. Opening
 * the page or choosing an alternative fills the boxes and sets mode_, which decides what can be
 * edited. The plot and Define Set both start from readInputs(), so they work from the same boxes
 * and mode. Defining a set passes a copy of those inputs to the core routine, which reports the
 * values it used through a callback before the outcome comes back. Records live in ssSet, numbered
 * from one on the page.
 */
#include "gui/materials/StrainSofteningCoalPage.h"

#include "core/materials/CoalPageTexts.h"
#include "core/model/OneBased.h"
#include "gui/app/NumberFields.h"
#include "gui/app/WaitCursor.h"
#include "gui/materials/MaterialWizard.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// Positions in softeningWizardDefaults, so the order must match that array: kFactor is 0 and reads
// 4.0, kParamA is 3 and reads 1.457.
enum DefaultsEntry { kFactor, kWidth, kLength, kParamA, kParamB, kDrop };

}  // namespace

StrainSofteningCoalPage::StrainSofteningCoalPage(MaterialWizard& sheet, QWidget* parent) : CoalWizardPage(sheet, parent)
{
    // Must come first: the field pointers have no value until this call, and everything below
    // passes them on or captures them through this.
    buildOwnFields();
    for (QLineEdit* field : {pillarWidthField_, pillarLengthField_, residualStrainFactorField_, paramAField_,
                             paramBField_, strengthDropField_})
        sheet.selectPageFieldOnClick(field);
    // The length is judged against the width, so both boxes are read afresh each time the check
    // runs.
    sheet.checkPageField(pillarLengthField_, [this] {
        if (const auto warning = PillarLengthWarning(ReadReal(pillarWidthField_), ReadReal(pillarLengthField_)))
            prompt().inform(*warning);
        return true;  // a warning only: the user may mean it
    });
    // The signal is clicked, not toggled, because setChecked() does not emit it. openPage() can
    // therefore check a button without chooseAlternative() overwriting the values it is about to
    // show.
    for (int mode = 1; mode <= 3; ++mode)
        connect(alternativeButton(mode), &QRadioButton::clicked, this, [this, mode] { chooseAlternative(mode); });
    sheet.connectPageButton(defineSetButton_, [this] { defineSet(); });
    redrawPlotOnChange({pillarWidthField_, pillarLengthField_, residualStrainFactorField_, paramAField_, paramBField_});
}

// The pillar of the page's width and length as the ring model sees it, and
// the set Define Set would write from the same fields.
Plot StrainSofteningCoalPage::currentPlot() const
{
    // Works on a fresh reading of the boxes and leaves ssSet alone, so a plot can be drawn before
    // any set is defined.
    const StrainSofteningInputs in = readInputs();
    return CoalSetPlot(StrainSofteningMaterials(in, page.poissonsRatio, page.unitSystem), setPlace(),
                       PillarModelOf(in, page.elementWidth, page.unitSystem));
}

// Creates the page's own widgets and adds them to the form layouts inherited from the base page.
void StrainSofteningCoalPage::buildOwnFields()
{
    pillarWidthLabel_ = new QLabel(this);
    pillarLengthLabel_ = new QLabel(this);
    pillarWidthField_ = new QLineEdit(this);
    pillarLengthField_ = new QLineEdit(this);
    residualStrainFactorField_ = new QLineEdit(this);
    paramAField_ = new QLineEdit(this);
    paramBField_ = new QLineEdit(this);
    strengthDropField_ = new QLineEdit(this);

    geometryRows_->addRow(pillarWidthLabel_, pillarWidthField_);
    geometryRows_->addRow(pillarLengthLabel_, pillarLengthField_);
    propertyRows_->addRow("Residual Strain Factor", residualStrainFactorField_);
    propertyRows_->addRow("Parameter A", paramAField_);
    propertyRows_->addRow("Parameter B", paramBField_);

    auto* group = new QButtonGroup(this);
    auto* radios = new QWidget(this);
    auto* column = new QVBoxLayout(radios);
    column->setContentsMargins(0, 0, 0, 0);
    const char* texts[] = {"Default Value", "Calculated Value", "Specified Value"};
    // Index i belongs to mode i + 1: "Default Value" at index 0 is mode 1, and "Specified Value"
    // at index 2 is mode 3. alternativeButton() relies on this offset.
    for (std::size_t i = 0; i < alternatives_.size(); ++i) {
        alternatives_[i] = new QRadioButton(texts[i], radios);
        group->addButton(alternatives_[i]);
        column->addWidget(alternatives_[i]);
    }
    propertyRows_->addRow(radios);
    // Row 0 puts the strength drop above the rows zoneRows_ already holds.
    zoneRows_->insertRow(0, "Strength Drop Percentage(%)", strengthDropField_);

    // Each call moves its second widget to just after its first, so the chain has to be built from
    // front to back. A new field needs a link on both sides.
    setTabOrder(elementWidthField(), pillarWidthField_);
    setTabOrder(pillarWidthField_, pillarLengthField_);
    setTabOrder(pillarLengthField_, coalModulusField_);
    setTabOrder(coalModulusField_, coalStrengthField_);
    setTabOrder(coalStrengthField_, residualStrainFactorField_);
    setTabOrder(residualStrainFactorField_, paramAField_);
    setTabOrder(paramAField_, paramBField_);
    setTabOrder(paramBField_, alternatives_[0]);
    setTabOrder(alternatives_[2], strengthDropField_);
    setTabOrder(strengthDropField_, setsField_);
}

SetShown StrainSofteningCoalPage::recordShown(int setNumber) const { return ShownOf(OneBased(ssSet, setNumber)); }

// "Default Value" locks all six boxes handled here. "Calculated Value" opens width, length and
// strength drop; "Specified Value" opens width, length, strength, A and B. The strength drop is
// thus open only where strength and parameters are locked. The residual strain factor and modulus
// are not touched.
void StrainSofteningCoalPage::enableFor(SofteningMode mode)
{
    const bool pillar = mode != SofteningMode::DefaultValue;
    const bool strength = mode == SofteningMode::SpecifiedValue;
    pillarWidthField_->setEnabled(pillar);
    pillarLengthField_->setEnabled(pillar);
    coalStrengthField_->setEnabled(strength);
    paramAField_->setEnabled(strength);
    paramBField_->setEnabled(strength);
    strengthDropField_->setEnabled(mode == SofteningMode::CalculatedValue);
}

void StrainSofteningCoalPage::openPage()
{
    const StrainSofteningLabels labels = StrainSofteningLabelsOf(page.unitSystem);
    pillarWidthLabel_->setText(labels.pillarWidth);
    pillarLengthLabel_->setText(labels.pillarLength);

    // "Default Value" is checked, but the boxes keep the model's values of
    // the last strain-softening run rather than the alternative's texts.
    mode_ = SofteningMode::DefaultValue;
    // Checking the button sets only the radio state, so mode_ and the enabled boxes are set
    // separately to agree with it.
    alternatives_[0]->setChecked(true);
    enableFor(mode_);
    ShowReal(residualStrainFactorField_, softeningWizardDefaults[kFactor]);
    ShowReal(pillarWidthField_, softeningWizardDefaults[kWidth]);
    ShowReal(pillarLengthField_, softeningWizardDefaults[kLength]);
    ShowReal(paramAField_, softeningWizardDefaults[kParamA]);
    ShowReal(paramBField_, softeningWizardDefaults[kParamB]);
    ShowReal(strengthDropField_, softeningWizardDefaults[kDrop]);
    // Modulus and strength depend on the unit system and come from its table, not from
    // softeningWizardDefaults.
    const CoalUnitValues start = CoalUnitValuesOf(page.unitSystem);
    coalModulusField_->setText(start.coalModulus);
    coalStrengthField_->setText(start.coalStrength);
    openCommon(labels.thickness, labels.elementWidth, labels.coalModulus, labels.coalStrength);
}

// Overwrites the boxes with the texts of the chosen alternative, so values typed earlier are lost,
// even when the same button is clicked again.
void StrainSofteningCoalPage::chooseAlternative(int mode)
{
    // The cast needs the enumerators of SofteningMode to be numbered like the buttons, 1 to 3.
    mode_ = static_cast<SofteningMode>(mode);
    alternativeButton(mode)->setChecked(true);
    enableFor(mode_);
    const SofteningAlternative values = SofteningAlternativeOf(mode, page.unitSystem);
    pillarWidthField_->setText(QString::fromStdString(values.pillarWidth));
    pillarLengthField_->setText(QString::fromStdString(values.pillarLength));
    residualStrainFactorField_->setText(QString::fromStdString(values.residualStrainFactor));
    paramAField_->setText(QString::fromStdString(values.paramA));
    paramBField_->setText(QString::fromStdString(values.paramB));
    // An alternative without a strength drop leaves the box's present text standing.
    if (values.strengthDrop)
        strengthDropField_->setText(QString::fromStdString(*values.strengthDrop));
    coalModulusField_->setText(QString::fromStdString(values.coalModulus));
    coalStrengthField_->setText(QString::fromStdString(values.coalStrength));
}

// Takes one snapshot of the boxes and mode_. Apart from the set number, values are passed on as
// read, without range checks.
StrainSofteningInputs StrainSofteningCoalPage::readInputs() const
{
    StrainSofteningInputs in;
    in.seamNumber = ReadInt(seamField_);
    in.thickness = ReadReal(thicknessField_);
    in.pillarWidth = ReadReal(pillarWidthField_);
    in.pillarLength = ReadReal(pillarLengthField_);
    in.coalModulus = ReadReal(coalModulusField_);
    in.coalStrength = ReadReal(coalStrengthField_);
    in.residualStrainFactor = ReadReal(residualStrainFactorField_);
    in.paramA = ReadReal(paramAField_);
    in.paramB = ReadReal(paramBField_);
    in.strengthDropPercent = ReadReal(strengthDropField_);
    in.mode = mode_;
    in.numberOfSets = ReadInt(setsField_);
    // The set box is read as a real and truncated.
    const double set = ReadReal(setField_);
    // The range is tested before the cast, since converting a double that does not fit an int32_t
    // is undefined. 2.9 gives set 2, while 0.5 and kMaxSets + 1 give 0, which stands for no usable
    // set.
    in.setNumber = set >= 1 && set < kMaxSets + 1 ? static_cast<int32_t>(set) : 0;
    in.zones = ReadInt(zonesField_);
    return in;
}

// Maps the fields this page adds; any other is left to the base page.
QLineEdit* StrainSofteningCoalPage::fieldOf(CoalPageField field) const
{
    switch (field) {
    case CoalPageField::PillarWidth: return pillarWidthField_;
    case CoalPageField::PillarLength: return pillarLengthField_;
    case CoalPageField::ResidualStrainFactor: return residualStrainFactorField_;
    case CoalPageField::ParamA: return paramAField_;
    case CoalPageField::ParamB: return paramBField_;
    case CoalPageField::StrengthDrop: return strengthDropField_;
    default: return CoalWizardPage::fieldOf(field);
    }
}

// A calibration shows its strength and parameters, "Specified Value" the
// strength drop they give, with six decimals.
void StrainSofteningCoalPage::showCalibration(const StrainSofteningInputs& before, const StrainSofteningInputs& after)
{
    // Only changed values are written, so an untouched box keeps the user's own text: 1.457 is not
    // rewritten as 1.457000. Exact comparison works because the inputs start as a copy of before.
    if (mode_ == SofteningMode::CalculatedValue &&
        (after.coalStrength != before.coalStrength || after.paramA != before.paramA || after.paramB != before.paramB)) {
        coalStrengthField_->setText(FormattedReal("%f", after.coalStrength));
        paramAField_->setText(FormattedReal("%f", after.paramA));
        paramBField_->setText(FormattedReal("%f", after.paramB));
    }
    if (mode_ == SofteningMode::SpecifiedValue && after.strengthDropPercent != before.strengthDropPercent)
        strengthDropField_->setText(FormattedReal("%f", after.strengthDropPercent));
}

// Reads the boxes once, then checks the set number, defines the set and updates the page.
void StrainSofteningCoalPage::defineSet()
{
    const StrainSofteningInputs before = readInputs();
    // A refused number ends here, before the wait cursor appears or any box or record changes.
    if (!acceptsSetNumber(before.setNumber, before.numberOfSets))
        return;
    // The calibrations of "Calculated Value" evaluate the ring model many
    // times; the wait cursor covers the whole definition.
    const WaitCursor busy;
    // The definition gets its own copy, so before stays the baseline showCalibration() compares
    // with.
    StrainSofteningInputs in = before;
    // The calibrated or specified values are shown before the questions
    // about the set, which are about them.
    const CoalSetResult result =
        DefineStrainSofteningSet(prompt(), page, sheet().sheet, ssSet, in,
                                 [this, &before](const StrainSofteningInputs& used) { showCalibration(before, used); });
    // Calibrated values already shown stay in the boxes whatever the outcome; only the count
    // depends on publication.
    if (result.outcome == SetOutcome::Published)
        showDefinedCount();
    focusAfterRefusal(result.focus);
}

}  // namespace quarvex
