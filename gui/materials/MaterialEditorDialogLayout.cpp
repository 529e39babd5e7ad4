// The controls of the material editor and where they sit: the current
// material's number, scroll bar, code and colour on top, the type radios
// beside the material properties below, the buttons at the foot.
#include "core/materials/MaterialFields.h"
#include "core/model/OneBased.h"
#include "gui/app/Resources.h"
#include "gui/materials/MaterialEditorDialog.h"

#include "gui/widgets/ButtonRow.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FieldWidth.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// Fields and labels keep their place while hidden, so the form does not
// jump when the type changes.
void KeepPlaceWhenHidden(QWidget* widget)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to take
    // effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// Creates every control the dialog's pointers refer to, so it must run before connectControls and
// setValues, which use them unchecked.
void MaterialEditorDialog::buildControls()
{
    setWindowTitle(QStringLiteral("In-Seam Material Models"));
    setWindowIcon(ApplicationIcon());

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildTypeGroup());
    // The stretch of 1 gives spare width to the properties; the type group keeps the width it
    // needs.
    middle->addWidget(buildPropertiesGroup(), 1);

    auto* content = new QVBoxLayout;
    content->addWidget(buildNumberRow());
    content->addLayout(middle);
    // The fields join the window, and its tab order, before the buttons.
    auto* area = new ContentScrollArea(content, this);
    LayOutContentAndButtons(this, area, buildButtonRow());
}

QWidget* MaterialEditorDialog::buildNumberRow()
{
    numberBox_ = new QLineEdit;
    numberBox_->setMaximumWidth(60);
    countLabel_ = new QLabel;
    // A range of one material until setValues sets the real count.
    scrollBar_ = new StepSpinner(1, 1);
    scrollBar_->setMinimumWidth(200);
    codeBox_ = new QLineEdit;
    // The code follows from the number, so it cannot be typed, and without a focus policy the tab
    // key passes over it.
    codeBox_->setReadOnly(true);
    codeBox_->setFocusPolicy(Qt::NoFocus);
    codeBox_->setMaximumWidth(40);
    codeBox_->setAlignment(Qt::AlignCenter);
    swatch_ = new QLabel;
    swatch_->setFixedSize(40, 22);
    swatch_->setFrameShape(QFrame::Box);
    // A plain label does not paint its own background. With this on, the Window colour that
    // paintSwatch sets becomes visible.
    swatch_->setAutoFillBackground(true);

    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Current Material Number")), 0, 0);
    grid->addWidget(numberBox_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("/")), 0, 2);
    grid->addWidget(countLabel_, 0, 3);
    grid->addWidget(scrollBar_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Current Material Code")), 1, 0);
    grid->addWidget(codeBox_, 1, 1);
    // Spans two columns, below the slash and the count, so the swatch does not widen the narrow
    // slash column.
    grid->addWidget(swatch_, 1, 2, 1, 2);
    // Column 4 holds the scroll bar, which takes all the spare width of the row.
    grid->setColumnStretch(4, 1);
    return row;
}

// The six radios end up with the group box as their common parent, which makes them exclusive.
// showMaterial relies on this: it checks one radio and never unchecks the others.
QWidget* MaterialEditorDialog::buildTypeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("In-Seam Material Type"));
    auto* column = new QVBoxLayout(group);
    for (int type = 1; type <= 6; ++type) {
        // A heading goes in before type 1 and before type 4, which splits the column into types 1
        // to 3 for coal and 4 to 6 for gob.
        if (type == 1)
            column->addWidget(new QLabel(QStringLiteral("INTACT In-Seam Material (COAL)")));
        if (type == 4) {
            column->addSpacing(8);
            column->addWidget(new QLabel(QStringLiteral("BROKEN Rock (GOB )")));
        }
        auto* radio = new QRadioButton(QString::fromStdString(MaterialTypeTitle(type)));
        // Stored by type number: type 4 lands at index 3, where typeRadio(4) looks for it.
        OneBased(typeRadios_, type) = radio;
        column->addWidget(radio);
    }
    column->addStretch(1);
    return group;
}

// The labels start without text; selectType fills them and hides the slots a type does not use.
// With five slots, rows 0 to 4 hold the parameters, row 5 is a gap of 8 pixels, row 6 holds the
// initial modulus and row 7 takes the spare height.
QWidget* MaterialEditorDialog::buildPropertiesGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Material Properties"));
    auto* grid = new QGridLayout(group);
    for (std::size_t slot = 0; slot < fields_.size(); ++slot) {
        fieldLabels_[slot] = new QLabel;
        fields_[slot] = new QLineEdit;
        // Room for a modulus in pascals.
        fields_[slot]->setMinimumWidth(FieldWidthFor(fields_[slot], QStringLiteral("2068427187.0")));
        KeepPlaceWhenHidden(fieldLabels_[slot]);
        KeepPlaceWhenHidden(fields_[slot]);
        grid->addWidget(fieldLabels_[slot], static_cast<int>(slot), 0);
        grid->addWidget(fields_[slot], static_cast<int>(slot), 1);
    }
    initialModulusLabel_ = new QLabel(QStringLiteral("Initial Elastic Modulus"));
    initialModulusBox_ = new QLineEdit;
    // The value is worked out from other parameters and shown by showInitialModulus, so the user
    // cannot type it.
    initialModulusBox_->setReadOnly(true);
    initialModulusBox_->setMinimumWidth(FieldWidthFor(initialModulusBox_, QStringLiteral("2068427187.0")));
    KeepPlaceWhenHidden(initialModulusLabel_);
    KeepPlaceWhenHidden(initialModulusBox_);
    grid->setRowMinimumHeight(static_cast<int>(fields_.size()), 8);
    grid->addWidget(initialModulusLabel_, static_cast<int>(fields_.size()) + 1, 0);
    grid->addWidget(initialModulusBox_, static_cast<int>(fields_.size()) + 1, 1);
    // The captions change with the type. Reserving the width of this one keeps the fields from
    // shifting sideways for any caption that is no wider.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Peak Vertical Stress (MPa)")));
    // The empty last row absorbs extra height, so the parameter rows stay together at the top.
    grid->setRowStretch(static_cast<int>(fields_.size()) + 2, 1);
    return group;
}

QLayout* MaterialEditorDialog::buildButtonRow()
{
    const ButtonRow row = MakeButtonRow(this, {"Summary", "Help", "Cancel", "OK"}, ButtonRowDirection::Row, 1);
    // The indices follow the order of the captions in the call above; reordering the captions
    // means changing these lines too.
    summaryButton_ = row[0];
    helpButton_ = row[1];
    cancelButton_ = row[2];
    okButton_ = row[3];
    return row.layout;
}

}  // namespace quarvex
