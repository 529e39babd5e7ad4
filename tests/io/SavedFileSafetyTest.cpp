// How a save treats the file it replaces: a file that may not be written is
// refused, a name as long as the folder allows is saved, and the new file
// and the rename reach the disk before the save is called done.
#include "core/io/InputFileWriter.h"
#include "core/io/ReplacementFile.h"
#include "core/io/SaveSteps.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every descriptor flushed with fsync, as (device, inode), in order.
std::vector<std::pair<dev_t, ino_t>> g_synced;

}  // namespace

// Stands in for the C library's fsync in this test program, recording what
// is flushed before doing it.
extern "C" int fsync(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) == 0)
        g_synced.emplace_back(info.st_dev, info.st_ino);
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace quarvex {
namespace {

using quarvex::testing::ReadWholeFile;
using quarvex::testing::TempFolder;
using quarvex::testing::WriteWholeFile;
namespace fs = std::filesystem;

const std::string kOpenFailed = "Error in Opening the File to Write in - SF1a\n";

// A one-step model to be saved as path, its step file in stepFolder.
ModelRecord SmallModelAt(const std::string& path, const std::string& stepFolder)
{
    ModelRecord m;
    ResetModel(m);
    ApplyUnitDefaults(m);
    SetInputFileNames(m, path);
    m.stepFolder = stepFolder;
    m.gridColumns = m.gridRows = 3;
    WriteWholeFile(stepFolder + "STEP1.CHR", "BCD\nEFG\nHIJ\n");
    return m;
}

std::pair<dev_t, ino_t> IdOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return {info.st_dev, info.st_ino};
}

// Permissions do not bind the superuser, so the save runs in a child that
// has given them up.
TEST(SavedFileSafety, FileWithoutWritePermissionIsRefusedAndLeftAsItWas)
{
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const std::string path = folder.file("read only.inp");
    WriteWholeFile(path, "the old file\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        ModelRecord m = SmallModelAt(path, folder.folder());
        ScriptedPrompt prompt;
        const bool saved = WriteInputFile(m, prompt);
        _exit(saved ? 11 : prompt.texts() != std::vector<std::string>{kOpenFailed} ? 12 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: saved, 12: another message";
    EXPECT_EQ(ReadWholeFile(path), "the old file\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Nor is a folder saved over.
    fs::create_directory(folder.path() / "folder.inp");
    ModelRecord m = SmallModelAt(folder.file("folder.inp"), folder.folder());
    ScriptedPrompt prompt;
    EXPECT_FALSE(WriteInputFile(m, prompt));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kOpenFailed});
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.inp"));
}

TEST(SavedFileSafety, NamesAsLongAsTheFolderAllowsAreSaved)
{
    TempFolder folder;
    for (std::size_t length : {std::size_t{234}, std::size_t{250}, std::size_t{255}}) {
        const std::string path = folder.file(std::string(length - 4, 'n') + ".inp");
        WriteWholeFile(path, "the old file\n");
        ModelRecord m = SmallModelAt(path, folder.folder());
        ScriptedPrompt prompt;
        ASSERT_TRUE(WriteInputFile(m, prompt)) << length << " " << prompt.texts().front();
        const std::string text = ReadWholeFile(path);
        EXPECT_EQ(text.substr(text.size() - 13), "BCD\nEFG\nHIJ\n\n") << length;
    }
}

// The new file's data, then the folder that holds the rename, are flushed
// before the save reports success.
TEST(SavedFileSafety, SavedFileAndItsFolderAreOnTheDiskBeforeSuccess)
{
    TempFolder folder;
    const std::string path = folder.file("model.inp");
    WriteWholeFile(path, "the old file\n");
    ModelRecord m = SmallModelAt(path, folder.folder());
    ScriptedPrompt prompt;
    g_synced.clear();
    ASSERT_TRUE(WriteInputFile(m, prompt));
    const auto file = IdOf(path);
    const auto parent = IdOf(folder.path().string());
    ASSERT_GE(g_synced.size(), 2u);
    EXPECT_EQ(g_synced.back(), parent) << "the folder last, after the rename";
    const auto synced = std::find(g_synced.begin(), g_synced.end(), file);
    EXPECT_NE(synced, g_synced.end()) << "the new file itself";
    EXPECT_LT(synced - g_synced.begin(), static_cast<long>(g_synced.size()) - 1);
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save only ever replaces a regular file: a FIFO, a device, a folder or
// a link to one of them (as /dev/stdout is a link to a pipe) is refused as
// a file that cannot be opened, and is left exactly as it was. A link that
// points nowhere is written where it points, the link staying a link.
TEST(SavedFileSafety, OnlyARegularFileIsReplaced)
{
    TempFolder steps;
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;  // false: cannot be made here
        fs::file_type kind;
    };
    const std::vector<Case> cases = {
        {"fifo.inp", [](const std::string& p) { return mkfifo(p.c_str(), 0666) == 0; }, fs::file_type::fifo},
        {"null.inp", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character},
        {"link to fifo.inp",
         [](const std::string& p) {
             return mkfifo((p + ".fifo").c_str(), 0666) == 0 && symlink((p + ".fifo").c_str(), p.c_str()) == 0;
         },
         fs::file_type::fifo},
        {"stdout.inp",
         [&](const std::string& p) {
             const std::string fd = "/proc/self/fd/" + std::to_string(pipeEnds[1]);
             return symlink(fd.c_str(), p.c_str()) == 0;
         },
         fs::file_type::fifo},
        {"folder.inp", [](const std::string& p) { return mkdir(p.c_str(), 0777) == 0; }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.file(c.name);
        if (!c.make(path)) {
            // A device node needs the superuser (or a user namespace that allows mknod).
            if (geteuid() != 0) {
                std::cout << "[  SKIPPED ] " << c.name << ": cannot be made without the superuser\n";
                continue;
            }
            ADD_FAILURE() << c.name << " could not be made";
            continue;
        }
        const std::vector<std::string> before = NamesIn(folder.path());
        const bool wasLink = fs::is_symlink(path);
        ModelRecord m = SmallModelAt(path, steps.folder());
        ScriptedPrompt prompt;
        EXPECT_FALSE(WriteInputFile(m, prompt)) << c.name;
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{kOpenFailed}) << c.name;
        EXPECT_EQ(fs::status(path).type(), c.kind) << c.name;
        EXPECT_EQ(fs::is_symlink(path), wasLink) << c.name;
        EXPECT_EQ(NamesIn(folder.path()), before) << c.name << ": nothing made beside it";
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    // A dangling link, through a chain of two links into another folder.
    TempFolder folder, elsewhere;
    const std::string link = folder.file("link.inp");
    ASSERT_EQ(symlink(folder.file("middle").c_str(), link.c_str()), 0);
    ASSERT_EQ(symlink(elsewhere.file("real.inp").c_str(), folder.file("middle").c_str()), 0);
    ModelRecord m = SmallModelAt(link, steps.folder());
    ScriptedPrompt prompt;
    ASSERT_TRUE(WriteInputFile(m, prompt)) << ::testing::PrintToString(prompt.texts());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(folder.file("middle")));
    EXPECT_TRUE(fs::is_regular_file(elsewhere.file("real.inp")));
    EXPECT_EQ(NamesIn(elsewhere.path()), std::vector<std::string>{"real.inp"});
}

// A prompt that takes the step files away when the save asks its first
// question, as another program removing the step folder would.
class StepFolderTakenAway : public ScriptedPrompt {
public:
    explicit StepFolderTakenAway(std::string folder) : folder_(std::move(folder)) {}
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
        return ScriptedPrompt::ask(text, caption, buttons, icon);
    }

private:
    std::string folder_;
};

// A step file that was there when the save began and cannot be read while
// saving fails the save: the grids are never replaced by default codes.
TEST(SavedFileSafety, StepFilesLostDuringTheSaveFailIt)
{
    TempFolder folder;
    const std::string path = folder.file("model.inp");
    WriteWholeFile(path, "the old file\n");
    {
        TempFolder steps;
        ModelRecord m = SmallModelAt(path, steps.folder());
        m.stepCount = 2;
        WriteWholeFile(steps.folder() + "STEP1.CHR", "BCD\nEFG\nHI\n");  // asks for the last code
        WriteWholeFile(steps.folder() + "STEP2.CHR", "BCD\nEFG\nHIJ\n");
        StepFolderTakenAway prompt(steps.folder());
        EXPECT_FALSE(WriteInputFile(m, prompt));
        ASSERT_FALSE(prompt.texts().empty());
        EXPECT_NE(prompt.texts().back().find("step 2"), std::string::npos) << prompt.texts().back();
        EXPECT_EQ(ReadWholeFile(path), "the old file\n");
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"model.inp"});
    }
    // A step folder that has gone before the save began.
    std::string gone;
    {
        TempFolder steps;
        gone = steps.folder();
    }
    ModelRecord m = SmallModelAt(path, folder.folder());
    m.stepFolder = gone;
    ScriptedPrompt prompt;
    EXPECT_FALSE(WriteInputFile(m, prompt));
    EXPECT_EQ(ReadWholeFile(path), "the old file\n");
    for (const std::string& text : prompt.texts())
        EXPECT_EQ(text.find("SF1c"), std::string::npos) << text;
}

// The new file is private while it is written, and then gets the mode, the
// owner and the group the old one had (a new file the mode any new file gets).
TEST(SavedFileSafety, NewFileIsPrivateUntilItTakesTheOldOnesModeAndOwner)
{
    TempFolder folder;
    const mode_t oldMask = umask(0);
    const std::string path = folder.file("model.inp");
    WriteWholeFile(path, "the old file\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root)
        ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    for (const std::string& target : {path, folder.file("new.inp")}) {
        ReplacementFile file(target);
        ASSERT_TRUE(file.open());
        for (const std::string& name : NamesIn(folder.path())) {
            if (!name.starts_with(".qvx"))
                continue;
            struct stat info {};
            ASSERT_EQ(stat(folder.file(name).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0077, 0u) << target << ": " << std::oct << (info.st_mode & 0777);
        }
        file.out().put("new\n");
        ASSERT_TRUE(file.close());
        ASSERT_TRUE(file.commit());
    }
    umask(oldMask);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 8765u);
    } else {
        std::cout << "[  SKIPPED ] the owner is kept: only the superuser can give a file away\n";
    }
    ASSERT_EQ(stat(folder.file("new.inp").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// Runs check in a child process and returns its exit status (-1 when it
// did not exit): for what needs another user or a mount namespace.
int InChild(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check());
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Where no file can be renamed over the target, the save says so and
// writes nothing; in place, chosen explicitly, it writes the target itself
// and leaves no backup behind. The desktop program offers a copy elsewhere.
// Two such targets: a writable file in a folder that is not (for a user
// other than the superuser), and a file bound over another (as a file
// bound into a container is).
TEST(SavedFileSafety, TargetThatCannotBeRenamedOverIsSavedInPlaceOnlyWhenAsked)
{
    TempFolder steps, locked, scratch;
    chmod(steps.path().c_str(), 0777);
    chmod(scratch.path().c_str(), 0777);
    quarvex::testing::TmpdirScope tmpdir{scratch.path()};
    const std::string path = locked.file("model.inp");
    WriteWholeFile(path, "the old file\n");
    chmod(path.c_str(), 0666);
    chmod(locked.path().c_str(), 0555);

    // 1: saved, 2: a message other than expected, 3: a file changed, 4: a file left beside it.
    const auto saveTwice = [&](const std::string& reason) {
        ModelRecord m = SmallModelAt(path, steps.folder());
        ScriptedPrompt prompt;
        if (WriteInputFile(m, prompt, nullptr, SaveOptions{}) != SaveResult::RenameImpossible)
            return 1;
        if (prompt.texts() !=
            std::vector<std::string>{"The file " + path + " can not be replaced safely: " + reason + " - SF1h\n"}) {
            std::fprintf(stderr, "%s", prompt.texts().back().c_str());
            return 2;
        }
        if (ReadWholeFile(path) != "the old file\n")
            return 3;
        prompt.script({PromptAnswer::Yes});
        if (WriteInputFile(m, prompt, nullptr, SaveOptions{SaveMethod::Replace, true}) !=
                SaveResult::CopyElsewhereChosen ||
            prompt.records().back().text.find("Save a copy elsewhere?") == std::string::npos)
            return 5;
        if (WriteInputFile(m, prompt, nullptr, SaveOptions{SaveMethod::InPlaceUnsafe, false}) != SaveResult::Saved)
            return 6;
        const std::string text = ReadWholeFile(path);
        if (text.size() < 13 || text.substr(text.size() - 13) != "BCD\nEFG\nHIJ\n\n")
            return 7;
        if (NamesIn(locked.path()) != std::vector<std::string>{"model.inp"} || !fs::is_empty(scratch.path()))
            return 4;
        return 0;
    };
    EXPECT_EQ(InChild([&] {
                  if (setgid(65534) != 0 || setuid(65534) != 0)
                      return 10;
                  return saveTwice("no new file can be made in its folder (Permission denied)");
              }),
              0);

    chmod(locked.path().c_str(), 0755);
    WriteWholeFile(path, "the old file\n");
    const std::string source = steps.file("bound.inp");
    const int bound = InChild([&] {
        WriteWholeFile(source, "the old file\n");
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return 20;
        const int result = saveTwice("no file can be renamed over it (it is a mount point, as a file bound into a "
                                     "container is)");
        fs::remove(source);
        return result;
    });
    if (bound == 20)
        std::cout << "[  SKIPPED ] a file bound over another: no mount namespace can be made here\n";
    else
        EXPECT_EQ(bound, 0);
}

}  // namespace
}  // namespace quarvex
