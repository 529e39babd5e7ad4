#include "core/calc/SubsidencePlot.h"

#include "core/calc/CalibrationFormulas.h"
#include "core/calc/CalibrationLabels.h"

namespace quarvex {

PlotPoint SubsidenceAtDepth(const CalibrationValues& v, double depth)
{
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
    PlotSeries series{kSubsidenceSeries, {}};
    for (int i = 0; i < kSubsidencePlotPoints; ++i) {
        const double depth = v.depth * (0.5 + double(i) / (kSubsidencePlotPoints - 1));
        series.points.push_back(SubsidenceAtDepth(v, depth));
    }
    plot.series.push_back(std::move(series));
    const PlotPoint solution = SubsidenceAtDepth(v, v.depth);
    plot.markers.push_back({PlotMarkerKind::Point, MarkerLabel("Solution", solution.x), solution.x, solution.y});
    return plot;
}

}  // namespace quarvex
