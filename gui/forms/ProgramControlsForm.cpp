#include "gui/forms/ProgramControlsForm.h"

#include "gui/app/NumberFields.h"
#include "gui/app/UnitLabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quarvex {
namespace {

std::string ConvergenceLabel(int unitSystem)
{
    return ByUnitSystem(unitSystem, {"Displacement Convergence Level ( in )", "Displacement Convergence Level (ft)",
                                     "Displacement Convergence Level (m)", "Displacement Convergence Level (m)"});
}

bool AnyOptionalForm(const ProgramControlsForm& form)
{
    return form.offSeamEnabled == 1 || form.faultEnabled == 1 || form.lmsEnabled == 1;
}

}  // namespace

ProgramControlsForm::ProgramControlsForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), convergenceLabel_(new QLabel(this))
{
    setWindowTitle("Program Control Parameters");
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeControlOptions());
    layout->addWidget(makeSolutionOptions());
    layout->addLayout(makeButtons());
}

QWidget* ProgramControlsForm::makeControlOptions()
{
    auto* group = new QGroupBox("Control Options", this);
    auto* grid = new QGridLayout(group);
    relaxationField_ = addField(grid, new QLabel("Over - Relaxation Factor", this), "overRelaxationFactor");
    convergenceField_ = addField(grid, convergenceLabel_, "convergenceLevel");
    iterationsField_ = addField(grid, new QLabel("Maximum Number of Iteration", this), "maxIterations");
    initialStepField_ = addField(grid, new QLabel("Initial Step Number", this), "initialStepNumber");
    grid->setColumnMinimumWidth(1, 120);
    return group;
}

QWidget* ProgramControlsForm::makeSolutionOptions()
{
    auto* group = new QGroupBox("Solution Options", this);
    auto* column = new QVBoxLayout(group);
    const std::pair<const char*, int*> options[] = {
        {"   Include Free Surface Effects", &freeSurfaceEffects},
        {"   Input Topography from Topographic File", &topographyFile},
        {"   Calculate Safety Factors", &safetyFactors},
        {"   Calculate Multiple Seam Subsidence", &multipleSeamSubsidence},
        {"   Include Energy Calculations", &energyCalculations},
        {"   Include Roof Beam Bending Stresses", &roofBeamBending},
    };
    for (const auto& [text, value] : options) {
        auto* box = new QCheckBox(text, this);
        column->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [value](bool checked) { *value = checked ? 1 : 0; });
        options_.push_back({box, value});
    }
    return group;
}

QLayout* ProgramControlsForm::makeButtons()
{
    // The caption follows the optional forms that are switched on (showValues).
    const ChainButtons buttons = makeChainButtons(QStringLiteral("Finish"), kProgramControlsNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void ProgramControlsForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void ProgramControlsForm::showValues()
{
    convergenceLabel_->setText(QString::fromStdString(ConvergenceLabel(unitSystem)));
    ShowReal(relaxationField_, overRelaxationFactor);
    ShowReal(convergenceField_, convergenceLevel);
    ShowInt(iterationsField_, maxIterations);
    ShowInt(initialStepField_, initialStepNumber);
    for (const Option& option : options_)
        option.box->setChecked(*option.value == 1);
    nextFormButton_->setText(AnyOptionalForm(*this) ? "Next Form" : "Finish");
}

bool ProgramControlsForm::transferFields()
{
    return transferReal(relaxationField_, overRelaxationFactor) &&
           transferReal(convergenceField_, convergenceLevel) && transferInt(iterationsField_, maxIterations) &&
           transferInt(initialStepField_, initialStepNumber);
}

}  // namespace quarvex
