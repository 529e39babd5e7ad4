#include "core/calc/AbutmentExtentValues.h"

#include "core/calc/WizardModelBinding.h"

namespace quarvex {
namespace {

using V = AbutmentExtentValues;
using M = ModelRecord;

// The wizard's own fields: loaded when it opens, stored by OK.
constexpr ModelBinding<V, double> kKeptNumbers[] = {
    {&V::seamModulus, &M::abutSeamModulus},       {&V::seamThickness, &M::abutSeamThickness},
    {&V::seamDepth, &M::abutSeamDepth},           {&V::gobWidth, &M::abutGobWidth},
    {&V::coalStrength, &M::abutCoalStrength},     {&V::suggestedExtent, &M::abutSuggestedExtent},
    {&V::loadExtent, &M::abutLoadExtent},         {&V::loadPortion, &M::abutLoadPortion},
    {&V::loadShare, &M::abutLoadPercent},         {&V::calculatedYieldZone, &M::abutCalculatedYieldZone},
    {&V::yieldZoneWidth, &M::abutYieldZoneWidth}, {&V::laminationThickness, &M::abutLaminationThickness},
};
constexpr ModelBinding<V, int> kKeptSwitches[] = {
    {&V::useSuggestedExtent, &M::abutUseSuggestedExtent},
    {&V::useCalculatedYieldZone, &M::abutUseCalculatedYieldZone},
};

}  // namespace

AbutmentExtentValues LoadAbutmentExtent(const ModelRecord& model)
{
    // What the wizard is given and shows, or reads but does not store.
    AbutmentExtentValues v;
    v.unitSystem = model.unitSystem;
    v.abutmentAngle = model.abutmentAngle;
    v.rockModulus = model.rockModulus;
    v.poissonsRatio = model.rockPoissonsRatio;
    v.stressGradient = model.verticalStressGradient;
    v.suggestedLoadShare = model.abutSuggestedLoadPercent;
    v.useSuggestedLoad = model.abutUseSuggestedLoad;
    v.trialThickness = model.laminationThickness;

    LoadBound<V, double>(model, kKeptNumbers, v);
    LoadBound<V, int>(model, kKeptSwitches, v);
    if (model.abutWizardUsed == 0) {
        v.seamThickness = model.seamThickness[1];
        v.seamDepth = model.seamDepth[1];
    }
    return v;
}

void StoreAbutmentExtent(const AbutmentExtentValues& v, ModelRecord& model)
{
    StoreBound<V, double>(v, kKeptNumbers, model);
    StoreBound<V, int>(v, kKeptSwitches, model);
    model.abutWizardUsed = 1;
    AdoptLaminationThickness(v.laminationThickness, model);
}

}  // namespace quarvex
