/*
 * Samples a pillar ring model at the strains StrainOfStep gives for steps 0 to kStrainSteps - 1
 * and packs the stresses into a Plot. PillarAveragePlot builds the titles, the average series and
 * the markers. PillarCurvePlot starts from that result and appends the ring series, so the average
 * stays first in the list.
 */
#include "core/calc/PillarCurvePlot.h"

#include "core/calc/UnitText.h"

#include <cstdio>

namespace quarvex {
namespace {

std::string RingName(const PillarRingModel& model, int ring)
{
    const std::string unit = LengthUnitText(model.unitSystem);
    char text[96];
    std::snprintf(text, sizeof text, "Ring %d, %.4g %s from the rib", ring, model.ringDistance(ring), unit.c_str());
    return text;
}

// The response names the peak by its value; the curve gives its strain.
// The last step holding that value is the last local maximum the response
// took it from.
int PeakStep(const AverageCurve& curve, double peak)
{
    for (int step = kStrainSteps - 1; step >= 0; --step)
        if (curve[step] == peak)
            return step;
    // No step equals the peak exactly; the caller then leaves the Peak marker out.
    return -1;
}

}  // namespace

Plot PillarCurvePlot(const PillarRingModel& model)
{
    Plot plot = PillarAveragePlot(model);
    // Rings count from 1 up to and including ringCount(); with none, the plot holds the average
    // alone.
    for (int ring = 1; ring <= model.ringCount(); ++ring) {
        PlotSeries series{RingName(model, ring), {}};
        for (int step = 0; step < kStrainSteps; ++step)
            series.points.push_back({StrainOfStep(step), model.ringStress(ring, StrainOfStep(step))});
        plot.series.push_back(std::move(series));
    }
    return plot;
}

Plot PillarAveragePlot(const PillarRingModel& model)
{
    Plot plot;
    plot.title = "Pillar Stress-Strain Curve";
    plot.xAxis = "Strain";
    plot.yAxis = UnitText(model.unitSystem, "Average Stress (psi)", "Average Stress (psi)", "Average Stress (Pa)",
                          "Average Stress (MPa)");

    const AverageCurve curve = model.average();
    PlotSeries average{kPillarAverageSeries, {}};
    for (int step = 0; step < kStrainSteps; ++step)
        average.points.push_back({StrainOfStep(step), curve[step]});
    plot.series.push_back(std::move(average));

    const std::string stress = StressUnitText(model.unitSystem);
    const PillarResponse response = model.response();
    // A peak of zero or less is not searched for, since it could match a step without stress and
    // be marked as a result.
    const int peakStep = response.peak > 0 ? PeakStep(curve, response.peak) : -1;
    if (peakStep >= 0)
        plot.markers.push_back(
            {PlotMarkerKind::Point, MarkerLabel("Peak", response.peak, stress), StrainOfStep(peakStep), response.peak});
    plot.markers.push_back({PlotMarkerKind::Point, MarkerLabel("Residual", response.residual, stress),
                            StrainOfStep(kResidualStep), response.residual});
    const double strength = model.markBieniawskiStrength();
    // The line is placed by its y; the x of 0 is a filler that still appears in the CSV row.
    plot.markers.push_back(
        {PlotMarkerKind::HorizontalLine, MarkerLabel("Mark-Bieniawski Strength", strength, stress), 0, strength});
    return plot;
}

}  // namespace quarvex
