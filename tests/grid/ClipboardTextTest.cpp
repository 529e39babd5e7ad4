/*
 * Covers the text form in which grid cells are copied and pasted, and the rectangles worked out
 * for a paste. Rows and columns count from 1, and a rectangle lists first row, last row, first
 * column, last column. Text leaves as tabs and CR LF, but pasting also splits at commas.
 */
#include "core/grid/ClipboardText.h"

#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::PlaneOf;
using testing::Rect;
using testing::RowsOf;
using Rows = std::vector<std::string>;

TEST(ClipboardText, CopyIsTabSeparatedRowsJoinedByCrLf)
{
    const CharMatrix plane = PlaneOf({"ABCx", "DEFx", "xxxx"});
    EXPECT_EQ(CopyText(plane, Rect(1, 2, 1, 3)), "A\tB\tC\r\nD\tE\tF");
    EXPECT_EQ(CopyText(plane, Rect(3, 3, 4, 4)), "x");
}

TEST(ClipboardText, CopiedTextPastesBackToTheSameCodes)
{
    const CharMatrix source = PlaneOf({"ABC", "DEF"});
    const std::string text = CopyText(source, Rect(1, 2, 1, 3));
    CharMatrix target = PlaneOf({"....", "....", "...."});
    PasteTextInto(target, 2, 2, text);
    EXPECT_EQ(RowsOf(target), (Rows{"....", ".ABC", ".DEF"}));
}

TEST(ClipboardText, PasteTrimsCellsKeepsEmptyOnesAndDropsWhatFallsOutside)
{
    const std::string text = " A , ,C,D\r\nE\tF\n";
    CharMatrix plane = PlaneOf({"....", "....", "...."});
    // From column 2, A lands in column 2, the blank cell leaves column 3 alone, C takes column 4
    // and D would need column 5, so it is dropped.
    PasteTextInto(plane, 2, 2, text);
    EXPECT_EQ(RowsOf(plane), (Rows{"....", ".A.C", ".EF."}));

    const PasteTextSize size = MeasurePasteText(text);
    EXPECT_EQ(size.rows, 2);  // the final line feed starts no line
    EXPECT_EQ(size.columns, 4);
    EXPECT_EQ(PastedRange(2, 2, size, 3, 4), Rect(2, 3, 2, 4));
    EXPECT_TRUE(PastedRange(2, 2, MeasurePasteText(""), 3, 4).empty());
}

TEST(ClipboardText, PasteSaveRectFollowsThePasteSize)
{
    struct Case {
        const char* name;
        GridRect selection;
        GridRect expected;
    };
    // Holds columns minus one, then rows minus one: {2, 1} is three columns by two rows, and a
    // single cell is {0, 0}.
    const PasteSize threeByTwo{2, 1};
    // The size is laid from the selection's first cell, except that a selection starting in row 1
    // or column 1 keeps its own end in that direction.
    const Case cases[] = {
        {"selection of the paste size", Rect(2, 3, 2, 4), Rect(2, 3, 2, 4)},
        {"one cell", Rect(5, 5, 5, 5), Rect(5, 6, 5, 7)},
        {"larger selection", Rect(5, 9, 5, 9), Rect(5, 6, 5, 7)},
        {"clipped at the grid's end", Rect(10, 10, 9, 9), Rect(10, 10, 9, 10)},
        {"first row keeps its last row", Rect(1, 1, 3, 3), Rect(1, 1, 3, 5)},
        {"first column keeps its last column", Rect(3, 3, 1, 1), Rect(3, 4, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasteSaveRect(c.selection, threeByTwo, 10, 10), c.expected) << c.name;
}

}  // namespace
}  // namespace quarvex
