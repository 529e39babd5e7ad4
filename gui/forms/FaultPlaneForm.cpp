/*
 * Edits the strike, grid index, start and end of a fault directly in values_, through line edits
 * paired with spinners. addPosition ties each edit and bar to one int inside values_; leaving a
 * field runs checkPosition and a bar step runs scrollPosition, and both bring field, bar and value
 * back into step. The strike decides the upper limits, so setStrike renews the ranges. Because a
 * strike change leaves entered numbers alone, transferFields checks the whole set once more before
 * the form may finish.
 */
#include "gui/forms/FaultPlaneForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace quarvex {
FaultPlaneForm::FaultPlaneForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), parallelToX_(new QRadioButton(caption::kFaultStrikes[0], this)),
      parallelToY_(new QRadioButton(caption::kFaultStrikes[1], this))
{
    setWindowTitle(caption::kFaultPlaneTitle);
    setWindowIcon(QApplication::windowIcon());
    auto* content = new QVBoxLayout;
    content->addWidget(makeStrikeGroup());
    content->addWidget(makeLocationGroup());
    LayOutContentAndButtons(this, content, makeButtons());
    // Comes last because it writes to positions_, nextIndexField_ and nextFormButton_, which stay
    // null until the make functions above have run.
    showValues();
}

void FaultPlaneForm::setValues(const FaultPlaneValues& values)
{
    // Copied into the existing object, so the int pointers held by positions_ stay valid.
    values_ = values;
    showValues();
}

int FaultPlaneForm::maximumOf(const Position& position) const
{
    return position.name == FaultPlaneField::GridIndex ? FaultIndexMaximum(values_) : FaultCoordinateMaximum(values_);
}

QLineEdit* FaultPlaneForm::fieldOf(FaultPlaneField field) const
{
    for (const Position& position : positions_)
        if (position.name == field)
            return position.field;
    return nullptr;
}

QWidget* FaultPlaneForm::makeStrikeGroup()
{
    auto* group = new QGroupBox(caption::kFaultStrike, this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(parallelToX_);
    row->addWidget(parallelToY_);
    row->addStretch();
    parallelToX_->setObjectName("parallelToX");
    parallelToY_->setObjectName("parallelToY");
    // clicked is emitted for the user's press but not for setChecked, so showValues can select a
    // button without passing through setStrike.
    connect(parallelToX_, &QRadioButton::clicked, this, [this] { setStrike(0); });
    connect(parallelToY_, &QRadioButton::clicked, this, [this] { setStrike(1); });
    return group;
}

void FaultPlaneForm::addPosition(QGridLayout* grid, FaultPlaneField name, const char* label, const char* objectName,
                                 int& value)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    StepSpinner* bar = new StepSpinner(1, 1, this);
    bar->setObjectName(QString(objectName) + "Bar");
    auto* text = new QLabel(label, this);
    text->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(bar, row, 3);

    BindInt(field, value);
    selectAllOnClick(field);
    // The lambdas below hold copies of this struct, but its value pointer leads into values_, so
    // they all work on the same number.
    const Position position{name, field, bar, &value};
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
    auto* group = new QGroupBox(caption::kFaultLocation, this);
    auto* grid = new QGridLayout(group);
    // The order fills positions_ as index, start, end; transferFields and the code below address
    // them by those slots.
    addPosition(grid, FaultPlaneField::GridIndex, caption::kFaultGridIndex, "faultGridIndex", values_.faultGridIndex);
    addPosition(grid, FaultPlaneField::Start, caption::kFaultStart, "faultStart", values_.faultStart);
    addPosition(grid, FaultPlaneField::End, caption::kFaultEnd, "faultEnd", values_.faultEnd);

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
            [this] { values_.faultGridIndexNext = FaultNextIndex(values_.faultGridIndex); });
    return group;
}

QLayout* FaultPlaneForm::makeButtons()
{
    // The caption follows the optional forms that are switched on (showValues).
    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Finish"), kFormNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void FaultPlaneForm::showValues()
{
    // lmsEnabled decides the caption; below, a strike of 1 selects the Y button and any other
    // value the X button.
    nextFormButton_->setText(values_.lmsEnabled != 0 ? "Next Form" : "Finish");
    (values_.faultStrike == 1 ? parallelToY_ : parallelToX_)->setChecked(true);
    for (const Position& position : positions_)
        position.field->setText(PositiveText(*position.value));
    // Written after the positions, because a changed index text runs the handler that recomputes
    // faultGridIndexNext.
    nextIndexField_->setText(PositiveText(values_.faultGridIndexNext));
    // Ranges come before the bar values, so each value is set against the limits of the current
    // strike and grid.
    setRanges();
    for (const Position& position : positions_)
        position.bar->setValue(*position.value);
}

// The ranges follow the strike; values already entered are left as they are.
void FaultPlaneForm::setStrike(int strike)
{
    values_.faultStrike = strike;
    setRanges();
}

void FaultPlaneForm::setRanges()
{
    for (const Position& position : positions_)
        position.bar->setSpinRange(1, maximumOf(position));
}

void FaultPlaneForm::setIndex(int index, bool showNext)
{
    values_.faultGridIndex = index;
    values_.faultGridIndexNext = FaultNextIndex(index);
    if (showNext)
        nextIndexField_->setText(IntText(values_.faultGridIndexNext));
}

bool FaultPlaneForm::checkPosition(const Position& position)
{
    // Read as a real so that the check sees a fraction, such as 7.5, which the cast to int below
    // would cut to 7.
    const double number = ReadReal(position.field);
    const bool accepted = acceptUnlessRefused(position.field, CheckFaultPlaneField(position.name, number, values_));
    if (accepted)
        *position.value = static_cast<int>(number);
    // Runs after a refusal too, since the reset may have changed what the field and its value
    // hold.
    showPositionValue(position);
    return accepted;
}

// The next index and the bar follow the position's value (the one kept when
// a refusal has reset the field).
void FaultPlaneForm::showPositionValue(const Position& position)
{
    if (position.name == FaultPlaneField::GridIndex)
        setIndex(values_.faultGridIndex, true);
    position.bar->setValue(*position.value);
}

int FaultPlaneForm::scrollPosition(const Position& position, SpinStep step, int thumb)
{
    // The lower limit is 1, and the upper never falls below it: a maximum of 0 gives the range 1
    // to 1.
    const int value = SteppedValue(*position.value, step, thumb, 1, std::max(1, maximumOf(position)));
    // Start and end have no assignment of their own here; they reach values_ through the binding
    // addPosition made with BindInt.
    ShowInt(position.field, value);
    if (position.name == FaultPlaneField::GridIndex)
        setIndex(value, true);
    return value;
}

bool FaultPlaneForm::transferFields()
{
    // The numbers go into locals, and values_ is assigned only after all three fields could be
    // read; the first failure ends the attempt.
    int index = 0, start = 0, end = 0;
    if (!transferInt(positions_[0].field, index) || !transferInt(positions_[1].field, start) ||
        !transferInt(positions_[2].field, end))
        return false;
    values_.faultStart = start;
    values_.faultEnd = end;
    setIndex(index, true);
    // Each value was checked when its field was left, but a change of strike
    // since then may have put it outside the new limits; a fault outside the
    // grid would make the file unreadable, so it is refused here as on leaving.
    const auto refusal = CheckFaultPlane(values_);
    if (!refusal)
        return true;
    for (const Position& position : positions_)
        if (position.name == refusal->field && !acceptUnlessRefused(position.field, refusal))
            showPositionValue(position);
    // Focus goes to the refused field once its reset text, bar and companion are in place.
    focusField(fieldOf(refusal->field));
    return false;
}

}  // namespace quarvex
