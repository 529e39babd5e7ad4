#pragma once
// Plays the user on a form: finds its controls by object name, types into
// fields, leaves them with Tab, clicks buttons and moves scroll bars.

#include "core/prompt/ScriptedPrompt.h"
#include "support/GuiWait.h"
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarvex::test {

template <class Widget>
Widget* Child(const QWidget& form, const QString& name)
{
    auto* child = form.findChild<Widget*>(name);
    if (!child)
        throw std::runtime_error("the form has no control named " + name.toStdString());
    return child;
}

inline QLineEdit* Field(const QWidget& form, const QString& name)
{
    return Child<QLineEdit>(form, name);
}

inline QScrollBar* Bar(const QWidget& form, const QString& name)
{
    return Child<QScrollBar>(form, name);
}

inline QPushButton* Button(const QWidget& form, const QString& text)
{
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    throw std::runtime_error("the form has no button " + text.toStdString());
}

// The last button of the row: "Next Form" or "Finish".
inline QPushButton* NextFormButton(const QWidget& form)
{
    return Child<QPushButton>(form, "nextFormButton");
}

// Shows the form as the user would see it, ready for keys.
inline void OpenAndActivate(QDialog& form)
{
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kWindowWaitMs));
}

// Focuses the field (leaving the field that had the focus) and types text
// over its contents.
inline void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->clear();
    QTest::keyClicks(field, text);
}

inline void Leave(QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_Tab);
}

inline void TypeAndLeave(QLineEdit* field, const QString& text)
{
    TypeInto(field, text);
    Leave(field);
}

inline void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void StepUp(QScrollBar* bar)
{
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

inline void StepDown(QScrollBar* bar)
{
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
}

// Drags the thumb to the position.
inline void Drag(QScrollBar* bar, int position)
{
    bar->setSliderPosition(position);
}

inline QWidget* FocusWidget()
{
    return QApplication::focusWidget();
}

// Clicks OK or the last button and expects the form to stay open with the
// one message shown and the focus in the field the check named.
inline void ExpectRefusedOnClick(QDialog& form, ScriptedPrompt& prompt, QPushButton* button,
                                 const std::string& message, QLineEdit* focused)
{
    prompt.clear();
    Click(button);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{message});
    EXPECT_EQ(FocusWidget(), focused);
}

}  // namespace quarvex::test
