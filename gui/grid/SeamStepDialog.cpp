/*
 * Asks for a seam and a step, each typed into a field or moved with a spinner. The field's text is
 * the meeting point: a spinner writes into its field, and the field's textChanged handler then
 * checks the value, moves the spinner and stores the number. OK checks both texts again before the
 * form ends.
 */
#include "gui/grid/SeamStepDialog.h"

#include "gui/widgets/ButtonRow.h"

#include "core/grid/SeamStepFields.h"
#include "core/model/NumberText.h"
#include "gui/app/Resources.h"
#include "gui/widgets/StepSpinner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex {

SeamStepDialog::SeamStepDialog(Prompt& prompt, const SeamStepDialogTexts& texts, int seam, int step, int seamCount,
                               int stepCount, QWidget* parent)
    : FormDialog(prompt, parent), seam_(seam), step_(step), seamCount_(seamCount), stepCount_(stepCount)
{
    build(texts);
    // A number of 0 or less leaves its field empty. The texts are set before the handlers are
    // connected, so opening the dialog does not run the checks, which for the step may use the
    // prompt.
    if (step_ > 0)
        stepField_->setText(QString::number(step_));
    if (seam_ > 0)
        seamField_->setText(QString::number(seam_));
    stepSpinner_->showPosition(step_);
    seamSpinner_->showPosition(seam_);

    connect(stepField_, &QLineEdit::textChanged, this, &SeamStepDialog::stepEdited);
    connect(seamField_, &QLineEdit::textChanged, this, &SeamStepDialog::seamEdited);
    // textChanged, unlike textEdited, also fires for setText, so writing the field is enough to
    // bring step_ up to date through stepEdited.
    connect(stepSpinner_, &StepSpinner::stepped, this, [this](SpinStep move, int thumb) {
        stepField_->setText(QString::number(stepSpinner_->steppedValue(move, thumb, 1, 1)));
    });
    connect(seamSpinner_, &StepSpinner::stepped, this, [this](SpinStep move, int thumb) {
        seamField_->setText(QString::number(seamSpinner_->steppedValue(move, thumb, 1, 1)));
    });
    selectAllOnClick(stepField_);
    selectAllOnClick(seamField_);
}

void SeamStepDialog::build(const SeamStepDialogTexts& texts)
{
    setWindowTitle(QString::fromLatin1(texts.caption));
    setWindowIcon(ApplicationIcon());

    auto* group = new QGroupBox(QStringLiteral("Target Specifications"), this);
    auto* fields = new QGridLayout(group);
    stepField_ = new QLineEdit(group);
    stepField_->setObjectName("stepField");
    seamField_ = new QLineEdit(group);
    seamField_->setObjectName("seamField");
    stepSpinner_ = new StepSpinner(1, stepCount_, group);
    stepSpinner_->setObjectName("stepSpinner");
    seamSpinner_ = new StepSpinner(1, seamCount_, group);
    seamSpinner_->setObjectName("seamSpinner");
    for (QLineEdit* field : {stepField_, seamField_})
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    for (StepSpinner* spinner : {stepSpinner_, seamSpinner_})
        spinner->setFixedWidth(48);
    fields->addWidget(new QLabel(QString::fromLatin1(texts.stepLabel), group), 0, 0);
    fields->addWidget(stepField_, 0, 1);
    fields->addWidget(stepSpinner_, 0, 2);
    fields->addWidget(new QLabel(QString::fromLatin1(texts.seamLabel), group), 1, 0);
    fields->addWidget(seamField_, 1, 1);
    fields->addWidget(seamSpinner_, 1, 2);

    const ButtonRow buttons = MakeButtonRow(this, {"OK", "Cancel"});
    QPushButton* ok = buttons[0];
    QPushButton* cancel = buttons[1];
    // Without this, Cancel would become the default button for Enter when it takes the focus.
    cancel->setAutoDefault(false);
    connectButton(ok, [this] { confirm(); });
    connectEndButton(cancel, kFormCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(stepField_, seamField_);
    setTabOrder(seamField_, ok);
    setTabOrder(ok, cancel);
}

// Text that gives no value leaves step_ and the spinner at the last accepted step, so the field
// can differ from step_ while the user types. The focus returns to the field because the change
// may have come from the spinner.
void SeamStepDialog::stepEdited(const QString& text)
{
    const auto value = DialogStepValue(text.toStdString(), stepCount_, prompt());
    if (!value)
        return;
    stepSpinner_->showPosition(*value);
    step_ = *value;
    stepField_->setFocus(Qt::OtherFocusReason);
}

void SeamStepDialog::seamEdited(const QString& text)
{
    const auto value = DialogSeamValue(text.toStdString(), seamCount_);
    if (!value)
        return;
    seamSpinner_->showPosition(*value);
    seam_ = *value;
    seamField_->setFocus(Qt::OtherFocusReason);
}

// Works from the texts and not from seam_ and step_, which may still hold older accepted values.
// Both are stored together once the pair is confirmed.
void SeamStepDialog::confirm()
{
    const std::string seamText = seamField_->text().toStdString();
    const auto confirmed =
        ConfirmSeamStep(seamText, stepField_->text().toStdString(), seamCount_, stepCount_, prompt());
    if (!confirmed) {
        // The seam is checked first; the message named the field at fault.
        const auto seam = StrictInt(seamText);
        // A seam within range means that the step was at fault. With 12 seams, a seam of 15 or one
        // that is not a number puts the focus on the seam field, while 3 puts it on the step
        // field.
        focusField(seam && *seam >= 1 && *seam <= seamCount_ ? stepField_ : seamField_);
        return;
    }
    seam_ = confirmed->seam;
    step_ = confirmed->step;
    endWith(kFormOk);
}

}  // namespace quarvex
