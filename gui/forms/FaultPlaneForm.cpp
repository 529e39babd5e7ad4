#include "gui/forms/FaultPlaneForm.h"

#include "core/model/NumberText.h"
#include "gui/app/NumberFields.h"

#include <QApplication>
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
#include <climits>

namespace quarvex {
namespace {

constexpr const char* kRangeCaption = "Fault Plane Error:";

// The index typed may be any whole number; its companion must not overflow.
int NextIndex(int index)
{
    return index < INT_MAX ? index + 1 : INT_MAX;
}

QString PositiveText(int value)
{
    return value > 0 ? IntText(value) : QString();
}

}  // namespace

FaultPlaneForm::FaultPlaneForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent),
      parallelToX_(new QRadioButton("Parallel to X", this)),
      parallelToY_(new QRadioButton("Parallel to Y", this))
{
    setWindowTitle("Fault Model");
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeStrikeGroup());
    layout->addWidget(makeLocationGroup());
    layout->addLayout(makeButtons());
}

int FaultPlaneForm::indexMaximum() const
{
    return (faultStrike == 0 ? gridRows : gridColumns) - 1;
}

int FaultPlaneForm::coordinateMaximum() const
{
    return (faultStrike == 0 ? gridColumns : gridRows) + 1;
}

QWidget* FaultPlaneForm::makeStrikeGroup()
{
    auto* group = new QGroupBox("Fault Strike", this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(parallelToX_);
    row->addWidget(parallelToY_);
    row->addStretch();
    parallelToX_->setObjectName("parallelToX");
    parallelToY_->setObjectName("parallelToY");
    connect(parallelToX_, &QRadioButton::clicked, this, [this] { setStrike(0); });
    connect(parallelToY_, &QRadioButton::clicked, this, [this] { setStrike(1); });
    return group;
}

void FaultPlaneForm::addPosition(QGridLayout* grid, const char* label, const char* name, int& value,
                                 int (FaultPlaneForm::*maximum)() const, const char* positiveMessage,
                                 const char* rangeMessage)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    StepSpinner* bar = new StepSpinner(1, 1, this);
    bar->setObjectName(QString(name) + "Bar");
    auto* text = new QLabel(label, this);
    text->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(bar, row, 3);

    BindInt(field, value);
    selectAllOnClick(field);
    const Position position{field, bar, &value, maximum, positiveMessage, rangeMessage};
    positions_[static_cast<std::size_t>(positionCount_++)] = position;
    checkOnLeave(field, [this, position] { return checkPosition(position); });
    // A jump to either end of the bar moves nothing.
    connect(bar, &StepSpinner::stepped, this, [this, position](SpinStep step, int thumb) {
        if (step != SpinStep::ToEnd)
            position.bar->showPosition(scrollPosition(position, step, thumb));
    });
}

QWidget* FaultPlaneForm::makeLocationGroup()
{
    auto* group = new QGroupBox("Fault Location - Grid Index", this);
    auto* grid = new QGridLayout(group);
    addPosition(grid, "Grid Index of the Fault", "faultGridIndex", faultGridIndex, &FaultPlaneForm::indexMaximum,
                "The input for the Grid Index of the Fault must be a positive number",
                "The input for the Grid Index of the Fault must be between 1 to %i ");
    addPosition(grid, "Grid Coordinate Start of Fault", "faultStart", faultStart, &FaultPlaneForm::coordinateMaximum,
                "The input for the Starting Grid Coordinate of the Fault must be a positive number",
                "The input for the Starting Grid Coordinate of the Fault must be between 1 to %i ");
    addPosition(grid, "Grid Coordinate End of Fault", "faultEnd", faultEnd, &FaultPlaneForm::coordinateMaximum,
                "The input for the Ending Grid Coordinate of the Fault must be a positive number",
                "The input for the Ending Grid Coordinate of the Fault must be between 1 to %i ");

    nextIndexField_ = new QLineEdit(this);
    nextIndexField_->setObjectName("faultGridIndexNext");
    nextIndexField_->setEnabled(false);
    nextIndexField_->setMaximumWidth(60);
    int indexRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(positions_[0].field), &indexRow, &column, &rowSpan, &columnSpan);
    grid->addWidget(nextIndexField_, indexRow, 2);
    grid->setColumnMinimumWidth(1, 80);
    grid->setColumnMinimumWidth(3, 60);
    // The companion follows every change of the index; its field is
    // rewritten only when the index is confirmed, reset or scrolled.
    connect(positions_[0].field, &QLineEdit::textChanged, this,
            [this] { faultGridIndexNext = NextIndex(faultGridIndex); });
    return group;
}

QLayout* FaultPlaneForm::makeButtons()
{
    // The caption follows the optional forms that are switched on (showValues).
    const ChainButtons buttons = makeChainButtons(QStringLiteral("Finish"), kFormNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void FaultPlaneForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void FaultPlaneForm::showValues()
{
    nextFormButton_->setText(lmsEnabled != 0 ? "Next Form" : "Finish");
    (faultStrike == 1 ? parallelToY_ : parallelToX_)->setChecked(true);
    for (const Position& position : positions_)
        position.field->setText(PositiveText(*position.value));
    nextIndexField_->setText(PositiveText(faultGridIndexNext));
    setRanges();
    for (const Position& position : positions_)
        position.bar->setValue(*position.value);
}

// The ranges follow the strike; values already entered are left as they are.
void FaultPlaneForm::setStrike(int strike)
{
    faultStrike = strike;
    setRanges();
}

void FaultPlaneForm::setRanges()
{
    for (const Position& position : positions_)
        position.bar->setSpinRange(1, (this->*position.maximum)());
}

void FaultPlaneForm::setIndex(int index, bool showNext)
{
    faultGridIndex = index;
    faultGridIndexNext = NextIndex(index);
    if (showNext)
        nextIndexField_->setText(IntText(faultGridIndexNext));
}

bool FaultPlaneForm::checkPosition(const Position& position)
{
    const double number = ReadReal(position.field);
    const int maximum = (this->*position.maximum)();
    if (number <= 0) {
        prompt().inform(position.positiveMessage);
        return resetPosition(position);
    }
    if (number > maximum) {
        prompt().inform(FormatInt(position.rangeMessage, maximum), kRangeCaption, PromptIcon::Error);
        return resetPosition(position);
    }
    *position.value = static_cast<int>(number);
    if (position.value == &faultGridIndex)
        setIndex(faultGridIndex, true);
    position.bar->setValue(*position.value);
    return true;
}

bool FaultPlaneForm::resetPosition(const Position& position)
{
    ShowInt(position.field, 1);
    if (position.value == &faultGridIndex)
        setIndex(1, true);
    position.bar->setValue(1);
    return false;
}

int FaultPlaneForm::scrollPosition(const Position& position, SpinStep step, int thumb)
{
    int value = *position.value;
    if (IsStepBack(step))
        value = value > INT_MIN ? value - 1 : value;
    else if (IsStepForward(step))
        value = NextIndex(value);
    else
        value = thumb;
    value = std::clamp(value, 1, std::max(1, (this->*position.maximum)()));
    ShowInt(position.field, value);
    if (position.value == &faultGridIndex)
        setIndex(value, true);
    return value;
}

bool FaultPlaneForm::transferFields()
{
    int index = 0, start = 0, end = 0;
    if (!transferInt(positions_[0].field, index) || !transferInt(positions_[1].field, start) ||
        !transferInt(positions_[2].field, end))
        return false;
    faultStart = start;
    faultEnd = end;
    setIndex(index, false);
    return positionsInRange();
}

// Each value was checked when its field was left, but a change of strike
// since then may have put it outside the new limits; a fault outside the
// grid would make the file unreadable, so it is refused here as on leaving.
bool FaultPlaneForm::positionsInRange()
{
    for (const Position& position : positions_) {
        if (!checkPosition(position)) {
            focusField(position.field);
            return false;
        }
    }
    return true;
}

}  // namespace quarvex
