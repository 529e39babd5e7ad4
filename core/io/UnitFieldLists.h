#pragma once
// The fields of the record by physical class, shared by the file-unit
// scaling and the unit conversion. Each walker calls f(double&) per field.
//
// The file scales the fields it holds, in the entries the counts put in
// use. A conversion of units takes every stored length and stress along:
// the entries beyond the counts too (they come back when a count is raised
// again), and the fields the file keeps as entered or not at all (the coal
// sets' records, the wizards' defaults).

#include "core/io/InputLineTables.h"
#include "core/io/RecordCapacity.h"
#include "core/model/FileUnitRange.h"
#include "core/model/ModelRecord.h"

#include <type_traits>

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

// Calls f(value) for each real field of the described lines that measures
// quantity and that the file keeps as scaling says; the scope decides which
// lines and how many entries of the counted ones.
template <class F>
void ForEachDescribedField(ModelRecord& m, FieldScope scope, Quantity quantity, FileScaling scaling, F&& f)
{
    const bool every = scope == FieldScope::EveryStoredEntry;
    const bool withWizardLines = scope != FieldScope::FileWithoutWizardLines;
    const auto visit = [&](const auto& table, auto& record, int seam = 0) {
        ForEachTableField(
            table, record,
            [&]([[maybe_unused]] const auto& field, [[maybe_unused]] auto& value) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, double>)
                    if (field.quantity == quantity && field.scaling == scaling)
                        f(value);
            },
            seam);
    };
    visit(kHostLine, m);
    if (withWizardLines)
        visit(kLaminationLine, m);
    visit(kGeometryLine, m);
    for (int i = 1; i <= (every ? kMaxSeams : HeldSeams(m)); ++i)
        visit(kSeamLine, m, i);
    visit(kControlLine, m);
    visit(kBoundaryLine, m);
    visit(kOffSeamLine, m);
    visit(kFaultLine, m);
    if (withWizardLines) {
        // The set lines are the file's only in the sets the count puts in use;
        // a conversion takes every stored one along.
        for (int s = 0; s < (every ? kMaxSets : HeldSets(m)); ++s) {
            visit(kElasticPlasticSetLine, m.epSet[s]);
            visit(kStrainSofteningSetLine, m.ssSet[s]);
        }
        for (int g = 0; g < (every ? kMaxMaterials : HeldGobs(m)); ++g)
            visit(kGobLine, m.gob[g]);
    }
}

// Lengths the file scales (feet are written as inches). The wizard fields
// (lamination and gob lines) are left out for a file without the wizard
// lines.
template <class F>
void ForEachLengthField(ModelRecord& m, FieldScope scope, F&& f)
{
    ForEachDescribedField(m, scope, Quantity::Length, FileScaling::Scaled, f);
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
// stress gradient apart), with the coal wizard's defaults, which follow the
// file's units although the file does not hold them.
template <class F>
void ForEachStressField(ModelRecord& m, FieldScope scope, F&& f)
{
    ForEachDescribedField(m, scope, Quantity::Stress, FileScaling::Scaled, f);
    f(m.coalWizardModulus);
    f(m.coalWizardPlasticModulus);
    f(m.coalWizardStrength);
    ForEachMaterialStressSlot(m, scope, f);
}

// Lengths the file keeps as entered, in the model's own unit, or does not
// hold: the strain-softening sets' pillar sizes and the wizards' default
// pillar and gob widths. Only a conversion of units changes them.
template <class F>
void ForEachUnscaledLengthField(ModelRecord& m, F&& f)
{
    ForEachDescribedField(m, FieldScope::EveryStoredEntry, Quantity::Length, FileScaling::AsEntered, f);
    f(m.softeningWizardDefaults[1]);  // pillar width
    f(m.softeningWizardDefaults[2]);  // pillar length
    f(m.gobWizardGobWidth);
}

// Stresses and moduli the file keeps as entered: three of the calibration
// wizard and those of the coal sets' records.
template <class F>
void ForEachUnscaledStressField(ModelRecord& m, F&& f)
{
    ForEachDescribedField(m, FieldScope::EveryStoredEntry, Quantity::Stress, FileScaling::AsEntered, f);
}

}  // namespace quarvex
