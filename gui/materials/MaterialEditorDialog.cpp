/*
 * Edits one material at a time in values_, a working copy of the table. showMaterial loads a
 * stored record into the widgets, and typed text stays there until storeCurrent writes it back.
 * Leaving a material goes through moveTo, which checks, stores and then shows the next one; OK
 * checks and stores in the same order before it ends the form. An empty currentType_ marks an
 * undefined material nobody has touched, and both the check and the store pass over it. The scroll
 * bar, the number box and a finding all end in moveTo.
 */
#include "gui/materials/MaterialEditorDialog.h"

#include "core/materials/MaterialFields.h"
#include "core/materials/MaterialRules.h"
#include "core/model/MaterialPalette.h"
#include "core/model/ModelOperations.h"
#include "core/model/OneBased.h"
#include "core/model/NumberText.h"
#include "gui/app/NumberFields.h"
#include "gui/materials/MaterialSummaryWindow.h"
#include "gui/widgets/StepSpinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <climits>

namespace quarvex {
namespace {

bool IsDefinedType(int type) { return type >= 1 && type <= 6; }

// The number in the number box by the leading-number parse; empty when the
// text does not start with one.
std::optional<int> TypedNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const int digitAt = trimmed.startsWith('+') || trimmed.startsWith('-') ? 1 : 0;
    // The size test has to come first because at() needs a valid index: for "+" alone digitAt is 1
    // and the size is 1, so the result is empty. "-5" passes with its digit at index 1.
    if (trimmed.size() <= digitAt || !trimmed.at(digitAt).isDigit())
        return std::nullopt;
    return LeadingInt(trimmed.toStdString());
}

}  // namespace

MaterialEditorDialog::MaterialEditorDialog(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    buildControls();
    connectControls();
    // Comes after the connections on purpose: setting the number box to 1 emits textChanged, and
    // that handler fills the code box and the swatch. A later setValues writes the same 1 again,
    // which emits nothing.
    setValues({});
}

void MaterialEditorDialog::connectControls()
{
    connect(scrollBar_, &StepSpinner::stepped, this, &MaterialEditorDialog::onSpun);
    connect(numberBox_, &QLineEdit::textChanged, this, &MaterialEditorDialog::onNumberTextChanged);
    selectAllOnClick(numberBox_);
    checkOnLeave(numberBox_, [this] { return onNumberBoxLeft(); });

    // clicked is emitted for the user's choice but not for setChecked, so showMaterial can check a
    // radio without running selectType through this connection.
    for (int type = 1; type <= 6; ++type)
        connect(typeRadio(type), &QRadioButton::clicked, this, [this, type] { selectType(type); });
    for (QLineEdit* field : fields_) {
        selectAllOnClick(field);
        // textEdited reports typing, not setText, so filling the fields from the table does not
        // define an undefined material.
        connect(field, &QLineEdit::textEdited, this, &MaterialEditorDialog::onFieldEdited);
    }
    // The first two slots feed the initial modulus. The handler returns true, so leaving these
    // fields is never refused here.
    for (int slot : {0, 1})
        checkOnLeave(field(slot), [this] {
            onFirstFieldsLeft();
            return true;
        });
    selectAllOnClick(initialModulusBox_);

    connectButton(summaryButton_, [this] { openSummary(); });
    connectButton(okButton_, [this] { ok(); });
    connectEndButton(cancelButton_, kFormCancel);
    connectEndButton(helpButton_, kFormHelp);
}

void MaterialEditorDialog::setValues(const MaterialEditorValues& values)
{
    values_ = values;
    // An empty table counts as one material, so there is one to show and the scroll bar's range is
    // valid.
    values_.table.materialCount = std::clamp(values_.table.materialCount, 1, kMaxMaterials);
    countLabel_->setText(IntText(values_.table.materialCount));
    scrollBar_->setRange(1, values_.table.materialCount);
    showMaterial(1);
}

// Replaces what the fields show without saving it. A caller that wants to keep the user's edits
// runs checkCurrent and storeCurrent first, as moveTo does. The number must lie within the table.
void MaterialEditorDialog::showMaterial(int number)
{
    current_ = number;
    const int type = OneBased(values_.table.materialType, number);
    const MaterialSlots& stored = OneBased(values_.table.materialParam, number);

    // A material without type shows its own stored values under the first
    // type's radio; it counts as that type once the user edits a field.
    const int shownType = IsDefinedType(type) ? type : 1;
    typeRadio(shownType)->setChecked(true);
    // A defined type fills just the fields selectType will show; without a type all stored values
    // are written.
    const int filled = IsDefinedType(type) ? FieldSlotCount(type) : kMaterialSlots;
    for (int slot = 0; slot < filled; ++slot)
        ShowReal(field(slot), stored[static_cast<std::size_t>(slot)]);
    if (ShowsInitialModulus(type))
        refreshInitialModulus();
    else if (!IsDefinedType(type))
        showInitialModulus(0);
    selectType(shownType);
    // selectType has just set currentType_ to 1, so the reset must follow it. Until a radio is
    // clicked or a field is typed into, the material then stays undefined.
    if (!IsDefinedType(type))
        currentType_.reset();

    numberBox_->setText(IntText(current_));
    scrollBar_->setValue(current_);
}

// Changes labels and visibility but not the text, so numbers already typed stay under the new
// type's labels. The matching radio must be checked beforehand, because colourTypeCaptions goes by
// the checked state.
void MaterialEditorDialog::selectType(int type)
{
    currentType_ = type;
    const auto labels = FieldLabels(type, values_.unitSystem);
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        const bool shown = slot < FieldSlotCount(type);
        fieldLabel(slot)->setText(QString::fromStdString(labels[static_cast<std::size_t>(slot)]));
        fieldLabel(slot)->setVisible(shown);
        field(slot)->setVisible(shown);
    }
    initialModulusLabel_->setVisible(ShowsInitialModulus(type));
    initialModulusBox_->setVisible(ShowsInitialModulus(type));
    colourTypeCaptions();
}

void MaterialEditorDialog::colourTypeCaptions()
{
    // The chosen type's caption in blue for intact coal, red for gob.
    for (int type = 1; type <= 6; ++type) {
        QRadioButton* radio = typeRadio(type);
        // Starting from the dialog's palette, not the radio's own, removes the colour from a
        // caption that is no longer chosen.
        QPalette palette = this->palette();
        if (radio->isChecked())
            palette.setColor(QPalette::WindowText, IsCoalType(type) ? Qt::blue : Qt::red);
        radio->setPalette(palette);
    }
}

void MaterialEditorDialog::showInitialModulus(double value)
{
    initialModulusShown_ = value;
    ShowReal(initialModulusBox_, value);
}

// Works from the stored values of the first two slots, not from the text in their fields.
void MaterialEditorDialog::refreshInitialModulus()
{
    const MaterialSlots& stored = OneBased(values_.table.materialParam, current_);
    showInitialModulus(InitialModulus(stored[0], stored[1]));
}

void MaterialEditorDialog::paintSwatch()
{
    // The remainder makes the colours repeat: with a palette of n entries, material n + 1 has
    // index n and gets entry 0 again.
    const Rgb colour = kMaterialPalette[static_cast<std::size_t>(colourIndex_ % kMaterialPalette.size())];
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    swatch_->setPalette(palette);
}

std::array<std::string, 5> MaterialEditorDialog::fieldTexts() const
{
    std::array<std::string, 5> texts;
    for (int slot = 0; slot < kMaterialSlots; ++slot)
        texts[static_cast<std::size_t>(slot)] = field(slot)->text().toStdString();
    return texts;
}

bool MaterialEditorDialog::checkCurrent()
{
    if (!currentType_)
        return true;
    // The check works on a copy, so a refused entry leaves the table as it was.
    MaterialSlots stored = OneBased(values_.table.materialParam, current_);
    StoreFields(*currentType_, fieldTexts(), stored);
    const MaterialCheck check = CheckMaterial(*currentType_, stored, values_.unitSystem);
    // Warnings are shown whether or not the check passes, and do not stop the move.
    for (const std::string& warning : check.warnings)
        prompt().inform(warning);
    if (check.passed())
        return true;

    const MaterialRefusal& refusal = *check.refusal;
    // A refusal that carries an initial modulus puts it on view, showing the label and box even if
    // the current type had hidden them.
    if (refusal.initialModulus) {
        showInitialModulus(*refusal.initialModulus);
        initialModulusLabel_->show();
        initialModulusBox_->show();
    }
    prompt().inform(refusal.message);
    focusField(field(refusal.focusSlot));
    return false;
}

// Stores without checking, so it is called only after checkCurrent has passed. Numbers start at 1
// and the arrays at 0: material 3 is index 2.
void MaterialEditorDialog::storeCurrent()
{
    if (!currentType_)
        return;
    const auto index = static_cast<std::size_t>(current_ - 1);
    values_.table.materialType[index] = *currentType_;
    StoreFields(*currentType_, fieldTexts(), values_.table.materialParam[index]);
}

// On a failed check nothing moves: the table, current_ and the typed text stay as they are, and
// the result is false.
bool MaterialEditorDialog::moveTo(int number)
{
    if (!checkCurrent())
        return false;
    storeCurrent();
    showMaterial(std::clamp(number, 1, values_.table.materialCount));
    return true;
}

void MaterialEditorDialog::showFinding(const FindingPlace& place)
{
    // As a drag of the scroll bar's thumb.
    if (place.number > 0)
        onSpun(SpinStep::Drag, place.number);
    if (place.slot >= 0 && place.slot < kMaterialSlots)
        focusField(field(place.slot));
    else
        typeRadio(1)->setFocus(Qt::OtherFocusReason);
}

void MaterialEditorDialog::onSpun(SpinStep step, int thumbPosition)
{
    if (step == SpinStep::ToEnd) {
        // Jumps to either end move nothing.
        scrollBar_->showPosition(current_);
        return;
    }
    // The step gets no limits here; moveTo's clamp bounds it. With 5 materials a result of 6
    // becomes 5, so the last material is checked, stored and shown again.
    moveTo(SteppedValue(current_, step, thumbPosition, INT_MIN, INT_MAX));
    // Whatever the bar would have done, the thumb shows the material shown.
    scrollBar_->setValue(current_);
    // A refused move never reaches showMaterial, so the number box is set back here.
    numberBox_->setText(IntText(current_));
}

// Previews a number while it is typed: the bar, code and swatch follow, but the fields and
// current_ wait until the box is left. It also runs when the program sets the text.
void MaterialEditorDialog::onNumberTextChanged(const QString& text)
{
    const std::optional<int> typed = TypedNumber(text);
    if (!typed)
        return;
    scrollBar_->setValue(*typed);
    // The limit is the largest table, not materialCount, so a number beyond the count still
    // previews its code and colour.
    if (*typed >= 1 && *typed <= kMaxMaterials) {
        codeBox_->setText(QString(QChar::fromLatin1(MaterialCodeOf(*typed))));
        colourIndex_ = *typed - 1;
        paintSwatch();
    }
}

bool MaterialEditorDialog::onNumberBoxLeft()
{
    const std::optional<int> typed = TypedNumber(numberBox_->text());
    // An empty number has to be refused here, since the code below dereferences it.
    if (const auto refusal = MaterialNumberRefusal(typed, values_.table.materialCount))
        return refuse(numberBox_, *refusal, IntText(current_));
    // A typed number is a move: the shown material is checked and stored
    // first. If it fails, its refused field has the focus and the box goes
    // back to the material still shown.
    if (*typed != current_ && !moveTo(*typed))
        numberBox_->setText(IntText(current_));
    return true;
}

void MaterialEditorDialog::onFieldEdited()
{
    // Typing into an undefined material defines it as the type shown.
    if (!currentType_)
        selectType(1);
}

void MaterialEditorDialog::onFirstFieldsLeft()
{
    if (!currentType_)
        return;
    const std::optional<double> fifth = FifthSlotOnLeavingFields(*currentType_, ReadReal(field(0)), ReadReal(field(1)));
    if (!fifth)
        return;
    // Written to the working table at once, so the copy that checkCurrent takes later starts from
    // the new fifth value.
    OneBased(values_.table.materialParam, current_)[4] = *fifth;
    showInitialModulus(*fifth);
}

void MaterialEditorDialog::openSummary()
{
    // The summary shows the working table as stored; the fields being typed
    // into are not stored first.
    auto* summary = new MaterialSummaryWindow(values_.table, this);
    // open() returns at once, so the window cannot be a local object; it deletes itself when
    // closed.
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->open();
}

// Only the material on view needs checking here; those visited earlier were checked by moveTo when
// they were left.
void MaterialEditorDialog::ok()
{
    if (!checkCurrent())
        return;
    storeCurrent();
    endWith(kFormOk);
}

}  // namespace quarvex
