#pragma once
// The fields of the record by physical class, shared by the file-unit
// scaling and the unit conversion. Each walker calls f(double&) per field.

#include "core/io/RecordCapacity.h"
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

// The stress and modulus slots of each material type. Slot k1 of the linear
// elastic types counts only while it holds a shear modulus.
template <class F>
void ForEachMaterialStressSlot(ModelRecord& m, F&& f)
{
    for (int n = 0; n < HeldMaterials(m); ++n) {
        auto& k = m.materialParam[n];
        switch (m.materialType[n]) {
        case 1:
        case 6:
            f(k[0]);
            if (m.elasticSecondIsPoisson == 0)
                f(k[1]);
            break;
        case 2:
        case 3:
        case 4:
            f(k[0]);
            f(k[2]);
            break;
        case 5:
            f(k[0]);
            f(k[1]);
            f(k[2]);
            break;
        default:
            break;
        }
    }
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
