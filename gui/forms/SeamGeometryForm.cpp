/*
 * Edits one element grid shared by all seams, the location of each seam and the conditions at the
 * four edges, all held in values_. Only one seam's location is on screen; currentSeam_ is the
 * index under which its four fields are stored. Text changes drive the form: the element spinners
 * write into their fields, whose textChanged handlers update values_, the thumbs and the total. A
 * move to another seam stores the fields first, then changes currentSeam_ and fills them again.
 * transferFields reads and checks before the form ends with OK or Next Form.
 */
#include "gui/forms/SeamGeometryForm.h"

#include "core/model/FormCaptions.h"
#include "gui/app/NumberFields.h"
#include "core/model/UnitLabels.h"
#include "gui/forms/HatchedPanel.h"
#include "gui/forms/TabOrder.h"
#include "gui/widgets/ChoiceButtons.h"
#include "gui/widgets/CountRow.h"
#include "gui/widgets/StepSpinner.h"
#include "gui/widgets/ContentScrollArea.h"
#include "gui/widgets/FlowLayout.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <string>

namespace quarvex {
namespace {

// A label with the unit of the unit system, or the bare name when the unit
// system is unknown.
// Wide enough for a number written with "%18.12lg".
void FitSeamNumber(QLineEdit* field)
{
    // Twelve significant digits can take 19 characters: a sign, 12 digits, the point and an
    // exponent such as e-100 (1 + 12 + 1 + 5). Another 12 pixels are added to that width.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(19, '0')) + 12);
}

}  // namespace

// The tables tie each widget slot to its member of SeamGeometryValues, and their order is relied
// on elsewhere: fieldOf and the tab order use fixed indexes, the labels and names in
// buildLocationGroup follow seamValues_, and boundaryValues_ has to keep the north, west, east,
// south order in which buildBoundaryGroup fills boundaries_.
SeamGeometryForm::SeamGeometryForm(Prompt& prompt, QWidget* parent)
    : FormDialog(prompt, parent), elements_{{{SeamGeometryField::GridColumns, &SeamGeometryValues::gridColumns},
                                             {SeamGeometryField::GridRows, &SeamGeometryValues::gridRows}}},
      seamValues_{{{SeamGeometryField::SeamOriginX, &SeamGeometryValues::seamOriginX},
                   {SeamGeometryField::SeamOriginY, &SeamGeometryValues::seamOriginY},
                   {SeamGeometryField::SeamDepth, &SeamGeometryValues::seamDepth},
                   {SeamGeometryField::SeamThickness, &SeamGeometryValues::seamThickness}}},
      boundaryValues_{&SeamGeometryValues::boundaryNorth, &SeamGeometryValues::boundaryWest,
                      &SeamGeometryValues::boundaryEast, &SeamGeometryValues::boundarySouth}
{
    setWindowTitle(caption::kSeamGeometryTitle);

    // The geometry and the seam's place side by side, or one below the
    // other where the screen is narrow.
    auto* geometry = new QVBoxLayout;
    geometry->addWidget(buildGeometryGroup());
    geometry->addStretch(1);
    auto* location = new QVBoxLayout;
    location->addWidget(buildLocationGroup());
    location->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(StackingColumns(this, {geometry, location}));
    left->addWidget(buildBoundaryGroup());

    const ChainButtons buttons = makeChainButtons(
        QStringLiteral("Next Form"), kSeamGeometryNextForm, [this] { return transferFields(); },
        ButtonRowDirection::Column);

    LayOutContentAndButtons(this, left, buttons.layout, ButtonRowDirection::Column);

    // Reads the widget pointers that the three build methods and makeChainButtons have set, so it
    // has to stay last.
    SetTabOrder({widthField_, elements_[0].field, elements_[1].field, seamField_, seamValues_[0].field,
                 seamValues_[1].field, seamValues_[2].field, seamValues_[3].field, boundaries_[0]->button(0),
                 boundaries_[1]->button(0), boundaries_[2]->button(0), boundaries_[3]->button(0), buttons.help,
                 buttons.cancel, buttons.ok, buttons.last});
}

QWidget* SeamGeometryForm::buildGeometryGroup()
{
    auto* group = new QGroupBox(caption::kSeamGeometry, this);
    auto* grid = new QGridLayout(group);
    widthLabel_ = new QLabel(group);
    widthField_ = new QLineEdit(group);
    widthField_->setObjectName("elementWidth");
    FitSeamNumber(widthField_);
    selectAllOnClick(widthField_);
    grid->addWidget(widthLabel_, 0, 0);
    grid->addWidget(widthField_, 0, 1, 1, 2);

    addElementRow(grid, 1, caption::kGridColumns, "gridColumns", elements_[0]);
    addElementRow(grid, 2, caption::kGridRows, "gridRows", elements_[1]);

    totalField_ = new QLineEdit(group);
    totalField_->setObjectName("totalPoints");
    // The total is worked out from the two counts by showTotal and is not an input.
    totalField_->setEnabled(false);
    grid->addWidget(new QLabel(caption::kGridPoints, group), 3, 0);
    grid->addWidget(totalField_, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    return group;
}

void SeamGeometryForm::addElementRow(QGridLayout* grid, int row, const char* label, const char* name,
                                     ElementCount& count)
{
    const CountRow widgets = AddCountRow(grid, row, label, name, kMaxElements);
    count.field = widgets.field;
    count.spinner = widgets.spinner;
    // Its thumb moves in the steps of the count.
    count.spinner->setSingleStep(kElementStep);
    count.spinner->setPageStep(kElementStep);

    // This handler runs for typing and for text set by the program alike, so showValues and
    // elementsSpun only have to set the text. Capturing count by reference is sound because it is
    // an element of the member array elements_, which lives as long as the form.
    connect(count.field, &QLineEdit::textChanged, this, [this, &count] { elementsTyped(count); });
    connect(count.spinner, &StepSpinner::stepped, this,
            [this, &count](SpinStep step, int thumb) { elementsSpun(count, step, thumb); });
    selectAllOnClick(count.field);
    // The check looks at values_, not at the field; elementsTyped has already stored the count
    // there on the last change of the text.
    checkOnLeave(count.field, [this, &count] {
        return acceptUnlessRefused(count.field, CheckSeamGeometryField(count.id, values_));
    });
}

QWidget* SeamGeometryForm::buildLocationGroup()
{
    auto* group = new QGroupBox(caption::kSeamLocation, this);
    auto* grid = new QGridLayout(group);

    // The upper limit of 1 only holds until the form is shown: the number of seams is not known
    // before setValues, so showValues sets the real range.
    const CountRow seamRow = AddCountRow(grid, 0, caption::kCurrentSeam, "currentSeam", 1);
    seamField_ = seamRow.field;
    seamSpinner_ = seamRow.spinner;
    // Typing a seam number only moves the spinner; the seam shown changes
    // when the field is left.
    connect(seamField_, &QLineEdit::textChanged, this, [this] { seamSpinner_->showPosition(ReadInt(seamField_)); });
    connect(seamSpinner_, &StepSpinner::stepped, this, &SeamGeometryForm::seamSpun);
    selectAllOnClick(seamField_);
    checkOnLeave(seamField_, [this] { return checkSeamNumber(); });

    depthLabel_ = new QLabel(group);
    thicknessLabel_ = new QLabel(group);
    QLabel* labels[] = {new QLabel(caption::kSeamOriginX, group), new QLabel(caption::kSeamOriginY, group), depthLabel_,
                        thicknessLabel_};
    const char* names[] = {"seamOriginX", "seamOriginY", "seamDepth", "seamThickness"};
    for (std::size_t i = 0; i < seamValues_.size(); ++i) {
        SeamValue& value = seamValues_[i];
        value.field = new QLineEdit(group);
        value.field->setObjectName(names[i]);
        FitSeamNumber(value.field);
        // Row 0 holds the seam number, so the value at index 0 goes to row 1 and the one at index
        // 3 to row 4.
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(labels[i], row, 0);
        grid->addWidget(value.field, row, 1, 1, 2);
        // The value of the seam shown follows every change of its field.
        connect(value.field, &QLineEdit::textChanged, this,
                [this, &value] { (values_.*value.values)[currentSeam_] = ReadReal(value.field); });
        selectAllOnClick(value.field);
    }
    return group;
}

QWidget* SeamGeometryForm::buildBoundaryGroup()
{
    auto* group = new QGroupBox(caption::kSeamBoundaries, this);
    auto* grid = new QGridLayout(group);
    // The pairs lie around the panel in the middle cell (1, 1) as the edges lie around the grid:
    // north above, south below, west to the left and east to the right.
    boundaries_[0] = addBoundaryPair(grid, 0, 1, caption::kNorth, values_.boundaryNorth);
    boundaries_[1] = addBoundaryPair(grid, 1, 0, caption::kWest, values_.boundaryWest);
    boundaries_[2] = addBoundaryPair(grid, 1, 2, caption::kEast, values_.boundaryEast);
    boundaries_[3] = addBoundaryPair(grid, 2, 1, caption::kSouth, values_.boundarySouth);
    grid->addWidget(new HatchedPanel("SEAM GRID", {Qt::red, Qt::black, Qt::black}, QSize(180, 40), group), 1, 1,
                    Qt::AlignCenter);
    return group;
}

QButtonGroup* SeamGeometryForm::addBoundaryPair(QGridLayout* grid, int row, int column, const char* edge, int& value)
{
    auto* box = new QGroupBox(edge, grid->parentWidget());
    // True for row 0 and also for row 2, so the north and south pairs have their buttons side by
    // side, while west and east, both in row 1, have them one above the other.
    const bool acrossTheTop = row != 1;
    QBoxLayout* pairLayout = acrossTheTop ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    // The object names of both buttons are made from the edge caption, so a changed caption
    // changes the names as well.
    const QString name = QString(edge).toLower();
    QButtonGroup* pair = AddChoiceButtons(
        pairLayout,
        {{caption::kBoundaryChoices[0], name + "Rigid"}, {caption::kBoundaryChoices[1], name + "Symmetric"}}, value);
    grid->addWidget(box, row, column, Qt::AlignCenter);
    return pair;
}

void SeamGeometryForm::showEvent(QShowEvent* event)
{
    // Only a show made by the program fills the form. A spontaneous one, such as restoring a
    // minimized window, must not, since showValues would go back to seam 1 and write over the
    // typed element width.
    if (!event->spontaneous())
        showValues();
    FormDialog::showEvent(event);
}

void SeamGeometryForm::showValues()
{
    // Opens on seam 1 whichever seam was shown last.
    showSeam(1);
    widthField_->setText(FormattedReal(caption::kSeamNumberFormat, values_.elementWidth));
    for (ElementCount& count : elements_)
        count.field->setText(IntText(values_.*count.value));
    // The range is set before the seam number, because a change of that field moves the thumb,
    // which needs the real range by then.
    seamSpinner_->setRange(1, SeamsInUse(values_));
    seamField_->setText(IntText(1));
    for (std::size_t edge = 0; edge < boundaries_.size(); ++edge)
        ShowChoice(boundaries_[edge], values_.*boundaryValues_[edge]);

    const int unitSystem = values_.unitSystem;
    widthLabel_->setText(QString::fromStdString(caption::ElementWidth(unitSystem)));
    depthLabel_->setText(QString::fromStdString(caption::SeamDepth(unitSystem)));
    thicknessLabel_->setText(QString::fromStdString(caption::SeamThickness(unitSystem)));
    const std::string usualWidth = ByUnitSystem(unitSystem, {"120", "10", "3", "3"});
    // Replaces the stored width put into the field above, so it has to come after it. Only the
    // text changes here; values_.elementWidth keeps its old value until transferFields reads the
    // field.
    if (values_.offerUnitWidth && !usualWidth.empty())
        widthField_->setText(QString::fromStdString(usualWidth));
}

void SeamGeometryForm::showSeam(int seam)
{
    // Must be set before the fields change. Each setText can run the textChanged handler, which
    // writes to values_ under currentSeam_; with the old index, going from seam 1 to seam 2 would
    // write the values of seam 2 over those of seam 1. The seam number itself is the array index,
    // with no shift by one.
    currentSeam_ = seam;
    // Showing a value is a change of its field, so the seam keeps the value
    // as shown.
    for (SeamValue& value : seamValues_)
        value.field->setText(FormattedReal(caption::kSeamNumberFormat, (values_.*value.values)[seam]));
}

// Stores the four fields under the seam on screen, so callers run it before showSeam changes
// currentSeam_. It also covers a field whose text came out the same as for the seam before, for
// which Qt sends no textChanged.
void SeamGeometryForm::storeSeamFields()
{
    for (SeamValue& value : seamValues_)
        (values_.*value.values)[currentSeam_] = ReadReal(value.field);
}

QLineEdit* SeamGeometryForm::fieldOf(SeamGeometryField id) const
{
    switch (id) {
    case SeamGeometryField::ElementWidth: return widthField_;
    case SeamGeometryField::GridColumns: return elements_[0].field;
    case SeamGeometryField::GridRows: return elements_[1].field;
    case SeamGeometryField::CurrentSeam: return seamField_;
    case SeamGeometryField::SeamOriginX: return seamValues_[0].field;
    case SeamGeometryField::SeamOriginY: return seamValues_[1].field;
    case SeamGeometryField::SeamDepth: return seamValues_[2].field;
    case SeamGeometryField::SeamThickness: return seamValues_[3].field;
    }
    // Reached only with an id that none of the cases names.
    return widthField_;
}

void SeamGeometryForm::elementsTyped(ElementCount& count)
{
    // The count is stored as typed, without clamping; its limits are judged when the field is left
    // and again in transferFields.
    values_.*count.value = ReadInt(count.field);
    count.spinner->showPosition(values_.*count.value);
    showTotal();
}

// Multiplies the counts in values_, so they have to be stored first. With 100000 by 100000
// elements the product is 10,000,000,000, far above the 2,147,483,647 a 32-bit int can hold, which
// is why one factor is widened before the multiplication and not the result after it.
void SeamGeometryForm::showTotal()
{
    // Typed counts can be far beyond 2000; the product must not overflow.
    totalField_->setText(QString::number(static_cast<qint64>(values_.gridColumns) * values_.gridRows));
}

void SeamGeometryForm::elementsSpun(ElementCount& count, SpinStep step, int thumbPosition)
{
    // Steps from the position of the thumb, not from the text in the field, and within the element
    // limits. Setting the text then runs elementsTyped, which stores the count and updates the
    // total.
    count.field->setText(
        IntText(SteppedValue(count.spinner->value(), step, thumbPosition, kMinElements, kMaxElements, kElementStep)));
}

void SeamGeometryForm::showFinding(const FindingPlace& place)
{
    // As a drag of the seam bar's thumb: the seam is shown without questions.
    if (place.number > 0)
        seamSpun(SpinStep::Drag, place.number);
    // Comes after the change of seam, so that the location fields already show the values the
    // finding is about.
    FormDialog::showFinding(place);
}

void SeamGeometryForm::seamSpun(SpinStep step, int thumbPosition)
{
    // Has to run before showSeam, while currentSeam_ still names the seam these fields belong to.
    storeSeamFields();
    // Not clamped: a step past either end shows no other seam.
    const int seam = SteppedValue(currentSeam_, step, thumbPosition, INT_MIN, INT_MAX);
    if (seam >= 1 && seam <= SeamsInUse(values_))
        showSeam(seam);
    // Written whether or not the seam changed. A number typed but not yet taken over is dropped:
    // with seam 2 on screen and 5 typed, the step counts from 2, and the field then names the seam
    // really shown.
    seamField_->setText(IntText(currentSeam_));
}

bool SeamGeometryForm::checkSeamNumber()
{
    const int seam = ReadInt(seamField_);
    if (!acceptUnlessRefused(seamField_, CheckCurrentSeamNumber(seam, values_))) {
        // Nothing typed for the seam left behind is lost, although storeSeamFields is not called:
        // each change of a location field has already gone into values_.
        showSeam(1);
        return false;
    }
    // The seam typed becomes the seam shown, so that the values on screen
    // always belong to the seam the field names.
    if (seam != currentSeam_) {
        // Saves under the old seam number first; showSeam then moves currentSeam_ on and fills the
        // fields again.
        storeSeamFields();
        showSeam(seam);
    }
    return true;
}

// The checks of OK and Next Form; the form stays open while one fails.
bool SeamGeometryForm::transferFields()
{
    values_.gridColumns = ReadInt(elements_[0].field);
    values_.gridRows = ReadInt(elements_[1].field);
    // The width field has no change handler, so this is where values_ takes the width over. The
    // location values are not read here because their fields store every change at once.
    values_.elementWidth = ReadReal(widthField_);
    return passesCheck(CheckSeamGeometry(values_), [this](SeamGeometryField id) { return fieldOf(id); });
}

}  // namespace quarvex
