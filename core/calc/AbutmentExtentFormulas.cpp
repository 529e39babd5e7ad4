#include "core/calc/AbutmentExtentFormulas.h"

#include "core/calc/FiniteOrZero.h"

#include <cmath>

namespace quarvex {
namespace {

// The wizard's own rounded constants, kept as they are so that results match
// the figures engineers have worked with.
constexpr double kAbutmentInchesPerMetre = 39.3700787;
constexpr double kAbutmentPsiPerPascal = 0.0001450377377;
constexpr double kAbutmentFeetPerMetre = 3.28083989501312;
constexpr double kRoundedPi = 3.1415926535;

// λ of a plate of thickness t: t / √(12 (1 − ν²)).
double PlateLength(double thickness, double poissonsRatio)
{
    return thickness / std::sqrt(12.0 * (1.0 - poissonsRatio * poissonsRatio));
}

// Rate (per inch) at which the abutment load decays away from the panel
// edge: √(2 Es / (Er h λ)), all in inches and psi.
double DecayRateInches(double rockModulus, double poissonsRatio, double seamModulus, double seamThickness,
                       double laminationThickness)
{
    const double lambda = PlateLength(laminationThickness, poissonsRatio);
    return std::sqrt(2.0 * seamModulus / (rockModulus * seamThickness * lambda));
}

}  // namespace

InchPsiFactors InchPsiFactorsFor(int unitSystem)
{
    switch (unitSystem) {
    case 1: return {12.0, 1.0, 1.0 / 12.0};
    case 2: return {kAbutmentInchesPerMetre, kAbutmentPsiPerPascal, kAbutmentPsiPerPascal / kAbutmentInchesPerMetre};
    case 3: {
        const double psiPerMegapascal = 1000000.0 * kAbutmentPsiPerPascal;
        return {kAbutmentInchesPerMetre, psiPerMegapascal, psiPerMegapascal / kAbutmentInchesPerMetre};
    }
    default: return {1.0, 1.0, 1.0};
    }
}

double SuggestedAbutmentExtent(double depth, int unitSystem)
{
    if (depth < 0)
        return 0;
    switch (unitSystem) {
    case 1: return std::sqrt(depth) * 5.0;
    case 2:
    case 3: return std::sqrt(depth * kAbutmentFeetPerMetre) * 5.0 / kAbutmentFeetPerMetre;
    default: return std::sqrt(depth / 12.0) * 5.0 * 12.0;
    }
}

double SuggestedLoadShare(double depth, double gobWidth, double abutmentAngleDegrees)
{
    const double wholeDepth = std::trunc(depth);
    const double wholeWidth = std::trunc(gobWidth);
    const double ratio = wholeDepth / wholeWidth;
    if (std::isnan(ratio))
        return 0;
    // The ratio is the same in any length unit, so the shares need no
    // conversion to inches.
    const double tanAngle = std::tan(abutmentAngleDegrees * kRoundedPi / 180.0);
    const double share = ratio > 1.3 ? 1.0 - wholeWidth / (4.0 * wholeDepth * tanAngle) : ratio * tanAngle;
    return FiniteOrZero(share);
}

double CalculatedYieldZone(const YieldZoneInputs& in)
{
    const InchPsiFactors f = InchPsiFactorsFor(in.unitSystem);
    const double rockModulus = in.rockModulus * f.stress;
    const double seamModulus = in.seamModulus * f.stress;
    const double seamThickness = in.seamThickness * f.length;
    const double depth = in.seamDepth * f.length;
    const double gobWidth = in.gobWidth * f.length;
    const double coalStrength = in.coalStrength * f.stress;
    const double trialThickness = in.trialThickness * f.length;
    const double overburdenStress = in.stressGradient * f.gradient * depth;

    const double decay = DecayRateInches(rockModulus, in.poissonsRatio, seamModulus, seamThickness, trialThickness);
    // Half the panel's load taken by this abutment.
    const double abutmentLoad = in.loadShare * overburdenStress * gobWidth / 2.0;

    // Abutment load within x against the Mark-Bieniawski strength of the
    // yielded coal integrated over x; x = 0 is always a root, the one sought
    // lies beyond it.
    auto balance = [&](double x) {
        return abutmentLoad * (1.0 - std::exp(-decay * x)) - coalStrength * (1.08 * x * x / seamThickness + 0.64 * x);
    };
    auto slope = [&](double x) {
        return abutmentLoad * decay * std::exp(-decay * x) - 2.16 * coalStrength * x / seamThickness -
               0.64 * coalStrength;
    };

    double x = trialThickness;
    for (int i = 0; i < kYieldZoneIterations; ++i) {
        const double step = balance(x) / slope(x);
        if (!std::isfinite(step))
            return 0;
        x -= step;
        if (std::fabs(step) < kYieldZoneStepTolerance)
            return x / f.length;
    }
    return 0;
}

double AbutmentDecayRate(const AbutmentDecayInputs& in)
{
    const InchPsiFactors f = InchPsiFactorsFor(in.unitSystem);
    const double perInch = DecayRateInches(in.rockModulus * f.stress, in.poissonsRatio, in.seamModulus * f.stress,
                                           in.seamThickness * f.length, in.laminationThickness * f.length);
    return FiniteOrZero(perInch * f.length);
}

double LaminationThicknessFromAbutment(const AbutmentThicknessInputs& in)
{
    const InchPsiFactors f = InchPsiFactorsFor(in.unitSystem);
    const double rockModulus = in.rockModulus * f.stress;
    const double seamModulus = in.seamModulus * f.stress;
    const double seamThickness = in.seamThickness * f.length;
    const double decayLength = (in.abutmentExtent - in.yieldZoneWidth) * f.length / std::log(0.1);
    const double thickness = 2.0 * seamModulus * std::sqrt(12.0 * (1.0 - in.poissonsRatio * in.poissonsRatio)) /
                             (rockModulus * seamThickness) * decayLength * decayLength;
    return FiniteOrZero(thickness / f.length);
}

}  // namespace quarvex
