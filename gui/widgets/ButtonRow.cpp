/*
 * Creates the buttons as children of the given parent and places them in a new layout that has no
 * owner yet, so the caller must install it. The returned list keeps caption order.
 */
#include "gui/widgets/ButtonRow.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quarvex {

ButtonRow MakeButtonRow(QWidget* parent, std::initializer_list<QString> captions, ButtonRowDirection direction,
                        std::size_t leading)
{
    ButtonRow row;
    row.layout = direction == ButtonRowDirection::Row ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                      : static_cast<QBoxLayout*>(new QVBoxLayout);
    bool haveDefault = false;
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, parent);
        // Later "OK" captions stay ordinary buttons.
        if (!haveDefault && caption == QLatin1String("OK")) {
            button->setDefault(true);
            haveDefault = true;
        }
        row.buttons.push_back(button);
    }
    // A row is right-aligned; a column starts at the top.
    if (direction == ButtonRowDirection::Row)
        for (std::size_t i = 0; i < row.buttons.size(); ++i) {
            // With three buttons and leading 1, the stretch falls between the first and second. If
            // leading reaches the button count, none is added.
            if (i == leading)
                row.layout->addStretch(1);
            row.layout->addWidget(row.buttons[i]);
        }
    else {
        for (QPushButton* button : row.buttons)
            row.layout->addWidget(button);
        row.layout->addStretch(1);
    }
    return row;
}

}  // namespace quarvex
