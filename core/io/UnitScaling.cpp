#include "core/io/UnitScaling.h"

#include "core/io/RecordCapacity.h"
#include "core/io/UnitFieldLists.h"

#include <cstdio>
#include <cstdlib>

namespace quarvex {
namespace {

enum class Way { ToFile, FromFile };

void ScaleRecord(ModelRecord& m, Way way)
{
    const bool wizard = HasWizardLines(m.fileFormatVersion);
    const bool toFile = way == Way::ToFile;
    if (m.unitSystem == 1) {
        // Feet in the model, inches in the file; the gradient is per length.
        ForEachLengthField(m, wizard, [&](double& v) { v = toFile ? v * inchesPerFoot : v / inchesPerFoot; });
        m.verticalStressGradient = toFile ? m.verticalStressGradient / inchesPerFoot
                                          : m.verticalStressGradient * inchesPerFoot;
    } else if (m.unitSystem == 3) {
        // Megapascals in the model, pascals in the file.
        const double factor = pascalsPerMegapascal;
        ForEachStressField(m, wizard, [&](double& v) { v = toFile ? v * factor : v / factor; });
        m.verticalStressGradient = toFile ? m.verticalStressGradient * factor : m.verticalStressGradient / factor;
    }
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
