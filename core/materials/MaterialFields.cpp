/*
 * Describes the parameter fields of the six material types through one table and derives titles,
 * field counts, labels and storage from it. FieldsOf is the single range check on the type, and
 * its callers turn a null result into an empty title, no fields or blank labels. The remaining
 * functions carry edited values back to the model and check a typed material number.
 */
#include "core/materials/MaterialFields.h"

#include "core/model/NumberText.h"

namespace quarvex {
namespace {

struct TypeFields {
    const char* title;
    int slotCount;
    // Unused slots hold an empty text, not null, because each entry is turned into a std::string.
    std::array<const char*, kMaterialSlots> labels;  // in their psi form
};

// Row 0 is type 1; the order of the rows defines the type numbers.
const TypeFields kTypeFields[6] = {
    {"Linear Elastic for Intact Material", 2, {"Elastic Modulus (psi)", "Poisson's Ratio", "", "", ""}},
    {"Strain Softening for Intact Material",
     5,
     {"Peak Stress (psi)", "Peak Strain", "Residual Stress (psi)", "Residual Strain", "Poisson's Ratio"}},
    {"Elastic Plastic for Intact Material",
     4,
     {"Peak Stress (psi)", "Peak Strain", "Plastic Modulus (psi)", "Poisson's Ratio", ""}},
    {"Bi-Linear Hardening for Gob",
     5,
     {"OffSet Stress (psi)", "OffSet Strain", "Hardening Modulus (psi)", "Gob Height Factor", "Poisson's Ratio"}},
    {"Strain Hardening for Gob",
     5,
     {"Initial Modulus (psi)", "Final Modulus (psi)", "Peak Vertical Stress (psi)", "Gob Height Factor",
      "Poisson's Ratio"}},
    {"Linear Elastic for Gob", 3, {"Elastic Modulus (psi)", "Poisson's Ratio", "Gob Height Factor", "", ""}},
};

const TypeFields* FieldsOf(int type) { return type >= 1 && type <= 6 ? &kTypeFields[type - 1] : nullptr; }

std::string InUnitSystem(std::string label, int unitSystem)
{
    const std::string psi = "(psi)";
    const auto at = label.find(psi);
    // Labels without a stress unit, such as Peak Strain, pass through unchanged, as do the psi
    // systems.
    if (at == std::string::npos || unitSystem < 2 || unitSystem > 3)
        return label;
    // In system 3, "Peak Stress (psi)" becomes "Peak Stress (MPa)".
    return label.replace(at, psi.size(), unitSystem == 2 ? "(Pa)" : "(MPa)");
}

}  // namespace

std::string MaterialTypeTitle(int type)
{
    const TypeFields* fields = FieldsOf(type);
    return fields ? fields->title : "";
}

int FieldSlotCount(int type)
{
    const TypeFields* fields = FieldsOf(type);
    return fields ? fields->slotCount : 0;
}

std::array<std::string, kMaterialSlots> FieldLabels(int type, int unitSystem)
{
    std::array<std::string, kMaterialSlots> labels;
    if (const TypeFields* fields = FieldsOf(type))
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = InUnitSystem(fields->labels[i], unitSystem);
    return labels;
}

bool ShowsInitialModulus(int type) { return type >= 2 && type <= 4; }

void StoreFields(int type, const std::array<std::string, kMaterialSlots>& fieldTexts, MaterialSlots& slots)
{
    // Type 3 stores four fields, so a quotient kept in its fifth slot survives.
    for (int i = 0; i < FieldSlotCount(type); ++i)
        slots[static_cast<std::size_t>(i)] = LeadingReal(fieldTexts[static_cast<std::size_t>(i)]);
}

std::optional<double> FifthSlotOnLeavingFields(int type, double k0, double k1)
{
    if (type < 3 || type > 5 || k1 == 0)
        return std::nullopt;
    // A peak stress of 4000 at a peak strain of 0.01 gives 400000.
    return k0 / k1;
}

void ApplyEditedMaterials(const MaterialTable& edited, ModelRecord& model)
{
    // Types and parameters are replaced together, since a slot's type decides what its parameters
    // mean.
    model.materialType = edited.materialType;
    model.materialParam = edited.materialParam;
    if (model.coalMaterialCount == 0)
        model.coalMaterialCount = 1;
}

std::optional<std::string> MaterialNumberRefusal(std::optional<int> typed, int materialCount)
{
    // An empty entry is refused too, and testing it first keeps the dereference valid.
    if (typed && *typed >= 1 && *typed <= materialCount)
        return std::nullopt;
    return FormatInt("Invalid Entry! Valid Range is 1  to  %i ", materialCount);
}

}  // namespace quarvex
