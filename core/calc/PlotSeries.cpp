#include "core/calc/PlotSeries.h"

#include <cstdio>

namespace quarvex {
namespace {

std::string Number(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A name may hold a comma or a quote ("Ring 1, x = 2 ft"); it is quoted so
// that a spreadsheet keeps it in one cell.
std::string CsvText(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

const char* KindText(PlotMarkerKind kind)
{
    switch (kind) {
    case PlotMarkerKind::VerticalLine: return "vertical line";
    case PlotMarkerKind::HorizontalLine: return "horizontal line";
    default: return "point";
    }
}

}  // namespace

std::string PlotCsv(const Plot& plot)
{
    std::string csv = "Series," + CsvText(plot.xAxis) + "," + CsvText(plot.yAxis) + "\n";
    for (const PlotSeries& series : plot.series)
        for (const PlotPoint& p : series.points)
            csv += CsvText(series.name) + "," + Number(p.x, "%.17g") + "," + Number(p.y, "%.17g") + "\n";
    if (!plot.markers.empty()) {
        csv += "Marker,Kind," + CsvText(plot.xAxis) + "," + CsvText(plot.yAxis) + "\n";
        for (const PlotMarker& m : plot.markers)
            csv += CsvText(m.name) + "," + KindText(m.kind) + "," + Number(m.x, "%.17g") + "," + Number(m.y, "%.17g") +
                   "\n";
    }
    return csv;
}

std::string MarkerLabel(const std::string& name, double value) { return name + " = " + Number(value, "%.6g"); }

}  // namespace quarvex
