/*
 * Edits the solver's four control numbers and six option switches on a working copy, values_. The
 * two kinds travel differently: a check box writes its option into values_ as soon as it is
 * toggled, while the number fields are read only by transferFields. setValues merely stores the
 * values, and showEvent puts them on the widgets when the form opens, so they must be set before
 * that.
 */
#include "gui/forms/ProgramControlsForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "core/model/UnitLabels.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

bool AnyOptionalForm(const ProgramControlsValues& values)
{
    return values.offSeamEnabled == 1 || values.faultEnabled == 1 || values.lmsEnabled == 1;
}

}  // namespace

ProgramControlsForm::ProgramControlsForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), convergenceLabel_(new QLabel(this))
{
    setWindowTitle(caption::kProgramControlsTitle);
    setWindowIcon(QApplication::windowIcon());
    auto* content = new QVBoxLayout;
    content->addWidget(makeControlOptions());
    content->addWidget(makeSolutionOptions());
    LayOutContentAndButtons(this, content, makeButtons());
}

QWidget* ProgramControlsForm::makeControlOptions()
{
    auto* group = new QGroupBox(caption::kControlOptions, this);
    auto* grid = new QGridLayout(group);
    relaxationField_ = addField(grid, new QLabel(caption::kOverRelaxationFactor, this), "overRelaxationFactor");
    convergenceField_ = addField(grid, convergenceLabel_, "convergenceLevel");
    iterationsField_ = addField(grid, new QLabel(caption::kMaxIterations, this), "maxIterations");
    initialStepField_ = addField(grid, new QLabel(caption::kInitialStepNumber, this), "initialStepNumber");
    grid->setColumnMinimumWidth(1, 120);
    return group;
}

QWidget* ProgramControlsForm::makeSolutionOptions()
{
    auto* group = new QGroupBox(caption::kSolutionOptions, this);
    auto* column = new QVBoxLayout(group);
    // The pointers lead into values_, so they stay good when setValues assigns new contents to it.
    const std::pair<const char*, int*> options[] = {
        {caption::kFreeSurfaceEffects, &values_.freeSurfaceEffects},
        {caption::kTopographyFile, &values_.topographyFile},
        {caption::kSafetyFactors, &values_.safetyFactors},
        {caption::kMultipleSeamSubsidence, &values_.multipleSeamSubsidence},
        {caption::kEnergyCalculations, &values_.energyCalculations},
        {caption::kRoofBeamBending, &values_.roofBeamBending},
    };
    for (const auto& [text, value] : options) {
        auto* box = new QCheckBox(QStringLiteral("   ") + text, this);
        column->addWidget(box);
        // The pointer is copied into a capture of its own because C++17 does not let a lambda
        // capture a structured binding by name.
        connect(box, &QCheckBox::toggled, this, [target = value](bool checked) { *target = checked ? 1 : 0; });
        options_.push_back({box, value});
    }
    return group;
}

QLayout* ProgramControlsForm::makeButtons()
{
    // The caption follows the optional forms that are switched on (showValues).
    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Finish"), kProgramControlsNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void ProgramControlsForm::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Showing the values again then would overwrite numbers typed but not yet
    // transferred.
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void ProgramControlsForm::showValues()
{
    convergenceLabel_->setText(QString::fromStdString(caption::ConvergenceLevel(values_.unitSystem)));
    ShowReal(relaxationField_, values_.overRelaxationFactor);
    ShowReal(convergenceField_, values_.convergenceLevel);
    ShowInt(iterationsField_, values_.maxIterations);
    ShowInt(initialStepField_, values_.initialStepNumber);
    // Only 1 ticks a box. A box that changes state here fires toggled, which writes 1 or 0 back to
    // the same option.
    for (const Option& option : options_)
        option.box->setChecked(*option.value == 1);
    nextFormButton_->setText(AnyOptionalForm(values_) ? "Next Form" : "Finish");
}

bool ProgramControlsForm::transferFields()
{
    // Stops at the first field that does not read as a number; the fields before it have already
    // been written to values_, and those after it keep their old values.
    return transferReal(relaxationField_, values_.overRelaxationFactor) &&
           transferReal(convergenceField_, values_.convergenceLevel) &&
           transferInt(iterationsField_, values_.maxIterations) &&
           transferInt(initialStepField_, values_.initialStepNumber);
}

}  // namespace quarvex
