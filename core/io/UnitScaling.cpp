#include "core/io/UnitScaling.h"

#include "core/io/RecordCapacity.h"
#include "core/io/UnitFieldLists.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarvex {
namespace {

enum class Way { ToFile, FromFile };

void ScaleRecord(ModelRecord& m, Way way)
{
    const bool wizard = HasWizardLines(m.fileFormatVersion);
    const int unit = m.unitSystem;
    const auto scaler = [&](FileScale scale) {
        return [=](double& v) { v = way == Way::ToFile ? ToFileUnit(v, scale, unit) : FromFileUnit(v, scale, unit); };
    };
    ForEachLengthField(m, wizard, scaler(FileScale::Length));
    ForEachStressField(m, wizard, scaler(FileScale::Stress));
    scaler(FileScale::Gradient)(m.verticalStressGradient);
}

bool IsLinearElastic(int type) { return type == 1 || type == 6; }

// Rounds to two decimals exactly as printing with "%.2f" and reading back.
double RoundToTwoDecimals(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

}  // namespace

// Feet in the model, inches in the file (the gradient is per length);
// megapascals in the model, pascals in the file. Unit systems 0 and 2 are
// the file's own.
double ToFileUnit(double value, FileScale scale, int unitSystem)
{
    if (unitSystem == 1 && scale == FileScale::Length)
        return value * inchesPerFoot;
    if (unitSystem == 1 && scale == FileScale::Gradient)
        return value / inchesPerFoot;
    if (unitSystem == 3 && (scale == FileScale::Stress || scale == FileScale::Gradient))
        return value * pascalsPerMegapascal;
    return value;
}

double FromFileUnit(double value, FileScale scale, int unitSystem)
{
    if (unitSystem == 1 && scale == FileScale::Length)
        return value / inchesPerFoot;
    if (unitSystem == 1 && scale == FileScale::Gradient)
        return value * inchesPerFoot;
    if (unitSystem == 3 && (scale == FileScale::Stress || scale == FileScale::Gradient))
        return value / pascalsPerMegapascal;
    return value;
}

bool FitsInFile(double value, FileScale scale, int unitSystem)
{
    return std::isfinite(value) && std::isfinite(ToFileUnit(value, scale, unitSystem));
}

void ToFileUnits(ModelRecord& model) { ScaleRecord(model, Way::ToFile); }

void FromFileUnits(ModelRecord& model) { ScaleRecord(model, Way::FromFile); }

void PoissonToShear(ModelRecord& model)
{
    for (int n = 0; n < HeldMaterials(model); ++n) {
        if (!IsLinearElastic(model.materialType[n]))
            continue;
        auto& k = model.materialParam[n];
        k[1] = k[0] / ((1 + k[1]) * 2);
    }
}

void ShearToPoisson(ModelRecord& model, Prompt& prompt)
{
    for (int n = 0; n < HeldMaterials(model); ++n) {
        if (!IsLinearElastic(model.materialType[n]))
            continue;
        auto& k = model.materialParam[n];
        if (k[1] == 0) {
            prompt.inform("Warning: Shear Modulus = 0");
            k[1] = 0.25;
        } else {
            k[1] = RoundToTwoDecimals(k[0] / (2 * k[1]) - 1);
        }
    }
}

}  // namespace quarvex
