/*
 * Turns the texts of a wizard page into a final gob modulus and a stored gob record, and keeps
 * fields, spinners, page values and plot in step. Handlers hang on textChanged, so text set by
 * code passes through them just as typed text does, and signal blockers mark the places where it
 * must not. The current seam and gob numbers in page decide which seam slot and which record the
 * fields belong to. The page must be filled before openPage shows it. Afterwards calculate and
 * defineSet read the fields afresh, and the last run's section serves the plot until a reloaded
 * gob clears it.
 */
#include "gui/materials/StrainHardeningGobPage.h"

#include "core/calc/GobLawPlot.h"
#include "core/calc/GobModulusRun.h"
#include "core/calc/GobSectionPlot.h"
#include "core/materials/GobPageFields.h"
#include "core/materials/GobPageTexts.h"
#include "core/materials/GobSet.h"
#include "core/model/OneBased.h"
#include "gui/app/NumberFields.h"
#include "gui/app/WaitCursor.h"
#include "gui/materials/ArrowCursorPrompt.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/materials/FieldWithBar.h"
#include "gui/widgets/CollapsiblePlot.h"
#include "gui/widgets/StepSpinner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace quarvex {

StrainHardeningGobPage::StrainHardeningGobPage(MaterialWizard& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
{
    // The order matters: both connect steps use the control pointers and plot_ that buildControls
    // sets, and these are null until then.
    buildControls();
    connectControls();
    connectChanges();
}

// buildPlot already asks for the prompt while the page is being constructed, so the sheet must be
// able to supply it before it creates this page.
Prompt& StrainHardeningGobPage::prompt() const { return sheet_.prompt(); }

void StrainHardeningGobPage::connectControls()
{
    // The four disabled rock mass fields and the two read-only ones, suggested load and defined
    // count, are not in this list.
    for (QLineEdit* field :
         {c_.seam, c_.seamThickness, c_.seamDepth, c_.coalModulus, c_.gobsToDefine, c_.plasticModulus, c_.coalStrength,
          c_.gob, c_.gobWidth, c_.loadOnGob, c_.initialModulus, c_.upperLimitStress, c_.heightFactor, c_.finalModulus})
        sheet_.selectPageFieldOnClick(field);
    sheet_.checkPageField(c_.gobWidth, [this] { return leaveGobWidth(); });
    sheet_.checkPageField(c_.loadOnGob, [this] { return leaveLoadOnGob(); });
    sheet_.checkPageField(c_.seam, [this] { return leaveSeam(); });
    sheet_.checkPageField(c_.gob, [this] { return leaveGob(); });
    sheet_.connectPageButton(c_.calculate, [this] { calculate(); });
    sheet_.connectPageButton(c_.defineSet, [this] { defineSet(); });
}

// Fields whose text is a page value hand it over on every change.
void StrainHardeningGobPage::connectChanges()
{
    // One edit starts a chain: the width goes to the page, showSuggestedLoad rewrites the
    // suggestion, its textChanged calls applyUseSuggested, and that may rewrite the load field,
    // whose own handler stores page.loadOnGob. The chain ends because textChanged is not emitted
    // when the text stays the same.
    connect(c_.gobWidth, &QLineEdit::textChanged, this, [this] {
        page.gobWidth = ReadReal(c_.gobWidth);
        showSuggestedLoad();
    });
    connect(c_.seamDepth, &QLineEdit::textChanged, this, [this] {
        // currentDepth has to be stored before showSuggestedLoad, which computes from it and not
        // from the field. The seam's slot is written too, so the depth is still there when the
        // seam is chosen again.
        page.currentDepth = ReadReal(c_.seamDepth);
        page.seamDepth[static_cast<std::size_t>(page.currentSeam)] = page.currentDepth;
        showSuggestedLoad();
    });
    // The suggested load depends on gob width and depth alone, so a new thickness does not
    // recompute it.
    connect(c_.seamThickness, &QLineEdit::textChanged, this, [this] {
        page.currentThickness = ReadReal(c_.seamThickness);
        page.seamThickness[static_cast<std::size_t>(page.currentSeam)] = page.currentThickness;
    });
    // Toggled fires when the button is switched on and when it is switched off, so this one
    // connection covers a change to either method.
    connect(c_.displacementRadio, &QRadioButton::toggled, this, [this] { showStoredModulusNote(); });
    connect(c_.suggestedLoad, &QLineEdit::textChanged, this, [this] { applyUseSuggested(); });
    // Clicked reports the user's clicks and not setChecked, so code that sets the box must call
    // applyUseSuggested itself, as openPage and showRecord do.
    connect(c_.useSuggested, &QCheckBox::clicked, this, [this] { applyUseSuggested(); });
    connect(c_.loadOnGob, &QLineEdit::textChanged, this, [this] { page.loadOnGob = ReadReal(c_.loadOnGob); });
    connect(c_.seam, &QLineEdit::textChanged, this, [this] { onSeamTyped(); });
    FollowSpinner(c_.seamBar, [this](int seam) { onSeamBar(seam); });
    connect(c_.gob, &QLineEdit::textChanged, this, [this] { onGobTyped(); });
    // The spinner only sets the text; onGobTyped then does the loading, so a spun number and a
    // typed one take the same path.
    FollowSpinner(c_.gobBar, [this](int gob) { c_.gob->setText(IntText(gob)); });
    connect(c_.gobsToDefine, &QLineEdit::textChanged, this, [this] { onGobCountTyped(); });
    // The law's plot follows every field it is drawn from.
    for (QLineEdit* field : {c_.initialModulus, c_.finalModulus, c_.upperLimitStress, c_.heightFactor, c_.loadOnGob,
                             c_.seamDepth, c_.stressGradient})
        connect(field, &QLineEdit::textChanged, plot_, &CollapsiblePlot::refresh);
}

namespace {

const char* const kGobLawChoice = "Gob Law";
const char* const kSectionStressChoice = "Vertical Stress Across the Panel";
const char* const kSectionClosureChoice = "Seam Closure Across the Panel";
// The values follow the order of the names given to setChoices (0, 1, 2), because currentPlot
// compares them with the plot's choice(). A new plot needs its name and its value at the same
// position.
enum GobPlotChoice { kLawPlot, kStressPlot, kClosurePlot };

}  // namespace

// Without a section the choice is not consulted and the law is drawn. The law is read from the
// fields and not from the page, so edits that have not been calculated or defined show at once.
Plot StrainHardeningGobPage::currentPlot() const
{
    switch (section_.stress.empty() ? static_cast<int>(kLawPlot) : plot_->choice()) {
    case kStressPlot: return GobSectionStressPlot(section_, page.unitSystem, sectionGoalStress_, sectionModulus_);
    case kClosurePlot: return GobSectionClosurePlot(section_, page.unitSystem, sectionModulus_);
    default: break;
    }
    GobLawInputs law;
    law.unitSystem = page.unitSystem;
    law.initialModulus = ReadReal(c_.initialModulus);
    law.finalModulus = ReadReal(c_.finalModulus);
    law.upperLimitStress = ReadReal(c_.upperLimitStress);
    law.heightFactor = ReadReal(c_.heightFactor);
    // The goal stress comes from load, depth and stress gradient, which is why connectChanges also
    // refreshes the plot for those three fields.
    law.goalStress = GoalGobStress(ReadReal(c_.loadOnGob), ReadReal(c_.seamDepth), ReadReal(c_.stressGradient));
    return GobLawPlot(law);
}

// After a run the section is offered beside the law and shown first: it is
// what the engineer has just asked for.
void StrainHardeningGobPage::showRunSection(const LaminatedSection& section, double goalStress, double modulus)
{
    // The section and its two figures are stored before setChoices, so that a plot drawn from then
    // on finds the new run's data complete.
    section_ = section;
    sectionGoalStress_ = goalStress;
    sectionModulus_ = modulus;
    showStoredModulusNote();
    plot_->setChoices({kGobLawChoice, kSectionStressChoice, kSectionClosureChoice}, kStressPlot);
}

void StrainHardeningGobPage::forgetRunSection()
{
    // An empty section is what sends currentPlot back to the law. The goal stress may keep its old
    // value, since it is read only when there is a section.
    section_ = {};
    sectionModulus_ = 0;
    showStoredModulusNote();
    plot_->setChoices({kGobLawChoice}, kLawPlot);
}

void StrainHardeningGobPage::showStoredModulusNote()
{
    // The method is taken from the radio button, not from page.laminationWizardKind, so the note
    // follows a toggle before the next Calculate.
    c_.storedModulus->setText(QString::fromStdString(
        StoredGobModulusNote(c_.displacementRadio->isChecked() ? 1 : 0, sectionModulus_, page.unitSystem)));
}

// buildControls creates these labels without text, because the unit system arrives with the page's
// values after construction.
void StrainHardeningGobPage::showUnitLabels()
{
    const GobPageLabels texts = GobPageLabelsOf(page.unitSystem);
    labels_.rockModulus->setText(texts.rockModulus);
    labels_.rockPoissonsRatio->setText(texts.rockPoissonsRatio);
    labels_.laminationThickness->setText(texts.laminationThickness);
    labels_.stressGradient->setText(texts.stressGradient);
    labels_.seamThickness->setText(texts.seamThickness);
    labels_.seamDepth->setText(texts.seamDepth);
    labels_.coalModulus->setText(texts.coalModulus);
    labels_.plasticModulus->setText(texts.plasticModulus);
    labels_.coalStrength->setText(texts.coalStrength);
    labels_.gobWidth->setText(texts.gobWidth);
    labels_.initialModulus->setText(texts.gobInitialModulus);
    labels_.upperLimitStress->setText(texts.gobUpperLimitStress);
    labels_.finalModulus->setText(texts.finalGobModulus);
}

void StrainHardeningGobPage::openPage()
{
    (page.laminationWizardKind == 1 ? c_.displacementRadio : c_.stressRadio)->setChecked(true);
    // Called explicitly because choosing the stress method leaves the displacement button
    // unchecked as it was, and then no toggled signal writes the note.
    showStoredModulusNote();
    showUnitLabels();
    const bool showRecordOne = OpenGobPage(page, sheet_.sheet);
    c_.useSuggested->setChecked(page.useSuggestedLoad == 1);
    {
        const QSignalBlocker block(c_.seamBar);
        // With no seams the range still becomes 1 to 1, so its upper end never falls below its
        // lower end.
        c_.seamBar->setRange(1, std::max(1, page.seamCount));
        c_.seamBar->setValue(1);
    }
    setGobRange(page.largestGob);
    {
        // Showing the counts is not typing them: no questions yet.
        const QSignalBlocker blockGobs(c_.gobsToDefine);
        const QSignalBlocker blockGob(c_.gob);
        c_.gobsToDefine->setText(IntText(page.gobMaterialsToDefine));
        c_.gob->setText(IntText(page.currentGob));
    }
    // Not blocked, unlike the gob number: the change runs onSeamTyped, which sets the spinner and
    // shows that seam's depth and thickness.
    c_.seam->setText(IntText(page.currentSeam));
    showOpeningValues();
    if (showRecordOne)
        showOpeningRecord(page.gob[0]);
    // Brings the load field and its enabled state in line with the box, which setChecked alone
    // does not do.
    applyUseSuggested();
    c_.definedCount->setText(IntText(page.table.definedMaterialCount));
}

void StrainHardeningGobPage::showOpeningValues()
{
    ShowReal(c_.rockModulus, page.rockModulus);
    ShowReal(c_.rockPoissonsRatio, page.rockPoissonsRatio);
    ShowReal(c_.laminationThickness, page.laminationThickness);
    ShowReal(c_.stressGradient, page.verticalStressGradient);
    ShowReal(c_.seamThickness, page.seamThickness[1]);
    ShowReal(c_.seamDepth, page.seamDepth[1]);
    ShowReal(c_.gobWidth, page.gobWidth);
    ShowReal(c_.loadOnGob, page.loadOnGob);
    // Four significant digits are shown: 2068427.187 appears as 2.068e+06. This field has no
    // change handler, so page.coalModulus keeps its full value, while calculate and
    // recordFromFields read the text shown.
    c_.coalModulus->setText(FormattedReal("%1.4g", page.coalModulus));
    c_.plasticModulus->setText(FormattedReal("%1.4g", page.coalPlasticModulus));
    c_.coalStrength->setText(FormattedReal("%1.4g", page.coalStrength));
    c_.initialModulus->setText(FormattedReal("%1.4g", page.gobInitialModulus));
    c_.upperLimitStress->setText(FormattedReal("%1.4g", page.gobUpperLimitStress));
    c_.finalModulus->setText(FormattedReal("%1.4g", page.finalGobModulus));
    c_.heightFactor->setText(FormattedReal("%12.1g", page.gobHeightFactor));
}

// Gob record 1 is shown in full: the fields feed the next Calculate and the
// next record, so a rounded display would change the values it shows.
void StrainHardeningGobPage::showOpeningRecord(const GobRecord& record)
{
    {
        const QSignalBlocker block(c_.gobsToDefine);
        // Blocked for the same reason as in openPage: the count's handler would put its question
        // to the user although nothing was typed.
        c_.gobsToDefine->setText(QString::asprintf("%3i", page.gobMaterialsToDefine));
    }
    setGobRange(page.largestGob);
    showRecord(record);
}

void StrainHardeningGobPage::showPageValues()
{
    ShowReal(c_.rockModulus, page.rockModulus);
    ShowReal(c_.rockPoissonsRatio, page.rockPoissonsRatio);
    ShowReal(c_.laminationThickness, page.laminationThickness);
    ShowReal(c_.stressGradient, page.verticalStressGradient);
    // Copied first because showing depth and gob width below can rewrite page.loadOnGob by way of
    // the suggested load. Without the copy, the load shown afterwards could be the suggestion
    // instead of the page's value.
    const double load = page.loadOnGob;
    ShowReal(c_.seamThickness, page.seamThickness[static_cast<std::size_t>(page.currentSeam)]);
    ShowReal(c_.seamDepth, page.seamDepth[static_cast<std::size_t>(page.currentSeam)]);
    ShowReal(c_.coalModulus, page.coalModulus);
    ShowReal(c_.plasticModulus, page.coalPlasticModulus);
    ShowReal(c_.coalStrength, page.coalStrength);
    ShowReal(c_.gobWidth, page.gobWidth);
    ShowReal(c_.loadOnGob, load);
    ShowReal(c_.initialModulus, page.gobInitialModulus);
    ShowReal(c_.upperLimitStress, page.gobUpperLimitStress);
    ShowReal(c_.heightFactor, page.gobHeightFactor);
    ShowReal(c_.finalModulus, page.finalGobModulus);
    applyUseSuggested();
}

void StrainHardeningGobPage::showRecord(const GobRecord& record)
{
    c_.useSuggested->setChecked(record.gobUseSuggestedLoad != 0);
    // The seam goes first: its handler makes it the current seam, so the record's thickness and
    // depth, shown further down, are stored in that seam's slot and not in the former one's.
    c_.seam->setText(IntText(record.gobSeamNumber));
    ShowReal(c_.coalModulus, record.gobCoalModulus);
    ShowReal(c_.plasticModulus, record.gobCoalPlasticModulus);
    ShowReal(c_.coalStrength, record.gobCoalStrength);
    ShowReal(c_.seamThickness, record.gobSeamThickness);
    ShowReal(c_.seamDepth, record.gobSeamDepth);
    ShowReal(c_.gobWidth, record.gobWidth);
    ShowReal(c_.loadOnGob, record.gobLoad);
    ShowReal(c_.initialModulus, record.gobInitialModulus);
    ShowReal(c_.upperLimitStress, record.gobUpperLimitStress);
    ShowReal(c_.heightFactor, record.gobHeightFactor);
    ShowReal(c_.finalModulus, record.gobFinalModulus);
    // Comes last, so that a ticked record ends with the suggestion for its own width and depth,
    // and an unticked one with its own load in an editable field.
    applyUseSuggested();
}

void StrainHardeningGobPage::activate()
{
    ActivateGobPage(page, sheet_.sheet);
    c_.definedCount->setText(IntText(page.table.definedMaterialCount));
}

void StrainHardeningGobPage::showSuggestedLoad()
{
    page.suggestedLoad = SuggestedGobLoadPercent(page.gobWidth, page.currentDepth);
    // applyUseSuggested reads this text back, so the load taken over is the rounded one: a
    // suggestion of 52.3456789 is shown and used as 52.3457.
    c_.suggestedLoad->setText(FormattedReal("%.6lg", page.suggestedLoad));
}

// Ticked, the load is the suggested percentage and cannot be edited;
// otherwise the field shows the load kept on the page.
void StrainHardeningGobPage::applyUseSuggested()
{
    page.useSuggestedLoad = c_.useSuggested->isChecked() ? 1 : 0;
    const double shown = page.useSuggestedLoad == 1 ? ReadReal(c_.suggestedLoad) : page.loadOnGob;
    // Setting the text also stores it in page.loadOnGob through the field's handler. A load taken
    // from the suggestion therefore stays as the starting value when the box is unticked.
    c_.loadOnGob->setText(FormattedReal("%.6lg", shown));
    c_.loadOnGob->setEnabled(page.useSuggestedLoad == 0);
}

void StrainHardeningGobPage::setGobRange(int largest)
{
    // Unblocked, the spinner would set the gob field's text and so reload a gob while only the
    // range was meant to change.
    const QSignalBlocker block(c_.gobBar);
    c_.gobBar->setRange(1, std::max(1, largest));
    c_.gobBar->setValue(page.currentGob);
}

void StrainHardeningGobPage::showSeamGeometry(int seam, const char* depthFormat, const char* thicknessFormat)
{
    // Must precede the two setText calls, whose handlers write to the current seam's slot. On a
    // move from seam 2 to seam 3, setting it later would put seam 3's depth into slot 2. The slots
    // are indexed by the seam number itself, without subtracting one.
    page.currentSeam = seam;
    c_.seamDepth->setText(FormattedReal(depthFormat, page.seamDepth[static_cast<std::size_t>(seam)]));
    c_.seamThickness->setText(FormattedReal(thicknessFormat, page.seamThickness[static_cast<std::size_t>(seam)]));
}

// A typed seam within range becomes the current seam, and its depth and
// thickness are shown so that the fields always belong to the seam named.
void StrainHardeningGobPage::onSeamTyped()
{
    const int seam = ReadInt(c_.seam);
    // Out-of-range numbers are passed over silently, as they may be half typed; leaveSeam judges
    // the final one. With three seams, typing 4 leaves the current seam as it was. The kMaxSeams
    // test guards the index into the seam arrays.
    if (seam < 1 || seam > page.seamCount || seam > kMaxSeams)
        return;
    {
        const QSignalBlocker block(c_.seamBar);
        c_.seamBar->setValue(seam);
    }
    showSeamGeometry(seam, "%.15g", "%.15g");
}

void StrainHardeningGobPage::onSeamBar(int seam)
{
    // The inner clamp keeps the upper bound at 1 or more, as std::clamp requires it not to be
    // below the lower one. With four seams a 7 becomes 4; with none, any number becomes 1.
    const int clamped = std::clamp(seam, 1, std::clamp(page.seamCount, 1, kMaxSeams));
    showSeamGeometry(clamped, "%.0f", "%.3g");
    c_.seam->setText(IntText(clamped));
}

void StrainHardeningGobPage::onGobTyped()
{
    const int gob = ReadInt(c_.gob);
    // Stored before the range test, so currentGob can hold a number outside 1 to largestGob while
    // the user types.
    page.currentGob = gob;
    {
        const QSignalBlocker block(c_.gobBar);
        c_.gobBar->setValue(gob);
    }
    if (gob < 1 || gob > page.largestGob)
        return;
    switch (ReloadGob(page, gob)) {
    case GobReload::NewGob:
        // The section belongs to the gob shown before, so it goes before the new values appear. In
        // the Nothing case both fields and section stay.
        forgetRunSection();
        showPageValues();
        break;
    case GobReload::SavedGob:
        forgetRunSection();
        showRecord(OneBased(page.gob, gob));
        break;
    case GobReload::Nothing: break;
    }
}

void StrainHardeningGobPage::onGobCountTyped()
{
    // Runs on each change of the text: typing 12 into an empty field brings first 1 and then 12 to
    // ChangeGobMaterialsToDefine.
    const int typed = ReadInt(c_.gobsToDefine);
    switch (ChangeGobMaterialsToDefine(prompt(), page, typed)) {
    case GobCountChange::Accepted:
    case GobCountChange::Raised:
        page.gobMaterialsToDefine = typed;
        setGobRange(page.largestGob);
        break;
    case GobCountChange::Declined: {
        // Back to one gob material, which the defined materials already hold room for.
        const QSignalBlocker block(c_.gobsToDefine);
        c_.gobsToDefine->setText(IntText(1));
        page.gobMaterialsToDefine = 1;
        page.largestGob = 1;
        setGobRange(1);
        break;
    }
    case GobCountChange::Refused:
    case GobCountChange::NotChanged: break;
    }
}

bool StrainHardeningGobPage::leaveGobWidth()
{
    return sheet_.acceptPageField(c_.gobWidth, CheckGobWidth(ReadReal(c_.gobWidth)));
}

bool StrainHardeningGobPage::leaveLoadOnGob()
{
    return sheet_.acceptPageField(c_.loadOnGob, CheckLoadOnGob(ReadReal(c_.loadOnGob)));
}

bool StrainHardeningGobPage::leaveSeam()
{
    const int seam = ReadInt(c_.seam);
    if (sheet_.acceptPageField(c_.seam, CheckGobSeamNumber(seam, page.seamCount)))
        return true;
    // A refused number other than 0 makes seam 1 current and shows its geometry; a 0 leaves the
    // geometry fields alone.
    if (seam != 0)
        showSeamGeometry(1, "%18.12lg", "%18.12lg");
    return false;
}

bool StrainHardeningGobPage::leaveGob()
{
    return sheet_.acceptPageField(c_.gob, CheckGobNumber(ReadInt(c_.gob), page.largestGob));
}

void StrainHardeningGobPage::calculate()
{
    GobFieldValues fields;
    fields.rockModulus = ReadReal(c_.rockModulus);
    fields.rockPoissonsRatio = ReadReal(c_.rockPoissonsRatio);
    fields.laminationThickness = ReadReal(c_.laminationThickness);
    fields.verticalStressGradient = ReadReal(c_.stressGradient);
    fields.seamDepth = ReadReal(c_.seamDepth);
    fields.seamThickness = ReadReal(c_.seamThickness);
    fields.coalModulus = ReadReal(c_.coalModulus);
    fields.coalPlasticModulus = ReadReal(c_.plasticModulus);
    fields.coalStrength = ReadReal(c_.coalStrength);
    fields.gobWidth = ReadReal(c_.gobWidth);
    fields.loadOnGob = ReadReal(c_.loadOnGob);
    fields.gobInitialModulus = ReadReal(c_.initialModulus);
    fields.gobUpperLimitStress = ReadReal(c_.upperLimitStress);
    fields.gobHeightFactor = ReadReal(c_.heightFactor);
    fields.laminationWizardKind = c_.displacementRadio->isChecked() ? 1 : 0;
    // Checked before the run, so a value that cannot be written stops here with the page and the
    // last section unchanged.
    if (!valuesFitFile(TypedValuesOf(fields, page.unitSystem)))
        return;

    const WaitCursor busy;
    ArrowCursorPrompt boxes(prompt());
    const GobModulusRun result = RunGobModulusOnPage(boxes, page, fields);
    // The two results are tested separately: a run can return a section to plot without having
    // found a modulus, and then the final modulus field keeps its text.
    if (result.modulusFound)
        ShowReal(c_.finalModulus, page.finalGobModulus);
    if (!result.section.stress.empty())
        showRunSection(result.section, result.goalGobStress, result.runGobModulus);
}

// Takes all values from the controls, so the record holds what the user sees, including a load in
// a disabled field. showRecord is the way back; a value added here needs showing there too.
GobRecord StrainHardeningGobPage::recordFromFields() const
{
    GobRecord record;
    record.gobSeamNumber = ReadInt(c_.seam);
    record.gobMaterialsToDefine = ReadInt(c_.gobsToDefine);
    record.gobNumber = ReadInt(c_.gob);
    record.gobCoalModulus = ReadReal(c_.coalModulus);
    record.gobCoalPlasticModulus = ReadReal(c_.plasticModulus);
    record.gobCoalStrength = ReadReal(c_.coalStrength);
    record.gobWidth = ReadReal(c_.gobWidth);
    record.gobUseSuggestedLoad = c_.useSuggested->isChecked() ? 1.0 : 0.0;
    record.gobLoad = ReadReal(c_.loadOnGob);
    record.gobInitialModulus = ReadReal(c_.initialModulus);
    record.gobUpperLimitStress = ReadReal(c_.upperLimitStress);
    record.gobHeightFactor = ReadReal(c_.heightFactor);
    record.gobFinalModulus = ReadReal(c_.finalModulus);
    record.gobSeamThickness = ReadReal(c_.seamThickness);
    record.gobSeamDepth = ReadReal(c_.seamDepth);
    return record;
}

// valuesFitFile uses the returned pointer directly, so a new GobPageField needs its own case here.
QLineEdit* StrainHardeningGobPage::fieldOf(GobPageField field) const
{
    switch (field) {
    case GobPageField::RockModulus: return c_.rockModulus;
    case GobPageField::RockPoissonsRatio: return c_.rockPoissonsRatio;
    case GobPageField::LaminationThickness: return c_.laminationThickness;
    case GobPageField::StressGradient: return c_.stressGradient;
    case GobPageField::SeamThickness: return c_.seamThickness;
    case GobPageField::SeamDepth: return c_.seamDepth;
    case GobPageField::CoalModulus: return c_.coalModulus;
    case GobPageField::PlasticModulus: return c_.plasticModulus;
    case GobPageField::CoalStrength: return c_.coalStrength;
    case GobPageField::GobWidth: return c_.gobWidth;
    case GobPageField::LoadOnGob: return c_.loadOnGob;
    case GobPageField::InitialModulus: return c_.initialModulus;
    case GobPageField::UpperLimitStress: return c_.upperLimitStress;
    case GobPageField::HeightFactor: return c_.heightFactor;
    case GobPageField::FinalModulus: return c_.finalModulus;
    case GobPageField::SeamNumber: return c_.seam;
    case GobPageField::GobNumber: return c_.gob;
    }
    return nullptr;
}

bool StrainHardeningGobPage::valuesFitFile(const std::vector<GobPageValue>& values)
{
    const auto unwritable = FirstUnwritableValue<GobPageField>(values, page.unitSystem);
    if (!unwritable)
        return true;
    prompt().inform(unwritable->message);
    QLineEdit* field = fieldOf(unwritable->field);
    field->setFocus();
    // Selecting the whole text lets the next keystroke replace the refused value.
    field->selectAll();
    return false;
}

void StrainHardeningGobPage::defineSet()
{
    const GobRecord record = recordFromFields();
    if (!valuesFitFile(TypedValuesOf(record, page.unitSystem)))
        return;
    // The count is refreshed only when a set was really defined; with another outcome the display
    // stays.
    if (DefineGobSet(prompt(), page, sheet_.sheet, record) == GobSetOutcome::Defined)
        c_.definedCount->setText(IntText(page.table.definedMaterialCount));
}

}  // namespace quarvex
