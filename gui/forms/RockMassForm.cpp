#include "gui/forms/RockMassForm.h"

#include "gui/app/NumberFields.h"
#include "gui/app/UnitLabels.h"
#include "gui/forms/TabOrder.h"
#include "gui/forms/WrappingButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace quarvex {
namespace {

constexpr double kPoissonsRatioReset = 0.25;

// The largest elastic modulus accepted, and the value that replaces a
// refused one: 30e6 psi, 2.07e11 Pa, 207000 MPa (any unknown unit system is
// treated as psi).
struct ModulusLimits {
    double maximum;
    double replacement;
};

ModulusLimits ModulusLimitsOf(int unitSystem)
{
    switch (unitSystem) {
    case 2: return {2.07e11, 2.07e10};
    case 3: return {207000, 20700};
    default: return {30000000, 3000000};
    }
}

QString LabelText(int unitSystem, const std::array<const char*, 4>& texts, const char* bare)
{
    const std::string text = ByUnitSystem(unitSystem, texts);
    return QString::fromStdString(text.empty() ? bare : text);
}

QLineEdit* NewField(const char* name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(140);
    return field;
}

}  // namespace

RockMassForm::RockMassForm(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle("OverBurden / Rock Mass Parameters");

    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Next Form"), kFormNextForm, [this] { return readAndCheckValues(); },
                         ButtonRowDirection::Row, kRockMassHelp);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildValuesGroup(), 1);
    middle->addWidget(buildWizardColumn());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    layout->addLayout(buttons.layout);

    SetTabOrder({poissonField_, modulusField_, thicknessField_, gradientField_,
                 findChild<QPushButton*>("laminationWizard"), wizardKind_->button(0), buttons.help, buttons.cancel,
                 buttons.ok, buttons.last});
}

QWidget* RockMassForm::buildValuesGroup()
{
    auto* group = new QGroupBox("Overburden / RockMass Parameters", this);
    auto* grid = new QGridLayout(group);
    poissonField_ = NewField("rockPoissonsRatio", group);
    modulusField_ = NewField("rockModulus", group);
    thicknessField_ = NewField("laminationThickness", group);
    gradientField_ = NewField("verticalStressGradient", group);
    modulusLabel_ = new QLabel("Elastic Modulus", group);
    thicknessLabel_ = new QLabel("Lamination (Layer ) Thickness", group);
    gradientLabel_ = new QLabel("Vertical Stress Gradient", group);

    QLabel* labels[] = {new QLabel("Poisson's Ratio", group), modulusLabel_, thicknessLabel_, gradientLabel_};
    QLineEdit* fields[] = {poissonField_, modulusField_, thicknessField_, gradientField_};
    double* values[] = {&rockPoissonsRatio, &rockModulus, &laminationThickness, &verticalStressGradient};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(labels[row], row, 0);
        grid->addWidget(fields[row], row, 1);
        BindReal(fields[row], *values[row]);
        selectAllOnClick(fields[row]);
    }
    checkOnLeave(poissonField_, [this] { return checkPoissonsRatio(); });
    checkOnLeave(modulusField_, [this] { return checkModulus(); });
    return group;
}

QWidget* RockMassForm::buildWizardColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* wizard = new WrappingButton("Lamination Thickness Wizard", column);
    wizard->setObjectName("laminationWizard");
    wizard->setMinimumHeight(90);
    connectButton(wizard, [this] { openWizard(); });
    layout->addWidget(wizard, 1);

    wizardKind_ = new QButtonGroup(this);
    const char* kinds[] = {"Stress", "Displacement"};
    for (int kind = 0; kind < 2; ++kind) {
        auto* radio = new QRadioButton(kinds[kind], column);
        radio->setObjectName(QString(kinds[kind]).toLower());
        wizardKind_->addButton(radio, kind);
        layout->addWidget(radio);
    }
    connect(wizardKind_, &QButtonGroup::idToggled, this, [this](int kind, bool on) {
        if (on)
            laminationWizardKind = kind;
    });
    return column;
}

void RockMassForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void RockMassForm::showValues()
{
    const int kind = laminationWizardKind;
    wizardKind_->setExclusive(false);  // a choice other than 0 or 1 checks neither
    for (QAbstractButton* radio : wizardKind_->buttons())
        radio->setChecked(wizardKind_->id(radio) == kind);
    wizardKind_->setExclusive(true);

    modulusLabel_->setText(LabelText(unitSystem,
                                     {"Elastic Modulus (psi)", "Elastic Modulus (psi)", "Elastic Modulus (Pa)",
                                      "Elastic Modulus (MPa)"},
                                     "Elastic Modulus"));
    thicknessLabel_->setText(LabelText(unitSystem,
                                       {"Lamination (Layer ) Thickness ( in )", "Lamination (Layer ) Thickness (ft)",
                                        "Lamination (Layer ) Thickness (m)", "Lamination (Layer ) Thickness (m)"},
                                       "Lamination (Layer ) Thickness"));
    gradientLabel_->setText(LabelText(unitSystem,
                                      {"Vertical Stress Gradient (psi/in )", "Vertical Stress Gradient (psi/ft)",
                                       "Vertical Stress Gradient (Pa/m)", "Vertical Stress Gradient (MPa/m)"},
                                      "Vertical Stress Gradient"));

    ShowReal(modulusField_, rockModulus);
    ShowReal(poissonField_, rockPoissonsRatio);
    ShowReal(thicknessField_, laminationThickness);
    gradientField_->setText(FormattedReal("%12.6g", verticalStressGradient));
}

bool RockMassForm::checkPoissonsRatio()
{
    const QString reset = FormattedReal("%.6lg", kPoissonsRatioReset);
    if (rockPoissonsRatio == 0)
        return refuse(poissonField_, "The Poisson's Ratio input must be a real positive value", reset);
    if (rockPoissonsRatio < 0 || rockPoissonsRatio > 0.5)
        return refuse(poissonField_, "Poisson's Ratio input out of range", reset);
    return true;
}

bool RockMassForm::checkModulus()
{
    const ModulusLimits limits = ModulusLimitsOf(unitSystem);
    const QString reset = FormattedReal("%.6lg", limits.replacement);
    if (rockModulus == 0)
        return refuse(modulusField_, "The Elastic Modulus input must be a real positive value", reset);
    if (rockModulus < 0 || rockModulus > limits.maximum)
        return refuse(modulusField_, "Elastic Modulus input out of range", reset);
    return true;
}

// What OK, Next Form and the wizard button check before the form ends.
bool RockMassForm::readAndCheckValues()
{
    rockPoissonsRatio = ReadReal(poissonField_);
    rockModulus = ReadReal(modulusField_);
    laminationThickness = ReadReal(thicknessField_);
    verticalStressGradient = ReadReal(gradientField_);
    if (rockPoissonsRatio < 0 || rockPoissonsRatio > 0.5) {
        prompt().inform("   Poissons Ration Must > 0 and < 0.5 !    ");
        focusField(poissonField_);
        return false;
    }
    return reportUnlessFits(modulusField_, rockModulus, unitSystem, Quantity::Stress, "Elastic Modulus") &&
           reportUnlessFits(thicknessField_, laminationThickness, unitSystem, Quantity::Length,
                            "Lamination Thickness") &&
           reportUnlessFits(gradientField_, verticalStressGradient, unitSystem, Quantity::StressGradient,
                            "Vertical Stress Gradient");
}

void RockMassForm::openWizard()
{
    if (!readAndCheckValues())
        return;
    // With neither choice made (a model holding another value) the button does nothing.
    if (wizardKind_->checkedId() == 0)
        endWith(kRockMassAbutmentWizard);
    else if (wizardKind_->checkedId() == 1)
        endWith(kRockMassCalibrationWizard);
}

}  // namespace quarvex
