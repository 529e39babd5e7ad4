#include "gui/app/NumberFields.h"

#include "core/model/NumberText.h"

namespace quarvex {

QString RealText(double value) { return QString::fromStdString(FullText(value)); }

QString FormattedReal(const char* format, double value) { return QString::fromStdString(FormatNumber(format, value)); }

QString IntText(int value) { return QString::number(value); }

QString PositiveText(int value) { return value > 0 ? IntText(value) : QString(); }

double ReadReal(const QLineEdit* field) { return LeadingReal(field->text().toStdString()); }

int ReadInt(const QLineEdit* field) { return LeadingInt(field->text().toStdString()); }

namespace {

// A value the program puts into a field it does not have the focus of shows
// its leading digits: a number wider than the field would otherwise show
// only its tail (setText leaves the caret at the end), and 143230468.19
// would read as 43230468.19. A field being typed into keeps its caret.
void ShowText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

}  // namespace

void ShowReal(QLineEdit* field, double value) { ShowText(field, RealText(value)); }

void ShowInt(QLineEdit* field, int value) { ShowText(field, IntText(value)); }

void BindReal(QLineEdit* field, double& value)
{
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [&value](const QString& text) { value = LeadingReal(text.toStdString()); });
}

void BindInt(QLineEdit* field, int& value)
{
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [&value](const QString& text) { value = LeadingInt(text.toStdString()); });
}

}  // namespace quarvex
