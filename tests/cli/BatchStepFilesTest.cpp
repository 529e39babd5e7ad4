// The step files of the batch commands: private to each run, never a file
// of the user's, gone when the run ends or is interrupted; and a run whose
// grids could not be held fails instead of saving default codes.
#include "cli/BatchSession.h"
#include "core/io/SeamCodeStore.h"
#include "IoCommandsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvex::cli {
namespace {

using nlohmann::json;
using quarvex::testing::ReadWholeFile;
using quarvex::testing::TempFolder;
using quarvex::testing::WriteWholeFile;
using testing::FilesIn;
namespace fs = std::filesystem;

std::string FixtureText() { return ReadWholeFile(std::string(QUARVEX_FIXTURES_DIR) + "/io/full_v4.inp"); }

// The file names the step files of the fixture's title had in the folder
// of the file saved.
const std::string kOldStepName1 = "Panel 7, north districtSTEP1.CHR";
const std::string kOldStepName2 = "Panel 7, north districtSTEP2.CHR";

// The fixture (2 seams, 2 steps) with a grid of size by size elements
// whose rows are drawn from the letters starting at first, and the title
// given.
std::string Variant(int first, const std::string& title = "Panel 7, north district", int size = 10)
{
    std::vector<std::string> lines;
    std::istringstream in(FixtureText());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    while (lines.back().empty())
        lines.pop_back();
    const std::size_t gridStart = lines.size() - 40;
    const std::size_t geometryLine = 15;
    lines[geometryLine] = "          10, " + std::to_string(size) + ", " + std::to_string(size) + ",      0.09375";
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string out = title + "\n";
    for (std::size_t i = 1; i < gridStart; ++i)
        out += lines[i] + "\n";
    const auto n = static_cast<std::size_t>(size);
    for (std::size_t row = 0; row < 4 * n; ++row) {
        for (std::size_t column = 0; column < n; ++column)
            out += letters[(static_cast<std::size_t>(first) + row * 3 + column) % letters.size()];
        out += "\n";
    }
    return out;
}

// The lines after the last one holding a comma, without the line feeds at the end.
std::string GridSection(const std::string& text)
{
    std::string grids = text.substr(text.find('\n', text.rfind(',')) + 1);
    while (!grids.empty() && grids.back() == '\n')
        grids.pop_back();
    return grids;
}

// The private step folders in folder.
std::vector<std::string> StepFoldersIn(const fs::path& folder)
{
    std::vector<std::string> names = FilesIn(folder);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("quarvex-steps-"); });
    return names;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

class BatchStepFilesTest : public testing::IoCommandsTest {};

// Runs the tool's commands at once, each in a process of its own, and
// returns each one's exit status and printed text.
std::vector<std::pair<int, std::string>> RunTogether(const std::vector<std::string>& commandLines)
{
    std::vector<std::FILE*> pipes;
    for (const std::string& arguments : commandLines)
        pipes.push_back(popen((std::string(QUARVEX_CLI_BINARY) + " " + arguments).c_str(), "r"));
    std::vector<std::pair<int, std::string>> results;
    for (std::FILE* pipe : pipes) {
        std::string text;
        char buffer[4096];
        while (std::size_t n = pipe ? std::fread(buffer, 1, sizeof buffer, pipe) : 0)
            text.append(buffer, n);
        results.emplace_back(pipe ? pclose(pipe) : -1, text);
    }
    return results;
}

// Eight saves of models with one title into one folder, then one file
// converted to two unit systems at once: every file is the one a run on
// its own writes, byte for byte.
TEST_F(BatchStepFilesTest, RunsSideBySideNeverMixTheirGrids)
{
    constexpr int kRuns = 8;
    TempFolder references;
    std::vector<std::string> saves;
    for (int k = 0; k < kRuns; ++k) {
        const std::string in = work.file("in" + std::to_string(k) + ".inp");
        WriteWholeFile(in, Variant(k * 5));
        ASSERT_EQ(run({"save", in, references.file(std::to_string(k) + ".inp")}), 0);
        saves.push_back("save " + Quoted(in) + " " + Quoted(work.file("out" + std::to_string(k) + ".inp")));
    }
    ASSERT_EQ(run({"convert", work.file("in0.inp"), "--units", "2", references.file("m2.inp")}), 0);
    ASSERT_EQ(run({"convert", work.file("in0.inp"), "--units", "3", references.file("m3.inp")}), 0);

    for (int round = 0; round < 2; ++round) {
        const auto results = RunTogether(saves);
        for (int k = 0; k < kRuns; ++k) {
            ASSERT_EQ(results[k].first, 0) << results[k].second;
            EXPECT_EQ(json::parse(results[k].second)["saved"], true);
            EXPECT_EQ(ReadWholeFile(work.file("out" + std::to_string(k) + ".inp")),
                      ReadWholeFile(references.file(std::to_string(k) + ".inp")))
                << "round " << round << ", run " << k;
        }
        const std::string in = Quoted(work.file("in0.inp"));
        const auto conversions = RunTogether({"convert " + in + " --units 2 " + Quoted(work.file("m2.inp")),
                                              "convert " + in + " --units 3 " + Quoted(work.file("m3.inp"))});
        for (const auto& [status, text] : conversions)
            ASSERT_EQ(status, 0) << text;
        EXPECT_EQ(ReadWholeFile(work.file("m2.inp")), ReadWholeFile(references.file("m2.inp"))) << round;
        EXPECT_EQ(ReadWholeFile(work.file("m3.inp")), ReadWholeFile(references.file("m3.inp"))) << round;
    }
    EXPECT_EQ(FilesIn(work.path()).size(), 2u * kRuns + 2) << "inputs and outputs only";
    EXPECT_TRUE(StepFoldersIn(scratch.path()).empty()) << "every private folder is gone";
}

// Files named as the step files once were, in the folder of the file saved:
// never read, written or deleted, whatever their permissions; an input or
// an output of that name is an ordinary file.
TEST_F(BatchStepFilesTest, FilesNamedLikeStepFilesAreNeverTouched)
{
    WriteWholeFile(work.file("in.inp"), FixtureText());
    WriteWholeFile(work.file(kOldStepName1), "foreign 1\n");
    WriteWholeFile(work.file(kOldStepName2), "foreign 2\n");
    fs::permissions(work.file(kOldStepName2), fs::perms::owner_read);
    const auto stamp = fs::last_write_time(work.file(kOldStepName1));

    ASSERT_EQ(run({"save", work.file("in.inp"), work.file("out.inp")}), 0);
    EXPECT_EQ(output["saved"], true);
    EXPECT_EQ(GridSection(ReadWholeFile(work.file("out.inp"))), GridSection(FixtureText()));
    EXPECT_EQ(ReadWholeFile(work.file(kOldStepName1)), "foreign 1\n");
    EXPECT_EQ(ReadWholeFile(work.file(kOldStepName2)), "foreign 2\n");
    EXPECT_EQ(fs::last_write_time(work.file(kOldStepName1)), stamp);
    EXPECT_EQ(fs::status(work.file(kOldStepName2)).permissions(), fs::perms::owner_read);

    // Saved under a step file's old name.
    fs::remove(work.file(kOldStepName1));
    ASSERT_EQ(run({"save", work.file("in.inp"), work.file(kOldStepName1)}), 0);
    EXPECT_EQ(ReadWholeFile(work.file(kOldStepName1)), ReadWholeFile(work.file("out.inp")));

    // Read from a file of that name.
    ASSERT_EQ(run({"save", work.file(kOldStepName1), work.file("again.inp")}), 0);
    EXPECT_EQ(ReadWholeFile(work.file(kOldStepName1)), ReadWholeFile(work.file("out.inp")));
    EXPECT_EQ(ReadWholeFile(work.file("again.inp")), ReadWholeFile(work.file("out.inp")));
    EXPECT_EQ(FilesIn(work.path()),
              (std::vector<std::string>{kOldStepName1, kOldStepName2, "again.inp", "in.inp", "out.inp"}));
}

// The title names no file, however long.
TEST_F(BatchStepFilesTest, ATitleOfAnyLengthSavesTheRealGrids)
{
    for (std::size_t length : {std::size_t{246}, std::size_t{247}, std::size_t{255}, std::size_t{400}}) {
        const std::string text = Variant(7, std::string(length, 'T'));
        WriteWholeFile(work.file("long.inp"), text);
        ASSERT_EQ(run({"save", work.file("long.inp"), work.file("long.inp")}), 0) << length;
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"The Input File was Successfully Read"});
        const std::string saved = ReadWholeFile(work.file("long.inp"));
        EXPECT_EQ(saved.substr(0, length + 1), std::string(length, 'T') + "\n");
        EXPECT_EQ(GridSection(saved), GridSection(text)) << length;
    }
}

// SIGTERM while the file is being read: the step files written so far go
// with their private folder, and nothing is left beside the input.
TEST_F(BatchStepFilesTest, InterruptedRunLeavesNoStepFiles)
{
    // A 2000 x 2000 model: the run is still reading or saving long after the
    // file of step 2 has been begun, which is when it is interrupted.
    WriteWholeFile(work.file("in.inp"), Variant(0, "Panel 7, north district", 2000));
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execl(QUARVEX_CLI_BINARY, QUARVEX_CLI_BINARY, "save", work.file("in.inp").c_str(), work.file("out.inp").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool stepFileSeen = false;
    for (int wait = 0; wait < 20000 && !stepFileSeen; ++wait) {
        for (const auto& e :
             fs::recursive_directory_iterator(scratch.path(), fs::directory_options::skip_permission_denied))
            stepFileSeen = stepFileSeen || e.path().filename() == "STEP2.CHR";
        if (!stepFileSeen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(stepFileSeen);
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the run ended before it was interrupted";
    EXPECT_EQ(FilesIn(work.path()), std::vector<std::string>{"in.inp"});
    EXPECT_TRUE(StepFoldersIn(scratch.path()).empty());
}

// A run killed outright (SIGKILL, out of memory) can clean nothing: its
// half-written file beside the target goes at the next save of that target,
// its step folder at the next start of any run; a run whose reader goes
// away (`| head`) ends cleanly.
TEST_F(BatchStepFilesTest, LeftoversOfKilledRunsAreRemovedLater)
{
    WriteWholeFile(work.file("in.inp"), Variant(0, "Panel 7, north district", 2000));
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execl(QUARVEX_CLI_BINARY, QUARVEX_CLI_BINARY, "save", work.file("in.inp").c_str(), work.file("out.inp").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool temporarySeen = false;
    for (int wait = 0; wait < 60000 && !temporarySeen; ++wait) {
        for (const std::string& name : FilesIn(work.path()))
            temporarySeen = temporarySeen || name.starts_with(".qvx");
        if (!temporarySeen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(temporarySeen);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(FilesIn(work.path()).size(), 2u) << "the killed run left its temporary";
    ASSERT_EQ(StepFoldersIn(scratch.path()).size(), 1u) << "and its step folder";

    WriteWholeFile(work.file("small.inp"), FixtureText());
    ASSERT_EQ(run({"save", work.file("small.inp"), work.file("out.inp")}), 0);
    EXPECT_EQ(FilesIn(work.path()), (std::vector<std::string>{"in.inp", "out.inp", "small.inp"}));
    EXPECT_TRUE(StepFoldersIn(scratch.path()).empty());

    // The reader of a large grid stops after a few bytes.
    const std::string command = "sh -c \"TMPDIR=" + Quoted(scratch.path().string()) + " " +
                                std::string(QUARVEX_CLI_BINARY) + " grid " + Quoted(work.file("in.inp")) +
                                " --step 1 --seam 1 2>/dev/null | head -c 10 >/dev/null\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(StepFoldersIn(scratch.path()).empty());
}

// A target no file can be renamed over (here a writable file in a folder
// that is not, for a user other than the superuser) is not saved, with the
// reason and the way out; --in-place-unsafe writes it in place.
TEST_F(BatchStepFilesTest, TargetThatCannotBeRenamedOverIsWrittenInPlaceOnlyOnRequest)
{
    WriteWholeFile(work.file("in.inp"), FixtureText());
    ASSERT_EQ(run({"save", work.file("in.inp"), work.file("expected.inp")}), 0);
    TempFolder locked;
    WriteWholeFile(locked.file("out.inp"), "the old file\n");
    for (const fs::path& folder : {scratch.path(), work.path()})
        fs::permissions(folder, fs::perms::all);
    fs::permissions(locked.file("out.inp"),
                    fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(locked.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(10);
        if (run({"save", work.file("in.inp"), locked.file("out.inp")}) != 1 || output["saved"] != false ||
            err.find("--in-place-unsafe") == std::string::npos ||
            messageTexts().back().find("can not be replaced safely") == std::string::npos)
            _exit(11);
        if (ReadWholeFile(locked.file("out.inp")) != "the old file\n")
            _exit(12);
        if (run({"save", work.file("in.inp"), locked.file("out.inp"), "--in-place-unsafe"}) != 0)
            _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: not refused as expected, 12: changed, 13: not saved in place";
    EXPECT_EQ(ReadWholeFile(locked.file("out.inp")), ReadWholeFile(work.file("expected.inp")));
    EXPECT_EQ(FilesIn(locked.path()), std::vector<std::string>{"out.inp"});
    EXPECT_EQ(run({"check", work.file("in.inp"), "--in-place-unsafe"}), 2) << "a save's option only";
}

// Questions answered by --answer are counted in the result: a save of a
// file cut inside its grids succeeds, and says how many it answered.
TEST_F(BatchStepFilesTest, AnsweredQuestionsAreCounted)
{
    const std::string text = FixtureText();
    WriteWholeFile(work.file("cut.inp"), text.substr(0, text.size() - 30));
    ASSERT_EQ(run({"save", work.file("cut.inp"), work.file("out.inp"), "--answer", "yes"}), 0);
    EXPECT_EQ(output["saved"], true);
    EXPECT_EQ(output["questionsAnswered"], 2);
    WriteWholeFile(work.file("in.inp"), text);
    ASSERT_EQ(run({"save", work.file("in.inp"), work.file("out.inp")}), 0);
    EXPECT_EQ(output["questionsAnswered"], 0);
}

// A file-size limit ends no save without a word: the save fails as on a
// full disk, and the target is not created.
TEST_F(BatchStepFilesTest, FileSizeLimitIsAFailedWriteNotASilentEnd)
{
    WriteWholeFile(work.file("in.inp"), FixtureText());
    // 512-byte blocks: the step files (220 bytes) fit, the saved file does not.
    const auto results = RunTogether({"save " + Quoted(work.file("in.inp")) + " " + Quoted(work.file("out.inp"))});
    ASSERT_EQ(results[0].first, 0) << "without a limit";
    const std::string limited = "sh -c \"ulimit -f 1; exec " + std::string(QUARVEX_CLI_BINARY) + " save " +
                                Quoted(work.file("in.inp")) + " " + Quoted(work.file("limited.inp")) + "\"";
    std::FILE* pipe = popen(limited.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const json result = json::parse(text);
    EXPECT_EQ(result["saved"], false);
    EXPECT_EQ(result["messages"].back()["text"], "Trouble Saving this File - SF1b\n");
    EXPECT_FALSE(fs::exists(work.file("limited.inp")));
    EXPECT_EQ(FilesIn(work.path()), (std::vector<std::string>{"in.inp", "out.inp"}));
}

// Step data that could not be written, or is gone before the save, fails
// the command: the model is never saved with default codes in its place.
TEST_F(BatchStepFilesTest, GridsThatCannotBeHeldFailTheRun)
{
    WriteWholeFile(work.file("in.inp"), FixtureText());
    {
        BatchSession session(PromptAnswer::Yes);
        // The file of step 1 cannot be created.
        fs::create_directory(session.stepFolder() + "STEP1.CHR");
        EXPECT_EQ(session.open(work.file("in.inp")), 1);
        EXPECT_EQ(session.prompt.texts(),
                  (std::vector<std::string>{"Could Not Open Temporary File for Seam Codes- RI11a",
                                            "The Input File has not the Correct Format - OF1a"}));
    }
    {
        BatchSession session(PromptAnswer::Yes);
        ASSERT_EQ(session.open(work.file("in.inp")), 0);
        fs::remove(SeamCodeFileName(session.model, 2));
        session.prompt.clear();
        EXPECT_FALSE(session.saveAs(work.file("out.inp")));
        EXPECT_EQ(
            session.prompt.texts(),
            std::vector<std::string>{"No grid information has been found. Default Grid information will saved - SF1c"});
        EXPECT_FALSE(fs::exists(work.file("out.inp")));
    }
    EXPECT_TRUE(StepFoldersIn(scratch.path()).empty());
}

}  // namespace
}  // namespace quarvex::cli
