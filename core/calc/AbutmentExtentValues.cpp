/*
 * Moves the wizard's values out of the model record and back. The binding tables pair each kept
 * field with its place in the model, and load and store use the same tables, so one entry serves
 * both directions. Values assigned one by one in the load have no entry of their own for the way
 * back. A store also marks the wizard as used, which changes where the next load takes the seam
 * thickness and depth from.
 */
#include "core/calc/AbutmentExtentValues.h"

#include "core/calc/WizardModelBinding.h"

namespace quarvex {
namespace {

using M = ModelRecord;

// The wizard's own fields: loaded when it opens, stored by OK.
constexpr ModelBinding<AbutmentExtentValues, double> kAbutmentKeptNumbers[] = {
    {&AbutmentExtentValues::seamModulus, &M::abutSeamModulus},
    {&AbutmentExtentValues::seamThickness, &M::abutSeamThickness},
    {&AbutmentExtentValues::seamDepth, &M::abutSeamDepth},
    {&AbutmentExtentValues::gobWidth, &M::abutGobWidth},
    {&AbutmentExtentValues::coalStrength, &M::abutCoalStrength},
    {&AbutmentExtentValues::suggestedExtent, &M::abutSuggestedExtent},
    {&AbutmentExtentValues::loadExtent, &M::abutLoadExtent},
    {&AbutmentExtentValues::loadPortion, &M::abutLoadPortion},
    {&AbutmentExtentValues::loadShare, &M::abutLoadPercent},
    {&AbutmentExtentValues::calculatedYieldZone, &M::abutCalculatedYieldZone},
    {&AbutmentExtentValues::yieldZoneWidth, &M::abutYieldZoneWidth},
    {&AbutmentExtentValues::laminationThickness, &M::abutLaminationThickness},
};
constexpr ModelBinding<AbutmentExtentValues, int> kAbutmentKeptSwitches[] = {
    {&AbutmentExtentValues::useSuggestedExtent, &M::abutUseSuggestedExtent},
    {&AbutmentExtentValues::useCalculatedYieldZone, &M::abutUseCalculatedYieldZone},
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
    // The trial starts from the model's own lamination thickness, not from the wizard's last
    // result, which the table above binds to laminationThickness.
    v.trialThickness = model.laminationThickness;

    LoadBound<AbutmentExtentValues, double>(model, kAbutmentKeptNumbers, v);
    LoadBound<AbutmentExtentValues, int>(model, kAbutmentKeptSwitches, v);
    // Must follow LoadBound(), which fills both fields from the wizard's kept values and would
    // overwrite these.
    if (model.abutWizardUsed == 0) {
        v.seamThickness = model.seamThickness[1];
        v.seamDepth = model.seamDepth[1];
    }
    return v;
}

void StoreAbutmentExtent(const AbutmentExtentValues& v, ModelRecord& model)
{
    StoreBound<AbutmentExtentValues, double>(v, kAbutmentKeptNumbers, model);
    StoreBound<AbutmentExtentValues, int>(v, kAbutmentKeptSwitches, model);
    // From now on a load keeps the wizard's own seam thickness and depth, even if the model's seam
    // arrays change later.
    model.abutWizardUsed = 1;
    AdoptLaminationThickness(v.laminationThickness, model);
}

}  // namespace quarvex
