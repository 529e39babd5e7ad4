/*
 * Checks how the 2-D model's row of elements is built, step by step. LayOutRow sizes the gob and
 * barriers, AssignRowCharacters writes one character per element, and ApplyYieldZones turns coal
 * next to an opening into yield materials and marks the ends of the coal runs. Rows are vectors
 * numbered from 1, while the expected strings count from 0. The small helper near the end runs the
 * yield step on a row given as text, so the cases can be read as before and after.
 */
#include "core/calc/LaminatedGrid.h"
#include "core/calc/LaminatedMaterials.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

TEST(LaminatedGrid, ElementCodesAndCharactersConvertBothWays)
{
    const struct {
        char character;
        int code;
    } cases[] = {{'A', 0}, {'K', 10}, {'L', 11}, {'Z', 25}, {'1', kOpenElementCode}};
    // Both directions are checked because the open element breaks the pattern: '1' has a code of
    // its own instead of a place counted from 'A'.
    for (const auto& c : cases) {
        EXPECT_EQ(ElementCodeOf(c.character), c.code) << c.character;
        EXPECT_EQ(ElementCharacterOf(c.code), c.character) << c.code;
    }
    // '0' reads as 26, which has no material; codes up to 26 count from 'A'.
    EXPECT_EQ(ElementCodeOf('0'), 26);
    // The character after 'Z' in ASCII, so code 26 does not turn back into the '0' that was read.
    EXPECT_EQ(ElementCharacterOf(26), '[');
}

// Expected layouts worked out independently in IEEE double arithmetic. A
// depth of 1200 in gives a barrier of exactly 2232 in; the two narrow gobs
// put G / (total width / 400) exactly on 10.5 and on 10.49.
TEST(LaminatedGrid, LayoutRoundsTheGobHalfUpAndFitsTheBarriers)
{
    const struct {
        const char* name;
        double depth, gobWidth;
        bool metric;
        int gobElements, barrierElements;
        double elementWidth;
    } cases[] = {
        {"typical 1000 ft panel", 12000, 9600, false, 162, 119, 59.25925925925926},
        {"share exactly 10.5 rounds up", 1200, 120.33889602053915, false, 11, 204, 10.939899638230832},
        {"share 10.49 rounds down", 1200, 120.22120099612333, false, 10, 185, 12.022120099612334},
        {"narrowest gob: one element, no east barrier", 1200, 5.5869837296620775, false, 1, 399, 5.5869837296620775},
        {"metric panel", 300, 240, true, 161, 119, 1.4906832298136645},
        {"gob wider than the row holds: no barrier", 12000, 2e7, false, 400, 0, 50000},
    };
    // Traced for the 10.5 case: the total is 120.34 + 2 × 2232 = 4584.34 in, a 400th of it is
    // 11.46 in, and the gob's share of 10.5 rounds to 11 elements of 10.94 in. A barrier then
    // holds 2232 / 10.94 = 204 whole elements. Cutting off instead of rounding the barrier count
    // keeps the row within its 400 elements.
    for (const auto& c : cases) {
        const LaminatedLayout l = LayOutRow(c.depth, c.gobWidth, c.metric);
        EXPECT_EQ(l.gobElements, c.gobElements) << c.name;
        EXPECT_EQ(l.barrierElements, c.barrierElements) << c.name;
        EXPECT_DOUBLE_EQ(l.elementWidth, c.elementWidth) << c.name;
        EXPECT_EQ(l.firstGobElement, c.barrierElements + 1) << c.name;
        EXPECT_EQ(l.lastGobElement, c.barrierElements + c.gobElements) << c.name;
        EXPECT_LE(l.lastGobElement, kLaminatedElements) << c.name;
    }
    EXPECT_DOUBLE_EQ(BarrierWidth(1200, false), 2232);
}

TEST(LaminatedGrid, GobTooNarrowForOneElementHasNoElements)
{
    // The smallest width is the one whose share is exactly one half, which rounds up to one
    // element: 4464 / 799 = 5.587 in at this depth. A thousandth less falls below the half and
    // rounds to none.
    const double smallest = SmallestGobWidth(1200, false);
    EXPECT_EQ(LayOutRow(1200, smallest, false).gobElements, 1);
    EXPECT_LT(LayOutRow(1200, smallest * 0.999, false).gobElements, 1);
    EXPECT_LT(LayOutRow(1200, 0, false).gobElements, 1);
    EXPECT_LT(LayOutRow(1200, -50, false).gobElements, 1);
    EXPECT_LT(LayOutRow(-1200, 100, false).gobElements, 1);  // no barrier width at all
}

TEST(LaminatedGrid, RowCharactersPutOpenElementsAtThePanelEdges)
{
    // Only the first and last gob element are set, which is all that this step needs from the
    // layout.
    LaminatedLayout layout;
    layout.firstGobElement = 4;
    layout.lastGobElement = 8;
    CVector row = MakeCharVector(1, 10);
    AssignRowCharacters(layout, row);
    // The length is given explicitly, so the string does not depend on a terminating zero after
    // the row.
    EXPECT_EQ(std::string(row.data(), 10), "AAA1LLL1AA");

    // The row is reused on purpose: the L and 1 left from the wider gob have to be overwritten
    // with coal.
    layout.firstGobElement = layout.lastGobElement = 5;  // a gob of one element is all opening
    AssignRowCharacters(layout, row);
    EXPECT_EQ(std::string(row.data(), 10), "AAAA1AAAAA");
}

struct YieldedRow {
    std::string characters;
    std::string pillarCodes;
};

YieldedRow ApplyYieldZonesTo(const std::string& row)
{
    const int n = static_cast<int>(row.size());
    CVector characters = MakeCharVector(1, n);
    IVector codes = MakeIntVector(1, n);
    IVector pillars = MakeIntVector(1, n);
    for (int i = 1; i <= n; ++i)
        characters[i] = row[static_cast<std::size_t>(i - 1)];
    // The yield step works from the codes, so they must be filled from the characters first.
    ConvertCharactersToCodes(characters, codes);
    std::array<int, kLaminatedMaterialSlots> types{};
    // Only the type of each material slot is passed on, which tells the yield step which elements
    // are coal.
    const LaminatedMaterialTable table = BuildMaterialTable({900, 3e5, 0, 84, 100, 1e5, 4000, 1}, 10);
    for (std::size_t s = 0; s < types.size(); ++s)
        types[s] = table[s].type;
    ApplyYieldZones(codes, types, kLaminatedYieldZones, characters, pillars);
    YieldedRow out{std::string(characters.data(), static_cast<std::size_t>(n)), ""};
    // Adding the code to '0' gives one digit per element, which holds because the codes expected
    // here run from 0 to 3.
    for (int i = 1; i <= n; ++i)
        out.pillarCodes += static_cast<char>('0' + pillars[i]);
    return out;
}

TEST(LaminatedGrid, YieldZonesGrowInwardFromEveryFreeCoalEdge)
{
    const struct {
        const char* name;
        const char* row;
        const char* characters;
        const char* pillarCodes;
    } cases[] = {
        {"barriers at both row ends: zones on the gob side only", "AAAAAAAAAAAA1LL1AAAAAAAAAAAA",
         "AABCDEFGHIJK1LL1KJIHGFEDCBAA", "2111111111130000211111111113"},
        {"wide run between openings: ten zones each side", "1AAAAAAAAAAAAAAAAAAAAAAAAA1", "1KJIHGFEDCBAAAAABCDEFGHIJK1",
         "021111111111111111111111130"},
        {"odd narrow run: sides meet in the middle", "1AAAAA1", "1KJIJK1", "0211130"},
        {"even narrow run", "1AAAA1", "1KJJK1", "021130"},
        {"two-element run", "1AA1", "1KK1", "0230"},
        {"one-element run", "L1AL", "L1KL", "0030"},
        {"west barrier shorter than ten zones: clamped at element 1", "AAA1LL", "IJK1LL", "213000"},
        {"east barrier shorter than ten zones: clamped at element N", "LL1AAA", "LL1KJI", "000213"},
        {"one coal element at the row start", "A1", "K1", "30"},
        {"one coal element at the row end", "1A", "1K", "03"},
        {"coal over the whole row: no free edge", "AAAA", "AAAA", "2113"},
        {"no coal at all", "1LL1", "1LL1", "0000"},
    };
    for (const auto& c : cases) {
        const YieldedRow out = ApplyYieldZonesTo(c.row);
        EXPECT_EQ(out.characters, c.characters) << c.name;
        EXPECT_EQ(out.pillarCodes, c.pillarCodes) << c.name;
    }
}

}  // namespace
}  // namespace quarvex
