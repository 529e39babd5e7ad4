#pragma once
// The calculators' --series option: the curve of the wizard's plot added to
// the printed JSON, so that a script can draw or check what the GUI shows.

#include "cli/Commands.h"
#include "core/calc/PlotSeries.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace quarvex::cli {

inline constexpr const char* kSeriesUsage = "< input.json [--series]";
inline constexpr const char* kSeriesHelp =
    "; with --series also \"series\": {\"title\", \"xAxis\", \"yAxis\" (quantity and unit), "
    "\"series\": [{\"name\", \"points\": [[x, y], ...]}], \"markers\": [{\"kind\", \"name\", \"x\", \"y\"}], \"note\" "
    "(what the curves are drawn from, "
    "when the title leaves it open)}";

// True with --series, false without arguments; prints an error and returns
// empty for any other argument.
std::optional<bool> SeriesOption(CommandIo& io);

nlohmann::json PlotJson(const Plot& plot);

}  // namespace quarvex::cli
