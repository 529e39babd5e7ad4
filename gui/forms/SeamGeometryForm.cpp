#include "gui/forms/SeamGeometryForm.h"

#include "core/model/NumberText.h"
#include "gui/app/NumberFields.h"
#include "gui/app/UnitLabels.h"
#include "gui/forms/HatchedPanel.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/forms/TabOrder.h"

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

#include <algorithm>
#include <string>

namespace quarvex {
namespace {

constexpr int kMinElements = 10;
constexpr int kMaxElements = 2000;
constexpr int kElementStep = 10;
constexpr const char* kSeamFormat = "%18.12lg";
constexpr const char* kSeamNames[] = {"", "One", "Two", "Three", "Four"};

// A label with the unit of the unit system, or the bare name when the unit
// system is unknown.
QString UnitText(int unitSystem, const char* bare, const std::array<const char*, 4>& texts)
{
    const std::string text = ByUnitSystem(unitSystem, texts);
    return QString::fromStdString(text.empty() ? bare : text);
}

// Wide enough for a number written with "%18.12lg".
void FitSeamNumber(QLineEdit* field)
{
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(19, '0')) + 12);
}

}  // namespace

SeamGeometryForm::SeamGeometryForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent),
      elements_{{
          {&gridColumns, "The input for the Number of X Elements 'Columns' must be an integer",
           "Number of X Elements 'Columns' Must be between 10 to 2000"},
          {&gridRows, "The input for the Number of Y Elements 'Rows' must be an integer",
           "Number of Y Elements 'Rows' Must be between 10 to 2000"},
      }},
      seamValues_{{{&seamOriginX}, {&seamOriginY}, {&seamDepth}, {&seamThickness}}},
      boundaryValues_{&boundaryNorth, &boundaryWest, &boundaryEast, &boundarySouth}
{
    setWindowTitle("Seam Geometry Boundary Conditions");

    auto* top = new QHBoxLayout;
    top->addWidget(buildGeometryGroup());
    top->addWidget(buildLocationGroup());
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(buildBoundaryGroup());

    const ChainButtons buttons = makeChainButtons(QStringLiteral("Next Form"), kSeamGeometryNextForm,
                                                  [this] { return transferFields(); }, ButtonRowDirection::Column);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons.layout);

    SetTabOrder({widthField_, elements_[0].field, elements_[1].field, seamField_, seamValues_[0].field,
                 seamValues_[1].field, depthField_, thicknessField_, boundaries_[0]->button(0),
                 boundaries_[1]->button(0), boundaries_[2]->button(0), boundaries_[3]->button(0), buttons.help,
                 buttons.cancel, buttons.ok, buttons.last});
}

QWidget* SeamGeometryForm::buildGeometryGroup()
{
    auto* group = new QGroupBox("Seam Geometry", this);
    auto* grid = new QGridLayout(group);
    widthLabel_ = new QLabel("Element Width", group);
    widthField_ = new QLineEdit(group);
    widthField_->setObjectName("elementWidth");
    FitSeamNumber(widthField_);
    selectAllOnClick(widthField_);
    grid->addWidget(widthLabel_, 0, 0);
    grid->addWidget(widthField_, 0, 1, 1, 2);

    addElementRow(grid, 1, "Number of Elements in X axis", "gridColumns", elements_[0]);
    addElementRow(grid, 2, "Number of Elements in Y axis", "gridRows", elements_[1]);

    totalField_ = new QLineEdit(group);
    totalField_->setObjectName("totalPoints");
    totalField_->setEnabled(false);
    grid->addWidget(new QLabel("Total number of Grid Points", group), 3, 0);
    grid->addWidget(totalField_, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    return group;
}

void SeamGeometryForm::addElementRow(QGridLayout* grid, int row, const char* label, const char* name,
                                ElementCount& count)
{
    QWidget* group = grid->parentWidget();
    count.field = new QLineEdit(group);
    count.field->setObjectName(name);
    count.spinner = new StepSpinner(1, kMaxElements, group);
    // Its thumb moves in the steps of the count.
    count.spinner->setSingleStep(kElementStep);
    count.spinner->setPageStep(kElementStep);
    count.spinner->setObjectName(QString(name) + "Spinner");
    count.spinner->setFixedWidth(kSpinnerWidth);
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(count.field, row, 1);
    grid->addWidget(count.spinner, row, 2);

    connect(count.field, &QLineEdit::textChanged, this, [this, &count] { elementsTyped(count); });
    connect(count.spinner, &StepSpinner::stepped, this,
            [this, &count](SpinStep step, int thumb) { elementsSpun(count, step, thumb); });
    selectAllOnClick(count.field);
    checkOnLeave(count.field, [this, &count] { return checkElements(count); });
}

QWidget* SeamGeometryForm::buildLocationGroup()
{
    auto* group = new QGroupBox("Seam Location", this);
    auto* grid = new QGridLayout(group);

    seamField_ = new QLineEdit(group);
    seamField_->setObjectName("currentSeam");
    seamSpinner_ = new StepSpinner(1, 1, group);
    seamSpinner_->setObjectName("currentSeamSpinner");
    seamSpinner_->setFixedWidth(kSpinnerWidth);
    grid->addWidget(new QLabel("Current Seam Number", group), 0, 0);
    grid->addWidget(seamField_, 0, 1);
    grid->addWidget(seamSpinner_, 0, 2);
    // Typing a seam number only moves the spinner; the seam shown changes
    // when the field is left.
    connect(seamField_, &QLineEdit::textChanged, this, [this] { seamSpinner_->showPosition(ReadInt(seamField_)); });
    connect(seamSpinner_, &StepSpinner::stepped, this, &SeamGeometryForm::seamSpun);
    selectAllOnClick(seamField_);
    checkOnLeave(seamField_, [this] { return checkSeamNumber(); });

    depthLabel_ = new QLabel("Overburden Depth", group);
    thicknessLabel_ = new QLabel("Seam Thickness", group);
    QLabel* labels[] = {new QLabel("X coordinate of Grid Origin", group),
                        new QLabel("Y coordinate of Grid Origin", group), depthLabel_, thicknessLabel_};
    const char* names[] = {"seamOriginX", "seamOriginY", "seamDepth", "seamThickness"};
    for (std::size_t i = 0; i < seamValues_.size(); ++i) {
        SeamValue& value = seamValues_[i];
        value.field = new QLineEdit(group);
        value.field->setObjectName(names[i]);
        FitSeamNumber(value.field);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(labels[i], row, 0);
        grid->addWidget(value.field, row, 1, 1, 2);
        // The value of the seam shown follows every change of its field.
        connect(value.field, &QLineEdit::textChanged, this,
                [this, &value] { (*value.values)[currentSeam_] = ReadReal(value.field); });
        selectAllOnClick(value.field);
    }
    depthField_ = seamValues_[2].field;
    thicknessField_ = seamValues_[3].field;
    return group;
}

QWidget* SeamGeometryForm::buildBoundaryGroup()
{
    auto* group = new QGroupBox("Seam Boundary Conditions", this);
    auto* grid = new QGridLayout(group);
    boundaries_[0] = addBoundaryPair(grid, 0, 1, "North", boundaryNorth);
    boundaries_[1] = addBoundaryPair(grid, 1, 0, "West", boundaryWest);
    boundaries_[2] = addBoundaryPair(grid, 1, 2, "East", boundaryEast);
    boundaries_[3] = addBoundaryPair(grid, 2, 1, "South", boundarySouth);
    grid->addWidget(new HatchedPanel("SEAM GRID", {Qt::red, Qt::black, Qt::black}, QSize(180, 40), group), 1, 1,
                    Qt::AlignCenter);
    return group;
}

QButtonGroup* SeamGeometryForm::addBoundaryPair(QGridLayout* grid, int row, int column, const char* edge, int& value)
{
    auto* box = new QGroupBox(edge, grid->parentWidget());
    const bool acrossTheTop = row != 1;
    QBoxLayout* pairLayout = acrossTheTop ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    auto* pair = new QButtonGroup(this);
    const char* conditions[] = {"Rigid", "Symmetric"};
    for (int condition = 0; condition < 2; ++condition) {
        auto* radio = new QRadioButton(conditions[condition], box);
        radio->setObjectName(QString(edge).toLower() + conditions[condition]);
        pair->addButton(radio, condition);
        pairLayout->addWidget(radio);
    }
    connect(pair, &QButtonGroup::idToggled, this, [&value](int condition, bool on) {
        if (on)
            value = condition;
    });
    grid->addWidget(box, row, column, Qt::AlignCenter);
    return pair;
}

int SeamGeometryForm::seams() const
{
    // A seam count outside 1 to 4 (from a faulty file) must not lead the
    // spinner or the checks outside the four seam slots.
    return std::clamp(seamCount, 1, kMaxSeams);
}

void SeamGeometryForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void SeamGeometryForm::showValues()
{
    showSeam(1);
    widthField_->setText(FormattedReal(kSeamFormat, elementWidth));
    for (ElementCount& count : elements_)
        count.field->setText(IntText(*count.value));
    seamSpinner_->setRange(1, seams());
    seamField_->setText(IntText(1));
    for (std::size_t edge = 0; edge < boundaries_.size(); ++edge) {
        QButtonGroup* pair = boundaries_[edge];
        pair->setExclusive(false);  // a value other than 0 or 1 checks neither
        for (QAbstractButton* radio : pair->buttons())
            radio->setChecked(pair->id(radio) == *boundaryValues_[edge]);
        pair->setExclusive(true);
    }

    widthLabel_->setText(UnitText(unitSystem, "Element Width",
                                  {"Element Width ( in )", "Element Width (ft)", "Element Width (m)", "Element Width (m)"}));
    depthLabel_->setText(UnitText(unitSystem, "Overburden Depth",
                                  {"Overburden Depth ( in )", "Overburden Depth (ft)", "Overburden Depth (m)",
                                   "Overburden Depth (m)"}));
    thicknessLabel_->setText(UnitText(unitSystem, "Seam Thickness",
                                      {"Seam Thickness ( in )", "Seam Thickness (ft)", "Seam Thickness (m)",
                                       "Seam Thickness (m)"}));
    const std::string usualWidth = ByUnitSystem(unitSystem, {"120", "10", "3", "3"});
    if (offerUnitWidth && !usualWidth.empty())
        widthField_->setText(QString::fromStdString(usualWidth));
}

void SeamGeometryForm::showSeam(int seam)
{
    currentSeam_ = seam;
    // Showing a value is a change of its field, so the seam keeps the value
    // as shown.
    for (SeamValue& value : seamValues_)
        value.field->setText(FormattedReal(kSeamFormat, (*value.values)[seam]));
}

void SeamGeometryForm::storeSeamFields()
{
    for (SeamValue& value : seamValues_)
        (*value.values)[currentSeam_] = ReadReal(value.field);
}

void SeamGeometryForm::elementsTyped(ElementCount& count)
{
    *count.value = ReadInt(count.field);
    count.spinner->showPosition(*count.value);
    showTotal();
}

void SeamGeometryForm::showTotal()
{
    // Typed counts can be far beyond 2000; the product must not overflow.
    totalField_->setText(QString::number(static_cast<qint64>(gridColumns) * gridRows));
}

bool SeamGeometryForm::checkElements(ElementCount& count)
{
    const int value = *count.value;
    if (value == 0)
        return refuse(count.field, count.notANumberMessage, IntText(kMinElements));
    // Only whole tens are accepted, although the message names the range alone.
    if (value < kMinElements || value > kMaxElements || value % kElementStep != 0)
        return refuse(count.field, count.outOfRangeMessage, IntText(kMinElements));
    return true;
}

void SeamGeometryForm::elementsSpun(ElementCount& count, SpinStep step, int thumbPosition)
{
    int position = thumbPosition;
    if (IsStepBack(step))
        position = count.spinner->value() - kElementStep;
    else if (IsStepForward(step))
        position = count.spinner->value() + kElementStep;
    count.field->setText(IntText(std::clamp(position, kMinElements, kMaxElements)));
}

void SeamGeometryForm::seamSpun(SpinStep step, int thumbPosition)
{
    storeSeamFields();
    int seam = thumbPosition;
    if (IsStepBack(step))
        seam = currentSeam_ - 1;
    else if (IsStepForward(step))
        seam = currentSeam_ + 1;
    if (seam >= 1 && seam <= seams())
        showSeam(seam);
    seamField_->setText(IntText(currentSeam_));
}

bool SeamGeometryForm::checkSeamNumber()
{
    const int seam = ReadInt(seamField_);
    if (seam == 0) {
        refuse(seamField_, "The input for the Seam Number must be an integer", "1");
    } else if (seam < 1 || seam > seams()) {
        refuse(seamField_, FormatInt("        Number of Seams Must be from 1 to %i", seams()), "1",
               "Seam Geometry Dialog: Range Error");
    } else {
        // The seam typed becomes the seam shown, so that the values on
        // screen always belong to the seam the field names.
        if (seam != currentSeam_) {
            storeSeamFields();
            showSeam(seam);
        }
        return true;
    }
    showSeam(1);
    return false;
}

// Every seam of the model must lie below the surface and have a thickness;
// the message names the seam, whichever seam is shown.
bool SeamGeometryForm::checkSeamValues(const SeamArray& values, const char* what, QLineEdit* field)
{
    for (int seam = 1; seam <= seams(); ++seam) {
        if (!(values[seam] > 0)) {
            prompt().inform(std::string("    Seam ") + kSeamNames[seam] + " " + what + " Must be Greater Than 0 !    ");
            focusField(field);
            return false;
        }
        if (!reportUnlessFits(field, values[seam], unitSystem, Quantity::Length,
                              std::string("Seam ") + kSeamNames[seam] + " " + what))
            return false;
    }
    return true;
}

// An origin may lie anywhere, as long as the file can hold it.
bool SeamGeometryForm::checkSeamOrigins()
{
    for (int seam = 1; seam <= seams(); ++seam) {
        const std::string seamName = std::string("Seam ") + kSeamNames[seam] + " ";
        if (!reportUnlessFits(seamValues_[0].field, seamOriginX[seam], unitSystem, Quantity::Length,
                              seamName + "X coordinate of Grid Origin") ||
            !reportUnlessFits(seamValues_[1].field, seamOriginY[seam], unitSystem, Quantity::Length,
                              seamName + "Y coordinate of Grid Origin"))
            return false;
    }
    return true;
}

// The checks of OK and Next Form; the form stays open while one fails.
bool SeamGeometryForm::transferFields()
{
    gridColumns = ReadInt(elements_[0].field);
    gridRows = ReadInt(elements_[1].field);
    elementWidth = ReadReal(widthField_);
    if (!checkSeamValues(seamDepth, "Depth", depthField_) ||
        !checkSeamValues(seamThickness, "Thickness", thicknessField_) || !checkSeamOrigins())
        return false;
    if (!(elementWidth > 0)) {
        prompt().inform("   Element Width must be Greater Than 0 !   ");
        focusField(widthField_);
        return false;
    }
    if (!reportUnlessFits(widthField_, elementWidth, unitSystem, Quantity::Length, "Element Width"))
        return false;
    if (gridColumns <= 0) {
        prompt().inform("   The number of elements must be Greater Than 0 !   ");
        focusField(elements_[0].field);
        return false;
    }
    return true;
}

}  // namespace quarvex
