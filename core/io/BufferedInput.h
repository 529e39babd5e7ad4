#pragma once
// Sequential reading of an input file or a step file: text lines first,
// then code characters, with white space between codes skipped. Grids of
// millions of codes are read in large blocks; runs of codes without white
// space are copied in one go.

#include "core/io/CodeSeparators.h"
#include "core/io/SeamCodeStore.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace quarvex {

// A file opened for reading by a BufferedInput, which does its own buffering.
FilePtr OpenForBufferedInput(const std::string& path);

class BufferedInput {
public:
    // Reads from file, which the caller keeps open and closes.
    explicit BufferedInput(std::FILE* file);

    // The next line without its line feed. False at the end of the file
    // when no character is left.
    bool readLine(std::string& line);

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
        if (fill() && buffer_[begin_] == '\n')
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

    std::FILE* file_;
    std::size_t block_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false, failed_ = false;
};

}  // namespace quarvex
