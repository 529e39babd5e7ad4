#pragma once
// Plays the user of the two lamination-thickness wizards in the offscreen
// GUI tests: opens a wizard through the program's own form command, types
// into its fields, leaves them, ticks boxes and presses buttons.

#include "support/GuiWait.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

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

}  // namespace quarvex::wizard
