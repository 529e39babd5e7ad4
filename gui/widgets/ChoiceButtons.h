#pragma once
// Radio buttons that stand for one numbered choice (0, 1, ... in the order
// given): a click sets the choice at once. A choice no button stands for (a
// model holding another value) checks none, and is kept until the user
// clicks one.

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;

namespace quarvex {

struct Choice {
    QString caption;
    QString name;  // the button's object name
};

// The buttons go into layout, as children of its widget; choice must
// outlive them (a member of the form's values).
QButtonGroup* AddChoiceButtons(QBoxLayout* layout, std::initializer_list<Choice> choices, int& choice);

// Checks the button of choice, or none.
void ShowChoice(QButtonGroup* buttons, int choice);

}  // namespace quarvex
