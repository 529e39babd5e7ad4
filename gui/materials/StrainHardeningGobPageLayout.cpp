// Builds the gob page's controls: the geometry, rock mass and coal on the
// left, the gob inputs, the gob defaults and the gob numbering on the right.

#include "gui/materials/StrainHardeningGobPage.h"

#include "gui/materials/FieldWithBar.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/FlowLayout.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/widgets/FieldWidth.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// Disabled for the user, yet setText still works and emits textChanged, so the stress gradient can
// refresh the plot from such a field.
QLineEdit* ShownOnly(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setEnabled(false);
    return field;
}

// The controls arrive as children of the page; adding them to the group's layout makes them
// children of the group, which the page owns in turn.
QGroupBox* GeometryGroup(QWidget* page, const GobPageControls& c, const GobPageUnitLabels& l)
{
    auto* group = new QGroupBox("Geometry and Overburden Parameters", page);
    auto* rows = new QFormLayout(group);
    auto* methods = new QWidget(group);
    auto* methodRow = new QHBoxLayout(methods);
    methodRow->setContentsMargins(0, 0, 0, 0);
    // Both buttons end up in the same parent widget, which is what makes Qt treat them as mutually
    // exclusive. Placed in different parents, both could be on at once.
    methodRow->addWidget(c.stressRadio);
    methodRow->addWidget(c.displacementRadio);
    // A row given a single widget spans label and field columns.
    rows->addRow(methods);
    rows->addRow(l.rockModulus, c.rockModulus);
    rows->addRow(l.rockPoissonsRatio, c.rockPoissonsRatio);
    rows->addRow(l.laminationThickness, c.laminationThickness);
    rows->addRow(l.stressGradient, c.stressGradient);
    rows->addRow("Current Seam Number:", FieldWithBar(group, c.seam, c.seamBar));
    rows->addRow(l.seamThickness, c.seamThickness);
    rows->addRow(l.seamDepth, c.seamDepth);
    return group;
}

QGroupBox* CoalGroup(QWidget* page, const GobPageControls& c, const GobPageUnitLabels& l)
{
    auto* group = new QGroupBox("Coal Properties", page);
    auto* rows = new QFormLayout(group);
    rows->addRow(l.coalModulus, c.coalModulus);
    rows->addRow(l.plasticModulus, c.plasticModulus);
    rows->addRow(l.coalStrength, c.coalStrength);
    return group;
}

QGroupBox* GobInputGroup(QWidget* page, const GobPageControls& c, const GobPageUnitLabels& l)
{
    auto* group = new QGroupBox("Gob Input Parameters", page);
    auto* rows = new QFormLayout(group);
    rows->addRow(new QLabel("Widht of Gob", group));
    rows->addRow(l.gobWidth, c.gobWidth);
    rows->addRow("Suggested % Overburden Load on Gob", c.suggestedLoad);
    rows->addRow(c.useSuggested);
    rows->addRow("% Overburden Load on Gob", c.loadOnGob);
    rows->addRow(c.calculate);
    rows->addRow(l.finalModulus, c.finalModulus);
    // Spans both columns directly under the final modulus it comments on, leaving the wrapped text
    // the full width.
    rows->addRow(c.storedModulus);
    return group;
}

QGroupBox* GobDefaultsGroup(QWidget* page, const GobPageControls& c, const GobPageUnitLabels& l)
{
    auto* group = new QGroupBox("Gob Default Parameters", page);
    auto* rows = new QFormLayout(group);
    rows->addRow(l.initialModulus, c.initialModulus);
    rows->addRow(l.upperLimitStress, c.upperLimitStress);
    rows->addRow("Gob Height Factor", c.heightFactor);
    return group;
}

QWidget* GobNumbering(QWidget* page, const GobPageControls& c)
{
    auto* box = new QWidget(page);
    auto* rows = new QFormLayout(box);
    // The box has no frame, so its own margins would only indent these rows.
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addRow("Number of Gob Materials to be Defined:", c.gobsToDefine);
    rows->addRow("Current Gob Number:", FieldWithBar(box, c.gob, c.gobBar));
    rows->addRow(c.defineSet);
    rows->addRow("Total Number of Materials Defined", c.definedCount);
    return box;
}

}  // namespace

// Creates the controls and labels first, because the group functions copy the pointers into their
// layouts and would otherwise receive null. A control added to GobPageControls has to be created
// here before it is used below.
void StrainHardeningGobPage::buildControls()
{
    c_.stressRadio = new QRadioButton("Stress", this);
    c_.displacementRadio = new QRadioButton("Displacement", this);
    c_.rockModulus = ShownOnly(this);
    c_.rockPoissonsRatio = ShownOnly(this);
    c_.laminationThickness = ShownOnly(this);
    c_.stressGradient = ShownOnly(this);
    c_.seam = new QLineEdit(this);
    c_.seamBar = NewPageSpinner(this);
    c_.seamThickness = new QLineEdit(this);
    c_.seamDepth = new QLineEdit(this);
    c_.coalModulus = new QLineEdit(this);
    c_.plasticModulus = new QLineEdit(this);
    c_.coalStrength = new QLineEdit(this);
    c_.gobWidth = new QLineEdit(this);
    c_.suggestedLoad = new QLineEdit(this);
    // Read-only and not disabled: the field can still take the focus and have its text copied, and
    // it keeps its place in the tab order.
    c_.suggestedLoad->setReadOnly(true);
    c_.useSuggested = new QCheckBox("Use the Sugested Value", this);
    c_.loadOnGob = new QLineEdit(this);
    c_.initialModulus = new QLineEdit(this);
    c_.upperLimitStress = new QLineEdit(this);
    c_.heightFactor = new QLineEdit(this);
    c_.finalModulus = new QLineEdit(this);
    c_.storedModulus = new QLabel(this);
    // The name lets findChild or a style sheet pick out this label among the others.
    c_.storedModulus->setObjectName("storedModulusNote");
    c_.storedModulus->setWordWrap(true);
    c_.gobsToDefine = new QLineEdit(this);
    c_.gob = new QLineEdit(this);
    c_.gobBar = NewPageSpinner(this);
    c_.definedCount = new QLineEdit(this);
    c_.definedCount->setReadOnly(true);
    c_.calculate = new QPushButton("Calculate", this);
    c_.defineSet = new QPushButton("Define Set", this);

    // Iterates over the addresses of the members, so that the assignment reaches labels_ itself
    // and not a copy of the pointer. A label missing from this list stays null when its row is
    // added.
    for (QLabel** label : {&labels_.rockModulus, &labels_.rockPoissonsRatio, &labels_.laminationThickness,
                           &labels_.stressGradient, &labels_.seamThickness, &labels_.seamDepth, &labels_.coalModulus,
                           &labels_.plasticModulus, &labels_.coalStrength, &labels_.gobWidth, &labels_.initialModulus,
                           &labels_.upperLimitStress, &labels_.finalModulus})
        *label = new QLabel(this);

    // Tab goes down the left column, then down the right one.
    QWidget* const order[] = {c_.stressRadio,      c_.displacementRadio, c_.seam,          c_.seamBar,
                              c_.seamThickness,    c_.seamDepth,         c_.coalModulus,   c_.plasticModulus,
                              c_.coalStrength,     c_.gobWidth,          c_.suggestedLoad, c_.useSuggested,
                              c_.loadOnGob,        c_.calculate,         c_.finalModulus,  c_.initialModulus,
                              c_.upperLimitStress, c_.heightFactor,      c_.gobsToDefine,  c_.gob,
                              c_.gobBar,           c_.defineSet,         c_.definedCount};
    // Links neighbours in pairs, starting at 1 because each step looks back one place: 23 controls
    // give 22 links. The disabled fields are not listed, as they cannot take the focus.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Room for a modulus in pascals in every real field, and for two digits
    // in the count fields.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setMinimumWidth(FieldWidthFor(field, QStringLiteral("2068427187.0")));
    // Has to follow the general loop, which also reaches these four fields; the last minimum width
    // set is the one that counts.
    for (QLineEdit* field : {c_.seam, c_.gob, c_.gobsToDefine, c_.definedCount})
        field->setMinimumWidth(FieldWidthFor(field, QStringLiteral("00000")));

    // The plot is made after the width loop, so findChildren cannot reach into it, and before the
    // layout below and connectChanges, which both need plot_.
    buildPlot();
    // The plot sits below the fields, folded away until asked for.
    auto* pageRows = new QVBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(GeometryGroup(this, c_, labels_));
    left->addWidget(CoalGroup(this, c_, labels_));
    // The stretch takes up spare height, so the groups stay at the top when the other column is
    // taller.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(GobInputGroup(this, c_, labels_));
    right->addWidget(GobDefaultsGroup(this, c_, labels_));
    right->addWidget(GobNumbering(this, c_));
    right->addStretch();
    pageRows->addWidget(StackingColumns(this, {left, right}));
    // With stretch 1 against 0 for the columns, extra page height goes to the plot.
    pageRows->addWidget(plot_, 1);
}

void StrainHardeningGobPage::buildPlot()
{
    // The plot gets a function and not a finished drawing, so a refresh picks up the current
    // fields. Capturing this is sound because the plot is a child of the page. Even if it is
    // called before plot_ is assigned, currentPlot does not touch plot_, since section_ is still
    // empty.
    plot_ = new CollapsiblePlot(
        prompt(), [this] { return currentPlot(); }, this);
}

}  // namespace quarvex
