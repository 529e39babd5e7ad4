// Load From, Save As and Load Text File in the editor.
#include "SessionFixture.h"

#include "core/grid/StepComparison.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using testing::Cell;
using testing::Rect;
using testing::RowsOf;
using testing::WriteWholeFile;
using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

using Transfers = testing::SessionTest;

TEST_F(Transfers, LoadFromCopiesOneSeamOfAnotherStepIntoTheSeamShown)
{
    GridEditorSession& s = Open();
    // A step file holds its seams one after the other, three rows each here. Seam 2 therefore
    // starts at the fourth row, "DDDD", and the C rows of seam 1 must not show up.
    WriteWholeFile(StepFile(3), "CCCC\nCCCC\nCCCC\nDDDD\nDEFG\nDD");  // short: the rest stays 'A'
    // The seam comes first and the step second: seam 2 of step 3 goes into seam 1, the one on
    // show.
    EXPECT_TRUE(s.loadFrom(2, 3));
    EXPECT_EQ(Shown(), (Rows{"DDDD", "DEFG", "DDAA"}));
    EXPECT_TRUE(s.modified());
    EXPECT_TRUE(prompt.records().empty());

    // The loaded codes are stored codes too: declining to save keeps them.
    prompt.setDefaultAnswer(PromptAnswer::No);
    s.switchSeam(2);
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    s.switchSeam(1);
    EXPECT_EQ(Shown(), (Rows{"DDDD", "DEFG", "DDAA"}));
}

TEST_F(Transfers, LoadFromAMissingFileChangesNothing)
{
    GridEditorSession& s = Open();
    std::filesystem::remove(StepFile(2));
    EXPECT_FALSE(s.loadFrom(1, 2));
    EXPECT_EQ(prompt.texts(), (Texts{"Failed to load the corresponding file. - GE3a\n"}));
    // A failed load must leave the session unmodified, or closing it would ask about a change that
    // never happened.
    EXPECT_FALSE(s.modified());
    EXPECT_FALSE(s.loadFrom(3, 1));  // no seam 3 in this model
}

TEST_F(Transfers, SaveAsStoresTheShownGridAsAnotherSeamOfAnotherStep)
{
    GridEditorSession& s = Open();
    // Seam 2 of step 1 now holds E in each cell on disk. None of them may reach step 2, whose seam
    // 2 takes the grid on show, seam 1.
    WriteWholeFile(StepFile(1), "AAAA\nAAAA\nAAAA\nEEEE\nEEEE\nEEEE\n");
    s.typeCode('B', Cell(1, 1));
    // No declines saving the typed 'B' to step 1, but the grid stored in step 2 still carries it.
    prompt.script({PromptAnswer::No});
    EXPECT_TRUE(s.saveAs(2, 2));
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the changes done to the Seam # 1 and Step # 1? "}));
    // The shown grid lands in rows four to six, the place of seam 2; the rows of seam 1 stay as
    // they are.
    EXPECT_EQ(StepText(2), "AAAA\nAAAA\nAAAA\nBAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(s.currentStep(), 2);
    EXPECT_EQ(s.currentSeam(), 2);
    EXPECT_EQ(Shown(), (Rows{"BAAA", "AAAA", "AAAA"}));
    EXPECT_FALSE(s.modified());
    // Storing codes in a step file this way does not write the input file, unlike Save Grid and
    // the text import.
    EXPECT_EQ(inputFileWrites, 0);
}

TEST_F(Transfers, SaveAsIntoAMissingFolderKeepsTheStepShown)
{
    GridEditorSession& s = Open();
    // With the folder gone the step file cannot be created. The session must then stay on step 1
    // rather than move to a step that was not stored.
    std::filesystem::remove_all(folder.path());
    EXPECT_FALSE(s.saveAs(2, 3));
    EXPECT_EQ(prompt.texts().back(), "Could Not Open Temporary File for Seam Codes- GE2a");
    EXPECT_EQ(s.currentStep(), 1);
}

TEST_F(Transfers, TextImportReplacesTheSeamAndSavesEverything)
{
    GridEditorSession& s = Open();
    // The import goes into the seam on show, so the rows of seam 1 have to come through the save
    // below untouched.
    s.switchSeam(2);
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nB C D E\nF G H I\nJ K L M\n");
    EXPECT_TRUE(s.loadTextFile(folder.file("grid.txt")));
    EXPECT_EQ(Shown(), (Rows{"BCDE", "FGHI", "JKLM"}));
    EXPECT_EQ(StepText(1), "AAAA\nAAAA\nAAAA\nBCDE\nFGHI\nJKLM\n");
    // The import saves by itself, step file and input file both, which is why nothing is left
    // modified afterwards.
    EXPECT_EQ(inputFileWrites, 1);
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(prompt.texts(), (Texts{"The Input File was Successfully Read"}));
}

TEST_F(Transfers, TextImportThatCannotBeSavedStaysModified)
{
    GridEditorSession& s = Open();
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nBCDEFGHIJKLM");
    std::filesystem::remove(StepFile(1));
    // A directory in the place of the file makes opening it for writing fail for any user, the
    // superuser included, which file permissions would not do.
    std::filesystem::create_directory(StepFile(1));  // the step file cannot be opened for writing
    // True tells that the codes were read, not that they were stored: the failed save is reported
    // first, then the successful read.
    EXPECT_TRUE(s.loadTextFile(folder.file("grid.txt")));
    EXPECT_EQ(prompt.texts(),
              (Texts{"Could Not Open Temporary File for Seam Codes- GE1a", "The Input File was Successfully Read"}));
    EXPECT_TRUE(s.modified());
}

// A copy to another step is an edit of that step: asked for when it would
// replace other codes, undoable, marked modified, and written only by Save
// Grid (which also writes the input file), or asked about at closing.
TEST_F(Transfers, CopiedSeamIsAnUndoableEditOfTheTargetStep)
{
    GridEditorSession& s = Open();
    const std::string step2 = "DDDD\nDDDD\nDDDD\nCCCC\nCCCC\nCCCC\n";
    WriteWholeFile(StepFile(2), step2);
    // Rect takes first and last row, then first and last column: this is row 1, columns 1 to 4.
    s.typeCode('B', Rect(1, 1, 1, 4));
    // The answers are used in the order of the questions: first replace the codes of step 2, then
    // save the edit of step 1.
    prompt.script({PromptAnswer::Yes, PromptAnswer::Yes});
    // False copies the shown seam alone; true, as in the next test, copies the whole step.
    EXPECT_TRUE(s.copyToStep(2, false));
    EXPECT_EQ(prompt.texts(), (Texts{" Step # 2 holds other codes for Seam # 1. Replace them with those of Step # 1? ",
                                     " Do you want to save the changes done to the Seam # 1 and Step # 1? "}));
    EXPECT_EQ(StepText(1), "BBBB\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
    // The copy is held in memory until it is saved, so the file of step 2 still has its old codes.
    EXPECT_EQ(StepText(2), step2);
    EXPECT_EQ(s.currentStep(), 2);
    EXPECT_EQ(Shown(), (Rows{"BBBB", "AAAA", "AAAA"}));
    EXPECT_TRUE(s.modified());
    EXPECT_EQ(s.nextUndo(), EditAction::CopySeam);

    // The undo hands back the cells it changed: rows 1 to 3, columns 1 to 4, the whole seam, since
    // each D differed from the copied code.
    EXPECT_EQ(s.undo(), Rect(1, 3, 1, 4));
    EXPECT_EQ(Shown(), (Rows{"DDDD", "DDDD", "DDDD"}));
    // Back at the codes stored for step 2, the session no longer counts as modified; the redo
    // below marks it again.
    EXPECT_FALSE(s.modified());
    s.redo();
    EXPECT_EQ(Shown(), (Rows{"BBBB", "AAAA", "AAAA"}));
    EXPECT_TRUE(s.modified());
    const int writesBefore = inputFileWrites;
    EXPECT_TRUE(s.saveGrid());
    // Seam 1 is replaced by the copy while the C rows of seam 2 are kept.
    EXPECT_EQ(StepText(2), "BBBB\nAAAA\nAAAA\nCCCC\nCCCC\nCCCC\n");
    EXPECT_EQ(inputFileWrites, writesBefore + 1);
}

TEST_F(Transfers, CopiedStepReplacesEverySeamAndOneUndoTakesItAllBack)
{
    GridEditorSession& s = Open();
    const std::string step3 = "DDDD\nDDDD\nDDDD\nCCCC\nCCCC\nCCCC\n";
    WriteWholeFile(StepFile(3), step3);
    s.switchSeam(2);
    // The unsaved E in the last cell of seam 2 marks what is copied: the codes in memory, not
    // those in the file of step 1.
    s.typeCode('E', Cell(3, 4));
    // Declining the replacement changes nothing and asks nothing more.
    prompt.script({PromptAnswer::No});
    EXPECT_FALSE(s.copyToStep(3, true));
    EXPECT_EQ(prompt.texts(),
              (Texts{" Step # 3 holds other codes. Replace every seam of it with those of Step # 1? "}));
    EXPECT_EQ(s.currentStep(), 1);
    EXPECT_TRUE(s.modified());
    EXPECT_EQ(StepText(3), step3);

    // Declining the save still copies the codes on show.
    prompt.script({PromptAnswer::Yes, PromptAnswer::No});
    EXPECT_TRUE(s.copyToStep(3, true));
    EXPECT_EQ(s.currentStep(), 3);
    EXPECT_EQ(s.currentSeam(), 2);
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAE"}));
    // Working codes are indexed by seam number from 1. Seam 1 is not on show, so it is checked
    // here to prove that the copy reached it too.
    EXPECT_EQ(RowsOf(s.workingCodes()[1]), (Rows{"AAAA", "AAAA", "AAAA"}));
    // The save was declined, so the E is in the copy but not in the file of step 1.
    EXPECT_EQ(StepText(1), "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(StepText(3), step3);
    EXPECT_TRUE(s.modified());
    EXPECT_EQ(s.nextUndo(), EditAction::CopyStep);

    // A single undo has to bring back both seams, D in seam 1 and C in seam 2.
    s.undo();
    EXPECT_EQ(RowsOf(s.workingCodes()[1]), (Rows{"DDDD", "DDDD", "DDDD"}));
    EXPECT_EQ(Shown(), (Rows{"CCCC", "CCCC", "CCCC"}));
    EXPECT_FALSE(s.modified());
    s.redo();
    prompt.clear();
    prompt.script({PromptAnswer::Yes});
    s.close();
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save changes? "}));
    // Closing with Yes writes the redone copy; the E is the last code of the last row of seam 2.
    EXPECT_EQ(StepText(3), "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAE\n");

    // With the session closed and step 3 the last one shown, neither a copy onto step 3 nor one to
    // step 4 goes through.
    EXPECT_FALSE(s.copyToStep(3, true));
    EXPECT_FALSE(s.copyToStep(4, false));
}

TEST_F(Transfers, CopyOverEqualCodesAsksNothing)
{
    GridEditorSession& s = Open();
    // Nothing would be lost, so no question comes up. The session still moves to step 2, without
    // an edit to save there.
    EXPECT_TRUE(s.copyToStep(2, true));
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(s.currentStep(), 2);
    EXPECT_FALSE(s.modified());
}

TEST_F(Transfers, PreviousStepComparesCellByCell)
{
    GridEditorSession& s = Open();
    WriteWholeFile(StepFile(2), "AAAA\nAAAA\nAAAA\nAABA\nABBA\nAAAA\n");
    const std::optional<CharMatrix> previous = s.seamOfStep(2, 2);
    ASSERT_TRUE(previous);
    EXPECT_EQ(testing::RowsOf(*previous), (Rows{"AABA", "ABBA", "AAAA"}));
    EXPECT_FALSE(s.seamOfStep(3, 2));
    s.switchSeam(2);
    s.typeCode('B', Rect(2, 3, 2, 3));
    // Row 1 differs where the previous step had its B, row 3 in two cells.
    EXPECT_EQ(DifferingCells(s.workingPlane(), *previous, WholeGrid(3, 4)), (CellSpans{{1, 3, 3}, {3, 2, 3}}));
    // The rectangle reaches beyond the 3 by 4 grid and is cut to it. It starts at column 3, so the
    // span of row 3 shrinks from columns 2 to 3 to column 3 alone.
    EXPECT_EQ(DifferingCells(s.workingPlane(), *previous, Rect(3, 9, 3, 9)), (CellSpans{{3, 3, 3}}));
}

}  // namespace
}  // namespace quarvex
