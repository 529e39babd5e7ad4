#pragma once
// Writing a file in large blocks straight to its descriptor. Grid rows of a
// few thousand bytes are gathered into one block per system call; a run of
// rows already lying together in memory is written in one go.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quarvex {

class BlockWriter {
public:
    BlockWriter();
    ~BlockWriter();
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;
    BlockWriter(BlockWriter&& other) noexcept;
    BlockWriter& operator=(BlockWriter&&) = delete;

    // Creates or empties the file. False when it cannot be opened.
    bool create(const std::string& path);
    // Takes over an open descriptor.
    void adopt(int fd);
    bool isOpen() const { return fd_ >= 0; }

    // Writes that come while the file is not open, or after a failed
    // write, are dropped (good() tells).
    void put(std::string_view bytes);
    void put(char c)
    {
        if (!buffer_ || failed_)
            return;
        if (used_ == kCapacity)
            flushBlock();
        buffer_[used_++] = c;
    }

    // Everything written so far without an error.
    bool good() const { return !failed_; }
    // Writes what is left and closes; false when any write failed.
    bool close();
    // Writes what is left and waits until the file's data is on the disk;
    // false when that (or any earlier write) failed.
    bool sync();

    static constexpr std::size_t kCapacity = std::size_t{128} << 10;
    // Runs at least this long go to the file without passing the block.
    static constexpr std::size_t kDirect = std::size_t{32} << 10;

private:
    void flushBlock();
    void writeAll(const char* data, std::size_t size);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace quarvex
