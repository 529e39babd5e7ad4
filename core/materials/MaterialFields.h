#pragma once
// What the material editor shows for each material type: the radio texts,
// which parameter slots have a field and what their labels read in the
// model's unit system, and how the visible fields are stored back.

#include "core/materials/MaterialTable.h"

#include <array>
#include <optional>
#include <string>

namespace quarvex {

// "Linear Elastic for Intact Material" ... "Linear Elastic for Gob"; empty
// for a type outside 1..6.
std::string MaterialTypeTitle(int type);

// Number of leading slots that have a field for the type (k0..k(n-1)):
// 2, 5, 4, 5, 5, 3 for types 1..6, 0 otherwise. They are the slots shown,
// read and stored; the other slots keep their values.
int FieldSlotCount(int type);

// The labels of the fields k0..k4 for the type in the unit system; a
// slot without a field has an empty label.
std::array<std::string, kMaterialSlots> FieldLabels(int type, int unitSystem);

// Types 2, 3 and 4 show the "Initial Elastic Modulus" box.
bool ShowsInitialModulus(int type);

// Parses the visible field texts of the type into the slots (leading-number
// parse); the slots without a field are left as they are.
void StoreFields(int type, const std::array<std::string, kMaterialSlots>& fieldTexts, MaterialSlots& slots);

// Leaving the k0 or k1 field of an elastic-plastic, bi-linear or
// strain-hardening material puts k0 / k1 (unrounded) into its fifth slot;
// only the elastic-plastic material keeps it, as the other two store a
// field there. Empty when the type does not do this or k1 is 0.
std::optional<double> FifthSlotOnLeavingFields(int type, double k0, double k1);

// OK of the editor: the model takes the edited types and parameters; a
// model without coal materials counts one from now on (the counts are not
// recomputed here).
void ApplyEditedMaterials(const MaterialTable& edited, ModelRecord& model);

// Message for a material number typed outside 1..materialCount, if it is.
std::optional<std::string> MaterialNumberRefusal(std::optional<int> typed, int materialCount);

}  // namespace quarvex
