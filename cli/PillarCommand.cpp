// quarvex-cli calc pillar: the ring model of a pillar, its response and
// optionally both calibrations of the strain-softening coal page.

#include "cli/CalculatorFields.h"
#include "cli/JsonSupport.h"
#include "cli/SeriesOption.h"
#include "core/calc/PillarCurvePlot.h"
#include "core/materials/PillarCalibration.h"

namespace quarvex::cli {
namespace {

// Returns a model only when every field could be read; otherwise it is empty and the command ends
// with 2.
std::optional<PillarRingModel> ReadPillar(CommandIo& io, const nlohmann::json& input)
{
    // The four lengths are read into locals because they pass through TruncatedLength before the
    // model gets them; the other numbers go into the model directly.
    double width = 0, length = 0, height = 0, elementSize = 0;
    PillarRingModel model;
    const bool numbersRead = ReadNumberFields(io, input,
                                              {{"width", &width},
                                               {"length", &length},
                                               {"height", &height},
                                               {"elementSize", &elementSize},
                                               {"modulus", &model.modulus},
                                               {"strength", &model.strength},
                                               {"residualStrainFactor", &model.residualStrainFactor},
                                               {"paramA", &model.paramA},
                                               {"paramB", &model.paramB},
                                               {"targetDrop", &model.targetDrop}});
    const auto zones = ChoiceField(io, input, "zones", 1, 12);
    // The unit system only sets the stress unit of the Mark-Bieniawski
    // strength; psi when it is not given.
    const auto unitSystem = FindField(io, input, "unitSystem") ? ChoiceField(io, input, "unitSystem", 0, 3) : 0;
    // A missing "unitSystem" holds 0 here and passes, while one that was given but refused is
    // empty and fails the test.
    if (!numbersRead || !zones || !unitSystem)
        return std::nullopt;
    model.width = TruncatedLength(width);
    model.length = TruncatedLength(length);
    model.height = TruncatedLength(height);
    model.elementSize = TruncatedLength(elementSize);
    model.zones = *zones;
    model.unitSystem = *unitSystem;
    return model;
}

nlohmann::json Describe(const PillarRingModel& model)
{
    nlohmann::json elements = nlohmann::json::array();
    nlohmann::json distances = nlohmann::json::array();
    // Rings are numbered from 1, so entry 0 of both lists belongs to ring 1.
    for (int ring = 1; ring <= model.ringCount(); ++ring) {
        elements.push_back(model.ringElements(ring));
        distances.push_back(model.ringDistance(ring));
    }
    const PillarResponse response = model.response();
    return {{"rings", model.ringCount()},
            {"ringElements", elements},
            {"ringDistances", distances},
            {"peak", response.peak},
            {"residual", response.residual},
            {"drop", response.drop},
            {"sigmaMB", model.markBieniawskiStrength()}};
}

}  // namespace

// Describes the pillar as it was given, then calibrates it if asked, then adds the curve. The
// order decides which state of the model each part of the output shows.
int RunCalcPillar(CommandIo& io)
{
    const auto input = ReadJsonObject(io);
    if (!input)
        return 2;
    auto model = ReadPillar(io, *input);
    // Leaving "calibrate" out means false; an empty value is left only by a field that is present
    // but unusable.
    const auto calibrate = FindField(io, *input, "calibrate") ? FlagField(io, *input, "calibrate") : false;
    const std::optional<bool> series = SeriesOption(io);
    if (!model || !calibrate || !series)
        return 2;

    // Taken before the calibration, so the rings, peak, residual and drop are those of the input
    // even when calibrated parameters are added below.
    nlohmann::json output = Describe(*model);
    int code = 0;
    if (*calibrate) {
        const CalibrationOutcome outcome = CalibratePillar(*model);
        // CalibratePillar works on the model itself, so the results are read back from it. Without
        // convergence the description is still printed, with "error" added and exit code 1.
        if (outcome.converged) {
            output["paramA"] = model->paramA;
            output["paramB"] = model->paramB;
            output["strength"] = model->strength;
        } else {
            output["error"] = outcome.message;
            code = 1;
        }
    }
    // The curve of the pillar as calibrated, as the coal page shows it
    // after a calibration.
    if (*series)
        output["series"] = PlotJson(PillarCurvePlot(*model));
    return PrintJson(io, output, code);
}

}  // namespace quarvex::cli
