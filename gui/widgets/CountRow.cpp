/*
 * Builds a labelled count field and spinner in columns 0 to 2 of a grid row and returns both
 * unconnected.
 */
#include "gui/widgets/CountRow.h"

#include "gui/widgets/StepSpinner.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quarvex {

CountRow AddCountRow(QGridLayout* grid, int row, const QString& label, const QString& name, int maximum)
{
    // The grid should already belong to a widget, since that widget becomes the parent here.
    QWidget* parent = grid->parentWidget();
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    auto* spinner = new StepSpinner(1, maximum, parent);
    spinner->setObjectName(name + "Spinner");
    spinner->setFixedWidth(kSpinnerWidth);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(spinner, row, 2);
    return {field, spinner};
}

}  // namespace quarvex
