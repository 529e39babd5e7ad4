// The cell count of each code, kept up to date from changed rectangles.
#include "GridTestSupport.h"

#include "core/grid/CodeCounts.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::PlaneOf;
using testing::Rect;

TEST(CodeCounts, CountsFollowTheChangedRowsOnly)
{
    CharMatrix plane = PlaneOf({"AAB1", "ABBA", "CCCC"});
    CodeCounts counts;
    counts.reset(plane);
    EXPECT_EQ(counts.count('A'), 4);
    EXPECT_EQ(counts.count('B'), 3);
    EXPECT_EQ(counts.count('C'), 4);
    EXPECT_EQ(counts.count('1'), 1);
    EXPECT_EQ(counts.count('D'), 0);

    // Row 2 becomes "ADDA"; the rectangle reported covers it.
    GridRowCodes(plane, 2)[1] = 'D';
    GridRowCodes(plane, 2)[2] = 'D';
    counts.update(plane, Rect(2, 2, 2, 3));
    EXPECT_EQ(counts.count('B'), 1);
    EXPECT_EQ(counts.count('D'), 2);
    EXPECT_EQ(counts.count('A'), 4);

    // A rectangle reaching beyond the grid is clipped to it.
    GridRowCodes(plane, 3)[0] = 'A';
    counts.update(plane, Rect(3, 9, 1, 9));
    EXPECT_EQ(counts.count('A'), 5);
    EXPECT_EQ(counts.count('C'), 3);
}

}  // namespace
}  // namespace quarvex
