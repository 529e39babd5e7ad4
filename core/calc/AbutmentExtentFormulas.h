#pragma once
// Lamination thickness of the overburden from the extent of the abutment load
// beside a mined panel. In a laminated overburden the abutment stress decays
// exponentially away from the edge of the yield zone, with a decay length set
// by the lamination thickness; taking the load to fall to 10 percent over the
// abutment extent gives the thickness. The yield zone width itself follows
// from a load balance between the abutment load and the yielded coal.
//
// Every function takes and returns values in the model's unit system and
// works internally in inches and psi.

namespace quarvex {

// Factors that take a value in the given unit system to inches and psi.
struct InchPsiFactors {
    double length = 1.0;
    double stress = 1.0;
    double gradient = 1.0;  // psi/in per display gradient unit
};
InchPsiFactors InchPsiFactorsFor(int unitSystem);

// Empirical abutment extent, 5 times the square root of the depth in feet,
// in the display units of the depth. A negative depth has no extent (0).
double SuggestedAbutmentExtent(double depth, int unitSystem);

// Share (0 to 1) of the panel's overburden load carried by one abutment.
// Depth and gob width count as whole numbers (their fractions dropped). A
// deep, narrow (subcritical) panel, H / W above 1.3, spans the gob and puts
// most of the load on the abutments; a wide (supercritical) one carries it on
// the caved gob. No ratio (both whole numbers 0) gives 0.
double SuggestedLoadShare(double depth, double gobWidth, double abutmentAngleDegrees);

// What the yield-zone load balance reads, in display units.
struct YieldZoneInputs {
    int unitSystem = 0;
    double rockModulus = 0;
    double poissonsRatio = 0;
    double seamModulus = 0;
    double seamThickness = 0;
    double seamDepth = 0;
    double gobWidth = 0;
    double coalStrength = 0;
    double loadShare = 0;  // fraction of the overburden load on the abutment
    double trialThickness = 0;
    double stressGradient = 0;
};

inline constexpr int kYieldZoneIterations = 50;
inline constexpr double kYieldZoneStepTolerance = 1e-7;  // inches

// Width of the yield zone for which the abutment load within it equals the
// strength of the yielded coal (Newton's method from the trial thickness).
// 0 when the iteration does not settle in 50 steps or breaks down.
double CalculatedYieldZone(const YieldZoneInputs& in);

// What the decay of the abutment load depends on, in display units.
struct AbutmentDecayInputs {
    int unitSystem = 0;
    double rockModulus = 0;
    double poissonsRatio = 0;
    double seamModulus = 0;
    double seamThickness = 0;
    double laminationThickness = 0;
};

// Rate k (per display length) at which the abutment load L decays away from
// the panel edge, its stress being L k e^(-k x): √(2 Es / (Er h λ)) with
// λ = t / √(12 (1 − ν²)). The yield-zone balance integrates this stress; the
// thickness formula is its inverse for a decay to 10 percent. 0 when the
// inputs give no finite rate.
double AbutmentDecayRate(const AbutmentDecayInputs& in);

// What the thickness formula reads, in display units.
struct AbutmentThicknessInputs {
    int unitSystem = 0;
    double rockModulus = 0;
    double poissonsRatio = 0;
    double seamModulus = 0;
    double seamThickness = 0;
    double abutmentExtent = 0;
    double yieldZoneWidth = 0;
};

// Lamination thickness for which the abutment load decays to 10 percent over
// the extent beyond the yield zone. 0 when the inputs give no finite
// thickness (a rock modulus or seam thickness of 0).
double LaminationThicknessFromAbutment(const AbutmentThicknessInputs& in);

}  // namespace quarvex
