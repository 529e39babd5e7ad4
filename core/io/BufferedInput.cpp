#include "core/io/BufferedInput.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvex {
namespace {

// System calls are dear: the blocks of a large file are large, those of a
// small one no larger than the file.
constexpr std::size_t kLargestBlock = std::size_t{512} << 10;
constexpr std::size_t kSmallestBlock = std::size_t{4} << 10;

std::size_t BlockSizeFor(std::FILE* file)
{
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || info.st_size < 0)
        return kLargestBlock;
    const auto size = static_cast<std::size_t>(info.st_size) + 1;
    return std::clamp(size, kSmallestBlock, kLargestBlock);
}

}  // namespace

FilePtr OpenForBufferedInput(const std::string& path, bool* notRegular)
{
    if (notRegular)
        *notRegular = false;
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        if (notRegular)
            *notRegular = true;
        ::close(fd);
        return nullptr;
    }
    FilePtr file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    // Read once from start to end: a file not yet in the page cache is
    // read ahead in larger pieces.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return file;
}

// A row asked for whole (ensure) is at most one block long, so the bytes
// carried over in front of the next block never need more room than a block.
BufferedInput::BufferedInput(std::FILE* file, ReadAheadMemory* memory, std::size_t blockSize)
    : block_(blockSize > 0 ? blockSize : BlockSizeFor(file)),
      ahead_(file, block_, block_, memory ? *memory : ownMemory_)
{
}

bool BufferedInput::fill() { return begin_ < end_ || ensure(1); }

bool BufferedInput::ensure(std::size_t count)
{
    if (end_ - begin_ >= count)
        return true;
    if (count > block_)
        return false;
    while (!eof_ && end_ - begin_ < count) {
        const ReadAhead::Block block = ahead_.next();
        failed_ = failed_ || block.failed;
        if (block.size == 0) {
            eof_ = true;
            break;
        }
        // The unread bytes go in front of the new block.
        const std::size_t unread = end_ - begin_;
        if (unread > 0)
            std::memcpy(block.data - unread, base_ + begin_, unread);
        const std::size_t newBegin = ahead_.headroom() - unread;
        listSeparators(block, newBegin);
        base_ = block.data - ahead_.headroom();
        begin_ = newBegin;
        end_ = ahead_.headroom() + block.size;
    }
    return end_ - begin_ >= count;
}

// The separators of the bytes carried over (at most a row, looked at again
// here), then those of the block, all counted from the new base.
void BufferedInput::listSeparators(const ReadAhead::Block& block, std::size_t newBegin)
{
    nextSeparator_ = 0;
    separators_.clear();
    const std::size_t headroom = ahead_.headroom();
    const auto* carried = reinterpret_cast<const unsigned char*>(block.data) - (headroom - newBegin);
    separatorsListed_ = block.separators && FindBlanksAndBelow(carried, headroom - newBegin, separators_, headroom);
    if (!separatorsListed_)
        return;
    for (std::uint32_t& offset : separators_)
        offset += static_cast<std::uint32_t>(newBegin);
    for (const std::uint32_t offset : *block.separators)
        separators_.push_back(offset + static_cast<std::uint32_t>(headroom));
}

std::size_t BufferedInput::firstSeparatorFrom(std::size_t at)
{
    while (nextSeparator_ < separators_.size() && separators_[nextSeparator_] < at)
        ++nextSeparator_;
    return nextSeparator_;
}

bool BufferedInput::readLine(std::string& line, std::size_t maxLength)
{
    line.clear();
    bool any = false;
    while (fill()) {
        any = true;
        const char* start = base_ + begin_;
        const std::size_t available = end_ - begin_;
        const void* lf = std::memchr(start, '\n', available);
        const std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : available;
        if (length > maxLength - line.size()) {
            const std::size_t taken = maxLength - line.size() + 1;
            line.append(start, taken);
            begin_ += taken;
            return true;
        }
        line.append(start, length);
        begin_ += length;
        if (lf) {
            ++begin_;
            return true;
        }
    }
    return any;
}

bool BufferedInput::skipSeparators()
{
    while (fill()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(base_);
        while (begin_ < end_ && IsCodeSeparator(p[begin_]))
            ++begin_;
        if (begin_ < end_)
            return true;
    }
    return false;
}

std::size_t BufferedInput::readCodes(char* codes, std::size_t count)
{
    std::size_t found = 0;
    while (found < count && skipSeparators()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(base_) + begin_;
        const std::size_t want = std::min(end_ - begin_, count - found);
        std::size_t run = PlainRunLength(p, want);
        if (run == 0)
            run = 1;  // a control character that is not white space is a code like any other
        std::memcpy(codes + found, p, run);
        found += run;
        begin_ += run;
    }
    return found;
}

const char* BufferedInput::peekRows(std::size_t columns, std::size_t maxRows, std::size_t& rows)
{
    const std::size_t rowBytes = columns + 1;
    ensure(rowBytes);
    const unsigned char* base = reinterpret_cast<const unsigned char*>(base_);
    maxRows = std::min(maxRows, (end_ - begin_) / rowBytes);
    if (separatorsListed_) {
        const std::size_t first = firstSeparatorFrom(begin_);
        rows = CountPlainRowsAt(base, begin_, columns, maxRows, separators_.data() + first, separators_.size() - first);
    } else {
        rows = CountPlainRows(base + begin_, columns, maxRows);
    }
    return reinterpret_cast<const char*>(base + begin_);
}

bool BufferedInput::atEnd() { return !skipSeparators(); }

}  // namespace quarvex
