/*
 * Runs the wizard as a chain of text changes: show() sets a field's text and calls the handler for
 * it, which may show further fields. A new depth thus flows into the suggested extent, the
 * abutment extent and the load share. Each tick box picks whether its field takes the computed
 * value or the stored one, and locks the field while ticked. Values live both in values_ and as
 * text, and the calculations read mostly the text through number(), so a result has to be shown
 * before the next calculation can use it.
 */
#include "core/calc/AbutmentExtentForm.h"

#include "core/calc/AbutmentExtentFormulas.h"
#include "core/model/NumberText.h"

#include <cmath>

namespace quarvex {
namespace {

// The value behind each field, in the order of AbutmentExtentField.
constexpr AbutmentExtentForm::FieldValues kAbutmentExtentFieldValues = {
    &AbutmentExtentValues::rockModulus,
    &AbutmentExtentValues::poissonsRatio,
    &AbutmentExtentValues::stressGradient,
    &AbutmentExtentValues::seamModulus,
    &AbutmentExtentValues::seamThickness,
    &AbutmentExtentValues::seamDepth,
    &AbutmentExtentValues::gobWidth,
    &AbutmentExtentValues::coalStrength,
    &AbutmentExtentValues::suggestedExtent,
    &AbutmentExtentValues::loadExtent,
    &AbutmentExtentValues::loadPortion,
    &AbutmentExtentValues::suggestedLoadShare,
    &AbutmentExtentValues::loadShare,
    &AbutmentExtentValues::trialThickness,
    &AbutmentExtentValues::calculatedYieldZone,
    &AbutmentExtentValues::yieldZoneWidth,
    &AbutmentExtentValues::laminationThickness,
};

// Fields that only show what the wizard was given or has computed.
constexpr AbutmentExtentField kDisabledFields[] = {
    AbutmentExtentField::RockModulus,         AbutmentExtentField::PoissonsRatio,
    AbutmentExtentField::StressGradient,      AbutmentExtentField::SuggestedExtent,
    AbutmentExtentField::LoadPortion,         AbutmentExtentField::SuggestedLoadShare,
    AbutmentExtentField::CalculatedYieldZone,
};

// Must read back as the 1 that leave() and checkGobWidth() put into values_, so that text and
// value agree after a reset.
std::string ResetText() { return FormatNumber("%.12lg", 1.0); }

}  // namespace

AbutmentExtentForm::AbutmentExtentForm(const AbutmentExtentValues& values, Prompt& prompt)
    : WizardForm(values, prompt, kAbutmentExtentFieldValues)
{
    // The abutment extent, the load share and the yield zone width are not in this list: their
    // tick boxes decide, through the apply functions.
    for (AbutmentExtentField id : kDisabledFields)
        state(id).enabled = false;
    state(AbutmentExtentField::LaminationThickness).readOnly = true;
}

bool AbutmentExtentForm::checked(AbutmentExtentBox box) const
{
    switch (box) {
    case AbutmentExtentBox::UseSuggestedExtent: return values_.useSuggestedExtent != 0;
    case AbutmentExtentBox::UseSuggestedLoad: return values_.useSuggestedLoad != 0;
    case AbutmentExtentBox::UseCalculatedYieldZone: return values_.useCalculatedYieldZone != 0;
    }
    return false;
}

void AbutmentExtentForm::open()
{
    // The texts must be in place first, because the handlers run below read other fields, such as
    // the gob width.
    showAllValues();
    // Needed for a depth of 0 or less, where depthChanged() skips the load share; for a positive
    // depth the next line computes it again.
    showSuggestedLoadShare();
    show(AbutmentExtentField::SeamDepth, FullText(values_.seamDepth));
    // Applies the yield zone box, and brings up the invalid-result message when the stored width
    // is 0 or less.
    show(AbutmentExtentField::CalculatedYieldZone, FullText(values_.calculatedYieldZone));
}

void AbutmentExtentForm::show(AbutmentExtentField id, const std::string& text)
{
    state(id).text = text;
    textChanged(id);
}

void AbutmentExtentForm::edit(AbutmentExtentField id, const std::string& text) { show(id, text); }

// Handlers call show() again, so this recurses. It ends because no chain leads back to a field
// already being set; a new handler must keep to that.
void AbutmentExtentForm::textChanged(AbutmentExtentField id)
{
    switch (id) {
    case AbutmentExtentField::SeamDepth: depthChanged(); break;
    case AbutmentExtentField::GobWidth: gobWidthChanged(); break;
    // Typing an extent is where a zero gob width would first matter.
    case AbutmentExtentField::LoadExtent: checkGobWidth(); break;
    case AbutmentExtentField::SuggestedExtent: applySuggestedExtent(); break;
    case AbutmentExtentField::SuggestedLoadShare: applySuggestedLoad(); break;
    case AbutmentExtentField::CalculatedYieldZone:
        checkCalculatedYieldZone();
        applyCalculatedYieldZone();
        break;
    default: break;
    }
}

bool AbutmentExtentForm::leave(AbutmentExtentField id)
{
    switch (id) {
    case AbutmentExtentField::SeamDepth:
        // A depth of 0 or less has no overburden, and its square root no
        // suggested extent.
        if (number(id) > 0)
            return true;
        prompt_.inform(kZeroDepthMessage);
        values_.seamDepth = 1;
        // Showing the text reruns depthChanged(), so the suggested extent follows the reset depth:
        // 1 ft gives an extent of 5 ft.
        show(id, ResetText());
        requestFocus(id);
        return false;
    case AbutmentExtentField::GobWidth: {
        // Read before checkGobWidth(), which resets the field to 1 and would make a refused width
        // look accepted.
        const bool wasRefused = number(id) <= 0;
        checkGobWidth();
        return !wasRefused;
    }
    case AbutmentExtentField::CalculatedYieldZone: checkCalculatedYieldZone(); return true;
    default: return true;
    }
}

void AbutmentExtentForm::click(AbutmentExtentBox box, bool ticked)
{
    switch (box) {
    case AbutmentExtentBox::UseSuggestedExtent:
        // The switch is stored first because the apply function reads it from values_; the same
        // holds for the other two boxes.
        values_.useSuggestedExtent = ticked;
        applySuggestedExtent();
        break;
    case AbutmentExtentBox::UseSuggestedLoad:
        values_.useSuggestedLoad = ticked;
        applySuggestedLoad();
        break;
    case AbutmentExtentBox::UseCalculatedYieldZone:
        values_.useCalculatedYieldZone = ticked;
        applyCalculatedYieldZone();
        break;
    }
}

// For 400 ft the suggested extent is 5 × √400 = 100 ft. A depth of 0 or less still updates the
// extent, to 0, but is not used here for a new load share.
void AbutmentExtentForm::depthChanged()
{
    values_.seamDepth = number(AbutmentExtentField::SeamDepth);
    values_.suggestedExtent = SuggestedAbutmentExtent(values_.seamDepth, values_.unitSystem);
    show(AbutmentExtentField::SuggestedExtent, FormatNumber("%.12lg", values_.suggestedExtent));
    if (values_.seamDepth > 0)
        showSuggestedLoadShare();
}

void AbutmentExtentForm::gobWidthChanged()
{
    values_.gobWidth = number(AbutmentExtentField::GobWidth);
    if (values_.gobWidth > 0)
        showSuggestedLoadShare();
}

void AbutmentExtentForm::checkGobWidth()
{
    if (number(AbutmentExtentField::GobWidth) > 0)
        return;
    prompt_.inform(kZeroGobWidthMessage);
    values_.gobWidth = 1;
    show(AbutmentExtentField::GobWidth, ResetText());
    requestFocus(AbutmentExtentField::GobWidth);
}

void AbutmentExtentForm::checkCalculatedYieldZone()
{
    // CalculatedYieldZone() returns 0 when its iteration fails, so this test catches a failure as
    // well as a negative root.
    if (values_.calculatedYieldZone <= 0)
        prompt_.inform(kInvalidYieldZoneMessage);
}

void AbutmentExtentForm::showSuggestedLoadShare()
{
    // With an angle of 45 degrees, a depth of 400 and a width of 200 give a ratio of 2, above 1.3,
    // so the share is 1 − 200 / (4 × 400 × 1) = 0.875.
    const double share = SuggestedLoadShare(number(AbutmentExtentField::SeamDepth),
                                            number(AbutmentExtentField::GobWidth), values_.abutmentAngle);
    show(AbutmentExtentField::SuggestedLoadShare, FullText(share));
}

void AbutmentExtentForm::applySuggestedExtent()
{
    const bool use = values_.useSuggestedExtent != 0;
    state(AbutmentExtentField::LoadExtent).enabled = !use;
    show(AbutmentExtentField::LoadExtent, FullText(use ? values_.suggestedExtent : values_.loadExtent));
}

void AbutmentExtentForm::applySuggestedLoad()
{
    // showSuggestedLoadShare() hands its result over only as text, so the value is read back here
    // before it is used.
    values_.suggestedLoadShare = number(AbutmentExtentField::SuggestedLoadShare);
    const bool use = values_.useSuggestedLoad != 0;
    state(AbutmentExtentField::LoadShare).enabled = !use;
    show(AbutmentExtentField::LoadShare, FullText(use ? values_.suggestedLoadShare : values_.loadShare));
}

void AbutmentExtentForm::applyCalculatedYieldZone()
{
    const bool use = values_.useCalculatedYieldZone != 0;
    state(AbutmentExtentField::YieldZoneWidth).enabled = !use;
    show(AbutmentExtentField::YieldZoneWidth, FullText(use ? values_.calculatedYieldZone : values_.yieldZoneWidth));
}

void AbutmentExtentForm::calculateYieldZone()
{
    YieldZoneInputs in;
    in.unitSystem = values_.unitSystem;
    in.rockModulus = number(AbutmentExtentField::RockModulus);
    in.poissonsRatio = values_.poissonsRatio;
    in.seamModulus = number(AbutmentExtentField::SeamModulus);
    in.seamThickness = number(AbutmentExtentField::SeamThickness);
    in.seamDepth = number(AbutmentExtentField::SeamDepth);
    in.gobWidth = number(AbutmentExtentField::GobWidth);
    in.coalStrength = number(AbutmentExtentField::CoalStrength);
    in.loadShare = number(AbutmentExtentField::LoadShare);
    in.trialThickness = number(AbutmentExtentField::TrialThickness);
    in.stressGradient = number(AbutmentExtentField::StressGradient);
    values_.calculatedYieldZone = CalculatedYieldZone(in);
    // Showing the result runs its check and, with the box ticked, copies it into the width that
    // calculateThicknessOnce() reads.
    show(AbutmentExtentField::CalculatedYieldZone, FullText(values_.calculatedYieldZone));
}

void AbutmentExtentForm::calculateThicknessOnce()
{
    AbutmentThicknessInputs in;
    in.unitSystem = values_.unitSystem;
    in.rockModulus = number(AbutmentExtentField::RockModulus);
    in.poissonsRatio = number(AbutmentExtentField::PoissonsRatio);
    in.seamModulus = number(AbutmentExtentField::SeamModulus);
    in.seamThickness = number(AbutmentExtentField::SeamThickness);
    in.abutmentExtent = number(AbutmentExtentField::LoadExtent);
    in.yieldZoneWidth = number(AbutmentExtentField::YieldZoneWidth);
    values_.laminationThickness = LaminationThicknessFromAbutment(in);
    const std::string text = FullText(values_.laminationThickness);
    show(AbutmentExtentField::LaminationThickness, text);
    // The result is the trial thickness of the next yield zone calculation.
    show(AbutmentExtentField::TrialThickness, text);
}

void AbutmentExtentForm::calculateThickness()
{
    // Cleared first, so that declining the question reports 0 passes and not the count of an
    // earlier run.
    thicknessPasses_ = 0;
    if (!values_.useCalculatedYieldZone) {
        calculateThicknessOnce();
        thicknessPasses_ = 1;
        return;
    }
    if (prompt_.ask(kAutomaticQuestion, kAutomaticCaption, PromptButtons::YesNo, PromptIcon::Question) !=
        PromptAnswer::Yes) {
        prompt_.inform(kAutomaticDisabledMessage);
        // Going through click() also unlocks the width field, and the next press of the button
        // takes the single-pass branch above.
        click(AbutmentExtentBox::UseCalculatedYieldZone, false);
        return;
    }
    runAutomaticPasses();
}

// The yield zone width depends on the thickness and the thickness on the
// width: alternate the two until the thickness settles. Each pass starts
// from the previous thickness (the trial field) and, through the ticked
// yield zone box, uses the width just calculated.
void AbutmentExtentForm::runAutomaticPasses()
{
    // The first pass stands outside the loop so that previous holds a thickness from this run; at
    // most 1 + 50 = 51 passes are made.
    calculateYieldZone();
    calculateThicknessOnce();
    thicknessPasses_ = 1;
    for (int pass = 0; pass < kFurtherThicknessPasses; ++pass) {
        const double previous = values_.laminationThickness;
        calculateYieldZone();
        calculateThicknessOnce();
        ++thicknessPasses_;
        // If the change never gets this small, the last thickness stays in the fields and
        // thicknessPasses_ ends at 51.
        if (std::fabs(values_.laminationThickness - previous) < kThicknessSettled)
            break;
    }
}

}  // namespace quarvex
