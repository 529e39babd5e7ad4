#include "core/io/ReadAhead.h"

#include "core/io/CodeSeparators.h"

#include <system_error>

namespace quarvex {

char* ReadAheadMemory::slot(std::size_t i, std::size_t bytes)
{
    if (bytes > bytes_) {
        for (auto& memory : slots_)
            memory.reset();
        bytes_ = bytes;
    }
    if (!slots_[i])
        slots_[i].reset(new char[bytes_]);
    return slots_[i].get();
}

ReadAhead::ReadAhead(std::FILE* file, std::size_t blockSize, std::size_t headroom, ReadAheadMemory& memory)
    : file_(file), blockSize_(blockSize), headroom_(headroom)
{
    for (std::size_t i = 0; i < kSlots; ++i)
        slots_[i].memory = memory.slot(i, headroom_ + blockSize_);
    try {
        reader_ = std::thread([this] { readBlocks(); });
    } catch (const std::system_error&) {
        // No thread to be had: next() reads each block when it is asked for.
    }
}

ReadAhead::~ReadAhead()
{
    if (!reader_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    reader_.join();
}

bool ReadAhead::fill(Slot& slot)
{
    char* data = dataOf(slot);
    std::size_t got = 0;
    bool failed = false;
    while (got < blockSize_) {
        const std::size_t read = std::fread(data + got, 1, blockSize_ - got, file_);
        got += read;
        if (read == 0) {
            failed = std::ferror(file_) != 0;
            break;
        }
    }
    slot.size = got;
    slot.failed = failed;
    // Rows of a grid have one separator each; a block with many more (a
    // grid of a few columns, or one full of blanks) is left to be scanned
    // where it is used.
    slot.separators.clear();
    slot.separatorsListed =
        FindBlanksAndBelow(reinterpret_cast<const unsigned char*>(data), got, slot.separators, got / 16 + 16);
    return got == blockSize_;
}

void ReadAhead::readBlocks()
{
    for (std::size_t at = 0;; at = (at + 1) % kSlots) {
        Slot& slot = slots_[at];
        {
            // Waking a thread costs more than reading a block from the page
            // cache, so a reader that has caught up sleeps until half the
            // slots are free again, not just the next one.
            std::unique_lock lock(mutex_);
            if (slot.full) {
                readerWaits_ = true;
                changed_.wait(lock, [&] { return stop_ || fullSlots_ <= kSlots - kRefill; });
                readerWaits_ = false;
            }
            if (stop_)
                return;
        }
        // An empty slot is the reader's alone until it is marked full.
        const bool more = fill(slot);
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            slot.full = true;
            ++fullSlots_;
            wake = userWaits_;
        }
        if (wake)
            changed_.notify_all();
        if (!more)
            return;
    }
}

ReadAhead::Block ReadAhead::next()
{
    if (ended_)
        return {};
    Slot& slot = slots_[nextSlot_];
    if (reader_.joinable()) {
        std::unique_lock lock(mutex_);
        if (handedOut_ >= 2) {
            slots_[(nextSlot_ + kSlots - 2) % kSlots].full = false;
            --fullSlots_;
            if (readerWaits_ && fullSlots_ <= kSlots - kRefill)
                changed_.notify_all();
        }
        if (!slot.full) {
            userWaits_ = true;
            changed_.wait(lock, [&] { return slot.full; });
            userWaits_ = false;
        }
    } else {
        fill(slot);
    }
    ++handedOut_;
    nextSlot_ = (nextSlot_ + 1) % kSlots;
    ended_ = slot.size < blockSize_;
    return {dataOf(slot), slot.size, slot.failed, slot.separatorsListed ? &slot.separators : nullptr};
}

}  // namespace quarvex
