/*
 * Builds the form from three group boxes and keeps the user's choices in plain members: a click on
 * a radio button writes targetUnitSystem_ or keepOldFile_ at once. setCurrentUnitSystem puts
 * label, members and buttons in step for a given system. OK converts nothing; it ends the form
 * with kFormOk, and the choices are then read through the accessors.
 */
#include "gui/app/UnitConversionDialog.h"

#include "gui/widgets/ButtonRow.h"

#include "core/model/UnitLabels.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvex {

UnitConversionDialog::UnitConversionDialog(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle(QStringLiteral("File Units Conversion"));

    auto* current = new QGroupBox(QStringLiteral("Current File"));
    currentUnitsText_ = new QLabel;
    auto* currentLayout = new QHBoxLayout(current);
    currentLayout->addWidget(new QLabel(QStringLiteral("Current File Units:")));
    currentLayout->addWidget(currentUnitsText_, 1);

    auto* resulting = new QGroupBox(QStringLiteral("Resulting File Units"));
    auto* resultingLayout = new QVBoxLayout(resulting);
    const char* systems[] = {" Inches and pounds per sq.inch [in, psi]", " Feet and pounds per sq.inch [ft, psi]",
                             " Meters and pascal [m, Pa]", " Meters and megapascals [m, MPa]"};
    // The index is the unit system number, so systems[] must keep the order 0 for inches to 3 for
    // megapascals, as in setCurrentUnitSystem.
    for (int system = 0; system < 4; ++system) {
        targetButtons_[system] = new QRadioButton(QString::fromLatin1(systems[system]));
        resultingLayout->addWidget(targetButtons_[system]);
        // setChecked does not emit clicked, so code that checks a button must set the member
        // itself. system is captured by value because the loop variable is gone when the click
        // comes.
        connect(targetButtons_[system], &QRadioButton::clicked, this, [this, system] { targetUnitSystem_ = system; });
    }

    auto* saving = new QGroupBox(QStringLiteral("File Saving Options"));
    auto* savingLayout = new QVBoxLayout(saving);
    keepButton_ = new QRadioButton(QStringLiteral(" Keep the original model"));
    overwriteButton_ = new QRadioButton(QStringLiteral(" Overwrite current model"));
    savingLayout->addWidget(keepButton_);
    savingLayout->addWidget(overwriteButton_);
    // Agrees with the initial keepOldFile_ of 1. Radio buttons exclude only their siblings, so
    // this choice is independent of the target units in the other group box.
    keepButton_->setChecked(true);
    connect(keepButton_, &QRadioButton::clicked, this, [this] { keepOldFile_ = 1; });
    connect(overwriteButton_, &QRadioButton::clicked, this, [this] { keepOldFile_ = 0; });

    const ButtonRow buttons = MakeButtonRow(this, {"OK", "Cancel"});
    connectButton(buttons[0], [this] { ok(); });
    connectEndButton(buttons[1], kFormCancel);

    auto* content = new QVBoxLayout;
    content->addWidget(current);
    content->addWidget(resulting);
    content->addWidget(saving);
    LayOutContentAndButtons(this, content, buttons.layout);

    // Must follow the building above, as it uses the label and the target buttons.
    setCurrentUnitSystem(0);
}

void UnitConversionDialog::setCurrentUnitSystem(int unitSystem)
{
    currentUnitSystem_ = unitSystem;
    targetUnitSystem_ = unitSystem;
    // These names are the form's own, not those of the radio buttons.
    currentUnitsText_->setText(QString::fromStdString(
        ByUnitSystem(unitSystem, {" Inches and pounds per sq.inch [in, psi]", " Feet and pounds per sq.inch [in, psi]",
                                  "Meters and pascal [m, Pa]", "Meters and megapascals [m, MPa]"})));
    // A number outside 0 to 3 has no button, so the checked one stays as it was, while both
    // members take the number.
    if (unitSystem >= 0 && unitSystem < 4)
        targetButtons_[unitSystem]->setChecked(true);
}

void UnitConversionDialog::ok()
{
    // The message does not hold the form open: it ends with kFormOk in either case, and equal
    // current and target systems tell that nothing needs converting.
    if (targetUnitSystem_ == currentUnitSystem_)
        prompt().inform("No conversion needed!");
    endWith(kFormOk);
}

}  // namespace quarvex
