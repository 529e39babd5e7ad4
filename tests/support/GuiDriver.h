#pragma once
// Plays the user in the offscreen GUI tests, through the real widgets: finds
// controls by object name or caption, types into fields and leaves them,
// presses buttons, ticks boxes, moves spinners, opens forms through the
// program's own form commands and runs modal dialogs with a script. Every
// GUI test folder builds on these moves, so that "type and leave" means the
// same keys everywhere.

#include "support/GuiWait.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarvex::testing {

// The named control under parent; a missing one fails the test (gtest
// reports the exception with the name).
template <class Widget>
Widget* Child(const QWidget& parent, const QString& name)
{
    auto* widget = parent.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error("no control named " + name.toStdString());
    return widget;
}

inline QLineEdit* Field(const QWidget& form, const QString& name) { return Child<QLineEdit>(form, name); }
inline QString Text(const QWidget& form, const QString& name) { return Field(form, name)->text(); }
inline QScrollBar* Bar(const QWidget& form, const QString& name) { return Child<QScrollBar>(form, name); }

// The first button with exactly this caption ("&" shortcuts included), shown
// or not: forms hide buttons they do not use, and a test may check that.
inline QAbstractButton* Button(const QWidget& form, const QString& caption)
{
    for (auto* button : form.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    throw std::runtime_error("no button " + caption.toStdString());
}

// The shown button with this caption: where a form keeps hidden buttons of
// the same caption, the one the user can press.
inline QAbstractButton* ShownButton(const QWidget& form, const QString& caption)
{
    for (auto* button : form.findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible())
            return button;
    throw std::runtime_error("no shown button " + caption.toStdString());
}

// The last button of a form's row: "Next Form" or "Finish".
inline QPushButton* NextFormButton(const QWidget& form) { return Child<QPushButton>(form, "nextFormButton"); }

// The text of the label that names the field.
inline QString LabelOf(const QWidget& form, const QString& fieldName)
{
    const QLineEdit* field = Field(form, fieldName);
    for (auto* label : form.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    throw std::runtime_error("no label for " + fieldName.toStdString());
}

inline QWidget* FocusWidget() { return QApplication::focusWidget(); }
inline bool HasFocus(const QWidget* widget) { return FocusWidget() == widget; }

// Lets queued events (deferred checks, posted focus moves) run; with a time,
// keeps the event loop turning that long, as a user pausing does.
inline void WaitForEvents(int ms = 0)
{
    if (ms > 0)
        QTest::qWait(ms);
    else
        QApplication::processEvents();
}

inline void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
inline void Click(const QWidget& form, const QString& caption) { Press(Button(form, caption)); }

// A click on the box of a check box or radio button, which may be much
// narrower than the widget laid out for it.
inline void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Replaces the field's text by typing, as the user does after selecting it
// (an empty text is a Delete over the selection).
inline void Type(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Leaves the field with the Tab key.
inline void Leave(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }

inline void TypeAndLeave(QLineEdit* field, const QString& text)
{
    Type(field, text);
    Leave(field);
}

// Leaves the focused field the other way a user does: by clicking into
// another one, near its left end.
inline void ClickInto(QLineEdit* field) { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 3)); }

// A click on a spinner's or scroll bar's arrow or trough.
inline void Spin(QAbstractSlider* slider, QAbstractSlider::SliderAction action) { slider->triggerAction(action); }
inline void Spin(const QWidget& form, const QString& name, QAbstractSlider::SliderAction action)
{
    Spin(Child<QAbstractSlider>(form, name), action);
}

// A drag of the thumb to the position and a release there.
inline void DragThumb(QAbstractSlider* slider, int position)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}
inline void DragThumb(const QWidget& form, const QString& name, int position)
{
    DragThumb(Child<QAbstractSlider>(form, name), position);
}

// Shows the window as the user would see it, active and ready for keys.
inline void OpenAndActivate(QDialog& form)
{
    form.open();
    if (!QTest::qWaitForWindowActive(&form, kWindowWaitMs))
        throw std::runtime_error("the window " + form.windowTitle().toStdString() + " did not become active");
}

// What the user does in a modal dialog the code under test runs.
using DialogScript = std::function<void(QDialog&)>;

// Runs a dialog the way the program's modal runners do, but with the user
// played by the script: shown, the script's moves, and the result the
// dialog ended with. Without a script the dialog ends with unscripted.
inline int RunScripted(QDialog& dialog, const DialogScript& script, int unscripted = QDialog::Rejected)
{
    if (!script)
        return unscripted;
    OpenAndActivate(dialog);
    script(dialog);
    return dialog.result();
}

// A ScriptedPrompt that lets a test look at the window while a question is
// on the screen (what the user sees behind the box).
class WatchingPrompt : public ScriptedPrompt {
public:
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override
    {
        if (onQuestion)
            onQuestion(text);
        return ScriptedPrompt::ask(text, caption, buttons, icon);
    }
    std::function<void(const std::string&)> onQuestion;
};

// One opening of a form or wizard through the program's form command, shown
// and active; copyBack takes its values back as the document does.
class OpenedForm {
public:
    OpenedForm(int formCommand, const ModelRecord& model, Prompt& prompt)
        : session_(ProgramFormCommands().at(formCommand)(model, FormContext{nullptr, prompt, {}}))
    {
        if (!session_)
            throw std::runtime_error("the form command opened no form");
        OpenAndActivate(session_->dialog());
    }
    ~OpenedForm()
    {
        if (session_->dialog().isVisible())
            session_->dialog().done(kFormCancel);
    }
    OpenedForm(const OpenedForm&) = delete;
    OpenedForm& operator=(const OpenedForm&) = delete;

    QDialog& form() { return session_->dialog(); }
    FormSession& session() { return *session_; }
    bool isOpen() { return form().isVisible(); }
    int result() { return form().result(); }
    void copyBack(ModelRecord& model) { session_->copyBack(result(), model); }

private:
    std::unique_ptr<FormSession> session_;
};

}  // namespace quarvex::testing
