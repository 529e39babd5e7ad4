/*
 * Turns the section saved by a finished model run into two plots, one of stress and one of
 * closure. Both take the same path: one point per element from ElementSeries, then the panel and
 * yield-zone lines from RegionMarkers. The section holds the model's internal units, so lengths
 * and stresses are converted on the way into the plot. The goal stress and the run's modulus
 * arrive in page units already and must not be converted again.
 */
#include "core/calc/GobSectionPlot.h"

#include "core/calc/UnitText.h"
#include "core/model/ModelRecord.h"

#include <cstddef>

namespace quarvex {
namespace {

// The model runs in inches and psi or metres and pascals; the page shows
// feet for unit system 1 and megapascals for 3.
double LengthOnPage(double internal, int unitSystem) { return unitSystem == 1 ? internal / inchesPerFoot : internal; }

std::string DistanceAxis(int unitSystem)
{
    return UnitText(unitSystem, "Distance Across the Section (in)", "Distance Across the Section (ft)",
                    "Distance Across the Section (m)", "Distance Across the Section (m)");
}

// Element i (1-based) covers ((i - 1) dx, i dx).
double EdgeOf(const LaminatedSection& s, int elementsBefore, int unitSystem)
{
    return LengthOnPage(elementsBefore * s.layout.elementWidth, unitSystem);
}

// Works by exclusion: 'A' is solid coal, '1' an open element and 'L' the gob, so what remains in a
// model row is 'B' to 'K', the ten yield materials. A new kind of element would count as yield
// zone until it is excluded here.
bool IsYieldZone(char c)
{
    return c != 'A' && c != kOpenElementCharacter && c != ElementCharacterOf(kLaminatedMaterials - 1);
}

// The panel edges are the outer edges of the open elements that begin and
// end the gob; each yield zone reaches from its panel edge to the first
// barrier element of full strength.
std::vector<PlotMarker> RegionMarkers(const LaminatedSection& s, int unitSystem)
{
    std::vector<PlotMarker> markers;
    // A layout without a gob has 0 in both fields; it gets no region lines, and the index
    // arithmetic below is not reached.
    const int first = s.layout.firstGobElement;
    const int last = s.layout.lastGobElement;
    if (first < 1 || last < first)
        return markers;
    const int n = static_cast<int>(s.rowCharacters.size());
    int west = first;  // first element of the west yield zone
    // Elements count from 1 but the string from 0, so index west - 2 is the element just west of
    // the current one. With the gob starting at 170 and ten zones beside it, west stops at 160.
    while (west > 1 && IsYieldZone(s.rowCharacters[static_cast<std::size_t>(west - 2)]))
        --west;
    int east = last;  // last element of the east yield zone
    // Here index east is the element just east of the current one, for the same reason. The test
    // against n keeps the walk inside the row.
    while (east < n && IsYieldZone(s.rowCharacters[static_cast<std::size_t>(east)]))
        ++east;
    const auto line = [&](const char* name, int elementsBefore) {
        const double x = EdgeOf(s, elementsBefore, unitSystem);
        markers.push_back({PlotMarkerKind::VerticalLine, MarkerLabel(name, x, LengthUnitText(unitSystem)), x, 0});
    };
    // If no yield element was found, west still equals first and the line would fall on the panel
    // edge, so it is left out.
    if (west < first)
        line("Yield Zone Edge", west - 1);
    // An edge is given by the number of elements west of it: first - 1 for the gob's west edge,
    // last for its east edge.
    line("Panel Edge", first - 1);
    line("Panel Edge", last);
    if (east > last)
        line("Yield Zone Edge", east);
    return markers;
}

PlotSeries ElementSeries(const char* name, const LaminatedSection& s, const std::vector<double>& values,
                         double (*convert)(double, int), int unitSystem)
{
    PlotSeries series{name, {}};
    // The half places the point at the element's centre. With elements 24 inches wide the first
    // point lies at 12 inches, shown as 1 in feet.
    for (std::size_t i = 0; i < values.size(); ++i)
        series.points.push_back({LengthOnPage((static_cast<double>(i) + 0.5) * s.layout.elementWidth, unitSystem),
                                 convert(values[i], unitSystem)});
    return series;
}

}  // namespace

std::string RunModulusNote(double runModulus, int unitSystem)
{
    return "Drawn from the 2-D run with " + MarkerLabel("final gob modulus Ef", runModulus, StressUnitText(unitSystem));
}

Plot GobSectionStressPlot(const LaminatedSection& section, int unitSystem, double goalStress, double runModulus)
{
    Plot plot;
    plot.title = "Vertical Stress Across the Panel";
    plot.note = RunModulusNote(runModulus, unitSystem);
    plot.xAxis = DistanceAxis(unitSystem);
    plot.yAxis = UnitText(unitSystem, "Vertical Stress (psi)", "Vertical Stress (psi)", "Vertical Stress (Pa)",
                          "Vertical Stress (MPa)");
    plot.series.push_back(ElementSeries(kSectionStressSeries, section, section.stress, StressInGivenUnits, unitSystem));
    plot.markers = RegionMarkers(section, unitSystem);
    // The section's own overburden stress is used, so it needs the conversion that goalStress does
    // not.
    const double overburden = StressInGivenUnits(section.overburdenStress, unitSystem);
    plot.markers.push_back({PlotMarkerKind::HorizontalLine,
                            MarkerLabel("Overburden Stress", overburden, StressUnitText(unitSystem)), 0, overburden});
    plot.markers.push_back({PlotMarkerKind::HorizontalLine,
                            MarkerLabel("Goal Stress", goalStress, StressUnitText(unitSystem)), 0, goalStress});
    return plot;
}

Plot GobSectionClosurePlot(const LaminatedSection& section, int unitSystem, double runModulus)
{
    Plot plot;
    plot.title = "Seam Closure Across the Panel";
    plot.note = RunModulusNote(runModulus, unitSystem);
    plot.xAxis = DistanceAxis(unitSystem);
    plot.yAxis = UnitText(unitSystem, "Seam Closure (in)", "Seam Closure (ft)", "Seam Closure (m)", "Seam Closure (m)");
    // Closure is a length, so the function that scales the distance axis also converts the values.
    plot.series.push_back(ElementSeries(kSectionClosureSeries, section, section.closure, LengthOnPage, unitSystem));
    plot.markers = RegionMarkers(section, unitSystem);
    return plot;
}

}  // namespace quarvex
