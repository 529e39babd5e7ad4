#pragma once
// Final modulus of a strain-hardening gob calibrated from subsidence: the
// modulus for which the gob, compressed to the subsidence factor, carries the
// full overburden stress.
//
// The gob law (strain hardening): σ(ε) = E0 / b × (e^(b ε) − 1) with
// b = (Ef − E0) / σu. The answer is the first modulus of the scan
// Ef = 5000, 5000.1, 5000.2, … psi whose residual p − σ lies within
// ±0.1 psi. The scan itself would step through millions of moduli and, when
// no modulus fits, never end; the search below finds the same scan point by
// bisection on the monotonic law and stops at an upper modulus.

#include <cstdint>
#include <optional>

namespace quarvex {

inline constexpr double kGobScanStartPsi = 5000.0;
inline constexpr double kGobScanStepPsi = 0.1;
inline constexpr double kGobScanBandPsi = 0.1;
// No gob is stiffer than rock; the scan ends here.
inline constexpr double kGobScanEndPsi = 1e10;

// What the wizard says when no scan point fits.
inline constexpr const char* kNoFinalGobModulusMessage =
    "No final modulus for the gob between 5000 psi and 1e+10 psi carries the overburden stress.\n"
    "Please check the subsidence factor and the gob parameters.";

// Everything in psi; strain = subsidence factor / gob height factor.
struct GobCalibrationPsi {
    double overburdenStress = 0;
    double initialModulus = 0;
    double stressLimit = 0;
    double strain = 0;
};

// Modulus of scan point k (5000 + 0.1 k psi) and the number of scan points.
double GobScanModulus(std::int64_t point);
std::int64_t GobScanPointCount();

// Gob stress at the strain for a final modulus, exactly as the scan computes it.
double StrainHardeningGobStress(const GobCalibrationPsi& gob, double finalModulus);

// True when scan point k satisfies the overburden stress.
bool GobScanPointFits(const GobCalibrationPsi& gob, std::int64_t point);

// The first scan point that fits, or empty when none up to the end does.
std::optional<std::int64_t> FirstFittingGobScanPoint(const GobCalibrationPsi& gob);

// What the wizard's Calculate button reads, in display units.
struct GobCalibrationInputs {
    int unitSystem = 0;
    double subsidenceFactor = 0;
    double initialModulus = 0;
    double overburdenStress = 0;
    double stressLimit = 0;
    double heightFactor = 0;
};

// The final gob modulus in display units, or empty when no modulus of the
// scan carries the overburden stress.
std::optional<double> CalibratedFinalGobModulus(const GobCalibrationInputs& in);

}  // namespace quarvex
