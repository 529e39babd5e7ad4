#include "gui/app/NumberFields.h"

#include "core/model/NumberText.h"

namespace quarvex {

QString RealText(double value)
{
    return QString::fromStdString(FullText(value));
}

QString FormattedReal(const char* format, double value)
{
    return QString::fromStdString(FormatNumber(format, value));
}

QString IntText(int value)
{
    return QString::number(value);
}

double ReadReal(const QLineEdit* field)
{
    return LeadingReal(field->text().toStdString());
}

int ReadInt(const QLineEdit* field)
{
    return LeadingInt(field->text().toStdString());
}

void ShowReal(QLineEdit* field, double value)
{
    field->setText(RealText(value));
}

void ShowInt(QLineEdit* field, int value)
{
    field->setText(IntText(value));
}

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
