#pragma once
// Plays the user of a form in the offscreen GUI tests: opens forms through
// the program's own form commands, types into fields, leaves them, clicks
// buttons and spinners, and reports what reached the model.

#include "support/GuiWait.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/FormChain.h"
#include "gui/app/FormCommand.h"
#include "gui/app/CommandIds.h"
#include "gui/forms/ProjectParametersForm.h"
#include "gui/forms/RockMassForm.h"
#include "gui/forms/SeamGeometryForm.h"
#include "gui/widgets/StepSpinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace quarvex::driver {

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

// The button with exactly this caption.
inline QAbstractButton* Button(const QWidget& form, const QString& caption)
{
    for (auto* button : form.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    throw std::runtime_error("no button " + caption.toStdString());
}

inline void Click(const QWidget& form, const QString& caption)
{
    QTest::mouseClick(Button(form, caption), Qt::LeftButton);
}

// A click on the box of a check box or radio button (which may be much
// narrower than the widget laid out for it).
inline void Tick(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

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

// Leaves the focused field with the Tab key.
inline void Leave(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }

inline void TypeAndLeave(QLineEdit* field, const QString& text)
{
    Type(field, text);
    Leave(field);
}

// A click on a spinner's arrow or trough, or a drag of its thumb.
inline void Spin(const QWidget& form, const char* spinnerName, QAbstractSlider::SliderAction action)
{
    Child<StepSpinner>(form, spinnerName)->triggerAction(action);
}

inline void DragThumb(const QWidget& form, const char* spinnerName, int position)
{
    auto* spinner = Child<StepSpinner>(form, spinnerName);
    spinner->setSliderDown(true);
    spinner->setSliderPosition(position);
    spinner->setSliderDown(false);
}

inline void OpenAndActivate(QDialog& form)
{
    form.open();
    if (!QTest::qWaitForWindowActive(&form, kWindowWaitMs))
        throw std::runtime_error("the form did not become active");
}

// One opening of a form through the program's form command, shown and
// active; copyBack(result) takes its values back as the document does.
class OpenedForm {
public:
    OpenedForm(int formCommand, const ModelRecord& model, Prompt& prompt)
        : session_(ProgramFormCommands().at(formCommand)(model, FormContext{nullptr, prompt, {}}))
    {
        OpenAndActivate(session_->dialog());
    }
    ~OpenedForm()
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

// Runs the program's forms as the document does, the user's actions on
// each form given by form command. A form left open by its actions is a
// test failure (and is cancelled).
class UserHost : public FormChainHost {
public:
    using Actions = std::function<void(QDialog&)>;

    explicit UserHost(std::map<int, Actions> actions) : actions_(std::move(actions)) {}

    int execute(QDialog& form) override
    {
        formsOpened.push_back(form.windowTitle().toStdString());
        OpenAndActivate(form);
        const auto actions = actions_.find(ProgramFormCommandOf(form));
        if (actions != actions_.end())
            actions->second(form);
        if (form.isVisible()) {
            ADD_FAILURE() << "the form " << form.windowTitle().toStdString() << " stayed open";
            form.done(kFormCancel);
        }
        return form.result();
    }
    void openHelp(const QString& topic) override
    {
        ++helpOpened;
        helpTopic = topic;
    }
    void modelChanged() override {}

    std::vector<std::string> formsOpened;
    int helpOpened = 0;
    QString helpTopic;

private:
    static int ProgramFormCommandOf(const QDialog& form)
    {
        if (dynamic_cast<const ProjectParametersForm*>(&form))
            return command::kProjectParameters;
        if (dynamic_cast<const SeamGeometryForm*>(&form))
            return command::kSeamGeometry;
        if (dynamic_cast<const RockMassForm*>(&form))
            return command::kRockMass;
        return 0;
    }

    std::map<int, Actions> actions_;
};

// Runs a form command and its chain on the model with the user's actions.
// Only the three forms of this folder take part: the forms they lead to
// (the lamination wizards, the material wizard) have tests of their own,
// and here the chain ends where those forms would open.
inline int RunChain(ModelRecord& model, Prompt& prompt, int formCommand, UserHost& host)
{
    FormCommandTable commands;
    for (int id : {command::kProjectParameters, command::kSeamGeometry, command::kRockMass})
        commands[id] = ProgramFormCommands().at(id);
    FormChain chain(model, std::move(commands), host);
    return chain.run(formCommand, FormContext{nullptr, prompt, {}});
}

}  // namespace quarvex::driver
