#pragma once
// The strain-softening coal page's pillar as a plot: the average
// stress-strain curve of the ring model with its peak, residual and
// Mark-Bieniawski strength marked, and the curve of each ring by its
// distance from the rib.

#include "core/calc/PlotSeries.h"
#include "core/materials/PillarRingModel.h"

namespace quarvex {

inline constexpr const char* kPillarAverageSeries = "Pillar Average";

Plot PillarCurvePlot(const PillarRingModel& model);
// The average curve and its markers alone, without a curve per ring.
Plot PillarAveragePlot(const PillarRingModel& model);

}  // namespace quarvex
