// How a save treats the file it replaces: a file that may not be written is
// refused, a name as long as the folder allows is saved, and the new file
// and the rename reach the disk before the save is called done.
#include "core/io/InputFileWriter.h"
#include "core/io/SaveSteps.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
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

}  // namespace
}  // namespace quarvex
