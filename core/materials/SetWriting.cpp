/*
 * Fills consecutive table slots with a core and a side and corner pair per zone, leaving the zone
 * properties to the caller's zoneSlots function.
 */
#include "core/materials/SetWriting.h"

namespace quarvex {

// For 4 zones of width 10, f = 0 gives 35 here and 33.33 for the corner; f = 3, at the rib, gives
// 5 and 3.33.
double SideDistance(int zones, int f, double elementWidth) { return (2 * zones - 1 - 2 * f) / 2.0 * elementWidth; }

double CornerDistance(int zones, int f, double elementWidth) { return (3 * zones - 2 - 3 * f) / 3.0 * elementWidth; }

bool WriteSet(MaterialTable& table, int base, int zones, double elementWidth, const SetMaterials& materials)
{
    // The last slot is base + 2Z: 4 zones fit from base 43 (slot 51) but not from 44.
    if (base < 0 || zones < 1 || base + 2 * zones >= kMaxMaterials)
        return false;
    const auto core = static_cast<std::size_t>(base);
    table.materialType[core] = 1;
    table.materialParam[core][0] = materials.coalModulus;
    table.materialParam[core][1] = materials.poissonsRatio;
    for (int f = 0; f < zones; ++f) {
        const auto side = static_cast<std::size_t>(base + 2 * f + 1);
        const auto corner = side + 1;
        table.materialType[side] = materials.zoneType;
        materials.zoneSlots(SideDistance(zones, f, elementWidth), table.materialParam[side]);
        table.materialType[corner] = materials.zoneType;
        materials.zoneSlots(CornerDistance(zones, f, elementWidth), table.materialParam[corner]);
    }
    return true;
}

}  // namespace quarvex
