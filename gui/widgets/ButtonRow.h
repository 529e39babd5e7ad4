#pragma once
// The one builder of a dialog's closing buttons: a row along the bottom or a
// column at the right, in the order given, pushed to the far end (right or
// bottom) so that they line up the same way in every dialog. Buttons listed
// before `leading` stay at the near end (the material editor's Summary).
// The caller connects the buttons; the first button named "OK" is the
// dialog's default button.

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace quarvex {

struct ButtonRow {
    QBoxLayout* layout = nullptr;
    std::vector<QPushButton*> buttons;

    QPushButton* operator[](std::size_t index) const { return buttons.at(index); }
};

enum class ButtonRowDirection { Row, Column };

ButtonRow MakeButtonRow(QWidget* parent, std::initializer_list<QString> captions,
                        ButtonRowDirection direction = ButtonRowDirection::Row, std::size_t leading = 0);

}  // namespace quarvex
