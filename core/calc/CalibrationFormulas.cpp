/*
 * Computes subsidence factors, panel offsets and lamination thickness from depth, panel size and
 * rock data. Inputs in display units are converted to feet, put through the fitted formulas and,
 * where the result is a length, converted back. Results outside a formula's range end as 0 or, for
 * the two panel thickness methods, as one foot.
 */
#include "core/calc/CalibrationFormulas.h"

#include "core/calc/FiniteOrZero.h"
#include "core/model/ModelRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarvex {
namespace {

// The regressions were published with e rounded to 2.718282.
constexpr double kRoundedE = 2.718282;

// NaN fails both comparisons, so a regression that broke down is turned away like one out of
// range.
bool IsSubsidenceFactor(double factor) { return factor >= 0 && factor < 1; }

// Falls with depth: about 0.525 at 1000 ft. Below roughly 10 ft it reaches 1 or more, and the
// callers' range check then gives 0.
double DepthRegression(double depthFeet) { return 1.9381 * std::pow(depthFeet + 23.4185, -0.1884); }

}  // namespace

// System 0 is inches, 2 and 3 are metres; system 1 and unknown codes pass through as feet.
double ToFeet(double length, int unitSystem)
{
    switch (unitSystem) {
    case 0: return length / 12.0;
    case 2:
    case 3: return length / metresPerFoot;
    default: return length;
    }
}

double ToPsi(double stress, int unitSystem)
{
    switch (unitSystem) {
    case 2: return stress / 6894.76;
    case 3: return stress / 0.00689476;
    default: return stress;
    }
}

double FeetToDisplay(double feet, int unitSystem)
{
    switch (unitSystem) {
    case 0: return feet * 12.0;
    case 2:
    case 3: return feet * metresPerFoot;
    default: return feet;
    }
}

double PsiToDisplay(double psi, int unitSystem)
{
    switch (unitSystem) {
    case 2: return psi * 6894.757;
    case 3: return psi * 0.006894757;
    default: return psi;
    }
}

double OverburdenStress(double depth, double stressGradient) { return depth * stressGradient; }

double SubsidenceFactorFromDepth(double depth, int unitSystem)
{
    const double factor = DepthRegression(ToFeet(depth, unitSystem));
    return IsSubsidenceFactor(factor) ? factor : 0.0;
}

double WidthLengthFactor(double depth, double panelWidth, double panelLength)
{
    // A panel wider (or longer) than the critical width 1.2 H leaves its
    // ratio out; a ratio of 1 or more counts with its square root.
    const double widthRatio = 1.2 * depth / panelWidth;
    const double lengthRatio = 1.2 * depth / panelLength;
    // With H = 1000, W = 800 and Lp = 4000 the ratios are 1.5 and 0.3: the length drops out and
    // the factor is √1.5, about 1.22.
    if (widthRatio < 1 && lengthRatio < 1)
        return 1.0;
    if (widthRatio < 1)
        return std::sqrt(lengthRatio);
    if (lengthRatio < 1)
        return std::sqrt(widthRatio);
    return std::sqrt(widthRatio * lengthRatio);
}

double SubsidenceFactorFromGeometry(double depth, double panelWidth, double panelLength, double hardRockPercent,
                                    int unitSystem)
{
    const double h = ToFeet(depth, unitSystem);
    const double w = ToFeet(panelWidth, unitSystem);
    const double l = ToFeet(panelLength, unitSystem);
    double factor = 0;
    // Below 50 percent hard rock only the depth counts; width and length have no effect.
    if (hardRockPercent < 50) {
        factor = DepthRegression(h);
    } else {
        const double strongRoof = 0.66 * std::exp(-0.00034 * hardRockPercent * hardRockPercent) + 0.12;
        // At 50 percent, H = 1000 ft, W = 1500 ft and Lp = 3000 ft this is 0.989 × 0.402 × 1,
        // about 0.40. The width term has a pole at W/H = 0.43; close to it the result leaves the
        // range and becomes 0.
        factor = (1.017 - 0.03 / (w / h - 0.43)) * strongRoof * WidthLengthFactor(h, w, l);
    }
    return IsSubsidenceFactor(factor) ? factor : 0.0;
}

double SubsidenceFactorFromMeasured(double measuredFactor, double depth, double panelWidth, double panelLength,
                                    int unitSystem)
{
    const double g =
        WidthLengthFactor(ToFeet(depth, unitSystem), ToFeet(panelWidth, unitSystem), ToFeet(panelLength, unitSystem));
    return FiniteOrZero(measuredFactor * g);
}

PanelOffsets PanelOffsetsFromDepth(double depth, int unitSystem)
{
    const double h = ToFeet(depth, unitSystem);
    // Grows with depth up to about 1340 ft and shrinks beyond it.
    const double subsidex = 0.382075 * h * std::pow(0.999253, h);
    // Starts at 0.61 for zero depth and rises towards 1.083.
    const double fraction = 1.083 - 0.473 * std::pow(kRoundedE, -2.5e-7 * std::pow(h, 1.87));
    return {FeetToDisplay(subsidex, unitSystem), fraction, FeetToDisplay(subsidex * fraction, unitSystem)};
}

double CalibratedLaminationThickness(const CalibrationThicknessInputs& in)
{
    const double h = ToFeet(in.depth, in.unitSystem);
    const double w = ToFeet(in.panelWidth, in.unitSystem);
    double feet = 0;
    switch (static_cast<CalibrationMethod>(in.method)) {
    case CalibrationMethod::PanelWithOffset:
        // About 20 ft at a depth of 1000 ft; negative for very shallow panels, where the one-foot
        // floor below takes over.
        feet = 101.231305 - 105.33852 * std::pow(kRoundedE, -6.57e-6 * std::pow(h, 1.532177));
        break;
    case CalibrationMethod::PanelWithoutOffset: {
        // At H = 1000 ft this is about 59.3 ft; a panel 800 ft wide is below 1200 ft and scales it
        // by about 0.95, to about 56.5 ft.
        const double t0 = 91.643779 - 94.230439 * std::pow(kRoundedE, -4.81e-7 * std::pow(h, 2.115707));
        // A subcritical panel (narrower than 1.2 H) has its own width regression.
        feet = w >= 1.2 * h ? t0 : (7.54559 * std::pow(h, 1.070778) * std::pow(w, -1.529483) + 0.505624) * t0;
        break;
    }
    case CalibrationMethod::MeasuredData: {
        // Angle of draw of a laminated plate: tan² β = 2π t / (H √(3 (1 − ν²))).
        const double tanDraw = std::tan(in.drawAngle * std::numbers::pi / 180.0);
        // With 25 degrees, ν = 0.25 and H = 1000 ft the thickness is about 58 ft. Returning from
        // here skips the floor, so an angle of 0 gives 0.
        const double thickness = tanDraw * tanDraw * h * std::sqrt(3.0 * (1.0 - in.poissonsRatio * in.poissonsRatio)) /
                                 (2.0 * std::numbers::pi);
        return FiniteOrZero(FeetToDisplay(thickness, in.unitSystem));
    }
    default: return 0;
    }
    // FiniteOrZero has to come inside the max: std::max with NaN as its first argument would
    // return NaN instead of the floor.
    return std::max(FiniteOrZero(FeetToDisplay(feet, in.unitSystem)), FeetToDisplay(1.0, in.unitSystem));
}

}  // namespace quarvex
