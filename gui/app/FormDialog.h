#pragma once
// FormDialog: the behaviour every Quarvex form shares, so that a form only
// describes its own fields, checks and buttons.
//
// How a form uses it:
//
//   class RockMassForm : public FormDialog {
//   public:
//       RockMassForm(Prompt& prompt, QWidget* parent = nullptr) : FormDialog(prompt, parent)
//       {
//           BindReal(modulusField_, values_.rockModulus);  // the value follows every change of the text
//           selectAllOnClick(modulusField_);               // a left press focuses and selects the whole text
//           checkOnLeave(modulusField_, [this] {           // runs when the user leaves the field
//               // The check itself is a core function (core/model/RockMassChecks.h)
//               // returning a FieldRefusal; the form only shows it.
//               return acceptUnlessRefused(modulusField_, CheckRockMassField(RockMassField::RockModulus, values_));
//           });
//           connectButton(okButton_, [this] { endWith(kFormOk); });  // runs after the field check
//           connectEndButton(cancelButton_, kFormCancel);             // ends at once, no check
//       }
//       void setValues(const RockMassValues& values);  // copied in and out by the form's command
//       const RockMassValues& values() const { return values_; }
//   };
//
// What the base does for every form:
// - Escape and the Cancel key never close the form; the window's close box
//   ends it with kFormCancel. Forms end with numeric results (endWith).
// - A refused value is reported once: the check shows its message through
//   the Prompt (refuse() also resets the text), then the field gets the focus
//   back with its text selected. Focus changes made while a check runs (a
//   message box taking the focus and giving it back, the focus being put
//   back) run no further checks, and losing the focus to another window or
//   a popup menu is not leaving the field.
// - Buttons connected with connectButton do not take the focus on a click,
//   so the field being left still has it when the handler starts; the
//   handler runs only after that field's check has passed, and so sees the
//   checked value. Enter (default button) and mnemonics go the same way.
//   A handler of its own can call checkFocusedField() first.
// - transferReal / transferInt are the strict number checks of OK: they
//   report "Please enter a number." / "Please enter an integer." and put the
//   focus into the field.
//
// Forms take the Prompt they report through; tests pass a ScriptedPrompt and
// show the form with open() (exec() only where the program runs it).

#include "core/model/FieldRefusal.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelFinding.h"
#include "core/prompt/Prompt.h"
#include "gui/app/FormResults.h"
#include "gui/widgets/ButtonRow.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>
#include <string>

class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvex {

class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(Prompt& prompt, QWidget* parent = nullptr);
    ~FormDialog() override;

    Prompt& prompt() const { return prompt_; }

    // Ends the form with a numeric result (kFormOk, kFormCancel, kFormHelp
    // or a form's own Next Form result).
    void endWith(int result) { done(result); }

    // Runs the leave check of the field that has the focus, as if the user
    // were leaving it now. False when the value was refused (reported, reset
    // and the focus back in the field); true when there is nothing to check.
    bool checkFocusedField();

    // The window's close box: the form ends as Cancel does.
    void reject() override;

    // Shows where a model-check finding is mended, once the form is on the
    // screen and holds the model's values. By default the field of the model
    // field the finding names (place.field; a form names each field after
    // its model field), focused with its text selected. A form that shows
    // one seam, pillar or material at a time shows the finding's first.
    virtual void showFinding(const FindingPlace& place);

protected:
    // A left press in the field gives it the focus and selects its whole
    // text (caret at the end); the press is consumed.
    void selectAllOnClick(QLineEdit* field);

    // A new row of grid: label, and a field named name (its buddy) that
    // selects its text on a click. Returns the field.
    QLineEdit* addField(QGridLayout* grid, QLabel* label, const char* name);

    // check runs when the user leaves the field. It returns true to accept;
    // to refuse, it reports and resets (see refuse) and returns false, and
    // the field gets the focus back.
    void checkOnLeave(QLineEdit* field, std::function<bool()> check);

    // Reports message through the prompt, then shows resetText in the field
    // (a bound value follows); a refusal without a message only resets.
    // Returns false, so a check can end with it.
    bool refuse(QLineEdit* field, const std::string& message, const QString& resetText,
                const std::string& caption = kDefaultCaption, PromptIcon icon = PromptIcon::None);

    // A core leave check's verdict: no refusal accepts; a refusal is
    // reported and the field reset to its resetText (see refuse).
    template <class Field>
    bool acceptUnlessRefused(QLineEdit* field, const FieldCheck<Field>& check)
    {
        return !check ||
               refuse(field, check->message, QString::fromStdString(check->resetText), check->caption, check->icon);
    }

    // A core check of OK: no refusal passes; a refusal is reported and the
    // focus goes into the field it names (fieldOf maps it to the widget).
    template <class Field, class FieldOf>
    bool passesCheck(const FieldCheck<Field>& check, FieldOf fieldOf)
    {
        if (!check)
            return true;
        prompt_.inform(check->message, check->caption, check->icon);
        focusField(fieldOf(check->field));
        return false;
    }

    // Puts the focus into the field and selects its text.
    static void focusField(QLineEdit* field);

    // handler runs on a click (or Enter, or a mnemonic) once the focused
    // field's check has passed.
    void connectButton(QAbstractButton* button, std::function<void()> handler);
    // The button ends the form with result at once, without any check.
    void connectEndButton(QAbstractButton* button, int result);

    // The closing buttons of a form in the chain: "Help", "Cancel", "OK" and
    // a last button that leads on ("Next Form" or "Finish", object name
    // "nextFormButton"), as a row along the bottom or a column at the right.
    // Help (helpResult) and Cancel end at once; OK and the last button take
    // the fields back with transfer first and keep the form open while one
    // does not read, so no mixture of old and new values is ever taken back.
    // OK is the default button.
    struct ChainButtons {
        QBoxLayout* layout;
        QPushButton* help;
        QPushButton* cancel;
        QPushButton* ok;
        QPushButton* last;
    };
    ChainButtons makeChainButtons(const QString& lastCaption, int lastResult, std::function<bool()> transfer,
                                  ButtonRowDirection direction = ButtonRowDirection::Row, int helpResult = kFormHelp);

    // The closing row of a form outside the chain: "OK" (default, runs ok),
    // "Cancel" and "Help", right-aligned; Cancel and Help end at once.
    QBoxLayout* makeOkCancelHelpButtons(std::function<void()> ok);

    // Strict transfer of a field as OK does it: the whole text must be a
    // number, and one the input file can hold in the unit system ("This
    // number is too large for the input file"). On failure the message is
    // shown, the field gets the focus and value is left unchanged.
    bool transferReal(QLineEdit* field, double& value, int unitSystem = 0, Quantity quantity = Quantity::Ratio);

    // A value the input file cannot hold (not finite, or not finite once
    // scaled to file units) is reported as "<what> is too large for the
    // input file". refuseUnlessFits is for leave checks (the text is reset
    // as refuse does); reportUnlessFits for the checks of OK (the focus goes
    // into the field, nothing is reset). Both return whether the value fits.
    bool refuseUnlessFits(QLineEdit* field, double value, int unitSystem, Quantity quantity, const std::string& what,
                          const QString& resetText);
    bool reportUnlessFits(QLineEdit* field, double value, int unitSystem, Quantity quantity, const std::string& what);
    bool transferInt(QLineEdit* field, int& value);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onFocusOut(QLineEdit* field, Qt::FocusReason reason);
    bool runCheck(QLineEdit* field);
    void watch(QLineEdit* field);
    void forget(QObject* field);

    Prompt& prompt_;
    QHash<QObject*, std::function<bool()>> leaveChecks_;
    QSet<QObject*> selectOnClick_;
    QSet<QObject*> watched_;
    bool checking_ = false;
};

}  // namespace quarvex
