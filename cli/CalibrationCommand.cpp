// quarvex-cli calc calibration: everything the calibration wizard computes
// for one panel: overburden stress, the three subsidence factors, the offsets
// (0 for "Panel Without Offset", as the wizard clears them), the lamination
// thickness of the chosen method and the final gob modulus from the given
// subsidence factor (null, with a message, when no modulus fits).

#include "cli/CalculatorFields.h"
#include "cli/JsonSupport.h"
#include "cli/SeriesOption.h"
#include "core/calc/CalibrationChecks.h"
#include "core/calc/CalibrationFormulas.h"
#include "core/calc/FinalGobModulus.h"
#include "core/calc/SubsidencePlot.h"
#include "core/model/NumberText.h"
#include "core/prompt/ScriptedPrompt.h"

namespace quarvex::cli {
namespace {

// The names match the JSON fields one for one. These zeros do not reach a formula, because
// RunCalibration stops when a field is missing.
struct CalibrationInput {
    double depth = 0;
    double stressGradient = 0;
    double poissonsRatio = 0;
    double panelWidth = 0;
    double panelLength = 0;
    double hardRockPercent = 0;
    double measuredSubsidenceFactor = 0;
    double drawAngle = 0;
    double subsidenceFactor = 0;
    double initialGobModulus = 0;
    double gobStressLimit = 0;
    double gobHeightFactor = 0;
};

// The typed inputs are checked as when the user leaves their fields: a
// refused value is reported and replaced.
void CheckTypedFields(CalibrationInput& in, Prompt& prompt)
{
    // The pointers lead into in, so a replacement lands in the input itself. Five of the twelve
    // numbers are checked here; the other seven go to the formulas as read.
    const std::pair<CalibrationField, double*> typed[] = {
        {CalibrationField::PanelWidth, &in.panelWidth},
        {CalibrationField::PanelLength, &in.panelLength},
        {CalibrationField::HardRockPercent, &in.hardRockPercent},
        {CalibrationField::MeasuredSubsidenceFactor, &in.measuredSubsidenceFactor},
        {CalibrationField::MeasuredDrawAngle, &in.drawAngle},
    };
    for (const auto& [field, value] : typed) {
        // An empty result means the value is accepted. A refusal does not end the run: its message
        // is kept for the output, and the number read from resetText takes the value's place.
        if (const FieldCheck<CalibrationField> refusal = CheckCalibrationField(field, *value)) {
            prompt.inform(refusal->message, refusal->caption, refusal->icon);
            *value = LeadingReal(refusal->resetText);
        }
    }
}

}  // namespace

int RunCalibration(CommandIo& io)
{
    const std::optional<nlohmann::json> input = ReadJsonObject(io);
    if (!input)
        return 2;
    CalibrationInput in;
    // The fields and the series option are all read before the test that returns 2, so one run can
    // report problems in several of them.
    const std::optional<int> unitSystem = ChoiceField(io, *input, "unitSystem", 0, 3);
    const std::optional<int> method = ChoiceField(io, *input, "method", 0, 2);
    const bool numbersRead = ReadNumberFields(io, *input,
                                              {{"depth", &in.depth},
                                               {"stressGradient", &in.stressGradient},
                                               {"poissonsRatio", &in.poissonsRatio},
                                               {"panelWidth", &in.panelWidth},
                                               {"panelLength", &in.panelLength},
                                               {"hardRockPercent", &in.hardRockPercent},
                                               {"measuredSubsidenceFactor", &in.measuredSubsidenceFactor},
                                               {"drawAngle", &in.drawAngle},
                                               {"subsidenceFactor", &in.subsidenceFactor},
                                               {"initialGobModulus", &in.initialGobModulus},
                                               {"gobStressLimit", &in.gobStressLimit},
                                               {"gobHeightFactor", &in.gobHeightFactor}});
    const std::optional<bool> series = SeriesOption(io);
    if (!unitSystem || !method || !numbersRead || !series)
        return 2;
    const int units = *unitSystem;

    ScriptedPrompt prompt;
    // inform is called through the Prompt interface, while MessagesJson later reads the collected
    // messages from the ScriptedPrompt itself.
    Prompt& user = prompt;
    // Has to run before the first formula: the panel size, hard rock percentage, measured factor
    // and draw angle may be replaced here, and the results and the series must rest on the same
    // values.
    CheckTypedFields(in, user);
    const double overburdenStress = OverburdenStress(in.depth, in.stressGradient);
    PanelOffsets offsets;
    // Measured data takes its offsets from the depth too; only the method without offset keeps the
    // initial ones.
    if (*method != static_cast<int>(CalibrationMethod::PanelWithoutOffset))
        offsets = PanelOffsetsFromDepth(in.depth, units);
    const double thickness =
        CalibratedLaminationThickness({units, *method, in.depth, in.panelWidth, in.poissonsRatio, in.drawAngle});
    // Works from the subsidence factor given in the input, not from one of the three factors
    // computed for the output below.
    const std::optional<double> finalModulus = CalibratedFinalGobModulus(
        {units, in.subsidenceFactor, in.initialGobModulus, overburdenStress, in.gobStressLimit, in.gobHeightFactor});
    // Must be sent before the output is built, because MessagesJson gathers the messages there.
    if (!finalModulus)
        user.inform(kNoFinalGobModulusMessage);

    // finalGobModulus is present in every output, as null when there is no modulus, so a caller
    // can rely on the key.
    nlohmann::json output = {
        {"overburdenStress", overburdenStress},
        {"subsidenceFactorFromDepth", SubsidenceFactorFromDepth(in.depth, units)},
        {"subsidenceFactorFromGeometry",
         SubsidenceFactorFromGeometry(in.depth, in.panelWidth, in.panelLength, in.hardRockPercent, units)},
        {"subsidenceFactorFromMeasured",
         SubsidenceFactorFromMeasured(in.measuredSubsidenceFactor, in.depth, in.panelWidth, in.panelLength, units)},
        {"subsidexOffset", offsets.subsidexOffset},
        {"offsetPercent", offsets.offsetFraction},
        {"velnarOffset", offsets.velnarOffset},
        {"laminationThickness", thickness},
        {"finalGobModulus", finalModulus ? nlohmann::json(*finalModulus) : nlohmann::json(nullptr)},
        {"messages", MessagesJson(prompt)}};
    if (*series) {
        // Filled from the inputs after their check, so the curves and the printed factors share
        // one set of numbers.
        CalibrationValues plotted;
        plotted.unitSystem = units;
        plotted.method = *method;
        plotted.depth = in.depth;
        plotted.poissonsRatio = in.poissonsRatio;
        plotted.panelWidth = in.panelWidth;
        plotted.panelLength = in.panelLength;
        plotted.hardRockPercent = in.hardRockPercent;
        plotted.measuredSubsidenceFactor = in.measuredSubsidenceFactor;
        plotted.measuredDrawAngle = in.drawAngle;
        output["series"] = PlotJson(SubsidencePlot(plotted));
    }
    // A null modulus shows only in the output: no failure status is passed here, unlike for a
    // refusal in calc coal-set.
    return PrintJson(io, output);
}

}  // namespace quarvex::cli
