/*
 * Asks for a column and a row as text and closes with OK only once both pass the check against the
 * grid's size. The constructor fills the fields from the start cell and wires the buttons; OK goes
 * through confirm, while Cancel and Escape end the dialog without checking.
 */
#include "gui/grid/GoToCellDialog.h"

#include "gui/app/Resources.h"
#include "gui/widgets/ButtonRow.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex {

GoToCellDialog::GoToCellDialog(Prompt& prompt, const ModelCell& start, int gridColumns, int gridRows, QWidget* parent)
    : FormDialog(prompt, parent), gridColumns_(gridColumns), gridRows_(gridRows)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(ApplicationIcon());
    columnField_ = new QLineEdit(QString::number(start.column), this);
    columnField_->setObjectName("columnField");
    rowField_ = new QLineEdit(QString::number(start.row), this);
    rowField_->setObjectName("rowField");
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Column:"), columnField_);
    fields->addRow(QStringLiteral("Row:"), rowField_);
    for (QLineEdit* field : {columnField_, rowField_}) {
        // Room for five digits plus 12 pixels; the width does not limit what can be typed.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        selectAllOnClick(field);
    }

    const ButtonRow buttons = MakeButtonRow(this, {"OK", "Cancel"});
    // Keeps Cancel from becoming the default button when it takes the focus.
    buttons[1]->setAutoDefault(false);
    connectButton(buttons[0], [this] { confirm(); });
    connectEndButton(buttons[1], kFormCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    focusField(columnField_);
}

GoToCellValues GoToCellDialog::values() const
{
    // The raw text, not yet parsed, so it may be empty or not a number until confirm has accepted
    // it.
    return {columnField_->text().toStdString(), rowField_->text().toStdString()};
}

void GoToCellDialog::confirm()
{
    // Translates the field named by a failed check into its line edit.
    const auto fieldOf = [this](GoToCellField field) {
        return field == GoToCellField::Column ? columnField_ : rowField_;
    };
    if (passesCheck(CheckGoToCell(values(), gridColumns_, gridRows_), fieldOf))
        endWith(kFormOk);
}

// Escape cancels, as in any small dialog of this kind (the model forms keep
// their values and ignore it).
void GoToCellDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        endWith(kFormCancel);
        return;
    }
    FormDialog::keyPressEvent(event);
}

}  // namespace quarvex
