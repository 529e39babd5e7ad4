/*
 * Runs the logic of a wizard page that works out a lamination thickness from abutment load and
 * yield zone data. Each field is held as text, with the numbers behind it in values_. A text set
 * through show runs a handler that may show further fields, so a new depth travels on to the
 * suggested extent and load share and from there to the extent and share in use. The calculations
 * read most inputs back from the texts and show their results the same way, so open must fill the
 * fields first. Typed numbers without a handler reach values_ only through accept.
 */
#include "core/calc/LaminationThicknessForm.h"

#include "core/calc/LaminationThickness.h"
#include "core/model/NumberText.h"

#include <cmath>

namespace quarvex {
namespace {

using Values = AbutmentWizardValues;

// The value behind each field, in the order of AbutmentField.
constexpr std::array<double Values::*, kAbutmentFieldCount> kFieldValues = {
    &Values::rockModulus,    &Values::poissonsRatio,       &Values::stressGradient,
    &Values::seamModulus,    &Values::seamThickness,       &Values::seamDepth,
    &Values::gobWidth,       &Values::coalStrength,        &Values::suggestedExtent,
    &Values::loadExtent,     &Values::loadPortion,         &Values::suggestedLoadShare,
    &Values::loadShare,      &Values::trialThickness,      &Values::calculatedYieldZone,
    &Values::yieldZoneWidth, &Values::laminationThickness,
};

// Fields that only show what the wizard was given or has computed.
constexpr AbutmentField kDisabledFields[] = {
    AbutmentField::RockModulus,         AbutmentField::PoissonsRatio, AbutmentField::StressGradient,
    AbutmentField::SuggestedExtent,     AbutmentField::LoadPortion,   AbutmentField::SuggestedLoadShare,
    AbutmentField::CalculatedYieldZone,
};

// Replaces a refused depth or gob width. The callers store 1 in values_ as well, so text and value
// agree.
std::string ResetText() { return FormatNumber("%.12lg", 1.0); }

}  // namespace

// Sets only the field flags; the texts come from open. The three fields governed by tick boxes are
// not touched here, because the apply methods enable and disable them.
LaminationThicknessForm::LaminationThicknessForm(const AbutmentWizardValues& values, Prompt& prompt) :
    values_(values), prompt_(prompt)
{
    for (AbutmentField id : kDisabledFields)
        fields_[Index(id)].enabled = false;
    fields_[Index(AbutmentField::LaminationThickness)].readOnly = true;
}

bool LaminationThicknessForm::checked(AbutmentCheck box) const
{
    switch (box) {
    case AbutmentCheck::UseSuggestedExtent: return values_.useSuggestedExtent != 0;
    case AbutmentCheck::UseSuggestedLoad: return values_.useSuggestedLoad != 0;
    case AbutmentCheck::UseCalculatedYieldZone: return values_.useCalculatedYieldZone != 0;
    }
    return false;
}

// The loop writes the texts directly instead of through show, because the handlers read other
// fields and would otherwise meet a half-filled form. The three calls after it then run the
// handlers, which can already raise a message, for instance on a gob width of 0.
void LaminationThicknessForm::open()
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i].text = FullText(values_.*kFieldValues[i]);
    // Needed besides the depth handler, which leaves the load share alone when the depth is 0 or
    // less.
    showSuggestedLoadShare();
    show(AbutmentField::SeamDepth, FullText(values_.seamDepth));
    show(AbutmentField::CalculatedYieldZone, FullText(values_.calculatedYieldZone));
}

// Takes the text, not values_, so a calculation uses what the field shows, whether typed or
// computed.
double LaminationThicknessForm::number(AbutmentField id) const { return LeadingReal(field(id).text); }

// The text must be in place before the handler runs, since handlers read it back through number.
void LaminationThicknessForm::show(AbutmentField id, const std::string& text)
{
    fields_[Index(id)].text = text;
    textChanged(id);
}

// Neither the enabled nor the read-only flag is checked here; typed and computed texts take the
// same path.
void LaminationThicknessForm::edit(AbutmentField id, const std::string& text) { show(id, text); }

// Handlers show further fields and so come back here. The chain ends at fields without a case,
// such as LoadShare, and a gob width reset to 1 passes the next check.
void LaminationThicknessForm::textChanged(AbutmentField id)
{
    switch (id) {
    case AbutmentField::SeamDepth: depthChanged(); break;
    case AbutmentField::GobWidth: gobWidthChanged(); break;
    // Typing an extent is where a zero gob width would first matter.
    case AbutmentField::LoadExtent: checkGobWidth(); break;
    case AbutmentField::SuggestedExtent: applySuggestedExtent(); break;
    case AbutmentField::SuggestedLoadShare: applySuggestedLoad(); break;
    case AbutmentField::CalculatedYieldZone:
        checkCalculatedYieldZone();
        applyCalculatedYieldZone();
        break;
    default: break;
    }
}

// Returns false when the entry was refused and replaced by 1, true when the field may be left.
bool LaminationThicknessForm::leave(AbutmentField id)
{
    switch (id) {
    case AbutmentField::SeamDepth:
        // A depth of 0 or less has no overburden, and its square root no
        // suggested extent.
        if (number(id) > 0)
            return true;
        prompt_.inform(kZeroDepthMessage);
        values_.seamDepth = 1;
        show(id, ResetText());
        // Set after show, because the depth handler can reach checkGobWidth, which asks for the
        // focus on the gob width; the depth has to win.
        focusRequest_ = id;
        return false;
    case AbutmentField::GobWidth: {
        // Tested before the check, which replaces a refused text by 1: an entry of 0 would
        // otherwise look accepted afterwards.
        const bool wasRefused = number(id) <= 0;
        checkGobWidth();
        return !wasRefused;
    }
    case AbutmentField::CalculatedYieldZone: checkCalculatedYieldZone(); return true;
    default: return true;
    }
}

// Each flag is stored before its apply method runs, as that method reads it to choose the value
// and the enabled state.
void LaminationThicknessForm::click(AbutmentCheck box, bool ticked)
{
    switch (box) {
    case AbutmentCheck::UseSuggestedExtent:
        values_.useSuggestedExtent = ticked;
        applySuggestedExtent();
        break;
    case AbutmentCheck::UseSuggestedLoad:
        values_.useSuggestedLoad = ticked;
        applySuggestedLoad();
        break;
    case AbutmentCheck::UseCalculatedYieldZone:
        values_.useCalculatedYieldZone = ticked;
        applyCalculatedYieldZone();
        break;
    }
}

void LaminationThicknessForm::depthChanged()
{
    values_.seamDepth = number(AbutmentField::SeamDepth);
    // Stored before it is shown, because applySuggestedExtent takes the extent from values_ and
    // not from the field.
    values_.suggestedExtent = SuggestedAbutmentExtent(values_.seamDepth, values_.unitSystem);
    show(AbutmentField::SuggestedExtent, FormatNumber("%.12lg", values_.suggestedExtent));
    if (values_.seamDepth > 0)
        showSuggestedLoadShare();
}

void LaminationThicknessForm::gobWidthChanged()
{
    values_.gobWidth = number(AbutmentField::GobWidth);
    if (values_.gobWidth > 0)
        showSuggestedLoadShare();
}

// Showing the replacement runs gobWidthChanged, so the suggested load share is recalculated for a
// width of 1.
void LaminationThicknessForm::checkGobWidth()
{
    if (number(AbutmentField::GobWidth) > 0)
        return;
    prompt_.inform(kZeroGobWidthMessage);
    values_.gobWidth = 1;
    show(AbutmentField::GobWidth, ResetText());
    focusRequest_ = AbutmentField::GobWidth;
}

// Only informs; the value stays. It tests values_, so a new width must be stored there before its
// field is shown.
void LaminationThicknessForm::checkCalculatedYieldZone()
{
    if (values_.calculatedYieldZone <= 0)
        prompt_.inform(kInvalidYieldZoneMessage);
}

// Depth and gob width come from the fields, while the abutment angle has no field and comes from
// values_.
void LaminationThicknessForm::showSuggestedLoadShare()
{
    const double share =
        SuggestedLoadShare(number(AbutmentField::SeamDepth), number(AbutmentField::GobWidth), values_.abutmentAngle);
    show(AbutmentField::SuggestedLoadShare, FullText(share));
}

// Ticking the box leaves values_.loadExtent alone, so unticking it brings that stored extent back.
void LaminationThicknessForm::applySuggestedExtent()
{
    const bool use = values_.useSuggestedExtent != 0;
    fields_[Index(AbutmentField::LoadExtent)].enabled = !use;
    show(AbutmentField::LoadExtent, FullText(use ? values_.suggestedExtent : values_.loadExtent));
}

void LaminationThicknessForm::applySuggestedLoad()
{
    // showSuggestedLoadShare puts the share only into the field, so it is read back from there
    // before use.
    values_.suggestedLoadShare = number(AbutmentField::SuggestedLoadShare);
    const bool use = values_.useSuggestedLoad != 0;
    fields_[Index(AbutmentField::LoadShare)].enabled = !use;
    show(AbutmentField::LoadShare, FullText(use ? values_.suggestedLoadShare : values_.loadShare));
}

void LaminationThicknessForm::applyCalculatedYieldZone()
{
    const bool use = values_.useCalculatedYieldZone != 0;
    fields_[Index(AbutmentField::YieldZoneWidth)].enabled = !use;
    show(AbutmentField::YieldZoneWidth, FullText(use ? values_.calculatedYieldZone : values_.yieldZoneWidth));
}

// Load share and trial thickness are read as they stand in the fields, so the result depends on
// the load box and on the last thickness calculated.
void LaminationThicknessForm::calculateYieldZone()
{
    YieldZoneInputs in;
    in.unitSystem = values_.unitSystem;
    in.rockModulus = number(AbutmentField::RockModulus);
    in.poissonsRatio = values_.poissonsRatio;
    in.seamModulus = number(AbutmentField::SeamModulus);
    in.seamThickness = number(AbutmentField::SeamThickness);
    in.seamDepth = number(AbutmentField::SeamDepth);
    in.gobWidth = number(AbutmentField::GobWidth);
    in.coalStrength = number(AbutmentField::CoalStrength);
    in.loadShare = number(AbutmentField::LoadShare);
    in.trialThickness = number(AbutmentField::TrialThickness);
    in.stressGradient = number(AbutmentField::StressGradient);
    values_.calculatedYieldZone = CalculatedYieldZone(in);
    show(AbutmentField::CalculatedYieldZone, FullText(values_.calculatedYieldZone));
}

// With the yield zone box ticked, the width field already holds the calculated width, so
// calculateYieldZone has to run first for a fresh one.
void LaminationThicknessForm::calculateThicknessOnce()
{
    AbutmentThicknessInputs in;
    in.unitSystem = values_.unitSystem;
    in.rockModulus = number(AbutmentField::RockModulus);
    in.poissonsRatio = number(AbutmentField::PoissonsRatio);
    in.seamModulus = number(AbutmentField::SeamModulus);
    in.seamThickness = number(AbutmentField::SeamThickness);
    in.abutmentExtent = number(AbutmentField::LoadExtent);
    in.yieldZoneWidth = number(AbutmentField::YieldZoneWidth);
    values_.laminationThickness = LaminationThicknessFromAbutment(in);
    const std::string text = FullText(values_.laminationThickness);
    show(AbutmentField::LaminationThickness, text);
    // The result is the trial thickness of the next yield zone calculation.
    show(AbutmentField::TrialThickness, text);
}

void LaminationThicknessForm::calculateThickness()
{
    thicknessPasses_ = 0;
    if (!values_.useCalculatedYieldZone) {
        calculateThicknessOnce();
        thicknessPasses_ = 1;
        return;
    }
    if (prompt_.ask(kAutomaticQuestion, kAutomaticCaption, PromptButtons::YesNo, PromptIcon::Question) !=
        PromptAnswer::Yes) {
        // Declining calculates nothing and leaves the pass count at 0. Unticking the box puts the
        // stored width back, and the next call makes a single pass.
        prompt_.inform(kAutomaticDisabledMessage);
        click(AbutmentCheck::UseCalculatedYieldZone, false);
        return;
    }
    runAutomaticPasses();
}

// The yield zone width depends on the thickness and the thickness on the
// width: alternate the two until the thickness settles. Each pass starts
// from the previous thickness (the trial field) and, through the ticked
// yield zone box, uses the width just calculated.
void LaminationThicknessForm::runAutomaticPasses()
{
    calculateYieldZone();
    calculateThicknessOnce();
    thicknessPasses_ = 1;
    // The first pass is already counted, so settling on the second turn of this loop gives a count
    // of 3. A difference that is not a number never compares as settled, and the loop then runs to
    // its limit.
    for (int pass = 0; pass < kFurtherThicknessPasses; ++pass) {
        const double previous = values_.laminationThickness;
        calculateYieldZone();
        calculateThicknessOnce();
        ++thicknessPasses_;
        if (std::fabs(values_.laminationThickness - previous) < kThicknessSettled)
            break;
    }
}

// All texts are parsed before any value is stored, so one bad entry leaves values_ as it was. The
// first bad field in order gets the message and the focus, which relies on AbutmentField values
// matching the positions in fields_.
bool LaminationThicknessForm::accept()
{
    std::array<double, kAbutmentFieldCount> numbers{};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::optional<double> value = StrictReal(fields_[i].text);
        if (!value) {
            prompt_.inform(kEnterNumberMessage);
            focusRequest_ = static_cast<AbutmentField>(i);
            return false;
        }
        numbers[i] = *value;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        values_.*kFieldValues[i] = numbers[i];
    return true;
}

std::optional<AbutmentField> LaminationThicknessForm::takeFocusRequest()
{
    std::optional<AbutmentField> request;
    // Swapping with an empty optional hands the request over and clears it, so a second call
    // returns nothing until a new request is made.
    request.swap(focusRequest_);
    return request;
}

}  // namespace quarvex
