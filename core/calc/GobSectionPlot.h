#pragma once
// The gob page's 2-D model run as plots: the vertical stress and the seam
// closure across the cross-section, from the solid barrier through its
// yield zone and the panel edge into the gob and out again, with the panel
// edges, the yield zones' limits and the stresses the gob is judged by
// marked. Lengths and stresses are in the page's units.

#include "core/calc/LaminatedModel2D.h"
#include "core/calc/PlotSeries.h"

namespace quarvex {

inline constexpr const char* kSectionStressSeries = "Vertical Stress";
inline constexpr const char* kSectionClosureSeries = "Seam Closure";

// Each element is drawn at its centre, measured from the row's west end.
// The goal stress is the page's (load on gob times overburden stress); the
// final gob modulus is the one the run found, in the page's units, which
// each plot names.
Plot GobSectionStressPlot(const LaminatedSection& section, int unitSystem, double goalStress, double runModulus);
Plot GobSectionClosurePlot(const LaminatedSection& section, int unitSystem, double runModulus);

// "Drawn from the 2-D run with final gob modulus Ef = 36319 psi".
std::string RunModulusNote(double runModulus, int unitSystem);

}  // namespace quarvex
