/*
 * Gathers small writes in one block and hands long ones straight to the descriptor, in the order
 * they came. The first failed write sets a flag that stops later output and shows in the results
 * of sync and close. The destructor closes the descriptor without writing the block, so close must
 * be called to keep the last bytes.
 */
#include "core/io/BlockWriter.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace quarvex {

BlockWriter::BlockWriter() = default;

BlockWriter::~BlockWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

BlockWriter::BlockWriter(BlockWriter&& other) noexcept
    : fd_(other.fd_), buffer_(std::move(other.buffer_)), used_(other.used_), failed_(other.failed_)
{
    // The source must give up the descriptor, or its destructor would close it under the new
    // owner.
    other.fd_ = -1;
    other.used_ = 0;
}

bool BlockWriter::create(const std::string& path)
{
    adopt(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    return fd_ >= 0;
}

void BlockWriter::adopt(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    if (fd >= 0 && !buffer_)
        buffer_.reset(new char[kCapacity]);
    fd_ = fd;
    used_ = 0;
    failed_ = fd < 0;
}

void BlockWriter::put(std::string_view bytes)
{
    if (!buffer_ || failed_)
        return;
    if (bytes.size() < kDirect && bytes.size() <= kCapacity - used_) {
        std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return;
    }
    // Bytes already gathered must reach the file before the new ones.
    flushBlock();
    if (bytes.size() >= kDirect) {
        writeAll(bytes.data(), bytes.size());
        return;
    }
    std::memcpy(buffer_.get(), bytes.data(), bytes.size());
    used_ = bytes.size();
}

void BlockWriter::flushBlock()
{
    writeAll(buffer_.get(), used_);
    used_ = 0;
}

void BlockWriter::writeAll(const char* data, std::size_t size)
{
    while (size > 0 && !failed_) {
        const ssize_t written = ::write(fd_, data, size);
        if (written <= 0) {
            // An interrupted call is retried with the same bytes; any other error, or zero bytes
            // written, ends the loop.
            failed_ = written == 0 || errno != EINTR;
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

bool BlockWriter::sync()
{
    if (fd_ < 0)
        return false;
    flushBlock();
    if (!failed_ && ::fsync(fd_) != 0)
        failed_ = true;
    return !failed_;
}

bool BlockWriter::close()
{
    if (fd_ < 0)
        return false;
    flushBlock();
    // The descriptor is closed first, so an earlier failure cannot skip it.
    failed_ = ::close(fd_) != 0 || failed_;
    fd_ = -1;
    return !failed_;
}

}  // namespace quarvex
