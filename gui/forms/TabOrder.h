#pragma once
// Sets the keyboard (Tab) order of a form's controls, first to last.

#include <QWidget>

#include <initializer_list>

namespace quarvex {

inline void SetTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace quarvex
