#pragma once
// "Define Set" of the elastic-plastic coal page: a linear-elastic core and
// elastic-plastic zone materials whose peak stress follows the
// pillar-strength stress gradient.

#include "core/materials/CoalPageChecks.h"
#include "core/model/ModelRecord.h"

#include <vector>

namespace quarvex {

// What "Define Set" reads from the page's boxes.
struct ElasticPlasticInputs {
    int32_t seamNumber = 1;
    double thickness = 0;  // extraction thickness of the seam
    double coalModulus = 0;
    double plasticModulus = 0;
    double coalStrength = 0;
    int32_t numberOfSets = 1;
    int32_t setNumber = 1;
    int32_t zones = 4;
};

// Slots k0..k3 of a zone material at a distance from the rib: peak stress,
// peak strain, plastic modulus, Poisson's ratio. k4 is not touched.
void ElasticPlasticZoneSlots(double distance, const ElasticPlasticInputs& in, double poissonsRatio,
                             MaterialSlots& slots);

// The typed values of the page with their labels in the unit system.
std::vector<CoalPageValue> TypedValuesOf(const ElasticPlasticInputs& in, int unitSystem);

SetMaterials ElasticPlasticMaterials(const ElasticPlasticInputs& in, double poissonsRatio);

// The number of sets goes into the page and the sheet first; then the
// page's checks and questions, the common set steps, and on publishing the
// page's record of the set.
CoalSetResult DefineElasticPlasticSet(Prompt& prompt, CoalPage& page, WizardSheet& sheet,
                                      std::array<EpSet, kMaxSets>& records, const ElasticPlasticInputs& in);

}  // namespace quarvex
