#pragma once
// Plays the user of the two lamination-thickness wizards in the offscreen
// GUI tests: opens a wizard through the program's own form command, types
// into its fields, leaves them, ticks boxes and presses buttons.

#include "support/GuiWait.h"
#include "core/calc/WizardField.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarvex::wizard {

// The named control of a form; a missing one fails the test.
template <class Widget>
Widget* Child(const QWidget& form, const char* name)
{
    auto* widget = form.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error(std::string("no control named ") + name);
    return widget;
}

inline QLineEdit* Field(const QWidget& form, const char* name) { return Child<QLineEdit>(form, name); }

inline QString Text(const QWidget& form, const char* name) { return Field(form, name)->text(); }

// The button with exactly this caption (the first one, for "Calculate").
inline QAbstractButton* Button(const QWidget& form, const QString& caption)
{
    for (auto* button : form.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    throw std::runtime_error("no button " + caption.toStdString());
}

inline void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A click on the box of a check box or radio button, which may be much
// narrower than the widget laid out for it.
inline void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Replaces the field's text by typing, as the user does after selecting it.
inline void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

inline void TypeAndLeave(QLineEdit* field, const QString& text)
{
    Type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The text of the label that names the field.
inline QString LabelOf(const QWidget& form, const char* fieldName)
{
    const QLineEdit* field = Field(form, fieldName);
    for (auto* label : form.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    throw std::runtime_error(std::string("no label for ") + fieldName);
}

inline bool HasFocus(const QWidget* widget) { return QApplication::focusWidget() == widget; }

// One opening of a wizard through the program's form command, shown and
// active; copyBack takes its values back as the document does.
class OpenedWizard {
public:
    OpenedWizard(int formCommand, const ModelRecord& model, Prompt& prompt)
        : session_(ProgramFormCommands().at(formCommand)(model, FormContext{nullptr, prompt, {}}))
    {
        session_->dialog().open();
        if (!QTest::qWaitForWindowActive(&session_->dialog(), kWindowWaitMs))
            throw std::runtime_error("the wizard did not become active");
    }
    ~OpenedWizard()
    {
        if (session_->dialog().isVisible())
            session_->dialog().done(0);
    }

    QDialog& form() { return session_->dialog(); }
    bool isOpen() { return form().isVisible(); }
    int result() { return form().result(); }
    void copyBack(ModelRecord& model) { session_->copyBack(result(), model); }

private:
    std::unique_ptr<FormSession> session_;
};

// A model in feet and psi with that unit system's defaults.
inline ModelRecord FootPsiDefaults()
{
    ModelRecord model;
    model.unitSystem = 1;
    ApplyUnitDefaults(model);
    return model;
}

using FieldLabels = std::vector<std::pair<const char*, const char*>>;

// The tests of one wizard's dialog: the model it opens on, the prompt that
// records every box, and the opened wizard's controls by name.
template <int FormCommand>
class WizardTest : public ::testing::Test {
protected:
    explicit WizardTest(const ModelRecord& start) : model(start) {}

    OpenedWizard& open()
    {
        wizard_.emplace(FormCommand, model, prompt);
        return *wizard_;
    }
    QDialog& form() { return wizard_->form(); }
    QLineEdit* field(const char* name) { return Field(form(), name); }
    QString text(const char* name) { return Text(form(), name); }
    void press(const char* name) { Press(Child<QAbstractButton>(form(), name)); }

    // Opens the wizard on the model in the unit system, compares the label
    // beside each named field and closes it again.
    void expectLabels(int unitSystem, const FieldLabels& labels)
    {
        SCOPED_TRACE(unitSystem);
        model.unitSystem = unitSystem;
        open();
        for (const auto& [name, label] : labels)
            EXPECT_EQ(LabelOf(form(), name), QString::fromUtf8(label)) << name;
        wizard_.reset();
    }

    // The user types into the field and leaves it. A refused value shows
    // its message once, goes back to resetText and keeps the focus; an
    // accepted one stays as typed and the focus moves on.
    void expectLeave(const char* name, const char* typed, const char* message, const char* resetText)
    {
        SCOPED_TRACE(testing::Message() << name << " <- '" << typed << "'");
        prompt.clear();
        TypeAndLeave(field(name), typed);
        const bool refused = *message != '\0';
        EXPECT_EQ(prompt.texts(), refused ? std::vector<std::string>{message} : std::vector<std::string>{});
        EXPECT_EQ(text(name), refused ? resetText : typed);
        EXPECT_EQ(HasFocus(field(name)), refused);
    }

    // A left press in each field gives it the focus and selects its text.
    void expectLeftPressSelectsAll(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            QTest::mouseClick(field(name), Qt::LeftButton, {}, QPoint(4, 4));
            EXPECT_TRUE(HasFocus(field(name)));
            EXPECT_EQ(field(name)->selectedText(), text(name));
        }
    }

    // OK with text that is not a number in the field: one box, the wizard
    // stays open and the focus goes into the field.
    void expectOkRefuses(const char* name, const char* typed)
    {
        Type(field(name), typed);
        Press(Button(form(), "OK"));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{kEnterNumberMessage});
        EXPECT_TRUE(wizard_->isOpen());
        EXPECT_TRUE(HasFocus(field(name)));
    }

    // OK ends the wizard, and the document takes its values into the model.
    void okIntoModel()
    {
        Press(Button(form(), "OK"));
        ASSERT_FALSE(wizard_->isOpen());
        EXPECT_EQ(wizard_->result(), kFormOk);
        wizard_->copyBack(model);
    }

    ModelRecord model;
    ScriptedPrompt prompt;
    std::optional<OpenedWizard> wizard_;
};

}  // namespace quarvex::wizard
