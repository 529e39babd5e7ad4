// The Options menu of the grid editor.
#include "support/GridEditorDriver.h"

namespace quarvex::testing {
namespace {

using GridOptions = GridEditorTest;

// An accepted font dialog here raises the point size by one and flips the italic mark, so two of
// them give size + 1 upright, then size + 2 italic again. The headers must follow the grid's font
// each time.
TEST_F(GridOptions, AcceptedFontRebuildsTheFixedCellsAndInvertsTheirItalic)
{
    Open();
    const int size = Grid().gridFont().pointSize();
    EXPECT_TRUE(Grid().headerColumnFont().italic());
    Trigger("changeFontAction");
    EXPECT_EQ(Grid().gridFont().pointSize(), size + 1);
    EXPECT_FALSE(Action("italicAction")->isChecked());
    EXPECT_FALSE(Grid().headerColumnFont().italic());
    EXPECT_EQ(Grid().headerColumnFont().pointSize(), size + 1);
    Trigger("changeFontAction");
    EXPECT_TRUE(Action("italicAction")->isChecked());
    EXPECT_TRUE(Grid().headerRowFont().italic());

    // A declined dialog still counts as shown, hence three, but leaves both the size and the
    // italic mark as the second one set them.
    fontAccepted = false;
    Trigger("changeFontAction");
    EXPECT_EQ(fontDialogs, 3);
    EXPECT_TRUE(Action("italicAction")->isChecked());
    EXPECT_EQ(Grid().gridFont().pointSize(), size + 2);
}

TEST_F(GridOptions, VerticalTextTurnsTitleTipsOffAndOnAgain)
{
    Open();
    Trigger("verticalTextAction");
    EXPECT_TRUE(Grid().headerRowVertical());
    EXPECT_EQ(Grid().headerRowFont().family(), "Arial");
    EXPECT_FALSE(Grid().titleTipsEnabled());
    // The mark keeps the user's choice while vertical text holds the tips off, which is how
    // switching back to horizontal text knows to restore them.
    EXPECT_TRUE(Action("titleTipsAction")->isChecked());
    Trigger("verticalTextAction");
    EXPECT_FALSE(Grid().headerRowVertical());
    EXPECT_TRUE(Grid().titleTipsEnabled());

    // With the tips switched off, vertical text leaves them off.
    Trigger("titleTipsAction");
    // On and off again: the text ends horizontal, and the tips stay off because their own mark is
    // now cleared.
    Trigger("verticalTextAction");
    Trigger("verticalTextAction");
    EXPECT_FALSE(Grid().titleTipsEnabled());
}

TEST_F(GridOptions, SwitchesChangeTheGridAndKeepTheirMarks)
{
    Open();
    Trigger("horizontalLinesAction");
    EXPECT_FALSE(Grid().horizontalLines());
    EXPECT_TRUE(Grid().verticalLines());
    Trigger("verticalLinesAction");
    EXPECT_FALSE(Grid().verticalLines());
    EXPECT_FALSE(Action("verticalLinesAction")->isChecked());

    Trigger("rowResizingAction");
    Trigger("columnResizingAction");
    EXPECT_FALSE(Action("rowResizingAction")->isChecked());
    EXPECT_FALSE(Action("columnResizingAction")->isChecked());

    // Switching cell selection off must drop the selection already made as well as refuse new
    // ones.
    Select(1, 2, 1, 2);
    Trigger("cellSelectionAction");
    EXPECT_TRUE(Grid().selection().empty());
    Select(1, 1, 1, 1);
    EXPECT_TRUE(Grid().selection().empty());
    Key(Qt::Key_B, Qt::ShiftModifier);  // no selection, nothing typed
    EXPECT_EQ(Shown()[0], "AAAA");
    Trigger("cellSelectionAction");
    // Ctrl+A takes the whole grid of 3 rows by 4 columns; the rectangle lists first row, last row,
    // first column, last column.
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Grid().selection(), (GridRect{1, 3, 1, 4}));
}

}  // namespace
}  // namespace quarvex::testing
