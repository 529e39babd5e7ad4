#pragma once
// How many entries of each counted list the record can hold. Counts come
// from files and forms and may lie outside the arrays; every loop over an
// array runs over the held part only.

#include "core/grid/GridCoordinates.h"
#include "core/model/ModelRecord.h"

#include <algorithm>
#include <cstdint>

namespace quarvex {

inline int HeldCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

inline int HeldSeams(const ModelRecord& m) { return HeldCount(m.seamCount, kMaxSeams); }
inline int HeldMaterials(const ModelRecord& m) { return HeldCount(m.materialCount, kMaxMaterials); }
inline int HeldSets(const ModelRecord& m) { return HeldCount(m.materialSetCount, kMaxSets); }
inline int HeldGobs(const ModelRecord& m) { return HeldCount(m.gobCount, kMaxMaterials); }
inline int HeldPillars(const ModelRecord& m) { return HeldCount(m.lmsPillarCount, kMaxPillars); }
inline int HeldSteps(const ModelRecord& m) { return HeldCount(m.stepCount, kMaxSteps); }

// The largest step grid (seams x columns x rows) that reading or saving
// takes on: the 4 x 2000 x 2000 of the format.
inline constexpr int64_t kMaxStepCells = int64_t{kMaxSeams} * kMaxGridSize * kMaxGridSize;

// Whether the step grid of the record has a size the format allows, with at
// most maxStepCells cells (negative sizes and more than kMaxGridSize columns
// or rows are never allowed: a few header lines must not make gigabytes).
inline bool StepGridCanBeHeld(const ModelRecord& m, int64_t maxStepCells)
{
    if (m.gridColumns < 0 || m.gridRows < 0 || m.gridColumns > kMaxGridSize || m.gridRows > kMaxGridSize)
        return false;
    return int64_t{m.gridColumns} * m.gridRows <= maxStepCells / std::max(HeldSeams(m), 1);
}

// Format versions 1 and 4 carry the wizard lines: lamination, sets and gobs.
inline bool HasWizardLines(int fileFormatVersion) { return fileFormatVersion == 1 || fileFormatVersion == 4; }

// The kind of a set's line B: the type of the material whose 0-based index
// is the set's first material number (its first zone material); 0 when that
// number names no material.
inline int SetRecordKind(const ModelRecord& m, int set)
{
    const double first = m.materialSetFirst[set];
    if (!(first > -1 && first < kMaxMaterials))  // truncation towards zero
        return 0;
    return m.materialType[static_cast<int>(first)];
}

}  // namespace quarvex
