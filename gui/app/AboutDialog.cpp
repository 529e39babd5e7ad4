/*
 * Lays out an icon, three labels and an OK button in the constructor; the button ends the modal
 * dialog through accept().
 */
#include "gui/app/AboutDialog.h"

#include "gui/app/Resources.h"

#include "core/Version.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace quarvex {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Quarvex"));

    // The widgets are made without a parent: the layout belongs to the dialog, so adding them to
    // it gives the dialog their ownership.
    auto* icon = new QLabel;
    icon->setPixmap(ApplicationIcon().pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("<b>Quarvex Version %1</b>").arg(QString::fromLatin1(kVersion)));
    auto* purpose = new QLabel(tr("Preprocessor for the Velnar laminated displacement-discontinuity\n"
                                  "model of tabular coal seams"));
    auto* maker = new QLabel(tr("Made by the Quarvex developers.\n"
                                "Provided as is, without warranty of any kind."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The dialog keeps the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The icon spans rows 0 to 2, beside the three labels; the buttons take both columns of row 3.
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(name, 0, 1);
    layout->addWidget(purpose, 1, 1);
    layout->addWidget(maker, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setHorizontalSpacing(16);
}

}  // namespace quarvex
