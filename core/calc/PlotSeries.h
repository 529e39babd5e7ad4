#pragma once
// What a calculator's plot shows, free of any drawing toolkit: curves as
// lists of points, lines and points that mark the engineering results on
// them, and axis titles that carry the model's units as the forms label
// them. The GUI draws it, the batch tool prints it, and both save it as CSV.

#include "core/model/MaterialPalette.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarvex {

// Points along a calculated curve: smooth at any size the plot is drawn.
inline constexpr int kCurvePoints = 201;

struct PlotPoint {
    double x = 0;
    double y = 0;
};

struct PlotSeries {
    PlotSeries() = default;
    PlotSeries(std::string name, std::vector<PlotPoint> points, std::optional<Rgb> colour = {})
        : name(std::move(name)), points(std::move(points)), colour(colour)
    {
    }

    std::string name;
    std::vector<PlotPoint> points;
    // A curve of a material is drawn in the material's colour, as the grid
    // shows its cells; a curve without a colour takes one of the chart's.
    std::optional<Rgb> colour;
};

enum class PlotMarkerKind {
    Point,           // a result at (x, y)
    VerticalLine,    // a distance or thickness at x
    HorizontalLine,  // a stress at y
};

struct PlotMarker {
    PlotMarkerKind kind = PlotMarkerKind::Point;
    std::string name;  // names the result and shows its value
    double x = 0;
    double y = 0;
};

struct Plot {
    std::string title;
    // What the curves are drawn from, where the title alone would leave it
    // open (which modulus, over which depths); shown under the title.
    std::string note;
    std::string xAxis;  // quantity and unit, e.g. "Strain" or "Distance from Panel Edge (ft)"
    std::string yAxis;
    std::vector<PlotSeries> series;
    std::vector<PlotMarker> markers;
};

// The plot as one table of comma-separated values, so that a spreadsheet or
// a script reads it as one: the header "Series,Kind,<x axis>,<y axis>", then
// one row per point of each curve (kind "curve") and one per marker (its
// kind), with numbers in full precision.
std::string PlotCsv(const Plot& plot);

// A marker's name with its value and unit in the number style of the forms,
// e.g. "Overburden Stress = 900 psi"; a value without a unit (a strain, a
// factor) is given an empty unit.
std::string MarkerLabel(const std::string& name, double value, const std::string& unit);

// A number as the markers and notes show it ("%.6g").
std::string PlotNumber(double value);

}  // namespace quarvex
