/*
 * Lays out the wizard's fields, check boxes and Calculate buttons and connects them to the form
 * logic. The actions wired here take one path: the handler calls logic(), which changes the
 * values, and then mirror() to show the new state. The base class supplies the fields, groups,
 * plot and closing buttons; mirrorControls adds the three check boxes, which are this wizard's
 * own. No calculation is done here, and the logic's state decides what is shown.
 */
#include "gui/calc/AbutmentExtentWizard.h"

#include "core/calc/AbutmentDecayPlot.h"
#include "gui/app/WaitCursor.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FlowLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvex {
namespace {

// Each row ties a name and a caption to a member of AbutmentExtentLabels. The two overburden load
// percentages have nullptr, as no member of that set belongs to them.
constexpr AbutmentExtentWizard::FieldTexts kAbutmentExtentFieldTexts = {{
    {"rockModulus", "Elastic Modulus of Rock Mass", &AbutmentExtentLabels::rockModulus},
    {"poissonsRatio", "Poisson's Ratio of Rock Mass", &AbutmentExtentLabels::poissonsRatio},
    {"stressGradient", "Vertical Stress Gradient", &AbutmentExtentLabels::stressGradient},
    {"seamModulus", "Elastic Modulus of Seam", &AbutmentExtentLabels::seamModulus},
    {"seamThickness", "Thickness of the Seam", &AbutmentExtentLabels::seamThickness},
    {"seamDepth", "Depth of the Seam", &AbutmentExtentLabels::seamDepth},
    {"gobWidth", "Width of Gob", &AbutmentExtentLabels::gobWidth},
    {"coalStrength", "In-Situ Coal Strength", &AbutmentExtentLabels::coalStrength},
    {"suggestedExtent", "Empirically Suggested Abutment", &AbutmentExtentLabels::suggestedExtent},
    {"loadExtent", "Extent of Abutment Load", &AbutmentExtentLabels::loadExtent},
    {"loadPortion", "Portion of Load Within Given Extent", &AbutmentExtentLabels::loadPortion},
    {"suggestedLoadShare", "Suggested Percentage of the Overburden Load", nullptr},
    {"loadShare", "Percentage of the Overburden Load", nullptr},
    {"trialThickness", "Trial Lamination Thickness", &AbutmentExtentLabels::trialThickness},
    {"calculatedYieldZone", "Calculated Yield Zone", &AbutmentExtentLabels::calculatedYieldZone},
    {"yieldZoneWidth", "Width of Yield zone", &AbutmentExtentLabels::yieldZoneWidth},
    {"laminationThickness", "Lamination Thickness", &AbutmentExtentLabels::laminationThickness},
}};

// The inputs a left press selects whole, ready to be typed over.
constexpr AbutmentExtentField kAbutmentExtentSelectOnClick[] = {
    AbutmentExtentField::SeamModulus, AbutmentExtentField::SeamThickness, AbutmentExtentField::SeamDepth,
    AbutmentExtentField::GobWidth,    AbutmentExtentField::CoalStrength,  AbutmentExtentField::LoadExtent,
    AbutmentExtentField::LoadShare,   AbutmentExtentField::YieldZoneWidth};

}  // namespace

// The two columns are filled first and then put into content with the plot and the result row. The
// tab order comes last, because it needs widgets from both groups of the right column.
AbutmentExtentWizard::AbutmentExtentWizard(Prompt& prompt, QWidget* parent)
    : LaminationWizardDialog(prompt, parent, kAbutmentExtentFieldTexts, 18, AbutmentExtentLabelsFor)
{
    // Widgets are made in reading order, which is also their tab order.
    auto* left = new QVBoxLayout;
    left->addWidget(
        buildGroup("Rock Mass Parameters", {Field::RockModulus, Field::PoissonsRatio, Field::StressGradient}));
    left->addWidget(buildGroup("Seam Parameters", {Field::SeamModulus, Field::SeamThickness, Field::SeamDepth,
                                                   Field::GobWidth, Field::CoalStrength}));
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    QGroupBox* abutment =
        buildGroup("Abutment Extent Parameters", {Field::SuggestedExtent, Field::LoadExtent, Field::LoadPortion});
    // The cast relies on buildGroup having given the group a QGridLayout. The check box goes into
    // column 2 of row 0, the row of SuggestedExtent.
    auto* abutmentGrid = static_cast<QGridLayout*>(abutment->layout());
    addCheckBox(AbutmentExtentBox::UseSuggestedExtent, "useSuggestedExtent", abutmentGrid, 0, 2);
    right->addWidget(abutment);

    QGroupBox* yieldZone =
        buildGroup("Yield Zone Parameters", {Field::SuggestedLoadShare, Field::LoadShare, Field::TrialThickness,
                                             Field::CalculatedYieldZone, Field::YieldZoneWidth});
    auto* yieldGrid = static_cast<QGridLayout*>(yieldZone->layout());
    // Row numbers follow the field list given to buildGroup, counted from 0: SuggestedLoadShare is
    // entry 0 and CalculatedYieldZone entry 3, so each box stands beside the value it adopts. A
    // change in the order of that list needs new numbers here.
    addCheckBox(AbutmentExtentBox::UseSuggestedLoad, "useSuggestedLoad", yieldGrid, 0, 2);
    addCheckBox(AbutmentExtentBox::UseCalculatedYieldZone, "useCalculatedYieldZone", yieldGrid, 3, 2);
    auto* calculateYieldZone = new QPushButton(QStringLiteral("Calculate"), yieldZone);
    calculateYieldZone->setObjectName("calculateYieldZone");
    // Row 4 is that of YieldZoneWidth, the last field in the list.
    yieldGrid->addWidget(calculateYieldZone, 4, 2);
    connectButton(calculateYieldZone, [this] {
        logic().calculateYieldZone();
        mirror();
    });
    right->addWidget(yieldZone);
    right->addStretch(1);

    auto* content = new QVBoxLayout;
    content->addWidget(StackingColumns(this, {left, right}));
    // Below the fields, folded: a row of a button's height, so the wizard
    // keeps its width; unfolded on a small screen, it scrolls with them.
    content->addWidget(buildPlot(AbutmentDecayPlot), 1);
    content->addWidget(buildResultRow());
    LayOutContentAndButtons(this, content, buildButtons());

    // The list leaves out the suggested and calculated values, and also some inputs, such as
    // TrialThickness.
    for (Field id : kAbutmentExtentSelectOnClick)
        selectAllOnClick(field(id));

    // Each box comes before the field it governs.
    QWidget* const rightColumn[] = {box(AbutmentExtentBox::UseSuggestedExtent),
                                    field(Field::LoadExtent),
                                    box(AbutmentExtentBox::UseSuggestedLoad),
                                    field(Field::LoadShare),
                                    field(Field::TrialThickness),
                                    box(AbutmentExtentBox::UseCalculatedYieldZone),
                                    field(Field::YieldZoneWidth),
                                    calculateYieldZone};
    // Starts at 1 because each step links a widget to the one before it, so the eight widgets give
    // seven links. Without them the boxes would follow all the fields of their group, as they are
    // made after them. setTabOrder needs both widgets in the same window, so the loop stands after
    // the layout has been installed.
    for (std::size_t i = 1; i < std::size(rightColumn); ++i)
        setTabOrder(rightColumn[i - 1], rightColumn[i]);
}

// Makes one check box and files it in boxes_ under its enum value, where box() and mirrorControls
// find it. That value must therefore lie between 0 and 2.
QCheckBox* AbutmentExtentWizard::addCheckBox(AbutmentExtentBox box, const char* name, QGridLayout* grid, int row,
                                             int column)
{
    // Only the yield zone box adopts a value that the wizard calculates; the other two adopt
    // suggested ones and share their caption.
    const char* text =
        box == AbutmentExtentBox::UseCalculatedYieldZone ? "Use the Calculated Value" : "Use the Suggested Value";
    auto* check = new QCheckBox(QString::fromLatin1(text), grid->parentWidget());
    check->setObjectName(name);
    grid->addWidget(check, row, column);
    boxes_[static_cast<std::size_t>(box)] = check;
    // Listens to clicked, not toggled, so that setChecked in mirrorControls is not taken for a
    // user's tick and sent back to the logic. After a click the box shows what logic() reports,
    // even if that differs from the tick just made.
    connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
        logic().click(box, ticked);
        mirror();
    });
    return check;
}

// The row has its own grid, apart from the groups above: the field is added at row 0 and the
// button takes column 2.
QWidget* AbutmentExtentWizard::buildResultRow()
{
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    // Without this the layout's default margins would inset the row.
    grid->setContentsMargins(0, 0, 0, 0);
    addField(Field::LaminationThickness, grid, 0);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), row);
    calculate->setObjectName("calculateThickness");
    grid->addWidget(calculate, 0, 2);
    // The empty column 3 takes the spare width, which keeps the button next to the field instead
    // of spreading the row.
    grid->setColumnStretch(3, 1);
    connectButton(calculate, [this] {
        // The automatic calculation alternates yield zone and thickness up
        // to 51 times. The question it starts with is shown with the
        // ordinary pointer (the prompt takes care of that).
        WaitCursor wait;
        // wait lives to the end of the handler, so the cursor is put back only after mirror() has
        // run.
        logic().calculateThickness();
        mirror();
    });
    return row;
}

// Copies the logic's ticks into the boxes. The index is cast back to the enum, so the enumerators
// must run from 0 without gaps, and all three boxes must have been made before the first call.
void AbutmentExtentWizard::mirrorControls()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(logic().checked(static_cast<AbutmentExtentBox>(i)));
}

}  // namespace quarvex
