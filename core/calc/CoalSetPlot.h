#pragma once
// A coal set as a plot: the stress-strain curve of each of its materials,
// the zone materials named by their distance from the rib and drawn in
// their material colours, and on the strain-softening page the average
// curve of the pillar's ring model with its peak, residual and
// Mark-Bieniawski strength marked.

#include "core/calc/PlotSeries.h"
#include "core/materials/PillarRingModel.h"
#include "core/materials/SetWriting.h"

namespace quarvex {

// Where the set goes: the material number (1-based) of its linear-elastic
// core, its zones and the element width the distances come from; lengths
// and stresses in the model's unit system.
struct CoalSetPlace {
    int coreMaterial = 1;
    int zones = 0;
    double elementWidth = 0;
    int unitSystem = 0;
};

// The materials are the ones Define Set would write, at the strains of the
// ring model (0 to 0.199). The core's elastic line is cut where it passes
// the highest stress of the other curves, so that it does not flatten them.
Plot CoalSetPlot(const SetMaterials& materials, const CoalSetPlace& place);
// The same with the pillar's average curve first and its results marked.
Plot CoalSetPlot(const SetMaterials& materials, const CoalSetPlace& place, const PillarRingModel& pillar);

}  // namespace quarvex
