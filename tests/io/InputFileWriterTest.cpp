#include "core/io/InputFileReader.h"
#include "core/io/InputFileWriter.h"
#include "core/io/OpenSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"
#include "InputTextBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>

#include <sys/resource.h>

namespace quarvex {
namespace {

using namespace quarvex::testing;
namespace fs = std::filesystem;

const std::string kNoGrid = "No grid information has been found. Default Grid information will saved - SF1c";

// A model with every kind of line: three set kinds, a gob record and the
// three optional lines, on a 10 x 2 grid.
ModelRecord GoldenModel(const TempFolder& folder)
{
    ModelRecord m;
    ResetModel(m);
    ApplyUnitDefaults(m);
    SetInputFileNames(m, folder.file("golden.inp"));
    m.stepFolder = folder.folder();
    m.projectTitle = "Golden, test";
    m.materialCount = 4;
    m.materialType = {1, 3, 2, 5};
    m.materialParam[0] = {1000, 0.333, 0, 0, 0};
    m.materialParam[1] = {900, 0.003, 3e5, 0.33, 0};
    m.materialParam[2] = {700, 0.003, 300, 0.012, 0.33};
    m.materialParam[3] = {100, 2000, 4000, 1.2, 0.25};
    m.materialSetCount = 3;
    m.materialSetFirst = {1, 2, 0};
    m.materialSetLast = {3, 4, 0};
    m.epSet[0] = {1, 2, 3e6, 3e5, 900, 1};
    m.ssSet[1].ssMode = 2;
    m.ssSet[1].ssSeamNumber = 1;
    m.ssSet[1].ssSetNumber = 3;
    m.ssSet[1].ssPillarWidth = 480;
    m.ssSet[1].ssPillarLength = 1200;
    m.ssSet[1].ssCoalModulus = 3e5;
    m.ssSet[1].ssCoalStrength = 900;
    m.ssSet[1].ssResidualStrainFactor = 4;
    m.ssSet[1].ssParamA = 1.457;
    m.ssSet[1].ssParamB = 1.2799;
    m.ssSet[1].ssStrengthDropPercent = 20.123;
    m.gobCount = 1;
    m.gob[0] = {1, 1, 4, 3e5, 0, 900, 2400, 1, 0.123456, 100, 4000, 1.2, 850.5, 72, 6000};
    m.gridColumns = 10;
    m.gridRows = 2;
    m.previousGridColumns = 10;
    m.previousGridRows = 2;
    m.seamDepth[1] = 500;
    m.seamThickness[1] = 6;
    m.offSeamEnabled = m.faultEnabled = m.lmsEnabled = 1;
    m.boundaryEast = m.boundaryWest = 1;
    m.offSeamOutputDisplacement = 1;
    m.offSeamOriginDepth = 100;
    m.offSeamBlockSize = 10;
    m.offSeamZInterval = 5;
    m.offSeamPointsX = 3;
    m.offSeamPointsY = 4;
    m.offSeamPointsZ = 2;
    m.offSeamPointsTotal = 24;
    m.faultGridIndex = 5;
    m.faultGridIndexNext = 6;
    m.faultEnd = 11;
    m.lmsPillarCount = 2;
    m.lmsPillarX = {3, 7};
    m.lmsPillarY = {4, 8};
    return m;
}

const char* const kGoldenText =
    "Golden, test\n"
    "        0.25,        3e+06,          600,   1,   0,   4\n"
    "    1.000000, 300000.000000,     1.000000,   900.000000,     0.000000,     0.000000,     0.900000,     1.000000,"
    "     0.000000,     0.000000,   1,   1,     1.000000,    0,   0,     1.000000,     1.000000,     1.000000,     "
    "0.000000,     0.000000,     0.000000,   100.000000,  4000.000000,    1.000000,     0.000000,     0.000000,     "
    "0.000000,     0.000000,     0.000000,     0.000000\n"
    "  4,   3,   1\n"
    "  1,         1000,       375.09,            0,            0,            0\n"
    "  3,          900,        0.003,        3e+05,         0.33,            0\n"
    "  2,          700,        0.003,          300,        0.012,         0.33\n"
    "  5,          100,         2000,         4000,          1.2,         0.25\n"
    "           1,            3 \n"
    "           3,            1,            2,        3e+06,       300000,          900,            1\n"
    "           2,            4 \n"
    "           2,            2,            1,            3,          480,         1200,       300000,          900,"
    "            4,        1.457,       1.2799,       20.123\n"
    "           0,            0 \n"
    "\n"
    "           5,            1,            4,           72,         6000,         2400,            1,      0.12346,"
    "          100,         4000,          1.2,        850.5,       300000,            0,          900\n"
    "          10,  10,   2,      0.09375\n"
    "                 0,                  0,               -500,                  6\n"
    "        1.65,        1e-05,   20000,   1,   1,   0,   1,   0,   1,   0,   0,   1,   0,   1\n"
    "  0,   1,   0,   1\n"
    "  1,   0,     0.000000,     0.000000,  -100.000000,    10.000000,     5.000000,    3,    4,    2,           24\n"
    "  0, 5, 6, 1, 11\n"
    "  2,   3,    4,   7,    8,\n"
    "ABCDEFGHIJ\nKLMNOPQRST\n\n";

class WriterTest : public ::testing::Test {
protected:
    // Opens path into a fresh model whose step files go to a folder of its own.
    ModelRecord readBack(const std::string& path)
    {
        ModelRecord m;
        m.stepFolder = stepFolders.emplace_back().folder();
        ScriptedPrompt quiet;
        EXPECT_EQ(OpenInputFile(m, path, quiet, nullptr), ReadResult::Read);
        return m;
    }
    // The names of the files in the folder.
    std::vector<std::string> filesIn(const TempFolder& f) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(f.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    std::list<TempFolder> stepFolders;
    ScriptedPrompt prompt;
};

TEST_F(WriterTest, WritesEveryLineInItsExactLayout)
{
    ModelRecord m = GoldenModel(folder);
    WriteWholeFile(SeamCodeFileName(m, 1), "ABCDEFGHIJ\nKLMNOPQRST\n");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(ReadWholeFile(m.inputFilePath), kGoldenText);
    // Poisson's ratio comes back rounded to two decimals; everything else as it was.
    EXPECT_EQ(m.materialParam[0][1], 0.33);
    ModelRecord expected = GoldenModel(folder);
    expected.materialParam[0][1] = 0.33;
    ExpectSameModel(expected, m);
}

TEST_F(WriterTest, WrittenFileReadsBackToTheSameModelAndGrids)
{
    WriteWholeFile(folder.file("in.inp"), FixtureText("full_v4.inp"));
    ModelRecord m = readBack(folder.file("in.inp"));
    const std::string step2 = ReadWholeFile(SeamCodeFileName(m, 2));

    TempFolder other;
    ASSERT_TRUE(SaveModelAs(m, other.file("out.inp"), prompt));
    EXPECT_TRUE(prompt.records().empty());
    ModelRecord back = readBack(other.file("out.inp"));
    // The grid size before the last resize is working state, not part of the file.
    ModelRecord expected = m;
    expected.previousGridColumns = back.previousGridColumns;
    expected.previousGridRows = back.previousGridRows;
    ExpectSameModel(expected, back);
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(back, 2)), step2);

    // A second save of the model read back writes the very same bytes.
    const std::string first = ReadWholeFile(other.file("out.inp"));
    ASSERT_TRUE(SaveModel(back, prompt));
    EXPECT_EQ(ReadWholeFile(other.file("out.inp")), first);
}

// A strain-softening set comes back whole from its file: the zone count
// follows from the set's first and last material (a core and two materials
// per zone), and A, B and the strength drop keep every digit they had.
TEST_F(WriterTest, StrainSofteningSetComesBackWhole)
{
    ModelRecord m = GoldenModel(folder);
    m.materialCount = 10;
    m.materialType = {1, 2, 2, 2, 2, 2, 2, 2, 2, 5};
    for (int n = 1; n < 9; ++n)
        m.materialParam[n] = {700, 0.003, 300, 0.012, 0.33};
    m.materialParam[9] = {100, 2000, 4000, 1.2, 0.25};
    m.materialSetCount = 1;
    m.materialSetFirst = {1};
    m.materialSetLast = {9};
    m.materialSetEnd = {9};
    m.ssSet[0] = m.ssSet[1];
    m.ssSet[0].ssYieldZones = 4;
    m.ssSet[0].ssParamA = 1.4573829174629;
    m.ssSet[0].ssParamB = 1.0 / 3;
    m.ssSet[0].ssStrengthDropPercent = 20.123;
    ASSERT_TRUE(WriteInputFile(m, prompt));
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_NE(text.find(", 1.4573829174629, 0.3333333333333333,       20.123\n"), std::string::npos) << text;

    const ModelRecord back = readBack(m.inputFilePath);
    EXPECT_EQ(back.ssSet[0], m.ssSet[0]);
    EXPECT_EQ(back.ssSet[0].ssYieldZones, 4);
}

TEST_F(WriterTest, UnitOneAndThreeModelsAreWrittenInFileUnitsAndKeptInModelUnits)
{
    ModelRecord feet = GoldenModel(folder);
    feet.unitSystem = 1;
    feet.elementWidth = 10;
    feet.verticalStressGradient = 1.125;
    ASSERT_TRUE(WriteInputFile(feet, prompt));
    EXPECT_NE(ReadWholeFile(feet.inputFilePath).find("\n         120,  10,   2,      0.09375\n"), std::string::npos);
    EXPECT_EQ(feet.elementWidth, 10);
    EXPECT_EQ(feet.verticalStressGradient, 1.125);

    ModelRecord mpa = GoldenModel(folder);
    mpa.unitSystem = 3;
    mpa.rockModulus = 20700;
    ASSERT_TRUE(WriteInputFile(mpa, prompt));
    EXPECT_NE(ReadWholeFile(mpa.inputFilePath).find("\n        0.25,     2.07e+10,"), std::string::npos);
    EXPECT_EQ(mpa.rockModulus, 20700);
}

// The save converts a copy: values that do not survive a trip to file
// units and back bit for bit stay as the user typed them.
TEST_F(WriterTest, SaveLeavesTheValuesOfTheModelUntouched)
{
    ModelRecord feet = GoldenModel(folder);
    feet.unitSystem = 1;
    feet.elementWidth = 0.1;
    feet.seamDepth[1] = 0.7;
    feet.verticalStressGradient = 0.3;
    ASSERT_TRUE(WriteInputFile(feet, prompt));
    EXPECT_EQ(feet.elementWidth, 0.1);
    EXPECT_EQ(feet.seamDepth[1], 0.7);
    EXPECT_EQ(feet.verticalStressGradient, 0.3);

    ModelRecord mpa = GoldenModel(folder);
    mpa.unitSystem = 3;
    mpa.rockModulus = 0.1 + 0.2;
    mpa.materialParam[2][0] = 1e-7 / 3;
    ASSERT_TRUE(WriteInputFile(mpa, prompt));
    EXPECT_EQ(mpa.rockModulus, 0.1 + 0.2);
    EXPECT_EQ(mpa.materialParam[2][0], 1e-7 / 3);
}

// What the file cannot hold is never written: a value that is not finite,
// or becomes so in file units, and a line longer than the format allows.
// The save ends before anything is written; the old file stays.
TEST_F(WriterTest, ValuesTheFileCannotHoldEndTheSaveBeforeAnyWrite)
{
    struct Case {
        const char* name;
        std::function<void(ModelRecord&)> change;
        std::string message;
    };
    const std::string notFinite = " of the Input File is not a finite number and can not be written - SF1f\n";
    const Case cases[] = {
        {"rock modulus", [](ModelRecord& m) { m.rockModulus = std::numeric_limits<double>::infinity(); },
         "A value in line 2" + notFinite},
        {"Poisson's ratio", [](ModelRecord& m) { m.rockPoissonsRatio = std::nan(""); },
         "A value in line 2" + notFinite},
        {"depth in feet",
         [](ModelRecord& m) {
             m.unitSystem = 1;
             m.seamDepth[1] = 1e308;
         },
         "A value in line 17" + notFinite},
        {"lamination line",
         [](ModelRecord& m) {
             m.abutSeamThickness = m.abutSeamModulus = m.abutGobWidth = m.abutCoalStrength = 1e300;
             m.abutSuggestedExtent = m.abutLoadExtent = m.abutLoadPortion = 1e300;
         },
         "Line 3 of the Input File would be longer than 1999 characters - SF1e\n"},
        {"title", [](ModelRecord& m) { m.projectTitle = std::string(2000, 'T'); },
         "Line 1 of the Input File would be longer than 1999 characters - SF1e\n"},
    };
    for (const Case& c : cases) {
        ModelRecord m = GoldenModel(folder);
        WriteWholeFile(m.inputFilePath, "the old file\n");
        WriteWholeFile(SeamCodeFileName(m, 1), "ABCDEFGHIJ\nKLMNOPQRST\n");
        c.change(m);
        const auto before = filesIn(folder);
        const ModelRecord unsaved = m;
        prompt.clear();
        EXPECT_FALSE(WriteInputFile(m, prompt)) << c.name;
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(ReadWholeFile(m.inputFilePath), "the old file\n") << c.name;
        EXPECT_EQ(filesIn(folder), before) << c.name;
        ExpectSameModel(unsaved, m);
    }
}

TEST_F(WriterTest, StepsWithoutAFileGetTheCodesOfTheStepBefore)
{
    ModelRecord m = GoldenModel(folder);
    m.stepCount = 3;
    WriteWholeFile(SeamCodeFileName(m, 2), "BBBBBBBBBB\nCCCCCCCCCC\n");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{kNoGrid, kNoGrid}));
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Warning);
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(text.substr(text.find("AAAAAAAAAA")),
              "AAAAAAAAAA\nAAAAAAAAAA\nBBBBBBBBBB\nCCCCCCCCCC\nBBBBBBBBBB\nCCCCCCCCCC\n\n");
    // Every step file now exists with the saved codes.
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 3)), "BBBBBBBBBB\nCCCCCCCCCC\n");
}

TEST_F(WriterTest, ResizedGridKeepsItsCodesFromRowOneAndColumnOne)
{
    ModelRecord m = GoldenModel(folder);
    m.gridColumns = 4;
    m.gridRows = 3;
    m.previousGridColumns = 2;
    m.previousGridRows = 2;
    m.gridResized = 1;
    m.lmsEnabled = m.faultEnabled = 0;
    m.materialParam[0][1] = 0.33;  // already as a save leaves it
    WriteWholeFile(SeamCodeFileName(m, 1), "BC\nDE\n");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_TRUE(prompt.records().empty());
    const std::string grown = "AAAA\nBCAA\nDEAA\n";
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 1)), grown);
    EXPECT_EQ(m.gridResized, 0);
    EXPECT_EQ(m.previousGridColumns, 4);
    const std::string first = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(first.substr(first.size() - grown.size() - 1), grown + "\n");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_EQ(ReadWholeFile(m.inputFilePath), first);

    // Shrinking drops the codes outside the new grid.
    m.previousGridColumns = 4;
    m.previousGridRows = 3;
    m.gridColumns = 3;
    m.gridRows = 2;
    m.gridResized = 1;
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 1)), "BCA\nDEA\n");
}

TEST_F(WriterTest, MissingCodesInAStepFileAreAskedAbout)
{
    ModelRecord m = GoldenModel(folder);
    m.stepCount = 2;
    WriteWholeFile(SeamCodeFileName(m, 1), "BBBBBBBBBB\nCCCCCCCCCC\n");
    WriteWholeFile(SeamCodeFileName(m, 2), "DDDDDDDDDD\nEEEEEEE");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    const std::string question =
        "L3-Error reading the fine mesh codes for Seam # 1,Row # 1, and Col # 8? Do you want to continue?";
    EXPECT_EQ(prompt.texts().front(), question);
    EXPECT_EQ(prompt.records().front().caption, "Quarvex4.0 Preprocessor");
    EXPECT_EQ(prompt.texts().size(), 2u);
    // Yes leaves the cells as they were: here the codes of step 1.
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 2)), "DDDDDDDDDD\nEEEEEEECCC\n");
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(text.substr(text.size() - 45), "BBBBBBBBBB\nCCCCCCCCCC\nDDDDDDDDDD\nEEEEEEECCC\n\n");
}

// Plain step files go on to the input file as they are read; their codes
// still reach the steps after them: a step without a file, and the cells a
// short step file leaves without codes.
TEST_F(WriterTest, LongStepsCarryTheirCodesOnWhateverTheirLayout)
{
    constexpr int kColumns = 40, kRows = 1000;
    ModelRecord m = GoldenModel(folder);
    m.gridColumns = m.previousGridColumns = kColumns;
    m.gridRows = m.previousGridRows = kRows;
    m.stepCount = 5;
    m.lmsEnabled = m.faultEnabled = m.offSeamEnabled = 0;
    m.materialParam[0][1] = 0.33;
    const std::string first = PatternGrid(kColumns, kRows, 0);
    std::string third = PatternGrid(kColumns, kRows, 9);
    const std::string fourth = PatternGrid(kColumns, kRows, 20);
    WriteWholeFile(SeamCodeFileName(m, 1), first);
    // Step 2 has no file. Step 3 has a blank in a row and lacks its last
    // five codes; step 4 has blank lines after its codes.
    std::string looseThird = third.substr(0, third.size() - 6);
    looseThird.insert(RowStart(kColumns, 700) + 10, " ");
    WriteWholeFile(SeamCodeFileName(m, 3), looseThird);
    WriteWholeFile(SeamCodeFileName(m, 4), fourth + "\n\n");

    ASSERT_TRUE(WriteInputFile(m, prompt));
    const std::string question =
        "L3-Error reading the fine mesh codes for Seam # 1,Row # 1, and Col # 36? Do you want to continue?";
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{kNoGrid, question,
                                                        "L3-Error reading the fine mesh codes for Seam # 1,Row # 1, "
                                                        "and Col # 37? Do you want to continue?",
                                                        kNoGrid}));
    third.replace(third.size() - 6, 5, first.substr(first.size() - 6, 5));
    const std::string grids = first + first + third + fourth + fourth;
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(text.substr(text.size() - grids.size() - 1), grids + "\n");
    const std::string steps[] = {first, first, third, fourth, fourth};
    for (int step = 1; step <= 5; ++step)
        EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, step)), steps[step - 1]) << "step " << step;
}

// Step files need not be in the plain layout: codes split over lines, with
// blanks between them or a line break missing, read the same.
TEST_F(WriterTest, StepFilesInAnyLayoutAreSavedInThePlainOne)
{
    ModelRecord m = GoldenModel(folder);
    m.gridRows = 4;
    m.lmsEnabled = m.faultEnabled = m.offSeamEnabled = 0;
    m.materialParam[0][1] = 0.33;
    const std::string plain = "ABCDEFGHIJ\nKLMNOPQRST\nUVWXYZabcd\nefghijklmn\n";
    WriteWholeFile(SeamCodeFileName(m, 1), "ABCDEFGHIJ\nKLMNO PQRST\r\nUVWXYZabcdefghij\nklmn\n\n\n");
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 1)), plain);
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(text.substr(text.size() - plain.size() - 1), plain + "\n");
}

// A save that does not complete leaves the old input file and the step
// files exactly as they were, and the model in its own units.
TEST_F(WriterTest, StoppedSaveLeavesEverythingAsItWas)
{
    ModelRecord m = GoldenModel(folder);
    m.unitSystem = 1;
    m.stepCount = 2;
    m.gridColumns = 10;
    m.gridRows = 3;
    m.gridResized = 1;
    WriteWholeFile(m.inputFilePath, "the old file\n");
    WriteWholeFile(SeamCodeFileName(m, 1), "ABCDEFGHIJ\nKLMNOPQRST\n");
    WriteWholeFile(SeamCodeFileName(m, 2), "ABCDE");
    const auto before = filesIn(folder);
    const ModelRecord unsaved = m;
    prompt.setDefaultAnswer(PromptAnswer::No);

    EXPECT_FALSE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts().back(),
              "Error reading the fine mesh codes for Seam # 1,Row # 2, and Col # 6? Do you want to continue?");
    EXPECT_EQ(ReadWholeFile(m.inputFilePath), "the old file\n");
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 1)), "ABCDEFGHIJ\nKLMNOPQRST\n");
    EXPECT_EQ(filesIn(folder), before) << "no temporary file is left behind";
    // A save that did not happen leaves even Poisson's ratio unrounded.
    ExpectSameModel(unsaved, m);
}

TEST_F(WriterTest, FailedWriteReportsAndLeavesTheOldFile)
{
    ModelRecord m = GoldenModel(folder);
    m.gridColumns = 1000;
    m.gridRows = 10;
    WriteWholeFile(m.inputFilePath, "the old file\n");
    const auto before = filesIn(folder);

    // A file size limit stands in for a full disk.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved_ok = WriteInputFile(m, prompt);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(prompt.texts().back(), "Trouble Saving this File - SF1b\n");
    EXPECT_EQ(ReadWholeFile(m.inputFilePath), "the old file\n");
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_EQ(m.gridResized, 0);
}

TEST_F(WriterTest, FileThatCannotBeCreatedIsReported)
{
    ModelRecord m = GoldenModel(folder);
    SetInputFileNames(m, folder.file("no such folder/x.inp"));
    const ModelRecord unsaved = m;
    EXPECT_FALSE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Error in Opening the File to Write in - SF1a\n"}));
    ExpectSameModel(unsaved, m);

    m = GoldenModel(folder);
    m.gridColumns = -5;
    prompt.clear();
    EXPECT_FALSE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"The grid of -5 by 2 elements for 1 seams can not be held - SF1d\n"}));
    EXPECT_FALSE(fs::exists(m.inputFilePath));
}

TEST_F(WriterTest, StepFileThatCannotBeWrittenIsReportedAndTheSaveGoesOn)
{
    ModelRecord m = GoldenModel(folder);
    // A folder where the step file should be: it can be neither read nor replaced.
    fs::remove(SeamCodeFileName(m, 1));
    fs::create_directory(SeamCodeFileName(m, 1));
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{kNoGrid, "Error writing the fine mesh codes for temp grid - RI11c\n"}));
    const std::string text = ReadWholeFile(m.inputFilePath);
    EXPECT_EQ(text.substr(text.size() - 23), "AAAAAAAAAA\nAAAAAAAAAA\n\n");
}

// Files of versions without the wizard lines are saved as version 4, and
// the wizard lengths are scaled once on the way out and once back.
TEST_F(WriterTest, OtherVersionsAreSavedAsVersionFour)
{
    ModelRecord m = GoldenModel(folder);
    m.fileFormatVersion = 2;
    m.unitSystem = 1;
    m.abutSeamThickness = 6;
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_EQ(m.fileFormatVersion, 4);
    EXPECT_EQ(m.abutSeamThickness, 6);
    ModelRecord back = readBack(m.inputFilePath);
    EXPECT_EQ(back.fileFormatVersion, 4);
    EXPECT_EQ(back.abutSeamThickness, 6);
    EXPECT_EQ(back.materialSetCount, 3);
}

TEST_F(WriterTest, SaveOverALinkReplacesTheFileItNamesAndKeepsItsPermissions)
{
    ModelRecord m = GoldenModel(folder);
    WriteWholeFile(folder.file("real.inp"), "old\n");
    fs::permissions(folder.file("real.inp"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(folder.file("real.inp"), m.inputFilePath);
    ASSERT_TRUE(WriteInputFile(m, prompt));
    EXPECT_TRUE(fs::is_symlink(m.inputFilePath));
    EXPECT_EQ(ReadWholeFile(folder.file("real.inp")).substr(0, 13), "Golden, test\n");
    EXPECT_EQ(fs::status(folder.file("real.inp")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace quarvex
