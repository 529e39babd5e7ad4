// quarvex-cli calc coal-set: the materials of set 1 as either coal page of
// the material wizard writes them into an empty material table.

#include "cli/CalculatorFields.h"
#include "cli/JsonSupport.h"
#include "core/materials/ElasticPlasticSet.h"
#include "core/materials/StrainSofteningSet.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"

#include <ostream>

namespace quarvex::cli {
namespace {

// elasticPlastic tells which of plastic and softening was filled; the other holds its defaults and
// must not be used.
struct SetRequest {
    bool elasticPlastic = true;
    int unitSystem = 0;
    double elementWidth = 0;
    double poissonsRatio = 0;
    ElasticPlasticInputs plastic;
    StrainSofteningInputs softening;
};

// Reads the fields common to both kinds first, then those of the chosen kind. A field that belongs
// to the other kind is not looked at, so it may be left out.
std::optional<SetRequest> ReadRequest(CommandIo& io, const nlohmann::json& input)
{
    const nlohmann::json* kind = FindField(io, input, "kind");
    // kind is null when the field is missing, so it is tested before each comparison. A value that
    // is not a string equals neither name and is refused.
    const bool plastic = kind && *kind == "elastic-plastic";
    if (!plastic && (!kind || *kind != "strain-softening")) {
        io.err << "quarvex-cli: \"kind\" must be \"elastic-plastic\" or \"strain-softening\"\n";
        return std::nullopt;
    }
    SetRequest request;
    request.elasticPlastic = plastic;
    double thickness = 0, modulus = 0, strength = 0;
    const auto unitSystem = ChoiceField(io, input, "unitSystem", 0, 3);
    const auto zones = ChoiceField(io, input, "zones", 1, 12);
    // The two choices are read above and the number reader stands first in the condition, so a bad
    // zone count does not hide a missing number.
    if (!ReadNumberFields(io, input,
                          {{"elementWidth", &request.elementWidth},
                           {"thickness", &thickness},
                           {"coalModulus", &modulus},
                           {"coalStrength", &strength},
                           {"poissonsRatio", &request.poissonsRatio}}) ||
        !unitSystem || !zones)
        return std::nullopt;
    request.unitSystem = *unitSystem;

    if (plastic) {
        double plasticModulus = 0;
        if (!ReadNumberFields(io, input, {{"plasticModulus", &plasticModulus}}))
            return std::nullopt;
        // Filled by position: four doubles stand side by side, so a swapped pair would still
        // compile and give wrong materials.
        request.plastic = {1, thickness, modulus, plasticModulus, strength, 1, 1, *zones};
        return request;
    }
    StrainSofteningInputs& s = request.softening;
    if (!ReadNumberFields(
            io, input,
            {{"residualStrainFactor", &s.residualStrainFactor}, {"paramA", &s.paramA}, {"paramB", &s.paramB}}))
        return std::nullopt;
    s.thickness = thickness;
    s.coalModulus = modulus;
    s.coalStrength = strength;
    s.zones = *zones;
    return request;
}

// The page's own refusals, as the pages word them.
std::optional<std::string> Refusal(const SetRequest& r)
{
    ScriptedPrompt prompt;
    CoalPageField focus = CoalPageField::None;
    const double thickness = r.elasticPlastic ? r.plastic.thickness : r.softening.thickness;
    const double modulus = r.elasticPlastic ? r.plastic.coalModulus : r.softening.coalModulus;
    // A failed check has to leave its reason in prompt, as the first text there becomes the
    // refusal. focus is asked for by the call and not read afterwards.
    if (!CheckSetGeometry(prompt, thickness, r.elementWidth, modulus, focus))
        return prompt.texts().front();
    // Zero passes; only a value below zero is refused.
    if (r.elasticPlastic && r.plastic.plasticModulus < 0)
        return kNegativePlasticModulus;
    if (!r.elasticPlastic && r.softening.coalStrength < 0)
        return kNegativeCoalStrength;
    return std::nullopt;
}

nlohmann::json MaterialsJson(const MaterialTable& table, int count)
{
    nlohmann::json materials = nlohmann::json::array();
    for (int n = 1; n <= count; ++n) {
        // Material numbers start at 1 and table slots at 0: material 1 sits in slot 0, material 9
        // in slot 8.
        const auto index = static_cast<std::size_t>(n - 1);
        materials.push_back({{"code", std::string(1, MaterialCodeOf(n))},
                             {"type", table.materialType[index]},
                             {"k", table.materialParam[index]}});
    }
    return materials;
}

}  // namespace

int RunCalcCoalSet(CommandIo& io)
{
    const auto input = ReadJsonObject(io);
    if (!input)
        return 2;
    const auto request = ReadRequest(io, *input);
    if (!request)
        return 2;
    // Status 2 is for input that could not be read, 1 for complete input that the page would
    // refuse; the refusal is still printed as JSON.
    if (const auto refusal = Refusal(*request))
        return PrintJson(io, {{"error", *refusal}}, 1);

    const int zones = request->elasticPlastic ? request->plastic.zones : request->softening.zones;
    const SetMaterials materials =
        request->elasticPlastic
            ? ElasticPlasticMaterials(request->plastic, request->poissonsRatio)
            : StrainSofteningMaterials(request->softening, request->poissonsRatio, request->unitSystem);
    MaterialTable table;
    WriteSet(table, 0, zones, request->elementWidth, materials);
    // A set of Z zones has 2Z + 1 materials: 4 zones give 9, and the largest choice, 12, gives 25.
    return PrintJson(io, {{"materials", MaterialsJson(table, 2 * zones + 1)}});
}

}  // namespace quarvex::cli
