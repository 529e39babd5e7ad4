#include "core/model/FileUnitRange.h"

#include "core/model/ModelRecord.h"

#include <cmath>

namespace quarvex {

double FileUnitFactor(int unitSystem, Quantity quantity)
{
    if (unitSystem == 1) {
        if (quantity == Quantity::Length)
            return inchesPerFoot;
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

}  // namespace quarvex
