/*
 * Runs the calibration wizard's fields: an edit sets a field's text and recomputes the subsidence
 * factor where it depends on that field, leaving a field checks it, and choosing a method resets
 * the offsets and results that go with it. Lamination thickness and final gob modulus are computed
 * only by their own calculate calls. Results go both into values_, at full precision, and into the
 * field text, mostly rounded. Call open() first, since it fills the fields the later calculations
 * read.
 */
#include "core/calc/CalibrationForm.h"

#include "core/calc/CalibrationFormulas.h"
#include "core/calc/FinalGobModulus.h"
#include "core/model/NumberText.h"

namespace quarvex {
namespace {

// The value behind each field, in the order of CalibrationField.
constexpr CalibrationForm::FieldValues kCalibrationFieldValues = {
    &CalibrationValues::depth,
    &CalibrationValues::stressGradient,
    &CalibrationValues::poissonsRatio,
    &CalibrationValues::overburdenStress,
    &CalibrationValues::panelWidth,
    &CalibrationValues::panelLength,
    &CalibrationValues::hardRockPercent,
    &CalibrationValues::subsidenceFactor,
    &CalibrationValues::laminationThickness,
    &CalibrationValues::initialGobModulus,
    &CalibrationValues::gobStressLimit,
    &CalibrationValues::gobHeightFactor,
    &CalibrationValues::finalGobModulus,
    &CalibrationValues::subsidexOffset,
    &CalibrationValues::offsetPercent,
    &CalibrationValues::velnarOffset,
    &CalibrationValues::measuredSubsidenceFactor,
    &CalibrationValues::measuredDrawAngle,
};

// Inputs taken from the rock mass and seam, and every computed output.
constexpr CalibrationField kOutputFields[] = {
    CalibrationField::Depth,
    CalibrationField::StressGradient,
    CalibrationField::PoissonsRatio,
    CalibrationField::OverburdenStress,
    CalibrationField::SubsidenceFactor,
    CalibrationField::LaminationThickness,
    CalibrationField::FinalGobModulus,
    CalibrationField::SubsidexOffset,
    CalibrationField::OffsetPercent,
    CalibrationField::VelnarOffset,
};

}  // namespace

// The base class gets the table that ties each field to its member in CalibrationValues, so a new
// enum entry needs its pointer at the same position. Output fields are disabled once here and no
// method enables them again.
CalibrationForm::CalibrationForm(const CalibrationValues& values, Prompt& prompt)
    : WizardForm(values, prompt, kCalibrationFieldValues)
{
    for (CalibrationField id : kOutputFields)
        state(id).enabled = false;
}

// The loaded values go in first because the three calculations after them read depth and stress
// gradient from the fields. Those calculations then replace the loaded offsets, overburden stress
// and subsidence factor, so an opened wizard follows the current depth.
void CalibrationForm::open()
{
    showAllValues();
    showOffsets();
    showOverburdenStress();
    showSubsidenceFactorFromDepth();
    // Whatever the stored method, measured data stays off until the user
    // chooses it.
    setMeasuredDataEnabled(false);
}

// Use this for input that others depend on; setText alone changes the text without recomputing
// anything. The calculations write their results with setText, so a result never starts another
// round.
void CalibrationForm::show(CalibrationField id, std::string text)
{
    setText(id, std::move(text));
    textChanged(id);
}

void CalibrationForm::edit(CalibrationField id, const std::string& text) { show(id, text); }

// The input changed last decides which formula fills the subsidence factor: panel size or hard
// rock percent use the geometry, the measured factor uses the scaling. The draw angle has no case
// because it enters only calculateThickness().
void CalibrationForm::textChanged(CalibrationField id)
{
    switch (id) {
    case CalibrationField::PanelWidth:
    case CalibrationField::PanelLength:
    case CalibrationField::HardRockPercent: showSubsidenceFactorFromGeometry(); break;
    case CalibrationField::MeasuredSubsidenceFactor: showSubsidenceFactorFromMeasured(); break;
    default: break;
    }
}

// A refused value is reported first, then replaced, and the focus is asked back. For example,
// leaving a panel width of 0 shows the message, puts 1 in the field and returns false.
bool CalibrationForm::leave(CalibrationField id)
{
    const FieldCheck<CalibrationField> refusal = CheckCalibrationField(id, number(id));
    if (!refusal)
        return true;
    prompt_.inform(refusal->message, refusal->caption, refusal->icon);
    // The value behind the field is set from the same reset text, so that number and text agree
    // before the handler runs.
    valueOf(id) = LeadingReal(refusal->resetText);
    // Goes through show() so that the subsidence factor is recomputed from the reset value instead
    // of staying at the one made from the refused input.
    show(id, refusal->resetText);
    requestFocus(id);
    return false;
}

// The group flag and the two field states change together, as the dialog mirrors both.
void CalibrationForm::setMeasuredDataEnabled(bool enabled)
{
    measuredDataEnabled_ = enabled;
    state(CalibrationField::MeasuredSubsidenceFactor).enabled = enabled;
    state(CalibrationField::MeasuredDrawAngle).enabled = enabled;
}

// The method is stored before the switch, and calculateThickness() passes it on to pick the
// formula. An unknown number changes no field, and the thickness then comes out as 0.
void CalibrationForm::chooseMethod(int method)
{
    values_.method = method;
    switch (static_cast<CalibrationMethod>(method)) {
    case CalibrationMethod::PanelWithOffset:
        // Recomputed because the method without offset may have set the offsets to 0.
        showOffsets();
        showSubsidenceFactorFromDepth();
        offsetGroupEnabled_ = true;
        setMeasuredDataEnabled(false);
        break;
    case CalibrationMethod::PanelWithoutOffset:
        // Without an offset the regression stands alone: clear what belonged
        // to the other methods at once.
        values_.subsidexOffset = values_.offsetPercent = values_.velnarOffset = 0;
        values_.laminationThickness = 0;
        for (CalibrationField id : {CalibrationField::SubsidexOffset, CalibrationField::OffsetPercent,
                                    CalibrationField::VelnarOffset, CalibrationField::LaminationThickness})
            setText(id, FullText(0));
        offsetGroupEnabled_ = false;
        setMeasuredDataEnabled(false);
        break;
    case CalibrationMethod::MeasuredData:
        showOffsets();
        // Both results belong to the method used before, so they are cleared until the user
        // calculates again.
        values_.laminationThickness = values_.finalGobModulus = 0;
        setText(CalibrationField::LaminationThickness, FullText(0));
        setText(CalibrationField::FinalGobModulus, FullText(0));
        offsetGroupEnabled_ = true;
        setMeasuredDataEnabled(true);
        break;
    }
}

// At a depth of 1000 ft the offset is about 180.97 ft and the fraction about 0.656, which gives a
// Velnar offset of about 118.7 ft. The texts are rounded to 4, 2 and 3 significant digits, while
// values_ keeps the full numbers.
void CalibrationForm::showOffsets()
{
    const PanelOffsets offsets = PanelOffsetsFromDepth(number(CalibrationField::Depth), values_.unitSystem);
    values_.subsidexOffset = offsets.subsidexOffset;
    values_.offsetPercent = offsets.offsetFraction;
    values_.velnarOffset = offsets.velnarOffset;
    setText(CalibrationField::SubsidexOffset, FormatNumber("%.4lg", offsets.subsidexOffset));
    setText(CalibrationField::OffsetPercent, FormatNumber("%.2lg", offsets.offsetFraction));
    setText(CalibrationField::VelnarOffset, FormatNumber("%.3lg", offsets.velnarOffset));
}

void CalibrationForm::showOverburdenStress()
{
    values_.overburdenStress =
        OverburdenStress(number(CalibrationField::Depth), number(CalibrationField::StressGradient));
    setText(CalibrationField::OverburdenStress, FullText(values_.overburdenStress));
}

void CalibrationForm::showSubsidenceFactorFromDepth()
{
    values_.subsidenceFactor = SubsidenceFactorFromDepth(number(CalibrationField::Depth), values_.unitSystem);
    setText(CalibrationField::SubsidenceFactor, FormatNumber("%.2lg", values_.subsidenceFactor));
}

void CalibrationForm::showSubsidenceFactorFromGeometry()
{
    values_.subsidenceFactor = SubsidenceFactorFromGeometry(
        number(CalibrationField::Depth), number(CalibrationField::PanelWidth), number(CalibrationField::PanelLength),
        number(CalibrationField::HardRockPercent), values_.unitSystem);
    setText(CalibrationField::SubsidenceFactor, FormatNumber("%.2lg", values_.subsidenceFactor));
}

// Shown with three digits where the other two sources of this factor show two, so
// calculateFinalModulus() reads a measured factor with one digit more.
void CalibrationForm::showSubsidenceFactorFromMeasured()
{
    values_.subsidenceFactor = SubsidenceFactorFromMeasured(
        number(CalibrationField::MeasuredSubsidenceFactor), number(CalibrationField::Depth),
        number(CalibrationField::PanelWidth), number(CalibrationField::PanelLength), values_.unitSystem);
    setText(CalibrationField::SubsidenceFactor, FormatNumber("%.3lg", values_.subsidenceFactor));
}

// All inputs are passed whatever the method; Poisson's ratio and draw angle count only for
// measured data, the panel width only for the method without offset.
void CalibrationForm::calculateThickness()
{
    CalibrationThicknessInputs in;
    in.unitSystem = values_.unitSystem;
    in.method = values_.method;
    in.depth = number(CalibrationField::Depth);
    in.panelWidth = number(CalibrationField::PanelWidth);
    in.poissonsRatio = number(CalibrationField::PoissonsRatio);
    in.drawAngle = number(CalibrationField::MeasuredDrawAngle);
    values_.laminationThickness = CalibratedLaminationThickness(in);
    setText(CalibrationField::LaminationThickness, FormatNumber("%.4lg", values_.laminationThickness));
}

// A depth of 1000 ft gives a factor of about 0.525, which is shown with two digits, so the
// calculation works with that rounded number and not with the one in values_.
void CalibrationForm::calculateFinalModulus()
{
    // The subsidence factor is taken as shown, rounded to its display digits.
    GobCalibrationInputs in;
    in.unitSystem = values_.unitSystem;
    in.subsidenceFactor = number(CalibrationField::SubsidenceFactor);
    in.initialModulus = number(CalibrationField::InitialGobModulus);
    in.overburdenStress = number(CalibrationField::OverburdenStress);
    in.stressLimit = number(CalibrationField::GobStressLimit);
    in.heightFactor = number(CalibrationField::GobHeightFactor);
    const std::optional<double> modulus = CalibratedFinalGobModulus(in);
    // Without a solution the earlier modulus must not stay behind, so value and text both go to 0
    // after the message.
    if (!modulus) {
        prompt_.inform(kNoFinalGobModulusMessage);
        values_.finalGobModulus = 0;
        setText(CalibrationField::FinalGobModulus, FullText(0));
        return;
    }
    values_.finalGobModulus = *modulus;
    setText(CalibrationField::FinalGobModulus, FormatNumber("%.7lg", *modulus));
}

}  // namespace quarvex
