/*
 * Lays out the calibration form and connects it to the logic that finds the lamination thickness
 * and the final gob modulus. Choosing a method or pressing Calculate calls logic() and then
 * mirror(), which shows the result. mirrorControls reads the method and the enabled state of two
 * groups from the logic, so the dialog keeps no copy of them that could drift. Fields, plot and
 * closing buttons come from the base class.
 */
#include "gui/calc/CalibrationWizard.h"

#include "core/calc/SubsidencePlot.h"

#include "gui/app/WaitCursor.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FlowLayout.h"

#include <QButtonGroup>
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

// The inputs a left press selects whole, ready to be typed over.
constexpr CalibrationField kCalibrationSelectOnClick[] = {
    CalibrationField::HardRockPercent,          CalibrationField::PanelWidth,       CalibrationField::PanelLength,
    CalibrationField::InitialGobModulus,        CalibrationField::GobStressLimit,   CalibrationField::GobHeightFactor,
    CalibrationField::MeasuredSubsidenceFactor, CalibrationField::MeasuredDrawAngle};

// The position is the method number that the logic works with: 0 with offset, 1 without offset, 2
// measured data.
constexpr const char* kMethodNames[] = {"Panel With Offset", "Panel Without Offset", "Measured Data"};

// Rows with nullptr, such as Poisson's ratio, have no member in CalibrationLabels.
// measuredDrawAngle is the one row whose name differs from its label member, drawAngle.
constexpr CalibrationWizard::FieldTexts kCalibrationFieldTexts = {{
    {"depth", "Overburden Depth", &CalibrationLabels::depth},
    {"stressGradient", "Vertical Stress Gradient", &CalibrationLabels::stressGradient},
    {"poissonsRatio", "Poisson's Ratio of Rock Mass", nullptr},
    {"overburdenStress", "Overburden Stress", &CalibrationLabels::overburdenStress},
    {"panelWidth", "Panel Width", &CalibrationLabels::panelWidth},
    {"panelLength", "Panel Length", &CalibrationLabels::panelLength},
    {"hardRockPercent", "Percent of Hard Rock", &CalibrationLabels::hardRockPercent},
    {"subsidenceFactor", "Subsidence Factor", nullptr},
    {"laminationThickness", "Lamination Thickness", &CalibrationLabels::laminationThickness},
    {"initialGobModulus", "Initial Gob Modulus", &CalibrationLabels::initialGobModulus},
    {"gobStressLimit", "Upper Limit Stress for Gob", &CalibrationLabels::gobStressLimit},
    {"gobHeightFactor", "Gob Height Factor", nullptr},
    {"finalGobModulus", "Final Modulus for Gob", &CalibrationLabels::finalGobModulus},
    {"subsidexOffset", "Offset Distance in SUBSIDEX", &CalibrationLabels::subsidexOffset},
    {"offsetPercent", "Percent of Recommend Offset Distance", &CalibrationLabels::offsetPercent},
    {"velnarOffset", "Offset Distance in Velnar", &CalibrationLabels::velnarOffset},
    {"measuredSubsidenceFactor", "Measured Subsidence Factor", nullptr},
    {"measuredDrawAngle", "Measured Angle of Draw", &CalibrationLabels::drawAngle},
}};

}  // namespace

// Only the offset and measured data groups are kept in members, because mirrorControls enables and
// disables them later.
CalibrationWizard::CalibrationWizard(Prompt& prompt, QWidget* parent)
    : LaminationWizardDialog(prompt, parent, kCalibrationFieldTexts, 15, CalibrationLabelsFor)
{
    // Widgets are made in reading order, which is also their tab order.
    auto* left = new QVBoxLayout;
    left->addWidget(buildMethodGroup());
    left->addWidget(buildGroup("Overburden Stress",
                               {Field::Depth, Field::StressGradient, Field::PoissonsRatio, Field::OverburdenStress}));
    QGroupBox* thickness =
        buildGroup("Lamination Thickness", {Field::PanelWidth, Field::PanelLength, Field::HardRockPercent,
                                            Field::SubsidenceFactor, Field::LaminationThickness});
    // Row 4 is that of LaminationThickness, entry 4 of the list counted from 0, so the button
    // stands beside its result. A field inserted before it would need a new row number here.
    connectButton(addCalculateButton(thickness, 4, "calculateThickness"), [this] {
        logic().calculateThickness();
        mirror();
    });
    left->addWidget(thickness);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    QGroupBox* gob = buildGroup("Final Modulus for Gob", {Field::InitialGobModulus, Field::GobStressLimit,
                                                          Field::GobHeightFactor, Field::FinalGobModulus});
    // Row 3 is that of FinalGobModulus, the last of the four fields.
    connectButton(addCalculateButton(gob, 3, "calculateFinalModulus"), [this] {
        // A search over the moduli of the scan from 5000 psi up.
        WaitCursor wait;
        // The wait cursor stays through mirror() as well, since wait is destroyed at the end of
        // the handler.
        logic().calculateFinalModulus();
        mirror();
    });
    right->addWidget(gob);
    offsetGroup_ =
        buildGroup("Panel Offset Distance", {Field::SubsidexOffset, Field::OffsetPercent, Field::VelnarOffset});
    right->addWidget(offsetGroup_);
    measuredGroup_ = buildGroup("Measured Data", {Field::MeasuredSubsidenceFactor, Field::MeasuredDrawAngle});
    right->addWidget(measuredGroup_);
    right->addStretch(1);

    auto* content = new QVBoxLayout;
    content->addWidget(StackingColumns(this, {left, right}));
    // Below the fields, folded: a row of a button's height, so the wizard
    // keeps its width; unfolded on a small screen, it scrolls with them.
    content->addWidget(buildPlot(SubsidencePlot), 1);
    LayOutContentAndButtons(this, content, buildButtons());

    // field(id) looks up a widget, so the groups holding these fields must have been built by now.
    for (Field id : kCalibrationSelectOnClick)
        selectAllOnClick(field(id));
}

// Makes the three method buttons. The QButtonGroup is no widget: it keeps the ids and the
// exclusive choice, while the box and its column do the layout.
QGroupBox* CalibrationWizard::buildMethodGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Calibration Methods"), this);
    auto* column = new QVBoxLayout(group);
    methods_ = new QButtonGroup(this);
    for (int method = 0; method < 3; ++method) {
        auto* radio = new QRadioButton(QString::fromLatin1(kMethodNames[method]), group);
        // The loop index becomes the button's id, so a click on "Measured Data" arrives below as
        // chooseMethod(2) without any translation.
        methods_->addButton(radio, method);
        column->addWidget(radio);
    }
    // idClicked follows clicks and not setChecked, so mirrorControls can set the buttons without
    // calling chooseMethod again.
    connect(methods_, &QButtonGroup::idClicked, this, [this](int method) {
        logic().chooseMethod(method);
        mirror();
    });
    return group;
}

// Puts the button in column 2 of the given row. The group must come from buildGroup: the cast
// takes its layout for a QGridLayout without checking.
QPushButton* CalibrationWizard::addCalculateButton(QGroupBox* group, int row, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("Calculate"), group);
    button->setObjectName(name);
    static_cast<QGridLayout*>(group->layout())->addWidget(button, row, 2);
    return button;
}

void CalibrationWizard::mirrorControls()
{
    // A stored method other than 0 to 2 selects no radio button.
    methods_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so the old choice would
    // stay on when no button matches. With exclusion off each button is set by itself: method 1
    // gives off, on, off, and a stored 7 gives three times off.
    for (QAbstractButton* radio : methods_->buttons())
        radio->setChecked(methods_->id(radio) == logic().method());
    // Must be on again before the user's next click, or two methods could be checked together.
    methods_->setExclusive(true);

    // Disabling a group box also disables the fields inside it, so they need no calls of their own
    // here.
    offsetGroup_->setEnabled(logic().offsetGroupEnabled());
    measuredGroup_->setEnabled(logic().measuredDataEnabled());
}

}  // namespace quarvex
