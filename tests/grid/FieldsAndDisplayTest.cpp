/*
 * Checks the numbers and texts shown around the grid, and the checks on typed seam, step and set
 * numbers. The display half compares plain return values: cell sizes, percentages, colours and
 * status rows. The field half passes in a ScriptedPrompt, which records the messages a check
 * raises, so a test can compare both the result and what the user was told. Tests share no state;
 * each one that needs a prompt makes its own.
 */
#include "core/grid/GridDisplay.h"
#include "core/grid/SeamStepFields.h"

#include "core/prompt/ScriptedPrompt.h"
#include "GridTestSupport.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::Cell;
using testing::Rect;
using Texts = std::vector<std::string>;

TEST(GridDisplay, ZoomPositionGivesCellSizeAndPercent)
{
    struct Case {
        int position, cellSize;
        const char* text;
    };
    // The percentage is the cell size against the largest one, 35 pixels: 5 / 35 gives 14 and 20 /
    // 35 gives 57. Positions beyond either end are clamped, so -4 acts as 0 and 25 as 20.
    const Case cases[] = {{0, 5, "14 Percent"},    {1, 7, "20 Percent"},  {10, 20, "57 Percent"},
                          {20, 35, "100 Percent"}, {-4, 5, "14 Percent"}, {25, 35, "100 Percent"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CellSizeOfZoom(c.position), c.cellSize) << c.position;
        EXPECT_EQ(ZoomText(c.position), c.text) << c.position;
    }
}

// The fitted grid's cells need not be a position's: its percentage keeps
// its first digits, and the zoom steps from it to the positions around.
TEST(GridDisplay, AnyCellSizeHasItsPercentAndItsNeighbouringPositions)
{
    EXPECT_EQ(ZoomTextOfCellSize(20), "57 Percent");
    // 1.4 / 35 is 4.0 percent and 0.072 / 35 is 0.2057, shown as 0.21, so small cells do not
    // collapse to 0 percent.
    EXPECT_EQ(ZoomTextOfCellSize(1.4), "4.0 Percent");
    EXPECT_EQ(ZoomTextOfCellSize(0.072), "0.21 Percent");  // 2000 cells in 144 pixels

    struct Case {
        double pixels;
        int steps;
        std::optional<int> position;
    };
    // From a size below the smallest position, the first step up lands on kMinZoom itself; from
    // 40, above the largest, the first step down lands on kMaxZoom, so two reach kMaxZoom - 1. A
    // step further outward has no position.
    const Case cases[] = {
        {0.072, 1, kMinZoom},
        {0.072, 2, kMinZoom + 1},
        {0.072, -1, std::nullopt},
        {20, 1, 11},
        {20, -1, 9},
        {21, -1, 10},
        {21, 1, 12},
        {40, 1, std::nullopt},
        {40, -2, kMaxZoom - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomPositionFromCellSize(c.pixels, c.steps), c.position) << c.pixels << " " << c.steps;
}

TEST(GridDisplay, CodesTakeThePaletteColourOfTheirMaterial)
{
    EXPECT_EQ(CodeColour('A'), (Rgb{255, 0, 0}));
    // L is material 12 and h is 34, that is 11 and 33 after A, and all three take the same red.
    EXPECT_EQ(CodeColour('L'), (Rgb{255, 0, 0}));
    EXPECT_EQ(CodeColour('M'), (Rgb{255, 102, 0}));
    EXPECT_EQ(CodeColour('h'), (Rgb{255, 0, 0}));  // material 34
    EXPECT_EQ(CodeColour('1'), (Rgb{250, 250, 250}));
    EXPECT_EQ(CodeColour('#'), kForeignCodeColour);
}

TEST(GridDisplay, StatusShowsModelRows)
{
    const SelectionStatus topLeft = StatusOf(Cell(1, 1), 50);
    EXPECT_EQ(topLeft.fromColumn, 1);
    EXPECT_EQ(topLeft.fromRow, 50);
    // Screen rows count from the top and model rows from the bottom: of 50 rows, screen rows 2 to
    // 5 are model rows 49 to 46, and the lower number is reported as fromRow.
    const SelectionStatus block = StatusOf(Rect(2, 5, 3, 4), 50);
    EXPECT_EQ(block.fromRow, 46);
    EXPECT_EQ(block.toRow, 49);
    EXPECT_EQ(block.toColumn, 4);
    EXPECT_EQ(ColumnText(3) + " " + RowText(46), "Col: 3 Row: 46");
}

TEST(SeamStepFields, LeavingAFieldChecksItsNumber)
{
    struct Case {
        bool (*check)(std::string_view, int, Prompt&);
        const char* text;
        Texts messages;
    };
    // A field holding 0 gets the same message as unreadable text, while -2 is read as a number and
    // gets the range message.
    const Case cases[] = {
        {CheckSeamFieldOnLeave, "3", {}},
        {CheckSeamFieldOnLeave, "", {"The input for the Seam Number must be an integer"}},
        {CheckSeamFieldOnLeave, "x2", {"The input for the Seam Number must be an integer"}},
        {CheckSeamFieldOnLeave, "5", {"Seam Number Must be betwen 1 and 4"}},
        {CheckStepFieldOnLeave, "0", {"The input for the Step Number must be an integer"}},
        {CheckStepFieldOnLeave, "-2", {"Step Number Must be betwen 1 and 4"}},
        {CheckSetFieldOnLeave, "7", {"Set Number Must be betwen 1 and 4"}},
    };
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        EXPECT_EQ(c.check(c.text, 4, prompt), c.messages.empty()) << c.text;
        EXPECT_EQ(prompt.texts(), c.messages) << c.text;
    }
    ScriptedPrompt prompt;
    CheckSeamFieldOnLeave("9", 4, prompt);
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
}

TEST(SeamStepFields, DialogFieldsTakeOnlyNumbersWithinTheModel)
{
    ScriptedPrompt prompt;
    EXPECT_FALSE(DialogStepValue("25", 5, prompt));
    EXPECT_EQ(prompt.texts(), (Texts{"Step Number Must be betwen 1 and 20"}));
    EXPECT_EQ(DialogStepValue("3", 5, prompt), 3);
    // The seam check takes no prompt and so refuses silently; the record count below still holds
    // just the step message.
    EXPECT_FALSE(DialogSeamValue("7", 4));
    EXPECT_EQ(DialogSeamValue("2", 4), 2);
    EXPECT_EQ(prompt.records().size(), 1u);
}

TEST(SeamStepFields, ConfirmingADialogRefusesNumbersOutsideTheModel)
{
    ScriptedPrompt prompt;
    const auto chosen = ConfirmSeamStep("2", " 3 ", 4, 5, prompt);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->seam, 2);
    EXPECT_EQ(chosen->step, 3);
    // Each refusal adds one message. Unlike the check on leaving a field, a 0 here gets the range
    // message.
    EXPECT_FALSE(ConfirmSeamStep("2x", "3", 4, 5, prompt));
    EXPECT_FALSE(ConfirmSeamStep("2", "0", 4, 5, prompt));
    EXPECT_EQ(prompt.texts(),
              (Texts{"The input for the Seam Number must be an integer", "Step Number Must be betwen 1 and 5"}));
}

}  // namespace
}  // namespace quarvex
