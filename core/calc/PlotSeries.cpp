/*
 * Writes plot data as text: a CSV table of curves and markers, and short labels for the markers.
 * Number does the formatting for both, with 17 significant digits in the table, enough for a
 * double to read back unchanged, and six in labels.
 */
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
        // A quote inside a quoted cell is doubled, so a"b is written as "a""b".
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
    // The kind goes in unquoted because its fixed texts hold no comma or quote.
    const auto row = [](const std::string& name, const char* kind, double x, double y) {
        return CsvText(name) + "," + kind + "," + Number(x, "%.17g") + "," + Number(y, "%.17g") + "\n";
    };
    std::string csv = "Series,Kind," + CsvText(plot.xAxis) + "," + CsvText(plot.yAxis) + "\n";
    for (const PlotSeries& series : plot.series)
        for (const PlotPoint& p : series.points)
            csv += row(series.name, "curve", p.x, p.y);
    for (const PlotMarker& m : plot.markers)
        csv += row(m.name, KindText(m.kind), m.x, m.y);
    return csv;
}

// Six significant digits: 1234567 becomes 1.23457e+06, while 0.5 stays 0.5.
std::string PlotNumber(double value) { return Number(value, "%.6g"); }

std::string MarkerLabel(const std::string& name, double value, const std::string& unit)
{
    return name + " = " + PlotNumber(value) + (unit.empty() ? "" : " " + unit);
}

}  // namespace quarvex
