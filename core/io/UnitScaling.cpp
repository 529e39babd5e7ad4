/*
 * Converts a whole record in place between the model's units and those of the input file, and
 * swaps slot k1 of the linear elastic materials between Poisson's ratio and shear modulus. Both
 * directions of the unit conversion run through one routine that visits the same fields, so a call
 * one way undoes a call the other way up to rounding. Nothing in the record marks it as converted,
 * so the calls must be paired: the same call twice scales the values twice.
 */
#include "core/io/UnitScaling.h"

#include "core/io/RecordCapacity.h"
#include "core/io/UnitFieldLists.h"
#include "core/model/MaterialTypes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarvex {
namespace {

enum class Way { ToFile, FromFile };

void ScaleRecord(ModelRecord& m, Way way)
{
    // The file version and the record's counts decide which fields are visited, so neither they
    // nor the unit system may change between the two conversions of a pair.
    const FieldScope scope = FileFieldScope(m.fileFormatVersion);
    const int unit = m.unitSystem;
    const auto scaler = [&](Quantity quantity) {
        return [=](double& v) {
            v = way == Way::ToFile ? ToFileUnit(v, quantity, unit) : FromFileUnit(v, quantity, unit);
        };
    };
    ForEachLengthField(m, scope, scaler(Quantity::Length));
    ForEachStressField(m, scope, scaler(Quantity::Stress));
    // The field walkers above pass on lengths and stresses only, so the gradient has to be
    // converted by itself.
    scaler(Quantity::StressGradient)(m.verticalStressGradient);
}

// Rounds to two decimals exactly as printing with "%.2f" and reading back.
double RoundToTwoDecimals(double value)
{
    // The largest double prints 309 digits before the point, so with sign, point, decimals and
    // terminator it still fits.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

}  // namespace

// Feet in the model, inches in the file (the gradient is per length);
// megapascals in the model, pascals in the file. Unit systems 0 and 2 are
// the file's own.
double ToFileUnit(double value, Quantity quantity, int unitSystem)
{
    if (unitSystem == 1 && quantity == Quantity::Length)
        return value * inchesPerFoot;
    // The gradient is a stress per length, so it is divided where a length is multiplied: 1.2 psi
    // per foot becomes 0.1 psi per inch.
    if (unitSystem == 1 && quantity == Quantity::StressGradient)
        return value / inchesPerFoot;
    if (unitSystem == 3 && (quantity == Quantity::Stress || quantity == Quantity::StressGradient))
        return value * pascalsPerMegapascal;
    return value;
}

double FromFileUnit(double value, Quantity quantity, int unitSystem)
{
    if (unitSystem == 1 && quantity == Quantity::Length)
        return value / inchesPerFoot;
    if (unitSystem == 1 && quantity == Quantity::StressGradient)
        return value * inchesPerFoot;
    if (unitSystem == 3 && (quantity == Quantity::Stress || quantity == Quantity::StressGradient))
        return value / pascalsPerMegapascal;
    return value;
}

void ToFileUnits(ModelRecord& model) { ScaleRecord(model, Way::ToFile); }

void FromFileUnits(ModelRecord& model) { ScaleRecord(model, Way::FromFile); }

void PoissonToShear(ModelRecord& model)
{
    for (int n = 0; n < HeldMaterials(model); ++n) {
        if (!IsLinearElasticType(model.materialType[n]))
            continue;
        // The slot is overwritten, so a second call would take the shear modulus for a ratio. The
        // flag elasticSecondIsPoisson, which the stress walker consults, is not changed here.
        auto& k = model.materialParam[n];
        k[1] = ShearModulusOf(k[0], k[1]);
    }
}

void ShearToPoisson(ModelRecord& model, Prompt& prompt)
{
    for (int n = 0; n < HeldMaterials(model); ++n) {
        if (!IsLinearElasticType(model.materialType[n]))
            continue;
        auto& k = model.materialParam[n];
        // Zero is handled first because the other branch divides by the shear modulus.
        if (k[1] == 0) {
            prompt.inform("Warning: Shear Modulus = 0");
            k[1] = 0.25;
        } else {
            // Inverts G = E / (2 (1 + v)): a modulus of 300000 and a shear modulus of 120000 give
            // 300000 / 240000 - 1 = 0.25. Both slots must be in the same unit.
            k[1] = RoundToTwoDecimals(k[0] / (2 * k[1]) - 1);
        }
    }
}

}  // namespace quarvex
