// Opening, reading steps, switching seam and step, Save Grid and closing.
#include "SessionFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using testing::Cell;
using testing::Rect;
using testing::WriteWholeFile;
using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

using EditorSession = testing::SessionTest;

// A step file of the small model: three rows of four codes for seam 1, then three for seam 2.
constexpr const char* kAllA = "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n";

TEST_F(EditorSession, OpeningAnUndefinedGridWritesEveryStepAsAllA)
{
    // SmallModel leaves gridDefined at 0, so opening must overwrite this file instead of reading
    // it.
    WriteWholeFile(StepFile(2), "old");
    Open();
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(StepText(step), kAllA) << step;
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(EditorSession, StepFileLinesAreGridRowsTopFirstAndUnknownCodesShowAsA)
{
    ModelRecord model = SmallModel();
    model.gridDefined = 1;
    // Unknown codes in the corners (the first and last cells in memory) and
    // within the seam.
    WriteWholeFile(StepFile(1), "?BC?\nE?GH\n?JK?\nMNOP\nQRST\nUVWX\n");
    Open(model);
    EXPECT_EQ(Shown(), (Rows{"ABCA", "EAGH", "AJKA"}));
    // The screen shows A for an unknown code, but the stored codes keep the original character.
    // They are indexed by seam, then by column and model row, which counts from the bottom; with
    // three rows, grid row 2 is also model row 2.
    EXPECT_EQ(session->storedCodes()[1](2, ModelRowOf(3, 2)), '?');
    EXPECT_EQ(session->storedCodes()[1](1, 3), '?');  // model row 3 is the top line
    EXPECT_EQ(session->storedCodes()[1](2, 3), 'B');
    // The fourth to sixth lines of the file belong to seam 2.
    session->switchSeam(2);
    EXPECT_EQ(Shown(), (Rows{"MNOP", "QRST", "UVWX"}));
}

TEST_F(EditorSession, ShortStepFileAsksAtMostTwiceAndKeepsFormerCodes)
{
    struct Case {
        PromptAnswer answer;
        Texts questions;
    };
    const std::string first =
        "N1-Error reading the fine mesh codes for Seam # 2,Row # 2, and Col # 2? Do you want to continue?";
    const std::string second =
        "N1-Error reading the fine mesh codes for Seam # 2,Row # 2, and Col # 3? Do you want to continue?";
    // The file ends after the first code of seam 2, row 2, so column 2 is the first cell without a
    // code. Yes goes on to column 3, asks once more and then stops without asking for the other
    // cells; No stops at once.
    const Case cases[] = {{PromptAnswer::Yes, {first, second}}, {PromptAnswer::No, {first}}};
    for (const Case& c : cases) {
        ModelRecord model = SmallModel();
        model.gridDefined = 1;
        // The blanks before CCCC are skipped and do not count as codes.
        WriteWholeFile(StepFile(1), "BBBB\nBBBB\nBBBB\n  CCCC\nC\n");
        prompt.clear();
        // Must be set before Open, because the file is read and the questions are asked while the
        // session opens.
        prompt.setDefaultAnswer(c.answer);
        Open(model);
        EXPECT_EQ(prompt.texts(), c.questions);
        EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
        session->switchSeam(2);
        // Both answers end in the same grid: the codes read so far are kept and the remaining
        // cells show A.
        EXPECT_EQ(Shown(), (Rows{"CCCC", "CAAA", "AAAA"}));
    }
}

TEST_F(EditorSession, MissingStepFileIsReplacedByAnAllAFile)
{
    ModelRecord model = SmallModel();
    // A defined grid is read from its step file, and none has been written in this folder, so
    // opening reports that and creates one.
    model.gridDefined = 1;
    Open(model);
    EXPECT_EQ(prompt.texts(), (Texts{"Failed to open a temporary file. Probably due to a change in the general "
                                     "paremeters. Quarvex4.0 will create a new temporary file. - GE3a\n"}));
    EXPECT_EQ(StepText(1), kAllA);
}

TEST_F(EditorSession, UnwritableFolderReportsEachFailure)
{
    ModelRecord model = SmallModel();
    model.gridDefined = 1;
    // This folder does not exist, so both reading the step file and replacing it fail.
    model.stepFolder = folder.folder() + "missing/";
    Open(model);
    EXPECT_EQ(prompt.texts(),
              (Texts{"Failed to open a temporary file. Probably due to a change in the general "
                     "paremeters. Quarvex4.0 will create a new temporary file. - GE3a\n",
                     "Error in Opening Input File - GE4a\n", "Failed to open a temporary file. - GE3b\n"}));
    session->typeCode('B', Cell(1, 1));
    prompt.clear();
    // The step file comes before the input file in a save. When it cannot be written, the save
    // stops there: the edit stays marked as unsaved and the input file writer is not called.
    EXPECT_FALSE(session->saveGrid());
    EXPECT_EQ(prompt.texts(), (Texts{"Could Not Open Temporary File for Seam Codes- GE1a"}));
    EXPECT_TRUE(session->modified());
    EXPECT_EQ(inputFileWrites, 0);
}

TEST_F(EditorSession, SaveGridWritesTheStepAndThenTheInputFile)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Rect(1, 1, 1, 2));
    s.typeCode('C', Cell(3, 4));
    EXPECT_TRUE(s.saveGrid());
    // Only the three lines of seam 1 change; those of seam 2 are written back as they were.
    EXPECT_EQ(StepText(1), "BBAA\nAAAA\nAAAC\nAAAA\nAAAA\nAAAA\n");
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(inputFileWrites, 1);
}

TEST_F(EditorSession, DecliningTheSeamQuestionRestoresTheSeamAsLastSaved)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    s.saveGrid();
    s.typeCode('C', Cell(2, 2));
    // Scripted before the switch, because switchSeam asks its question while it runs.
    prompt.script({PromptAnswer::No});
    s.switchSeam(2);
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the current Seam changes ? "}));
    EXPECT_FALSE(s.modified());
    s.switchSeam(1);
    EXPECT_EQ(Shown(), (Rows{"BAAA", "AAAA", "AAAA"}));
    // Saving again shows that the declined C is gone from the stored codes too, not just from the
    // screen.
    s.saveGrid();
    EXPECT_EQ(StepText(1), "BAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
}

TEST_F(EditorSession, AcceptingTheStepQuestionSavesBeforeSwitching)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    // Written after Open, which has just filled every step file with A; switchStep reads the file
    // from disk, so these codes show up.
    WriteWholeFile(StepFile(2), "CCCC\nCCCC\nCCCC\nDDDD\nDDDD\nDDDD\n");
    EXPECT_TRUE(s.switchStep(2));
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the current Step changes ? "}));
    EXPECT_EQ(StepText(1), "BAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(Shown(), (Rows{"CCCC", "CCCC", "CCCC"}));
    EXPECT_EQ(s.currentStep(), 2);
    // The model has three steps, so step 4 is refused and the current step stays.
    EXPECT_FALSE(s.switchStep(4));
    EXPECT_EQ(s.currentStep(), 2);
}

// After No the screen shows what a save would write: the stored codes,
// also when the number typed names no step and the step shown stays.
TEST_F(EditorSession, DecliningTheStepQuestionShowsTheStepAsLastSaved)
{
    GridEditorSession& s = Open();
    s.typeCode('B', Cell(1, 1));
    s.switchSeam(2);  // the seam question: Yes saves
    s.typeCode('C', Cell(2, 2));
    // Drops the seam question asked by the switch above, so only the step question is left to
    // compare.
    prompt.clear();
    prompt.script({PromptAnswer::No});
    // The question comes before the number is refused, so answering No discards the edit even
    // though no switch follows.
    EXPECT_FALSE(s.switchStep(9));
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the current Step changes ? "}));
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(s.currentStep(), 1);
    // This is seam 2 without its C; the B belongs to seam 1 and was saved by the earlier switch.
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_EQ(s.close(), GridEditorSession::kClosedResult);
    EXPECT_EQ(prompt.texts().size(), 1u) << "nothing unsaved is left to ask about";
}

TEST_F(EditorSession, ClosingAsksOnlyAfterAnEdit)
{
    GridEditorSession& s = Open();
    EXPECT_EQ(s.close(), 4);
    EXPECT_TRUE(prompt.records().empty());
    // The model started with 0. With 1, the next opening reads the step files instead of
    // overwriting them with A.
    EXPECT_EQ(s.model().gridDefined, 1);

    s.typeCode('B', Cell(1, 1));
    prompt.script({PromptAnswer::Yes});
    s.close();
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save changes? "}));
    EXPECT_EQ(StepText(1), "BAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
}

TEST_F(EditorSession, SetMustLieWithinTheSetCount)
{
    ModelRecord model = SmallModel();
    model.materialSetCount = 3;
    GridEditorSession& s = Open(model);
    EXPECT_TRUE(s.chooseSet(3));
    // A refused set leaves the earlier choice in force.
    EXPECT_FALSE(s.chooseSet(4));
    EXPECT_EQ(s.currentSet(), 3);
}

TEST(EditorSessionModel, RefusesModelsOutsideItsRange)
{
    ModelRecord model;
    EXPECT_TRUE(GridEditorSession::isEditable(model));
    model.gridColumns = 2001;
    EXPECT_FALSE(GridEditorSession::isEditable(model));
    ScriptedPrompt prompt;
    // The constructor refuses the same model by throwing, so a caller can ask isEditable first to
    // avoid the exception.
    EXPECT_THROW(GridEditorSession(model, prompt), std::invalid_argument);
}

}  // namespace
}  // namespace quarvex
