// Load From, Save As and Load Text File in the editor.
#include "SessionFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using testing::Cell;
using testing::WriteWholeFile;
using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

using Transfers = testing::SessionTest;

TEST_F(Transfers, LoadFromCopiesOneSeamOfAnotherStepIntoTheSeamShown)
{
    GridEditorSession& s = Open();
    WriteWholeFile(StepFile(3), "CCCC\nCCCC\nCCCC\nDDDD\nDEFG\nDD");  // short: the rest stays 'A'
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
    EXPECT_FALSE(s.modified());
    EXPECT_FALSE(s.loadFrom(3, 1));  // no seam 3 in this model
}

TEST_F(Transfers, SaveAsStoresTheShownGridAsAnotherSeamOfAnotherStep)
{
    GridEditorSession& s = Open();
    WriteWholeFile(StepFile(1), "AAAA\nAAAA\nAAAA\nEEEE\nEEEE\nEEEE\n");
    s.typeCode('B', Cell(1, 1));
    prompt.script({PromptAnswer::No});
    EXPECT_TRUE(s.saveAs(2, 2));
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the changes done to the Seam # 1 and Step # 1? "}));
    EXPECT_EQ(StepText(2), "AAAA\nAAAA\nAAAA\nBAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(s.currentStep(), 2);
    EXPECT_EQ(s.currentSeam(), 2);
    EXPECT_EQ(Shown(), (Rows{"BAAA", "AAAA", "AAAA"}));
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(inputFileWrites, 0);
}

TEST_F(Transfers, SaveAsIntoAMissingFolderKeepsTheStepShown)
{
    GridEditorSession& s = Open();
    std::filesystem::remove_all(folder.path());
    EXPECT_FALSE(s.saveAs(2, 3));
    EXPECT_EQ(prompt.texts().back(), "Could Not Open Temporary File for Seam Codes- GE2a");
    EXPECT_EQ(s.currentStep(), 1);
}

TEST_F(Transfers, TextImportReplacesTheSeamAndSavesEverything)
{
    GridEditorSession& s = Open();
    s.switchSeam(2);
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nB C D E\nF G H I\nJ K L M\n");
    EXPECT_TRUE(s.loadTextFile(folder.file("grid.txt")));
    EXPECT_EQ(Shown(), (Rows{"BCDE", "FGHI", "JKLM"}));
    EXPECT_EQ(StepText(1), "AAAA\nAAAA\nAAAA\nBCDE\nFGHI\nJKLM\n");
    EXPECT_EQ(inputFileWrites, 1);
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(prompt.texts(), (Texts{"The Input File was Successfully Read"}));
}

TEST_F(Transfers, TextImportThatCannotBeSavedStaysModified)
{
    GridEditorSession& s = Open();
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nBCDEFGHIJKLM");
    std::filesystem::remove(StepFile(1));
    std::filesystem::create_directory(StepFile(1));  // the step file cannot be opened for writing
    EXPECT_TRUE(s.loadTextFile(folder.file("grid.txt")));
    EXPECT_EQ(prompt.texts(),
              (Texts{"Could Not Open Temporary File for Seam Codes- GE1a", "The Input File was Successfully Read"}));
    EXPECT_TRUE(s.modified());
}

}  // namespace
}  // namespace quarvex
