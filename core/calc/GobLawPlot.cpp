#include "core/calc/GobLawPlot.h"

#include "core/calc/LaminatedMaterials.h"
#include "core/calc/UnitText.h"

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

constexpr int kSearchPoints = 4000;
constexpr double kHeadroom = 1.25;

LaminatedMaterial GobMaterial(const GobLawInputs& in)
{
    // Material type 5 of the laminated model: p1 E0, p2 Ef, p3 upper limit,
    // p4 height factor.
    return {5, in.initialModulus, in.finalModulus, in.upperLimitStress, in.heightFactor, 0};
}

// The strain at which the law reaches a stress, by bisection on the
// monotonic law; full closure when it never does.
double StrainAtStress(const LaminatedMaterial& gob, double stress, double closure)
{
    if (!(MaterialStress(gob, closure) > stress))
        return closure;
    double low = 0, high = closure;
    for (int i = 0; i < 200 && high - low > 1e-15 * closure; ++i) {
        const double middle = 0.5 * (low + high);
        (MaterialStress(gob, middle) < stress ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace

double GobLawStress(const GobLawInputs& in, double strain) { return MaterialStress(GobMaterial(in), strain); }

Plot GobLawPlot(const GobLawInputs& in)
{
    Plot plot;
    plot.title = "Strain-Hardening Gob Law";
    plot.xAxis = "Strain";
    plot.yAxis = UnitText(in.unitSystem, "Gob Stress (psi)", "Gob Stress (psi)", "Gob Stress (Pa)", "Gob Stress (MPa)");
    plot.note = "Drawn with " + MarkerLabel("final gob modulus Ef", in.finalModulus, StressUnitText(in.unitSystem));
    const LaminatedMaterial gob = GobMaterial(in);
    // The gob cannot close by more than its compressible height.
    const double closure = in.heightFactor > 0 ? in.heightFactor : 1.0;
    const double top = kHeadroom * std::max(in.upperLimitStress, in.goalStress);

    double end = top > 0 ? StrainAtStress(gob, top, closure) : closure;
    // A law that reaches the top at once (or a stiffness that is not a
    // number) still gets a visible stretch of curve.
    if (!(end > 0))
        end = closure / kSearchPoints;

    PlotSeries law{kGobLawSeries, {}};
    for (int i = 0; i < kCurvePoints; ++i) {
        const double strain = end * i / (kCurvePoints - 1);
        law.points.push_back({strain, MaterialStress(gob, strain)});
    }
    plot.series.push_back(std::move(law));

    // Both moduli are tangents of the stress against closure of the gob's
    // compressible height, so against the plotted strain their slopes are
    // divided by the height factor. E0 is the tangent at no stress, Ef the
    // one where the stress reaches the upper limit.
    const double limitStrain = StrainAtStress(gob, in.upperLimitStress, closure);
    const double initialSlope = in.initialModulus / closure;
    const double finalSlope = in.finalModulus / closure;
    const double initialEnd = initialSlope > 0 ? std::min(end, top / initialSlope) : end;
    plot.series.push_back({kInitialModulusSeries, {{0, 0}, {initialEnd, initialSlope * initialEnd}}});
    if (limitStrain < closure) {
        const double halfSpan = 0.25 * end;
        // The tangent is drawn from where it crosses no stress at the lowest.
        const double from = std::max({0.0, limitStrain - halfSpan, limitStrain - in.upperLimitStress / finalSlope});
        const double to = std::min(end, limitStrain + halfSpan);
        plot.series.push_back({kFinalModulusSeries,
                               {{from, in.upperLimitStress + finalSlope * (from - limitStrain)},
                                {to, in.upperLimitStress + finalSlope * (to - limitStrain)}}});
    }

    plot.markers.push_back({PlotMarkerKind::HorizontalLine,
                            MarkerLabel("Upper Limit Stress", in.upperLimitStress, StressUnitText(in.unitSystem)), 0,
                            in.upperLimitStress});
    plot.markers.push_back({PlotMarkerKind::HorizontalLine,
                            MarkerLabel("Goal Stress", in.goalStress, StressUnitText(in.unitSystem)), 0,
                            in.goalStress});
    return plot;
}

}  // namespace quarvex
