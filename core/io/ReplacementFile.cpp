#include "core/io/ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {
namespace {

namespace fs = std::filesystem;

// Saving over a symbolic link replaces the file it points to, not the link.
std::string ResolveLink(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

// A short hidden name beside the target, whatever the length of the
// target's own name; O_EXCL makes sure no one else uses it.
std::string TemporaryName(const std::string& target, unsigned tag)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = ".qvx";
    for (int i = 0; i < 8; ++i, tag >>= 4)
        name += kHex[tag & 0xf];
    return (fs::path(target).parent_path() / name).string();
}

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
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

// An existing target must be one that opening for writing would accept.
bool TargetWritable(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    return !S_ISDIR(info.st_mode) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target, Durability durability)
    : target_(ResolveLink(target)), durability_(durability)
{
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), durability_(other.durability_),
      out_(std::move(other.out_)), interruptCleanup_(std::move(other.interruptCleanup_)), closed_(other.closed_),
      failed_(other.failed_), committed_(other.committed_)
{
    other.temporary_.clear();
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::open()
{
    if (target_.empty() || !TargetWritable(target_))
        return false;
    std::random_device random;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = TemporaryName(target_, random());
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        temporary_.clear();
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    out_.adopt(fd);
    interruptCleanup_ = InterruptCleanupEntry::file(temporary_);
    return true;
}

bool ReplacementFile::close()
{
    if (closed_ || !out_.isOpen())
        return false;
    closed_ = true;
    const bool synced = durability_ == Durability::Scratch || out_.sync();
    failed_ = !out_.close() || !synced;
    return !failed_;
}

bool ReplacementFile::commit()
{
    if (!closed_ || failed_ || temporary_.empty())
        return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    interruptCleanup_ = {};
    committed_ = true;
    return durability_ == Durability::Scratch || SyncFolder(target_);
}

void ReplacementFile::discard()
{
    if (out_.isOpen())
        out_.close();
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
        interruptCleanup_ = {};
    }
}

}  // namespace quarvex
