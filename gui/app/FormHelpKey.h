#pragma once
// F1 in a form or window opens its page of the guide. The help window the
// program shows is blocked while a modal form is open, so the page opens in
// a help window of the form's own, which closes with it and leaves the form
// and the values typed into it as they were.

#include <QString>

class QWidget;

namespace quarvex {

void InstallHelpKey(QWidget& window, const QString& topic);

}  // namespace quarvex
