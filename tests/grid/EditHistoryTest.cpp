// The multi-level history of the grid editor: undo and redo walk it exactly,
// each seam and step has its own, and it stays within its depth and bytes.
#include "SessionFixture.h"

#include "core/grid/ChangeRuns.h"
#include "core/grid/EditHistory.h"

#include <random>

namespace quarvex {
namespace {

using testing::Cell;
using testing::PlaneOf;
using testing::Rect;
using testing::RowsOf;
using Rows = std::vector<std::string>;

TEST(ChangeRuns, RunsPutBackExactlyTheCodesOnEitherSide)
{
    const CharMatrix before = PlaneOf({"ABAB", "AAAA", "1AB1"});
    CharMatrix after = PlaneOf({"ABAB", "CCCA", "1CC1"});
    const GridSnapshot snapshot = TakeSnapshot(before, Rect(1, 3, 1, 4));
    const ChangeRuns runs = ChangesSince(snapshot, after);
    // Row 2's three C's are one run, row 3 two (the before codes differ).
    EXPECT_LE(runs.size(), 3u * 4u);
    CharMatrix plane = PlaneOf({"ABAB", "CCCA", "1CC1"});
    ApplyChangeRuns(plane, runs, false);
    EXPECT_EQ(RowsOf(plane), RowsOf(before));
    ApplyChangeRuns(plane, runs, true);
    EXPECT_EQ(RowsOf(plane), RowsOf(after));
}

TEST(EditHistoryLimits, KeepsTheNewestStepsWithinDepthAndBudget)
{
    auto stepOf = [](std::size_t runBytes) {
        EditStep edit;
        edit.runs.assign(runBytes, 0);
        return edit;
    };
    EditHistory deep(1, 1);
    for (std::size_t i = 0; i < EditHistory::kDepth + 30; ++i)
        deep.record(1, 1, stepOf(4));
    EXPECT_EQ(deep.undoCount(1, 1), EditHistory::kDepth);
    EXPECT_FALSE(deep.droppedForMemory(1, 1));

    // A 10 000-byte budget holds two 4000-byte steps; the oldest go first,
    // from the line recorded into and then from the others.
    const std::size_t budget = 10000;
    EditHistory tight(2, 2, budget);
    tight.record(2, 2, stepOf(4000));
    for (int i = 0; i < 5; ++i)
        tight.record(1, 1, stepOf(4000));
    EXPECT_LE(tight.bytes(), budget);
    EXPECT_EQ(tight.undoCount(1, 1) + tight.undoCount(2, 2), 2u);
    // The lines that lost steps to the budget say so, for the Edit menu.
    EXPECT_TRUE(tight.droppedForMemory(1, 1));
    EXPECT_FALSE(tight.droppedForMemory(1, 2));
    // A step larger than the whole budget is still kept, alone.
    tight.record(1, 2, stepOf(3 * budget));
    EXPECT_EQ(tight.undoCount(1, 2), 1u);
    EXPECT_EQ(tight.undoCount(1, 1) + tight.undoCount(2, 2), 0u);
    EXPECT_TRUE(tight.droppedForMemory(2, 2));
    tight.clear(1, 2);
    EXPECT_EQ(tight.bytes(), 0u);
    tight.clear(2, 2);
    EXPECT_FALSE(tight.droppedForMemory(2, 2));
}

using HistoryTest = testing::SessionTest;

// The screen and the step file must agree, or the editor must say they
// differ: an undo or redo after Save Grid marks the grid modified, and an
// undo back to the codes saved clears the mark again.
TEST_F(HistoryTest, UndoOrRedoAfterSaveGridMarksTheGridModified)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    s.typeCode('C', Cell(1, 2));
    ASSERT_TRUE(s.saveGrid());
    s.undo();
    EXPECT_TRUE(s.modified());
    s.redo();
    EXPECT_FALSE(s.modified());
    s.undo();
    s.undo();
    EXPECT_TRUE(s.modified());
    prompt.script({PromptAnswer::Yes});
    s.close();
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{" Do you want to save changes? "}));
    EXPECT_EQ(StepText(1), "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
}

TEST_F(HistoryTest, UndoAndRedoWalkEveryStepExactly)
{
    GridEditorSession& s = Open(SmallModel(30));
    std::vector<Rows> states{Shown()};
    std::vector<EditAction> actions;
    auto step = [&](EditAction action) {
        states.push_back(Shown());
        actions.push_back(action);
    };
    s.typeCode('B', Rect(1, 2, 1, 3));
    step(EditAction::Typing);
    s.paste(Cell(2, 3), "C\tD\r\nd\tC", true);
    step(EditAction::Paste);
    s.findAndReplace(Rect(1, 3, 1, 4), 'B', 'a');
    step(EditAction::FindAndReplace);
    s.paint(EditAction::FloodFill, FloodFillCells(s.workingPlane(), {3, 1}, 'E'), 'E');
    step(EditAction::FloodFill);
    s.beginStroke('1');
    s.strokeTo(BrushCells(s.workingPlane(), {1, 1}, {1, 1}, 1, '1'));
    s.strokeTo(BrushCells(s.workingPlane(), {1, 1}, {3, 2}, 1, '1'));
    s.endStroke();
    step(EditAction::Brush);
    EXPECT_EQ(Shown(), (Rows{"1aaA", "1aCD", "E1dC"}));

    for (std::size_t i = actions.size(); i-- > 0;) {
        ASSERT_EQ(s.nextUndo(), actions[i]);
        s.undo();
        EXPECT_EQ(Shown(), states[i]) << "after undoing step " << i;
    }
    EXPECT_FALSE(s.nextUndo());
    EXPECT_TRUE(s.undo().empty());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ASSERT_EQ(s.nextRedo(), actions[i]);
        s.redo();
        EXPECT_EQ(Shown(), states[i + 1]) << "after redoing step " << i;
    }
    EXPECT_FALSE(s.nextRedo());

    // A new step after some undos drops what could have been redone.
    s.undo();
    s.undo();
    s.typeCode('C', Cell(1, 1));
    EXPECT_FALSE(s.nextRedo());
    s.undo();
    EXPECT_EQ(Shown(), states[3]);
}

TEST_F(HistoryTest, ACommandDuringAStrokeClosesItFirst)
{
    GridEditorSession& s = Open();
    s.beginStroke('B');
    s.strokeTo(BrushCells(s.workingPlane(), {1, 1}, {1, 2}, 1, 'B'));
    s.typeCode('C', Cell(3, 4));
    EXPECT_FALSE(s.strokeUnderWay());
    s.strokeTo(BrushCells(s.workingPlane(), {2, 1}, {2, 1}, 1, 'B'));  // after the stroke: nothing
    EXPECT_EQ(Shown(), (Rows{"BBAA", "AAAA", "AAAC"}));
    EXPECT_EQ(s.nextUndo(), EditAction::Typing);
    s.undo();
    EXPECT_EQ(s.nextUndo(), EditAction::Brush);
    s.undo();
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

TEST_F(HistoryTest, EachSeamAndStepKeepsItsOwnHistory)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    s.typeCode('C', Cell(1, 2));
    s.saveGrid();
    s.switchSeam(2);
    EXPECT_FALSE(s.nextUndo());
    s.typeCode('D', Cell(3, 4));
    s.saveGrid();
    s.switchStep(2);
    EXPECT_FALSE(s.nextUndo());
    s.switchStep(1);
    s.switchSeam(1);
    EXPECT_EQ(s.history().undoCount(1, 1), 2u);
    s.undo();
    EXPECT_EQ(Shown(), (Rows{"BAAA", "AAAA", "AAAA"}));
    s.typeCode('D', Cell(3, 1));

    // Edits declined at the save question are gone, and so is their
    // history; the other seam keeps its own.
    prompt.script({PromptAnswer::No});
    s.switchSeam(2);
    s.switchSeam(1);
    EXPECT_EQ(Shown(), (Rows{"BCAA", "AAAA", "AAAA"}));
    EXPECT_FALSE(s.nextUndo());
    EXPECT_FALSE(s.nextRedo());
    s.switchSeam(2);
    EXPECT_EQ(s.nextUndo(), EditAction::Typing);

    // An undo after a save is a change like any other: declined at the
    // switch, it is dropped, and the history, which no longer fits the
    // codes, goes too.
    s.undo();
    prompt.clear();
    prompt.script({PromptAnswer::No});
    s.switchStep(2);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{" Do you want to save the current Step changes ? "}));
    s.switchStep(1);
    s.switchSeam(2);
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAD"}));
    EXPECT_FALSE(s.nextUndo());
    EXPECT_FALSE(s.nextRedo());
}

TEST_F(HistoryTest, LoadFromIsOneStepAndStoppedYieldZoneKeepsRedo)
{
    GridEditorSession& s = Open(SmallModel(1));
    testing::WriteWholeFile(StepFile(3), "BBBB\nBBBB\nBBBB\nCCCC\nCCCC\nCCCC\n");
    s.typeCode('1', Cell(1, 1));
    s.undo();
    EXPECT_TRUE(s.menuState().mainRedo);
    s.applyYieldZone();  // stops: too few coal materials
    EXPECT_EQ(s.nextUndo(), EditAction::YieldZone);
    EXPECT_EQ(s.nextRedo(), EditAction::Typing);

    ASSERT_TRUE(s.loadFrom(2, 3));
    EXPECT_EQ(Shown(), (Rows{"CCCC", "CCCC", "CCCC"}));
    EXPECT_EQ(s.nextUndo(), EditAction::LoadFrom);
    s.undo();
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

// 100 steps that each rewrite a whole 2000 x 2000 seam, on a plan of
// 30 x 30 pillars 40 cells apart: the history holds the pillars' edges,
// not the seams, and puts the first plan back exactly.
TEST_F(HistoryTest, HundredWholeSeamStepsOnTheLargestGridStayBounded)
{
    ModelRecord model = SmallModel(5);
    model.seamCount = 1;
    model.stepCount = 1;
    model.gridColumns = kMaxGridSize;
    model.gridRows = kMaxGridSize;
    GridEditorSession& s = Open(model);
    const GridRect whole = WholeGrid(kMaxGridSize, kMaxGridSize);
    s.typeCode('1', whole);
    for (int row = 6; row + 30 <= kMaxGridSize; row += 40)
        for (int column = 6; column + 30 <= kMaxGridSize; column += 40)
            s.typeCode('A', Rect(row, row + 29, column, column + 29));
    const CharMatrix& plane = s.workingPlane();
    const std::vector<char> plan(plane.data(), plane.data() + plane.size());

    const char codes[] = {'A', 'B', 'C', 'D', 'E'};
    for (int i = 0; i < 100; ++i)
        s.findAndReplace(whole, codes[i % 5], codes[(i + 1) % 5]);
    // The history keeps its depth of steps, all of them these 100. Each
    // changes 2 500 pillars of 30 rows: one run per pillar row of a few
    // bytes, where two copies of the seam would take 8 MB.
    ASSERT_EQ(s.history().undoCount(1, 1), 100u);
    const std::size_t hundredSteps = s.history().bytes();
    EXPECT_LT(hundredSteps, std::size_t{100} * 2500 * 30 * 6);
    EXPECT_LE(hundredSteps, EditHistory::kByteBudget);
    RecordProperty("history_bytes_for_100_steps", std::to_string(hundredSteps));

    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(s.undo().empty());
    EXPECT_TRUE(std::equal(plan.begin(), plan.end(), s.workingPlane().data()));
}

}  // namespace
}  // namespace quarvex
