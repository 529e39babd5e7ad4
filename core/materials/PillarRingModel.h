#pragma once
// Ring model of a rectangular coal pillar: the pillar is cut into square
// elements and the elements into concentric rings (a corner ring and a side
// ring per yield zone, then the core). Each ring follows a strain-softening
// curve whose peak stress comes from the pillar-strength stress gradient and
// whose residual stress comes from the residual power law; the average
// stress of the pillar over a strain history gives its peak, residual and
// strength drop, which the strain-softening coal page calibrates against.

#include <array>
#include <cstdint>

namespace quarvex {

inline constexpr int kStrainSteps = 200;  // strain 0 .. 0.199
inline constexpr double kStrainStep = 0.001;
inline constexpr double StrainOfStep(int step) { return kStrainStep * step; }
inline constexpr int kResidualStep = 198;  // the step whose average is the residual

struct PillarResponse {
    double peak = 0;      // last strict local maximum of the average curve, 0 when there is none
    double residual = 0;  // average stress at the residual step
    double drop = 0;      // (peak - residual) / peak; 0 when there is no peak
};

using AverageCurve = std::array<double, kStrainSteps>;

struct PillarRingModel {
    // Geometry in whole length units: the page's pillar width and length,
    // the extraction thickness and the element width, truncated.
    int32_t width = 0;
    int32_t length = 0;
    int32_t height = 0;
    int32_t elementSize = 0;
    int32_t zones = 0;
    double modulus = 0;
    double strength = 0;
    double residualStrainFactor = 0;
    double paramA = 0;
    double paramB = 0;
    double targetDrop = 0;  // a fraction, 0.3 for 30 %
    // Unit system of the stresses; it only sets the in-situ strength of
    // the Mark-Bieniawski formula (900 psi in the model's stress unit).
    int32_t unitSystem = 0;

    int elementsAcross() const;            // nw
    int elementsAlong() const;             // nl
    int ringCount() const;                 // N; 0 without element size
    double ringDistance(int ring) const;   // ring 1..N, from the rib
    int64_t ringElements(int ring) const;  // ring 1..N
    double ringStress(int ring, double strain) const;
    AverageCurve average() const;
    PillarResponse response() const;
    double markBieniawskiStrength() const;
};

// A length of the model truncated towards zero into a geometry field;
// values beyond the 32-bit range are clamped and NaN gives 0.
int32_t TruncatedLength(double value);

}  // namespace quarvex
