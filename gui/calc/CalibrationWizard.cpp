#include "gui/calc/CalibrationWizard.h"

#include "core/calc/CalibrationWizardLabels.h"
#include "gui/app/Resources.h"
#include "gui/app/WaitCursor.h"
#include "gui/calc/WizardFieldMirror.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quarvex {
namespace {

using F = CalibrationField;

std::size_t Index(F id) { return static_cast<std::size_t>(id); }

// Object name and resource label of each field, in the order of CalibrationField.
struct FieldName {
    const char* objectName;
    const char* label;
};
constexpr std::array<FieldName, kCalibrationFieldCount> kFieldNames = {{
    {"depth", "Overburden Depth"},
    {"stressGradient", "Vertical Stress Gradient"},
    {"poissonsRatio", "Poisson's Ratio of Rock Mass"},
    {"overburdenStress", "Overburden Stress"},
    {"panelWidth", "Panel Width"},
    {"panelLength", "Panel Length"},
    {"hardRockPercent", "Percent of Hard Rock"},
    {"subsidenceFactor", "Subsidence Factor"},
    {"laminationThickness", "Lamination Thickness"},
    {"initialGobModulus", "Initial Gob Modulus"},
    {"gobStressLimit", "Upper Limit Stress for Gob"},
    {"gobHeightFactor", "Gob Height Factor"},
    {"finalGobModulus", "Final Modulus for Gob"},
    {"subsidexOffset", "Offset Distance in SUBSIDEX"},
    {"offsetPercent", "Percent of Recommend Offset Distance"},
    {"velnarOffset", "Offset Distance in Velnar"},
    {"measuredSubsidenceFactor", "Measured Subsidence Factor"},
    {"measuredDrawAngle", "Measured Angle of Draw"},
}};

// Labels that name the unit of the current unit system; the others keep
// their texts.
struct UnitLabel {
    F id;
    std::string CalibrationWizardLabels::*text;
};
constexpr UnitLabel kUnitLabels[] = {
    {F::Depth, &CalibrationWizardLabels::depth},
    {F::StressGradient, &CalibrationWizardLabels::stressGradient},
    {F::OverburdenStress, &CalibrationWizardLabels::overburdenStress},
    {F::PanelWidth, &CalibrationWizardLabels::panelWidth},
    {F::PanelLength, &CalibrationWizardLabels::panelLength},
    {F::HardRockPercent, &CalibrationWizardLabels::hardRockPercent},
    {F::LaminationThickness, &CalibrationWizardLabels::laminationThickness},
    {F::InitialGobModulus, &CalibrationWizardLabels::initialGobModulus},
    {F::GobStressLimit, &CalibrationWizardLabels::gobStressLimit},
    {F::FinalGobModulus, &CalibrationWizardLabels::finalGobModulus},
    {F::SubsidexOffset, &CalibrationWizardLabels::subsidexOffset},
    {F::OffsetPercent, &CalibrationWizardLabels::offsetPercent},
    {F::VelnarOffset, &CalibrationWizardLabels::velnarOffset},
    {F::MeasuredDrawAngle, &CalibrationWizardLabels::drawAngle},
};

// The inputs a left press selects whole, ready to be typed over.
constexpr F kSelectOnClick[] = {F::HardRockPercent,   F::PanelWidth,      F::PanelLength,
                                F::InitialGobModulus, F::GobStressLimit,  F::GobHeightFactor,
                                F::MeasuredSubsidenceFactor, F::MeasuredDrawAngle};

constexpr const char* kMethodNames[] = {"Panel With Offset", "Panel Without Offset", "Measured Data"};

}  // namespace

CalibrationWizard::CalibrationWizard(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle(QStringLiteral("Lamination Thickness Wizard"));
    setWindowIcon(ApplicationIcon());

    // Widgets are made in reading order, which is also their tab order.
    auto* left = new QVBoxLayout;
    left->addWidget(buildMethodGroup());
    left->addWidget(
        buildGroup("Overburden Stress", {F::Depth, F::StressGradient, F::PoissonsRatio, F::OverburdenStress}));
    QGroupBox* thickness = buildGroup("Lamination Thickness", {F::PanelWidth, F::PanelLength, F::HardRockPercent,
                                                               F::SubsidenceFactor, F::LaminationThickness});
    connectButton(addCalculateButton(thickness, 4, "calculateThickness"), [this] {
        logic_->calculateThickness();
        mirror();
    });
    left->addWidget(thickness);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    QGroupBox* gob = buildGroup("Final Modulus for Gob",
                                {F::InitialGobModulus, F::GobStressLimit, F::GobHeightFactor, F::FinalGobModulus});
    connectButton(addCalculateButton(gob, 3, "calculateFinalModulus"), [this] {
        // A search over the moduli of the scan from 5000 psi up.
        WaitCursor wait;
        logic_->calculateFinalModulus();
        mirror();
    });
    right->addWidget(gob);
    offsetGroup_ = buildGroup("Panel Offset Distance", {F::SubsidexOffset, F::OffsetPercent, F::VelnarOffset});
    right->addWidget(offsetGroup_);
    measuredGroup_ = buildGroup("Measured Data", {F::MeasuredSubsidenceFactor, F::MeasuredDrawAngle});
    right->addWidget(measuredGroup_);
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buildButtons());

    for (F id : kSelectOnClick)
        selectAllOnClick(field(id));
}

QGroupBox* CalibrationWizard::buildMethodGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Calibration Methods"), this);
    auto* column = new QVBoxLayout(group);
    methods_ = new QButtonGroup(this);
    for (int method = 0; method < 3; ++method) {
        auto* radio = new QRadioButton(QString::fromLatin1(kMethodNames[method]), group);
        methods_->addButton(radio, method);
        column->addWidget(radio);
    }
    connect(methods_, &QButtonGroup::idClicked, this, [this](int method) {
        logic_->chooseMethod(method);
        mirror();
    });
    return group;
}

QGroupBox* CalibrationWizard::buildGroup(const char* title, std::initializer_list<F> ids)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (F id : ids)
        addField(id, grid, row++);
    return group;
}

void CalibrationWizard::addField(F id, QGridLayout* grid, int row)
{
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(QString::fromLatin1(kFieldNames[Index(id)].label), parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(kFieldNames[Index(id)].objectName);
    edit->setMinimumWidth(110);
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
}

QPushButton* CalibrationWizard::addCalculateButton(QGroupBox* group, int row, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("Calculate"), group);
    button->setObjectName(name);
    static_cast<QGridLayout*>(group->layout())->addWidget(button, row, 2);
    return button;
}

QLayout* CalibrationWizard::buildButtons()
{
    return makeOkCancelHelpButtons([this] { ok(); });
}

void CalibrationWizard::showEvent(QShowEvent* event)
{
    if (!logic_)
        openLogic();
    FormDialog::showEvent(event);
}

void CalibrationWizard::openLogic()
{
    setUnitLabels();
    logic_.emplace(values, prompt());
    logic_->open();
    mirror();
}

void CalibrationWizard::setUnitLabels()
{
    const CalibrationWizardLabels texts = CalibrationWizardLabelsFor(values.unitSystem);
    for (const UnitLabel& label : kUnitLabels)
        labels_[Index(label.id)]->setText(QString::fromStdString(texts.*label.text));
}

void CalibrationWizard::mirror()
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        MirrorField(fields_[i], logic_->field(static_cast<F>(i)));

    // A stored method other than 0 to 2 selects no radio button.
    methods_->setExclusive(false);
    for (QAbstractButton* radio : methods_->buttons())
        radio->setChecked(methods_->id(radio) == logic_->method());
    methods_->setExclusive(true);

    offsetGroup_->setEnabled(logic_->offsetGroupEnabled());
    measuredGroup_->setEnabled(logic_->measuredDataEnabled());
    if (const std::optional<F> wanted = logic_->takeFocusRequest())
        focusField(field(*wanted));
}

void CalibrationWizard::ok()
{
    if (!logic_->accept()) {
        mirror();
        return;
    }
    values = logic_->values();
    endWith(kFormOk);
}

}  // namespace quarvex
