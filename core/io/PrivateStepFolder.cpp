#include "core/io/PrivateStepFolder.h"

#include "core/io/SeamCodeStore.h"
#include "core/model/ModelRecord.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "quarvex-steps-";
constexpr std::size_t kUniquePartLength = 6;  // the XXXXXX of mkdtemp

bool IsFolder(const char* path)
{
    std::error_code ec;
    return path && *path && fs::is_directory(path, ec);
}

// The process id in a private folder's name "quarvex-steps-<pid>-XXXXXX";
// 0 when the name is not one of ours.
pid_t OwnerOf(const std::string& name)
{
    const std::string prefix = kFolderPrefix;
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 2 + kUniquePartLength)
        return 0;
    const std::size_t dash = name.size() - kUniquePartLength - 1;
    if (name[dash] != '-' || dash == prefix.size())
        return 0;
    long long pid = 0;
    for (std::size_t i = prefix.size(); i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 1'000'000'000)
            return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string StepFolderBase()
{
    for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(variable);
        if (IsFolder(value))
            return value;
    }
    return "/tmp";
}

void RemoveAbandonedStepFolders(const std::string& base)
{
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = OwnerOf(it->path().filename().string());
        struct stat info {};
        // lstat: a link by that name is not a folder of ours.
        if (owner <= 0 || ::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid() || IsRunning(owner))
            continue;
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
    }
}

PrivateStepFolder::PrivateStepFolder()
{
    const std::string base = StepFolderBase();
    RemoveAbandonedStepFolders(base);
    std::string pattern = (fs::path(base) / (kFolderPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp makes the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        return;
    path_ = pattern + "/";
    interruptCleanup_ = InterruptCleanupEntry::numberedFiles(path_, kStepFilePrefix, kStepFileSuffix, kMaxSteps);
}

PrivateStepFolder::~PrivateStepFolder()
{
    if (path_.empty())
        return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void PrivateStepFolder::clear() const
{
    if (path_.empty())
        return;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

}  // namespace quarvex
