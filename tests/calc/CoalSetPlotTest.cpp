/*
 * Checks that the plot of a coal material set shows the same curves that writing the set into a
 * material table would give. ExpectZonesAsWritten writes the set to a fresh table, evaluates each
 * zone material from its slots and compares the result with the plotted points, colours and names.
 * One test draws an elastic-plastic set alone, where the core is the first series. The other
 * passes a pillar model as well, which puts the pillar's average curve and markers in front of the
 * set.
 */
#include "core/calc/CoalSetPlot.h"
#include "core/calc/LaminatedMaterials.h"
#include "core/calc/PillarCurvePlot.h"
#include "core/materials/ElasticPlasticSet.h"
#include "core/materials/StrainSofteningSet.h"
#include "core/model/ModelOperations.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// The curve of a set's material, as the table Define Set writes would hold
// it, at the plotted strain.
double WrittenStress(const MaterialTable& table, int number, double strain)
{
    // Material numbers count from 1 and table rows from 0, so number 5 (material E) reads row 4.
    const auto i = static_cast<std::size_t>(number - 1);
    const MaterialSlots& k = table.materialParam[i];
    return MaterialStress({table.materialType[i], k[0], k[1], k[2], k[3], k[4]}, strain);
}

// Every zone curve is the written material of its number, in that
// material's colour, named by its code and distance from the rib.
void ExpectZonesAsWritten(const Plot& plot, std::size_t first, const SetMaterials& materials, const CoalSetPlace& place,
                          const char* unit)
{
    MaterialTable table;
    // The assertions in this helper end only the helper, not the test that calls it. They stand
    // before the indexing below because a wrong series count would read past the end.
    ASSERT_TRUE(WriteSet(table, place.coreMaterial - 1, place.zones, place.elementWidth, materials));
    // One core curve plus a side and a corner curve per zone: four zones with the core first make
    // 9 series.
    ASSERT_EQ(plot.series.size(), first + 1 + 2 * std::size_t(place.zones));
    const PlotSeries& core = plot.series[first];
    EXPECT_EQ(core.colour, MaterialColour(place.coreMaterial));
    // The core stays elastic, so its stress is modulus times strain right up to its last point.
    EXPECT_DOUBLE_EQ(core.points.back().y, materials.coalModulus * core.points.back().x);
    // From the rib inwards: the outermost zone's side material comes first.
    int number = place.coreMaterial + 2 * place.zones - 1;
    // Numbers fall by two while series rise by two. With core 5 and four zones the pairs are
    // 12/13, 10/11, 8/9 and 6/7, the side material being the lower number of each pair.
    for (std::size_t s = first + 1; s < plot.series.size(); s += 2, number -= 2) {
        for (const int n : {number, number + 1}) {
            const PlotSeries& curve = plot.series[s + std::size_t(n - number)];
            SCOPED_TRACE(curve.name);
            EXPECT_EQ(curve.colour, MaterialColour(n));
            // The code letter follows "Side " at index 5 or "Corner " at index 7.
            EXPECT_EQ(curve.name[n == number ? 5 : 7], MaterialCodeOf(n)) << "Side X / Corner X";
            EXPECT_NE(curve.name.find(std::string(" ") + unit + " from the rib"), std::string::npos);
            ASSERT_EQ(curve.points.size(), std::size_t(kStrainSteps));
            for (int step = 0; step < kStrainSteps; step += 13)
                EXPECT_DOUBLE_EQ(curve.points[std::size_t(step)].y, WrittenStress(table, n, step * kStrainStep));
        }
    }
    // The core line stops above every other curve's highest stress.
    double highest = 0;
    // The scan starts at series 0, not at the core, so a pillar average drawn before the core also
    // counts towards the highest stress.
    for (std::size_t s = 0; s < plot.series.size(); ++s)
        if (s != first)
            for (const PlotPoint& p : plot.series[s].points)
                highest = std::max(highest, p.y);
    EXPECT_NEAR(core.points.back().y, 1.1 * highest, 1e-9 * highest);
}

TEST(CoalSetPlot, ElasticPlasticSetDrawsEachMaterialAsWritten)
{
    ElasticPlasticInputs in;
    in.thickness = 7;
    in.coalModulus = 300000;
    in.plasticModulus = 1000;
    in.coalStrength = 900;
    in.zones = 4;
    // Core material 5 with four zones takes numbers 5 to 13, so the side material at the rib is
    // number 12, or L. Starting away from material A exposes a numbering that ignores the core's
    // place.
    const CoalSetPlace place{5, 4, 5, 1};  // the set's core is material E
    const Plot plot = CoalSetPlot(ElasticPlasticMaterials(in, 0.33), place);
    EXPECT_EQ(plot.yAxis, "Stress (psi)");
    EXPECT_TRUE(plot.markers.empty());
    ExpectZonesAsWritten(plot, 0, ElasticPlasticMaterials(in, 0.33), place, "ft");
    // The distance is to the middle of the zone's element: half of 5 ft.
    EXPECT_EQ(plot.series[1].name, "Side L, 2.5 ft from the rib") << "the zone at the rib comes first";
}

TEST(CoalSetPlot, StrainSofteningSetFollowsThePillarsAverageAndItsMarkers)
{
    for (const int unitSystem : {1, 3}) {
        SCOPED_TRACE(unitSystem);
        StrainSofteningInputs in;
        in.thickness = unitSystem == 1 ? 6 : 2;
        in.pillarWidth = unitSystem == 1 ? 40 : 12;
        in.pillarLength = unitSystem == 1 ? 60 : 18;
        in.coalModulus = unitSystem == 1 ? 300000 : 2000;
        in.coalStrength = unitSystem == 1 ? 900 : 6;
        in.zones = 3;
        const double width = unitSystem == 1 ? 5 : 1.5;
        const PillarRingModel pillar = PillarModelOf(in, width, unitSystem);
        const SetMaterials materials = StrainSofteningMaterials(in, 0.33, unitSystem);
        const CoalSetPlace place{1, 3, width, unitSystem};
        const Plot plot = CoalSetPlot(materials, place, pillar);
        // The same pillar drawn by itself is the reference; adding the set's curves must not
        // change its average stress or its markers.
        const Plot alone = PillarCurvePlot(pillar);

        EXPECT_EQ(plot.yAxis, unitSystem == 1 ? "Stress (psi)" : "Stress (MPa)");
        EXPECT_EQ(plot.series[0].name, kPillarAverageSeries);
        for (std::size_t i = 0; i < plot.series[0].points.size(); i += 17)
            EXPECT_DOUBLE_EQ(plot.series[0].points[i].y, alone.series[0].points[i].y);
        // The loop indexes both marker lists, so their sizes have to agree before it starts.
        ASSERT_EQ(plot.markers.size(), alone.markers.size());
        for (std::size_t i = 0; i < plot.markers.size(); ++i) {
            EXPECT_EQ(plot.markers[i].name, alone.markers[i].name);
            EXPECT_DOUBLE_EQ(plot.markers[i].y, alone.markers[i].y);
        }
        // Series 0 is the pillar average here, so the core is series 1 and three zones bring the
        // total to 8.
        ExpectZonesAsWritten(plot, 1, materials, place, unitSystem == 1 ? "ft" : "m");
    }
}

}  // namespace
}  // namespace quarvex
