#include "gui/calc/AbutmentExtentWizard.h"

#include "core/calc/AbutmentDecayPlot.h"
#include "gui/app/WaitCursor.h"
#include "gui/widgets/ContentScrollArea.h"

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

using F = AbutmentExtentField;

using L = AbutmentExtentLabels;
constexpr AbutmentExtentWizard::FieldTexts kFieldTexts = {{
    {"rockModulus", "Elastic Modulus of Rock Mass", &L::rockModulus},
    {"poissonsRatio", "Poisson's Ratio of Rock Mass", &L::poissonsRatio},
    {"stressGradient", "Vertical Stress Gradient", &L::stressGradient},
    {"seamModulus", "Elastic Modulus of Seam", &L::seamModulus},
    {"seamThickness", "Thickness of the Seam", &L::seamThickness},
    {"seamDepth", "Depth of the Seam", &L::seamDepth},
    {"gobWidth", "Width of Gob", &L::gobWidth},
    {"coalStrength", "In-Situ Coal Strength", &L::coalStrength},
    {"suggestedExtent", "Empirically Suggested Abutment", &L::suggestedExtent},
    {"loadExtent", "Extent of Abutment Load", &L::loadExtent},
    {"loadPortion", "Portion of Load Within Given Extent", &L::loadPortion},
    {"suggestedLoadShare", "Suggested Percentage of the Overburden Load", nullptr},
    {"loadShare", "Percentage of the Overburden Load", nullptr},
    {"trialThickness", "Trial Lamination Thickness", &L::trialThickness},
    {"calculatedYieldZone", "Calculated Yield Zone", &L::calculatedYieldZone},
    {"yieldZoneWidth", "Width of Yield zone", &L::yieldZoneWidth},
    {"laminationThickness", "Lamination Thickness", &L::laminationThickness},
}};

// The inputs a left press selects whole, ready to be typed over.
constexpr F kSelectOnClick[] = {F::SeamModulus,  F::SeamThickness, F::SeamDepth, F::GobWidth,
                                F::CoalStrength, F::LoadExtent,    F::LoadShare, F::YieldZoneWidth};

}  // namespace

AbutmentExtentWizard::AbutmentExtentWizard(Prompt& prompt, QWidget* parent)
    : LaminationWizardDialog(prompt, parent, kFieldTexts, 18, AbutmentExtentLabelsFor)
{
    // Widgets are made in reading order, which is also their tab order.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildGroup("Rock Mass Parameters", {F::RockModulus, F::PoissonsRatio, F::StressGradient}));
    left->addWidget(
        buildGroup("Seam Parameters", {F::SeamModulus, F::SeamThickness, F::SeamDepth, F::GobWidth, F::CoalStrength}));
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    QGroupBox* abutment = buildGroup("Abutment Extent Parameters", {F::SuggestedExtent, F::LoadExtent, F::LoadPortion});
    auto* abutmentGrid = static_cast<QGridLayout*>(abutment->layout());
    addCheckBox(AbutmentExtentBox::UseSuggestedExtent, "useSuggestedExtent", abutmentGrid, 0, 2);
    right->addWidget(abutment);

    QGroupBox* yieldZone = buildGroup("Yield Zone Parameters", {F::SuggestedLoadShare, F::LoadShare, F::TrialThickness,
                                                                F::CalculatedYieldZone, F::YieldZoneWidth});
    auto* yieldGrid = static_cast<QGridLayout*>(yieldZone->layout());
    addCheckBox(AbutmentExtentBox::UseSuggestedLoad, "useSuggestedLoad", yieldGrid, 0, 2);
    addCheckBox(AbutmentExtentBox::UseCalculatedYieldZone, "useCalculatedYieldZone", yieldGrid, 3, 2);
    auto* calculateYieldZone = new QPushButton(QStringLiteral("Calculate"), yieldZone);
    calculateYieldZone->setObjectName("calculateYieldZone");
    yieldGrid->addWidget(calculateYieldZone, 4, 2);
    connectButton(calculateYieldZone, [this] {
        logic().calculateYieldZone();
        mirror();
    });
    right->addWidget(yieldZone);
    right->addStretch(1);

    columns->addLayout(left);
    columns->addLayout(right);

    auto* content = new QVBoxLayout;
    content->addLayout(columns);
    // Below the fields, folded: a row of a button's height, so the wizard
    // keeps its width; unfolded on a small screen, it scrolls with them.
    content->addWidget(buildPlot(AbutmentDecayPlot), 1);
    content->addWidget(buildResultRow());
    LayOutContentAndButtons(this, content, buildButtons());

    for (F id : kSelectOnClick)
        selectAllOnClick(field(id));

    // Each box comes before the field it governs.
    QWidget* const rightColumn[] = {box(AbutmentExtentBox::UseSuggestedExtent),
                                    field(F::LoadExtent),
                                    box(AbutmentExtentBox::UseSuggestedLoad),
                                    field(F::LoadShare),
                                    field(F::TrialThickness),
                                    box(AbutmentExtentBox::UseCalculatedYieldZone),
                                    field(F::YieldZoneWidth),
                                    calculateYieldZone};
    for (std::size_t i = 1; i < std::size(rightColumn); ++i)
        setTabOrder(rightColumn[i - 1], rightColumn[i]);
}

QCheckBox* AbutmentExtentWizard::addCheckBox(AbutmentExtentBox box, const char* name, QGridLayout* grid, int row,
                                             int column)
{
    const char* text =
        box == AbutmentExtentBox::UseCalculatedYieldZone ? "Use the Calculated Value" : "Use the Suggested Value";
    auto* check = new QCheckBox(QString::fromLatin1(text), grid->parentWidget());
    check->setObjectName(name);
    grid->addWidget(check, row, column);
    boxes_[static_cast<std::size_t>(box)] = check;
    connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
        logic().click(box, ticked);
        mirror();
    });
    return check;
}

QWidget* AbutmentExtentWizard::buildResultRow()
{
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    addField(F::LaminationThickness, grid, 0);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), row);
    calculate->setObjectName("calculateThickness");
    grid->addWidget(calculate, 0, 2);
    grid->setColumnStretch(3, 1);
    connectButton(calculate, [this] {
        // The automatic calculation alternates yield zone and thickness up
        // to 51 times. The question it starts with is shown with the
        // ordinary pointer (the prompt takes care of that).
        WaitCursor wait;
        logic().calculateThickness();
        mirror();
    });
    return row;
}

void AbutmentExtentWizard::mirrorControls()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(logic().checked(static_cast<AbutmentExtentBox>(i)));
}

}  // namespace quarvex
