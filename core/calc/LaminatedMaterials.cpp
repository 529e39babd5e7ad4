#include "core/calc/LaminatedMaterials.h"

#include <cmath>

namespace quarvex {

double YieldZonePeakStress(int m, double coalStrength, double elementWidth, double seamThickness)
{
    const double edgeDistance = (kLaminatedYieldZones + 1 - m - 0.5) * elementWidth;
    return coalStrength * (0.64 + 2.16 * edgeDistance / seamThickness);
}

LaminatedMaterialTable BuildMaterialTable(const CoalAndGobProperties& c, double elementWidth)
{
    LaminatedMaterialTable table{};
    table[0] = {1, c.coalModulus, kLaminatedCoalPoissonsRatio, 0, 0, 0};
    for (int m = 1; m <= kLaminatedYieldZones; ++m) {
        const double peak = YieldZonePeakStress(m, c.coalStrength, elementWidth, c.seamThickness);
        table[static_cast<std::size_t>(m)] = {3,
                                              peak,
                                              peak / c.coalModulus,
                                              c.coalPlasticModulus,
                                              kLaminatedCoalPoissonsRatio,
                                              c.coalModulus};
    }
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
    case StressFault::CodeIsZeroDigit:
        return "Material Code Out of Range in Element Stress Routine - ES1\n";
    case StressFault::CodeAboveOpen:
        return "Material Code Out of Range in Element Stress Routine - ES2\n";
    case StressFault::UndefinedType:
        return "Material Code Out of Range in Element Stress Routine - ES3\n";
    case StressFault::None:
        break;
    }
    return "";
}

double MaterialStress(const LaminatedMaterial& m, double epsilon)
{
    switch (m.type) {
    case 1:  // linear elastic coal
        return m.p1 * epsilon;
    case 2:  // strain-softening coal: linear to the peak, down to the residual, then flat
        if (epsilon < m.p2)
            return m.p1 / m.p2 * epsilon;
        if (epsilon < m.p4)
            return (epsilon - m.p2) / (m.p4 - m.p2) * (m.p3 - m.p1) + m.p1;
        return m.p3;
    case 3:  // elastic-plastic coal
        if (epsilon < m.p2)
            return m.p1 / m.p2 * epsilon;
        return (epsilon - m.p2) * m.p3 + m.p1;
    case 4: {  // bi-linear hardening gob, strain over the compressible height
        const double e = epsilon / m.p4;
        if (e < m.p2)
            return m.p1 / m.p2 * e;
        return (e - m.p2) * m.p3 + m.p1;
    }
    case 5: {  // strain-hardening gob: tangent modulus linear in stress, p1 at 0 to p2 at p3
        const double e = epsilon / m.p4;
        const double b = (m.p2 - m.p1) / m.p3;
        // Equal initial and final moduli make the law linear; the closed form
        // would divide 0 by 0 there.
        if (b == 0)
            return m.p1 * e;
        return m.p1 / b * (std::exp(b * e) - 1);
    }
    case 6:  // linear elastic gob
        return epsilon / m.p3 * m.p1;
    default:
        return 0;
    }
}

double OpenElementStress(double epsilon, double previousStress, double rockModulus)
{
    if (epsilon <= 1)
        return 0;
    return 0.9 * previousStress + (epsilon - 1) * rockModulus * 0.1;
}

StressFault CheckElementCode(int code, const LaminatedMaterialTable& table)
{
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
