/*
 * Lays out the row of elements and gives each one a material. The calls build on each other:
 * LayOutRow fixes the element numbers, AssignRowCharacters writes coal and gob,
 * ConvertCharactersToCodes makes the codes, and ApplyYieldZones reads those codes to find the coal
 * runs. ApplyYieldZones changes the characters but not the codes, so the codes must be converted
 * once more afterwards. Element numbers start at 1 throughout.
 */
#include "core/calc/LaminatedGrid.h"

#include "core/model/ModelRecord.h"

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

// The range test comes before the lookup because the code is used as an index, and the open
// element's code 27 lies beyond the last slot.
bool IsCoal(int code, const std::array<int, kLaminatedMaterialSlots>& slotTypes)
{
    if (code == kOpenElementCode || code < 0 || code >= kLaminatedMaterialSlots)
        return false;
    return slotTypes[static_cast<std::size_t>(code)] < 4;
}

// Yield zones of one coal run f..l. Both free edges get zones; in a run
// narrower than two zone widths the two sides meet in the middle.
void YieldRun(int f, int l, int n, int zones, CVector& characters)
{
    // With ten zones the edge element, j = 1, gets material 10, 'K', and the tenth element in gets
    // material 1, 'B'.
    auto material = [zones](int j) { return ElementCharacterOf(zones - j + 1); };
    if (f != 1 && l != n) {
        const int mid = (f + l) / 2;
        // One loop writes both sides, so it stops at the middle when the run is short. For
        // elements 5 to 9 the middle is 7, and at j = 3 both writes hit element 7 with the same
        // material, so neither side overwrites the other with a different one.
        const int westEnd = mid - f + 1 > zones ? f + zones - 1 : mid;
        for (int i = f; i <= westEnd; ++i) {
            const int j = i - f + 1;
            characters[i] = material(j);
            characters[l + 1 - j] = material(j);
        }
    } else if (f == 1 && l != n) {
        // Only the east edge is free here, so the zones are counted westwards from l and stop at
        // element 1 if the run is shorter than the zones.
        for (int i = l, j = 1; i >= std::max(1, l + 1 - zones); --i, ++j)
            characters[i] = material(j);
    } else if (f != 1 && l == n) {
        for (int i = f, j = 1; i <= std::min(n, f + zones - 1); ++i, ++j)
            characters[i] = material(j);
    }
    // A run over the whole row has no free edge.
}

}  // namespace

double BarrierWidth(double seamDepth, bool metric)
{
    // The square-root rule holds for feet, so the depth is turned into feet first and the width
    // back afterwards. A depth of 900 ft gives 30 x 9.3 x 2 = 558 ft.
    if (metric)
        return std::sqrt(seamDepth / metresPerFoot) * 9.3 * 2 * metresPerFoot;
    return std::sqrt(seamDepth / inchesPerFoot) * 9.3 * 2 * inchesPerFoot;
}

LaminatedLayout LayOutRow(double seamDepth, double gobWidth, bool metric)
{
    LaminatedLayout layout;
    layout.barrierWidth = BarrierWidth(seamDepth, metric);
    layout.totalWidth = 2 * layout.barrierWidth + gobWidth;
    // A provisional width, used only to find how many elements the gob takes; the final width is
    // then fitted so that the gob fills whole elements. A barrier of 6696 in and a gob of 4800 in
    // give 45.48 in and a share of 105.5, so 106 elements of 45.28 in. The barrier then gets 147
    // elements and the gob runs from 148 to 253.
    const double firstWidth = layout.totalWidth / kLaminatedElements;
    const double gobShare = gobWidth / firstWidth;
    // Checked as a real first: a NaN or a share beyond the row must not
    // reach the integer conversion.
    if (!(gobShare >= 0.5 && gobShare <= kLaminatedElements))
        return layout;
    const double whole = std::floor(gobShare);
    layout.gobElements = static_cast<int>(whole) + (gobShare - whole >= 0.5 ? 1 : 0);
    layout.elementWidth = gobWidth / layout.gobElements;
    const double barrierShare = layout.barrierWidth / layout.elementWidth;
    if (!(barrierShare >= 0 && barrierShare < kLaminatedElements + 1)) {
        layout.gobElements = 0;
        return layout;
    }
    // The fraction is dropped, and the east barrier simply takes the elements left over after the
    // gob.
    layout.barrierElements = static_cast<int>(barrierShare);
    if (layout.barrierElements + layout.gobElements > kLaminatedElements) {
        layout.gobElements = 0;  // no room for the gob
        return layout;
    }
    layout.firstGobElement = layout.barrierElements + 1;
    layout.lastGobElement = layout.barrierElements + layout.gobElements;
    return layout;
}

double SmallestGobWidth(double seamDepth, bool metric)
{
    // One element needs G / ((2B + G) / N) >= 1/2, that is G >= 2B / (2N - 1).
    return 2 * BarrierWidth(seamDepth, metric) / (2 * kLaminatedElements - 1);
}

void AssignRowCharacters(const LaminatedLayout& layout, CVector& characters)
{
    const char gob = ElementCharacterOf(kLaminatedMaterials - 1);
    for (int i = characters.lo(); i <= characters.hi(); ++i) {
        const bool inGob = i >= layout.firstGobElement && i <= layout.lastGobElement;
        characters[i] = inGob ? gob : 'A';
    }
    // Written after the loop because these two replace gob characters. The layout must have a gob,
    // or the indices would be 0; a gob of one element becomes a single open element.
    characters[layout.firstGobElement] = kOpenElementCharacter;
    characters[layout.lastGobElement] = kOpenElementCharacter;
}

void ConvertCharactersToCodes(const CVector& characters, IVector& codes)
{
    for (int i = characters.lo(); i <= characters.hi(); ++i)
        codes[i] = ElementCodeOf(characters[i]);
}

void ApplyYieldZones(const IVector& codes, const std::array<int, kLaminatedMaterialSlots>& slotTypes, int yieldZones,
                     CVector& characters, IVector& pillarCodes)
{
    const int n = codes.hi();
    int runStart = 0;  // 0 while not inside a coal run
    for (int i = 1; i <= n; ++i) {
        if (!IsCoal(codes[i], slotTypes)) {
            pillarCodes[i] = kNotCoal;
            if (runStart != 0) {
                // A run's end is known only once the next element proves not to be coal, so the
                // code already written for i - 1 is replaced. A run of one element therefore ends
                // up as kRunEnd, not kRunStart.
                pillarCodes[i - 1] = kRunEnd;
                YieldRun(runStart, i - 1, n, yieldZones, characters);
                runStart = 0;
            }
            continue;
        }
        if (runStart == 0) {
            runStart = i;
            pillarCodes[i] = kRunStart;
        } else {
            pillarCodes[i] = kCoalInside;
        }
    }
    // Coal that reaches the row's end has no following element to close it, so it is closed here.
    // Passing n as its last element tells YieldRun that this side has no free edge.
    if (runStart != 0) {
        pillarCodes[n] = kRunEnd;
        YieldRun(runStart, n, n, yieldZones, characters);
    }
}

}  // namespace quarvex
