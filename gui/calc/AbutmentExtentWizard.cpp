#include "gui/calc/AbutmentExtentWizard.h"

#include "core/calc/LaminationWizardLabels.h"
#include "gui/app/Resources.h"
#include "gui/app/WaitCursor.h"
#include "gui/calc/WizardFieldMirror.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quarvex {
namespace {

using F = AbutmentField;

std::size_t Index(F id) { return static_cast<std::size_t>(id); }

// Object name and resource label of each field, in the order of AbutmentField.
struct FieldName {
    const char* objectName;
    const char* label;
};
constexpr std::array<FieldName, kAbutmentFieldCount> kFieldNames = {{
    {"rockModulus", "Elastic Modulus of Rock Mass"},
    {"poissonsRatio", "Poisson's Ratio of Rock Mass"},
    {"stressGradient", "Vertical Stress Gradient"},
    {"seamModulus", "Elastic Modulus of Seam"},
    {"seamThickness", "Thickness of the Seam"},
    {"seamDepth", "Depth of the Seam"},
    {"gobWidth", "Width of Gob"},
    {"coalStrength", "In-Situ Coal Strength"},
    {"suggestedExtent", "Empirically Suggested Abutment"},
    {"loadExtent", "Extent of Abutment Load"},
    {"loadPortion", "Portion of Load Within Given Extent"},
    {"suggestedLoadShare", "Suggested Percentage of the Overburden Load"},
    {"loadShare", "Percentage of the Overburden Load"},
    {"trialThickness", "Trial Lamination Thickness"},
    {"calculatedYieldZone", "Calculated Yield Zone"},
    {"yieldZoneWidth", "Width of Yield zone"},
    {"laminationThickness", "Lamination Thickness"},
}};

// Labels that name the unit of the current unit system; the two load-share
// labels keep their texts.
struct UnitLabel {
    F id;
    std::string AbutmentWizardLabels::*text;
};
constexpr UnitLabel kUnitLabels[] = {
    {F::RockModulus, &AbutmentWizardLabels::rockModulus},
    {F::PoissonsRatio, &AbutmentWizardLabels::poissonsRatio},
    {F::StressGradient, &AbutmentWizardLabels::stressGradient},
    {F::SeamModulus, &AbutmentWizardLabels::seamModulus},
    {F::SeamThickness, &AbutmentWizardLabels::seamThickness},
    {F::SeamDepth, &AbutmentWizardLabels::seamDepth},
    {F::GobWidth, &AbutmentWizardLabels::gobWidth},
    {F::CoalStrength, &AbutmentWizardLabels::coalStrength},
    {F::SuggestedExtent, &AbutmentWizardLabels::suggestedExtent},
    {F::LoadExtent, &AbutmentWizardLabels::loadExtent},
    {F::LoadPortion, &AbutmentWizardLabels::loadPortion},
    {F::TrialThickness, &AbutmentWizardLabels::trialThickness},
    {F::CalculatedYieldZone, &AbutmentWizardLabels::calculatedYieldZone},
    {F::YieldZoneWidth, &AbutmentWizardLabels::yieldZoneWidth},
    {F::LaminationThickness, &AbutmentWizardLabels::laminationThickness},
};

// The inputs a left press selects whole, ready to be typed over.
constexpr F kSelectOnClick[] = {F::SeamModulus, F::SeamThickness, F::SeamDepth, F::GobWidth,
                                F::CoalStrength, F::LoadExtent,   F::LoadShare, F::YieldZoneWidth};

}  // namespace

AbutmentExtentWizard::AbutmentExtentWizard(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle(QStringLiteral("Lamination Thickness Wizard"));
    setWindowIcon(ApplicationIcon());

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
    addCheckBox(AbutmentCheck::UseSuggestedExtent, "useSuggestedExtent", abutmentGrid, 0, 2);
    right->addWidget(abutment);

    QGroupBox* yieldZone = buildGroup("Yield Zone Parameters", {F::SuggestedLoadShare, F::LoadShare, F::TrialThickness,
                                                                F::CalculatedYieldZone, F::YieldZoneWidth});
    auto* yieldGrid = static_cast<QGridLayout*>(yieldZone->layout());
    addCheckBox(AbutmentCheck::UseSuggestedLoad, "useSuggestedLoad", yieldGrid, 0, 2);
    addCheckBox(AbutmentCheck::UseCalculatedYieldZone, "useCalculatedYieldZone", yieldGrid, 3, 2);
    auto* calculateYieldZone = new QPushButton(QStringLiteral("Calculate"), yieldZone);
    calculateYieldZone->setObjectName("calculateYieldZone");
    yieldGrid->addWidget(calculateYieldZone, 4, 2);
    connectButton(calculateYieldZone, [this] {
        logic_->calculateYieldZone();
        mirror();
    });
    right->addWidget(yieldZone);
    right->addStretch(1);

    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buildResultRow());
    layout->addLayout(buildButtons());

    for (F id : kSelectOnClick)
        selectAllOnClick(field(id));

    // Each box comes before the field it governs.
    QWidget* const rightColumn[] = {box(AbutmentCheck::UseSuggestedExtent), field(F::LoadExtent),
                                    box(AbutmentCheck::UseSuggestedLoad),   field(F::LoadShare),
                                    field(F::TrialThickness),               box(AbutmentCheck::UseCalculatedYieldZone),
                                    field(F::YieldZoneWidth),               calculateYieldZone};
    for (std::size_t i = 1; i < std::size(rightColumn); ++i)
        setTabOrder(rightColumn[i - 1], rightColumn[i]);
}

QLineEdit* AbutmentExtentWizard::addField(F id, QGridLayout* grid, int row)
{
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(QString::fromLatin1(kFieldNames[Index(id)].label), parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(kFieldNames[Index(id)].objectName);
    edit->setMinimumWidth(130);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    labels_[Index(id)] = label;
    fields_[Index(id)] = edit;

    // Only the user's own typing goes to the form logic; what the logic
    // shows itself has already run its change handlers there.
    connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        if (!logic_)
            return;
        logic_->edit(id, text.toStdString());
        mirror();
    });
    checkOnLeave(edit, [this, id] {
        const bool accepted = logic_->leave(id);
        mirror();
        return accepted;
    });
    return edit;
}

QGroupBox* AbutmentExtentWizard::buildGroup(const char* title, std::initializer_list<F> ids)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (F id : ids)
        addField(id, grid, row++);
    return group;
}

QCheckBox* AbutmentExtentWizard::addCheckBox(AbutmentCheck box, const char* name, QGridLayout* grid, int row,
                                           int column)
{
    const char* text =
        box == AbutmentCheck::UseCalculatedYieldZone ? "Use the Calculated Value" : "Use the Suggested Value";
    auto* check = new QCheckBox(QString::fromLatin1(text), grid->parentWidget());
    check->setObjectName(name);
    grid->addWidget(check, row, column);
    boxes_[static_cast<std::size_t>(box)] = check;
    connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
        logic_->click(box, ticked);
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
        logic_->calculateThickness();
        mirror();
    });
    return row;
}

QLayout* AbutmentExtentWizard::buildButtons()
{
    return makeOkCancelHelpButtons([this] { ok(); });
}

void AbutmentExtentWizard::showEvent(QShowEvent* event)
{
    if (!logic_)
        openLogic();
    FormDialog::showEvent(event);
}

void AbutmentExtentWizard::openLogic()
{
    setUnitLabels();
    logic_.emplace(values, prompt());
    logic_->open();
    mirror();
}

void AbutmentExtentWizard::setUnitLabels()
{
    const AbutmentWizardLabels texts = AbutmentWizardLabelsFor(values.unitSystem);
    for (const UnitLabel& label : kUnitLabels)
        labels_[Index(label.id)]->setText(QString::fromStdString(texts.*label.text));
}

void AbutmentExtentWizard::mirror()
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        MirrorField(fields_[i], logic_->field(static_cast<F>(i)));
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(logic_->checked(static_cast<AbutmentCheck>(i)));
    if (const std::optional<F> wanted = logic_->takeFocusRequest())
        focusField(field(*wanted));
}

void AbutmentExtentWizard::ok()
{
    if (!logic_->accept()) {
        mirror();
        return;
    }
    values = logic_->values();
    endWith(kFormOk);
}

}  // namespace quarvex
