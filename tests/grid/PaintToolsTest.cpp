// Which cells each painting tool changes, on small plans written as rows.
#include "GridTestSupport.h"

#include "core/grid/PaintTools.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::PlaneOf;
using testing::Rect;
using Rows = std::vector<std::string>;

// The plane with the changed cells marked '*', so a case reads as a picture.
Rows Marked(const Rows& rows, const CellSpans& spans)
{
    Rows marked = rows;
    for (const CellSpan& span : spans)
        for (int column = span.firstColumn; column <= span.lastColumn; ++column)
            marked[static_cast<std::size_t>(span.row - 1)][static_cast<std::size_t>(column - 1)] = '*';
    return marked;
}

const Rows kPlan{
    "AAAAAA", "ABBBAA", "ABAB1A", "ABBBAA", "AAAAAB",
};

TEST(PaintTools, BrushStampsItsSquareAlongTheDragAndSkipsCellsOfTheCode)
{
    struct Case {
        const char* what;
        GridCell from, to;
        int size;
        char code;
        Rows expected;
    };
    const Case cases[] = {
        {"one cell", {3, 3}, {3, 3}, 1, 'C', {"AAAAAA", "ABBBAA", "AB*B1A", "ABBBAA", "AAAAAB"}},
        {"size 3 around a cell", {3, 3}, {3, 3}, 3, 'B', {"AAAAAA", "ABBBAA", "AB*B1A", "ABBBAA", "AAAAAB"}},
        {"size 2 reaches up and left", {2, 2}, {2, 2}, 2, 'C', {"**AAAA", "**BBAA", "ABAB1A", "ABBBAA", "AAAAAB"}},
        {"clipped at the corner", {5, 6}, {5, 6}, 3, 'A', {"AAAAAA", "ABBBAA", "ABAB1A", "ABBBAA", "AAAAA*"}},
        {"a diagonal drag leaves no gap", {1, 1}, {5, 5}, 1, 'C', {"*AAAAA", "A*BBAA", "AB*B1A", "ABB*AA", "AAAA*B"}},
        {"a wide drag covers its band", {1, 1}, {1, 4}, 2, 'C', {"****AA", "ABBBAA", "ABAB1A", "ABBBAA", "AAAAAB"}},
    };
    const CharMatrix plane = PlaneOf(kPlan);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Marked(kPlan, BrushCells(plane, c.from, c.to, c.size, c.code)), c.expected);
    }
}

TEST(PaintTools, RectangleAndLineChangeOnlyTheirCells)
{
    const CharMatrix plane = PlaneOf(kPlan);
    EXPECT_EQ(Marked(kPlan, RectangleCells(plane, Rect(2, 4, 2, 4), 'B')),
              (Rows{"AAAAAA", "ABBBAA", "AB*B1A", "ABBBAA", "AAAAAB"}));
    EXPECT_EQ(Marked(kPlan, RectangleCells(plane, Rect(4, 9, 5, 9), 'C')),
              (Rows{"AAAAAA", "ABBBAA", "ABAB1A", "ABBB**", "AAAA**"}));
    struct Case {
        GridCell from, to;
        Rows expected;
    };
    const Case lines[] = {
        {{1, 1}, {1, 6}, {"******", "ABBBAA", "ABAB1A", "ABBBAA", "AAAAAB"}},
        {{5, 6}, {1, 6}, {"AAAAA*", "ABBBA*", "ABAB1*", "ABBBA*", "AAAAA*"}},
        // Shallow: one cell per column, two columns to each row.
        {{1, 1}, {3, 6}, {"**AAAA", "AB**AA", "ABAB**", "ABBBAA", "AAAAAB"}},
        {{5, 1}, {5, 1}, {"AAAAAA", "ABBBAA", "ABAB1A", "ABBBAA", "*AAAAB"}},
    };
    for (const Case& c : lines)
        EXPECT_EQ(Marked(kPlan, LineCells(plane, c.from, c.to, 'C')), c.expected);
    EXPECT_EQ(Marked(kPlan, LineCells(plane, {1, 1}, {1, 6}, 'A')), kPlan);
}

TEST(PaintTools, FloodFillTakesTheFourConnectedAreaOfOneCode)
{
    const CharMatrix plane = PlaneOf(kPlan);
    struct Case {
        GridCell start;
        char code;
        Rows expected;
    };
    const Case cases[] = {
        // The outside A's, around the ring of B's; the A inside the ring
        // and the lone B at the corner touch them only across corners.
        {{1, 1}, 'C', {"******", "*BBB**", "*BAB1*", "*BBB**", "*****B"}},
        {{3, 3}, 'C', {"AAAAAA", "ABBBAA", "AB*B1A", "ABBBAA", "AAAAAB"}},
        {{2, 2}, 'C', {"AAAAAA", "A***AA", "A*A*1A", "A***AA", "AAAAAB"}},
        {{5, 6}, 'A', {"AAAAAA", "ABBBAA", "ABAB1A", "ABBBAA", "AAAAA*"}},
        {{2, 2}, 'B', kPlan},  // the area holds the code already
        {{0, 2}, 'C', kPlan},  // outside the grid
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(kPlan, FloodFillCells(plane, c.start, c.code)), c.expected);
}

}  // namespace
}  // namespace quarvex
