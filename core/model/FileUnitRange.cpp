/*
 * Decides how a quantity scales from model units to file units, and names its unit for messages.
 * The fit test multiplies by the factor and looks for overflow, while the material slot lookup
 * supplies the quantity that picks the factor.
 */
#include "core/model/FileUnitRange.h"

#include "core/model/ModelRecord.h"

#include <cmath>
#include <cstddef>

namespace quarvex {

double FileUnitFactor(int unitSystem, Quantity quantity)
{
    if (unitSystem == 1) {
        if (quantity == Quantity::Length)
            return inchesPerFoot;
        // A gradient has length below the line, so it shrinks where a length grows: 12 psi/ft is 1
        // psi/in.
        if (quantity == Quantity::StressGradient)
            return 1 / inchesPerFoot;
    } else if (unitSystem == 3) {
        if (quantity == Quantity::Stress || quantity == Quantity::StressGradient)
            return pascalsPerMegapascal;
    }
    return 1;
}

bool FitsFileUnits(double value, int unitSystem, Quantity quantity)
{
    return std::isfinite(value) && std::isfinite(value * FileUnitFactor(unitSystem, quantity));
}

std::string UnitSymbol(Quantity quantity, int unitSystem)
{
    static constexpr const char* kLengths[] = {"in", "ft", "m", "m"};
    static constexpr const char* kStresses[] = {"psi", "psi", "Pa", "MPa"};
    static constexpr const char* kGradients[] = {"psi/in", "psi/ft", "Pa/m", "MPa/m"};
    // Unknown systems fall back to index 0, which keeps the lookups inside the four entries.
    const std::size_t u = unitSystem >= 0 && unitSystem <= 3 ? static_cast<std::size_t>(unitSystem) : 0;
    switch (quantity) {
    case Quantity::Length: return kLengths[u];
    case Quantity::Stress: return kStresses[u];
    case Quantity::StressGradient: return kGradients[u];
    case Quantity::Ratio: return {};
    }
    return {};
}

std::string TooLargeForFile(const std::string& what) { return what + " is too large for the input file"; }

Quantity MaterialSlotQuantity(int type, int slot, bool secondIsPoisson)
{
    bool stress = false;
    switch (type) {
    case 1:
    case 6: stress = slot == 0 || (slot == 1 && !secondIsPoisson); break;
    case 2:
    case 3:
    case 4: stress = slot == 0 || slot == 2; break;
    case 5: stress = slot >= 0 && slot <= 2; break;
    // Unknown types leave the flag false and count as ratios, which are not scaled.
    default: break;
    }
    return stress ? Quantity::Stress : Quantity::Ratio;
}

}  // namespace quarvex
