#include "core/io/InterruptCleanup.h"
#include "core/io/PrivateStepFolder.h"
#include "core/io/ReplacementFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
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
        EXPECT_EQ(fs::directory_iterator(path)->path().filename(), kStepFolderMarker);
        WriteWholeFile(path + "STEP2.CHR", "A\n");
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(stepFoldersInBase().empty());
}

// A folder is removed at the next start of any program only when it is
// plainly one of ours that no program holds any more: it carries the owner's
// lock file, nobody holds the lock, it is this user's and private. The
// process id in its name proves nothing (another pid namespace or machine
// may share the temporary folder), nor does a name alone.
TEST_F(PrivateStepFolderTest, OnlyUnheldFoldersWithTheOwnersMarkerAreRemoved)
{
    // A folder under base, with a step file and, when marked, the lock file.
    const auto makeFolder = [&](const std::string& name, mode_t mode, bool marked) {
        fs::create_directory(base.path() / name);
        chmod(base.file(name).c_str(), mode);
        WriteWholeFile(base.file(name + "/STEP1.CHR"), "AAAA\n");
        if (marked)
            WriteWholeFile(base.file(name + "/" + kStepFolderMarker), "");
    };
    const std::string pid = std::to_string(getpid());
    const std::string stale = "quarvex-steps-" + pid + "-abc123";
    const std::string held = "quarvex-steps-" + std::to_string(EndedProcess()) + "-def456";
    const std::string unmarked = "quarvex-steps-" + std::to_string(EndedProcess()) + "-photos";
    const std::string open = "quarvex-steps-" + std::to_string(EndedProcess()) + "-opened";
    const std::string link = "quarvex-steps-" + std::to_string(EndedProcess()) + "-lnk789";
    makeFolder(stale, 0700, true);
    makeFolder(held, 0700, true);
    makeFolder(unmarked, 0700, false);
    makeFolder(open, 0755, true);
    const std::vector<std::string> others = {"quarvex-steps-x-123456", "quarvex-test-abcdef", "other"};
    for (const std::string& name : others)
        fs::create_directory(base.path() / name);
    TempFolder elsewhere;
    WriteWholeFile(elsewhere.file("STEP1.CHR"), "keep");
    WriteWholeFile(elsewhere.file(kStepFolderMarker), "");
    fs::create_directory_symlink(elsewhere.path(), base.path() / link);

    // The owner of held still runs, in whatever namespace: it holds the lock.
    const int lock = ::open(base.file(held + "/" + kStepFolderMarker).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    {
        PrivateStepFolder folder;
        ASSERT_TRUE(folder.exists());
        EXPECT_FALSE(fs::exists(base.path() / stale)) << "its lock is free, whatever its pid";
        EXPECT_TRUE(fs::exists(base.file(held + "/STEP1.CHR"))) << "its owner holds the lock";
        EXPECT_TRUE(fs::exists(base.file(unmarked + "/STEP1.CHR"))) << "a name alone proves nothing";
        EXPECT_TRUE(fs::exists(base.file(open + "/STEP1.CHR"))) << "not private";
        for (const std::string& name : others)
            EXPECT_TRUE(fs::exists(base.path() / name)) << name;
        EXPECT_EQ(ReadWholeFile(elsewhere.file("STEP1.CHR")), "keep") << "a link is never followed";

        // A folder made by a running program is held by it.
        PrivateStepFolder second;
        EXPECT_TRUE(fs::exists(folder.path() + kStepFolderMarker));
        EXPECT_TRUE(fs::exists(folder.path()));
        folder.clear();
        EXPECT_TRUE(fs::exists(folder.path() + kStepFolderMarker)) << "clear() keeps the owner's lock";
    }
    close(lock);
    PrivateStepFolder later;
    EXPECT_FALSE(fs::exists(base.path() / held)) << "its owner has ended";
}

// The folders are tried in order; when none can be used, each is named
// with the reason. The superuser may write anywhere, so the test runs in a
// child that has given that up.
TEST_F(PrivateStepFolderTest, UnusableFoldersAreNamedWithTheirReason)
{
    TempFolder locked, usable;
    chmod(base.path().c_str(), 0755);
    chmod(locked.path().c_str(), 0555);
    chmod(usable.path().c_str(), 0777);
    const std::string missing = locked.folder() + "missing";
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        PrivateStepFolder none({locked.path().string(), missing});
        if (none.exists())
            _exit(11);
        const std::string expected = "No folder for the step files could be made (" + locked.path().string() +
                                     ": Permission denied; " + missing + ": No such file or directory) - RI11e\n";
        if (StepFolderFailureMessage(none) != expected) {
            std::fprintf(stderr, "%s", StepFolderFailureMessage(none).c_str());
            _exit(12);
        }
        PrivateStepFolder fallback({locked.path().string(), usable.path().string()});
        _exit(fallback.exists() && fallback.path().starts_with(usable.folder()) ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: made, 12: another message, 13: no fallback";

    // The order: $TMPDIR first, then $XDG_RUNTIME_DIR, then /tmp.
    TmpdirScope unset{"/nonexistent-folder"};
    setenv("XDG_RUNTIME_DIR", usable.path().c_str(), 1);
    EXPECT_EQ(StepFolderBases(),
              (std::vector<std::string>{"/nonexistent-folder", usable.path().string(), std::string("/tmp")}));
    unsetenv("XDG_RUNTIME_DIR");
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
