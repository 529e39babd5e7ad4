/*
 * Runs opening and saving of input files on real files in temporary folders, and the recent file
 * list on settings kept in memory. The save tests mostly open a fixture in folder a, save it there
 * or into b, and then compare the grid text at the end of the file, the folder listings and the
 * messages put to the prompt. Step files live in a third folder, so that one written beside a
 * project file shows up in a listing. The fixture object is built anew for each test, so no files
 * or settings carry over.
 */
#include "core/io/InputFileReader.h"
#include "core/io/OpenSteps.h"
#include "core/io/RecentFiles.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"
#include "InputTextBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using namespace quarvex::testing;
namespace fs = std::filesystem;

// Index 0 of the result is File1, the newest path; a slot not yet filled reads as an empty string.
std::vector<std::string> RecentList(const SettingsStore& s)
{
    std::vector<std::string> list;
    for (int i = 1; i <= 4; ++i)
        list.push_back(s.value("Recent File List", "File" + std::to_string(i)));
    return list;
}

// Counts the writes, each of which reaches the disk in the program.
class CountingSettingsStore : public MemorySettingsStore {
public:
    void setValue(const std::string& section, const std::string& key, const std::string& value) override
    {
        ++writes;
        // The value must still be stored, because the next update works from the list read back.
        MemorySettingsStore::setValue(section, key, value);
    }
    int writes = 0;
};

TEST(RecentFiles, NewPathsPushTheOldestOutAndKnownOnesMoveUp)
{
    CountingSettingsStore s;
    UpdateRecentFiles(s, "a");
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"a", "", "", ""}));
    for (const char* p : {"b", "c", "d"})
        UpdateRecentFiles(s, p);
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"d", "c", "b", "a"}));
    // Taken just before the repeated path, so that the comparison covers that one call.
    const int writes = s.writes;
    UpdateRecentFiles(s, "d");
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(s.writes, writes) << "the list heads with the saved file already: nothing to write";
    // A known path moves from third place to the front: d and c shift down by one and a stays
    // last.
    UpdateRecentFiles(s, "b");
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"b", "d", "c", "a"}));
    UpdateRecentFiles(s, "e");
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"e", "b", "d", "c"}));
    // "C" differs from "c" only in case, so it counts as a new path and the last entry, c, drops
    // out.
    UpdateRecentFiles(s, "C");
    EXPECT_EQ(RecentList(s), (std::vector<std::string>{"C", "e", "b", "d"})) << "exact comparison";
}

// The code grids at the end of an input file: the lines after the last one
// holding a comma.
std::string GridSection(const std::string& path)
{
    const std::string text = ReadWholeFile(path);
    const std::size_t comma = text.rfind(',');
    // Skips the rest of the line holding the last comma: "0, 0\nAB\nCD\n\n" leaves "AB\nCD\n\n",
    // and the loop below trims it to "AB\nCD". Without a newline after that comma, npos + 1 wraps
    // to 0 and the whole text is returned.
    std::string grids = comma == std::string::npos ? text : text.substr(text.find('\n', comma) + 1);
    while (!grids.empty() && grids.back() == '\n')
        grids.pop_back();
    return grids;
}

std::vector<std::string> FilesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path()))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

class SaveStepsTest : public ::testing::Test {
protected:
    // A model opened from the fixture in folder a.
    ModelRecord opened()
    {
        // Written afresh on each call, which undoes an earlier save over in.inp.
        WriteWholeFile(a.file("in.inp"), FixtureText("full_v4.inp"));
        ModelRecord m;
        m.stepFolder = steps.folder();
        // Takes the messages of opening, so that prompt holds only what the save under test says.
        ScriptedPrompt quiet;
        EXPECT_EQ(OpenInputFile(m, a.file("in.inp"), quiet, &settings), ReadResult::Read);
        return m;
    }

    TempFolder a, b, steps;
    ScriptedPrompt prompt;
    MemorySettingsStore settings;
};

TEST_F(SaveStepsTest, OpenSetsNamesFlagsAndTheRecentList)
{
    ScriptedPrompt openPrompt;
    ModelRecord m;
    m.stepFolder = steps.folder();
    WriteWholeFile(a.file("in.inp"), FixtureText("full_v4.inp"));
    ASSERT_EQ(OpenInputFile(m, a.file("in.inp"), openPrompt, &settings), ReadResult::Read);
    EXPECT_EQ(m.inputFileName, "in.inp");
    EXPECT_EQ(m.projectFolder, a.folder());
    EXPECT_EQ(m.hasFile, 1);
    EXPECT_EQ(m.gridDefined, 1);
    EXPECT_EQ(m.projectParametersSet, 1);
    EXPECT_EQ(openPrompt.texts(), (std::vector<std::string>{"The Input File was Successfully Read"}));
    EXPECT_EQ(RecentList(settings)[0], a.file("in.inp"));

    ModelRecord failed;
    openPrompt.clear();
    EXPECT_EQ(OpenInputFile(failed, a.file("none.inp"), openPrompt, &settings), ReadResult::NotAnInputFile);
    EXPECT_EQ(openPrompt.texts().back(), "The Input File has not the Correct Format - OF1a");
    EXPECT_EQ(failed.hasFile, 0);
    // The failed open leaves the list as it was, with the earlier file at its head.
    EXPECT_EQ(RecentList(settings)[0], a.file("in.inp"));
}

// The step files stay in the step folder: neither project folder gains one.
TEST_F(SaveStepsTest, SaveAsToAnotherFolderWritesTheGridsAndPutsNoStepFileThere)
{
    ModelRecord m = opened();
    // Read before the save, because SaveModelAs changes the model's path and project folder; the
    // same lookup afterwards must still find these codes.
    const std::string step2 = ReadWholeFile(SeamCodeFileName(m, 2));
    ASSERT_TRUE(SaveModelAs(m, b.file("out.inp"), prompt, &settings));
    EXPECT_TRUE(prompt.records().empty()) << "the grids were found";
    EXPECT_EQ(m.inputFilePath, b.file("out.inp"));
    EXPECT_EQ(m.inputFileName, "out.inp");
    EXPECT_EQ(m.projectFolder, b.folder());
    EXPECT_EQ(m.hasFile, 1);
    EXPECT_EQ(ReadWholeFile(SeamCodeFileName(m, 2)), step2);
    EXPECT_EQ(GridSection(b.file("out.inp")), GridSection(a.file("in.inp")));
    EXPECT_EQ(FilesIn(a), std::vector<std::string>{"in.inp"});
    EXPECT_EQ(FilesIn(b), std::vector<std::string>{"out.inp"});
    EXPECT_EQ(RecentList(settings)[0], b.file("out.inp"));
    // opened() had put in.inp at the head; the save moves it to second place.
    EXPECT_EQ(RecentList(settings)[1], a.file("in.inp"));
}

// The title names no file: a changed, very long or hostile title saves the
// grids that were read, and saving over the file read keeps its codes.
TEST_F(SaveStepsTest, AnyTitleSavesTheGridsThatWereRead)
{
    // The reference is taken before any save, since SaveModel writes over this same file.
    const std::string grids = [&] {
        WriteWholeFile(a.file("in.inp"), FixtureText("full_v4.inp"));
        return GridSection(a.file("in.inp"));
    }();
    // 300 characters exceed the usual 255-byte limit for a file name, and the last title would
    // lead out of the folder if used as a path.
    for (const std::string& title : {std::string("Renamed"), std::string(300, 'T'), std::string("../../x/y")}) {
        ModelRecord m = opened();
        m.projectTitle = title;
        prompt.clear();
        ASSERT_TRUE(SaveModel(m, prompt)) << title;
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(prompt.records().empty()) << prompt.texts().front();
        EXPECT_EQ(GridSection(a.file("in.inp")), grids) << title.size();
        EXPECT_EQ(FilesIn(a), std::vector<std::string>{"in.inp"});
    }
}

TEST_F(SaveStepsTest, SaveAsInTheSameFolderCopiesNothing)
{
    ModelRecord m = opened();
    ASSERT_TRUE(SaveModelAs(m, a.file("copy.inp"), prompt));
    EXPECT_TRUE(prompt.records().empty());
    // 24 is the length of the fixture's first line with its newline.
    EXPECT_EQ(ReadWholeFile(a.file("copy.inp")).substr(0, 24), "Panel 7, north district\n");
}

TEST_F(SaveStepsTest, SaveOfAModelWithoutAFileWritesDefaultGrids)
{
    ModelRecord m;
    m.stepFolder = steps.folder();
    m.stepCount = 3;
    m.gridColumns = m.gridRows = 10;
    ASSERT_TRUE(SaveModelToNewPath(m, b.file("new.inp"), prompt));
    const std::string noGrid = "No grid information has been found. Default Grid information will saved - SF1c";
    // One message for each of the three steps, as the step folder is empty.
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>(3, noGrid)));
    EXPECT_EQ(m.hasFile, 1);
    EXPECT_EQ(m.projectFolder, b.folder());
    const std::string text = ReadWholeFile(b.file("new.inp"));
    // Three grids of ten rows, each ten codes and a newline, make 330 characters; the closing
    // newline makes 331, and only that tail of the file is compared.
    const std::string grids = Grids(3, 10, 10) + "\n";
    EXPECT_EQ(text.substr(text.size() - grids.size()), grids);
}

TEST_F(SaveStepsTest, FailedSaveDoesNotMarkTheModel)
{
    ModelRecord m;
    // The parent folder does not exist, so the file cannot be created there.
    EXPECT_FALSE(SaveModelToNewPath(m, b.file("missing folder/new.inp"), prompt));
    EXPECT_EQ(m.hasFile, 0);
}

}  // namespace
}  // namespace quarvex
