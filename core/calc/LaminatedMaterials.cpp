/*
 * Fills the material slots from the coal and gob properties and turns them into laws that can be
 * evaluated quickly. The yield strengths depend on the element width, so the row must be laid out
 * before the table is built. Prepared laws are copies of the table's values at that moment: after
 * a change to the gob's final modulus they have to be prepared again. CheckElementCode decides
 * whether a code has a law at all.
 */
#include "core/calc/LaminatedMaterials.h"

#include <cmath>

namespace quarvex {

double YieldZonePeakStress(int m, double coalStrength, double elementWidth, double seamThickness)
{
    // Material 10 lies half an element from the edge and material 1 nine and a half. With 45 in
    // elements, a 72 in seam and a strength of 900 psi, material 10 gets 900 x (0.64 + 2.16 x 22.5
    // / 72), about 1184 psi.
    const double edgeDistance = (kLaminatedYieldZones + 1 - m - 0.5) * elementWidth;
    return coalStrength * (0.64 + 2.16 * edgeDistance / seamThickness);
}

LaminatedMaterialTable BuildMaterialTable(const CoalAndGobProperties& c, double elementWidth)
{
    LaminatedMaterialTable table{};
    table[0] = {1, c.coalModulus, kLaminatedCoalPoissonsRatio, 0, 0, 0};
    for (int m = 1; m <= kLaminatedYieldZones; ++m) {
        const double peak = YieldZonePeakStress(m, c.coalStrength, elementWidth, c.seamThickness);
        // The second parameter is the strain at which the peak is reached, so the law's slope p1 /
        // p2 gives the coal modulus back.
        table[static_cast<std::size_t>(m)] = {
            3, peak, peak / c.coalModulus, c.coalPlasticModulus, kLaminatedCoalPoissonsRatio, c.coalModulus};
    }
    // The order must match the type 5 law: tangent modulus at no stress, tangent modulus at the
    // limit stress, that stress, then the divisor of the strain.
    table[kGobMaterialSlot] = {5,
                               c.gobInitialModulus,
                               c.gobFinalModulus,
                               c.gobUpperLimitStress,
                               c.gobHeightFactor,
                               kLaminatedGobPoissonsRatio};
    return table;
}

const char* StressFaultText(StressFault fault)
{
    switch (fault) {
    case StressFault::CodeIsZeroDigit: return "Material Code Out of Range in Element Stress Routine - ES1\n";
    case StressFault::CodeAboveOpen: return "Material Code Out of Range in Element Stress Routine - ES2\n";
    case StressFault::UndefinedType: return "Material Code Out of Range in Element Stress Routine - ES3\n";
    case StressFault::None: break;
    }
    return "";
}

PreparedLaw PrepareLaw(const LaminatedMaterial& m)
{
    PreparedLaw law{m.type, m.p1, m.p2, m.p3, m.p4};
    switch (m.type) {
    case 2:
        law.slope = m.p1 / m.p2;
        law.dropStrain = m.p4 - m.p2;
        law.dropStress = m.p3 - m.p1;
        break;
    case 3:
    case 4: law.slope = m.p1 / m.p2; break;
    case 5:
        // Moduli of 1000 and 100000 with a limit stress of 4000 give 24.75, and a slope of about
        // 40.4. When both moduli are equal this is 0; the slope then stays 0 and is not used,
        // because the law takes its linear branch.
        law.hardening = (m.p2 - m.p1) / m.p3;
        if (law.hardening != 0)
            law.slope = m.p1 / law.hardening;
        break;
    default: break;
    }
    return law;
}

PreparedLawTable PrepareLaws(const LaminatedMaterialTable& table)
{
    PreparedLawTable laws;
    for (std::size_t slot = 0; slot < table.size(); ++slot)
        laws[slot] = PrepareLaw(table[slot]);
    return laws;
}

StressFault CheckElementCode(int code, const LaminatedMaterialTable& table)
{
    // Accepted first because the open element has no slot in the table and would fail the range
    // test below. Only codes 0 to 25 get as far as the lookup.
    if (code == kOpenElementCode)
        return StressFault::None;
    if (code == 26)
        return StressFault::CodeIsZeroDigit;
    if (code > kOpenElementCode || code < 0)
        return StressFault::CodeAboveOpen;
    const int type = table[static_cast<std::size_t>(code)].type;
    return type >= 1 && type <= 6 ? StressFault::None : StressFault::UndefinedType;
}

}  // namespace quarvex
