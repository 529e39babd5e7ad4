// The reduced plane behind the views of the whole seam: the majority code
// of each block, and updates that match a fresh reduction.
#include "GridTestSupport.h"

#include "core/grid/ReducedPlane.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::PlaneOf;
using testing::Rect;
using Rows = std::vector<std::string>;

Rows BlocksOf(const ReducedPlane& reduced)
{
    Rows rows;
    for (int row = 0; row < reduced.rows(); ++row)
        rows.emplace_back(reduced.rowCodes(row), static_cast<std::size_t>(reduced.columns()));
    return rows;
}

TEST(ReducedPlane, EachBlockTakesItsMajorityCodeAndTheEdgeBlocksTheirFewerCells)
{
    // 5 by 5 in blocks of 2: the last block row and column hold one cell
    // row or column each.
    const CharMatrix plane = PlaneOf({
        "ABBCD",
        "BBCC1",
        "AAAB1",
        "AB11A",
        "ZZ1BC",
    });
    ReducedPlane reduced;
    reduced.reset(plane, 2);
    EXPECT_EQ(BlocksOf(reduced), (Rows{"BCD", "A11", "Z1C"}));

    reduced.reset(plane, 1);
    EXPECT_EQ(BlocksOf(reduced), (Rows{"ABBCD", "BBCC1", "AAAB1", "AB11A", "ZZ1BC"}));
}

TEST(ReducedPlane, ATieGoesToTheCodeThatReachedTheCountFirst)
{
    ReducedPlane reduced;
    reduced.reset(PlaneOf({"AB", "BA"}), 2);
    EXPECT_EQ(reduced.code(0, 0), 'B');
    reduced.reset(PlaneOf({"AB", "AB"}), 2);
    EXPECT_EQ(reduced.code(0, 0), 'A');
}

TEST(ReducedPlane, AnUpdateOfTheChangedCellsMatchesAFreshReduction)
{
    CharMatrix plane = PlaneOf(Rows(9, std::string(9, 'A')));
    ReducedPlane kept;
    kept.reset(plane, 3);
    // A stroke across block edges, then one that turns a block back.
    const GridRect strokes[] = {Rect(2, 5, 3, 7), Rect(1, 3, 1, 3)};
    const char codes[] = {'C', 'A'};
    for (int n = 0; n < 2; ++n) {
        for (int row = strokes[n].firstRow; row <= strokes[n].lastRow; ++row)
            for (int column = strokes[n].firstColumn; column <= strokes[n].lastColumn; ++column)
                GridRowCodes(plane, row)[column - 1] = codes[n];
        kept.update(plane, strokes[n]);
        ReducedPlane fresh;
        fresh.reset(plane, 3);
        EXPECT_EQ(BlocksOf(kept), BlocksOf(fresh)) << "after stroke " << n;
    }
    EXPECT_EQ(BlocksOf(kept), (Rows{"ACA", "ACA", "AAA"}));
}

}  // namespace
}  // namespace quarvex
