#include "gui/forms/ProjectParametersForm.h"

#include "gui/app/NumberFields.h"
#include "gui/forms/HatchedPanel.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/forms/TabOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex {
namespace {

constexpr const char* kUnitNames[] = {
    "Inches and pounds per sq.inch [in, psi]",
    "Feet and pounds per sq.inch [ft, psi]",
    "Meters and pascal [m, Pa]",
    "Meters and megapascals [m, MPa]",
};

}  // namespace

ProjectParametersForm::ProjectParametersForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent),
      counts_{{
          {&seamCount, 4, "The input for the Seam Number must be an integer", "Number of Seam Must be from 1 to 4"},
          // Every count from 1 to 52 is accepted, whatever the message says.
          {&materialCount, 52, "The input for the Materials Number must be an integer",
           "Number of Materials Must be either 1 or 52"},
          {&stepCount, 20, "The input for the Number of Steps must be an integer",
           "Number of Steps Must be between 1 and 20"},
      }}
{
    setWindowTitle("General  Model Information");

    titleField_ = new QLineEdit(this);
    titleField_->setObjectName("projectTitle");
    titleField_->setMinimumWidth(360);
    connect(titleField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { projectTitle = text.toStdString(); });
    selectAllOnClick(titleField_);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel("Project Title:", this));
    titleRow->addWidget(titleField_, 1);

    lmsBox_ = new QCheckBox("Local Mine Stiffness Calculations", this);
    lmsBox_->setObjectName("lmsEnabled");
    connect(lmsBox_, &QCheckBox::toggled, this, [this](bool on) { lmsEnabled = on; });

    auto* left = new QVBoxLayout;
    left->addWidget(buildGeneralGroup());
    left->addWidget(lmsBox_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildUnitsGroup());
    right->addStretch();
    right->addWidget(new HatchedPanel("Quarvex 4.0", {Qt::yellow, Qt::blue, Qt::red}, QSize(148, 120), this), 0,
                     Qt::AlignRight);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right);

    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Next Form"), kFormNextForm, [this] { return transferFields(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(middle);
    layout->addLayout(buttons.layout);

    SetTabOrder({titleField_, counts_[0].field, counts_[1].field, counts_[2].field, offSeamBox_, faultBox_, lmsBox_,
                 units_->button(0), buttons.help, buttons.cancel, buttons.ok, buttons.last});
}

QWidget* ProjectParametersForm::buildGeneralGroup()
{
    auto* group = new QGroupBox("General Parameters", this);
    auto* grid = new QGridLayout(group);
    addCountRow(grid, 0, "Number of Seams", "seamCount", counts_[0]);
    addCountRow(grid, 1, "Number of In-Seam Materials", "materialCount", counts_[1]);
    addCountRow(grid, 2, "Number of Steps", "stepCount", counts_[2]);

    offSeamBox_ = new QCheckBox("Define Off-Seam Plane", group);
    offSeamBox_->setObjectName("offSeamEnabled");
    connect(offSeamBox_, &QCheckBox::toggled, this, [this](bool on) { offSeamEnabled = on; });
    faultBox_ = new QCheckBox("Define Fault Plane", group);
    faultBox_->setObjectName("faultEnabled");
    connect(faultBox_, &QCheckBox::toggled, this, [this](bool on) { faultEnabled = on; });
    grid->addWidget(offSeamBox_, 3, 0, 1, 3);
    grid->addWidget(faultBox_, 4, 0, 1, 3);
    return group;
}

void ProjectParametersForm::addCountRow(QGridLayout* grid, int row, const char* label, const char* name, Count& count)
{
    QWidget* group = grid->parentWidget();
    count.field = new QLineEdit(group);
    count.field->setObjectName(name);
    count.field->setAlignment(Qt::AlignRight);
    count.field->setFixedWidth(64);
    count.spinner = new StepSpinner(1, count.maximum, group);
    count.spinner->setObjectName(QString(name) + "Spinner");
    count.spinner->setFixedWidth(kSpinnerWidth);

    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(count.field, row, 1);
    grid->addWidget(count.spinner, row, 2);

    connect(count.field, &QLineEdit::textChanged, this, [this, &count] { countTyped(count); });
    connect(count.spinner, &StepSpinner::stepped, this,
            [this, &count](SpinStep step, int thumb) { countSpun(count, step, thumb); });
    selectAllOnClick(count.field);
    checkOnLeave(count.field, [this, &count] { return checkCount(count); });
}

QWidget* ProjectParametersForm::buildUnitsGroup()
{
    auto* group = new QGroupBox("Current Units", this);
    auto* column = new QVBoxLayout(group);
    units_ = new QButtonGroup(this);
    for (int system = 0; system < 4; ++system) {
        auto* radio = new QRadioButton(kUnitNames[system], group);
        radio->setObjectName(QString("unitSystem%1").arg(system));
        units_->addButton(radio, system);
        column->addWidget(radio);
    }
    connect(units_, &QButtonGroup::idToggled, this, [this](int system, bool on) {
        if (on)
            unitSystem = system;
    });
    return group;
}

void ProjectParametersForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void ProjectParametersForm::showValues()
{
    const int system = unitSystem;
    units_->setExclusive(false);  // an unknown unit system checks no button
    for (QAbstractButton* radio : units_->buttons())
        radio->setChecked(units_->id(radio) == system);
    units_->setExclusive(true);
    offSeamBox_->setChecked(offSeamEnabled == 1);
    faultBox_->setChecked(faultEnabled == 1);
    lmsBox_->setChecked(lmsEnabled == 1);
    titleField_->setText(QString::fromStdString(projectTitle));
    for (Count& count : counts_) {
        count.field->setText(IntText(*count.value));
        count.tracked = *count.value;
        count.spinner->showPosition(*count.value);
    }
}

void ProjectParametersForm::countTyped(Count& count)
{
    // The spinner pins a count outside its range; the count keeps what was typed.
    *count.value = ReadInt(count.field);
    count.spinner->showPosition(*count.value);
}

bool ProjectParametersForm::checkCount(Count& count)
{
    const int value = *count.value;
    if (value == 0) {
        refuse(count.field, count.notANumberMessage, "1");
    } else if (value < 1 || value > count.maximum) {
        refuse(count.field, count.outOfRangeMessage, "1");
    } else {
        count.tracked = value;
        return true;
    }
    count.tracked = 1;
    return false;
}

void ProjectParametersForm::countSpun(Count& count, SpinStep step, int thumbPosition)
{
    int position = thumbPosition;
    if (IsStepBack(step))
        position = count.tracked - 1;
    else if (IsStepForward(step))
        position = count.tracked + 1;
    count.tracked = std::clamp(position, 1, count.maximum);
    count.field->setText(IntText(count.tracked));
}

// The strict check of OK: every count must be a whole number within its
// range (a count copied in from a model may never have been checked).
bool ProjectParametersForm::transferFields()
{
    for (Count& count : counts_) {
        int value = 0;
        if (!transferInt(count.field, value))
            return false;
        if (value < 1 || value > count.maximum) {
            prompt().inform("Please enter an integer between 1 and " + std::to_string(count.maximum) + ".");
            focusField(count.field);
            return false;
        }
        *count.value = value;
    }
    return true;
}

}  // namespace quarvex
