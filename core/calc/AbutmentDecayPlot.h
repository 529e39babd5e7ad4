#pragma once
// The lamination thickness wizard's abutment as a plot: the abutment stress
// beside the panel decaying with distance from the panel edge, the yielded
// coal carrying its strength inside the yield zone, and the suggested
// extent, the extent used, the yield zone and the load share marked.

#include "core/calc/AbutmentExtentValues.h"
#include "core/calc/PlotSeries.h"

namespace quarvex {

inline constexpr const char* kAbutmentStressSeries = "Abutment Stress";
inline constexpr const char* kYieldedCoalSeries = "Yielded Coal Strength";

// The decay follows the calculated lamination thickness, or the trial
// thickness until there is one. The abutment stress is that of the load
// share of the overburden over half the gob width, above the overburden
// stress; the plot reaches 1.5 times the farthest of the extents.
Plot AbutmentDecayPlot(const AbutmentExtentValues& values);

}  // namespace quarvex
