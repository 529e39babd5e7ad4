/*
 * Edits the number of pillars and the X and Y coordinates of one pillar at a time. The pillar
 * field selects the slot: whatever changes a coordinate field's text, typing or code, is stored at
 * once into the pillar that field names, so a switch of pillar has to write the pillar field
 * before the coordinates. The checks on leaving reset refused entries, the bars step through
 * pillars and coordinates, and transferFields checks the complete set and brings up the pillar at
 * fault before the form may finish.
 */
#include "gui/forms/LocalMineStiffnessForm.h"

#include "core/model/FormCaptions.h"
#include "core/model/NumberText.h"
#include "core/model/OneBased.h"
#include "gui/app/NumberFields.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace quarvex {
namespace {

// The one reading of a coordinate text, so that the stored number, the bar and the start of a
// scroll step agree.
int CoordinateInField(const QLineEdit* field) { return PillarCoordinateOf(field->text().toStdString()); }

}  // namespace

LocalMineStiffnessForm::LocalMineStiffnessForm(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle(caption::kLocalMineStiffnessTitle);
    setWindowIcon(QApplication::windowIcon());
    auto* content = new QVBoxLayout;
    content->addWidget(makePillarGroup());
    content->addWidget(makeCoordinateGroup());
    LayOutContentAndButtons(this, content, makeButtons());
    connectTyping();
    connectChecks();
    showValues();
}

void LocalMineStiffnessForm::setValues(const LocalMineStiffnessValues& values)
{
    values_ = values;
    showValues();
}

QLineEdit* LocalMineStiffnessForm::addRow(QGridLayout* grid, const char* label, const char* name, StepSpinner* bar)
{
    auto* text = new QLabel(label, this);
    text->setObjectName(QString(name) + "Label");
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    text->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1);
    if (bar) {
        bar->setObjectName(QString(name) + "Bar");
        grid->addWidget(bar, row, 2);
    }
    grid->setColumnMinimumWidth(1, 80);
    grid->setColumnMinimumWidth(2, 60);
    selectAllOnClick(field);
    return field;
}

QWidget* LocalMineStiffnessForm::makePillarGroup()
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    countField_ = addRow(grid, caption::kPillarCount, "lmsPillarCount", nullptr);
    pillarBar_ = new StepSpinner(1, 1, this);
    pillarField_ = addRow(grid, caption::kCurrentPillar, "currentPillar", pillarBar_);
    // A jump to either end of a bar moves nothing.
    connect(pillarBar_, &StepSpinner::stepped, this, [this](SpinStep step, int thumb) {
        if (step != SpinStep::ToEnd)
            pillarBar_->showPosition(scrollPillar(step, thumb));
    });
    return group;
}

void LocalMineStiffnessForm::showFinding(const FindingPlace& place)
{
    // As a drag of the pillar bar's thumb.
    if (place.number > 0)
        pillarBar_->showPosition(scrollPillar(SpinStep::Drag, place.number));
    // The base class acts after the switch, when the coordinate fields already show the pillar of
    // the finding.
    FormDialog::showFinding(place);
}

QWidget* LocalMineStiffnessForm::makeCoordinateGroup()
{
    coordinateGroup_ = new QGroupBox(caption::kPillarCoordinates, this);
    auto* grid = new QGridLayout(coordinateGroup_);
    StepSpinner* xBar = new StepSpinner(1, 1, this);
    StepSpinner* yBar = new StepSpinner(1, 1, this);
    // Each Coordinate points to its whole array and to its grid limit: columns bound X, rows bound
    // Y, read afresh at every use.
    x_ = {LocalMineStiffnessField::PillarX, addRow(grid, caption::kPillarX, "lmsPillarX", xBar), xBar,
          &values_.lmsPillarX, &values_.gridColumns};
    y_ = {LocalMineStiffnessField::PillarY, addRow(grid, caption::kPillarY, "lmsPillarY", yBar), yBar,
          &values_.lmsPillarY, &values_.gridRows};
    // c points to the member x_ or y_, so capturing it by value stays valid as long as the form.
    for (const Coordinate* c : {&x_, &y_})
        connect(c->bar, &StepSpinner::stepped, this, [this, c](SpinStep step, int thumb) {
            if (step != SpinStep::ToEnd)
                c->bar->showPosition(scrollCoordinate(*c, step, thumb));
        });
    return coordinateGroup_;
}

QLayout* LocalMineStiffnessForm::makeButtons()
{
    // Finish is the default button, so Enter ends the form through it; the
    // field being left is checked first, and the form stays open, as with
    // OK, while a field is not a whole number or a pillar lies off the grid.
    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Finish"), kFormNextForm, [this] { return transferFields(); });
    // Without autoDefault, focus on OK does not make it the default button in place of Finish.
    buttons.ok->setDefault(false);
    buttons.ok->setAutoDefault(false);
    buttons.last->setAutoDefault(true);
    buttons.last->setDefault(true);
    return buttons.layout;
}

void LocalMineStiffnessForm::connectTyping()
{
    BindInt(countField_, values_.lmsPillarCount);
    BindInt(pillarField_, currentPillar_);
    // A coordinate typed belongs to the pillar the pillar field names now.
    for (const Coordinate* c : {&x_, &y_}) {
        // textChanged also fires when code sets the text. With 3 in the pillar field, a coordinate
        // of 12 goes to slot 3; when pillarInField gives 0, nothing is stored.
        connect(c->field, &QLineEdit::textChanged, this, [this, c] {
            if (const int pillar = pillarInField())
                OneBased(*c->pairs, pillar) = CoordinateInField(c->field);
        });
    }
}

void LocalMineStiffnessForm::connectChecks()
{
    checkOnLeave(countField_, [this] { return checkPillarCount(); });
    checkOnLeave(pillarField_, [this] { return checkCurrentPillar(); });
    checkOnLeave(x_.field, [this] { return checkCoordinate(x_); });
    checkOnLeave(y_.field, [this] { return checkCoordinate(y_); });
}

void LocalMineStiffnessForm::showValues()
{
    useOldStyleFont();
    // Loading starts at pillar 1, which is why slot [0] of both arrays is shown below.
    currentPillar_ = 1;
    countField_->setText(PositiveText(values_.lmsPillarCount));
    pillarField_->setText(PositiveText(currentPillar_));
    x_.field->setText(PositiveText(values_.lmsPillarX[0]));
    y_.field->setText(PositiveText(values_.lmsPillarY[0]));
    setPillarRange();
    x_.bar->setSpinRange(1, values_.gridColumns, true);
    y_.bar->setSpinRange(1, values_.gridRows, true);
    pillarBar_->setValue(currentPillar_);
    x_.bar->setValue(values_.lmsPillarX[0]);
    y_.bar->setValue(values_.lmsPillarY[0]);
}

void LocalMineStiffnessForm::useOldStyleFont()
{
    const QFont font("MS Sans Serif", 8);
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(font);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFont(font);
    // The group's font also reaches child widgets without a font of their own, such as the
    // coordinate edits.
    coordinateGroup_->setFont(font);
}

int LocalMineStiffnessForm::pillarInField() const
{
    // The bound is the array capacity, not lmsPillarCount; 0 stands for no usable pillar and keeps
    // the typing handlers from indexing outside the arrays.
    const int pillar = ReadInt(pillarField_);
    return pillar >= 1 && pillar <= kMaxPillars ? pillar : 0;
}

void LocalMineStiffnessForm::setPillarRange() { pillarBar_->setSpinRange(1, values_.lmsPillarCount, true); }

bool LocalMineStiffnessForm::checkPillarCount()
{
    const bool accepted = acceptUnlessRefused(countField_, CheckPillarCount(values_));
    // Renewed after both outcomes, since the count may have been typed or reset.
    setPillarRange();
    return accepted;
}

bool LocalMineStiffnessForm::checkCurrentPillar()
{
    if (const auto refusal = CheckCurrentPillar(currentPillar_, values_)) {
        acceptUnlessRefused(pillarField_, refusal);
        // The refusal's reset text names the pillar to go back to, so bar and coordinates follow
        // it as well.
        showPillar(LeadingInt(refusal->resetText));
        return false;
    }
    pillarBar_->setValue(currentPillar_);
    x_.field->setText(IntText(OneBased(values_.lmsPillarX, currentPillar_)));
    y_.field->setText(IntText(OneBased(values_.lmsPillarY, currentPillar_)));
    return true;
}

// The pillar field is written first: the coordinate fields store what they
// are given into the pillar it names.
void LocalMineStiffnessForm::showPillar(int pillar)
{
    ShowInt(pillarField_, pillar);
    pillarBar_->setValue(pillar);
    // Going from pillar 2 to pillar 5 with X at 30, the text change stores 30 into slot 5; with
    // the old pillar still in the field it would overwrite slot 2.
    ShowInt(x_.field, OneBased(values_.lmsPillarX, pillar));
    ShowInt(y_.field, OneBased(values_.lmsPillarY, pillar));
}

bool LocalMineStiffnessForm::checkCoordinate(const Coordinate& coordinate)
{
    const bool accepted = acceptUnlessRefused(
        coordinate.field, CheckPillarCoordinate(coordinate.axis, coordinate.field->text().toStdString(), values_));
    // Taken from the field again, because a refusal may have replaced its text.
    coordinate.bar->setValue(CoordinateInField(coordinate.field));
    return accepted;
}

int LocalMineStiffnessForm::scrollPillar(SpinStep step, int thumb)
{
    // A count of 0 leaves the range 1 to 1, and a count above kMaxPillars is cut to it.
    const int pillar = SteppedValue(currentPillar_, step, thumb, 1, std::clamp(values_.lmsPillarCount, 1, kMaxPillars));
    showPillar(pillar);
    return pillar;
}

int LocalMineStiffnessForm::scrollCoordinate(const Coordinate& coordinate, SpinStep step, int thumb)
{
    const int value =
        SteppedValue(CoordinateInField(coordinate.field), step, thumb, 1, std::max(1, *coordinate.maximum));
    // No store here: the changed text does it through the handler in connectTyping.
    ShowInt(coordinate.field, value);
    return value;
}

bool LocalMineStiffnessForm::transferFields()
{
    int count = 0, pillar = 0, x = 0, y = 0;
    if (!transferInt(countField_, count) || !transferInt(pillarField_, pillar) || !transferInt(x_.field, x) ||
        !transferInt(y_.field, y))
        return false;
    values_.lmsPillarCount = count;
    currentPillar_ = pillar;
    // A pillar number outside the arrays is not written, though the check of the whole set still
    // runs.
    if (pillar >= 1 && pillar <= kMaxPillars) {
        OneBased(values_.lmsPillarX, pillar) = x;
        OneBased(values_.lmsPillarY, pillar) = y;
    }
    const auto refusal = CheckLocalMineStiffness(values_);
    if (!refusal)
        return true;
    // A refused count concerns no single pillar, so it is handled without switching the pillar
    // shown.
    if (refusal->field == LocalMineStiffnessField::PillarCount) {
        acceptUnlessRefused(countField_, refusal);
        setPillarRange();
        focusField(countField_);
        return false;
    }
    // The pillar is shown and its coordinate refused as on leaving the field.
    showPillar(PillarOffTheGrid(values_));
    const Coordinate& coordinate = refusal->field == LocalMineStiffnessField::PillarX ? x_ : y_;
    // Needs the pillar switch above first: the reset text is stored into whichever pillar the
    // field names.
    acceptUnlessRefused(coordinate.field, refusal);
    coordinate.bar->setValue(CoordinateInField(coordinate.field));
    focusField(coordinate.field);
    return false;
}

}  // namespace quarvex
