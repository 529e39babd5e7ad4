#include "core/io/InterruptCleanup.h"
#include "core/io/PrivateStepFolder.h"
#include "core/io/ReplacementFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvex {
namespace {

using quarvex::testing::ReadWholeFile;
using quarvex::testing::TempFolder;
using quarvex::testing::WriteWholeFile;
namespace fs = std::filesystem;

// The private folders of the test are made in a folder of its own.
class PrivateStepFolderTest : public ::testing::Test {
protected:
    // The private step folders under base.
    std::vector<std::string> stepFoldersInBase() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(base.path()))
            if (e.path().filename().string().starts_with("quarvex-steps-"))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A process id that no running program has: a child that has ended.
    static pid_t EndedProcess()
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    TempFolder base;
    quarvex::testing::TmpdirScope tmpdir{base.path()};
};

TEST_F(PrivateStepFolderTest, IsMadeForItsOwnerAloneAndRemovedWithIt)
{
    std::string path;
    {
        PrivateStepFolder folder;
        ASSERT_TRUE(folder.exists());
        path = folder.path();
        EXPECT_EQ(path.rfind(base.folder() + "quarvex-steps-" + std::to_string(getpid()) + "-", 0), 0u) << path;
        EXPECT_EQ(path.back(), '/');
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        PrivateStepFolder other;
        EXPECT_NE(other.path(), path) << "two owners never share a folder";

        WriteWholeFile(path + "STEP1.CHR", "A\n");
        WriteWholeFile(path + "STEP7.CHR", "A\n");
        folder.clear();
        EXPECT_TRUE(fs::is_empty(path));
        WriteWholeFile(path + "STEP2.CHR", "A\n");
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(stepFoldersInBase().empty());
}

// Folders of programs that were killed are removed at the next start; the
// folders of running programs and everything else stay.
TEST_F(PrivateStepFolderTest, FoldersOfEndedProgramsAreRemovedAtTheNextStart)
{
    const std::string dead = "quarvex-steps-" + std::to_string(EndedProcess()) + "-abc123";
    const std::string live = "quarvex-steps-" + std::to_string(getppid()) + "-def456";
    const std::string link = "quarvex-steps-" + std::to_string(EndedProcess()) + "-lnk789";
    const std::vector<std::string> kept = {"quarvex-steps-x-123456", "quarvex-steps--123456", "quarvex-test-abcdef",
                                           "other"};
    fs::create_directory(base.path() / dead);
    WriteWholeFile(base.file(dead + "/STEP1.CHR"), "AAAA\n");
    fs::create_directory(base.path() / live);
    for (const std::string& name : kept)
        fs::create_directory(base.path() / name);
    TempFolder elsewhere;
    WriteWholeFile(elsewhere.file("STEP1.CHR"), "keep");
    fs::create_directory_symlink(elsewhere.path(), base.path() / link);

    {
        PrivateStepFolder folder;
        ASSERT_TRUE(folder.exists());
        EXPECT_FALSE(fs::exists(base.path() / dead));
        EXPECT_TRUE(fs::exists(base.path() / live));
        for (const std::string& name : kept)
            EXPECT_TRUE(fs::exists(base.path() / name)) << name;
        EXPECT_EQ(ReadWholeFile(elsewhere.file("STEP1.CHR")), "keep") << "a link is never followed";
    }
}

// SIGTERM in the middle of a save: the half-written file and the step
// folder go, and the program still ends by the signal.
TEST_F(PrivateStepFolderTest, InterruptRemovesTheStepFolderAndTheHalfWrittenFile)
{
    TempFolder project;
    WriteWholeFile(project.file("model.inp"), "the old file\n");
    const pid_t child = fork();
    if (child == 0) {
        InstallInterruptCleanup();
        PrivateStepFolder folder;
        WriteWholeFile(folder.path() + "STEP1.CHR", "AAAA\n");
        WriteWholeFile(folder.path() + "STEP20.CHR", "AAAA\n");
        ReplacementFile file(project.file("model.inp"));
        if (!folder.exists() || !file.open())
            _exit(3);
        file.out().put("half a file");
        file.out().sync();
        raise(SIGTERM);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(stepFoldersInBase().empty());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(project.path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"model.inp"});
    EXPECT_EQ(ReadWholeFile(project.file("model.inp")), "the old file\n");
}

}  // namespace
}  // namespace quarvex
