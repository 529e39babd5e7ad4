// quarvex-cli calc yield-zones: applies the yield zones of one material set
// to a grid given as rows of codes (top row first), answering the question
// with Yes, and prints the grid and every message.
#include "cli/JsonSupport.h"
#include "core/grid/GridCoordinates.h"
#include "core/grid/YieldZones.h"
#include "core/model/OneBased.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace quarvex::cli {

namespace {

std::optional<CharMatrix> GridOf(CommandIo& io, const nlohmann::json& input)
{
    const nlohmann::json* it = FindField(io, input, "grid");
    const bool isList = it && it->is_array() && !it->empty() && it->size() <= kMaxGridSize;
    std::size_t width = 0;
    if (isList && it->front().is_string())
        width = it->front().get_ref<const std::string&>().size();
    bool fits = isList && width >= 1 && width <= static_cast<std::size_t>(kMaxGridSize);
    for (std::size_t r = 0; fits && r < it->size(); ++r)
        fits = (*it)[r].is_string() && (*it)[r].get_ref<const std::string&>().size() == width;
    if (!fits) {
        io.err << "quarvex-cli: \"grid\" must be 1 to " << kMaxGridSize << " rows of codes, all of the same "
               << "length (1 to " << kMaxGridSize << ")\n";
        return std::nullopt;
    }
    const int rows = static_cast<int>(it->size());
    CharMatrix plane = MakeCharMatrix(1, static_cast<int>(width), 1, rows);
    for (int r = 1; r <= rows; ++r)
        OneBased(*it, r).get_ref<const std::string&>().copy(GridRowCodes(plane, r), width);
    return plane;
}

// Fills one per-material list of the model from an optional array of
// numbers of at most 52 entries.
template <class Store>
bool ReadMaterialList(CommandIo& io, const nlohmann::json& input, const char* name, Store store)
{
    const nlohmann::json* it = FindField(io, input, name);
    if (!it)
        return true;
    bool valid = it->is_array() && it->size() <= static_cast<std::size_t>(kMaxMaterials);
    for (std::size_t i = 0; valid && i < it->size(); ++i)
        valid = (*it)[i].is_number();
    if (!valid) {
        io.err << "quarvex-cli: \"" << name << "\" must be a list of at most " << kMaxMaterials << " numbers\n";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i)
        store(i, (*it)[i].get<double>());
    return true;
}

nlohmann::json RowsJson(const CharMatrix& plane)
{
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 1; r <= PlaneRows(plane); ++r)
        rows.push_back(std::string(GridRowCodes(plane, r), static_cast<std::size_t>(PlaneColumns(plane))));
    return rows;
}

// A material type or count given as a number of any size: kept in int
// range so that no conversion overflows.
int32_t WholeNumber(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<int32_t>(std::clamp(value, -1e9, 1e9));
}

}  // namespace

int RunYieldZones(CommandIo& io)
{
    const auto input = ReadJsonObject(io);
    if (!input)
        return 2;
    auto plane = GridOf(io, *input);
    const auto materialCount = NumberField(io, *input, "materialCount");
    const auto first = NumberField(io, *input, "first");
    const auto last = NumberField(io, *input, "last");
    if (!plane || !materialCount || !first || !last)
        return 2;
    // A set ends at or after its core material: the other way round it has
    // no zones to ask about.
    if (std::trunc(*first) > std::trunc(*last)) {
        io.err << "quarvex-cli: \"first\" must not be above \"last\"\n";
        return 2;
    }
    ModelRecord model;
    model.materialCount = WholeNumber(*materialCount);
    model.materialSetFirst[0] = *first;
    model.materialSetLast[0] = *last;
    const bool listsValid =
        ReadMaterialList(io, *input, "materialType",
                         [&](std::size_t i, double v) { model.materialType[i] = WholeNumber(v); }) &&
        ReadMaterialList(io, *input, "materialK0", [&](std::size_t i, double v) { model.materialParam[i][0] = v; });
    if (!listsValid)
        return 2;

    ScriptedPrompt prompt(PromptAnswer::Yes);
    ApplyYieldZone(*plane, model, 1, prompt);
    return PrintJson(io, {{"grid", RowsJson(*plane)}, {"messages", MessagesJson(prompt)}});
}

}  // namespace quarvex::cli
