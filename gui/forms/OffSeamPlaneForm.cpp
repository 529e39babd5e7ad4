/*
 * Runs the editor for the off-seam point grid on one working copy of the values, values_. The make
 * functions create the fields and bind them to members of values_, connectChecks attaches the
 * checks made when a field is left, and showValues writes values_ out to the widgets; they run in
 * that order because each uses what the earlier ones created. Each point count has a Count record
 * tying its field, spinner and value together, and leaving the field or moving the spinner
 * refreshes the total. transferFields makes the final strict reading before the form may be left
 * with its values.
 */
#include "gui/forms/OffSeamPlaneForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "core/model/UnitLabels.h"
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

#include <algorithm>
#include <cstdint>

namespace quarvex {
namespace {

// The spinners move in tens and never below ten points.
constexpr int kSpinnerStep = 10;
constexpr int kSpinnerMinimum = 10;

}  // namespace

OffSeamPlaneForm::OffSeamPlaneForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), stressBox_(new QCheckBox(caption::kOffSeamStress, this)),
      displacementBox_(new QCheckBox(caption::kOffSeamDisplacement, this)), originXLabel_(new QLabel(this)),
      originYLabel_(new QLabel(this)), depthLabel_(new QLabel(this)), blockSizeLabel_(new QLabel(this)),
      zIntervalLabel_(new QLabel(this))
{
    setWindowTitle(caption::kOffSeamPlaneTitle);
    setWindowIcon(QApplication::windowIcon());
    auto* content = new QVBoxLayout;
    content->addWidget(makeTypeGroup());
    content->addWidget(makeOriginGroup());
    content->addWidget(makeGeometryGroup());
    LayOutContentAndButtons(this, content, makeButtons());
    // Needs the fields and counts_ filled by the make functions above; before that, fieldOf would
    // hand checkOnLeave a null field.
    connectChecks();
    // Also sets the caption of the last button, so makeButtons has to come first.
    showValues();
}

QWidget* OffSeamPlaneForm::makeTypeGroup()
{
    auto* group = new QGroupBox(caption::kOffSeamGridType, this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(stressBox_);
    row->addWidget(displacementBox_);
    row->addStretch();
    // The signal fires for changes made by the user and by showValues alike, so values_ follows
    // the box at once, as 1 or 0, without waiting for transferFields.
    connect(stressBox_, &QCheckBox::toggled, this, [this](bool on) { values_.offSeamOutputStress = on ? 1 : 0; });
    connect(displacementBox_, &QCheckBox::toggled, this,
            [this](bool on) { values_.offSeamOutputDisplacement = on ? 1 : 0; });
    return group;
}

QWidget* OffSeamPlaneForm::makeOriginGroup()
{
    auto* group = new QGroupBox(caption::kOffSeamGridOrigin, this);
    auto* grid = new QGridLayout(group);
    originXField_ = addField(grid, originXLabel_, "offSeamOriginX");
    originYField_ = addField(grid, originYLabel_, "offSeamOriginY");
    depthField_ = addField(grid, depthLabel_, "offSeamOriginDepth");
    grid->setColumnMinimumWidth(1, 120);
    BindReal(originXField_, values_.offSeamOriginX);
    BindReal(originYField_, values_.offSeamOriginY);
    BindReal(depthField_, values_.offSeamOriginDepth);
    return group;
}

// Adds a row for one axis and records its widgets in counts_. For axis "X" the name passed to
// addField is offSeamPointsX and the spinner is called offSeamPointsXBar.
void OffSeamPlaneForm::addCount(QGridLayout* grid, OffSeamPlaneField name, const char* axis, int& value)
{
    const QString objectName = QString("offSeamPoints") + axis;
    auto* label = new QLabel(QString::fromStdString(caption::OffSeamPoints(axis)), this);
    QLineEdit* field = addField(grid, label, objectName.toLatin1().constData());
    StepSpinner* bar = new StepSpinner(1, 1, this);
    bar->setObjectName(objectName + "Bar");
    // The field's row is the last one in the grid at this point, so the spinner lands beside it in
    // column 2.
    grid->addWidget(bar, grid->rowCount() - 1, 2);
    // The range starts at 1 rather than at kSpinnerMinimum, so the bar can stand at a typed count
    // such as 5, although scrolling keeps to ten or more.
    bar->setSpinRange(1, kMaxOffSeamPoints);
    BindInt(field, value);
    counts_.push_back({name, field, bar, &value});
}

QWidget* OffSeamPlaneForm::makeGeometryGroup()
{
    auto* group = new QGroupBox(caption::kOffSeamGridGeometry, this);
    auto* grid = new QGridLayout(group);
    blockSizeField_ = addField(grid, blockSizeLabel_, "offSeamBlockSize");
    zIntervalField_ = addField(grid, zIntervalLabel_, "offSeamZInterval");
    BindReal(blockSizeField_, values_.offSeamBlockSize);
    BindReal(zIntervalField_, values_.offSeamZInterval);
    // X, Y, Z is a fixed order: transferFields reads counts_[0], counts_[1] and counts_[2] as the
    // counts along those axes.
    counts_.reserve(3);
    addCount(grid, OffSeamPlaneField::PointsX, "X", values_.offSeamPointsX);
    addCount(grid, OffSeamPlaneField::PointsY, "Y", values_.offSeamPointsY);
    addCount(grid, OffSeamPlaneField::PointsZ, "Z", values_.offSeamPointsZ);
    totalField_ = addField(grid, new QLabel(caption::kOffSeamPointsTotal, this), "offSeamPointsTotal");
    // The total is derived from the three counts, so the user cannot edit it; showTotal writes it.
    totalField_->setEnabled(false);
    BindInt(totalField_, values_.offSeamPointsTotal);
    grid->setColumnMinimumWidth(1, 120);
    // Each slot holds its own copy of the Count record. The pointer inside still leads to the int
    // in values_, which stays in place because setValues assigns into values_ instead of replacing
    // it.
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
    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Finish"), kFormNextForm, [this] { return transferFields(); });
    nextFormButton_ = buttons.last;
    return buttons.layout;
}

void OffSeamPlaneForm::connectChecks()
{
    using F = OffSeamPlaneField;
    for (F field : {F::BlockSize, F::OriginX, F::OriginY, F::OriginDepth})
        checkOnLeave(fieldOf(field), [this, field] { return checkField(field); });
    // The question comes only after checkField has accepted the interval; a refused one ends the
    // check before confirmZInterval runs.
    checkOnLeave(zIntervalField_, [this] { return checkField(F::ZInterval) && confirmZInterval(); });
    for (const Count& count : counts_)
        checkOnLeave(count.field, [this, count] { return checkCount(count); });
}

void OffSeamPlaneForm::setValues(const OffSeamPlaneValues& values)
{
    values_ = values;
    showValues();
}

void OffSeamPlaneForm::showValues()
{
    // Only 1 ticks a box; any other stored number shows it clear.
    stressBox_->setChecked(values_.offSeamOutputStress == 1);
    displacementBox_->setChecked(values_.offSeamOutputDisplacement == 1);
    ShowReal(originXField_, values_.offSeamOriginX);
    ShowReal(originYField_, values_.offSeamOriginY);
    ShowReal(depthField_, values_.offSeamOriginDepth);
    ShowReal(blockSizeField_, values_.offSeamBlockSize);
    ShowReal(zIntervalField_, values_.offSeamZInterval);
    for (const Count& count : counts_) {
        ShowInt(count.field, *count.value);
        count.bar->setValue(*count.value);
    }
    showTotal();
    showUnitLabels();
    // Only the fault plane and local mine stiffness switches matter here, while the program
    // controls form also looks at the off-seam switch, which leads to this form.
    nextFormButton_->setText(values_.faultEnabled == 1 || values_.lmsEnabled == 1 ? "Next Form" : "Finish");
}

void OffSeamPlaneForm::showUnitLabels()
{
    const int unitSystem = values_.unitSystem;
    blockSizeLabel_->setText(QString::fromStdString(caption::OffSeamBlockSize(unitSystem)));
    zIntervalLabel_->setText(QString::fromStdString(caption::OffSeamZInterval(unitSystem)));
    originXLabel_->setText(QString::fromStdString(caption::OffSeamOriginX(unitSystem)));
    originYLabel_->setText(QString::fromStdString(caption::OffSeamOriginY(unitSystem)));
    depthLabel_->setText(QString::fromStdString(caption::OffSeamOriginDepth(unitSystem)));
}

// The total always follows the three counts, whichever way they changed,
// so the plane written to the file holds as many points as it describes.
// It is shown in 64 bits: three counts of up to 2000 overflow an int.
void OffSeamPlaneForm::showTotal() { totalField_->setText(QString::number(OffSeamPointProduct(values_))); }

// The single fields are returned straight from the switch; the three point counts leave it and are
// looked up by name in counts_. The result is null only for a count that addCount has not recorded
// yet, and checkField uses it without testing.
QLineEdit* OffSeamPlaneForm::fieldOf(OffSeamPlaneField field) const
{
    switch (field) {
    case OffSeamPlaneField::OriginX: return originXField_;
    case OffSeamPlaneField::OriginY: return originYField_;
    case OffSeamPlaneField::OriginDepth: return depthField_;
    case OffSeamPlaneField::BlockSize: return blockSizeField_;
    case OffSeamPlaneField::ZInterval: return zIntervalField_;
    case OffSeamPlaneField::PointsX:
    case OffSeamPlaneField::PointsY:
    case OffSeamPlaneField::PointsZ: break;
    }
    for (const Count& count : counts_)
        if (count.name == field)
            return count.field;
    return nullptr;
}

bool OffSeamPlaneForm::checkField(OffSeamPlaneField field)
{
    QLineEdit* edit = fieldOf(field);
    return acceptUnlessRefused(edit, CheckOffSeamPlaneField(field, values_, edit->text().toStdString()));
}

// Every accepted interval is confirmed: its sign decides the direction.
bool OffSeamPlaneForm::confirmZInterval()
{
    // Asks about the number in values_, not the text, so the field's value must have reached
    // values_ by now. Any answer but Yes puts the reset text in the field and counts as a failed
    // check.
    const PromptAnswer answer = prompt().ask(ZIntervalQuestion(values_.offSeamZInterval), kZIntervalQuestionCaption,
                                             PromptButtons::YesNo, PromptIcon::None);
    if (answer == PromptAnswer::Yes)
        return true;
    zIntervalField_->setText(kZIntervalReset);
    return false;
}

// The spinner and the total follow the count, whether accepted or reset.
bool OffSeamPlaneForm::checkCount(const Count& count)
{
    // The check goes first because it can reset the count; the spinner and the total must show
    // what is left afterwards.
    const bool accepted = checkField(count.name);
    count.bar->setValue(*count.value);
    showTotal();
    return accepted;
}

// The count may hold any int the text reads as (far beyond any count it is
// held at the int limits).
int OffSeamPlaneForm::scrollCount(const Count& count, SpinStep step, int thumb)
{
    const int value = SteppedValue(*count.value, step, thumb, kSpinnerMinimum, kMaxOffSeamPoints, kSpinnerStep);
    // Only the field is written here. The new number reaches *count.value through the binding made
    // in addCount, and the total on the next line is multiplied from values_, so the field has to
    // be set before it.
    ShowInt(count.field, value);
    showTotal();
    return value;
}

bool OffSeamPlaneForm::transferFields()
{
    const int unitSystem = values_.unitSystem;
    // Reading stops at the first field that fails, and the fields before it have already been
    // written to values_. The lengths are passed with the unit system, the counts as plain
    // integers.
    const bool numbers = transferReal(originXField_, values_.offSeamOriginX, unitSystem, Quantity::Length) &&
                         transferReal(originYField_, values_.offSeamOriginY, unitSystem, Quantity::Length) &&
                         transferReal(depthField_, values_.offSeamOriginDepth, unitSystem, Quantity::Length) &&
                         transferReal(blockSizeField_, values_.offSeamBlockSize, unitSystem, Quantity::Length) &&
                         transferReal(zIntervalField_, values_.offSeamZInterval, unitSystem, Quantity::Length) &&
                         transferInt(counts_[0].field, values_.offSeamPointsX) &&
                         transferInt(counts_[1].field, values_.offSeamPointsY) &&
                         transferInt(counts_[2].field, values_.offSeamPointsZ);
    // The check across all values runs only once every field has been read, since it judges
    // values_ as a whole. The lambda turns the field it names into the widget to point at.
    if (!numbers || !passesCheck(CheckOffSeamPlane(values_), [this](OffSeamPlaneField f) { return fieldOf(f); }))
        return false;
    // Narrowing to int relies on the check above having refused a product that does not fit: 1290
    // points on each axis give 2,146,689,000, which fits, while 1291 give 2,151,685,171, which
    // does not.
    values_.offSeamPointsTotal = static_cast<int>(OffSeamPointProduct(values_));
    return true;
}

}  // namespace quarvex
