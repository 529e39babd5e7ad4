/*
 * Puts the state of one logic field on its line edit; nothing travels back to the field.
 */
#include "gui/calc/WizardFieldMirror.h"

#include <QLineEdit>

namespace quarvex {

void MirrorField(QLineEdit* edit, const WizardField& field)
{
    const QString text = QString::fromStdString(field.text);
    if (edit->text() != text)
        edit->setText(text);
    edit->setEnabled(field.enabled);
    edit->setReadOnly(field.readOnly);
}

}  // namespace quarvex
