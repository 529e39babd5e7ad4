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
// The goal stress is the page's (load on gob times overburden stress).
Plot GobSectionStressPlot(const LaminatedSection& section, int unitSystem, double goalStress);
Plot GobSectionClosurePlot(const LaminatedSection& section, int unitSystem);

}  // namespace quarvex
