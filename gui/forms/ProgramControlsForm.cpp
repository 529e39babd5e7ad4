#include "gui/forms/ProgramControlsForm.h"

#include "gui/app/NumberFields.h"
#include "gui/app/UnitLabels.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

std::string ConvergenceLabel(int unitSystem)
{
    return ByUnitSystem(unitSystem, {"Displacement Convergence Level ( in )", "Displacement Convergence Level (ft)",
                                     "Displacement Convergence Level (m)", "Displacement Convergence Level (m)"});
}

bool AnyOptionalForm(const ProgramControlsValues& values)
{
    return values.offSeamEnabled == 1 || values.faultEnabled == 1 || values.lmsEnabled == 1;
}

}  // namespace

ProgramControlsForm::ProgramControlsForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), convergenceLabel_(new QLabel(this))
{
    setWindowTitle("Program Control Parameters");
    setWindowIcon(QApplication::windowIcon());
    auto* content = new QVBoxLayout;
    content->addWidget(makeControlOptions());
    content->addWidget(makeSolutionOptions());
    LayOutContentAndButtons(this, content, makeButtons());
    showValues();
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
        {"   Include Free Surface Effects", &values_.freeSurfaceEffects},
        {"   Input Topography from Topographic File", &values_.topographyFile},
        {"   Calculate Safety Factors", &values_.safetyFactors},
        {"   Calculate Multiple Seam Subsidence", &values_.multipleSeamSubsidence},
        {"   Include Energy Calculations", &values_.energyCalculations},
        {"   Include Roof Beam Bending Stresses", &values_.roofBeamBending},
    };
    for (const auto& [text, value] : options) {
        auto* box = new QCheckBox(text, this);
        column->addWidget(box);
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

void ProgramControlsForm::setValues(const ProgramControlsValues& values)
{
    values_ = values;
    showValues();
}

void ProgramControlsForm::showValues()
{
    convergenceLabel_->setText(QString::fromStdString(ConvergenceLabel(values_.unitSystem)));
    ShowReal(relaxationField_, values_.overRelaxationFactor);
    ShowReal(convergenceField_, values_.convergenceLevel);
    ShowInt(iterationsField_, values_.maxIterations);
    ShowInt(initialStepField_, values_.initialStepNumber);
    for (const Option& option : options_)
        option.box->setChecked(*option.value == 1);
    nextFormButton_->setText(AnyOptionalForm(values_) ? "Next Form" : "Finish");
}

bool ProgramControlsForm::transferFields()
{
    return transferReal(relaxationField_, values_.overRelaxationFactor) &&
           transferReal(convergenceField_, values_.convergenceLevel) &&
           transferInt(iterationsField_, values_.maxIterations) &&
           transferInt(initialStepField_, values_.initialStepNumber);
}

}  // namespace quarvex
