#pragma once
// Writing a coal set into a material table: a linear-elastic core, then for
// each yield zone from the innermost to the rib a side and a corner
// material whose properties depend on their distance from the rib.

#include "core/materials/MaterialTable.h"

#include <functional>

namespace quarvex {

// Distances from the rib of the side and corner material of the zone at
// position f (0 = innermost) of a set with Z zones and element width w:
// zone j = Z - f has its side material at (j - 1/2) w and its corner
// material at (j - 2/3) w.
double SideDistance(int zones, int f, double elementWidth);
double CornerDistance(int zones, int f, double elementWidth);

struct SetMaterials {
    double coalModulus = 0;    // k0 of the core
    double poissonsRatio = 0;  // k1 of the core
    int zoneType = 0;          // 3 elastic-plastic, 2 strain-softening
    // Fills the slots a zone material at the given distance defines; slots
    // it leaves alone keep what the table held.
    std::function<void(double distance, MaterialSlots& slots)> zoneSlots;
};

// Writes the 2Z + 1 materials of a set whose core is slot base. A set that
// would not fit into the table is not written (returns false).
bool WriteSet(MaterialTable& table, int base, int zones, double elementWidth, const SetMaterials& materials);

}  // namespace quarvex
