/*
 * Reads the calculators' one option and turns a plot into the JSON printed for it. A command calls
 * SeriesOption while checking its input and PlotJson only if the answer was true. PlotJson copies
 * the plot's values as they are and computes nothing.
 */
#include "cli/SeriesOption.h"

#include <ostream>

namespace quarvex::cli {
namespace {

const char* KindName(PlotMarkerKind kind)
{
    switch (kind) {
    case PlotMarkerKind::VerticalLine: return "vertical";
    case PlotMarkerKind::HorizontalLine: return "horizontal";
    default: return "point";
    }
}

}  // namespace

std::optional<bool> SeriesOption(CommandIo& io)
{
    bool series = false;
    // Repeating --series changes nothing, but one unknown argument refuses the whole list.
    for (const std::string& argument : io.args) {
        if (argument != "--series") {
            io.err << "quarvex-cli: unknown option '" << argument << "' (the calculators take only --series)\n";
            return std::nullopt;
        }
        series = true;
    }
    return series;
}

nlohmann::json PlotJson(const Plot& plot)
{
    nlohmann::json series = nlohmann::json::array();
    for (const PlotSeries& s : plot.series) {
        nlohmann::json points = nlohmann::json::array();
        // Two numbers in braces become the list [x, y].
        for (const PlotPoint& p : s.points)
            points.push_back({p.x, p.y});
        series.push_back({{"name", s.name}, {"points", std::move(points)}});
    }
    nlohmann::json markers = nlohmann::json::array();
    for (const PlotMarker& m : plot.markers)
        markers.push_back({{"kind", KindName(m.kind)}, {"name", m.name}, {"x", m.x}, {"y", m.y}});
    nlohmann::json json = {{"title", plot.title},
                           {"xAxis", plot.xAxis},
                           {"yAxis", plot.yAxis},
                           {"series", std::move(series)},
                           {"markers", std::move(markers)}};
    // The key is left out, not printed empty, when the plot has no note.
    if (!plot.note.empty())
        json["note"] = plot.note;
    return json;
}

}  // namespace quarvex::cli
