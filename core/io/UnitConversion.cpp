#include "core/io/UnitConversion.h"

#include "core/io/UnitFieldLists.h"
#include "core/model/FileUnitRange.h"

#include <utility>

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
    {{kOne, kOne},
     {Over(inchesPerFoot), kOne},
     {Over(inchesPerMetre), Times(pascalsPerPsi)},
     {Over(inchesPerMetre), Times(megapascalsPerPsi)}},
    {{Times(inchesPerFoot), kOne},
     {kOne, kOne},
     {Over(feetPerMetre), Times(pascalsPerPsi)},
     {Over(feetPerMetre), Times(megapascalsPerPsi)}},
    {{Times(inchesPerMetre), Over(pascalsPerPsi)},
     {Times(feetPerMetre), Over(pascalsPerPsi)},
     {kOne, kOne},
     {kOne, Over(pascalsPerMegapascal)}},
    {{Times(inchesPerMetre), Over(megapascalsPerPsi)},
     {Times(feetPerMetre), Over(megapascalsPerPsi)},
     {kOne, Times(pascalsPerMegapascal)},
     {kOne, kOne}},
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

void Rescale(ModelRecord& model, int from, int to)
{
    const ClassFactors f = kFactors[from][to];
    constexpr FieldScope every = FieldScope::EveryStoredEntry;
    if (!f.length.isOne()) {
        const auto scale = [&](double& v) { v = f.length.apply(v); };
        ForEachLengthField(model, every, scale);
        ForEachUnscaledLengthField(model, scale);
    }
    if (!f.stress.isOne()) {
        const auto scale = [&](double& v) { v = f.stress.apply(v); };
        ForEachStressField(model, every, scale);
        ForEachUnscaledStressField(model, scale);
    }
    model.verticalStressGradient = f.length.applyInverse(f.stress.apply(model.verticalStressGradient));
}

// Every value the conversion touches, checked as the file will hold it in
// the record's unit system. The walkers take the record by reference only
// to be shared with the rescaling; nothing is changed here.
bool FitsTheFile(ModelRecord& m)
{
    bool fits = true;
    const auto check = [&](Quantity quantity) {
        return [&, quantity](double& v) { fits = fits && FitsFileUnits(v, m.unitSystem, quantity); };
    };
    constexpr FieldScope every = FieldScope::EveryStoredEntry;
    ForEachLengthField(m, every, check(Quantity::Length));
    ForEachStressField(m, every, check(Quantity::Stress));
    // Written as they stand, whatever their class.
    ForEachUnscaledLengthField(m, check(Quantity::Ratio));
    ForEachUnscaledStressField(m, check(Quantity::Ratio));
    check(Quantity::StressGradient)(m.verticalStressGradient);
    return fits;
}

}  // namespace

bool UnitConversionNeeded(int currentUnitSystem, int targetUnitSystem)
{
    const auto valid = [](int u) { return u >= 0 && u <= 3; };
    return valid(currentUnitSystem) && valid(targetUnitSystem) && currentUnitSystem != targetUnitSystem;
}

UnitConversionResult ConvertModelUnits(ModelRecord& model, int targetUnitSystem)
{
    const int from = model.unitSystem;
    if (!UnitConversionNeeded(from, targetUnitSystem))
        return UnitConversionResult::NotNeeded;
    ModelRecord converted = model;
    Rescale(converted, from, targetUnitSystem);
    SetConvergenceLevel(converted, from, targetUnitSystem);
    converted.unitSystem = targetUnitSystem;
    if (!FitsTheFile(converted))
        return UnitConversionResult::NotFinite;
    model = std::move(converted);
    return UnitConversionResult::Converted;
}

}  // namespace quarvex

namespace quarvex {

std::string UnitSystemName(int unitSystem)
{
    static constexpr const char* kNames[] = {"inches and psi", "feet and psi", "metres and pascals",
                                             "metres and megapascals"};
    if (unitSystem < 0 || unitSystem > 3)
        return "unit system " + std::to_string(unitSystem);
    return kNames[unitSystem];
}

std::string UnitChangeQuestion(int targetUnitSystem)
{
    return "Convert the model's values to " + UnitSystemName(targetUnitSystem) +
           "? Yes converts them as File Conversions does; No only relabels them.";
}

}  // namespace quarvex
