/*
 * Checks how the codes of a model's seams go to step files and come back. A step file is plain
 * text with one letter or digit per grid cell, seam after seam, each seam's rows from the highest
 * row number down. The tests write files into a temporary folder, by hand or with WriteStepFile,
 * then read them into a fresh cube or ask whether they are complete. The naming tests need no
 * folder on disk, since they compare strings alone.
 */
#include "core/io/SeamCodeStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using quarvex::testing::ReadWholeFile;
using quarvex::testing::TempFolder;
using quarvex::testing::WriteWholeFile;
namespace fs = std::filesystem;

// Two seams of 3 columns by 2 rows make 12 codes, so a full step file for this model has four
// lines of three.
ModelRecord SmallModel(const TempFolder& folder)
{
    ModelRecord m;
    m.stepFolder = folder.folder();
    m.projectTitle = "PANEL";
    m.seamCount = 2;
    m.gridColumns = 3;
    m.gridRows = 2;
    return m;
}

// Only the step folder and the step number name a step file: no title, of
// any length or content, and no project folder takes part.
TEST(SeamCodeStore, NamesFilesAfterTheStepFolderAndStepOnly)
{
    ModelRecord m;
    m.projectFolder = "/p/";
    m.stepFolder = "/s/";
    for (const std::string& title : {std::string("UNTITLED"), std::string(300, 'T'), std::string("../../x")}) {
        m.projectTitle = title;
        EXPECT_EQ(SeamCodeFileName(m, 1), "/s/STEP1.CHR");
        EXPECT_EQ(SeamCodeFileName(m, 20), "/s/STEP20.CHR");
    }
    m.stepFolder.clear();
    EXPECT_EQ(SeamCodeFileName(m, 1), "") << "no step folder, no step file";
}

// The title still proposes the name of a new input file.
TEST(SeamCodeStore, TitleAsAFileNameNeverLeadsOutOfItsFolder)
{
    struct Case {
        std::string title, part;
    };
    // Each forbidden character becomes one underscore, but a pair of dots becomes a single one:
    // "../../x" gives four underscores and the x, and "..." gives "_.". A lone dot is replaced
    // only at the start, so "v1.2" stays as it is.
    const Case cases[] = {
        {"../../x", "____x"}, {"a/b\\c", "a_b_c"},         {".hidden", "_hidden"}, {"ok title", "ok title"},
        {"t\x01\n", "t__"},   {"a:b*?\"<>|", "a_b______"}, {"v1.2", "v1.2"},       {"...", "_."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileNamePart(c.title), c.part) << c.title;
}

TEST(SeamCodeStore, WritesRowsTopFirstForEachSeamAndReadsBack)
{
    TempFolder folder;
    ModelRecord m = SmallModel(folder);
    CharCube cube = *TryCreateStepCube(m);
    // Seam 1: row 2 = "BCD", row 1 = "EFG"; seam 2 keeps 'A' but for one cell.
    const char* top = "BCD";
    const char* bottom = "EFG";
    for (int c = 1; c <= 3; ++c) {
        // The cube is indexed seam, column, row, each from 1, and the top row has the highest
        // number, hence row 2 here.
        cube[1][c][2] = top[c - 1];
        cube[1][c][1] = bottom[c - 1];
    }
    cube[2][3][1] = '1';
    const std::string path = SeamCodeFileName(m, 1);
    ASSERT_TRUE(WriteStepFile(path, m, cube));
    EXPECT_EQ(ReadWholeFile(path), "BCD\nEFG\nAAA\nAA1\n");

    CharCube back = *TryCreateStepCube(m);
    auto result = ReadStepFile(path, m, back);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->complete);
    for (int s = 1; s <= 2; ++s)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 2; ++r)
                EXPECT_EQ(back[s][c][r], cube[s][c][r]);
}

TEST(SeamCodeStore, BlanksAndExtraLineBreaksReadLikeAPlainFile)
{
    TempFolder folder;
    ModelRecord m = SmallModel(folder);
    const std::string plain = folder.file("plain.CHR");
    const std::string loose = folder.file("loose.CHR");
    WriteWholeFile(plain, "BCD\nEFG\nHIJ\nKLM\n");
    // Rows end by counting three codes, not at line breaks, so "HIJKLM" still fills two rows.
    WriteWholeFile(loose, "\n  B C D\n\n\nE\tF G\r\nHIJKLM");
    CharCube a = *TryCreateStepCube(m);
    CharCube b = *TryCreateStepCube(m);
    ASSERT_TRUE(ReadStepFile(plain, m, a)->complete);
    ASSERT_TRUE(ReadStepFile(loose, m, b)->complete);
    for (int s = 1; s <= 2; ++s)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 2; ++r)
                EXPECT_EQ(a[s][c][r], b[s][c][r]);
    EXPECT_EQ(b[2][3][1], 'M');
}

TEST(SeamCodeStore, ShortFileReportsTheFirstMissingCell)
{
    TempFolder folder;
    ModelRecord m = SmallModel(folder);
    const std::string path = folder.file("short.CHR");
    WriteWholeFile(path, "BCD\nEFG\nH I\n");
    CharCube cube = *TryCreateStepCube(m);
    auto result = ReadStepFile(path, m, cube);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->complete);
    EXPECT_EQ(result->seam, 2);
    EXPECT_EQ(result->row, 2);
    EXPECT_EQ(result->column, 3);
    EXPECT_EQ(cube[2][2][2], 'I');
    EXPECT_EQ(cube[2][3][2], 'A') << "a cell the file does not reach keeps its code";
    // A file that cannot be opened gives no result at all, unlike a short one, which gives a
    // result marked incomplete.
    EXPECT_FALSE(ReadStepFile(folder.file("missing.CHR"), m, cube).has_value());
}

TEST(SeamCodeStore, StepFileIsCompleteWhenItHoldsEveryRowOfEverySeam)
{
    TempFolder folder;
    ModelRecord m = SmallModel(folder);
    m.stepCount = 2;
    EXPECT_FALSE(StepFileComplete(m, 1)) << "missing";
    WriteWholeFile(SeamCodeFileName(m, 1), "BCD\nEFG\nHIJ\nKLM\n");
    // Eleven codes of the twelve.
    WriteWholeFile(SeamCodeFileName(m, 2), "BCD\nEFG\nHIJ\nKL");
    EXPECT_TRUE(StepFileComplete(m, 1));
    EXPECT_FALSE(StepFileComplete(m, 2)) << "short";
    EXPECT_FALSE(StepFilesComplete(m));
    WriteWholeFile(SeamCodeFileName(m, 2), "BCD\nEFG\nHIJ\nKLM\n");
    EXPECT_TRUE(StepFilesComplete(m));
    m.stepFolder.clear();
    EXPECT_FALSE(StepFilesComplete(m));
}

}  // namespace
}  // namespace quarvex
