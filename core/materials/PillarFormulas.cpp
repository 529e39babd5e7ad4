#include "core/materials/PillarFormulas.h"

#include <cmath>

namespace quarvex {
namespace {

constexpr double kPillarFeetPerMetre = 3.2808399;
constexpr double kPillarPsiPerPascal = 0.000145037738;
constexpr double kPillarPsiPerMegapascal = 145.037738;

// The strength goes through psi and back in the metric systems; the round
// trip is kept because it decides the last bits of the residual stress.
double StressFactor(double strength, int unitSystem)
{
    if (unitSystem == 2)
        return kPillarPsiPerPascal * (strength / kPillarPsiPerPascal);
    if (unitSystem == 3)
        return (strength / kPillarPsiPerMegapascal) * kPillarPsiPerMegapascal;
    return strength;
}

}  // namespace

double StressGradient(double distance, double thickness, double strength)
{
    return (2.16 * distance / thickness + 0.64) * strength;
}

double DistanceInFeet(double distance, int unitSystem)
{
    switch (unitSystem) {
    case 0: return distance / 12;
    case 2:
    case 3: return kPillarFeetPerMetre * distance;
    default: return distance;
    }
}

double ResidualStress(double distance, double thickness, double strength, double paramA, double paramB, int unitSystem)
{
    return StressFactor(strength, unitSystem) * paramA *
           std::pow(DistanceInFeet(distance, unitSystem) / thickness, paramB);
}

double MarkBieniawskiInSituStrength(int unitSystem)
{
    // The formula is calibrated in psi; the metric systems take the same
    // 900 psi in their own stress unit.
    switch (unitSystem) {
    case 2: return 6205281.561;
    case 3: return 6.205281561;
    default: return 900;
    }
}

}  // namespace quarvex
