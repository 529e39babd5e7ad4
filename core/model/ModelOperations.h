#pragma once
// Operations on the model record: reset, unit defaults, material counts and
// the mapping between material numbers and grid code characters.

#include "core/model/ModelRecord.h"

#include <string>

namespace quarvex {

// Puts every field to its default. The fields whose defaults depend on the
// unit system keep their values; ApplyUnitDefaults sets them. The project
// folder is recomputed from the user's documents folder.
void ResetModel(ModelRecord& model);

// Sets the unit-system dependent defaults for model.unitSystem (0..3);
// any other unit system leaves the record unchanged.
void ApplyUnitDefaults(ModelRecord& model);

// Recomputes coalMaterialCount, gobCount and definedMaterialCount from the
// head of the material list: a run of coal types followed by a run of gob
// types, counting only materials with a non-zero first parameter.
void RecountMaterials(ModelRecord& model);

// Code character of material number n (1..52): 'A'..'Z', then 'a'..'z'.
char MaterialCodeOf(int materialNumber);

// 0-based material index of a code character; '1' gives 53 (no material),
// any other character is returned as its character value.
int MaterialIndexOfCode(char code);

// True for the characters that may stand in a code grid: material codes and '1'.
bool IsGridCode(char code);

inline constexpr char kOpenCode = '1';
inline constexpr int kOpenCodeIndex = 53;

// The user's documents folder (XDG_DOCUMENTS_DIR on Linux, else ~/Documents),
// without a trailing separator.
std::string DocumentsFolder();

// Documents folder + "/MyVelnar/Quarvex Projects/".
std::string DefaultProjectFolder();

// The native path separator, which every folder of the record ends with.
inline constexpr char kPathSeparator = '/';

}  // namespace quarvex
