// The reduced plane behind the views of the whole seam: mined codes win a
// block, else its majority code, and updates match a fresh reduction.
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

TEST(ReducedPlane, EachBlockTakesItsMinedOrElseItsMajorityCodeAndTheEdgeBlocksTheirFewerCells)
{
    // 5 by 5 in blocks of 2: the last block row and column hold one cell
    // row or column each. An open '1' wins every block it is in.
    const CharMatrix plane = PlaneOf({
        "ABBCD",
        "BBCC1",
        "AAAB1",
        "AB11A",
        "ZZ1BC",
    });
    ReducedPlane reduced;
    reduced.reset(plane, 2);
    EXPECT_EQ(BlocksOf(reduced), (Rows{"BC1", "A11", "Z1C"}));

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

// A development of 2-cell entries every 10 cells (open '1') beside a gob
// panel ('G', a gob material) in solid coal ('A'): at every block size a
// fitted view can take, each block holding a cell of an entry or of the
// gob shows it, and a block of coal alone stays coal.
TEST(ReducedPlane, ThinEntriesAndGobStayVisibleAtEveryBlockSize)
{
    const int size = 120;
    Rows rows(size, std::string(size, 'A'));
    auto mined = [](int row, int column) {  // from 1
        if (row > 20 && row <= 100 && column > 20 && column <= 60)
            return (row % 10 == 1 || row % 10 == 2 || column % 10 == 1 || column % 10 == 2) ? '1' : 'A';
        if (row > 30 && row <= 90 && column > 80 && column <= 95)
            return 'G';
        return 'A';
    };
    for (int row = 1; row <= size; ++row)
        for (int column = 1; column <= size; ++column)
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = mined(row, column);
    const CharMatrix plane = PlaneOf(rows);
    ModelRecord model;
    model.materialCount = 7;
    model.materialType = {1, 1, 1, 1, 1, 1, 5};  // 'G' is gob
    ReducedPlane reduced;
    reduced.setMinedCodes(MinedCodes(model));
    for (int factor = 1; factor <= 40; ++factor) {
        reduced.reset(plane, factor);
        for (int blockRow = 0; blockRow < reduced.rows(); ++blockRow)
            for (int blockColumn = 0; blockColumn < reduced.columns(); ++blockColumn) {
                bool hasOpen = false;
                bool hasGob = false;
                for (int row = blockRow * factor + 1; row <= std::min(size, (blockRow + 1) * factor); ++row)
                    for (int column = blockColumn * factor + 1; column <= std::min(size, (blockColumn + 1) * factor);
                         ++column) {
                        hasOpen = hasOpen || mined(row, column) == '1';
                        hasGob = hasGob || mined(row, column) == 'G';
                    }
                const char shown = reduced.code(blockRow, blockColumn);
                if (hasOpen || hasGob)
                    ASSERT_TRUE(shown == '1' || shown == 'G') << factor << ": " << blockRow << ", " << blockColumn;
                else
                    ASSERT_EQ(shown, 'A') << factor << ": " << blockRow << ", " << blockColumn;
            }
    }
    // Without the gob material's type, 'G' is one more coal code and loses
    // to the majority.
    reduced.setMinedCodes(OpenCodeOnly());
    reduced.reset(plane, 40);
    EXPECT_EQ(reduced.code(1, 2), 'A');
}

}  // namespace
}  // namespace quarvex
