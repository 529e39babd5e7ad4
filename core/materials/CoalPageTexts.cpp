/*
 * Supplies the unit-dependent labels and start texts of the coal pages. Each table has four rows,
 * in the order inches and psi, feet and psi, metres and pascals, metres and megapascals, and
 * UnitSystemRow picks the row, so the tables must keep the same row order.
 */
#include "core/materials/CoalPageTexts.h"

#include "core/materials/UnitSystemRow.h"

namespace quarvex {

ElasticPlasticLabels ElasticPlasticLabelsOf(int unitSystem)
{
    // The members point to string literals, so the copy that is returned stays valid for the whole
    // run.
    static const ElasticPlasticLabels labels[4] = {
        {"Extraction Thickness ( in )", "Element Width ( in )", "Coal Modulus ( psi )", "Plastic Modulus ( psi )",
         "Coal Strength ( psi )"},
        {"Extraction Thickness (ft)", "Element Width (ft)", "Coal Modulus ( psi )", "Plastic Modulus ( psi )",
         "Coal Strength ( psi )"},
        {"Extraction Thickness ( m )", "Element Width ( m )", "Coal Modulus ( Pa )", "Plastic Modulus ( Pa )",
         "Coal Strength ( Pa )"},
        {"Extraction Thickness ( m )", "Element Width ( m )", "Coal Modulus ( MPa )", "Plastic Modulus ( MPa )",
         "Coal Strength ( MPa )"},
    };
    return labels[UnitSystemRow(unitSystem)];
}

StrainSofteningLabels StrainSofteningLabelsOf(int unitSystem)
{
    static const StrainSofteningLabels labels[4] = {
        {"Extraction Thickness ( in )", "Element Width ( in )", "Coal Modulus ( psi )", "Pillar Width ( in )",
         "Pillar Length ( in )", "Coal Strength ( psi )"},
        {"Extraction Thickness ( ft )", "Element Width ( ft )", "Coal Modulus ( psi )", "Pillar Width ( ft )",
         "Pillar Length ( ft )", "Coal Strength ( psi )"},
        {"Extraction Thickness ( m )", "Element Width ( m )", "Coal Modulus ( Pa )", "Pillar Width ( m )",
         "Pillar Length ( m )", "Coal Strength ( Pa )"},
        {"Extraction Thickness ( m )", "Element Width ( m )", "Coal Modulus ( MPa )", "Pillar Width ( m )",
         "Pillar Length ( m )", "Coal Strength ( MPa )"},
    };
    return labels[UnitSystemRow(unitSystem)];
}

CoalUnitValues CoalUnitValuesOf(int unitSystem)
{
    // The rows give about the same quantities in each unit: 720 in is 60 ft or roughly 18 m, and
    // 300000 psi is roughly 2070 MPa. A change to one row belongs in the others too.
    static const CoalUnitValues values[4] = {
        {"300000", "900", "720"},
        {"300000", "900", "60"},
        {"2070000000", "6200000", "18"},
        {"2070", "6.2", "18"},
    };
    return values[UnitSystemRow(unitSystem)];
}

SofteningAlternative SofteningAlternativeOf(int mode, int unitSystem)
{
    const CoalUnitValues unit = CoalUnitValuesOf(unitSystem);
    // Mode 1 shows 0 in the pillar boxes, which it also disables.
    const std::string pillar = mode == 1 ? "0" : unit.pillarSize;
    std::optional<std::string> drop;
    if (mode != 1)
        drop = "30";
    // The flags come in the order pillar, strength, drop. Mode 2 opens the pillar and drop boxes,
    // mode 3 the pillar and strength boxes. Both set the drop to 30, though only mode 2 lets it be
    // edited.
    return {mode != 1, mode == 3, mode == 2, pillar,           pillar,           "4",
            "1.457",   "1.2799",  drop,      unit.coalModulus, unit.coalStrength};
}

}  // namespace quarvex
