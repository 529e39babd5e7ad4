#pragma once
// Numbers in form fields. Fields show reals with up to 15 significant digits
// (or a form's own printf format) and are read with the leading-number parse,
// so "12abc" reads 12 and text without a number reads 0. A bound field hands
// its value to the form on every change of its text, including changes the
// form makes itself (a reset after a refused value).

#include <QLineEdit>
#include <QString>

namespace quarvex {

QString RealText(double value);                           // "%.15g"
QString FormattedReal(const char* format, double value);  // e.g. "%18.12lg", "%.6lg"
QString IntText(int value);                               // "%d"
QString PositiveText(int value);                          // "%d", empty for 0 or below

double ReadReal(const QLineEdit* field);
int ReadInt(const QLineEdit* field);

void ShowReal(QLineEdit* field, double value);
void ShowInt(QLineEdit* field, int value);

// Keeps value equal to the field's leading-number value from now on. The
// value must outlive the field (a member of the form that owns the field).
void BindReal(QLineEdit* field, double& value);
void BindInt(QLineEdit* field, int& value);

}  // namespace quarvex
