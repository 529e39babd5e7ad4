#include "core/io/PrivateStepFolder.h"

#include "core/io/SeamCodeStore.h"
#include "core/model/ModelRecord.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "quarvex-steps-";
constexpr const char* kMarkerBeingMade = "quarvex-owner.new";

// A folder that may be one of ours: this user's, private, not a link, with
// a lock file that is a regular file of this user.
bool LooksLikeOurFolder(const fs::path& folder)
{
    struct stat info {};
    // lstat: a link by that name is not a folder of ours.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 07777) != 0700)
        return false;
    struct stat marker {};
    return ::lstat((folder / kStepFolderMarker).c_str(), &marker) == 0 && S_ISREG(marker.st_mode) &&
           marker.st_uid == ::geteuid();
}

// Removes the folder when nobody holds its lock. The lock is held while the
// folder is removed, so its owner cannot be starting up in it meanwhile.
void RemoveIfUnheld(const fs::path& folder)
{
    const int fd = ::open((folder / kStepFolderMarker).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    ::close(fd);
}

std::string FolderErrorText(int error) { return std::strerror(error); }

}  // namespace

std::vector<std::string> StepFolderBases()
{
    std::vector<std::string> bases;
    for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            bases.emplace_back(value);
    }
    bases.emplace_back("/tmp");
    return bases;
}

void RemoveAbandonedStepFolders(const std::string& base)
{
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(kFolderPrefix) && LooksLikeOurFolder(it->path()))
            RemoveIfUnheld(it->path());
    }
}

PrivateStepFolder::PrivateStepFolder() : PrivateStepFolder(StepFolderBases()) {}

PrivateStepFolder::PrivateStepFolder(const std::vector<std::string>& bases)
{
    for (const std::string& base : bases) {
        if (makeIn(base)) {
            failure_.clear();
            return;
        }
    }
}

bool PrivateStepFolder::makeIn(const std::string& base)
{
    const auto failed = [&](const std::string& reason) {
        failure_ += (failure_.empty() ? "" : "; ") + base + ": " + reason;
        return false;
    };
    struct stat info {};
    if (::stat(base.c_str(), &info) != 0)
        return failed(FolderErrorText(errno));
    if (!S_ISDIR(info.st_mode))
        return failed(FolderErrorText(ENOTDIR));
    RemoveAbandonedStepFolders(base);
    std::string pattern = (fs::path(base) / (kFolderPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp makes the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        return failed(FolderErrorText(errno));
    const std::string folder = pattern + "/";
    // The lock file is made and locked under another name and only then
    // given its own: a cleaner never finds it unlocked.
    const std::string beingMade = folder + kMarkerBeingMade;
    const int fd = ::open(beingMade.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int error = errno;
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::rename(beingMade.c_str(), (folder + kStepFolderMarker).c_str()) != 0) {
        const int lockError = fd < 0 ? error : errno;
        if (fd >= 0)
            ::close(fd);
        std::error_code ec;
        fs::remove_all(pattern, ec);
        return failed(FolderErrorText(lockError));
    }
    lock_ = fd;
    path_ = folder;
    lockCleanup_ = InterruptCleanupEntry::file(path_ + kStepFolderMarker);
    interruptCleanup_ = InterruptCleanupEntry::numberedFiles(path_, kStepFilePrefix, kStepFileSuffix, kMaxSteps);
    return true;
}

PrivateStepFolder::~PrivateStepFolder()
{
    if (path_.empty())
        return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    ::close(lock_);
}

void PrivateStepFolder::clear() const
{
    if (path_.empty())
        return;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == kStepFolderMarker)
            continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

std::string StepFolderFailureMessage(const PrivateStepFolder& folder)
{
    return "No folder for the step files could be made (" + folder.failure() + ") - RI11e\n";
}

}  // namespace quarvex
