#include "core/io/BufferedInput.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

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

FilePtr OpenForBufferedInput(const std::string& path)
{
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (file) {
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
        // Read once from start to end: a file not yet in the page cache is
        // read ahead in larger pieces.
        ::posix_fadvise(::fileno(file.get()), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return file;
}

BufferedInput::BufferedInput(std::FILE* file)
    : file_(file), block_(BlockSizeFor(file)), buffer_(new char[block_])
{
}

bool BufferedInput::fill()
{
    if (begin_ < end_)
        return true;
    begin_ = end_ = 0;
    return ensure(1);
}

bool BufferedInput::ensure(std::size_t count)
{
    if (end_ - begin_ >= count)
        return true;
    if (count > block_)
        return false;
    // Keep the unread bytes and top the block up behind them.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (!eof_ && end_ < count) {
        const std::size_t got = std::fread(buffer_.get() + end_, 1, block_ - end_, file_);
        end_ += got;
        if (got == 0) {
            eof_ = true;
            failed_ = std::ferror(file_) != 0;
        }
    }
    return end_ >= count;
}

bool BufferedInput::readLine(std::string& line)
{
    line.clear();
    bool any = false;
    while (fill()) {
        any = true;
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const void* lf = std::memchr(start, '\n', available);
        if (lf) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            line.append(start, length);
            begin_ += length + 1;
            return true;
        }
        line.append(start, available);
        begin_ = end_;
    }
    return any;
}

bool BufferedInput::skipSeparators()
{
    while (fill()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(buffer_.get());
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
        const unsigned char* p = reinterpret_cast<const unsigned char*>(buffer_.get()) + begin_;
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
    const unsigned char* start = reinterpret_cast<const unsigned char*>(buffer_.get()) + begin_;
    rows = CountPlainRows(start, columns, std::min(maxRows, (end_ - begin_) / rowBytes));
    return reinterpret_cast<const char*>(start);
}

bool BufferedInput::atEnd() { return !skipSeparators(); }

}  // namespace quarvex
