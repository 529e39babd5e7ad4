#include "gui/forms/LocalMineStiffnessForm.h"

#include "core/model/NumberText.h"
#include "gui/app/NumberFields.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quarvex {
namespace {

constexpr const char* kWizardCaption = "VLN Preprocessor Wizard";

// One arrow or trough step from value (never past the ends of int), or the
// dragged thumb's position.
int SteppedNumber(int value, SpinStep step, int thumb)
{
    if (IsStepBack(step))
        return value > INT_MIN ? value - 1 : value;
    if (IsStepForward(step))
        return value < INT_MAX ? value + 1 : value;
    return thumb;
}

// A coordinate typed as a real ("12.7") counts as its whole part; text far
// beyond any grid is held at the int limits, where the range check refuses it.
int TruncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

int CoordinateInField(const QLineEdit* field)
{
    return TruncatedInt(ReadReal(field));
}

QString PositiveText(int value)
{
    return value > 0 ? IntText(value) : QString();
}

}  // namespace

LocalMineStiffnessForm::LocalMineStiffnessForm(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle("Local Mine Stiffness Calculations");
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePillarGroup());
    layout->addWidget(makeCoordinateGroup());
    layout->addLayout(makeButtons());
    connectTyping();
    connectChecks();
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
    countField_ = addRow(grid, "Number of Pillar:", "lmsPillarCount", nullptr);
    pillarBar_ = new StepSpinner(1, 1, this);
    pillarField_ = addRow(grid, "Current Pillar Number:", "currentPillar", pillarBar_);
    // A jump to either end of a bar moves nothing.
    connect(pillarBar_, &StepSpinner::stepped, this, [this](SpinStep step, int thumb) {
        if (step != SpinStep::ToEnd)
            pillarBar_->showPosition(scrollPillar(step, thumb));
    });
    return group;
}

QWidget* LocalMineStiffnessForm::makeCoordinateGroup()
{
    coordinateGroup_ = new QGroupBox("Coordinates of One Element in Current Pillar", this);
    auto* grid = new QGridLayout(coordinateGroup_);
    StepSpinner* xBar = new StepSpinner(1, 1, this);
    StepSpinner* yBar = new StepSpinner(1, 1, this);
    x_ = {"X", addRow(grid, "X Coordinate:", "lmsPillarX", xBar), xBar, &lmsPillarX, &xMaximum};
    y_ = {"Y", addRow(grid, "Y Coordinate:", "lmsPillarY", yBar), yBar, &lmsPillarY, &yMaximum};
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
    buttons.ok->setDefault(false);
    buttons.ok->setAutoDefault(false);
    buttons.last->setAutoDefault(true);
    buttons.last->setDefault(true);
    return buttons.layout;
}

void LocalMineStiffnessForm::connectTyping()
{
    BindInt(countField_, lmsPillarCount);
    BindInt(pillarField_, currentPillar);
    // A coordinate typed belongs to the pillar the pillar field names now.
    for (const Coordinate* c : {&x_, &y_}) {
        connect(c->field, &QLineEdit::textChanged, this, [this, c] {
            if (const int pillar = pillarInField())
                (*c->pairs)[static_cast<std::size_t>(pillar - 1)] = CoordinateInField(c->field);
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

void LocalMineStiffnessForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void LocalMineStiffnessForm::showValues()
{
    useOldStyleFont();
    currentPillar = 1;
    countField_->setText(PositiveText(lmsPillarCount));
    pillarField_->setText(PositiveText(currentPillar));
    x_.field->setText(PositiveText(lmsPillarX[0]));
    y_.field->setText(PositiveText(lmsPillarY[0]));
    setPillarRange();
    x_.bar->setSpinRange(1, xMaximum, true);
    y_.bar->setSpinRange(1, yMaximum, true);
    pillarBar_->setValue(currentPillar);
    x_.bar->setValue(lmsPillarX[0]);
    y_.bar->setValue(lmsPillarY[0]);
}

void LocalMineStiffnessForm::useOldStyleFont()
{
    const QFont font("MS Sans Serif", 8);
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(font);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFont(font);
    coordinateGroup_->setFont(font);
}

int LocalMineStiffnessForm::pillarInField() const
{
    const int pillar = ReadInt(pillarField_);
    return pillar >= 1 && pillar <= kMaxPillars ? pillar : 0;
}

void LocalMineStiffnessForm::setPillarRange()
{
    pillarBar_->setSpinRange(1, lmsPillarCount, true);
}

bool LocalMineStiffnessForm::checkPillarCount()
{
    if (lmsPillarCount <= 0)
        return resetPillarCount();
    if (lmsPillarCount > kMaxPillars) {
        prompt().inform("The input for the Number of Pillars must be an integer and between 1 to 5.");
        return resetPillarCount();
    }
    setPillarRange();
    return true;
}

bool LocalMineStiffnessForm::resetPillarCount()
{
    ShowInt(countField_, 1);
    setPillarRange();
    return false;
}

bool LocalMineStiffnessForm::checkCurrentPillar()
{
    const int pillar = currentPillar;
    // A count beyond five (from a damaged model) must not reach past the pairs.
    const int lastPillar = std::min(lmsPillarCount, kMaxPillars);
    if (pillar == 0) {
        prompt().inform("The input for the Current Pillar Number must be an integer");
        showPillar(1);
        return false;
    }
    if (pillar < 1 || pillar > lastPillar) {
        prompt().inform(FormatInt("Number of Pillars must be between 1 to %i ", lmsPillarCount),
                        "Local Mine Stiffness Dialog Error:", PromptIcon::Error);
        showPillar(1);
        return false;
    }
    const auto before = static_cast<std::size_t>(pillar - 2);
    if (pillar > 1 && lmsPillarX[before] == 1 && lmsPillarY[before] == 1) {
        prompt().inform(FormatInt("Please define the element coordinates for Pillar # %i ", pillar - 1),
                        kWizardCaption, PromptIcon::Error);
        showPillar(pillar - 1);
        return false;
    }
    pillarBar_->setValue(pillar);
    x_.field->setText(IntText(lmsPillarX[static_cast<std::size_t>(pillar - 1)]));
    y_.field->setText(IntText(lmsPillarY[static_cast<std::size_t>(pillar - 1)]));
    return true;
}

// The pillar field is written first: the coordinate fields store what they
// are given into the pillar it names.
void LocalMineStiffnessForm::showPillar(int pillar)
{
    ShowInt(pillarField_, pillar);
    pillarBar_->setValue(pillar);
    ShowInt(x_.field, lmsPillarX[static_cast<std::size_t>(pillar - 1)]);
    ShowInt(y_.field, lmsPillarY[static_cast<std::size_t>(pillar - 1)]);
}

bool LocalMineStiffnessForm::checkCoordinate(const Coordinate& coordinate)
{
    if (ReadInt(coordinate.field) == 0) {
        prompt().inform(std::string("The input for the ") + coordinate.axis +
                        " Coordinate of one Element in Current Pillar Number must be an integer");
        return resetCoordinate(coordinate);
    }
    // The value stored is the truncated real ("1e3" is 1000), so that is
    // what the range is checked on.
    const int value = CoordinateInField(coordinate.field);
    if (value < 1 || value > *coordinate.maximum) {
        prompt().inform(FormatInt((std::string(coordinate.axis) +
                                   " Coordinate of The Element in Current Pillar Must be between 1 to %i ")
                                      .c_str(),
                                  *coordinate.maximum),
                        kWizardCaption, PromptIcon::Error);
        return resetCoordinate(coordinate);
    }
    coordinate.bar->setValue(value);
    return true;
}

bool LocalMineStiffnessForm::resetCoordinate(const Coordinate& coordinate)
{
    ShowInt(coordinate.field, 1);
    coordinate.bar->setValue(1);
    return false;
}

int LocalMineStiffnessForm::scrollPillar(SpinStep step, int thumb)
{
    int pillar = SteppedNumber(currentPillar, step, thumb);
    pillar = std::clamp(pillar, 1, std::clamp(lmsPillarCount, 1, kMaxPillars));
    showPillar(pillar);
    return pillar;
}

int LocalMineStiffnessForm::scrollCoordinate(const Coordinate& coordinate, SpinStep step, int thumb)
{
    int value = SteppedNumber(CoordinateInField(coordinate.field), step, thumb);
    value = std::clamp(value, 1, std::max(1, *coordinate.maximum));
    ShowInt(coordinate.field, value);
    return value;
}

bool LocalMineStiffnessForm::transferFields()
{
    int count = 0, pillar = 0, x = 0, y = 0;
    if (!transferInt(countField_, count) || !transferInt(pillarField_, pillar) || !transferInt(x_.field, x) ||
        !transferInt(y_.field, y))
        return false;
    lmsPillarCount = count;
    currentPillar = pillar;
    if (pillar >= 1 && pillar <= kMaxPillars) {
        lmsPillarX[static_cast<std::size_t>(pillar - 1)] = x;
        lmsPillarY[static_cast<std::size_t>(pillar - 1)] = y;
    }
    return pillarsInRange();
}

// The fields are checked as they are left, but a pair can still lie off the
// grid (the grid was made smaller since it was entered, or it belongs to a
// pillar not shown since the form opened). The file must not carry it: the
// pillar is shown and its coordinate refused as on leaving the field.
bool LocalMineStiffnessForm::pillarsInRange()
{
    if (lmsPillarCount < 1 || lmsPillarCount > kMaxPillars) {
        checkPillarCount();
        focusField(countField_);
        return false;
    }
    for (int pillar = 1; pillar <= lmsPillarCount; ++pillar) {
        const auto p = static_cast<std::size_t>(pillar - 1);
        for (const Coordinate* c : {&x_, &y_}) {
            const int value = (*c->pairs)[p];
            if (value >= 1 && value <= *c->maximum)
                continue;
            showPillar(pillar);
            checkCoordinate(*c);
            focusField(c->field);
            return false;
        }
    }
    return true;
}

}  // namespace quarvex
