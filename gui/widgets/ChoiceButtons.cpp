/*
 * Ties a radio group to an int: toggling a button on writes its id, and ShowChoice() sets the
 * buttons from a value.
 */
#include "gui/widgets/ChoiceButtons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace quarvex {

QButtonGroup* AddChoiceButtons(QBoxLayout* layout, std::initializer_list<Choice> choices, int& choice)
{
    QWidget* parent = layout->parentWidget();
    auto* buttons = new QButtonGroup(parent);
    int id = 0;
    for (const Choice& each : choices) {
        auto* radio = new QRadioButton(each.caption, parent);
        radio->setObjectName(each.name);
        buttons->addButton(radio, id++);
        layout->addWidget(radio);
    }
    QObject::connect(buttons, &QButtonGroup::idToggled, buttons, [&choice](int clicked, bool on) {
        if (on)
            choice = clicked;
    });
    return buttons;
}

void ShowChoice(QButtonGroup* buttons, int choice)
{
    // An exclusive group always keeps one button checked once one is.
    buttons->setExclusive(false);
    // Checking a match writes the same number back through idToggled. With no match, buttons only
    // go off, which the handler ignores, so the stored value survives.
    for (QAbstractButton* radio : buttons->buttons())
        radio->setChecked(buttons->id(radio) == choice);
    buttons->setExclusive(true);
}

}  // namespace quarvex
