#include "gui/materials/FieldWithBar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>

namespace quarvex {

QWidget* FieldWithBar(QWidget* parent, QLineEdit* field, QScrollBar* bar)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    bar->setFixedWidth(36);
    row->addWidget(bar);
    return box;
}

}  // namespace quarvex
