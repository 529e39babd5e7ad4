#pragma once
// Sequential reading of an input file or a step file: text lines first,
// then code characters, with white space between codes skipped. Grids of
// millions of codes are read in large blocks, ahead of their use on a
// thread of their own; runs of codes without white space are copied in one
// go, and whole rows are found plain from the list of separators that the
// reading thread makes of each block.

#include "core/io/CodeSeparators.h"
#include "core/io/ReadAhead.h"
#include "core/io/SeamCodeStore.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace quarvex {

// A file opened for reading by a BufferedInput, which does its own buffering.
// Only a regular file is opened: a FIFO, a device or a folder could block the
// open or never end, so it is refused at once and notRegular (when given)
// is set.
FilePtr OpenForBufferedInput(const std::string& path, bool* notRegular = nullptr);

class BufferedInput {
public:
    // Reads from file, which the caller keeps open and closes. The blocks are
    // sized to the file unless blockSize is given. A caller reading many
    // files one after another passes the same memory for all of them.
    explicit BufferedInput(std::FILE* file, ReadAheadMemory* memory = nullptr, std::size_t blockSize = 0);

    // The next line without its line feed. False at the end of the file
    // when no character is left. A line longer than maxLength is cut after
    // maxLength + 1 characters, which tells the caller it is too long; the
    // rest of it stays unread, so no line can take more memory than that.
    bool readLine(std::string& line, std::size_t maxLength);

    // Fills codes with the next count characters that are not white space.
    // Returns how many were found: fewer than count only at the end of the file.
    std::size_t readCodes(char* codes, std::size_t count);

    // Grid rows in the plain layout (exactly columns codes, then a line
    // feed) that lie together at the reading position, at most maxRows of
    // them: returns where they start and sets rows to their number, possibly
    // 0. They stay unread until consumed.
    const char* peekRows(std::size_t columns, std::size_t maxRows, std::size_t& rows);
    void consume(std::size_t bytes) { begin_ += bytes; }
    // Reads past a line feed that comes next, so that the rows after a row
    // read code by code can again be taken whole.
    void skipLineFeed()
    {
        if (fill() && base_[begin_] == '\n')
            ++begin_;
    }

    // True once nothing but white space is left.
    bool atEnd();
    // True once nothing at all is left.
    bool atEndExactly() { return !fill(); }

    bool readFailed() const { return failed_; }

private:
    bool fill();
    // At least count unread bytes in the block, unless the file ends first.
    bool ensure(std::size_t count);
    bool skipSeparators();
    void listSeparators(const ReadAhead::Block& block, std::size_t newBegin);
    std::size_t firstSeparatorFrom(std::size_t at);

    std::size_t block_;
    ReadAheadMemory ownMemory_;
    ReadAhead ahead_;
    // The block being read, with the bytes carried over from the block
    // before in front of it: unread bytes are base_[begin_, end_).
    char* base_ = nullptr;
    std::size_t begin_ = 0, end_ = 0;
    // When listed: the offsets from base_ of the bytes at or below the
    // blank from the first byte carried over on; nextSeparator_ is the
    // first not behind begin_, as far as known.
    bool separatorsListed_ = false;
    std::vector<std::uint32_t> separators_;
    std::size_t nextSeparator_ = 0;
    bool eof_ = false, failed_ = false;
};

}  // namespace quarvex
