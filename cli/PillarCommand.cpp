// quarvex-cli calc pillar: the ring model of a pillar, its response and
// optionally both calibrations of the strain-softening coal page.

#include "cli/InputFields.h"
#include "cli/JsonSupport.h"
#include "core/materials/PillarCalibration.h"

namespace quarvex::cli {
namespace {

std::optional<CPillarModel> ReadPillar(CommandIo& io, const nlohmann::json& input)
{
    const char* const names[] = {"width", "length", "height", "elementSize", "modulus", "strength",
                                 "residualStrainFactor", "paramA", "paramB", "targetDrop"};
    double values[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto value = FiniteField(io, input, names[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    const auto zones = IntegerField(io, input, "zones", 1, 12);
    const auto unitSystem = IntegerField(io, input, "unitSystem", 0, 3, 0);
    if (!zones || !unitSystem)
        return std::nullopt;

    CPillarModel model;
    model.width = TruncatedLength(values[0]);
    model.length = TruncatedLength(values[1]);
    model.height = TruncatedLength(values[2]);
    model.elementSize = TruncatedLength(values[3]);
    model.zones = *zones;
    model.modulus = values[4];
    model.strength = values[5];
    model.residualStrainFactor = values[6];
    model.paramA = values[7];
    model.paramB = values[8];
    model.targetDrop = values[9];
    model.unitSystem = *unitSystem;
    return model;
}

nlohmann::json Describe(const CPillarModel& model)
{
    nlohmann::json elements = nlohmann::json::array();
    nlohmann::json distances = nlohmann::json::array();
    for (int ring = 1; ring <= model.RingCount(); ++ring) {
        elements.push_back(model.RingElements(ring));
        distances.push_back(model.RingDistance(ring));
    }
    const PillarResponse response = model.Response();
    return {{"rings", model.RingCount()},
            {"ringElements", elements},
            {"ringDistances", distances},
            {"peak", response.peak},
            {"residual", response.residual},
            {"drop", response.drop},
            {"sigmaMB", model.MarkBieniawskiStrength()}};
}

}  // namespace

int RunCalcPillar(CommandIo& io)
{
    const auto input = ReadJsonObject(io);
    if (!input)
        return 2;
    auto model = ReadPillar(io, *input);
    const auto calibrate = FlagField(io, *input, "calibrate");
    if (!model || !calibrate)
        return 2;

    nlohmann::json output = Describe(*model);
    if (!*calibrate)
        return PrintJson(io, output);
    const CalibrationOutcome outcome = CalibratePillar(*model);
    if (!outcome.converged) {
        output["error"] = outcome.message;
        return PrintJson(io, output, 1);
    }
    output["paramA"] = model->paramA;
    output["paramB"] = model->paramB;
    output["strength"] = model->strength;
    return PrintJson(io, output);
}

}  // namespace quarvex::cli
