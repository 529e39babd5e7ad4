#pragma once
// Reading a file ahead of its use. A thread reads the next blocks of the
// file while the caller works on the blocks before them, so that copying a
// large file's bytes in from the system overlaps checking them and writing
// them out: on a machine with two or more cores reading a 300 MB model costs
// little more than writing its step files. Blocks come in file order, each
// with room in front of it for bytes carried over from the block before.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quarvex {

// The memory of a read-ahead's blocks. A caller that reads many files one
// after another keeps one for all of them: memory taken fresh for every file
// would be faulted in page by page again each time.
class ReadAheadMemory {
public:
    static constexpr std::size_t kSlots = 4;  // two in use, two read ahead
    // Slot i with room for at least bytes; grown when it is too small.
    char* slot(std::size_t i, std::size_t bytes);

private:
    std::array<std::unique_ptr<char[]>, kSlots> slots_;
    std::size_t bytes_ = 0;
};

class ReadAhead {
public:
    struct Block {
        char* data = nullptr;  // headroom bytes of free room lie in front of it
        std::size_t size = 0;  // the block size, less only for the last block; 0 past the end
        bool failed = false;   // the file ended with a read error here
        // The offsets in data of its bytes at or below the blank, found on
        // the reading thread while the block was still in that core's
        // cache; null when there are too many to list.
        const std::vector<std::uint32_t>* separators = nullptr;
    };

    // Reads file from where it stands into memory, which no other read-ahead
    // uses meanwhile. The caller keeps the file open until this is destroyed
    // and does not read it meanwhile.
    ReadAhead(std::FILE* file, std::size_t blockSize, std::size_t headroom, ReadAheadMemory& memory);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block. The block handed out before it stays valid until the
    // following call, so that its last bytes can be carried over; older
    // blocks are given back to be read into again.
    Block next();

    std::size_t headroom() const { return headroom_; }

private:
    static constexpr std::size_t kSlots = ReadAheadMemory::kSlots;
    static constexpr std::size_t kRefill = kSlots / 2;
    struct Slot {
        char* memory = nullptr;
        std::size_t size = 0;
        bool failed = false;
        bool full = false;
        std::vector<std::uint32_t> separators;
        bool separatorsListed = false;
    };

    void readBlocks();
    // Reads the next block into the slot; false when it is the file's last.
    bool fill(Slot& slot);
    char* dataOf(Slot& slot) const { return slot.memory + headroom_; }

    std::FILE* file_;
    const std::size_t blockSize_;
    const std::size_t headroom_;
    std::array<Slot, kSlots> slots_;
    std::size_t nextSlot_ = 0;
    std::size_t handedOut_ = 0;  // blocks handed out so far
    bool ended_ = false;         // the last block has been handed out

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    std::size_t fullSlots_ = 0;  // read and not yet given back
    bool readerWaits_ = false, userWaits_ = false;
    std::thread reader_;  // not running: the blocks are read by next() itself
};

}  // namespace quarvex
