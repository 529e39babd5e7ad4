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

// A hidden name beside the target; O_EXCL makes sure no one else uses it.
std::string TemporaryName(const std::string& target, unsigned tag)
{
    const fs::path p(target);
    std::string name = p.filename().string();
    name.insert(0, 1, '.');
    name += ".part" + std::to_string(getpid()) + "_" + std::to_string(tag);
    return (p.parent_path() / name).string();
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target) : target_(ResolveLink(target)) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      out_(std::move(other.out_)),
      closed_(other.closed_),
      failed_(other.failed_),
      committed_(other.committed_)
{
    other.temporary_.clear();
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::open()
{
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
    return true;
}

bool ReplacementFile::close()
{
    if (closed_ || !out_.isOpen())
        return false;
    closed_ = true;
    failed_ = !out_.close();
    return !failed_;
}

bool ReplacementFile::commit()
{
    if (!closed_ || failed_ || temporary_.empty())
        return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    committed_ = true;
    return true;
}

void ReplacementFile::discard()
{
    if (out_.isOpen())
        out_.close();
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace quarvex
