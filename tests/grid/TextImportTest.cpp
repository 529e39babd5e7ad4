/*
 * Runs the text import on small files written on the spot and checks two results side by side: the
 * codes in the returned matrix and the exact texts put to a scripted prompt. The fixture writes
 * the content, imports it as seam 2 against a given grid size and hands back an optional, which is
 * empty when the import was refused. Prompt records pile up over the imports of one test, so a
 * test that imports again and compares whole lists clears them first.
 */
#include "core/grid/GridTextImport.h"

#include "core/prompt/ScriptedPrompt.h"
#include "GridTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::RowsOf;
using testing::TempFolder;
using testing::WriteWholeFile;
using Texts = std::vector<std::string>;

constexpr const char* kFormatFailure = "The Input File has not the Correct Format - GE5a\n";

// Codes of a grid, top row first: the cell in row r and column c (from 0)
// holds 'A' + (r + c) mod 26.
std::string Codes(int rows, int columns, const char* separator, const char* lineEnd)
{
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            text += static_cast<char>('A' + (r + c) % 26);
            // No separator follows the last column: Codes(2, 3, " ", "\n") gives "A B C\nB C D\n".
            if (c + 1 < columns)
                text += separator;
        }
        text += lineEnd;
    }
    return text;
}

class TextImport : public ::testing::Test {
protected:
    // The size is passed rows first, while the header of the file gives columns first: a header
    // "100, 50" fits gridRows 50 and gridColumns 100.
    std::optional<CharMatrix> Import(const std::string& content, int gridRows = 50, int gridColumns = 100)
    {
        WriteWholeFile(path, content);
        return ImportGridTextFile(path, 2, gridRows, gridColumns, prompt);
    }
    TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    std::string path = folder.file("grid.txt");
    ScriptedPrompt prompt;
};

TEST_F(TextImport, CodesLandTopRowFirstWithOrWithoutBlanksAndLineBreaks)
{
    const std::string header = "100,   50,  1250.0, -340.5\n";
    const auto spaced = Import(header + Codes(50, 100, " ", "\n"));
    const auto packed = Import(header + Codes(50, 100, "", ""));
    ASSERT_TRUE(spaced && packed);
    EXPECT_EQ(RowsOf(*spaced), RowsOf(*packed));
    EXPECT_EQ((*spaced)(1, 50), 'A');  // column 1 of model row 50, the top row
    // The matrix is indexed by column and then by model row, which counts from the bottom: (100,
    // 1) is the last code of the file, r = 49 and c = 99, and 148 mod 26 = 18 gives 'S'.
    EXPECT_EQ((*spaced)(100, 1), static_cast<char>('A' + (49 + 99) % 26));
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(TextImport, ShortFileAsksOnceForTheLastCell)
{
    std::string codes = Codes(50, 100, "", "\n");
    // The text ends in a line break, so size() - 2 is the code of the last row and column.
    codes.erase(codes.size() - 2, 1);  // 4999 codes
    const auto grid = Import("100, 50, 0.0, 0.0\n" + codes);
    ASSERT_TRUE(grid);
    EXPECT_EQ(prompt.texts(), (Texts{"N2-Error reading the fine mesh codes for Seam # 2,Row # 50, and Col # 100? "
                                     "Do you want to continue?"}));
    // The pattern would have put 'S' here, so 'A' shows that the cell without a code was filled
    // in.
    EXPECT_EQ((*grid)(100, 1), 'A');
}

TEST_F(TextImport, QuestionsStopAfterTwoAndNoFails)
{
    // Five codes for twelve cells leave seven open, yet two questions are all that is asked; the
    // rest is filled with 'A' silently.
    const auto grid = Import("4, 3, 0, 0\nBBBB B", 3, 4);
    ASSERT_TRUE(grid);
    EXPECT_EQ(prompt.records().size(), 2u);
    EXPECT_EQ(RowsOf(*grid), (std::vector<std::string>{"BBBB", "BAAA", "AAAA"}));

    prompt.clear();
    prompt.setDefaultAnswer(PromptAnswer::No);
    // The same content with the answer No is refused, and the general format failure comes last.
    EXPECT_FALSE(Import("4, 3, 0, 0\nBBBB B", 3, 4));
    EXPECT_EQ(prompt.texts().back(), kFormatFailure);
}

TEST_F(TextImport, RefusedHeadersNameTheirFailure)
{
    struct Case {
        const char* content;
        int gridRows;
        Texts messages;
    };
    // A refusal gives its specific message and then the general one. The size mismatch at the end
    // fails even though the warning is not declined; there the "canceled" text is absent.
    const Case cases[] = {
        {"", 50, {"Error reading the Coordinates - GE6b\n", kFormatFailure}},
        {"100, 50, 1.0\n", 50, {"Error reading the Coordinates - GE6b\n", kFormatFailure}},
        {"100; 50; 1.0; 2.0\n", 50, {"Error reading the Coordinates - GE6b\n", kFormatFailure}},
        {"1, 50, 0.0, 0.0\n", 50, {"File read failure, check the format and definition - GE6c\n", kFormatFailure}},
        {"100, -50, 0.0, 0.0\n", 50, {"File read failure, check the format and definition - GE6c\n", kFormatFailure}},
        // With a one-row grid the sizes are not compared; absurd counts are
        // still refused.
        {"9999, 9999, 0.0, 0.0\n", 1, {"File read failure, check the format and definition - GE6c\n", kFormatFailure}},
        {"80, 50, 0.0, 0.0\n",
         50,
         {"Grid sizes are different! (80 X 50) Please go to Seam Geometry form and update the grid parameters.",
          kFormatFailure}},
    };
    for (const Case& c : cases) {
        prompt.clear();
        EXPECT_FALSE(Import(c.content, c.gridRows)) << c.content;
        EXPECT_EQ(prompt.texts(), c.messages) << c.content;
    }
}

TEST_F(TextImport, CancelledSizeWarningSaysSo)
{
    prompt.setDefaultAnswer(PromptAnswer::No);
    // 49 rows against the grid's 50 raise the size warning. The scripted No counts as Cancel in
    // this OK/Cancel question and adds a text of its own between the warning and the format
    // failure.
    EXPECT_FALSE(Import("100, 49, 0.0, 0.0\n"));
    ASSERT_EQ(prompt.records().size(), 3u);
    EXPECT_EQ(prompt.records()[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
    EXPECT_EQ(prompt.texts()[1], "Grid update canceled");
    EXPECT_EQ(prompt.texts()[2], kFormatFailure);
}

TEST_F(TextImport, MissingFileIsReported)
{
    // Called directly, because the fixture's helper would create the file first. A file that
    // cannot be opened gives this one message without the format failure after it.
    EXPECT_FALSE(ImportGridTextFile(folder.file("none.txt"), 1, 50, 100, prompt));
    EXPECT_EQ(prompt.texts(), (Texts{"Error in Opening Input File - GE6a\n"}));
}

}  // namespace
}  // namespace quarvex
