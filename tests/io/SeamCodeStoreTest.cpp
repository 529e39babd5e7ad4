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

ModelRecord SmallModel(const TempFolder& folder)
{
    ModelRecord m;
    m.projectFolder = folder.folder();
    m.projectTitle = "PANEL";
    m.seamCount = 2;
    m.gridColumns = 3;
    m.gridRows = 2;
    return m;
}

TEST(SeamCodeStore, NamesFilesAfterFolderTitleAndStep)
{
    ModelRecord m;
    m.projectFolder = "/p/";
    EXPECT_EQ(SeamCodeFileName(m, 1), "/p/UNTITLEDSTEP1.CHR");
    EXPECT_EQ(SeamCodeFileName(m, 20), "/p/UNTITLEDSTEP20.CHR");
}

TEST(SeamCodeStore, TitleNeverLeadsOutOfTheProjectFolder)
{
    struct Case {
        std::string title, part;
    };
    const Case cases[] = {
        {"../../x", "____x"},      {"a/b\\c", "a_b_c"},   {".hidden", "_hidden"},
        {"ok title", "ok title"}, {"t\x01\n", "t__"},    {"a:b*?\"<>|", "a_b______"},
        {"v1.2", "v1.2"},         {"...", "_."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileNamePart(c.title), c.part) << c.title;

    const std::string longFolder = "/" + std::string(300, 'f') + "/";
    EXPECT_EQ(SeamCodeFileName(longFolder, "T", 3), longFolder + "TSTEP3.CHR") << "no truncation";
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
    EXPECT_FALSE(ReadStepFile(folder.file("missing.CHR"), m, cube).has_value());
}

TEST(SeamCodeStore, DeleteRemovesExactlyTheCurrentStepFiles)
{
    TempFolder folder;
    ModelRecord m = SmallModel(folder);
    m.stepCount = 3;
    for (int step = 1; step <= 4; ++step)
        WriteWholeFile(SeamCodeFileName(m, step), "x");
    WriteWholeFile(SeamCodeFileName(folder.folder(), "OTHER", 1), "x");
    DeleteStepFiles(m);
    for (int step = 1; step <= 3; ++step)
        EXPECT_FALSE(fs::exists(SeamCodeFileName(m, step)));
    EXPECT_TRUE(fs::exists(SeamCodeFileName(m, 4))) << "steps above the step count stay";
    EXPECT_TRUE(fs::exists(SeamCodeFileName(folder.folder(), "OTHER", 1))) << "other titles stay";
}

TEST(SeamCodeStore, HostileTitleStaysInsideTheProjectFolder)
{
    TempFolder outer;
    fs::create_directories(outer.path() / "a" / "b");
    ModelRecord m;
    m.projectFolder = (outer.path() / "a" / "b").string() + "/";
    m.projectTitle = "../../x";
    m.seamCount = 1;
    m.gridColumns = 2;
    m.gridRows = 1;
    CharCube cube = *TryCreateStepCube(m);
    ASSERT_TRUE(WriteStepFile(SeamCodeFileName(m, 1), m, cube));
    EXPECT_TRUE(fs::exists(outer.path() / "a" / "b" / "____xSTEP1.CHR"));
    EXPECT_FALSE(fs::exists(outer.path() / "xSTEP1.CHR"));
    // A file outside the folder with the name the raw title would give survives deletion.
    WriteWholeFile((outer.path() / "xSTEP1.CHR").string(), "keep");
    DeleteStepFiles(m);
    EXPECT_TRUE(fs::exists(outer.path() / "xSTEP1.CHR"));
    EXPECT_FALSE(fs::exists(outer.path() / "a" / "b" / "____xSTEP1.CHR"));
}

TEST(SeamCodeStore, CopyOverwritesAndSkipsMissingSteps)
{
    TempFolder from;
    TempFolder to;
    ModelRecord m = SmallModel(from);
    m.stepCount = 3;
    WriteWholeFile(SeamCodeFileName(from.folder(), m.projectTitle, 1), "new1");
    WriteWholeFile(SeamCodeFileName(from.folder(), m.projectTitle, 3), "new3");
    WriteWholeFile(SeamCodeFileName(to.folder(), m.projectTitle, 1), "old1");
    CopyStepFiles(m, from.folder(), to.folder());
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(to.folder(), m.projectTitle, 1)), "new1");
    EXPECT_FALSE(fs::exists(SeamCodeFileName(to.folder(), m.projectTitle, 2)));
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(to.folder(), m.projectTitle, 3)), "new3");
}

}  // namespace
}  // namespace quarvex
