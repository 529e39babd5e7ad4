#pragma once
// The strain-hardening gob law as a plot: stress against strain (closure
// over the seam thickness), with the tangents of the initial and final
// moduli, the upper-limit stress at which the final modulus is reached and
// the goal stress the gob has to carry.

#include "core/calc/PlotSeries.h"

namespace quarvex {

// In the model's units; the law is the one the laminated model solves with.
struct GobLawInputs {
    int unitSystem = 0;
    double initialModulus = 0;  // E0
    double finalModulus = 0;    // Ef
    double upperLimitStress = 0;
    double heightFactor = 1;  // compressible height over seam thickness
    double goalStress = 0;
};

inline constexpr const char* kGobLawSeries = "Gob Stress";
inline constexpr const char* kInitialModulusSeries = "Initial Modulus E0";
inline constexpr const char* kFinalModulusSeries = "Final Modulus Ef";

// Stress of the gob at a strain, as the solver computes it.
double GobLawStress(const GobLawInputs& in, double strain);

// The curve runs from no strain until the stress passes 1.25 times the
// larger of the upper-limit and goal stresses, or to full closure.
Plot GobLawPlot(const GobLawInputs& in);

}  // namespace quarvex
