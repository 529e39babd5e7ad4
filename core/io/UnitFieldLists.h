#pragma once
// The fields of the record by physical class, shared by the file-unit
// scaling and the unit conversion. Each walker calls f(double&) per field.
//
// The file scales the fields it holds, in the entries the counts put in
// use. A conversion of units takes every stored length and stress along:
// the entries beyond the counts too (they come back when a count is raised
// again), and the fields the file keeps as entered or not at all (the coal
// sets' records, the wizards' defaults).

#include "core/io/RecordCapacity.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelRecord.h"

namespace quarvex {

// Which fields the file-scaled walkers visit.
enum class FieldScope {
    FileWithoutWizardLines,  // a file of a version without the wizard lines
    FileWithWizardLines,     // a file with its lamination, set and gob lines
    EveryStoredEntry,        // the whole record, every entry of its arrays
};

inline FieldScope FileFieldScope(int fileFormatVersion)
{
    return HasWizardLines(fileFormatVersion) ? FieldScope::FileWithWizardLines : FieldScope::FileWithoutWizardLines;
}

// Lengths the file scales (feet are written as inches). The wizard fields
// (abutment, calibration and gob records) are left out for a file without
// the wizard lines.
template <class F>
void ForEachLengthField(ModelRecord& m, FieldScope scope, F&& f)
{
    const bool every = scope == FieldScope::EveryStoredEntry;
    const bool withWizardFields = scope != FieldScope::FileWithoutWizardLines;
    f(m.elementWidth);
    for (int i = 1; i <= (every ? kMaxSeams : HeldSeams(m)); ++i) {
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
        for (int g = 0; g < (every ? kMaxMaterials : HeldGobs(m)); ++g) {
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
void ForEachMaterialStressSlot(ModelRecord& m, FieldScope scope, F&& f)
{
    const int materials = scope == FieldScope::EveryStoredEntry ? kMaxMaterials : HeldMaterials(m);
    for (int n = 0; n < materials; ++n)
        for (int slot = 0; slot < kMaterialSlots; ++slot)
            if (MaterialSlotQuantity(m.materialType[n], slot, m.elasticSecondIsPoisson != 0) == Quantity::Stress)
                f(m.materialParam[n][static_cast<std::size_t>(slot)]);
}

// Stresses and moduli that the file holds in pascals for unit system 3 (the
// stress gradient apart).
template <class F>
void ForEachStressField(ModelRecord& m, FieldScope scope, F&& f)
{
    const bool withWizardFields = scope != FieldScope::FileWithoutWizardLines;
    f(m.rockModulus);
    f(m.coalWizardModulus);
    f(m.coalWizardPlasticModulus);
    f(m.coalWizardStrength);
    if (withWizardFields) {
        f(m.abutSeamModulus);
        f(m.abutCoalStrength);
        f(m.calibFinalGobModulus);
        for (int g = 0; g < (scope == FieldScope::EveryStoredEntry ? kMaxMaterials : HeldGobs(m)); ++g) {
            GobRecord& r = m.gob[g];
            f(r.gobFinalModulus);
            f(r.gobCoalModulus);
            f(r.gobCoalPlasticModulus);
            f(r.gobCoalStrength);
            f(r.gobInitialModulus);
            f(r.gobUpperLimitStress);
        }
    }
    ForEachMaterialStressSlot(m, scope, f);
}

// Lengths the file keeps as entered, in the model's own unit, or does not
// hold: the strain-softening sets' pillar sizes and the wizards' default
// pillar and gob widths. Only a conversion of units changes them.
template <class F>
void ForEachUnscaledLengthField(ModelRecord& m, F&& f)
{
    for (SsSet& r : m.ssSet) {
        f(r.ssPillarWidth);
        f(r.ssPillarLength);
    }
    f(m.softeningWizardDefaults[1]);  // pillar width
    f(m.softeningWizardDefaults[2]);  // pillar length
    f(m.gobWizardGobWidth);
}

// Stresses and moduli the file keeps as entered: three of the calibration
// wizard and those of the coal sets' records.
template <class F>
void ForEachUnscaledStressField(ModelRecord& m, F&& f)
{
    f(m.calibInitialGobModulus);
    f(m.calibOverburdenStress);
    f(m.calibGobStressLimit);
    for (EpSet& r : m.epSet) {
        f(r.epCoalModulus);
        f(r.epPlasticModulus);
        f(r.epCoalStrength);
    }
    for (SsSet& r : m.ssSet) {
        f(r.ssCoalModulus);
        f(r.ssCoalStrength);
    }
}

}  // namespace quarvex
