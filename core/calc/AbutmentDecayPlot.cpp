/*
 * Turns the wizard's values into a finished plot without changing them. The decay rate and the
 * overburden stress are worked out first, because the curve, the peak marker and the overburden
 * line share them. Distances run from the panel edge: the yielded coal fills the stretch from 0 to
 * the yield zone, and the abutment curve takes over from there to the end of the plot.
 */
#include "core/calc/AbutmentDecayPlot.h"

#include "core/calc/AbutmentExtentFormulas.h"
#include "core/calc/CalibrationFormulas.h"
#include "core/calc/UnitText.h"
#include "core/materials/PillarFormulas.h"

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

constexpr int kCoalPoints = 51;

}  // namespace

Plot AbutmentDecayPlot(const AbutmentExtentValues& v)
{
    const int u = v.unitSystem;
    Plot plot;
    plot.title = "Abutment Stress Decay";
    plot.xAxis = UnitText(u, "Distance from Panel Edge (in)", "Distance from Panel Edge (ft)",
                          "Distance from Panel Edge (m)", "Distance from Panel Edge (m)");
    plot.yAxis =
        UnitText(u, "Vertical Stress (psi)", "Vertical Stress (psi)", "Vertical Stress (Pa)", "Vertical Stress (MPa)");

    const double thickness = v.laminationThickness > 0 ? v.laminationThickness : v.trialThickness;
    // With no finite rate this is 0, and the abutment curve then lies flat on the overburden
    // stress.
    const double rate =
        AbutmentDecayRate({u, v.rockModulus, v.poissonsRatio, v.seamModulus, v.seamThickness, thickness});
    const double overburden = OverburdenStress(v.seamDepth, v.stressGradient);
    // A load per unit length of panel edge: a share of 0.5, 1000 psi and a gob of 600 ft give
    // 150000, which at a rate of 0.02 per ft adds 3000 psi at x = 0.
    const double abutmentLoad = v.loadShare * overburden * v.gobWidth / 2.0;
    const double yieldZone = std::max(0.0, v.yieldZoneWidth);
    const std::string length = LengthUnitText(u);
    const std::string stress = StressUnitText(u);
    double reach = 1.5 * std::max({v.suggestedExtent, v.loadExtent, yieldZone});
    // The negated test also catches a NaN, so the plot keeps a usable length.
    if (!(reach > 0))
        reach = 1.0;

    PlotSeries abutment{kAbutmentStressSeries, {}};
    const double span = std::max(0.0, reach - yieldZone);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double x = yieldZone + span * i / (kCurvePoints - 1);
        abutment.points.push_back({x, overburden + abutmentLoad * rate * std::exp(-rate * x)});
    }
    plot.series.push_back(std::move(abutment));
    // Without a yield zone the plot has a single series, so a reader of it cannot count on a
    // second one.
    if (yieldZone > 0) {
        PlotSeries coal{kYieldedCoalSeries, {}};
        for (int i = 0; i < kCoalPoints; ++i) {
            const double x = yieldZone * i / (kCoalPoints - 1);
            coal.points.push_back({x, StressGradient(x, v.seamThickness, v.coalStrength)});
        }
        plot.series.push_back(std::move(coal));
    }

    plot.markers.push_back({PlotMarkerKind::VerticalLine, MarkerLabel("Suggested Extent", v.suggestedExtent, length),
                            v.suggestedExtent, 0});
    if (v.loadExtent != v.suggestedExtent)
        plot.markers.push_back({PlotMarkerKind::VerticalLine,
                                MarkerLabel("Extent of Abutment Load", v.loadExtent, length), v.loadExtent, 0});
    plot.markers.push_back({PlotMarkerKind::VerticalLine, MarkerLabel("Yield Zone", yieldZone, length), yieldZone, 0});
    // The peak of the abutment stress, where the decay curve starts at the
    // yield zone: a stress, which the load share (a fraction of the
    // overburden load) sets; the share is named beside it.
    const double peak = overburden + abutmentLoad * rate * std::exp(-rate * yieldZone);
    // The peak repeats the curve's formula at i = 0; change both together, or the marker leaves
    // the curve.
    plot.markers.push_back(
        {PlotMarkerKind::Point,
         MarkerLabel("Peak Abutment Stress", peak, stress) + " (load share " + PlotNumber(v.loadShare) + ")", yieldZone,
         peak});
    plot.markers.push_back(
        {PlotMarkerKind::HorizontalLine, MarkerLabel("Overburden Stress", overburden, stress), 0, overburden});
    return plot;
}

}  // namespace quarvex
