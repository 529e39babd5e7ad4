#pragma once
// "Define Set" of the strain-softening coal page: a linear-elastic core and
// strain-softening zone materials whose peak stress follows the
// pillar-strength stress gradient and whose residual stress follows the
// residual power law. The coal strength and the power-law parameters come
// from the page's boxes ("Default Value", "Specified Value") or from
// calibrating the ring model of the pillar ("Calculated Value").

#include "core/materials/PillarRingModel.h"
#include "core/materials/CoalPageChecks.h"
#include "core/model/ModelRecord.h"

#include <functional>
#include <vector>

namespace quarvex {

enum class SofteningMode { DefaultValue = 1, CalculatedValue = 2, SpecifiedValue = 3 };

// What "Define Set" reads from the page's boxes. A calibration writes its
// strength and parameters back here, and "Specified Value" its strength
// drop, for the boxes to show.
struct StrainSofteningInputs {
    int32_t seamNumber = 1;
    double thickness = 0;
    double pillarWidth = 0;
    double pillarLength = 0;
    double coalModulus = 0;
    double coalStrength = 0;
    double residualStrainFactor = 4;
    double paramA = 1.457;
    double paramB = 1.2799;
    double strengthDropPercent = 0;
    SofteningMode mode = SofteningMode::DefaultValue;
    int32_t numberOfSets = 1;
    int32_t setNumber = 1;
    int32_t zones = 4;
};

// The typed values of the page with their labels in the unit system.
std::vector<CoalPageValue> TypedValuesOf(const StrainSofteningInputs& in, int unitSystem);

// Slots k0..k4 of a zone material at a distance from the rib: peak stress,
// peak strain, residual stress, residual strain, Poisson's ratio.
void StrainSofteningZoneSlots(double distance, const StrainSofteningInputs& in, double poissonsRatio, int unitSystem,
                              MaterialSlots& slots);

SetMaterials StrainSofteningMaterials(const StrainSofteningInputs& in, double poissonsRatio, int unitSystem);

// The ring model of the page's pillar (geometry truncated to whole units).
PillarRingModel PillarModelOf(const StrainSofteningInputs& in, double elementWidth, int unitSystem);

// showValues, when given, is handed the values the set will be made with (a
// calibration's strength and parameters, the strength drop of "Specified
// Value") before any question about the set is asked, so that the page can
// show the numbers the user is asked about.
CoalSetResult DefineStrainSofteningSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet,
                                       std::array<SsSet, kMaxSets>& records, StrainSofteningInputs& in,
                                       const std::function<void(const StrainSofteningInputs&)>& showValues = {});

}  // namespace quarvex
