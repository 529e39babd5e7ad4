#pragma once
// The fields of the record by physical class, shared by the file-unit
// scaling and the unit conversion. Each walker calls f(double&) per field.

#include "core/io/RecordCapacity.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelRecord.h"

namespace quarvex {

// Lengths. The wizard fields (abutment, calibration and gob records) are
// included when withWizardFields is true.
template <class F>
void ForEachLengthField(ModelRecord& m, bool withWizardFields, F&& f)
{
    f(m.elementWidth);
    for (int i = 1; i <= HeldSeams(m); ++i) {
        f(m.seamOriginX[i]);
        f(m.seamOriginY[i]);
        f(m.seamDepth[i]);
        f(m.seamThickness[i]);
    }
    f(m.laminationThickness);
    if (withWizardFields) {
        f(m.abutSeamThickness);
        f(m.abutSeamDepth);
        f(m.abutGobWidth);
        f(m.abutSuggestedExtent);
        f(m.abutLoadExtent);
        f(m.abutCalculatedYieldZone);
        f(m.abutYieldZoneWidth);
        f(m.abutLaminationThickness);
        f(m.calibPanelWidth);
        f(m.calibPanelLength);
        f(m.calibSubsidexOffset);
        f(m.calibVelnarOffset);
        f(m.calibLaminationThickness);
        for (int g = 0; g < HeldGobs(m); ++g) {
            f(m.gob[g].gobWidth);
            f(m.gob[g].gobSeamThickness);
            f(m.gob[g].gobSeamDepth);
        }
    }
    f(m.offSeamBlockSize);
    f(m.offSeamZInterval);
    f(m.offSeamOriginX);
    f(m.offSeamOriginY);
    f(m.offSeamOriginDepth);
}

// The stress and modulus slots of each material type (MaterialSlotQuantity).
template <class F>
void ForEachMaterialStressSlot(ModelRecord& m, F&& f)
{
    for (int n = 0; n < HeldMaterials(m); ++n)
        for (int slot = 0; slot < kMaterialSlots; ++slot)
            if (MaterialSlotQuantity(m.materialType[n], slot, m.elasticSecondIsPoisson != 0) == Quantity::Stress)
                f(m.materialParam[n][static_cast<std::size_t>(slot)]);
}

// Stresses and moduli that the file holds in pascals for unit system 3 (the
// stress gradient apart). The conversion of units adds three calibration
// stresses that the file keeps as entered.
template <class F>
void ForEachStressField(ModelRecord& m, bool withWizardFields, F&& f)
{
    f(m.rockModulus);
    f(m.coalWizardModulus);
    f(m.coalWizardPlasticModulus);
    f(m.coalWizardStrength);
    if (withWizardFields) {
        f(m.abutSeamModulus);
        f(m.abutCoalStrength);
        f(m.calibFinalGobModulus);
        for (int g = 0; g < HeldGobs(m); ++g) {
            GobRecord& r = m.gob[g];
            f(r.gobFinalModulus);
            f(r.gobCoalModulus);
            f(r.gobCoalPlasticModulus);
            f(r.gobCoalStrength);
            f(r.gobInitialModulus);
            f(r.gobUpperLimitStress);
        }
    }
    ForEachMaterialStressSlot(m, f);
}

}  // namespace quarvex
