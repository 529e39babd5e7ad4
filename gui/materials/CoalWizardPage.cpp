/*
 * Lays out the boxes the coal pages share and keeps the seam, set and zone state in step with
 * them. A textChanged handler takes a number in range at once; the leave functions handed to the
 * sheet deal with one that is out of range. Text written by code runs the same handlers as typing,
 * so writing the set number also moves its bar, recolours the base code and refills the property
 * boxes. Bar updates made here are blocked from signalling, so that they do not come back as moves
 * by the user.
 */
#include "gui/materials/CoalWizardPage.h"

#include "core/materials/WizardTexts.h"
#include "core/model/MaterialPalette.h"
#include "core/model/ModelOperations.h"
#include "gui/app/NumberFields.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/materials/FieldWithBar.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/FlowLayout.h"
#include "gui/widgets/StepSpinner.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex {
namespace {

QLineEdit* ReadOnlyField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

}  // namespace

CoalWizardPage::CoalWizardPage(MaterialWizard& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
{
    // The widget pointers have no initial values, so connectFields can run only after buildFields
    // has created what it connects.
    buildFields();
    connectFields();
}

Prompt& CoalWizardPage::prompt() const { return sheet_.prompt(); }

// The plot is given a function to call, not data, so each drawing reads the boxes afresh. That
// function ends in a pure virtual of this class and must not be called before the derived page is
// constructed.
void CoalWizardPage::buildFields()
{
    seamField_ = new QLineEdit(this);
    seamBar_ = NewPageSpinner(this);
    thicknessField_ = ReadOnlyField(this);
    elementWidthField_ = ReadOnlyField(this);
    coalModulusField_ = new QLineEdit(this);
    coalStrengthField_ = new QLineEdit(this);
    setsField_ = new QLineEdit(this);
    setField_ = new QLineEdit(this);
    setBar_ = NewPageSpinner(this);
    zonesField_ = new QLineEdit(this);
    baseCodeField_ = ReadOnlyField(this);
    baseCodeField_->setAlignment(Qt::AlignCenter);
    baseCodeField_->setAutoFillBackground(true);
    requiredField_ = ReadOnlyField(this);
    definedField_ = new QLineEdit(this);
    definedField_->setEnabled(false);
    defineSetButton_ = new QPushButton("Define Set", this);
    thicknessLabel_ = new QLabel(this);
    elementWidthLabel_ = new QLabel(this);
    coalModulusLabel_ = new QLabel(this);
    coalStrengthLabel_ = new QLabel(this);

    auto* geometry = new QGroupBox("Geometry Parameters", this);
    geometryRows_ = new QFormLayout(geometry);
    geometryRows_->addRow("Current Seam Number:", FieldWithBar(this, seamField_, seamBar_));
    geometryRows_->addRow(thicknessLabel_, thicknessField_);
    geometryRows_->addRow(elementWidthLabel_, elementWidthField_);

    propertyGroup_ = new QGroupBox("Coal Properties", this);
    propertyRows_ = new QFormLayout(propertyGroup_);
    propertyRows_->addRow(coalModulusLabel_, coalModulusField_);
    propertyRows_->addRow(coalStrengthLabel_, coalStrengthField_);

    zoneGroup_ = new QGroupBox("Yield Zone Definition", this);
    zoneRows_ = new QFormLayout(zoneGroup_);
    zoneRows_->addRow("Number of Sets to be Defined", setsField_);
    zoneRows_->addRow("Current Set Number", FieldWithBar(this, setField_, setBar_));
    zoneRows_->addRow("Number of Yield Zones per Set", zonesField_);
    zoneRows_->addRow("Base Code", baseCodeField_);
    zoneRows_->addRow("Total Number of Materials Required", requiredField_);
    zoneRows_->addRow(defineSetButton_);
    zoneRows_->addRow("Total Number of Materials Defined", definedField_);

    // The set's plot sits below the fields, folded away until asked for.
    plot_ = new CollapsiblePlot(
        prompt(), [this] { return currentPlot(); }, this);
    auto* pageRows = new QVBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(geometry);
    left->addWidget(propertyGroup_);
    // The stretch takes the spare height of the column, which keeps the groups at the top.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(zoneGroup_);
    right->addStretch();
    pageRows->addWidget(StackingColumns(this, {left, right}));
    pageRows->addWidget(plot_, 1);
}

CoalSetPlace CoalWizardPage::setPlace() const
{
    // A set number below 1 counts as set 1, so a plot drawn while the box holds 0 still has a
    // place in the table.
    const int set = std::max(1, ReadInt(setField_));
    return {SetCoreNumber(set, page.sets.materialSetEnd), zones_, page.elementWidth, page.unitSystem};
}

void CoalWizardPage::redrawPlotOnChange(std::initializer_list<QLineEdit*> fields)
{
    // textChanged also fires for text set by code, so loading a set's record redraws the plot just
    // as typing does.
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textChanged, plot_, &CollapsiblePlot::refresh);
}

void CoalWizardPage::connectFields()
{
    for (QLineEdit* field : {seamField_, coalModulusField_, coalStrengthField_, setsField_, setField_, zonesField_})
        sheet_.selectPageFieldOnClick(field);
    // This class assigns zones_ nowhere else; the counts worked out from it rely on this binding.
    BindInt(zonesField_, zones_);

    sheet_.checkPageField(setsField_, [this] { return leaveNumberOfSets(); });
    sheet_.checkPageField(zonesField_, [this] { return leaveZones(); });
    sheet_.checkPageField(seamField_, [this] { return leaveSeam(); });
    sheet_.checkPageField(setField_, [this] { return leaveCurrentSet(); });

    // The sheet's number of sets follows every change of the box.
    connect(setsField_, &QLineEdit::textChanged, this,
            [this] { sheet_.sheet.sets.materialSetCount = ReadInt(setsField_); });
    // A typed seam within range is the current seam at once.
    connect(seamField_, &QLineEdit::textChanged, this, [this] {
        const int seam = ReadInt(seamField_);
        // A number out of range is ignored here and left to leaveSeam. With 3 seams, typing 2
        // shows seam 2 at once, while typing 5 keeps the seam shown before.
        if (seam >= 1 && seam <= seamCount)
            showSeam(seam);
    });
    connect(setField_, &QLineEdit::textChanged, this, [this] { onSetTextChanged(); });

    // Only the text is written here; its textChanged handler then calls showSeam, so a bar move
    // and a typed number take the same path.
    FollowSpinner(seamBar_, [this](int seam) {
        seamField_->setText(IntText(seam));
        seamField_->setFocus();
    });
    FollowSpinner(setBar_, [this](int set) { setField_->setText(IntText(set)); });
    // The filter sees a press before the bar does, early enough to change the bar's range for that
    // same press.
    setBar_->installEventFilter(this);
    redrawPlotOnChange(
        {thicknessField_, elementWidthField_, coalModulusField_, coalStrengthField_, setField_, zonesField_});
}

void CoalWizardPage::openCommon(const char* thicknessLabel, const char* elementWidthLabel, const char* coalModulusLabel,
                                const char* coalStrengthLabel)
{
    thicknessLabel_->setText(thicknessLabel);
    elementWidthLabel_->setText(elementWidthLabel);
    coalModulusLabel_->setText(coalModulusLabel);
    coalStrengthLabel_->setText(coalStrengthLabel);

    {
        const QSignalBlocker block(seamBar_);
        // The upper end is held at 1 or more, so a seam count of 0 still gives a valid range.
        seamBar_->setRange(1, std::max(1, seamCount));
        seamBar_->setValue(1);
    }
    currentSeam_ = 1;
    seamField_->setText(IntText(1));
    // The thickness array is indexed by the seam number itself, so element 1 belongs to seam 1.
    ShowReal(thicknessField_, seamThickness[1]);
    ShowReal(elementWidthField_, page.elementWidth);
    numberOfSets_ = page.sets.materialSetCount;
    // A changed text here also reaches the sheet's set count through the handler made in
    // connectFields.
    setsField_->setText(IntText(numberOfSets_));
    showZones(wizardZonesPerSet);
    showBaseCode(1);

    // A model that already has coal materials shows what set 1 was made of.
    const SetShown first = recordShown(1);
    // Zones above 0 mark a record that has been filled. Without one, the start values already in
    // the boxes stay.
    if (page.table.coalMaterialCount > 0 && first.zones > 0) {
        showSet(first);
        // Replaces the number showSet has just written with one padded to three places, so 4 gets
        // two leading spaces.
        zonesField_->setText(QString::asprintf("%3i", first.zones));
    }
}

void CoalWizardPage::activate()
{
    const int setNumber = ActivateCoalPage(page, sheet_.sheet);
    numberOfSets_ = page.sets.materialSetCount;
    {
        const QSignalBlocker block(setBar_);
        setBar_->setRange(1, std::max(1, numberOfSets_));
    }
    requiredField_->setText(IntText(2 * zones_ + 1));
    showDefinedCount();
    setsField_->setText(IntText(numberOfSets_));
    // This comes last because a changed text runs onSetTextChanged, which drops a number above
    // numberOfSets_ and moves the bar, so the count and the bar's range must be current by then.
    // If the box already holds this number, no signal follows and the property boxes stay as they
    // are.
    setField_->setText(IntText(setNumber));
}

void CoalWizardPage::showDefinedCount() { definedField_->setText(IntText(page.table.definedMaterialCount)); }

// Expects a seam already checked, since it indexes the thickness array directly. It leaves the
// seam box alone, which lets that box's own handler call it while the user is typing.
void CoalWizardPage::showSeam(int seam)
{
    currentSeam_ = seam;
    const QSignalBlocker block(seamBar_);
    seamBar_->setValue(seam);
    ShowReal(thicknessField_, seamThickness[static_cast<std::size_t>(seam)]);
}

void CoalWizardPage::showZones(int zones)
{
    zonesField_->setText(IntText(zones));
    // Two materials for each zone and one more: 4 zones need 2 * 4 + 1 = 9.
    requiredField_->setText(IntText(2 * zones + 1));
}

void CoalWizardPage::showSet(const SetShown& shown)
{
    // A changed seam number in range brings the bar and the thickness along through the box's
    // handler.
    seamField_->setText(IntText(shown.seamNumber));
    ShowReal(coalModulusField_, shown.coalModulus);
    ShowReal(secondPropertyField(), shown.secondProperty);
    ShowReal(coalStrengthField_, shown.coalStrength);
    showZones(shown.zones);
}

void CoalWizardPage::showBaseCode(int setNumber)
{
    const int core = SetCoreNumber(setNumber, page.sets.materialSetEnd);
    baseCodeField_->setText(QString(QChar(MaterialCodeOf(core))));
    const Rgb colour = MaterialColour(core);
    QPalette palette = baseCodeField_->palette();
    // Base colours the line edit and Window its auto-filled background; both are set so that no
    // other shade shows through. The rest of the palette is kept.
    palette.setColor(QPalette::Base, QColor(colour.red, colour.green, colour.blue));
    palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    baseCodeField_->setPalette(palette);
}

// A set can be shown only when the sets before it have been defined; the
// box falls back to the first set that can.
void CoalWizardPage::onSetTextChanged()
{
    const int requested = ReadInt(setField_);
    // The flag marks a text written by this function itself. Numbers outside 1..numberOfSets_ are
    // passed over silently while typing and are refused in leaveCurrentSet.
    if (choosingSet_ || requested < 1 || requested > numberOfSets_)
        return;
    const CurrentSetChoice choice = ChooseCurrentSet(requested, page.sets.materialSetEnd);
    for (const std::string& message : choice.messages)
        prompt().inform(message, kWizardCaption, PromptIcon::Error);
    if (choice.setNumber != requested) {
        // If set 5 is asked for and the choice is 3, the box is rewritten to 3. That fires
        // textChanged again, and the flag makes the inner call return at once while this one
        // carries on with 3.
        choosingSet_ = true;
        setField_->setText(IntText(choice.setNumber));
        choosingSet_ = false;
        setField_->setFocus();
    }
    {
        const QSignalBlocker block(setBar_);
        setBar_->setValue(choice.setNumber);
    }
    showBaseCode(choice.setNumber);

    const bool tableEmpty = page.table.materialType[0] == 0;
    // The boxes must be read before showSet overwrites them, because ShownSet may need what they
    // hold now as well as the set's record.
    SetShown own{currentSeam_, ReadReal(coalModulusField_), ReadReal(secondPropertyField()),
                 ReadReal(coalStrengthField_), zones_};
    showSet(ShownSet(tableEmpty, own, recordShown(choice.setNumber)));
}

bool CoalWizardPage::refuse(QLineEdit* field, const FieldRefusal<CoalPageField>& refusal)
{
    return sheet_.acceptPageField(field, FieldCheck<CoalPageField>(refusal));
}

bool CoalWizardPage::leaveNumberOfSets()
{
    const int value = ReadInt(setsField_);
    if (const auto refusal = CheckNumberOfSets(value)) {
        // After a refused count only set 1 can be chosen, since onSetTextChanged drops higher
        // numbers.
        numberOfSets_ = 1;
        return refuse(setsField_, *refusal);
    }
    numberOfSets_ = value;
    // An accepted count has to reach numberOfSets_, the page's record and the bar's range
    // together; the sheet's copy has already followed the text.
    page.sets.materialSetCount = value;
    const QSignalBlocker block(setBar_);
    setBar_->setRange(1, value);
    return true;
}

// The set arrow never takes the focus, so the number of sets is not left
// when it is clicked: a count typed and not yet taken is taken as the bar is
// pressed, as on leaving its box, and the press then steps within it (a bar
// of one set would not even take the press). A refused count ends the
// press, with the focus back in its box.
bool CoalWizardPage::eventFilter(QObject* watched, QEvent* event)
{
    // The order of the tests matters: leaveNumberOfSets stores the count and may raise a refusal,
    // so it runs only for a press on the set bar with a count not yet taken.
    if (watched != setBar_ || event->type() != QEvent::MouseButtonPress ||
        setsField_->text() == IntText(numberOfSets_) || leaveNumberOfSets())
        return QWidget::eventFilter(watched, event);
    setsField_->setFocus(Qt::OtherFocusReason);
    setsField_->selectAll();
    return true;
}

bool CoalWizardPage::leaveZones()
{
    if (const auto refusal = CheckZonesPerSet(ReadInt(zonesField_))) {
        refuse(zonesField_, *refusal);
        requiredField_->setText(IntText(2 * zones_ + 1));
        return false;
    }
    // Both ways out rewrite the required count from zones_ as it stands after the check; 5 zones
    // give 11.
    requiredField_->setText(IntText(2 * zones_ + 1));
    return true;
}

bool CoalWizardPage::leaveSeam()
{
    const int seam = ReadInt(seamField_);
    if (const auto refusal = CheckSeamNumber(seam, seamCount)) {
        refuse(seamField_, *refusal);
        // A refusal makes seam 1 current, with its bar position and thickness.
        showSeam(1);
        // Overwrites the thickness showSeam has just written with up to 12 significant digits,
        // padded to 18 places.
        thicknessField_->setText(FormattedReal("%18.12lg", seamThickness[1]));
        return false;
    }
    showSeam(seam);
    return true;
}

bool CoalWizardPage::leaveCurrentSet()
{
    // Only the range is tested here. Whether the earlier sets are defined was settled when the
    // text changed.
    if (const auto refusal = CheckCurrentSet(ReadInt(setField_), numberOfSets_))
        return refuse(setField_, *refusal);
    return true;
}

bool CoalWizardPage::acceptsSetNumber(int setNumber, int numberOfSets)
{
    // The count comes straight from its box and may not have been checked yet, so it is capped at
    // kMaxSets to keep the set number within the set records.
    return sheet_.passesPageCheck(setField_, CheckCurrentSet(setNumber, std::min(numberOfSets, kMaxSets)));
}

QLineEdit* CoalWizardPage::fieldOf(CoalPageField field) const
{
    switch (field) {
    case CoalPageField::Thickness: return thicknessField_;
    case CoalPageField::CoalModulus: return coalModulusField_;
    case CoalPageField::CoalStrength: return coalStrengthField_;
    case CoalPageField::PlasticModulus: return secondPropertyField();
    default: return nullptr;
    }
}

void CoalWizardPage::focusAfterRefusal(CoalPageField field)
{
    // A field without a box on this page gives null, and the focus then stays where it is.
    if (QLineEdit* target = fieldOf(field)) {
        target->setFocus();
        target->selectAll();
    }
}

}  // namespace quarvex
