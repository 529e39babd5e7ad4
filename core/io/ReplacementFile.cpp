#include "core/io/ReplacementFile.h"

#include "core/io/PrivateStepFolder.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryPrefix = ".qvx";
constexpr int kMaxLinks = 40;  // as the kernel follows at most 40 links in a path

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string Hex8(unsigned value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kHex[value & 0xf];
    return text;
}

// Marks a temporary as one of the target's: a hash of the target's name.
std::string TargetMark(const std::string& target)
{
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : fs::path(target).filename().string())
        hash = (hash ^ c) * 16777619u;
    return Hex8(hash);
}

// A short hidden name beside the target, whatever the length of the
// target's own name: ".qvx" + a random tag + "-" + the target's mark.
// O_EXCL makes sure no one else uses it.
std::string TemporaryName(const std::string& target, unsigned tag)
{
    return (fs::path(FolderOf(target)) / (kTemporaryPrefix + Hex8(tag) + "-" + TargetMark(target))).string();
}

bool IsTemporaryOf(const std::string& name, const std::string& mark)
{
    const std::size_t prefix = std::string(kTemporaryPrefix).size();
    if (name.size() != prefix + 17 || !name.starts_with(kTemporaryPrefix) || name[prefix + 8] != '-')
        return false;
    for (std::size_t i = prefix; i < prefix + 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return name.compare(prefix + 9, 8, mark) == 0;
}

// The rename is only on the disk once the folder holding it is.
bool SyncFolder(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // File systems that cannot flush a folder say EINVAL; they have nothing to wait for.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Follows the links of a path that names nothing yet (a link pointing
// nowhere) to the name they end at. Empty when the chain cannot be
// followed (a loop, an unreadable link).
std::string FollowDanglingLinks(std::string path)
{
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? path : std::string();
        if (!S_ISLNK(info.st_mode))
            return {};  // it exists after all: the caller looked too early
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
            return {};
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : (fs::path(FolderOf(path)) / link).string();
    }
    return {};
}

// The umask, read without changing it where the system tells it.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Copies everything from one descriptor to another, from their current
// positions; false (errno set) when a read or a write fails.
bool CopyContent(int from, int to)
{
    std::vector<char> buffer(std::size_t{1} << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// A new private file from a mkstemp pattern in the first folder that
// allows it; -1 when none does.
int MakeFileIn(const std::vector<std::string>& folders, const std::string& name, std::string& path)
{
    for (const std::string& folder : folders) {
        path = (fs::path(folder) / (name + "-XXXXXX")).string();
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd >= 0)
            return fd;
    }
    path.clear();
    return -1;
}

}  // namespace

bool RenameImpossible(ReplacementFailure failure)
{
    return failure == ReplacementFailure::TemporaryNotMade || failure == ReplacementFailure::RenameFailed;
}

std::string RenameImpossibleReason(ReplacementFailure failure, int error)
{
    const std::string what = failure == ReplacementFailure::TemporaryNotMade ? "no new file can be made in its folder"
                                                                             : "no file can be renamed over it";
    const std::string why =
        error == EBUSY ? "it is a mount point, as a file bound into a container is" : std::string(std::strerror(error));
    return what + " (" + why + ")";
}

void RemoveAbandonedTemporaries(const std::string& target)
{
    const std::string mark = TargetMark(target);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (!IsTemporaryOf(it->path().filename().string(), mark))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // Ours only when it is a regular file of this user that no writer holds.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

ReplacementFile::ReplacementFile(std::string target, Durability durability, Method method)
    : requested_(std::move(target)), target_(requested_), durability_(durability), method_(method)
{
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : requested_(std::move(other.requested_)), target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)), backup_(std::move(other.backup_)), durability_(other.durability_),
      method_(other.method_), out_(std::move(other.out_)), interruptCleanup_(std::move(other.interruptCleanup_)),
      descriptor_(other.descriptor_), lock_(other.lock_), targetExists_(other.targetExists_),
      targetMode_(other.targetMode_), targetOwner_(other.targetOwner_), targetGroup_(other.targetGroup_),
      closed_(other.closed_), failed_(other.failed_), committed_(other.committed_), failure_(other.failure_),
      failureError_(other.failureError_)
{
    other.temporary_.clear();
    other.descriptor_ = -1;
    other.lock_ = -1;
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::fail(ReplacementFailure failure, int error)
{
    failure_ = failure;
    failureError_ = error;
    return false;
}

bool ReplacementFile::open()
{
    if (requested_.empty())
        return fail(ReplacementFailure::NotRegular, ENOENT);
    // stat follows every link, also those the kernel alone can follow
    // (/dev/stdout naming a pipe): what it finds must be a regular file.
    struct stat info {};
    if (::stat(requested_.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return fail(ReplacementFailure::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        std::error_code ec;
        const fs::path resolved = fs::canonical(requested_, ec);
        struct stat same {};
        if (ec || ::stat(resolved.c_str(), &same) != 0 || same.st_dev != info.st_dev || same.st_ino != info.st_ino)
            return fail(ReplacementFailure::NotRegular, ec ? ec.value() : ENOENT);
        target_ = resolved.string();
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            return fail(ReplacementFailure::NotWritable, errno);
        targetExists_ = true;
        targetMode_ = info.st_mode & 07777;
        targetOwner_ = info.st_uid;
        targetGroup_ = info.st_gid;
    } else if (errno == ENOENT) {
        // Nothing there yet, or a link that points nowhere: the file is
        // made where the links end, and the links stay.
        target_ = FollowDanglingLinks(requested_);
        if (target_.empty())
            return fail(ReplacementFailure::NotRegular, ELOOP);
    } else {
        return fail(ReplacementFailure::NotRegular, errno);
    }

    if (method_ == Method::InPlaceUnsafe && targetExists_)
        return openInTemporaryFolder();
    RemoveAbandonedTemporaries(target_);
    std::random_device random;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = TemporaryName(target_, random());
        // Readable by its owner alone until it is complete.
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd < 0)
            continue;
        // Locked at once; a cleaner that found it in between and removed
        // it leaves this name unlinked, and another name is tried.
        struct stat opened {
        }, named{};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &opened) != 0 || ::stat(temporary_.c_str(), &named) != 0 ||
            opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        // A new file the folder refuses could not be made any other way.
        return fail(targetExists_ ? ReplacementFailure::TemporaryNotMade : ReplacementFailure::NotWritable, error);
    }
    // The owner and the group of the file it replaces, where the process
    // may give them (the superuser saving another user's file; a user
    // keeping a group of theirs).
    if (targetExists_ && ::fchown(fd, targetOwner_, targetGroup_) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), targetGroup_);
    lock_ = ::dup(fd);
    descriptor_ = fd;
    out_.adopt(fd);
    interruptCleanup_ = InterruptCleanupEntry::file(temporary_);
    return true;
}

// The new content waits in the temporary folder: until commit() the target
// is not touched at all.
bool ReplacementFile::openInTemporaryFolder()
{
    const int fd = MakeFileIn(StepFolderBases(), "quarvex-save", temporary_);
    if (fd < 0)
        return fail(ReplacementFailure::TemporaryNotMade, errno);
    descriptor_ = fd;
    out_.adopt(fd);
    interruptCleanup_ = InterruptCleanupEntry::file(temporary_);
    return true;
}

bool ReplacementFile::close()
{
    if (closed_ || !out_.isOpen())
        return false;
    closed_ = true;
    // The final mode is given only once every byte is written (in place,
    // the target keeps its own).
    const mode_t mode = targetExists_ ? targetMode_ : (0666 & ~CurrentUmask());
    // A file system without modes (FAT) refuses; the file is still whole.
    if (method_ == Method::Replace || !targetExists_)
        (void)::fchmod(descriptor_, mode);
    descriptor_ = -1;
    const bool synced = durability_ == Durability::Scratch || out_.sync();
    const int error = errno;
    failed_ = !out_.close() || !synced;
    if (failed_)
        fail(ReplacementFailure::WriteFailed, error);
    return !failed_;
}

bool ReplacementFile::commit()
{
    if (!closed_ || failed_ || temporary_.empty())
        return false;
    if (method_ == Method::InPlaceUnsafe && targetExists_)
        return commitInPlace();
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(ReplacementFailure::RenameFailed, errno);
    temporary_.clear();
    interruptCleanup_ = {};
    committed_ = true;
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
    return durability_ == Durability::Scratch || SyncFolder(target_);
}

bool ReplacementFile::commitInPlace()
{
    const int source = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    const int old = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::string> backupFolders = {FolderOf(target_)};
    for (const std::string& base : StepFolderBases())
        backupFolders.push_back(base);
    const int backup = source >= 0 && old >= 0 ? MakeFileIn(backupFolders, ".qvxbackup", backup_) : -1;
    bool backedUp = backup >= 0 && CopyContent(old, backup) && ::fsync(backup) == 0;
    int error = errno;
    for (const int fd : {old, backup})
        if (fd >= 0)
            ::close(fd);
    if (!backedUp) {
        if (!backup_.empty())
            ::unlink(backup_.c_str());
        backup_.clear();
        if (source >= 0)
            ::close(source);
        // Nothing has been touched yet.
        return fail(ReplacementFailure::WriteFailed, error);
    }
    const int target = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    struct stat written {};
    const bool copied = target >= 0 && CopyContent(source, target) && ::fstat(source, &written) == 0 &&
                        ::ftruncate(target, written.st_size) == 0 && ::fsync(target) == 0;
    error = errno;
    ::close(source);
    if (target >= 0)
        ::close(target);
    if (!copied)
        return fail(ReplacementFailure::InPlaceFailed, error);
    ::unlink(backup_.c_str());
    backup_.clear();
    std::remove(temporary_.c_str());
    temporary_.clear();
    interruptCleanup_ = {};
    committed_ = true;
    return true;
}

void ReplacementFile::discard()
{
    if (out_.isOpen())
        out_.close();
    descriptor_ = -1;
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
        interruptCleanup_ = {};
    }
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
}

}  // namespace quarvex
