/*
 * Checks the curves and markers of the pillar, gob, abutment and subsidence plots, then their
 * export as CSV and the labels of their markers. Each builder takes plain input values and returns
 * a Plot; the tests pick its parts by name and compare them with the formulas called directly on
 * the same inputs. A curve that departs from the model it illustrates therefore fails here. Small
 * functions supply inputs in feet and psi, and tests that need other units convert them or change
 * just the unit system.
 */
#include "core/calc/AbutmentDecayPlot.h"
#include "core/calc/AbutmentExtentFormulas.h"
#include "core/calc/CalibrationFormulas.h"
#include "core/calc/GobLawPlot.h"
#include "core/calc/PillarCurvePlot.h"
#include "core/calc/SubsidencePlot.h"
#include "support/PlotMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarvex {
namespace {

// The reference points into plot, so the plot has to outlive it; a caller that passes a temporary
// must copy the series. The name must match in full and has to be present in the plot.
const PlotSeries& SeriesNamed(const Plot& plot, const std::string& name)
{
    const auto it =
        std::find_if(plot.series.begin(), plot.series.end(), [&](const PlotSeries& s) { return s.name == name; });
    EXPECT_NE(it, plot.series.end()) << name;
    return *it;
}

using testing::FindMarker;
using testing::MarkerNamed;

// Four zones of 5 reach 20 inwards, half the width of 40, so the rings fill the pillar. The
// numbers stay the same for each unitSystem, which is enough where a test looks at labels or at
// agreement with the model itself.
PillarRingModel SofteningPillar(int unitSystem)
{
    PillarRingModel m;
    m.width = 40;
    m.length = 60;
    m.height = 6;
    m.elementSize = 5;
    m.zones = 4;
    m.modulus = 300000;
    m.strength = 900;
    m.residualStrainFactor = 4;
    m.paramA = 1.457;
    m.paramB = 1.2799;
    m.unitSystem = unitSystem;
    return m;
}

TEST(PillarCurvePlot, AverageAndRingCurvesAreTheRingModelsWithItsResultsMarked)
{
    const PillarRingModel model = SofteningPillar(1);
    const Plot plot = PillarCurvePlot(model);
    const AverageCurve curve = model.average();
    const PlotSeries& average = SeriesNamed(plot, kPillarAverageSeries);
    // ASSERT guards the indexing in the loop below, which expects one point for each strain step.
    ASSERT_EQ(average.points.size(), std::size_t(kStrainSteps));
    for (int step = 0; step < kStrainSteps; ++step) {
        EXPECT_DOUBLE_EQ(average.points[step].x, step * kStrainStep);
        EXPECT_DOUBLE_EQ(average.points[step].y, curve[step]);
    }
    ASSERT_EQ(plot.series.size(), std::size_t(1 + model.ringCount()));
    for (int ring = 1; ring <= model.ringCount(); ++ring) {
        // Series 0 is the average, so ring r sits at index r, counted from 1 at the rib.
        const PlotSeries& s = plot.series[ring];
        EXPECT_NE(s.name.find("ft from the rib"), std::string::npos) << s.name;
        // Every 37th step is a sample along the whole curve that avoids computing each ring at
        // each step.
        for (int step = 0; step < kStrainSteps; step += 37)
            EXPECT_DOUBLE_EQ(s.points[step].y, model.ringStress(ring, step * kStrainStep));
    }

    const PillarResponse response = model.response();
    ASSERT_GT(response.peak, 0);
    const PlotMarker& peak = MarkerNamed(plot, "Peak");
    EXPECT_DOUBLE_EQ(peak.y, response.peak);
    // The peak sits on the curve, at the last strain with that value, and
    // the curve falls after it.
    const int peakStep = static_cast<int>(std::lround(peak.x / kStrainStep));
    // The division above is rounded and not truncated, because the quotient can land just under a
    // whole number and would then pick the step before the peak.
    EXPECT_DOUBLE_EQ(curve[peakStep], response.peak);
    EXPECT_LT(curve[peakStep + 1], response.peak);
    EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Residual").y, response.residual);
    // The residual is read at one fixed step, so its strain does not depend on the material,
    // unlike that of the peak.
    EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Residual").x, kResidualStep * kStrainStep);
    const PlotMarker& strength = MarkerNamed(plot, "Mark-Bieniawski Strength");
    // The strength is a level to compare the curve with and not a point on it, hence a horizontal
    // line of which just y is checked.
    EXPECT_EQ(strength.kind, PlotMarkerKind::HorizontalLine);
    EXPECT_DOUBLE_EQ(strength.y, model.markBieniawskiStrength());
}

// Systems 0 and 1 share psi but differ in length, in against ft; systems 2 and 3 share metres but
// differ in stress, Pa against MPa. Testing all four catches a label that follows the wrong half
// of the pair.
TEST(PlotAxes, CarryTheUnitsOfEachUnitSystem)
{
    struct Case {
        int unitSystem;
        const char* pillarStress;
        const char* distance;
        const char* gobStress;
        const char* thickness;
    };
    const Case cases[] = {
        {0, "Average Stress (psi)", "Distance from Panel Edge (in)", "Gob Stress (psi)", "Lamination Thickness (in)"},
        {1, "Average Stress (psi)", "Distance from Panel Edge (ft)", "Gob Stress (psi)", "Lamination Thickness (ft)"},
        {2, "Average Stress (Pa)", "Distance from Panel Edge (m)", "Gob Stress (Pa)", "Lamination Thickness (m)"},
        {3, "Average Stress (MPa)", "Distance from Panel Edge (m)", "Gob Stress (MPa)", "Lamination Thickness (m)"},
    };
    for (const Case& c : cases) {
        const Plot pillar = PillarCurvePlot(SofteningPillar(c.unitSystem));
        EXPECT_EQ(pillar.xAxis, "Strain");
        EXPECT_EQ(pillar.yAxis, c.pillarStress);
        // Just the unit system is set here. The builders must cope with the default values of the
        // other inputs, as the labels are all that is read.
        AbutmentExtentValues abutment;
        abutment.unitSystem = c.unitSystem;
        EXPECT_EQ(AbutmentDecayPlot(abutment).xAxis, c.distance);
        GobLawInputs gob;
        gob.unitSystem = c.unitSystem;
        EXPECT_EQ(GobLawPlot(gob).yAxis, c.gobStress);
        CalibrationValues calibration;
        calibration.unitSystem = c.unitSystem;
        EXPECT_EQ(SubsidencePlot(calibration).xAxis, c.thickness);
        // A factor has no unit, so this label is the same in all four systems.
        EXPECT_EQ(SubsidencePlot(calibration).yAxis, "Subsidence Factor");
    }
}

// In order: unit system, initial modulus, final modulus, upper limit stress, height factor and
// goal stress.
GobLawInputs FootPsiGob() { return {1, 100, 300000, 4000, 2, 1500}; }

// Slope of a series between two neighbouring points around i.
double SlopeAt(const PlotSeries& s, std::size_t i)
{
    // Needs a point after i. On a tangent, which is a straight line, i = 0 gives its slope.
    return (s.points[i + 1].y - s.points[i].y) / (s.points[i + 1].x - s.points[i].x);
}

TEST(GobLawPlot, FollowsTheSolversLawWithTheModuliAsItsTangents)
{
    // Worked through: b = (300000 - 100) / 4000 = 74.975, and the limit is reached where exp(b x /
    // 2) equals 300000 / 100 = 3000, at a closure x of about 0.2136. The tangents have slopes 100
    // / 2 = 50 and 300000 / 2 = 150000, and the curve ends at 1.25 * 4000 = 5000.
    const GobLawInputs in = FootPsiGob();
    const Plot plot = GobLawPlot(in);
    const PlotSeries& law = SeriesNamed(plot, kGobLawSeries);
    for (const PlotPoint& p : law.points)
        EXPECT_DOUBLE_EQ(p.y, GobLawStress(in, p.x));
    // The curve reaches past 1.25 times the upper limit, its stopping point.
    EXPECT_NEAR(law.points.back().y, 1.25 * in.upperLimitStress, 1e-6 * in.upperLimitStress);
    // Against closure of the seam the tangents are the moduli over the
    // height factor: E0 at the start, Ef where the stress is the upper limit.
    EXPECT_NEAR(SlopeAt(SeriesNamed(plot, kInitialModulusSeries), 0), in.initialModulus / in.heightFactor, 1e-9);
    const PlotSeries& final = SeriesNamed(plot, kFinalModulusSeries);
    // Follows the drawn tangent from its first point to the height of the upper limit. The law
    // must have that same stress at the closure found, which shows that line and curve meet there.
    const double mid = final.points[0].x + (in.upperLimitStress - final.points[0].y) / SlopeAt(final, 0);
    EXPECT_NEAR(GobLawStress(in, mid), in.upperLimitStress, 1e-6 * in.upperLimitStress);
    const double h = 1e-7;
    // A central difference of the law gives its slope at the meeting point. Equal stress and equal
    // slope together make the line a tangent and not a line that crosses the curve.
    EXPECT_NEAR((GobLawStress(in, mid + h) - GobLawStress(in, mid - h)) / (2 * h), SlopeAt(final, 0),
                1e-4 * in.finalModulus);
    EXPECT_NEAR(SlopeAt(final, 0), in.finalModulus / in.heightFactor, 1e-9 * in.finalModulus);
    EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Goal Stress").y, in.goalStress);
    EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Upper Limit Stress").y, in.upperLimitStress);
}

TEST(GobLawPlot, EqualModuliGiveAStraightLineAndASoftGobStopsAtFullClosure)
{
    // With equal moduli the factor Ef - E0 in the exponential form is zero and would divide by
    // zero, so the law has to switch to its linear limit. At full closure, x = 2, that gives 100 *
    // 2 / 2 = 100 psi.
    GobLawInputs linear = FootPsiGob();
    linear.finalModulus = linear.initialModulus;
    // Copied and not bound to a reference, because the temporary plot is gone at the end of this
    // statement.
    const PlotSeries law = SeriesNamed(GobLawPlot(linear), kGobLawSeries);
    for (const PlotPoint& p : law.points)
        EXPECT_NEAR(p.y, p.x * linear.initialModulus / linear.heightFactor, 1e-9);
    // 100 psi of modulus never carries 5000 psi: the curve ends where the
    // gob's height is closed.
    EXPECT_DOUBLE_EQ(law.points.back().x, linear.heightFactor);
}

AbutmentExtentValues FootPsiAbutment()
{
    // The thickness to be drawn, laminationThickness, is not set here; a test that depends on it
    // has to calculate it from the finished values.
    AbutmentExtentValues v;
    v.unitSystem = 1;
    v.rockModulus = 3e6;
    v.poissonsRatio = 0.25;
    v.stressGradient = 1.1;
    v.seamModulus = 3e5;
    v.seamThickness = 6;
    v.seamDepth = 1000;
    v.gobWidth = 800;
    v.coalStrength = 900;
    // Both suggestions read seamDepth, and the load share reads gobWidth too, so these lines must
    // stay below the ones that set them.
    v.suggestedExtent = SuggestedAbutmentExtent(v.seamDepth, 1);
    v.loadExtent = v.suggestedExtent;
    v.loadShare = SuggestedLoadShare(v.seamDepth, v.gobWidth, 21);
    v.yieldZoneWidth = 12;
    v.trialThickness = 100;
    return v;
}

double StressAt(const PlotSeries& s, double x)
{
    // Interpolates linearly in the first segment that ends at or beyond x, so the points must be
    // in order of rising x. An x before the first point extends the first segment, and an x past
    // the end gets the last stress.
    for (std::size_t i = 1; i < s.points.size(); ++i)
        if (s.points[i].x >= x) {
            const PlotPoint& a = s.points[i - 1];
            const PlotPoint& b = s.points[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    return s.points.back().y;
}

TEST(AbutmentDecayPlot, TheCalculatedThicknessDecaysTheLoadToATenthOverTheExtent)
{
    for (const int unitSystem : {1, 3}) {
        AbutmentExtentValues v = FootPsiAbutment();
        if (unitSystem == 3) {
            // The same seam in metres and MPa.
            const double m = 0.3048, mpa = 0.00689476;
            // Each value is scaled by its own dimension: lengths by m, stresses by mpa and the
            // gradient by mpa / m. That keeps the overburden the same stress, 1100 psi or about
            // 7.58 MPa. Poisson's ratio and the load share have no unit and stay as they are.
            v.unitSystem = 3;
            v.rockModulus *= mpa;
            v.seamModulus *= mpa;
            v.coalStrength *= mpa;
            v.stressGradient *= mpa / m;
            v.seamThickness *= m;
            v.seamDepth *= m;
            v.gobWidth *= m;
            v.yieldZoneWidth *= m;
            v.trialThickness *= m;
            // Calculated anew and not scaled, because the formula takes the unit system as an
            // argument. The depth must already be in metres at this point.
            v.suggestedExtent = SuggestedAbutmentExtent(v.seamDepth, 3);
            v.loadExtent = v.suggestedExtent;
        }
        // The thickness is solved for the decay to a tenth, so it has to come after the
        // conversion, and before the plot that draws with it.
        v.laminationThickness =
            LaminationThicknessFromAbutment({v.unitSystem, v.rockModulus, v.poissonsRatio, v.seamModulus,
                                             v.seamThickness, v.loadExtent, v.yieldZoneWidth});
        const Plot plot = AbutmentDecayPlot(v);
        const PlotSeries& abutment = SeriesNamed(plot, kAbutmentStressSeries);
        const double overburden = OverburdenStress(v.seamDepth, v.stressGradient);
        EXPECT_DOUBLE_EQ(abutment.points.front().x, v.yieldZoneWidth);
        // The curve shows total stress. The overburden has to come off first, since just the
        // abutment part decays; with it left in, the ratio would not be a tenth. The tolerance
        // below allows for reading between drawn points.
        const double atYieldZone = abutment.points.front().y - overburden;
        const double atExtent = StressAt(abutment, v.loadExtent) - overburden;
        EXPECT_NEAR(atExtent / atYieldZone, 0.1, 2e-3) << unitSystem;
        EXPECT_NEAR(abutment.points.back().x, 1.5 * v.suggestedExtent, 1e-9 * v.suggestedExtent);
        // The yielded coal carries its strength gradient up to the yield zone.
        const PlotSeries& coal = SeriesNamed(plot, kYieldedCoalSeries);
        // At the rib the distance term of the strength is zero, which leaves 0.64 * 900 = 576 psi.
        EXPECT_DOUBLE_EQ(coal.points.front().y, 0.64 * v.coalStrength);
        // The yielded coal ends where the abutment curve begins, so the two stresses do not
        // overlap.
        EXPECT_LE(coal.points.back().x, v.yieldZoneWidth);
        EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Suggested Extent").x, v.suggestedExtent);
        EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Yield Zone").x, v.yieldZoneWidth);
        EXPECT_DOUBLE_EQ(MarkerNamed(plot, "Peak Abutment Stress").y, abutment.points.front().y);
    }
}

TEST(AbutmentDecayPlot, TheTotalAbutmentLoadIsTheLoadShareOfHalfThePanel)
{
    AbutmentExtentValues v = FootPsiAbutment();
    // Without a yield zone the curve starts at the panel edge, so the sum below takes in the whole
    // load.
    v.yieldZoneWidth = 0;
    v.suggestedExtent = v.loadExtent = 400;  // over ten decay lengths: the whole load has decayed
    const Plot plot = AbutmentDecayPlot(v);
    const PlotSeries& abutment = SeriesNamed(plot, kAbutmentStressSeries);
    const double overburden = OverburdenStress(v.seamDepth, v.stressGradient);
    double load = 0;
    // Trapezoid rule on the stress above overburden: the mean of two neighbouring points, less the
    // overburden, times their distance.
    for (std::size_t i = 1; i < abutment.points.size(); ++i)
        load += 0.5 * (abutment.points[i].y + abutment.points[i - 1].y - 2 * overburden) *
                (abutment.points[i].x - abutment.points[i - 1].x);
    // Half the panel carries 1100 psi * 800 ft / 2 = 440000 for each unit of length, and the
    // abutment takes loadShare of it. The 2 % covers the trapezoids, which lie above a decaying
    // curve, and the small rest beyond the last point.
    EXPECT_NEAR(load, v.loadShare * overburden * v.gobWidth / 2, 0.02 * load);
}

TEST(SubsidencePlot, TracesBothRegressionsOverDepthThroughTheSolution)
{
    CalibrationValues v;
    v.unitSystem = 1;
    v.depth = 1000;
    v.panelWidth = 600;
    v.panelLength = 3000;
    v.hardRockPercent = 60;
    v.poissonsRatio = 0.25;
    v.measuredSubsidenceFactor = 0.5;
    v.measuredDrawAngle = 20;
    // One set of inputs serves all three methods. Methods 0 and 1 take the subsidence factor from
    // the panel's geometry and hard rock share, while method 2 starts from the measured factor of
    // 0.5.
    for (const int method : {0, 1, 2}) {
        v.method = method;
        const Plot plot = SubsidencePlot(v);
        const PlotSeries& s = SeriesNamed(plot, kSubsidenceSeries);
        // Indexing by half the count finds the middle depth if the count is odd: of 101 points,
        // index 50 has 50 on either side.
        ASSERT_EQ(s.points.size(), std::size_t(kSubsidencePlotPoints));
        const PlotMarker& solution = MarkerNamed(plot, "Solution");
        const double thickness =
            CalibratedLaminationThickness({1, method, v.depth, v.panelWidth, v.poissonsRatio, v.measuredDrawAngle});
        EXPECT_DOUBLE_EQ(solution.x, thickness) << method;
        const double factor = method == 2 ? SubsidenceFactorFromMeasured(0.5, v.depth, v.panelWidth, v.panelLength, 1)
                                          : SubsidenceFactorFromGeometry(v.depth, v.panelWidth, v.panelLength, 60, 1);
        EXPECT_DOUBLE_EQ(solution.y, factor) << method;
        // The middle of the curve is the model's depth; its ends half and one
        // and a half times it.
        EXPECT_DOUBLE_EQ(s.points[kSubsidencePlotPoints / 2].x, solution.x);
        EXPECT_DOUBLE_EQ(s.points.front().x,
                         CalibratedLaminationThickness({1, method, 500, v.panelWidth, 0.25, v.measuredDrawAngle}));
        EXPECT_DOUBLE_EQ(s.points.back().x,
                         CalibratedLaminationThickness({1, method, 1500, v.panelWidth, 0.25, v.measuredDrawAngle}));
        // The axes show thickness and factor only: the plot says that the
        // depth runs along the curve, and over which range.
        EXPECT_EQ(plot.note, "Depth varies along the curve from 500 to 1500 ft; the solution is at the seam depth "
                             "1000 ft");
        // The label carries value and unit behind the word, so the lookup by "Solution" matches
        // the beginning of the name.
        EXPECT_EQ(solution.name, MarkerLabel("Solution", thickness, "ft"));
    }
}

TEST(PlotCsv, NamesTheAxesAndQuotesNamesWithCommas)
{
    Plot plot;
    plot.xAxis = "Strain";
    plot.yAxis = "Average Stress (psi)";
    plot.series = {{"Ring 1, 2.5 ft from the rib", {{0, 0}, {0.001, 300.5}}}, {"Pillar \"A\"", {{0.1, 0.25}}}};
    plot.markers = {{PlotMarkerKind::HorizontalLine, "Mark-Bieniawski Strength = 900 psi", 0, 900}};
    // The comma in the ring's name forces quotes, and quotes inside a name are doubled. 0.1
    // appears with 17 significant digits, enough to read back the same double, while 0.001 and
    // 300.5 need fewer. A marker takes one row in the same four columns, with its kind in place of
    // "curve".
    EXPECT_EQ(PlotCsv(plot), "Series,Kind,Strain,Average Stress (psi)\n"
                             "\"Ring 1, 2.5 ft from the rib\",curve,0,0\n"
                             "\"Ring 1, 2.5 ft from the rib\",curve,0.001,300.5\n"
                             "\"Pillar \"\"A\"\"\",curve,0.10000000000000001,0.25\n"
                             "Mark-Bieniawski Strength = 900 psi,horizontal line,0,900\n");
}

// A CSV reader as a spreadsheet's: fields split at commas outside quotes,
// "" inside quotes one quote, one record per line.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text)
{
    // A small state machine over the characters: quoted says whether commas and line breaks are
    // data or separators. Field and record collect what has been read since the last separator and
    // the last line break.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Checked before the single quote, because a doubled one would otherwise end the
            // field. The ++i adds the second quote and steps past it, so "Pillar ""A""" reads as
            // Pillar "A".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            // Comma and line break both complete a field, so an empty field between two commas
            // still counts as one; the line break completes the record as well.
            record.push_back(field);
            field.clear();
            if (c == '\n') {
                records.push_back(record);
                record.clear();
            }
        } else {
            field += c;
        }
    }
    // Text after the last line break would stay in field or record and be lost from the result, so
    // it is reported.
    EXPECT_TRUE(field.empty() && record.empty()) << "the last line ends with a line break";
    return records;
}

// Every plot the program draws saves as one table that a CSV reader takes
// back whole: one header, every row as wide as it, each curve's points and
// each marker with its name and numbers as they were.
TEST(PlotCsv, ReadsBackAsOneTableWithEveryPointAndMarker)
{
    CalibrationValues calibration;
    calibration.unitSystem = 1;
    calibration.depth = 1000;
    calibration.panelWidth = 600;
    calibration.panelLength = 3000;
    calibration.hardRockPercent = 60;
    // One plot of each kind, so that names with commas, different marker kinds and very different
    // sizes of numbers all pass through the same writer.
    const Plot plots[] = {PillarCurvePlot(SofteningPillar(3)), AbutmentDecayPlot(FootPsiAbutment()),
                          SubsidencePlot(calibration), GobLawPlot({1, 100, 30000, 4000, 1, 330})};
    for (const Plot& plot : plots) {
        SCOPED_TRACE(plot.title);
        const auto table = ReadCsv(PlotCsv(plot));
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(table[0], (std::vector<std::string>{"Series", "Kind", plot.xAxis, plot.yAxis}));
        // Counts on from the header through the curves and then the markers. The writer must keep
        // that order, and the order within the plot, for the rows to line up.
        std::size_t row = 1;
        for (const PlotSeries& s : plot.series)
            for (const PlotPoint& p : s.points) {
                ASSERT_LT(row, table.size());
                // Guards the four column accesses below; a name with an unquoted comma would show
                // up here as a fifth field.
                ASSERT_EQ(table[row].size(), 4u) << "row " << row;
                EXPECT_EQ(table[row][0], s.name);
                EXPECT_EQ(table[row][1], "curve");
                // Compared exactly and not with a tolerance, which requires the writer to print
                // enough digits for each double to survive the trip through text.
                EXPECT_EQ(std::strtod(table[row][2].c_str(), nullptr), p.x);
                EXPECT_EQ(std::strtod(table[row][3].c_str(), nullptr), p.y);
                ++row;
            }
        for (const PlotMarker& m : plot.markers) {
            ASSERT_LT(row, table.size());
            ASSERT_EQ(table[row].size(), 4u) << "row " << row;
            EXPECT_EQ(table[row][0], m.name);
            EXPECT_NE(table[row][1], "curve");
            EXPECT_EQ(std::strtod(table[row][2].c_str(), nullptr), m.x);
            EXPECT_EQ(std::strtod(table[row][3].c_str(), nullptr), m.y);
            ++row;
        }
        EXPECT_EQ(row, table.size()) << "nothing else in the file";
    }
}

// Each marker's legend entry gives its value with the unit of its axis,
// and a plot whose curve runs over something the axes do not show says so.
TEST(PlotMarkers, NameTheirValuesWithUnits)
{
    const struct {
        Plot plot;
        const char* prefix;
        const char* unit;
    } cases[] = {
        {PillarCurvePlot(SofteningPillar(3)), "Mark-Bieniawski Strength", " MPa"},
        {PillarCurvePlot(SofteningPillar(1)), "Residual", " psi"},
        {AbutmentDecayPlot(FootPsiAbutment()), "Overburden Stress", " psi"},
        {AbutmentDecayPlot(FootPsiAbutment()), "Yield Zone", " ft"},
        {GobLawPlot({3, 0.7, 200, 27.6, 1, 6}), "Goal Stress", " MPa"},
        {GobLawPlot({0, 100, 30000, 4000, 1, 330}), "Upper Limit Stress", " psi"},
    };
    for (const auto& c : cases) {
        const std::string& name = MarkerNamed(c.plot, c.prefix).name;
        // Compares the end of the label. The leading blank in the expected unit makes sure that it
        // stands apart from the number.
        EXPECT_EQ(name.substr(name.size() - std::string(c.unit).size()), c.unit) << name;
    }
    // The point at the start of the abutment stress is a stress: its label
    // names it so, with the load share that sets it beside.
    const Plot abutment = AbutmentDecayPlot(FootPsiAbutment());
    // FindMarker gives a null pointer where there is no match, so absence can be tested. The
    // peak's label does contain "load share" in lower case, which must not count as a marker of
    // that name.
    EXPECT_EQ(FindMarker(abutment, "Load Share"), nullptr);
    const PlotMarker& peak = MarkerNamed(abutment, "Peak Abutment Stress");
    // This label ends in a bracket and not in its unit, so it is checked in full here and is left
    // out of the table above.
    EXPECT_EQ(peak.name, MarkerLabel("Peak Abutment Stress", peak.y, "psi") + " (load share " +
                             PlotNumber(FootPsiAbutment().loadShare) + ")");
    // The gob law names the final modulus it is drawn with.
    EXPECT_EQ(GobLawPlot({1, 100, 31067, 4000, 1, 330}).note, "Drawn with final gob modulus Ef = 31067 psi");
}

}  // namespace
}  // namespace quarvex
