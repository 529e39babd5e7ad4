// Counts and grid sizes that the record or the memory cannot hold.
#include "core/io/InputFileReader.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"
#include "InputTextBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using namespace quarvex::testing;
namespace fs = std::filesystem;

// Feeds generated input files to the reader and checks the stored values, the messages and the
// step files when counts or grid sizes exceed what can be held. Each call of read overwrites
// in.inp, builds the model anew for that path and runs the reader on it, so one test can try
// several texts. The prompt keeps its messages from one read to the next, so a test that compares
// them after a repeated read clears it first. Step files stay in the shared folder too, which
// matters to checks that none exists.
class CapacityTest : public ::testing::Test {
protected:
    ReadResult read(const std::string& text, const InputReadLimits& limits = {})
    {
        WriteWholeFile(folder.file("in.inp"), text);
        model = ModelAt(folder.file("in.inp"), folder);
        return ReadInputFile(model, prompt, limits);
    }

    TempFolder folder;
    ModelRecord model;
    ScriptedPrompt prompt;
};

// Keeps the number within 1 to 52 while step * 5 + seam counts up by one from grid to grid: step
// 1, seam 5 gives 11, step 2, seam 1 gives 12, and step 20, seam 5 wraps round to 2. Neighbouring
// grids therefore differ, and one stored in the wrong place shows.
char GridCode(int step, int seam) { return MaterialCodeOf(1 + (step * 5 + seam) % 52); }

// More materials, sets, gob lines, seams and pillars than the record
// holds: the surplus is read past and everything after it lands in place.
TEST_F(CapacityTest, SurplusEntriesAreReadPastNotStored)
{
    InputText text;
    text.host = "0.25, 3e+06, 600, 5, 0, 4";
    // Each count is one above what is stored: 52 materials, 10 sets and 52 gobs.
    text.counts = "53, 11, 53";
    text.materials.clear();
    // The values carry the entry's number, so the last one kept can be told from the surplus:
    // material 52 holds 52000, material 53 would hold 53000.
    for (int n = 1; n <= 53; ++n)
        text.materials.push_back("1, " + std::to_string(1000 * n) + ", 400, 0, 0, 0");
    text.sets.clear();
    for (int s = 1; s <= 11; ++s)
        text.sets.insert(text.sets.end(), {"0, " + std::to_string(s), ""});
    for (int g = 1; g <= 53; ++g)
        text.gobs.push_back("5, 1, " + std::to_string(g) + ", 1, 1, 1, 1, 0.2, 100, 4000, 1, 800, 0, 0, 0");
    text.geometry = "7, 10, 10, 0.09375";
    text.seams.clear();
    for (int i = 1; i <= 5; ++i)
        text.seams.push_back("0, 0, -" + std::to_string(100 * i) + ", 6");
    text.control = "1.65, 1e-05, 20000, 1, 20, 0, 0, 0, 1, 0, 0, 0, 0, 1";
    text.boundary = "1, 0, 1, 0";
    // Six pillars, number n at the pair n, n. The sixth is dropped, so the last stored Y is 5.
    text.options = {"6, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,"};
    text.grids.clear();
    for (int step = 1; step <= 20; ++step)
        for (int seam = 1; seam <= 5; ++seam)
            text.grids += Grids(1, 10, 10, GridCode(step, seam));

    ASSERT_EQ(read(text.text()), ReadResult::Read);
    // The full list of messages: surplus sets and gob lines are dropped without one.
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{
                  "Can Only Specify up to 4 Different Seams - RI3b\n",
                  "The Number of In Seam Materials Must Be Between 1 and 52 - RI5b\n",
                  "The Number of Pillars for Local Mine Stiffness Calculation Must be between 1 to 5 - RI24a\n"}));
    EXPECT_EQ(model.materialCount, 52);
    EXPECT_EQ(model.materialParam[51][0], 52000);
    EXPECT_EQ(model.coalMaterialCount, 52);
    EXPECT_EQ(model.materialSetCount, 10);
    EXPECT_EQ(model.materialSetLast[9], 10);
    EXPECT_EQ(model.gobCount, 52);
    EXPECT_EQ(model.gob[51].gobNumber, 52);
    EXPECT_EQ(model.seamCount, 4);
    // Seams are indexed from 1, and the -400 in the text is stored as a depth of 400.
    EXPECT_EQ(model.seamDepth[4], 400);
    EXPECT_EQ(model.elementWidth, 7);
    EXPECT_EQ(model.stepCount, 20);
    EXPECT_EQ(model.boundaryNorth, 1);
    EXPECT_EQ(model.lmsPillarCount, 5);
    EXPECT_EQ(model.lmsPillarY[4], 5);

    // Each step file holds seams 1 to 4 of its own step.
    for (int step : {1, 2, 20}) {
        std::string expected;
        // The fifth grid of a step has to be read past as well. Otherwise step 2 would begin with
        // number 11, left over from step 1, instead of 12.
        for (int seam = 1; seam <= 4; ++seam)
            expected += Grids(1, 10, 10, GridCode(step, seam));
        EXPECT_EQ(ReadWholeFile(SeamCodeFileName(model, step)), expected) << step;
    }
    EXPECT_FALSE(fs::exists(SeamCodeFileName(model, 21)));
}

TEST_F(CapacityTest, NegativeCountsHoldNothing)
{
    InputText text;
    text.host = "0.25, 3e+06, 600, -1, 0, 4";
    text.counts = "-2, -1, -3";
    text.materials.clear();
    text.sets.clear();
    text.seams.clear();
    text.control = "1.65, 1e-05, 20000, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1";
    text.boundary = "1, 1, 1, 1";
    text.options = {"-2, 1, 1,"};
    // With no seams, none of these codes may reach the step file, which stays empty.
    text.grids = "ZZZ";
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"The Number of In Seam Materials Must Be Between 1 and 52 - RI5b\n"}));
    EXPECT_EQ(model.seamCount, 0);
    EXPECT_EQ(model.materialCount, 0);
    EXPECT_EQ(model.materialSetCount, 0);
    EXPECT_EQ(model.gobCount, 0);
    EXPECT_EQ(model.lmsPillarCount, 0);
    EXPECT_EQ(model.boundarySouth, 1);
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(model, 1)), "") << "one step without seams";
}

// Counts far beyond what the file holds end with the file, not after
// billions of missing lines.
TEST_F(CapacityTest, HugeCountsInAShortFileEndWithIt)
{
    InputText text;
    text.host = "0.25, 3e+06, 600, 2000000000, 0, 4";
    text.counts = "2000000000, 2000000000, 2000000000";
    text.materials.clear();
    text.sets.clear();
    std::string file = text.text();
    // The search text is 34 characters long, so 40 keeps the counts and just six characters after
    // them.
    file = file.substr(0, file.find("2000000000, 2000000000, 2000000000") + 40);
    ASSERT_EQ(read(file), ReadResult::NotAnInputFile);
    EXPECT_EQ(prompt.texts().back(), "The Input File ends before its control line - RI8b\n");

    // A step count beyond what the format holds ends the read at once,
    // with or without seams whose codes would follow.
    InputText steps;
    steps.control = "1.65, 1e-05, 20000, 1, 2000000000, 0, 0, 0, 1, 0, 0, 0, 0, 0";
    steps.grids = Grids(1, 10, 10, 'B');
    // The order matters: the second turn strips the seams from the same text and leaves them out
    // for good.
    for (const bool seams : {true, false}) {
        if (!seams) {
            steps.host = "0.25, 3e+06, 600, 0, 0, 4";
            steps.seams.clear();
        }
        prompt.clear();
        ASSERT_EQ(read(steps.text()), ReadResult::NotAnInputFile);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"The Number of Steps Must be Less Than 20 - RI8a\n"});
        EXPECT_FALSE(fs::exists(SeamCodeFileName(model, 1)));
    }
}

TEST_F(CapacityTest, GridThatCannotBeHeldEndsTheReadBeforeAnyStepFile)
{
    struct Case {
        const char* geometry;
        std::string message;
    };
    // A negative size, the lowest 32-bit integer and a product of 4 * 10^18 cells, far beyond 32
    // bits, must all be refused before a step file is created.
    const Case cases[] = {
        {"10, -10, 10, 1", "The grid of -10 by 10 elements for 1 seams can not be held - RI7e\n"},
        {"10, 10, -2147483648, 1", "The grid of 10 by -2147483648 elements for 1 seams can not be held - RI7e\n"},
        {"10, 2000000000, 2000000000, 1",
         "The grid of 2000000000 by 2000000000 elements for 1 seams can not be held - RI7e\n"},
        // Beyond the 2000 columns and rows of the format, however few cells.
        {"10, 2010, 10, 1", "The grid of 2010 by 10 elements for 1 seams can not be held - RI7e\n"},
        {"10, 10, 2001, 1", "The grid of 10 by 2001 elements for 1 seams can not be held - RI7e\n"},
    };
    for (const Case& c : cases) {
        InputText text;
        text.geometry = c.geometry;
        prompt.clear();
        EXPECT_EQ(read(text.text()), ReadResult::NotAnInputFile) << c.geometry;
        ASSERT_FALSE(prompt.texts().empty());
        EXPECT_EQ(prompt.texts().back(), c.message);
        EXPECT_FALSE(fs::exists(SeamCodeFileName(model, 1))) << c.geometry;
    }

    // The limit counts the cells of all seams of a step.
    InputText twoSeams;
    twoSeams.host = "0.25, 3e+06, 600, 2, 0, 4";
    twoSeams.seams = {"0, 0, -1, 1", "0, 0, -2, 1"};
    twoSeams.grids = Grids(2, 10, 10);
    prompt.clear();
    // Two seams of 10 by 10 make 200 cells, so a limit of 200 is just enough and 199 is one short.
    // Counting a single seam would let both through.
    EXPECT_EQ(read(twoSeams.text(), InputReadLimits{200}), ReadResult::Read);
    EXPECT_EQ(read(twoSeams.text(), InputReadLimits{199}), ReadResult::NotAnInputFile);
}

TEST_F(CapacityTest, GridWithoutCellsMakesEmptyStepFiles)
{
    InputText text;
    // Zero columns bring a message but do not end the read, unlike the sizes refused above, and
    // 2000 rows are still within the format. Each of the three steps gets its file, with nothing
    // in it.
    text.geometry = "10, 0, 2000, 1";
    text.control = InputText::Control(3, 0, 0, 0);
    text.grids.clear();
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"The number of X elements must be non-zero - RI7c\n"}));
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(ReadWholeFile(SeamCodeFileName(model, step)), "") << step;
}

}  // namespace
}  // namespace quarvex
