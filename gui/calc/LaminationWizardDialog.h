#pragma once
// What the dialogs of both lamination-thickness wizards share: the title,
// a group box of labelled fields per part of the calculation, the labels
// that name the units of the model, and the traffic with the toolkit-free
// form logic: the user's typing and leaving go to the logic, and after every
// event the dialog mirrors the logic's fields and focus request. OK reads
// every field through the logic and ends the dialog with the values.
//
// A wizard derives from it with its form logic (AbutmentExtentForm or
// CalibrationForm) and its labels, lays out its groups and adds its own
// controls (check boxes, method buttons, Calculate buttons), which it shows
// in mirrorControls().

#include "gui/app/FormDialog.h"
#include "gui/app/Resources.h"
#include "gui/calc/WizardFieldMirror.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/FieldWidth.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace quarvex {

// The object name and resource label of a field, and where the label
// names a unit, its text for the model's unit system.
template <class Labels>
struct WizardFieldText {
    const char* objectName;
    const char* label;
    std::string Labels::*unitLabel;  // nullptr: the label names no unit
};

template <class Form, class Labels>
class LaminationWizardDialog : public FormDialog {
public:
    using Values = typename Form::Values;
    using Field = typename Form::Field;
    static constexpr std::size_t kFieldCount = Form::kFieldCount;
    // Each field's object name, resource label and unit label, in the
    // order of Field; the labels without a unit keep their texts.
    using FieldTexts = std::array<WizardFieldText<Labels>, kFieldCount>;

    // Set before the dialog opens; after OK, the values the user confirmed.
    void setValues(const Values& values) { values_ = values; }
    const Values& values() const { return values_; }

protected:
    // texts is of static storage; every field is wide enough for
    // fieldDigits digits; labelsFor gives the unit labels of a unit system.
    LaminationWizardDialog(Prompt& prompt, QWidget* parent, const FieldTexts& texts, int fieldDigits,
                           Labels (*labelsFor)(int))
        : FormDialog(prompt, parent), texts_(texts), fieldDigits_(fieldDigits), labelsFor_(labelsFor)
    {
        setWindowTitle(QStringLiteral("Lamination Thickness Wizard"));
        setWindowIcon(ApplicationIcon());
    }

    QGroupBox* buildGroup(const char* title, std::initializer_list<Field> ids)
    {
        auto* group = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(group);
        grid->setColumnStretch(1, 1);
        int row = 0;
        for (Field id : ids)
            addField(id, grid, row++);
        return group;
    }

    QLineEdit* addField(Field id, QGridLayout* grid, int row)
    {
        QWidget* parent = grid->parentWidget();
        auto* label = new QLabel(QString::fromLatin1(texts_[Index(id)].label), parent);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(texts_[Index(id)].objectName);
        edit->setMinimumWidth(FieldWidthFor(edit, QString(fieldDigits_, QLatin1Char('0'))));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        labels_[Index(id)] = label;
        fields_[Index(id)] = edit;

        // Only the user's own typing goes to the form logic; what the logic
        // shows itself has already run its change handlers there.
        connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            if (!logic_)
                return;
            logic_->edit(id, text.toStdString());
            mirror();
        });
        checkOnLeave(edit, [this, id] {
            const bool accepted = logic_->leave(id);
            mirror();
            return accepted;
        });
        return edit;
    }

    // "OK" (reads every field through the logic), "Cancel" and "Help".
    QLayout* buildButtons()
    {
        return makeOkCancelHelpButtons([this] { ok(); });
    }

    // The plot of the wizard beside its fields, drawn from the values the
    // fields show (or, before the dialog opens, the values it was given).
    CollapsiblePlot* buildPlot(Plot (*plotOf)(const Values&))
    {
        plot_ = new CollapsiblePlot(
            prompt(), [this, plotOf] { return plotOf(logic_ ? logic_->shownValues() : values_); }, this);
        return plot_;
    }

    QLineEdit* field(Field id) const { return fields_[Index(id)]; }
    Form& logic() { return *logic_; }

    // Shows the logic's fields, the wizard's own controls and moves the
    // focus where the logic asks; call after every call into the logic.
    void mirror()
    {
        for (std::size_t i = 0; i < kFieldCount; ++i)
            MirrorField(fields_[i], logic_->field(static_cast<Field>(i)));
        mirrorControls();
        if (plot_)
            plot_->refresh();
        if (const std::optional<Field> wanted = logic_->takeFocusRequest())
            focusField(field(*wanted));
    }
    virtual void mirrorControls() {}

    void showEvent(QShowEvent* event) override
    {
        if (!logic_)
            openLogic();
        FormDialog::showEvent(event);
    }

private:
    static std::size_t Index(Field id) { return static_cast<std::size_t>(id); }

    void openLogic()
    {
        const Labels unitLabels = labelsFor_(values_.unitSystem);
        for (std::size_t i = 0; i < kFieldCount; ++i)
            if (texts_[i].unitLabel)
                labels_[i]->setText(QString::fromStdString(unitLabels.*texts_[i].unitLabel));
        logic_.emplace(values_, prompt());
        logic_->open();
        mirror();
    }

    void ok()
    {
        if (!logic_->accept()) {
            mirror();
            return;
        }
        values_ = logic_->values();
        endWith(kFormOk);
    }

    const FieldTexts& texts_;
    const int fieldDigits_;
    Labels (*const labelsFor_)(int);
    Values values_;
    std::optional<Form> logic_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    std::array<QLabel*, kFieldCount> labels_{};
    CollapsiblePlot* plot_ = nullptr;
};

}  // namespace quarvex
