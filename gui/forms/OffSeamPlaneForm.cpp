#include "gui/forms/OffSeamPlaneForm.h"

#include "core/model/NumberText.h"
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

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quarvex {
namespace {

constexpr int kMaxPoints = 2000;
// The spinners move in tens and never below ten points.
constexpr int kSpinnerStep = 10;
constexpr int kSpinnerMinimum = 10;
constexpr const char* kQuestionCaption = "VLN Preprocessor Wizard";

constexpr const char* kUpwardsQuestion =
    "The input positive number for Interval in Z Axis means the Off-Seam Planes  will be generated upwards from "
    "the specified origin.   --Continue?";
constexpr const char* kDownwardsQuestion =
    "The input negative number for Interval in Z Axis means the Off-Seam Plane  will be generated downwards from "
    "the specified origin.   --Continue?";

QString LabelFor(int unitSystem, const std::array<const char*, 4>& texts)
{
    return QString::fromStdString(ByUnitSystem(unitSystem, texts));
}

std::int64_t PointProduct(int x, int y, int z)
{
    return std::int64_t{x} * y * z;
}

}  // namespace

OffSeamPlaneForm::OffSeamPlaneForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent),
      stressBox_(new QCheckBox("Stress", this)),
      displacementBox_(new QCheckBox("Displacement", this)),
      originXLabel_(new QLabel(this)),
      originYLabel_(new QLabel(this)),
      depthLabel_(new QLabel(this)),
      blockSizeLabel_(new QLabel(this)),
      zIntervalLabel_(new QLabel(this))
{
    setWindowTitle("Off-Seam Plane Characteristics");
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTypeGroup());
    layout->addWidget(makeOriginGroup());
    layout->addWidget(makeGeometryGroup());
    layout->addLayout(makeButtons());
    connectChecks();
}

QWidget* OffSeamPlaneForm::makeTypeGroup()
{
    auto* group = new QGroupBox("Off-Seam Grid Type", this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(stressBox_);
    row->addWidget(displacementBox_);
    row->addStretch();
    connect(stressBox_, &QCheckBox::toggled, this, [this](bool on) { offSeamOutputStress = on ? 1 : 0; });
    connect(displacementBox_, &QCheckBox::toggled, this,
            [this](bool on) { offSeamOutputDisplacement = on ? 1 : 0; });
    return group;
}

QWidget* OffSeamPlaneForm::makeOriginGroup()
{
    auto* group = new QGroupBox("Off-Seam Grid Origin", this);
    auto* grid = new QGridLayout(group);
    originXField_ = addField(grid, originXLabel_, "offSeamOriginX");
    originYField_ = addField(grid, originYLabel_, "offSeamOriginY");
    depthField_ = addField(grid, depthLabel_, "offSeamOriginDepth");
    grid->setColumnMinimumWidth(1, 120);
    BindReal(originXField_, offSeamOriginX);
    BindReal(originYField_, offSeamOriginY);
    BindReal(depthField_, offSeamOriginDepth);
    return group;
}

void OffSeamPlaneForm::addCount(QGridLayout* grid, const char* axis, int& value)
{
    const QString name = QString("offSeamPoints") + axis;
    auto* label = new QLabel(QString("Number of Grid Points in %1 Axis").arg(axis), this);
    QLineEdit* field = addField(grid, label, name.toLatin1().constData());
    StepSpinner* bar = new StepSpinner(1, 1, this);
    bar->setObjectName(name + "Bar");
    grid->addWidget(bar, grid->rowCount() - 1, 2);
    bar->setSpinRange(1, kMaxPoints);
    BindInt(field, value);
    counts_.push_back({axis, field, bar, &value});
}

QWidget* OffSeamPlaneForm::makeGeometryGroup()
{
    auto* group = new QGroupBox("Off-Seam Grid Geometry", this);
    auto* grid = new QGridLayout(group);
    blockSizeField_ = addField(grid, blockSizeLabel_, "offSeamBlockSize");
    zIntervalField_ = addField(grid, zIntervalLabel_, "offSeamZInterval");
    BindReal(blockSizeField_, offSeamBlockSize);
    BindReal(zIntervalField_, offSeamZInterval);
    counts_.reserve(3);
    addCount(grid, "X", offSeamPointsX);
    addCount(grid, "Y", offSeamPointsY);
    addCount(grid, "Z", offSeamPointsZ);
    totalField_ = addField(grid, new QLabel("Total Number of Grid Points", this), "offSeamPointsTotal");
    totalField_->setEnabled(false);
    BindInt(totalField_, offSeamPointsTotal);
    grid->setColumnMinimumWidth(1, 120);
    for (const Count& count : counts_)
        connect(count.bar, &StepSpinner::stepped, this, [this, count](SpinStep step, int thumb) {
            if (step != SpinStep::ToEnd)  // a jump to either end moves nothing
                count.bar->showPosition(scrollCount(count, step, thumb));
        });
    return group;
}

QLayout* OffSeamPlaneForm::makeButtons()
{
    // The caption follows the optional forms that are switched on (showValues).
    const ChainButtons buttons = makeChainButtons(QStringLiteral("Finish"), kFormNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void OffSeamPlaneForm::connectChecks()
{
    checkOnLeave(blockSizeField_, [this] { return checkBlockSize(); });
    checkOnLeave(zIntervalField_, [this] { return checkZInterval(); });
    checkOnLeave(originXField_, [this] {
        return checkOrigin(originXField_, "The input for the X Coordinate of Grid Origin must be a number",
                           "X coordinate of Grid Origin");
    });
    checkOnLeave(originYField_, [this] {
        return checkOrigin(originYField_, "The input for the Y Coordinate of Grid Origin must be a number",
                           "Y coordinate of Grid Origin");
    });
    checkOnLeave(depthField_, [this] { return checkDepth(); });
    for (const Count& count : counts_)
        checkOnLeave(count.field, [this, count] { return checkCount(count); });
}

void OffSeamPlaneForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void OffSeamPlaneForm::showValues()
{
    stressBox_->setChecked(offSeamOutputStress == 1);
    displacementBox_->setChecked(offSeamOutputDisplacement == 1);
    ShowReal(originXField_, offSeamOriginX);
    ShowReal(originYField_, offSeamOriginY);
    ShowReal(depthField_, offSeamOriginDepth);
    ShowReal(blockSizeField_, offSeamBlockSize);
    ShowReal(zIntervalField_, offSeamZInterval);
    for (const Count& count : counts_) {
        ShowInt(count.field, *count.value);
        count.bar->setValue(*count.value);
    }
    showTotal();
    showUnitLabels();
    nextFormButton_->setText(faultEnabled == 1 || lmsEnabled == 1 ? "Next Form" : "Finish");
}

void OffSeamPlaneForm::showUnitLabels()
{
    blockSizeLabel_->setText(LabelFor(unitSystem, {"Grid Block Size in X and Y Axis ( in )",
                                                   "Grid Block Size in X and Y Axis (ft)",
                                                   "Grid Block Size in X and Y Axis (m)",
                                                   "Grid Block Size in X and Y Axis (m)"}));
    zIntervalLabel_->setText(LabelFor(unitSystem, {"Intervals in Z Axis ( in )", "Intervals in Z Axis ( ft )",
                                                   "Intervals in Z Axis ( m )", "Intervals in Z Axis ( m )"}));
    originXLabel_->setText(LabelFor(unitSystem, {"X coordinate of Grid Origin ( in )",
                                                 "X coordinate of Grid Origin ( ft )",
                                                 "X coordinate of Grid Origin ( m )",
                                                 "X coordinate of Grid Origin ( m )"}));
    originYLabel_->setText(LabelFor(unitSystem, {"Y coordinate of Grid Origin ( in )",
                                                 "Y coordinate of Grid Origin ( ft )",
                                                 "Y coordinate of Grid Origin ( m )",
                                                 "Y coordinate of Grid Origin ( m )"}));
    depthLabel_->setText(LabelFor(unitSystem, {"Depth of Grid Origin ( in )", "Depth of Grid Origin ( ft )",
                                               "Depth of Grid Origin ( m )", "Depth of Grid Origin ( m )"}));
}

// The total always follows the three counts, whichever way they changed,
// so the plane written to the file holds as many points as it describes.
// It is shown in 64 bits: three counts of up to 2000 overflow an int.
void OffSeamPlaneForm::showTotal()
{
    totalField_->setText(QString::number(PointProduct(offSeamPointsX, offSeamPointsY, offSeamPointsZ)));
}

bool OffSeamPlaneForm::checkBlockSize()
{
    if (!refuseUnlessFits(blockSizeField_, offSeamBlockSize, unitSystem, Quantity::Length, "Grid Block Size", "1"))
        return false;
    return offSeamBlockSize > 0 ||
           refuse(blockSizeField_, "The input for the Grid Block Size must be a positive number", "1");
}

bool OffSeamPlaneForm::checkZInterval()
{
    if (!refuseUnlessFits(zIntervalField_, offSeamZInterval, unitSystem, Quantity::Length, "Interval in Z Axis", "1"))
        return false;
    if (offSeamZInterval == 0)
        return refuse(zIntervalField_, "The input for the Interval in Z Axis must be a non-zero number", "1");
    const char* question = offSeamZInterval > 0 ? kUpwardsQuestion : kDownwardsQuestion;
    if (prompt().ask(question, kQuestionCaption, PromptButtons::YesNo, PromptIcon::None) == PromptAnswer::Yes)
        return true;
    zIntervalField_->setText("1");
    return false;
}

// A coordinate of 0 must be typed as "0": anything else that reads as 0 is
// text that is not a number.
bool OffSeamPlaneForm::checkOrigin(QLineEdit* field, const char* message, const char* what)
{
    if (!refuseUnlessFits(field, ReadReal(field), unitSystem, Quantity::Length, what, "0"))
        return false;
    return field->text() != "0" && ReadReal(field) == 0 ? refuse(field, message, "0") : true;
}

bool OffSeamPlaneForm::checkDepth()
{
    if (!refuseUnlessFits(depthField_, offSeamOriginDepth, unitSystem, Quantity::Length, "Depth of Grid Origin", "0"))
        return false;
    if (depthField_->text() != "0" && offSeamOriginDepth <= 0)
        return refuse(depthField_, "The input for the Depth of Grid Origin must be a number >= 0", "0");
    return true;
}

bool OffSeamPlaneForm::checkCount(const Count& count)
{
    const int value = *count.value;
    if (value == 0)
        return resetCount(count, std::string("The input for the Number of Grid Points in ") + count.axis +
                                     " axis must be an integer");
    if (value < 1 || value > kMaxPoints)
        return resetCount(count, std::string("Number of Grid Points in ") + count.axis +
                                     " axis Must be between 1 to 2000");
    count.bar->setValue(value);
    showTotal();
    return true;
}

bool OffSeamPlaneForm::resetCount(const Count& count, const std::string& message)
{
    refuse(count.field, message, "1");
    count.bar->setValue(1);
    showTotal();
    return false;
}

int OffSeamPlaneForm::scrollCount(const Count& count, SpinStep step, int thumb)
{
    int value = *count.value;
    if (IsStepBack(step))
        value -= kSpinnerStep;
    else if (IsStepForward(step))
        value += kSpinnerStep;
    else
        value = thumb;
    value = std::clamp(value, kSpinnerMinimum, kMaxPoints);
    ShowInt(count.field, value);
    showTotal();
    return value;
}

bool OffSeamPlaneForm::transferFields()
{
    const bool numbers = transferReal(originXField_, offSeamOriginX, unitSystem, Quantity::Length) &&
                         transferReal(originYField_, offSeamOriginY, unitSystem, Quantity::Length) &&
                         transferReal(depthField_, offSeamOriginDepth, unitSystem, Quantity::Length) &&
                         transferReal(blockSizeField_, offSeamBlockSize, unitSystem, Quantity::Length) &&
                         transferReal(zIntervalField_, offSeamZInterval, unitSystem, Quantity::Length) &&
                         transferInt(counts_[0].field, offSeamPointsX) &&
                         transferInt(counts_[1].field, offSeamPointsY) &&
                         transferInt(counts_[2].field, offSeamPointsZ);
    if (!numbers)
        return false;
    const std::int64_t total = PointProduct(offSeamPointsX, offSeamPointsY, offSeamPointsZ);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        prompt().inform("The Total Number of Grid Points must not be above 2147483647");
        focusField(counts_[2].field);
        return false;
    }
    offSeamPointsTotal = static_cast<int>(total);
    return true;
}

}  // namespace quarvex
