#pragma once
// The cells one edit changed, kept as run-length diffs: a run is a stretch
// of consecutive cells of a seam plane (in its storage order) that all held
// one code before the edit and all hold one code after it. A fill over a
// uniform area is one run however large it is; cells the edit left alone
// cost nothing. Each run takes a few bytes (the gap since the last run and
// its length as variable-length numbers, then the two codes).

#include "core/grid/GridCoordinates.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvex {

using ChangeRuns = std::vector<std::uint8_t>;

// Collects changed cells in rising storage order and packs them into runs.
class ChangeRunWriter {
public:
    // offset is the cell's place in the plane's storage (data() + offset);
    // offsets must rise from call to call. A cell whose code did not change
    // is passed over.
    void add(std::size_t offset, char before, char after) { addRun(offset, 1, before, after); }
    // length consecutive cells from offset, all with the same two codes.
    void addRun(std::size_t offset, std::size_t length, char before, char after);
    // Adds length consecutive cells from offset, comparing before[i] with
    // after[i].
    void addCompared(std::size_t offset, const char* before, const char* after, std::size_t length);
    ChangeRuns finish();

private:
    void flush();
    ChangeRuns bytes_;
    std::size_t end_ = 0;       // one past the last cell written out
    std::size_t runStart_ = 0;  // open run
    std::size_t runLength_ = 0;
    char runBefore_ = 0;
    char runAfter_ = 0;
};

// Writes the before (or after) codes of every run into the plane.
void ApplyChangeRuns(CharMatrix& plane, const ChangeRuns& runs, bool after);

// Offset of a grid cell in its plane's storage.
inline std::size_t CellOffset(const CharMatrix& plane, int gridRow, int column)
{
    return static_cast<std::size_t>(GridRowCodes(plane, gridRow) - plane.data()) + static_cast<std::size_t>(column - 1);
}

}  // namespace quarvex
