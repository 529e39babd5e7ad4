/*
 * Builds a form for four rock-mass numbers and a choice of wizard, and keeps them in values_. The
 * widgets are made once, in the constructor, and filled from values_ whenever the program shows
 * the form, so the values have to be set before it opens. OK, Next Form and the wizard button
 * share one gate, readAndCheckValues, which reads the four fields back and checks them together.
 * The wizard button then ends the form with a result code that names the wizard to open.
 */
#include "gui/forms/RockMassForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "core/model/UnitLabels.h"
#include "gui/forms/TabOrder.h"
#include "gui/forms/WrappingButton.h"
#include "gui/widgets/ChoiceButtons.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace quarvex {
namespace {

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
    setWindowTitle(caption::kRockMassTitle);

    const ChainButtons buttons = makeChainButtons(
        QStringLiteral("Next Form"), kFormNextForm, [this] { return readAndCheckValues(); }, ButtonRowDirection::Row,
        kRockMassHelp);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildValuesGroup(), 1);
    middle->addWidget(buildWizardColumn());
    LayOutContentAndButtons(this, middle, buttons.layout);

    // Has to come after both build methods: the field pointers and wizardKind_ are null until
    // then, and findChild finds the wizard button only once it exists under this form with that
    // object name.
    SetTabOrder({poissonField_, modulusField_, thicknessField_, gradientField_,
                 findChild<QPushButton*>("laminationWizard"), wizardKind_->button(0), buttons.help, buttons.cancel,
                 buttons.ok, buttons.last});
}

QWidget* RockMassForm::buildValuesGroup()
{
    auto* group = new QGroupBox(caption::kRockMass, this);
    auto* grid = new QGridLayout(group);
    poissonField_ = NewField("rockPoissonsRatio", group);
    modulusField_ = NewField("rockModulus", group);
    thicknessField_ = NewField("laminationThickness", group);
    gradientField_ = NewField("verticalStressGradient", group);
    modulusLabel_ = new QLabel(group);
    thicknessLabel_ = new QLabel(group);
    gradientLabel_ = new QLabel(group);

    QLabel* labels[] = {new QLabel(caption::kPoissonsRatio, group), modulusLabel_, thicknessLabel_, gradientLabel_};
    QLineEdit* fields[] = {poissonField_, modulusField_, thicknessField_, gradientField_};
    // These pointers stay good for the life of the form, because setValues assigns into the member
    // values_ and does not replace it. The three arrays run in parallel, so a new row needs an
    // entry at the same place in each, and a higher loop limit.
    double* values[] = {&values_.rockPoissonsRatio, &values_.rockModulus, &values_.laminationThickness,
                        &values_.verticalStressGradient};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(labels[row], row, 0);
        grid->addWidget(fields[row], row, 1);
        BindReal(fields[row], *values[row]);
        selectAllOnClick(fields[row]);
    }
    // The lamination thickness gets no check of its own on leaving the field; it is passed on with
    // the other values in readAndCheckValues. The lambda copies the loop variable, since it runs
    // long after the loop has ended.
    for (RockMassField checked :
         {RockMassField::RockPoissonsRatio, RockMassField::RockModulus, RockMassField::VerticalStressGradient}) {
        checkOnLeave(fieldOf(checked), [this, checked] {
            return acceptUnlessRefused(fieldOf(checked), CheckRockMassField(checked, values_));
        });
    }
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

    // Keep the two entries in step with openWizard, which ends the form with the abutment wizard
    // for id 0 and the calibration wizard for id 1.
    wizardKind_ = AddChoiceButtons(
        layout, {{caption::kLaminationWizardKinds[0], "stress"}, {caption::kLaminationWizardKinds[1], "displacement"}},
        values_.laminationWizardKind);
    return column;
}

void RockMassForm::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Filling the fields again then would rewrite what the user has typed, so only shows
    // made by the program do it.
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void RockMassForm::showValues()
{
    ShowChoice(wizardKind_, values_.laminationWizardKind);

    const int unitSystem = values_.unitSystem;
    modulusLabel_->setText(QString::fromStdString(caption::RockModulus(unitSystem)));
    thicknessLabel_->setText(QString::fromStdString(caption::LaminationThickness(unitSystem)));
    gradientLabel_->setText(QString::fromStdString(caption::VerticalStressGradient(unitSystem)));

    ShowReal(modulusField_, values_.rockModulus);
    ShowReal(poissonField_, values_.rockPoissonsRatio);
    ShowReal(thicknessField_, values_.laminationThickness);
    // The gradient has a display format of its own; the other three numbers share the one of
    // ShowReal.
    gradientField_->setText(FormattedReal(caption::kStressGradientFormat, values_.verticalStressGradient));
}

QLineEdit* RockMassForm::fieldOf(RockMassField id) const
{
    switch (id) {
    case RockMassField::RockPoissonsRatio: return poissonField_;
    case RockMassField::RockModulus: return modulusField_;
    case RockMassField::LaminationThickness: return thicknessField_;
    case RockMassField::VerticalStressGradient: return gradientField_;
    }
    // Reached only with an id that none of the cases names.
    return poissonField_;
}

// What OK, Next Form and the wizard button check before the form ends.
bool RockMassForm::readAndCheckValues()
{
    // The values are stored before they are checked, so values_ holds the entered numbers even
    // when the check fails.
    values_.rockPoissonsRatio = ReadReal(poissonField_);
    values_.rockModulus = ReadReal(modulusField_);
    values_.laminationThickness = ReadReal(thicknessField_);
    values_.verticalStressGradient = ReadReal(gradientField_);
    return passesCheck(CheckRockMass(values_), [this](RockMassField id) { return fieldOf(id); });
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
