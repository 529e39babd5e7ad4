#include "core/io/UnitConversion.h"

#include "core/io/UnitFieldLists.h"

namespace quarvex {
namespace {

// A conversion factor: a multiplication by value, or, where the factor is
// the inverse of a constant, a division by it (so that converting there and
// back divides and multiplies by the very same number).
struct Factor {
    double value = 1;
    bool divide = false;

    bool isOne() const { return value == 1; }
    double apply(double v) const { return divide ? v / value : v * value; }
    double applyInverse(double v) const { return divide ? v * value : v / value; }
};

constexpr Factor Times(double v) { return {v, false}; }
constexpr Factor Over(double v) { return {v, true}; }
constexpr Factor kOne{};

struct ClassFactors {
    Factor length, stress;
};

// [from][to]; the diagonal is never used.
constexpr ClassFactors kFactors[4][4] = {
    {{kOne, kOne}, {Over(inchesPerFoot), kOne}, {Over(inchesPerMetre), Times(pascalsPerPsi)},
     {Over(inchesPerMetre), Times(megapascalsPerPsi)}},
    {{Times(inchesPerFoot), kOne}, {kOne, kOne}, {Over(feetPerMetre), Times(pascalsPerPsi)},
     {Over(feetPerMetre), Times(megapascalsPerPsi)}},
    {{Times(inchesPerMetre), Over(pascalsPerPsi)}, {Times(feetPerMetre), Over(pascalsPerPsi)}, {kOne, kOne},
     {kOne, Over(pascalsPerMegapascal)}},
    {{Times(inchesPerMetre), Over(megapascalsPerPsi)}, {Times(feetPerMetre), Over(megapascalsPerPsi)},
     {kOne, Times(pascalsPerMegapascal)}, {kOne, kOne}},
};

bool IsInchPsi(int unitSystem) { return unitSystem == 0 || unitSystem == 1; }

// The convergence level is a plain number per system, not a physical value:
// it is set to the new system's default, except between the two systems of
// each family (1 to 0, 2 to 3, 3 to 2), where it stays.
void SetConvergenceLevel(ModelRecord& m, int from, int to)
{
    if (IsInchPsi(to) && (!IsInchPsi(from) || (from == 0 && to == 1)))
        m.convergenceLevel = 1e-5;
    else if (!IsInchPsi(to) && IsInchPsi(from))
        m.convergenceLevel = 1e-6;
}

}  // namespace

bool UnitConversionNeeded(int currentUnitSystem, int targetUnitSystem)
{
    const auto valid = [](int u) { return u >= 0 && u <= 3; };
    return valid(currentUnitSystem) && valid(targetUnitSystem) && currentUnitSystem != targetUnitSystem;
}

void ConvertModelUnits(ModelRecord& model, int targetUnitSystem)
{
    const int from = model.unitSystem;
    if (!UnitConversionNeeded(from, targetUnitSystem))
        return;
    const ClassFactors f = kFactors[from][targetUnitSystem];

    if (!f.length.isOne())
        ForEachLengthField(model, true, [&](double& v) { v = f.length.apply(v); });
    if (!f.stress.isOne()) {
        ForEachStressField(model, true, [&](double& v) { v = f.stress.apply(v); });
        // Stresses the input file keeps as entered but which are stresses all the same.
        for (double* v : {&model.calibInitialGobModulus, &model.calibOverburdenStress, &model.calibGobStressLimit})
            *v = f.stress.apply(*v);
    }
    model.verticalStressGradient = f.length.applyInverse(f.stress.apply(model.verticalStressGradient));

    SetConvergenceLevel(model, from, targetUnitSystem);
    model.unitSystem = targetUnitSystem;
}

}  // namespace quarvex
