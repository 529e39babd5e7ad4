/*
 * Tests which codes a cell may take, then the editing commands of a grid session. The session
 * keeps the working grid, undo history, paste size and menu states together, so one command
 * affects what the next may do. Edits hand back the rectangle they touched, empty when nothing was
 * done. The tests read the grid through Shown and the messages through the scripted prompt; both
 * belong to the fixture, which is built anew for each test.
 */
#include "core/grid/CodeEditing.h"

#include "SessionFixture.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::Cell;
using testing::Rect;
using Rows = std::vector<std::string>;

TEST(CodeRules, KeyGivesUpperCaseWithCapsLockOrShift)
{
    struct Case {
        char key;
        bool capsLock, shift;
        std::optional<char> code;
    };
    const Case cases[] = {
        {'e', false, false, 'e'}, {'e', true, false, 'E'},           {'e', false, true, 'E'},
        {'E', true, true, 'E'},  // both together still give upper case
        {'1', true, true, '1'},   {'2', false, false, std::nullopt}, {' ', false, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeOfKey(c.key, c.capsLock, c.shift), c.code) << c.key << c.capsLock << c.shift;
}

TEST(CodeRules, AcceptedCodesAreOpenAndDefinedMaterials)
{
    struct Case {
        char code;
        int materialCount;
        bool accepted;
    };
    // Materials are numbered A to Z as 1 to 26, then a to z from 27. E is the fifth, so five
    // materials allow it but not F; d is 26 + 4 = 30, so thirty allow it but not e. The code 1
    // does not depend on the count.
    const Case cases[] = {
        {'E', 5, true},  {'F', 5, false}, {'a', 5, false},  {'1', 5, true},   {'2', 5, false},
        {'Z', 30, true}, {'d', 30, true}, {'e', 30, false}, {'?', 52, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptedCode(c.code, c.materialCount), c.accepted) << c.code << " of " << c.materialCount;
}

TEST(CodeRules, FindAndReplaceFieldsFallBackToA)
{
    ScriptedPrompt prompt;
    EXPECT_EQ(CheckCodeField("", prompt), "A");
    EXPECT_EQ(CheckCodeField("%x", prompt), "A");
    EXPECT_EQ(CheckCodeField("b", prompt), "b");
    EXPECT_EQ(CheckCodeField("1", prompt), "1");
    // Only the empty field and "%x" bring up a message, each its own; the valid fields pass
    // through silently and keep their case.
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"The input must be a valid String",
                                        "Please enter a valid input.  Must be an upper or lower case letter or '1'"}));
}

using EditingTest = testing::SessionTest;

TEST_F(EditingTest, TypedCodeFillsTheSelectionAndARefusedOneChangesNothing)
{
    GridEditorSession& s = Open();
    EXPECT_EQ(s.typeCode('E', Rect(1, 2, 2, 4)), Rect(1, 2, 2, 4));
    EXPECT_EQ(Shown(), (Rows{"AEEE", "AEEE", "AAAA"}));
    EXPECT_TRUE(s.modified());
    EXPECT_TRUE(s.menuState().mainUndo && s.menuState().contextUndo);

    // The fixture's model allows E but not F, so this edit is refused as a whole: a message, an
    // empty rectangle and no cell written.
    EXPECT_TRUE(s.typeCode('F', Rect(1, 3, 1, 4)).empty());
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Invalid input - please check your material summary\n"}));
    EXPECT_EQ(Shown(), (Rows{"AEEE", "AEEE", "AAAA"}));
    // The refused code cannot come back through Redo; the edit before it
    // can still be undone.
    const EditMenuState menus = s.menuState();
    EXPECT_FALSE(menus.mainRedo || menus.contextRedo);
    EXPECT_TRUE(s.redo().empty());
    EXPECT_EQ(Shown(), (Rows{"AEEE", "AEEE", "AAAA"}));
    EXPECT_EQ(s.undo(), Rect(1, 2, 2, 4));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

TEST_F(EditingTest, SelectionIsClippedToTheGrid)
{
    GridEditorSession& s = Open();
    // Rows 3 to 9 and columns 4 to 9 share only cell (3, 4) with the 3 by 4 grid. The next
    // selection starts at row 4, below the grid, and so comes out empty.
    EXPECT_EQ(s.typeCode('B', Rect(3, 9, 4, 9)), Cell(3, 4));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAB"}));
    EXPECT_TRUE(s.typeCode('B', Rect(4, 9, 1, 4)).empty());
}

TEST_F(EditingTest, PasteUndoAndRedoRestoreEveryPastedCell)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Rect(2, 3, 2, 3));
    const std::string text = s.copy(Rect(2, 3, 2, 3));
    // From the first row and column the paste-size rule saves the selected
    // cell only, yet the text writes four cells.
    EXPECT_EQ(s.paste(Cell(1, 1), text, true), Rect(1, 2, 1, 2));
    EXPECT_EQ(Shown(), (Rows{"BBAA", "BBBA", "ABBA"}));
    EXPECT_FALSE(s.menuState().mainRedo);

    s.undo();
    // Cell (2, 1) and the two cells of row 1 go back to A, so the undo has to cover the whole 2 by
    // 2 text and not just the selected cell.
    EXPECT_EQ(Shown(), (Rows{"AAAA", "ABBA", "ABBA"}));
    // The typing before the paste is next for Undo.
    EXPECT_EQ(s.menuState(), (EditMenuState{true, true, false, true, true, true}));
    s.redo();
    EXPECT_EQ(Shown(), (Rows{"BBAA", "BBBA", "ABBA"}));
    EXPECT_TRUE(s.modified());
}

TEST_F(EditingTest, PasteWithEditingOffPastesNothing)
{
    GridEditorSession& s = Open();
    EXPECT_TRUE(s.paste(Cell(2, 2), "C\tC", false).empty());
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

TEST_F(EditingTest, CutTakesThePasteSizeOfTheLastPastedRange)
{
    GridEditorSession& s = Open();
    s.copy(Rect(1, 2, 1, 3));
    EXPECT_EQ(s.pasteSize(), (PasteSize{2, 1}));
    s.paste(Cell(3, 4), "C", true);
    // Cut returns the range last pasted, not the one copied, and resets the paste size from it. It
    // leaves the cell's code in place: the C is still there afterwards.
    EXPECT_EQ(s.cut(), Cell(3, 4));
    EXPECT_EQ(s.pasteSize(), (PasteSize{0, 0}));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAC"}));
}

TEST_F(EditingTest, FindAndReplaceChangesOnlyMatchingCellsInTheSelection)
{
    // The code a is material 27, so the model needs more than the fixture's usual materials.
    // Matching is by case: a and A are different codes, and row 1 stays as it is.
    GridEditorSession& s = Open(SmallModel(30));
    s.typeCode('a', Rect(1, 1, 1, 4));
    s.findAndReplace(Rect(1, 2, 1, 2), 'A', 'B');
    EXPECT_EQ(Shown(), (Rows{"aaaa", "BBAA", "AAAA"}));
    s.undo();
    EXPECT_EQ(Shown(), (Rows{"aaaa", "AAAA", "AAAA"}));
}

TEST_F(EditingTest, MenuStatesFollowTheOperations)
{
    GridEditorSession& s = Open();
    // The first two flags are Undo and Redo of the main menu, the last two those of the context
    // menu. A replace sets only the main Undo; after an undo and a redo the context menu offers
    // Undo as well.
    EXPECT_EQ(s.menuState(), EditMenuState{});
    s.selectionChanged();
    s.copy(Cell(1, 1));
    EXPECT_EQ(s.menuState(), (EditMenuState{false, false, true, true, false, false}));
    s.findAndReplace(Cell(1, 1), 'A', 'B');  // Undo is offered in the main menu only
    EXPECT_EQ(s.menuState(), (EditMenuState{true, false, true, true, false, false}));
    s.undo();
    EXPECT_EQ(s.menuState(), (EditMenuState{false, true, true, true, false, true}));
    s.redo();
    EXPECT_EQ(s.menuState(), (EditMenuState{true, false, true, true, true, false}));
}

TEST_F(EditingTest, UndoIsOfferedOnlyWhereItsSnapshotWasTaken)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    // Saving first leaves no changes to decide on, so the switch to the other seam neither asks a
    // question nor drops the history of this one.
    s.saveGrid();
    s.switchSeam(2);
    EXPECT_FALSE(s.menuState().mainUndo);
    EXPECT_TRUE(s.undo().empty());
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    s.switchSeam(1);
    EXPECT_TRUE(s.menuState().mainUndo);
    EXPECT_EQ(s.undo(), Cell(1, 1));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

TEST_F(EditingTest, YieldZoneIsOneUndoableOperation)
{
    ModelRecord model = SmallModel(3);
    model.gridColumns = 5;
    model.gridRows = 5;
    // Materials 1 to 3 give one core and one zone: A stays in the centre, B goes along the sides
    // and C into the corners of the 3 by 3 pillar.
    model.materialSetFirst[0] = 1;
    model.materialSetLast[0] = 3;
    GridEditorSession& s = Open(model);
    s.typeCode('1', Rect(1, 5, 1, 5));
    s.typeCode('A', Rect(2, 4, 2, 4));
    // The rectangle returned is the whole grid, although only the eight cells around the pillar's
    // centre change.
    EXPECT_EQ(s.applyYieldZone(), Rect(1, 5, 1, 5));
    const Rows zoned{"11111", "1CBC1", "1BAB1", "1CBC1", "11111"};
    EXPECT_EQ(Shown(), zoned);
    s.undo();
    EXPECT_EQ(Shown(), (Rows{"11111", "1AAA1", "1AAA1", "1AAA1", "11111"}));
    s.redo();
    EXPECT_EQ(Shown(), zoned);
}

TEST_F(EditingTest, StoppedYieldZoneStillOffersUndo)
{
    GridEditorSession& s = Open(SmallModel(1));
    EXPECT_TRUE(s.applyYieldZone().empty());
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{" Insufficient Coal Material Models for Yield Zone Generation "}));
    // A run that stops for want of materials still counts as an operation to undo, yet the grid is
    // not marked modified because no code changed.
    EXPECT_TRUE(s.menuState().mainUndo);
    EXPECT_FALSE(s.modified());
}

}  // namespace
}  // namespace quarvex
