#pragma once
// Sequential reading of an input file or a step file: text lines first,
// then code characters, with white space between codes skipped. Grids of
// millions of codes are read in large blocks; runs of codes without white
// space are copied in one go.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace quarvex {

// The white space of the C locale: blank, tab, line feed, vertical tab,
// form feed, carriage return. Never a code.
constexpr bool IsCodeSeparator(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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

    // Like readCodes for exactly count codes followed by a line feed, with
    // nothing in between: true when the text had exactly that layout (the
    // codes are read in either case, as readCodes would).
    bool readCodeLine(char* codes, std::size_t count, std::size_t& found);

    // True once nothing but white space is left.
    bool atEnd();

    bool readFailed() const { return failed_; }

private:
    bool fill();
    // At least count unread bytes in the block, unless the file ends first.
    bool ensure(std::size_t count);
    bool skipSeparators();

    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false, failed_ = false;
};

}  // namespace quarvex
