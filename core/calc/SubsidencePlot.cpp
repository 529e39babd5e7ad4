/*
 * Evaluates the thickness and factor regressions at evenly spaced depths and joins the pairs into
 * one parametric curve, thickness across and factor up, so depth itself shows only in the note.
 * Curve and solution marker both go through the same point function, which keeps the marker
 * consistent with the curve.
 */
#include "core/calc/SubsidencePlot.h"

#include "core/calc/CalibrationFormulas.h"
#include "core/calc/CalibrationLabels.h"
#include "core/calc/UnitText.h"

namespace quarvex {

PlotPoint SubsidenceAtDepth(const CalibrationValues& v, double depth)
{
    // The depth argument, not v.depth, must reach the thickness and both factor branches;
    // otherwise that coordinate would stay fixed along the curve.
    const double thickness = CalibratedLaminationThickness(
        {v.unitSystem, v.method, depth, v.panelWidth, v.poissonsRatio, v.measuredDrawAngle});
    const double factor =
        v.method == static_cast<int>(CalibrationMethod::MeasuredData)
            ? SubsidenceFactorFromMeasured(v.measuredSubsidenceFactor, depth, v.panelWidth, v.panelLength, v.unitSystem)
            : SubsidenceFactorFromGeometry(depth, v.panelWidth, v.panelLength, v.hardRockPercent, v.unitSystem);
    return {thickness, factor};
}

Plot SubsidencePlot(const CalibrationValues& v)
{
    Plot plot;
    plot.title = "Subsidence Factor and Lamination Thickness";
    plot.xAxis = CalibrationLabelsFor(v.unitSystem).laminationThickness;
    plot.yAxis = "Subsidence Factor";
    // Each point is the pair the two regressions give at one depth; the
    // curve is the model's depth from half to one and a half times it.
    const double shallowest = 0.5 * v.depth;
    const double deepest = 1.5 * v.depth;
    const std::string unit = LengthUnitText(v.unitSystem);
    plot.note = "Depth varies along the curve from " + PlotNumber(shallowest) + " to " + PlotNumber(deepest) + " " +
                unit + "; the solution is at the seam depth " + PlotNumber(v.depth) + " " + unit;
    PlotSeries series{kSubsidenceSeries, {}};
    for (int i = 0; i < kSubsidencePlotPoints; ++i) {
        // Dividing by one less than the point count puts a point on both ends: with 41 points the
        // step is v.depth / 40, and i = 20 lands on the model's depth, up to rounding.
        const double depth = shallowest + (deepest - shallowest) * double(i) / (kSubsidencePlotPoints - 1);
        series.points.push_back(SubsidenceAtDepth(v, depth));
    }
    plot.series.push_back(std::move(series));
    const PlotPoint solution = SubsidenceAtDepth(v, v.depth);
    plot.markers.push_back({PlotMarkerKind::Point, MarkerLabel("Solution", solution.x, unit), solution.x, solution.y});
    return plot;
}

}  // namespace quarvex
