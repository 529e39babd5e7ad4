#pragma once
// The calibration wizard's result as a plot: how the subsidence factor and
// the lamination thickness move together when the overburden depth varies
// around the model's depth (both regressions are driven by the depth), with
// the solution at the model's depth marked.

#include "core/calc/CalibrationValues.h"
#include "core/calc/PlotSeries.h"

namespace quarvex {

inline constexpr const char* kSubsidenceSeries = "Subsidence Factor";
inline constexpr int kSubsidencePlotPoints = 41;

// Depths from half to one and a half times the wizard's depth. The factor
// comes from the panel geometry, or from the measured factor for the
// measured-data method; the thickness from the chosen method.
Plot SubsidencePlot(const CalibrationValues& values);

// The subsidence factor and the lamination thickness at a depth.
PlotPoint SubsidenceAtDepth(const CalibrationValues& values, double depth);

}  // namespace quarvex
