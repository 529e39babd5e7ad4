/*
 * Edits the project's title, three counts, unit system and optional-form switches on a working
 * copy, values_. Title, switches and counts are written to values_ as they change, and showEvent
 * fills the widgets from it when the form opens. Each count also carries a tracked number, the
 * point from which its spinner steps, which is kept apart from what is being typed. Field and
 * spinner drive each other: typing goes through countTyped to the spinner, and spinning goes
 * through countSpun to the field. On confirmation, transferFields reads the counts strictly and
 * settles what a change of units means.
 */
#include "gui/forms/ProjectParametersForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "gui/forms/HatchedPanel.h"
#include "gui/forms/TabOrder.h"
#include "gui/widgets/ChoiceButtons.h"
#include "gui/widgets/CountRow.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FlowLayout.h"

#include <QButtonGroup>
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

namespace quarvex {

// The ids are set before the body runs because addCountRow needs them to look up each count's
// maximum.
ProjectParametersForm::ProjectParametersForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), counts_{{{ProjectParametersField::SeamCount},
                                           {ProjectParametersField::MaterialCount},
                                           {ProjectParametersField::StepCount}}}
{
    setWindowTitle(caption::kProjectParametersTitle);

    titleField_ = new QLineEdit(this);
    titleField_->setObjectName("projectTitle");
    titleField_->setMinimumWidth(360);
    connect(titleField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { values_.projectTitle = text.toStdString(); });
    selectAllOnClick(titleField_);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(caption::kProjectTitle, this));
    titleRow->addWidget(titleField_, 1);

    lmsBox_ = new QCheckBox(caption::kLmsEnabled, this);
    lmsBox_->setObjectName("lmsEnabled");
    connect(lmsBox_, &QCheckBox::toggled, this, [this](bool on) { values_.lmsEnabled = on; });

    auto* left = new QVBoxLayout;
    left->addWidget(buildGeneralGroup());
    left->addWidget(lmsBox_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildUnitsGroup());
    right->addStretch();
    right->addWidget(new HatchedPanel("Quarvex 4.0", {Qt::yellow, Qt::blue, Qt::red}, QSize(148, 120), this), 0,
                     Qt::AlignRight);

    const ChainButtons buttons =
        makeChainButtons(QStringLiteral("Next Form"), kFormNextForm, [this] { return transferFields(); });

    auto* content = new QVBoxLayout;
    content->addLayout(titleRow);
    content->addWidget(StackingColumns(this, {left, right}));
    LayOutContentAndButtons(this, content, buttons.layout);

    // Has to come after both groups and the buttons are built, since the count fields, boxes and
    // unit buttons named here are created there. The order runs through the general parameters
    // before the units.
    SetTabOrder({titleField_, counts_[0].field, counts_[1].field, counts_[2].field, offSeamBox_, faultBox_, lmsBox_,
                 units_->button(0), buttons.help, buttons.cancel, buttons.ok, buttons.last});
}

QWidget* ProjectParametersForm::buildGeneralGroup()
{
    auto* group = new QGroupBox(caption::kGeneralParameters, this);
    auto* grid = new QGridLayout(group);
    addCountRow(grid, 0, caption::kSeamCount, "seamCount", counts_[0]);
    addCountRow(grid, 1, caption::kMaterialCount, "materialCount", counts_[1]);
    addCountRow(grid, 2, caption::kStepCount, "stepCount", counts_[2]);

    offSeamBox_ = new QCheckBox(caption::kOffSeamEnabled, group);
    offSeamBox_->setObjectName("offSeamEnabled");
    connect(offSeamBox_, &QCheckBox::toggled, this, [this](bool on) { values_.offSeamEnabled = on; });
    faultBox_ = new QCheckBox(caption::kFaultEnabled, group);
    faultBox_->setObjectName("faultEnabled");
    connect(faultBox_, &QCheckBox::toggled, this, [this](bool on) { values_.faultEnabled = on; });
    grid->addWidget(offSeamBox_, 3, 0, 1, 3);
    grid->addWidget(faultBox_, 4, 0, 1, 3);
    return group;
}

// Creates the row's widgets, stores them in the count and connects them. The slots keep a
// reference to the count itself, so that they can update tracked; the elements of counts_ must
// therefore stay where they are for as long as the form lives.
void ProjectParametersForm::addCountRow(QGridLayout* grid, int row, const char* label, const char* name, Count& count)
{
    const CountRow widgets = AddCountRow(grid, row, label, name, CountMaximum(count.id));
    count.field = widgets.field;
    count.spinner = widgets.spinner;
    count.field->setAlignment(Qt::AlignRight);
    count.field->setFixedWidth(64);

    connect(count.field, &QLineEdit::textChanged, this, [this, &count] { countTyped(count); });
    connect(count.spinner, &StepSpinner::stepped, this,
            [this, &count](SpinStep step, int thumb) { countSpun(count, step, thumb); });
    selectAllOnClick(count.field);
    checkOnLeave(count.field, [this, &count] { return checkCount(count); });
}

QWidget* ProjectParametersForm::buildUnitsGroup()
{
    auto* group = new QGroupBox(caption::kCurrentUnits, this);
    auto* column = new QVBoxLayout(group);
    units_ = AddChoiceButtons(column,
                              {{caption::kUnitSystems[0], "unitSystem0"},
                               {caption::kUnitSystems[1], "unitSystem1"},
                               {caption::kUnitSystems[2], "unitSystem2"},
                               {caption::kUnitSystems[3], "unitSystem3"}},
                              values_.unitSystem);
    return group;
}

void ProjectParametersForm::showEvent(QShowEvent* event)
{
    // Only an opening by the program refills the widgets; an event from the window system, such as
    // restoring a minimised window, leaves them as they are.
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void ProjectParametersForm::showValues()
{
    ShowChoice(units_, values_.unitSystem);
    offSeamBox_->setChecked(values_.offSeamEnabled == 1);
    faultBox_->setChecked(values_.faultEnabled == 1);
    lmsBox_->setChecked(values_.lmsEnabled == 1);
    titleField_->setText(QString::fromStdString(values_.projectTitle));
    for (Count& count : counts_) {
        // Taken as a copy first, because setting the text below fires textChanged and countTyped
        // then writes to the stored count.
        const int value = valueOf(count);
        count.field->setText(IntText(value));
        count.tracked = value;
        count.spinner->showPosition(value);
    }
}

QLineEdit* ProjectParametersForm::fieldOf(ProjectParametersField id) const
{
    // The result is used without a test for "not found", so the id must be one of the three counts
    // set up in the constructor.
    const auto count = std::find_if(counts_.begin(), counts_.end(), [id](const Count& c) { return c.id == id; });
    return count->field;
}

// Runs on every change of the text, including those made by showValues and countSpun, which is how
// a spun count gets into values_.
void ProjectParametersForm::countTyped(Count& count)
{
    // The spinner pins a count outside its range; the count keeps what was typed.
    valueOf(count) = ReadInt(count.field);
    count.spinner->showPosition(valueOf(count));
}

bool ProjectParametersForm::checkCount(Count& count)
{
    const bool accepted = acceptUnlessRefused(count.field, CheckProjectParametersField(count.id, values_));
    // After a refusal the next spinner step starts from 1; after acceptance it starts from the
    // typed count, so a typed 4 steps on from 4.
    count.tracked = accepted ? valueOf(count) : 1;
    return accepted;
}

void ProjectParametersForm::countSpun(Count& count, SpinStep step, int thumbPosition)
{
    // Steps from tracked, the number last shown, spun or checked, and not from text still being
    // typed. The result is held between 1 and the count's maximum.
    count.tracked = SteppedValue(count.tracked, step, thumbPosition, 1, CountMaximum(count.id));
    // Setting the text fires countTyped, which stores the count and moves the spinner, so neither
    // is done here.
    count.field->setText(IntText(count.tracked));
}

// The strict check of OK, field by field: each count must read as a whole
// number and then lie within its range (a count copied in from a model may
// never have been checked) before the next count is read.
bool ProjectParametersForm::transferFields()
{
    // The strict reading goes into a copy, so a failed count or a cancelled question leaves
    // values_ as it was before the call.
    ProjectParametersValues read = values_;
    for (Count& count : counts_) {
        // CountMember picks the member of read that belongs to this count. The range check is
        // reached only if the text was a whole number, and it sees the count just read.
        if (!transferInt(count.field, read.*CountMember(count.id)) ||
            !passesCheck(CheckProjectParametersCount(count.id, read),
                         [this](ProjectParametersField id) { return fieldOf(id); }))
            return false;
    }
    // Asked last, once all counts are accepted. The answer is only recorded in unitChange here:
    // Yes asks for the numbers to be converted, No for a change of labels alone. The conversion
    // itself is left to the storing of the values.
    if (AsksAboutUnitChange(read)) {
        switch (prompt().ask(UnitChangeQuestion(read.unitSystem), kDefaultCaption, PromptButtons::YesNoCancel,
                             PromptIcon::Question)) {
        case PromptAnswer::Yes: read.unitChange = UnitChange::Convert; break;
        case PromptAnswer::No: read.unitChange = UnitChange::Relabel; break;
        default: return false;  // back to the form, nothing taken
        }
    }
    values_ = read;
    return true;
}

}  // namespace quarvex
