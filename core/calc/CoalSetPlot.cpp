#include "core/calc/CoalSetPlot.h"

#include "core/calc/LaminatedMaterials.h"
#include "core/calc/PillarCurvePlot.h"
#include "core/calc/UnitText.h"
#include "core/model/ModelOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarvex {
namespace {

std::string MaterialName(const char* kind, int number, double distance, int unitSystem)
{
    const std::string unit = LengthUnitText(unitSystem);
    char text[96];
    std::snprintf(text, sizeof text, "%s %c, %.4g %s from the rib", kind, MaterialCodeOf(number), distance,
                  unit.c_str());
    return text;
}

PlotSeries MaterialCurve(std::string name, int number, const LaminatedMaterial& law)
{
    PlotSeries curve(std::move(name), {}, MaterialColour(number));
    for (int step = 0; step < kStrainSteps; ++step)
        curve.points.push_back({StrainOfStep(step), MaterialStress(law, StrainOfStep(step))});
    return curve;
}

// The zone materials from the rib inwards: the zone at position f (0 the
// innermost) holds materials core + 2f + 1 (side) and core + 2f + 2 (corner).
std::vector<PlotSeries> ZoneCurves(const SetMaterials& materials, const CoalSetPlace& place)
{
    std::vector<PlotSeries> curves;
    // A set cannot hold more zones than the material table has room for;
    // a count typed beyond that draws what the table could hold.
    const int zones = std::clamp(place.zones, 0, kMaxMaterials / 2);
    for (int f = zones - 1; f >= 0; --f) {
        const struct {
            const char* kind;
            int number;
            double distance;
        } members[] = {{"Side", place.coreMaterial + 2 * f + 1, SideDistance(zones, f, place.elementWidth)},
                       {"Corner", place.coreMaterial + 2 * f + 2, CornerDistance(zones, f, place.elementWidth)}};
        for (const auto& m : members) {
            if (m.number > kMaxMaterials)
                continue;
            MaterialSlots slots{};
            if (materials.zoneSlots)
                materials.zoneSlots(m.distance, slots);
            const LaminatedMaterial law{materials.zoneType, slots[0], slots[1], slots[2], slots[3], slots[4]};
            curves.push_back(
                MaterialCurve(MaterialName(m.kind, m.number, m.distance, place.unitSystem), m.number, law));
        }
    }
    return curves;
}

double HighestStress(const std::vector<PlotSeries>& curves)
{
    double highest = 0;
    for (const PlotSeries& s : curves)
        for (const PlotPoint& p : s.points)
            if (std::isfinite(p.y))
                highest = std::max(highest, p.y);
    return highest;
}

PlotSeries CoreCurve(const SetMaterials& materials, const CoalSetPlace& place, double cap)
{
    char name[64];
    std::snprintf(name, sizeof name, "Core %c, elastic", MaterialCodeOf(place.coreMaterial));
    const double end = StrainOfStep(kStrainSteps - 1);
    const double reach = materials.coalModulus > 0 && cap > 0 ? std::min(end, cap / materials.coalModulus) : end;
    return {name, {{0, 0}, {reach, materials.coalModulus * reach}}, MaterialColour(place.coreMaterial)};
}

Plot SetPlotOf(Plot plot, const SetMaterials& materials, const CoalSetPlace& place)
{
    std::vector<PlotSeries> zones = ZoneCurves(materials, place);
    const double cap = 1.1 * std::max(HighestStress(zones), HighestStress(plot.series));
    plot.series.push_back(CoreCurve(materials, place, cap));
    for (PlotSeries& s : zones)
        plot.series.push_back(std::move(s));
    return plot;
}

}  // namespace

Plot CoalSetPlot(const SetMaterials& materials, const CoalSetPlace& place)
{
    Plot plot;
    plot.title = "Coal Set Stress-Strain Curves";
    plot.xAxis = "Strain";
    plot.yAxis = UnitText(place.unitSystem, "Stress (psi)", "Stress (psi)", "Stress (Pa)", "Stress (MPa)");
    return SetPlotOf(std::move(plot), materials, place);
}

Plot CoalSetPlot(const SetMaterials& materials, const CoalSetPlace& place, const PillarRingModel& pillar)
{
    // The set's own materials, which are what the solver will use, take
    // the place of the ring model's rings.
    Plot plot = PillarAveragePlot(pillar);
    // Black, apart from the palette the materials are drawn in.
    plot.series[0].colour = Rgb{0, 0, 0};
    plot.title = "Pillar and Coal Set Stress-Strain Curves";
    plot.yAxis = UnitText(place.unitSystem, "Stress (psi)", "Stress (psi)", "Stress (Pa)", "Stress (MPa)");
    return SetPlotOf(std::move(plot), materials, place);
}

}  // namespace quarvex
