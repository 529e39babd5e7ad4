/*
 * Packs the cells an edit changed into a byte string and plays that string back onto a plane in
 * either direction. The writer holds one open run that grows while adjoining cells carry the same
 * pair of codes; a differing run or the finish writes it out. Positions are stored as gaps from
 * the end of the previous run, so runs must arrive in rising order and be replayed from the first.
 */
#include "core/grid/ChangeRuns.h"

#include <cassert>
#include <cstring>

namespace quarvex {

namespace {

void PutNumber(ChangeRuns& bytes, std::size_t value)
{
    // Seven bits go out at a time, lowest first, with the high bit set while more follow: 300
    // becomes 0xAC, 0x02.
    while (value >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
}

// Leaves at just past the number, so consecutive calls read consecutive numbers; it stops only at
// a byte with a clear high bit.
std::size_t GetNumber(const std::uint8_t*& at)
{
    std::size_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        value |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

}  // namespace

void ChangeRunWriter::addRun(std::size_t offset, std::size_t length, char before, char after)
{
    if (length == 0 || before == after)
        return;
    if (runLength_ > 0 && offset == runStart_ + runLength_ && before == runBefore_ && after == runAfter_) {
        runLength_ += length;
        return;
    }
    flush();
    // flush has moved end_ to the end of the previous run. An offset below it would make the
    // unsigned gap wrap around.
    assert(offset >= end_);
    runStart_ = offset;
    runLength_ = length;
    runBefore_ = before;
    runAfter_ = after;
}

// Whole stretches are taken at once: the unchanged ones skipped, the
// changed ones of one pair of codes added as one run, so a large uniform
// edit costs a pass over its cells and no call per cell.
void ChangeRunWriter::addCompared(std::size_t offset, const char* before, const char* after, std::size_t length)
{
    std::size_t i = 0;
    while (i < length) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        const char from = before[i];
        const char to = after[i];
        std::size_t j = i + 1;
        while (j < length && before[j] == from && after[j] == to)
            ++j;
        addRun(offset + i, j - i, from, to);
        i = j;
    }
}

void ChangeRunWriter::flush()
{
    if (runLength_ == 0)
        return;
    // Runs at 10 (length 5) and at 20 store the gaps 10 and 5.
    PutNumber(bytes_, runStart_ - end_);
    PutNumber(bytes_, runLength_);
    bytes_.push_back(static_cast<std::uint8_t>(runBefore_));
    bytes_.push_back(static_cast<std::uint8_t>(runAfter_));
    end_ = runStart_ + runLength_;
    runLength_ = 0;
}

ChangeRuns ChangeRunWriter::finish()
{
    flush();
    bytes_.shrink_to_fit();
    // Resetting the writer after the move also returns end_ to 0, so the next series of runs
    // counts its gaps from the plane's start again.
    ChangeRuns done = std::move(bytes_);
    *this = {};
    return done;
}

void ApplyChangeRuns(CharMatrix& plane, const ChangeRuns& runs, bool after)
{
    const std::uint8_t* at = runs.data();
    const std::uint8_t* const end = at + runs.size();
    char* const codes = plane.data();
    std::size_t position = 0;
    while (at < end) {
        position += GetNumber(at);
        const std::size_t length = GetNumber(at);
        const char before = static_cast<char>(at[0]);
        const char afterCode = static_cast<char>(at[1]);
        at += 2;
        assert(position + length <= plane.size());
        std::memset(codes + position, after ? afterCode : before, length);
        position += length;
    }
}

}  // namespace quarvex
