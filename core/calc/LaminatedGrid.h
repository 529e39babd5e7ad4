#pragma once
// The cross-section of the 2-D laminated model: one row of seam elements with
// solid barrier coal on both sides, yield zones at the coal edges and the gob
// in the middle. This file lays out the row (barrier width, element width,
// gob elements), names the elements by their code characters and applies the
// yield zones on every run of coal elements.

#include "core/model/IndexRangeArrays.h"

#include <array>

namespace quarvex {

inline constexpr int kLaminatedElements = 400;  // N, the elements of the row
inline constexpr int kLaminatedYieldZones = 10;
inline constexpr int kLaminatedMaterials = kLaminatedYieldZones + 2;
inline constexpr int kLaminatedMaterialSlots = 26;  // 'A' to 'Z'
inline constexpr int kOpenElementCode = 27;         // the character '1'
inline constexpr char kOpenElementCharacter = '1';

// 'A'..'Z' name the material slots 0..25; any character below 'A' counts
// from 22 ('0' is 26, '1' the open element 27).
constexpr int ElementCodeOf(char c) { return c >= 'A' ? c - 'A' : c - 22; }
constexpr char ElementCharacterOf(int code) { return static_cast<char>(code <= 26 ? 'A' + code : code + 22); }

// Where the gob and the barriers lie in the row. Lengths in inches or
// metres, as the model's internal units.
struct LaminatedLayout {
    double barrierWidth = 0;  // twice the abutment extent
    double totalWidth = 0;
    double elementWidth = 0;
    int gobElements = 0;
    int barrierElements = 0;  // of the west barrier
    int firstGobElement = 0;
    int lastGobElement = 0;
};

// The abutment extent is 9.3 sqrt(depth in feet) feet; the barrier on each
// side of the gob is twice that, so the abutment loads fit in the row.
double BarrierWidth(double seamDepth, bool metric);

// Lays out the row for a gob of width gobWidth. The gob is a whole number of
// elements (rounded half up); gobElements is 0 or less when the gob is too
// narrow for one element, and the other fields are then meaningless.
LaminatedLayout LayOutRow(double seamDepth, double gobWidth, bool metric);

// The gob width below which the row has no gob element (same units).
double SmallestGobWidth(double seamDepth, bool metric);

// Barrier coal 'A', gob 'L' with an open element '1' at each panel edge.
void AssignRowCharacters(const LaminatedLayout& layout, CVector& characters);

void ConvertCharactersToCodes(const CVector& characters, IVector& codes);

// Pillar codes: 0 gob or open element, 1 coal inside a run, 2 first and 3
// last element of a coal run.
enum PillarCode { kNotCoal = 0, kCoalInside = 1, kRunStart = 2, kRunEnd = 3 };

// Marks the coal runs in pillarCodes and writes the yield-zone characters on
// each run: the element j from a free coal edge gets the material
// yieldZones - j + 1, so the edge element carries the weakest material. A
// run that reaches an end of the row (a symmetry line) has no yield zone on
// that side. slotTypes[code] is the material type of a material slot.
void ApplyYieldZones(const IVector& codes, const std::array<int, kLaminatedMaterialSlots>& slotTypes, int yieldZones,
                     CVector& characters, IVector& pillarCodes);

}  // namespace quarvex
